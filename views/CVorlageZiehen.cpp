// The template view's drags: the clamps of each step of an axle, the axle-1 offset, the load-area end, a
// coupling or an item, and the values the step sets.
#include "views/CVorlageZiehen.h"

#include "views/CVorlageRegler.h"
#include "views/IVorlageReglerQuelle.h"
#include "views/VorlageTreffer.h"

#include <QRect>

#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>

using namespace VorlageTreffer;

namespace {

// Axle 1 of these kinds stands ahead of the load-area front, so its offset counts forwards.
bool Achse1Vorn(const CFahrzeug* f)
{
    const int art = f ? f->GetArt() : -1;
    return art != FahrzeugArt::kAnhaenger && art != FahrzeugArt::kAuflieger;
}

} // namespace

CVorlageZiehen::CVorlageZiehen(IVorlageReglerQuelle& quelle, CVorlageRegler& regler)
    : m_Quelle(quelle), m_Regler(regler)
{
}

CVorlageZiehen::~CVorlageZiehen()
{
    // The view goes with a drag unfinished: what it changed is marked by the next edit or the save.
    if (m_Bearbeitung)
        m_Bearbeitung->Verwirf();
}

void CVorlageZiehen::Beginne()
{
    Ende();
    m_bLetztesXGueltig = m_bStartGueltig = m_bWertGueltig = m_bAbstaendeGueltig = m_bZLGueltig = false;
    m_Beschreibung.reset();
}

void CVorlageZiehen::Ende()
{
    m_Bearbeitung.reset();
}

DokumentBearbeitung& CVorlageZiehen::Bearbeitung(CQOR1Doc& doc)
{
    // Opened at the first step, before it changes the vehicle; a press that moves nothing opens none.
    if (!m_Bearbeitung)
        m_Bearbeitung.emplace(doc);
    return *m_Bearbeitung;
}

bool CVorlageZiehen::ZeigeSchritt()
{
    // The step is worked out and every view shows it; the vehicle is marked once, when the drag ends.
    if (m_Bearbeitung)
        m_Bearbeitung->Zwischenstand();
    return true;
}

QPoint CVorlageZiehen::Anker(int nKind, const QPoint& pt) const
{
    const auto mitteOben = [](const QRect& rc) { return QPoint(rc.left() + rc.width() / 2, rc.top()); };
    switch (nKind) {
    case kHitAchse1Vorn:
        return m_Quelle.GetReglerLabel(0).topLeft();
    case kHitLFEnde:
        return m_Quelle.GetReglerLabel(1).bottomRight() + QPoint(1, 1);
    case kHitKupplung: {
        const QRect k = m_Quelle.GetReglerLabel(9);
        return QPoint(k.left() + static_cast<int>(0.3 * k.width()), k.top());
    }
    case kHitZL:
        return mitteOben(m_Quelle.GetSelZLRect());
    default:
        // Label 2 is the axle's hot rectangle.
        return nKind >= 3 && nKind <= 12 ? mitteOben(m_Quelle.GetReglerLabel(2)) : pt;
    }
}

double CVorlageZiehen::StartWert(double dJetzt)
{
    if (!m_bWertGueltig) {
        m_dStartWert = dJetzt;
        m_bWertGueltig = true;
    }
    return m_dStartWert;
}

const FigurBeschreibung& CVorlageZiehen::Beschreibung(Figur eFigur, const CFahrzeug& f, double dJetzt,
                                                      const FigurStelle& stelle)
{
    if (!m_Beschreibung) {
        m_Beschreibung = BeschreibeFigur(eFigur, &f, stelle);
        // A figure a file holds beyond its range (one from before the range was narrowed) moves from where
        // it stands: the drag takes it no farther out, and towards the range without a jump.
        m_Beschreibung->bereich = m_Beschreibung->bereich.ReichtBis(dJetzt);
        m_dKleinsterAbstand12 =
            BeschreibeFigur(Figur::kAchsAbstand, &f, FigurStelle{.nRecord = 1}).bereich.dMin;
    }
    return *m_Beschreibung;
}

