// The template view's mouse: the hit test with its cursors, drags of axles, load-area end, couplings and
// items with their clamps, clicks on value labels, the hover frame and the load dialog's pick line.
#include "views/CQOR1View.h"

#include "views/Befehle.h"
#include "views/CVorlageDialoge.h"
#include "views/ReglerArt.h"
#include "views/VorlageToolTip.h"
#include "views/VorlageZiel.h"

#include "views/ILastDlg.h"
#include "views/IPlanDialogs.h"
#include "views/IViewShell.h"

#include "draw2d/ViewCursors.h"
#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/tagZLINFO.h"
#include "ui/CommandEvent.h"
#include "ui/ProgramRun.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Hot rectangles of the value labels.
constexpr int kHotAbstand = SVorlageErgebnis::kHotAbstand;
constexpr int kHotZulLast = SVorlageErgebnis::kHotZulLast;
constexpr int kHotLeerlast = SVorlageErgebnis::kHotLeerlast;

int ArtVon(const CFahrzeug* f)
{
    return f ? f->GetArt() : -1;
}

// The payload-at-position dialog of the view while it picks a place with the mouse, else null.
ILastDlg* PickenderLastDlg(const CGetAnsView* pView)
{
    ILastDlg* dlg = IPlanDialogs::Of(pView->ProgramRunIfAny()).GetLastDlg();
    return dlg && dlg->IsPickMode() && dlg->GetOwnerView() == pView ? dlg : nullptr;
}

// The cursors of the template, by their picture number (draw2d/ViewCursors.h).
constexpr int kCursorLaengs = 175;   // arrows left and right: moves along the vehicle
constexpr int kCursorGehalten = 192; // closed hand: a drag in progress
constexpr int kCursorKlick = 196;    // open hand: a click, or a drag of the first axle
constexpr int kCursorZiehen = 197;   // arrows four ways: moves freely
constexpr int kCursorPick = 203;     // arrows up and down: the load dialog's pick line
constexpr int kCursorVerweis = 337;  // pointing hand: the remarks link
constexpr int kCursorWert = 1032;    // an editable value, or the other vehicle of a pair
// The tool tips over the usable range of the vehicle worked on and of its towing vehicle.
constexpr int kToolNutzbar = 12348;
constexpr int kToolNutzbarZug = 12349;

} // namespace

// --- hot rectangles ------------------------------------------------------------------------------------

QRect CQOR1View::Label(int nHot) const
{
    if (nHot == 2)
        return m_rcAchseHot;
    if (nHot == 55) {
        const CFahrzeug* f = GetAktivFahrzeug();
        return f && f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine ? GetHotSpot(kHotSattellast)
                                                                           : QRect();
    }
    return Erg().HotRect(nHot);
}

CFahrzeug* CQOR1View::GetAktivFahrzeug() const
{
    CQOR1Doc* pDoc = GetDocument();
    return pDoc ? pDoc->GetAktivFahrzeug(false) : nullptr;
}

QRect CQOR1View::AktivLFClient() const
{
    return GetLadeflaecheRect().translated(-Scroll());
}

QRect CQOR1View::LadeflaecheClient() const
{
    return Erg().rcLadeflaeche.translated(-Scroll());
}

bool CQOR1View::HitZL(const QPoint& pt, tagZLINFO** ppZL, QRect* pRc) const
{
    if (!GetDIBFahrzeug())
        return false;
    for (const SGuiZL& zl : GetDIBFahrzeug()->GetZL())
        if (tagZLINFO* p = DokumentZL(zl.m_pZL); p && zl.m_rc.contains(pt)) {
            *ppZL = p;
            *pRc = zl.m_rc;
            return true;
        }
    return false;
}

tagZLINFO* CQOR1View::DokumentZL(const tagZLINFO* pZL) const
{
    CQOR1Doc* pDoc = GetDocument();
    if (!pDoc || !pZL)
        return nullptr;
    for (CFahrzeug* f : {pDoc->GetFahrzeug(), pDoc->GetZugfahrzeug()})
        if (f)
            for (const auto& p : f->m_ZLInfos)
                if (p.get() == pZL)
                    return p.get();
    return nullptr;
}

