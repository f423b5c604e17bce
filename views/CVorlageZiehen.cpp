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

    const int art = f->GetArt();
    const bool bUnter = f->IsArt5();
    const double L = f->GetLFLaenge();
    const double P = f->GetPosLetzteAchse();
    const bool bKupplung =
        art == FahrzeugArt::kZugmaschine && (f->m_dKupplungslast1 > 0.0 || pDoc->GetAnhaenger());
    // A vehicle whose last axle stands behind its load-area end has no overhang to give.
    double o = std::max(0.0, L - P);
    if (bKupplung)
        o -= f->m_dKupplungsabstand;
    // The distances of axle records 0 and 1 as the drag moves them; the vehicle takes them below.
    double a1 = f->m_Achsen[0].dAbstand;
    double d12 = f->m_Achsen[1].dAbstand;
    CFahrzeug* zug = pDoc->GetZugfahrzeug();

    if (nKind == kHitAchse1Vorn) {
        // The front of the axle-1 offset moves; with it axle 1, while axle 2 keeps its place.
        double d = x - xAlt;
        if (!bShift) {
            if (art == FahrzeugArt::kAuflieger && bKombi && zug) {
                const double hi = zug->GetPosLetzteAchse() - zug->m_dKupplungsabstand;
                d = a1 - std::clamp(a1 - d, 0.5, std::max(0.5, hi));
                a1 -= d;
                d12 += d;
            } else if (art == FahrzeugArt::kStarrdeichsel && zug) {
                const double lo = zug->IsArt5() ? 0.5 : zug->m_dKupplungsabstand + 0.5;
                d = std::max(a1 + d, lo) - a1;
                a1 += d;
                d12 += d;
            } else {
                double lo = art == FahrzeugArt::kZugmaschine ? 0.25 : 0.5;
                if (art == FahrzeugArt::kZugmaschine && bUnter)
                    lo = std::max(lo, 1.2);
                double dNeu = std::max(a1 + d, lo) - a1;
                if (art == FahrzeugArt::kZugmaschine && !bUnter && d12 + dNeu < 1.0)
                    dNeu = 1.0 - d12;
                if (a1 + dNeu > 5.0)
                    dNeu = 5.0 - a1;
                a1 += dNeu;
                d12 += dNeu;
            }
        } else if (art == FahrzeugArt::kZugmaschine) {
            d = std::max(d, -o);
            a1 = std::clamp(a1 + d, 0.5, 5.0);
        } else if (art == FahrzeugArt::kStarrdeichsel) {
            d = std::max(d, -o);
            a1 = std::clamp(a1 + d, 0.5, std::max(0.5, d12));
        } else {
            a1 += d;
        }
    } else if (nKind == kHitLFEnde) {
        // The end moves as far as the pointer did since the drag started, so a drag back to where it
        // started gives the length the load area had, not the length of the pixel under the pointer.
        double v = x + (art == FahrzeugArt::kSattelzugmaschine ? a1 : 0.0);
        if (m_bStartGueltig)
            v = StartWert(L) + (x - m_dStartX);
        // Within the length's description: not past the last axle (and a coupling behind it), no longer
        // than the reader takes.
        const WertBereich b = BeschreibeFigur(Figur::kLadeflaecheLaenge, f).bereich;
        m_Regler.SetLFLaenge(Bearbeitung(*pDoc), std::clamp(v, b.dMin, b.dMax));
        return ZeigeSchritt();
    } else if (nKind == kHitAchse1) {
        // Axle 1 alone: the others follow it.
        const double xa = Achse1Vorn(f) ? -x : x;
        if (!bShift) {
            a1 = xa < 0.5 ? 0.5 : std::min(xa, a1 + o);
        } else {
            double d = xa - a1;
            d = std::max(d, 0.5 - a1);
            d = std::min(d, d12 - 1.0);
            a1 += d;
            d12 -= d;
        }
    } else if (nKind == 4) {
        // Axle 2: a sub-type truck's stands on its load area; every other's distance from the first
        // record keeps within its description.
        const double p1 = f->GetAchsPosition(0);
        if (art == FahrzeugArt::kZugmaschine && bUnter) {
            d12 = std::clamp(x, 0.35, std::max(0.35, L - 0.35)) - p1;
        } else {
            const WertBereich b = BeschreibeFigur(Figur::kAchsAbstand, f, FigurStelle{.nRecord = 1}).bereich;
            d12 = std::clamp(x - p1, b.dMin, b.dMax);
        }
    } else if (nKind >= 5 && nKind <= 8) {
        // The dragged axle's distance from the one before, within its description.
        const int i = nKind - 3;
        const WertBereich b = BeschreibeFigur(Figur::kAchsAbstand, f, FigurStelle{.nRecord = i}).bereich;
        const double d = std::clamp(x - f->GetAchsPosition(i - 1), b.dMin, b.dMax);
        f->SetAchsAbstand(i, bZurueck ? m_StartAbstaende[i] : d);
    } else if (nKind == kHitKupplung) {
        if (!bUnter)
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
        a1 = m_StartAbstaende[0];
        d12 = m_StartAbstaende[1];
    }
    f->SetAchsAbstand(0, a1);
    f->SetAchsAbstand(1, d12);
    Bearbeitung(*pDoc).Geaendert(*f, Nachrechnung::kFahrzeug);
    m_Quelle.ReglerNeuzeichnen();
    return ZeigeSchritt();
}

void CVorlageZiehen::ZieheKupplung(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck)
{
    // The coupling moves as far as the pointer did since the drag started, within its description.
    const double k0 = StartWert(f.m_dKupplungsabstand);
    const double k = m_bStartGueltig ? k0 - (x - m_dStartX) : f.GetLFLaenge() - x;
    const WertBereich b = BeschreibeFigur(Figur::kKupplungsAbstand, &f).bereich;
    m_Regler.SetKupplung(bearbeitung, bZurueck ? k0 : std::clamp(k, b.dMin, b.dMax));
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
    // The place is kept within the item's description where the value is set.
    m_Regler.SetZLPosition(bearbeitung, bZurueck ? f.GetZLPosition(*p) : v);
}

void CVorlageZiehen::ZieheSattel(DokumentBearbeitung& bearbeitung, CFahrzeug& f, double x, bool bZurueck)
{
    // The fifth wheel moves as far as the pointer did, within the offsets the tractor's axles allow
    // (the offset counts forwards).
    if (f.GetArt() != FahrzeugArt::kSattelzugmaschine)
        return;
    const double v0 = StartWert(f.m_dSattelVersatz);
    const WertBereich b = BeschreibeFigur(Figur::kSattelVersatz, &f).bereich;
    const double v = m_bStartGueltig ? v0 - (x - m_dStartX) : f.GetPosLetzteAchse() - x;
    m_Regler.SetKupplungsversatz(bearbeitung, bZurueck ? v0 : std::clamp(v, b.dMin, b.dMax));
}