bool CVorlageZiehen::Schritt(int nKind, double x, bool bShift, bool bKombi)
{
    CQOR1Doc* pDoc = m_Quelle.GetReglerDokument();
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!pDoc || !f)
        return false;
    if (m_bLetztesXGueltig && x == m_dLetztesX)
        return false;
    const double xAlt = m_bLetztesXGueltig ? m_dLetztesX : x;
    m_dLetztesX = x;
    m_bLetztesXGueltig = true;
    if (m_bStartGueltig && !m_bAbstaendeGueltig) {
        for (int i = 0; i < CFahrzeug::MAX_ACHSEN; ++i)
            m_StartAbstaende[i] = f->m_Achsen[i].dAbstand;
        m_bAbstaendeGueltig = true;
    }
    const bool bZurueck = m_bStartGueltig && x == m_dStartX;
    if (nKind == kHitAchse1Vorn || nKind == kHitAchse1 || (nKind >= 4 && nKind <= 8))
        Bearbeitung(*pDoc); // the axles' edit is open before the step moves them

    if (nKind == kHitAchse1Vorn || nKind == kHitAchse1) {
        ZieheAchse1(*f, nKind, x, x - xAlt, bShift, bKombi && pDoc->GetZugfahrzeug());
    } else if (nKind == kHitLFEnde) {
        // The end moves as far as the pointer did since the drag started, so a drag back to where it
        // started gives the length the load area had, not the length of the pixel under the pointer.
        // The figure is the one the length's slider shows (a tractor's with its first axle's distance).
        const double dVorn = f->GetArt() == FahrzeugArt::kSattelzugmaschine ? f->GetAchse1Abstand() : 0.0;
        const double v0 = StartWert(f->GetLFLaenge() + dVorn);
        const double v = m_bStartGueltig ? v0 + (x - m_dStartX) : x + dVorn;
        m_Regler.SetLFLaenge(Bearbeitung(*pDoc),
                             bZurueck ? v0 : Beschreibung(Figur::kLadeflaecheLaenge, *f, v0).Klemme(v));
        return ZeigeSchritt();
    } else if (nKind >= 4 && nKind <= 8) {
        // Axles 2 to 6: the distance from the axle before, as its description rounds and bounds it.
        const int i = nKind - 3;
        const double p = f->GetAchsPosition(i - 1);
        const double d =
            Beschreibung(Figur::kAchsAbstand, *f, f->m_Achsen[i].dAbstand, FigurStelle{.nRecord = i})
                .Klemme(x - p);
        f->SetAchsAbstand(i, bZurueck ? m_StartAbstaende[i] : d);
    } else if (nKind == kHitKupplung) {
        if (!f->IsArt5())
            ZieheKupplung(Bearbeitung(*pDoc), *f, x, bZurueck);
        return ZeigeSchritt();
    } else if (nKind == kHitZL) {
        ZieheZL(Bearbeitung(*pDoc), *f, x, bZurueck);
        return ZeigeSchritt();
    } else if (nKind == kHitSattel) {
        ZieheSattel(Bearbeitung(*pDoc), *f, x, bZurueck);
        return ZeigeSchritt();
    } else {
        return true; // axles 7 to 10 and the click-only objects do not move
    }
    if (bZurueck) {
        f->SetAchsAbstand(0, m_StartAbstaende[0]);
        f->SetAchsAbstand(1, m_StartAbstaende[1]);
    }
    Bearbeitung(*pDoc).Geaendert(*f, Nachrechnung::kFahrzeug);
    m_Quelle.ReglerNeuzeichnen();
    return ZeigeSchritt();
}