bool CQOR1View::HitAchse(const QPoint& pt, int* pIndex) const
{
    if (!GetDIBFahrzeug())
        return false;
    bool bTreffer = false;
    const std::vector<SGuiAchse>& achsen = GetDIBFahrzeug()->GetAchsen();
    for (std::size_t i = 0; i < achsen.size(); ++i)
        if (achsen[i].m_rc.contains(pt)) {
            *pIndex = static_cast<int>(i);
            bTreffer = true; // the last hit wins
        }
    return bTreffer;
}

void CQOR1View::OeffneRegler(int nZiel, int nArt, const QPoint& anker)
{
    m_nTarget = nZiel;
    m_bFocus = false;
    OpenSlider(anker, nArt, true);
}

void CQOR1View::ReglerNeuzeichnen()
{
    viewport()->update();
}

void CQOR1View::SliderGone()
{
    m_bMarker = false;
    viewport()->update();
}

// --- hit test ----------------------------------------------------------------------------------------------

int CQOR1View::HitTest(const QPoint& pt)
{
    m_nHitKind = kHitNichts;
    m_nDrawMode = kModusKein;
    m_pHoverZL = nullptr;
    m_nCursorId = 0;
    CFahrzeug* f = GetAktivFahrzeug();
    if (!GetDIBFahrzeug() || !f)
        return 0;
    const auto setze = [this](int nCursor, int nModus, int nKind) {
        m_nCursorId = nCursor;
        m_nDrawMode = nModus;
        if (nKind >= 0)
            m_nHitKind = nKind;
        return nCursor;
    };
    const int art = f->GetArt();
    const bool bUnter = f->IsArt5();

    // Items: one that may be moved answers at once; the tail lift and the loading crane only click.
    bool bZL = false;
    for (const SGuiZL& zl : GetDIBFahrzeug()->GetZL())
        if (tagZLINFO* p = DokumentZL(zl.m_pZL); p && zl.m_rc.contains(pt)) {
            m_pHoverZL = p;
            if (p->m_nTyp != 1 && p->m_nTyp != 5)
                return setze(kCursorZiehen, kModusZiehbar, kHitZL);
            setze(kCursorKlick, kModusKlickbar, kHitZL);
            bZL = true;
            break;
        }

    // The other vehicle of a pair, anywhere on its drawing: a click makes it the one worked on.
    if (!bZL && HasTowingPair() && GetHotSpot(kHotFahrzeugAnders).contains(pt) &&
        !GetHotSpot(kHotFahrzeugAktiv).contains(pt))
        return setze(kCursorWert, kModusKlickbar, -1);
    // The load area: the pick area of the load dialog, or the other vehicle of a pair.
    const QRect lf = LadeflaecheClient().adjusted(0, 0, 0, -2);
    if (!bZL && lf.contains(pt)) {
        const QRect aktiv = GetHotSpot(kHotFahrzeugAktiv);
        const bool bImAktiv = aktiv.isEmpty() || aktiv.contains(pt);
        if (IViewShell::Of(&GetProgramRun()).GetLoadDialog() && bImAktiv && IsSelectedTabView())
            return setze(kCursorPick, kModusPick, kHitPick);
        if (!bImAktiv) {
            if (GetHotSpot(kHotFahrzeugAnders).contains(pt))
                return setze(kCursorWert, kModusKlickbar, -1);
            return setze(0, kModusKein, -1);
        }
        return setze(kCursorKlick, kModusKlickbar, kHitPick);
    }
    if (bZL)
        return m_nCursorId;

    if (Label(9).contains(pt))
        return setze(bUnter ? kCursorKlick : kCursorLaengs, kModusZiehbar, kHitKupplung);
    if (art == FahrzeugArt::kSattelzugmaschine && Label(10).contains(pt))
        return setze(kCursorZiehen, kModusZiehbar, kHitSattel);

    // Axles: the first counts only on a drawbar trailer and on a semi-trailer not shown coupled.
    m_nTarget = 0;
    const std::vector<SGuiAchse>& achsen = GetDIBFahrzeug()->GetAchsen();
    for (std::size_t i = 0; i < achsen.size(); ++i) {
        m_rcAchseHot = achsen[i].m_rc;
        if (!achsen[i].m_rc.contains(pt))
            continue;
        const bool bZaehlt =
            i > 0 || art == FahrzeugArt::kAnhaenger || (art == FahrzeugArt::kAuflieger && !HasTowingPair());
        if (bZaehlt) {
            m_nTarget = VorlageZiel::Achse(static_cast<int>(i));
            const int nCursor = m_nTarget == VorlageZiel::kAchse1 && art == FahrzeugArt::kAuflieger
                                    ? kCursorLaengs
                                    : kCursorZiehen;
            return setze(nCursor, kModusZiehbar, m_nTarget);
        }
        m_nTarget = VorlageZiel::kAchse1;
    }
    if (m_nTarget == VorlageZiel::kAchse1 && art != FahrzeugArt::kStarrdeichsel) {
        m_rcAchseHot = achsen.empty() ? QRect() : achsen.front().m_rc;
        return setze(kCursorKlick, kModusZiehbar, kHitAchse1);
    }

    if (Label(1).contains(pt)) {
        m_nTarget = VorlageZiel::kLFLaenge;
        return setze(kCursorLaengs, kModusZiehbar, kHitLFEnde);
    }
    if (Label(0).contains(pt)) {
        m_nTarget = VorlageZiel::kAchse1Abstand;
        return setze(kCursorLaengs, kModusZiehbar, kHitAchse1Vorn);
    }
    if (Label(5).contains(pt))
        return setze(kCursorKlick, kModusKlickbar, kHitKoerper);
    if (Label(51).contains(pt))
        return setze(kCursorVerweis, m_nDrawMode, kHitBemerkung);

    // Value labels.
    const int n = std::min(f->GetRecordAnzahl(), 10);
    std::vector<int> labels;
    for (int i = 0; i + 1 < n; ++i)
        labels.push_back(kHotAbstand + i);
    for (int i = 0; i < n; ++i)
        labels.push_back(kHotLeerlast + i);
    for (int i = 0; i < n; ++i)
        labels.push_back(kHotZulLast + i);
    labels.push_back(41);
    if (art != FahrzeugArt::kStarrdeichsel)
        labels.push_back(42);
    for (int h : {45, 46, 47, 48, 49})
        labels.push_back(h);
    for (int h : labels)
        if (Label(h).contains(pt))
            return setze(kCursorWert, m_nDrawMode, -1);
    // Elsewhere on the drawing of the vehicle worked on (a tractor's, which has no load area): its body,
    // whose menu a right click opens.
    if (GetHotSpot(kHotFahrzeugAktiv).contains(pt))
        m_nHitKind = kHitKoerper;
    return 0;
}

