// Rules of the loading plan's input that compute without drawing: the rotation gesture, distances of
// the selection to the borders and the align moves, the mass keys, the y value measured from side B and
// the load-area width.
#pragma once

#include "model/base/WertBereich.h"

class CFahrzeug;
class CQOR;

// Signed angle in radians from the vector pivot-to-press to pivot-to-cursor (positive turning from x
// towards y); 0 when either vector has no length.
double PlanDrehWinkel(double pivotX, double pivotY, double pressX, double pressY, double curX, double curY);
// Quarter turns (0..3) of a rotation gesture: floor((|a| + pi/4) / (pi/2)), counted backwards (4 - q)
// for a negative angle.
int PlanVierteldrehungen(double dWinkel);

// Distances of the selected loads: mode 0 the smallest x, 1 the smallest y, 2 the room behind the
// selection to the rear edge of the usable area, 3 the room beside it to side B. -1.0 without a
// selected load or for another mode.
double GetAbstand(const CQOR& plan, const CFahrzeug& f, int nModus);

// A distance (metres) as the align popup shows it: in millimetres on the step of a load's place
// (kLageSchritteJeMeter), the nearest, as its description (Figur::kAusrichtAbstand) rounds it.
double PlanAusrichtAbstandMm(double dAbstand);
// The distance (metres) the align popup takes for dMm typed millimetres: on the step of a load's place
// and within its range, as its description rounds and bounds it; the popup shows this figure back.
double PlanAusrichtWert(double dMm);
// The move that brings the selection's distance to border `nSeite` (0 front, 1 side A, 2 rear, 3 side
// B) from dAbstand to dWert metres, in steps of a load's place, the nearest; none when dWert is dAbstand
// as the popup shows it. False for another side.
bool PlanAusrichtVersatz(int nSeite, double dWert, double dAbstand, int out[2]);
// The align popup's answer for a distance: 0 when it is negative (no selection gives -1), else 1 + the
// distance as the popup shows it (PlanAusrichtAbstandMm).
int PlanAusrichtAntwort(double dAbstand);

// The move across (in steps of a load's place) that centres the selection between side A and side B; false
// when the selection is off centre by 0.01 m or less (or nothing is selected).
bool PlanMitteQuerVersatz(const CQOR& plan, const CFahrzeug& f, int* pDy);

// The largest mass of one load in kilograms, the same for every entry of it: the plan's mass slider,
// its keys and its dialog for several loads, and the load-unit editor. The slider shows hundredths of
// a tonne, so 99.99 t is the most it can show; a file may hold more (up to 1,000 t) and still opens.
inline constexpr int kLadungMasseGrenzeKg = 99990;
// The same in tonnes, the plan's unit.
inline constexpr double kLadungMasseGrenzeT = kLadungMasseGrenzeKg / 1000.0;
// The one bound of a load's mass in kilograms, as every field that takes it takes it.
inline constexpr WertBereich kLadungMasseKg{0.0, kLadungMasseGrenzeKg};
// The sizes of a load in millimetres, as the load-unit editor takes them: from 1 mm, no longer than
// the longest load area, no wider or higher than the widest load area is wide.
inline constexpr WertBereich kLadungLaengeMm{1.0, 25000.0};
inline constexpr WertBereich kLadungBreiteMm{1.0, 5000.0};
inline constexpr WertBereich kLadungHoeheMm{1.0, 5000.0};
// How many loads of one kind the plan adds at once.
inline constexpr WertBereich kLadungenAufEinmal{1.0, 100.0};

// Mass after Ctrl+Up (lighter) or Ctrl+Down (heavier): 0.1 t per press, kept within 0 and
// kLadungMasseGrenzeT.
double PlanMasseNachTaste(double dMasse, bool bSchwerer);
// The value the mass slider shows: rounded down to 0.001 t after adding 0.00001.
double PlanMasseFuerRegler(double dMasse);
// Whether the mass slider's value is taken: 0 <= value <= kLadungMasseGrenzeT.
bool PlanMasseGueltig(double dMasse);
// The step of an arrow key in steps of a load's place (kLageSchritteJeMeter): 1, with Shift 10, with
// Shift and Ctrl 100.
int PlanPfeilSchritt(bool bShift, bool bCtrl);

// y of a load as the position slider shows and takes it: from side A, or with grid side 2 the distance
// from side B (W - mA - mB - y - extent across). The rule is its own inverse.
double PlanYVonSeite(const CFahrzeug& f, int nRasterSeite, double y, double dExtentY);
// The positions a position slider takes for a load of extent dExtent (metres) along the vehicle (bX) or
// across it (y as PlanYVonSeite shows it): those where the whole load stands on the area a drag lets it
// stand on (GetErlaubteFlaeche), so that no typed figure puts it past the vehicle's edge. A load larger
// than that area has only the area's first position.
WertBereich PlanPositionsBereich(const CFahrzeug& f, int nRasterSeite, bool bX, double dExtent);

// The load-area width (metres) kept within the one bound of the width, FahrzeugGrenzen::
// kLadeflaecheBreiteMm: where the plan's width handle is dragged beyond it, the width stops at its end.
double PlanKlemmeBreite(double dBreite);
// Sets the load-area width of `f` (kept within its bound); with grid side 2 every load of the plan
// moves across by the change, so its distance from side B stays. False when the width equals the
// vehicle's own width, nothing changes then.
bool PlanSetLadeflaechenBreite(CFahrzeug& f, double dBreite, int nRasterSeite);
// The same with the width as given (metres), for a width its caller has checked against limits of its
// own (a typed width refused outside FahrzeugGrenzen::kLadeflaecheBreiteMm).
bool PlanSetLadeflaechenBreiteUngeklemmt(CFahrzeug& f, double dBreite, int nRasterSeite);