void CVorlageZiehen::ZieheAchse1(CFahrzeug& f, int nKind, double x, double d, bool bShift, bool bGekoppelt)
{
    // The first axle's distance takes the range its slider opened at the drag's first step would take,
    // and the description's step; axle 2's distance keeps the least an axle distance may have.
    const int art = f.GetArt();
    const double a1 = f.m_Achsen[0].dAbstand, d12 = f.m_Achsen[1].dAbstand;
    if (!m_Beschreibung) {
        // The least offset with which every axle, moved with the first, stays ahead of the load area's
        // end (less a rigid truck's rear coupling distance where it has a coupling), as the drag starts.
        const bool bKupplung =
            art == FahrzeugArt::kZugmaschine && (f.m_dKupplungslast1 > 0.0 || f.GetDokAnhaenger() != nullptr);
        m_dAchse1Hinten = a1 - (std::max(0.0, f.GetLFLaenge() - f.GetPosLetzteAchse()) -
                                (bKupplung ? f.m_dKupplungsabstand : 0.0));
    }
    FigurBeschreibung b = Beschreibung(Figur::kAchse1Abstand, f, a1);
    // Axle 2 keeps its place, as the axle-1 offset's slider keeps it, or moves with axle 1 (every axle
    // does).
    bool bAchse2Fest = false;
    double a1Neu = a1;
    if (nKind == kHitAchse1Vorn) {
        // The front of the axle-1 offset moves; with it axle 1. A semi-trailer shown coupled counts the
        // offset the other way.
        const bool bGegen = art == FahrzeugArt::kAuflieger && bGekoppelt;
        a1Neu = bGegen ? a1 - d : a1 + d;
        if (!bShift) {
            bAchse2Fest = true;
        } else if (art == FahrzeugArt::kZugmaschine || art == FahrzeugArt::kStarrdeichsel) {
            // Every axle moves: the last no farther back than the load area's end.
            b.bereich.dMin = std::max(b.bereich.dMin, m_dAchse1Hinten);
        }
    } else {
        // Axle 1 itself; with Shift against axle 2, which keeps its place.
        a1Neu = Achse1Vorn(&f) ? -x : x;
        bAchse2Fest = bShift;
    }
    // Where axle 2 keeps its place, its distance grows with an offset counted forwards (axle 1 ahead of
    // the load area's front) and shrinks with one counted backwards.
    const int nMit12 = !bAchse2Fest ? 0 : (Achse1Vorn(&f) ? 1 : -1);
    // Axle 2 no nearer to axle 1 than an axle distance may be.
    if (nMit12 > 0)
        b.bereich.dMin = std::max(b.bereich.dMin, a1 + m_dKleinsterAbstand12 - d12);
    else if (nMit12 < 0)
        b.bereich.dMax = std::min(b.bereich.dMax, a1 + d12 - m_dKleinsterAbstand12);
    a1Neu = b.Klemme(a1Neu);
    f.SetAchsAbstand(0, a1Neu);
    f.SetAchsAbstand(1, d12 + nMit12 * (a1Neu - a1));
}

void CVorlageZiehen::ZieheKupplung(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck)
{
    // The coupling moves as far as the pointer did since the drag started, as its description rounds and
    // bounds it.
    const double k0 = StartWert(f.m_dKupplungsabstand);
    const double k = m_bStartGueltig ? k0 - (x - m_dStartX) : f.GetLFLaenge() - x;
    m_Regler.SetKupplung(bearbeitung,
                         bZurueck ? k0 : Beschreibung(Figur::kKupplungsAbstand, f, k0).Klemme(k));
}

void CVorlageZiehen::ZieheZL(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck)
{
    tagZLINFO* p = m_Quelle.GetSelZL();
    if (!p || !f.HasZL(p))
        return;
    // The item moves as far as the pointer did; dragged back, it gets its stored place again.
    if (!m_bZLGueltig) {
        m_dZLStartPosX = p->m_dPosX;
        m_dZLStartAbstand = p->m_dAbstand;
        m_bZLGueltig = true;
    }
    const double v0 = StartWert(f.GetZLPosition(*p));
    if (bZurueck) {
        p->m_dPosX = m_dZLStartPosX;
        p->m_dAbstand = m_dZLStartAbstand;
    }
    const bool bSattel = f.GetArt() == FahrzeugArt::kSattelzugmaschine;
    const double v = m_bStartGueltig ? v0 + (x - m_dStartX) : x + (bSattel ? f.m_Achsen[0].dAbstand : 0.0);
    // The place as the item's description rounds and bounds it.
    const FigurBeschreibung& b = Beschreibung(Figur::kZLPosition, f, v0, FigurStelle{.pZL = p});
    m_Regler.SetZLPosition(bearbeitung, bZurueck ? f.GetZLPosition(*p) : b.Klemme(v));
}

void CVorlageZiehen::ZieheSattel(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck)
{
    // The fifth wheel moves as far as the pointer did, to the millimetre its description takes and within
    // the offsets the tractor's axles allow (the offset counts forwards).
    if (f.GetArt() != FahrzeugArt::kSattelzugmaschine)
        return;
    const double v0 = StartWert(f.m_dSattelVersatz);
    const double v = m_bStartGueltig ? v0 - (x - m_dStartX) : f.GetPosLetzteAchse() - x;
    m_Regler.SetKupplungsversatz(bearbeitung,
                                 bZurueck ? v0 : Beschreibung(Figur::kSattelVersatz, f, v0).Klemme(v));
}