// --- hover frame -------------------------------------------------------------------------------------------

void CQOR1View::TrackFocusRect(const QPoint& pt)
{
    const QRect alt = GetFocusRect();
    m_bFocus = false;
    const CFahrzeug* f = GetAktivFahrzeug();
    if (f) {
        const int art = f->GetArt();
        const int n = std::min(f->GetRecordAnzahl(), 10);
        std::vector<int> labels;
        for (int i = 0; i + 1 < n; ++i)
            labels.push_back(kHotAbstand + i);
        for (int h : {45, 46, 47, 48, 49, 50})
            labels.push_back(h);
        for (int i = 0; i < n; ++i)
            labels.push_back(kHotLeerlast + i);
        for (int i = 0; i < n; ++i)
            labels.push_back(kHotZulLast + i);
        labels.push_back(41);
        if (art != FahrzeugArt::kStarrdeichsel)
            labels.push_back(42);
        labels.push_back(55);
        for (int h : labels) {
            const QRect rc = Label(h);
            if (!rc.isEmpty() && rc.contains(pt)) {
                m_rcFocus = rc;
                m_bFocus = true;
                break;
            }
        }
    }
    if (alt != GetFocusRect())
        viewport()->update();
}

// --- coupling tool tips -----------------------------------------------------------------------------------

void CQOR1View::ZeigeKupplungsTip(const QPoint& pt)
{
    CDIBFahrzeug* pDIB = m_Maler.GetDIBFahrzeug();
    if (!pDIB)
        return;
    // Over a payload area: where the load's centre of gravity may lie, and the load.
    const QPoint inhalt = pt + Scroll();
    for (CDIBFahrzeug* d : {pDIB, pDIB->m_pZugfahrzeug}) {
        const CFahrzeug* v = d ? d->GetFahrzeug() : nullptr;
        if (!v || !v->GetQor() || !d->GetKurvenPunkte().containsPoint(inhalt, Qt::OddEvenFill))
            continue;
        SetToolTip(d == pDIB ? kToolNutzbar : kToolNutzbarZug, QRect(pt - QPoint(5, 5), QSize(11, 11)),
                   VorlageToolTip::NutzbarText(*v));
    }
}

