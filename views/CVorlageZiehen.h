// The template view's drags of axles, the axle-1 offset, the load-area end, the couplings and the
// additional items: each step's clamps and the values it sets on the vehicle worked on.
#pragma once

#include "model/document/DokumentBearbeitung.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FigurBeschreibung.h"

#include <QPoint>

#include <array>
#include <optional>

class CQOR1Doc;
class CVorlageRegler;
class IVorlageReglerQuelle;

class CVorlageZiehen
{
public:
    // The lengths and positions a drag shares with the sliders are set through `regler`.
    CVorlageZiehen(IVorlageReglerQuelle& quelle, CVorlageRegler& regler);
    ~CVorlageZiehen();
    CVorlageZiehen(const CVorlageZiehen&) = delete;
    CVorlageZiehen& operator=(const CVorlageZiehen&) = delete;

    // A drag starts (one edit of the document from its first step to Ende): its first step measures from
    // x (metres from the load area's front), or, without a start, moves nothing.
    void Beginne();
    void Beginne(double x)
    {
        m_dLetztesX = m_dStartX = x;
        m_bLetztesXGueltig = m_bStartGueltig = true;
        m_bWertGueltig = m_bAbstaendeGueltig = m_bZLGueltig = false;
        m_Beschreibung.reset();
    }
    // One step of the drag of an object of the kind (VorlageTreffer) to x, in metres from the load
    // area's front; bShift moves axle 1 against axle 2, bKombi says a combination is shown. False when
    // nothing was taken: no vehicle, or x where the last step left it.
    bool Schritt(int nKind, double x, bool bShift, bool bKombi);
    // The drag ends: its edit closes, which marks the vehicle once if the drag changed it, works it out
    // and tells every view.
    void Ende();
    // Where an object of the kind (VorlageTreffer) pressed at `pt` is held: its label's corner, the
    // middle of its mark's top, or `pt` itself.
    QPoint Anker(int nKind, const QPoint& pt) const;

private:
    // The drag's edit, opened by its first step.
    DokumentBearbeitung& Bearbeitung(CQOR1Doc& doc);
    // Shows the step just reported; answers true.
    bool ZeigeSchritt();
    // The steps of a drag of the coupling, a fitted item and a tractor's fifth wheel to x; bZurueck: x is
    // where the drag started.
    void ZieheKupplung(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck);
    void ZieheZL(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck);
    void ZieheSattel(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck);
    // The description of the figure the drag moves, taken at its first step, where the figure stands at
    // dJetzt; its range reaches to a figure the vehicle holds beyond it.
    const FigurBeschreibung& Beschreibung(Figur eFigur, const CFahrzeug& f, double dJetzt,
                                          const FigurStelle& stelle = {});
    // A step of a drag of the axle-1 offset's front (kHitAchse1Vorn) or of axle 1 itself to x, moved by d
    // since the last step; bGekoppelt: a combination is shown and the document has a towing vehicle.
    void ZieheAchse1(CFahrzeug& f, int nKind, double x, double d, bool bShift, bool bGekoppelt);

    IVorlageReglerQuelle& m_Quelle;
    CVorlageRegler& m_Regler;
    double m_dLetztesX = 0.0;
    bool m_bLetztesXGueltig = false;
    // The figure the drag moves as it was at the drag's first step (dJetzt then).
    double StartWert(double dJetzt);

    // Where the drag started, and the figure it moves then (taken at its first step): the load-area
    // length, the coupling distance, the item's place or the fifth-wheel offset. Each moves by as much
    // as the pointer did, so a drag back to where it started gives the figure it had.
    double m_dStartX = 0.0;
    bool m_bStartGueltig = false;
    double m_dStartWert = 0.0;
    bool m_bWertGueltig = false;
    // The dragged item's stored place and distance when the drag started.
    double m_dZLStartPosX = 0.0;
    double m_dZLStartAbstand = 0.0;
    bool m_bZLGueltig = false;
    // The axle distances when the drag started: an axle dragged back to where it was taken gets them
    // back exactly (the pixel under the pointer is only near its place).
    std::array<double, CFahrzeug::MAX_ACHSEN> m_StartAbstaende{};
    bool m_bAbstaendeGueltig = false;
    // The description of the figure the drag moves and the least distance of axle 2 from axle 1 as they
    // were at the drag's first step: the range a slider opened then would take, which the figure's own
    // moves do not widen.
    std::optional<FigurBeschreibung> m_Beschreibung;
    double m_dKleinsterAbstand12 = 0.0;
    // The least axle-1 offset of a drag that moves every axle, as it started.
    double m_dAchse1Hinten = 0.0;
    // The edit of the drag in progress: each step is shown with its Zwischenstand.
    std::optional<DokumentBearbeitung> m_Bearbeitung;
};
