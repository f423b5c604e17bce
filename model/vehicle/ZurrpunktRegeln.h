// Rules of a vehicle's lashing-point list and its lashing rails as the editors of the load-securing
// view apply them: sorted insertion with numbering per group, near points, rows, presets and strengths.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

class CZurrpunkt;

// Points closer than this to another one are near points (metres, in the plane).
constexpr double kZurrpunktNah = 0.25;

// Inserts p into the ordered list before the first point Q for which, in this order: p has flag 4 and
// Q has not; both have flag 4 and Q's centre offset exceeds p's; p lacks flag 2 and Q has it; both
// agree in flag 2 and Q's x exceeds p's by more than 0.005 m; both agree in flag 2, their x differ by at
// most 0.005 m and Q's stored lateral distance exceeds p's. Otherwise p is appended. Then renumbers.
// The places are those on a load area dLFLaenge x dLFBreite. The list takes the point over; answers it.
CZurrpunkt* InsertZurrpunktSorted(std::list<std::unique_ptr<CZurrpunkt>>& liste,
                                  std::unique_ptr<CZurrpunkt> p, double dLFLaenge, double dLFBreite);
// Numbers the points from 1 in list order, separately in the four groups of flags 2 and 4.
void RenumberZurrpunkte(const std::list<std::unique_ptr<CZurrpunkt>>& liste);
// The points of the list other than `pAusser` lying closer than kZurrpunktNah to p in the plane of a load
// area dLFLaenge x dLFBreite.
std::vector<CZurrpunkt*> FindNearZurrpunkte(const std::list<std::unique_ptr<CZurrpunkt>>& liste,
                                            const CZurrpunkt& p, const CZurrpunkt* pAusser, double dLFLaenge,
                                            double dLFBreite);
// The number of points of a row from `dErste` every `dAbstand` metres up to the load-area length:
// floor((L - first) / spacing + 0.01) + 1, cut to nMax unless bOhneGrenze; never more than one point
// per centimetre of load area. 0 for a spacing of 0 or less or a first position beyond the length.
int ZurrpunktReiheAnzahl(double dLaenge, double dErste, double dAbstand, int nMax, bool bOhneGrenze);
// One point a new entry of the lashing-point editor adds: its flag word and its distance along.
struct SNeuerZurrpunkt
{
    int nFlags = 0;
    double dLaengs = 0.0;
};
// The points a new entry adds, in the order they are put in: the one at dX, or a row of
// ZurrpunktReiheAnzahl points from dX every dAbstand (bReihe); with bBeideSeiten each followed by its
// twin on the other side (flag 2 toggled).
std::vector<SNeuerZurrpunkt> NeueZurrpunkte(double dLaenge, int nFlags, double dX, bool bReihe,
                                            double dAbstand, int nAnzahl, bool bOhneGrenze,
                                            bool bBeideSeiten);
// The default strength of a new lashing point (daN) by the vehicle's mass in tonnes: above 12 t 2000,
// above 7.5 t 1000, above 3.5 t 800, else 400.
double StandardZurrkraft(double dMasse);

// The presets of a new lashing point at a place (x along, y across, metres from the load area's front
// left corner) of a load area L x W on a vehicle of mass dMasse (t).
struct SZurrpunktVorgabe
{
    int nFlags = 0;       // bit 0 measured from the front, bit 1 the side at y = W
    double dLaengs = 0.0; // from the front, or from the rear end
    double dQuer = 0.0;   // from the point's side edge
    double dDritte = 0.0; // 1.0 for a point at the front wall of a vehicle above 3.5 t
    double dKraft = 0.0;  // daN
};
SZurrpunktVorgabe ZurrpunktVorgabe(double x, double y, double dLaenge, double dBreite, double dMasse);
// A front point (flag 4) whose lateral value exceeds half the width changes side: flag 2 toggles and
// the value becomes width - value.
void KorrigiereVornPunkt(int& nFlags, double& dQuer, double dBreite);
// An entry of the lashing-point editor: the point edited, or a new point or row, with its figures.
struct SZurrpunktEintrag
{
    int nFlags = 1;            // the flag word: 1 from the front, 2 side, 4 front point
    double dX = 0.0;           // distance along, from the front or the rear end
    double dY = 0.0;           // distance across, from the point's side edge
    bool bEdit = false;        // a point edited: one point, no row and no twin
    bool bReihe = false;       // a row of points (NeueZurrpunkte)
    double dAbstand = 1.0;     // the row's spacing
    int nAnzahl = 1;           // the row's maximum count
    bool bOhneGrenze = false;  // the row runs to the end of the load area
    bool bBeideSeiten = false; // each point with its twin on the other side
};
// The sequence of an entry, which the editor checks before it closes and the load-securing view puts in:
// a front point beyond the middle changes side (KorrigiereVornPunkt) on a load area of width dBreite, then
// the edited point, or the point or the row of a new entry on a load area of length dLaenge
// (NeueZurrpunkte); `jeder` takes each point in order with its distance across and ends the entry by
// answering false. Answers false when it was ended so.
bool FuerJedenZurrpunktDesEintrags(
    const SZurrpunktEintrag& e, double dLaenge, double dBreite,
    const std::function<bool(const SNeuerZurrpunkt& punkt, double dQuer)>& jeder);
// a lies within 5 mm of b, both bounds open (lengths in metres).
bool EqualsWithin5mm(double a, double b);