// --- buttons -----------------------------------------------------------------------------------------------

void CQOR1View::Druecken(const QPoint& pt, Qt::KeyboardModifiers mods)
{
    m_ptLastMouse = pt;
    m_bLButtonDown = true;
    const QRect altSel = m_rcSelZL;
    const int altAchse = m_bHitAchse ? m_nHitAchse : -1;
    tagZLINFO* pZL = nullptr;
    QRect rc;
    if (HitZL(pt, &pZL, &rc)) {
        m_pSelZL = pZL;
        m_rcSelZL = rc;
        m_bHitAchse = false;
    } else {
        m_pSelZL = nullptr;
        m_rcSelZL = QRect();
        int i = -1;
        if (HitAchse(pt, &i)) {
            m_Achse = GetDIBFahrzeug()->GetAchsen()[static_cast<std::size_t>(i)];
            m_bHitAchse = true;
            m_nHitAchse = i;
        } else {
            m_bHitAchse = false;
            m_nHitAchse = -1;
        }
    }
    if (altSel != m_rcSelZL || altAchse != (m_bHitAchse ? m_nHitAchse : -1))
        viewport()->update();
    m_ptGrab = QPoint(0, 0);

    CFahrzeug* f = GetAktivFahrzeug();
    const int art = ArtVon(f);
    if (m_nHitKind == kHitAchse1 && art == FahrzeugArt::kAuflieger && HasTowingPair())
        return;
    bool bZiehbar = m_nDrawMode == kModusZiehbar;
    if ((m_nHitKind == kHitKupplung && f && f->IsArt5()) ||
        (m_nHitKind == kHitAchse1 &&
         (art == FahrzeugArt::kZugmaschine || art == FahrzeugArt::kStarrdeichsel)))
        bZiehbar = false;

    if (m_nDrawMode == kModusPick) {
        if (mods & Qt::ControlModifier)
            IViewShell::Of(&GetProgramRun()).ShowLoadDialog(true);
        else if (ILastDlg* dlg = PickenderLastDlg(this))
            dlg->NimmPickOrt(PixelToPosition(pt + Scroll()) + Frontrand(GetAktivFahrzeugMitLF()));
        return;
    }
    if (bZiehbar) {
        const QPoint anker = m_Ziehen.Anker(m_nHitKind, pt);
        m_ptGrab = pt - anker;
        m_nDrawMode = kModusZiehen;
        m_nCursorId = kCursorGehalten;
        m_Ziehen.Beginne();
        // The first step measures from where the object stands; each step takes the pointer's place as it
        // is, and the figure it moves rounds it as its description says.
        m_nZiehLFLinks = AktivLFClient().left();
        const double s = m_Maler.GetKoordSys().m_nPixProMeter * m_dZoom;
        if (s > 0.0)
            m_Ziehen.Beginne((anker.x() - m_nZiehLFLinks) / s);
        return;
    }
    if (mods & Qt::ShiftModifier)
        IViewShell::Of(&GetProgramRun()).BeginViewDrag(this);
}

void CQOR1View::Bewegen(const QPoint& pt, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    if (pt == m_ptLastMouse)
        return;
    m_ptLastMouse = pt;
    const bool bZiehen = m_nDrawMode == kModusZiehen && (buttons & Qt::LeftButton);

    // The load dialog's line follows the pointer over the vehicle worked on while the dialog picks.
    if (!bZiehen && PickenderLastDlg(this)) {
        const QRect aktiv = GetHotSpot(kHotFahrzeugAktiv).adjusted(-10, -10, 10, 10);
        if (aktiv.contains(pt)) {
            SPositionInfo info;
            CalcPositionInfo(&info, pt + Scroll());
            m_dPickPos = info.dPosition;
            const QRect lf = AktivLFClient();
            m_nPickX = std::clamp(pt.x(), lf.left(), lf.right()) + Scroll().x();
            viewport()->update();
        }
    }
    if (bZiehen) {
        m_bDragging = true;
        const double s = m_Maler.GetKoordSys().m_nPixProMeter * m_dZoom;
        const bool bShift = mods & Qt::ShiftModifier;
        // A step on a tractor's coupling edits its offset.
        if (s > 0.0 &&
            m_Ziehen.Schritt(m_nHitKind, (pt.x() - m_ptGrab.x() - m_nZiehLFLinks) / s, bShift,
                             HasTowingPair()) &&
            m_nHitKind == kHitSattel)
            m_nTarget = VorlageZiel::kSattelVersatz;
        return;
    }
    const int nCursor = HitTest(pt);
    TrackFocusRect(pt);
    ZeigeKupplungsTip(pt);
    if (nCursor == 0)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(ViewCursors::Load(nCursor));
}

void CQOR1View::Loslassen(const QPoint& pt)
{
    m_bLButtonDown = false;
    // The drag's edit closes: the vehicle is marked once, when the button goes up.
    m_Ziehen.Ende();
    if (!m_bDragging && m_Regler.OeffneAmLabel(pt, m_nTarget)) {
        viewport()->update();
        return;
    }
    if (m_bDragging) {
        const int nKind = m_nHitKind;
        if (nKind >= 3 && nKind <= 12) {
            ZeigeAchsHinweis();
        } else if (nKind == kHitAchse1Vorn || nKind == kHitLFEnde) {
            CVorlageDialoge::ZeigeLaengenHinweis(GetProgramRun(), this);
        }
    }
    const bool bBemerkung = !m_bDragging && Label(51).contains(pt);
    m_bDragging = false;
    if (m_nDrawMode == kModusZiehen)
        m_nDrawMode = kModusKein;
    if (bBemerkung)
        CVorlageDialoge::EditBemerkung(*this);
}

void CQOR1View::RechtsDruecken(const QPoint& pt)
{
    tagZLINFO* pZL = nullptr;
    QRect rc;
    if (HitZL(pt, &pZL, &rc)) {
        m_pSelZL = pZL;
        m_rcSelZL = rc;
        m_bHitAchse = false;
        viewport()->update();
        return;
    }
    if (m_pSelZL) {
        m_pSelZL = nullptr;
        m_rcSelZL = QRect();
        viewport()->update();
    }
    m_Achse = SGuiAchse();
    m_bHitAchse = false;
    int i = -1;
    if (HitAchse(pt, &i)) {
        m_Achse = GetDIBFahrzeug()->GetAchsen()[static_cast<std::size_t>(i)];
        m_bHitAchse = true;
        m_nHitAchse = i;
    }
}

// --- Qt events
// -----------------------------------------------------------------------------------------------

void CQOR1View::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        HitTest(pt);
        Druecken(pt, e->modifiers());
    } else if (e->button() == Qt::RightButton) {
        HitTest(pt);
        RechtsDruecken(pt);
    }
    if (m_nCursorId)
        viewport()->setCursor(ViewCursors::Load(m_nCursorId));
}

void CQOR1View::mouseMoveEvent(QMouseEvent* e)
{
    Bewegen(e->position().toPoint(), e->buttons(), e->modifiers());
}

void CQOR1View::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Loslassen(e->position().toPoint());
}

void CQOR1View::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && m_pHoverZL) {
        QCoreApplication::postEvent(this, new CommandEvent(Befehle::kCmdZLMasse));
        return;
    }
    CGetAnsView::mouseDoubleClickEvent(e);
}

// --- pick line, selection and scrolling
// -----------------------------------------------------------------------

void CQOR1View::SetPickPosition(double dPos, bool /*bMove*/)
{
    const CFahrzeug* f = GetAktivFahrzeugMitLF();
    if (!f || f->GetLFLaenge() <= 0.0) {
        m_nPickX = -1;
        return;
    }
    m_dPickPos = dPos;
    const QRect lf = GetLadeflaecheRect();
    m_nPickX = static_cast<int>(dPos / f->GetLFLaenge() * lf.width()) + lf.left();
    viewport()->update();
}

void CQOR1View::ClearSelection(bool bUpdateNow)
{
    m_rcSelZL = QRect();
    m_pSelZL = nullptr;
    m_bHitAchse = false;
    m_rcAchseHot = QRect();
    m_nHitAchse = -1;
    viewport()->update();
    if (bUpdateNow)
        viewport()->repaint();
}
