// The mouse gestures of the loading-plan view and their feedback figures.
#include "views/CPlanGesten.h"

#include "views/Befehle.h"
#include "views/CQOR2View.h"
#include "views/PlanGestenZustand.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CPlanPlatzierung.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/PlanGrid.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

CPlanGesten::CPlanGesten(CQOR2View& view, PlanGestenZustand& zustand) : m_view(view), m_zustand(zustand) {}

CPlanGesten::~CPlanGesten()
{
    // The view goes with a gesture unfinished: what it changed is marked by the next edit or the save.
    if (m_Bearbeitung)
        m_Bearbeitung->Verwirf();
    // The plan no longer names this object as its drag source once the gestures are gone.
    LasseZiehenLos();
}

void CPlanGesten::OeffneBearbeitung()
{
    // Only one edit is open per gesture: later calls keep the open one. Without a document it
    // stays closed, and callers check m_Bearbeitung.
    if (CQOR1Doc* pDoc = m_view.GetDocument(); pDoc && !m_Bearbeitung)
        m_Bearbeitung.emplace(*pDoc);
}

void CPlanGesten::ZeigeSchritt(CFahrzeug& f)
{
    // One edit from the start to the release: each step is worked out and shown, the plan marked once.
    OeffneBearbeitung();
    if (!m_Bearbeitung)
        return;
    // Each step marks the vehicle's loads for recomputation and shows the intermediate result
    // through the same open edit.
    m_Bearbeitung->Geaendert(f, Nachrechnung::kLadungen);
    m_Bearbeitung->Zwischenstand();
}

void CPlanGesten::SchliesseBearbeitung()
{
    // Resetting the optional ends the edit. SchliesseAbgelegt marks the vehicle just before it.
    m_Bearbeitung.reset();
}

void CPlanGesten::SchliesseAbgelegt()
{
    // The vehicle is marked only when an edit is open.
    if (CFahrzeug* f = m_view.GetFahrzeug(); f && m_Bearbeitung)
        m_Bearbeitung->Geaendert(*f, Nachrechnung::kLadungen);
    SchliesseBearbeitung();
    // The view hears of the edit only after it has been closed.
    m_view.NachBearbeitung();
}

void CPlanGesten::MeldeZiehen(CQOR& plan)
{
    // The earlier plan is released first, so at most one plan names these gestures as its drag
    // source.
    LasseZiehenLos();
    m_pZiehPlan = &plan;
    plan.SetZiehQuelle(this);
}

void CPlanGesten::LasseZiehenLos()
{
    // The plan's source is cleared only while it still names this object, so a source set there
    // meanwhile is kept.
    if (m_pZiehPlan && m_pZiehPlan->GetZiehQuelle() == this)
        m_pZiehPlan->SetZiehQuelle(nullptr);
    m_pZiehPlan = nullptr;
}

void CPlanGesten::PlanGeht(const CQOR* pPlan)
{
    // A plan that is going away is only forgotten and never called.
    if (pPlan == m_pZiehPlan)
        m_pZiehPlan = nullptr;
}

tagLGINFO* CPlanGesten::GetGezogeneLadung() const
{
    // A load fetched from the ramp wins over the pressed load.
    if (m_pNeu)
        return m_pNeu.get();
    // The pressed load counts only while a drag runs, and only if Gueltig still finds it.
    return m_bZiehen ? m_view.Gueltig(m_zustand.pLgGedrueckt) : nullptr;
}

// --- pixels ------------------------------------------------------------------------------------------

QRect CPlanGesten::ZuPixel(double l, double t, double r, double b) const
{
    // Example: corners at (100, 50) and (150, 80) with scroll (0, 0) give a QRect from (100, 50)
    // to (149, 79), which is 50 by 30 pixels.
    const PlanMassstab& m = m_view.GetMassstab();
    const QPoint scroll = m_view.GetScrollPosition();
    // The right and bottom edges lie outside the figure.
    return QRect(m.Punkt(l, t) - scroll, m.Punkt(r, b) - scroll - QPoint(1, 1));
}

QPoint CPlanGesten::PunktZuPixel(double x, double y) const
{
    return m_view.GetMassstab().Punkt(x, y) - m_view.GetScrollPosition();
}

QPoint CPlanGesten::Begrenze(QPoint pt) const
{
    // An empty bound, as outside a drag, leaves the point as it is.
    if (m_rcGrenze.isEmpty())
        return pt;
    return QPoint(std::clamp(pt.x(), m_rcGrenze.left(), m_rcGrenze.right()),
                  std::clamp(pt.y(), m_rcGrenze.top(), m_rcGrenze.bottom()));
}

// --- hit test ----------------------------------------------------------------------------------------

int CPlanGesten::HitTest(QPoint pt, tagLGINFO** ppLg) const
{
    // The out parameter is cleared first, so every result other than kTrefferLadung leaves it
    // null.
    if (ppLg)
        *ppLg = nullptr;
    if (!m_view.GetPlan())
        return kTrefferNichts;
    // Priority order: zoom handle, width handle, loads, load area. The handles win over loads
    // lying beneath them.
    if (!m_rcZoomGriff.isEmpty() && m_rcZoomGriff.contains(pt))
        return kTrefferZoom;
    if (!m_rcBreitenGriff.isEmpty() && m_rcBreitenGriff.contains(pt))
        return kTrefferBreite;
    // The first drawn rectangle holding the point wins. Entries whose load Gueltig no longer finds
    // are skipped.
    for (const auto& [pLg, rec] : m_view.GetGuiLg())
        if (tagLGINFO* p = rec.rc.contains(pt) ? m_view.Gueltig(pLg) : nullptr) {
            if (ppLg)
                *ppLg = p;
            return kTrefferLadung;
        }
    if (m_view.m_treffer.rcLadeflaeche.contains(pt))
        return kTrefferFlaeche;
    return kTrefferNichts;
}

// --- press ---------------------------------------------------------------------------------------

void CPlanGesten::MarkiereEinheit(CQOR& q, const tagLGINFO* pLg)
{
    // A press on a member of a load unit marks the whole unit.
    for (CLadeeinheit* le : q.GetLadeeinheiten())
        if (le->IsLgMarkiert())
            le->SetLgMarkiert(0);
    // Unit marks are always cleared. Only a press on a unit member also clears the load selection
    // and marks that unit.
    if (pLg && pLg->GetLeId() != 0) {
        for (tagLGINFO* p : q.GetLgInfos())
            p->m_bSelected = 0;
        if (CLadeeinheit* le = q.FindLadeeinheit(pLg->GetLeId()))
            le->SetLgMarkiert(1);
    }
}

void CPlanGesten::Druecken(QPoint pt, bool bStrg, bool bShift)
{
    CQOR* q = m_view.GetPlan();
    // A new press is ignored while a drag or a rotation is running.
    if (m_bZiehen || m_bGruppenModus || !q)
        return;
    tagLGINFO* pLg = nullptr;
    m_nTrefferCode = HitTest(pt, &pLg);
    m_view.SetHover(pLg);
    m_ptMaus = pt;
    m_zustand.bTasteUnten = true;
    // Ctrl counts only when the pressed load is not part of a load unit.
    m_bStrgBeiKlick = bStrg && !(pLg && pLg->GetLeId() != 0);

    MarkiereEinheit(*q, pLg);
    m_nEinheitGedrueckt = pLg ? pLg->GetLeId() : 0;
    // n is taken after the unit marking, and is reset below when the press makes a new single
    // selection.
    int n = q->CountSelectedLgInfo(true);

    if (m_nTrefferCode == kTrefferZoom) {
        m_bZoomGriff = true;
        return;
    }
    if (m_nTrefferCode == kTrefferBreite) {
        m_bBreitenGriff = true;
        m_nBreitenGriffY = pt.y();
        // The width at the press lets Bewegen restore it exactly when the pointer comes back to
        // its start.
        m_dBreiteBeimDruck = m_view.GetFahrzeug() ? m_view.GetFahrzeug()->GetLFBreite() : 0.0;
        m_nCursor = kCursorBreite;
        return;
    }
    if (m_nTrefferCode == kTrefferLadung) {
        m_zustand.pLgGedrueckt = pLg;
        // A plain press on an unselected load, or a Ctrl press with nothing selected, makes the
        // pressed load the only current one. n = 0 then tells IsVerschiebbar it is a single load.
        if ((!pLg->m_bSelected && !bStrg) || (bStrg && n == 0)) {
            m_view.ClearAktuell(true);
            m_view.SetAktuellFromHover();
            n = 0;
        }
        // Shift on a movable selection turns the press into a rotation of the group.
        if (bShift && m_view.IsVerschiebbar(n == 0)) {
            StarteDrehung(pt);
            return;
        }
        // A load unit moves only once dissolved, whether its loads are marked together or not.
        m_bZiehenMoeglich = m_nEinheitGedrueckt == 0 && m_view.IsVerschiebbar(n == 0);
        // The copy cursor shows only for a selection of at most one load.
        m_nCursor = (bStrg || m_bKopierBefehl) && n <= 1 ? CPlanPlatzierung::kCursorKopie
                                                         : CPlanPlatzierung::kCursorFrei;
        const auto it = m_view.GetGuiLg().find(pLg);
        // Example: a press at (120, 60) on a rectangle whose top-left is (100, 50) gives a grip
        // offset of (20, 10).
        m_ptGriff = it != m_view.GetGuiLg().end() ? pt - it->second.rc.topLeft() : QPoint();
        // A release without any drag then counts as a click on the load.
        m_bKlickLast = true;
        return;
    }
    // The X and Y buttons only count when there is a current load.
    const bool bKnopf = m_view.m_treffer.rcBtnWert.contains(pt) ||
                        (m_view.GetAuswahl() &&
                         (m_view.m_treffer.rcBtnX.contains(pt) || m_view.m_treffer.rcBtnY.contains(pt)));
    // A press on an on-plan button waits for its release, which opens the button's slider.
    if (!bKnopf) {
        if (!bStrg)
            m_view.ClearAktuell(true);
        // The selection is stored before the band starts, because UpdateGummibandAuswahl toggles
        // each load against this stored state.
        q->StoreSelection(!bStrg);
        m_bGummiband = true;
        m_bBandRahmen = true;
        m_zustand.bGummiband = true;
        m_zustand.bGummibandRahmen = true;
        // The band starts as an empty rectangle at the press point.
        m_zustand.rcGummiband = QRect(pt, pt);
        m_view.viewport()->update();
    }
}

bool CPlanGesten::KopierenStarten(QPoint pt)
{
    CQOR* q = m_view.GetPlan();
    // This is refused during a gesture, and when the press has already armed a drag.
    if (!q || IsAktiv() || m_bZiehenMoeglich)
        return false;
    tagLGINFO* pQuelle = m_view.GetAuswahl();
    // Without a current load, the first selected load is the source.
    if (!pQuelle)
        pQuelle = q->GetFirstSelectedLgInfo();
    if (!pQuelle || !m_view.IsVerschiebbar(q->CountSelectedLgInfo(true) == 0))
        return false;
    m_zustand.pLgGedrueckt = pQuelle;
    m_view.SetHover(pQuelle);
    m_nTrefferCode = kTrefferLadung;
    m_ptMaus = pt;
    // The next move beyond the threshold starts the drag, which m_bKopierBefehl makes a copy.
    m_bZiehenMoeglich = true;
    m_bKopierBefehl = true;
    // A release without dragging is then not treated as a click.
    m_bKlickLast = false;
    m_zustand.bTasteUnten = true;
    m_nCursor = CPlanPlatzierung::kCursorKopie;
    const auto it = m_view.GetGuiLg().find(pQuelle);
    m_ptGriff = it != m_view.GetGuiLg().end() ? pt - it->second.rc.topLeft() : QPoint();
    return true;
}

void CPlanGesten::StarteDrehung(QPoint pt)
{
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // Fixed rectangles come before the group rectangles. When those cannot be built, group mode is
    // switched off again and nothing else changes.
    m_view.FillFestRects();
    pl.m_bGruppenModus = true;
    if (!pl.FillGruppenRects()) {
        pl.m_bGruppenModus = false;
        return;
    }
    // The edit opens only once the group could be built.
    OeffneBearbeitung();
    m_bGruppenModus = true;
    m_zustand.bGruppenModus = true;
    if (!pl.m_GruppenRects.empty())
        m_zustand.nEinheitBits = pl.m_GruppenRects.front().pLg ? pl.m_GruppenRects.front().pLg->GetLeId() : 0;
    pl.CalcZiehMomente();
    m_ptMaus = pt;
    // The rotation centre in pixels is what Drehen measures angles around.
    m_ptDrehPixel = PunktZuPixel(pl.m_dDrehMitteX, pl.m_dDrehMitteY);
    m_nViertel = 0;
    m_zustand.bLgAuswahlZiehen = true;
    m_zustand.bLgZiehen = true;
    CPlanAnzeige anz(*m_view.GetPlan());
    // The allowed-area display is saved and hidden during the gesture. LoslassenDrehen restores
    // it.
    m_bZulBereichAlt = anz.GetZulBereich();
    m_bBereichZeigen = m_bZulBereichAlt;
    anz.SetZulBereich(false);
    // The group starts out blocked, and ZielRahmen then shows the unshifted start rectangles.
    pl.m_nPlatzStatus = CPlanPlatzierung::kBlockiert;
    pl.m_dVersatzX = pl.m_dVersatzY = 0.0;
    pl.m_nVersatz[0] = pl.m_nVersatz[1] = 0;
    m_zustand.nPlatzStatus = pl.m_nPlatzStatus;
    DrehRahmen(0.0);
    ZielRahmen();
    ZiehSchwerpunkt();
    m_view.InvalidateNachbarn(false, true);
    m_view.viewport()->update();
}

// --- move ----------------------------------------------------------------------------------------

void CPlanGesten::Bewegen(QPoint pt, bool bStrg)
{
    // Letting go of Ctrl during a move cancels a copy armed by Ctrl.
    if (!bStrg)
        m_bStrgBeiKlick = false;
    if (m_bGruppenModus) {
        Drehen(pt);
        return;
    }
    if (m_bZoomGriff) {
        CQOR* q = m_view.GetPlan();
        CFahrzeug* f = m_view.GetFahrzeug();
        if (!f)
            return;
        const PlanMassstab& m = m_view.GetMassstab();
        const double dAlt = m.GetZoom();
        // The pixel length of the load length minus border 0 is the handle's reference.
        const int nPix = m.Versatz(f->GetLFLaenge() - f->GetRandabstand(0));
        const int xRel = pt.x() - (m.GetUrsprung().x() - m_view.GetScrollPosition().x());
        const double dNeu = ZoomAusGriff(dAlt, xRel, nPix);
        // Example: a new zoom of 2.0 with a window factor of 1.25 stores 1.6 in the plan, clamped
        // to the plan's zoom limits.
        if (dNeu != dAlt) {
            // The plan keeps its zoom without the window's share, so that it fits other windows alike.
            if (q)
                CPlanAnzeige(*q).SetZoom(
                    std::clamp(dNeu / m.GetFensterFaktor(), CPlanAnzeige::kMinZoom, CPlanAnzeige::kMaxZoom));
            m_view.SetMassstabZoom(dNeu);
            m_view.viewport()->update();
        }
        return;
    }
    if (m_bBreitenGriff) {
        const CFahrzeug* f = m_view.GetFahrzeug();
        const PlanMassstab& m = m_view.GetMassstab();
        if (!f || !m.IsGueltig())
            return;
        // The handle lies on side B's edge: the width is its distance from side A's edge, kept within the
        // width's limits by the setter.
        const int yRel = pt.y() - (m.GetUrsprung().y() - m_view.GetScrollPosition().y());
        // The side-B border in pixels is added to the pointer's distance by BreiteAusGriff.
        const int nRand = m.Pixel(f->GetRandabstand(1));
        // One edit from the first step to the release, as for a load's drag; the pointer back where it
        // pressed gives the width the load area had, not the width of the pixel under it, so a drag let go
        // where it began marks nothing.
        const double dBreite =
            pt.y() == m_nBreitenGriffY ? m_dBreiteBeimDruck : BreiteAusGriff(yRel, nRand, m);
        OeffneBearbeitung();
        if (m_Bearbeitung)
            m_view.SetLadeflaechenBreite(*m_Bearbeitung, dBreite);
        return;
    }
    // A move of kZiehSchwelle pixels on either axis from the press counts as a drag.
    const bool bUeberSchwelle =
        std::abs(pt.x() - m_ptMaus.x()) >= kZiehSchwelle || std::abs(pt.y() - m_ptMaus.y()) >= kZiehSchwelle;
    // A load unit moves only after it is dissolved: pulling one of its loads is refused at the release.
    if (m_zustand.bTasteUnten && !m_bZiehenMoeglich && m_nEinheitGedrueckt != 0 && bUeberSchwelle)
        m_bEinheitGezogen = true;
    if (m_bZiehenMoeglich && !m_bZiehen) {
        if (!bUeberSchwelle)
            return;
        // StarteZiehen can refuse, for an item of type 5, and the press then stays a press.
        StarteZiehen();
        if (!m_bZiehen)
            return;
    }
    if (m_bZiehen) {
        Ziehen(pt);
        return;
    }
    if (m_bGummiband) {
        m_zustand.rcGummiband = QRect(m_ptMaus, pt);
        // normalized() turns a band dragged up or left, which has a negative size, into a proper
        // rectangle.
        const bool bGeaendert = UpdateGummibandAuswahl(m_zustand.rcGummiband.normalized());
        // A step that changed the selection repaints without the frame; the next one brings it back. Every
        // step repaints the whole plan, so no repaint has to be remembered.
        m_bBandRahmen = !bGeaendert;
        m_zustand.bGummibandRahmen = m_bBandRahmen;
        m_view.viewport()->update();
        return;
    }
    // With no gesture running, a move only updates hover, the button frame and the cursor.
    Hover(pt);
}

void CPlanGesten::Hover(QPoint pt)
{
    tagLGINFO* pLg = nullptr;
    const int nCode = HitTest(pt, &pLg);
    m_view.SetHover(pLg);
    QRect knopf;
    // The value button wins over X, and X over Y. X and Y need a current load.
    if (m_view.m_treffer.rcBtnWert.contains(pt))
        knopf = m_view.m_treffer.rcBtnWert;
    else if (m_view.GetAuswahl() && m_view.m_treffer.rcBtnX.contains(pt))
        knopf = m_view.m_treffer.rcBtnX;
    else if (m_view.GetAuswahl() && m_view.m_treffer.rcBtnY.contains(pt))
        knopf = m_view.m_treffer.rcBtnY;
    const bool bWarHot = m_overlay.bHot;
    const QRect alt = m_overlay.hot;
    m_overlay.bHot = !knopf.isNull();
    m_overlay.hot = knopf;
    // The viewport repaints only when the hot button appears, disappears or changes.
    if (bWarHot != m_overlay.bHot || alt != knopf)
        m_view.viewport()->update();
    if (m_overlay.bHot)
        m_nCursor = kCursorKnopf;
    else if (nCode == kTrefferZoom)
        m_nCursor = kCursorZoom;
    else if (nCode == kTrefferBreite)
        m_nCursor = kCursorBreite;
    else if (nCode == kTrefferLadung)
        m_nCursor = m_view.IsVerschiebbar(true) ? kCursorLadung : 0;
    else if (nCode == kTrefferFlaeche)
        m_nCursor = kCursorFlaeche;
    else
        m_nCursor = 0;
}

void CPlanGesten::StarteZiehen()
{
    CQOR* q = m_view.GetPlan();
    if (!q)
        return;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    m_bZiehen = true;
    // The form-fit selection is kept only when the selection is exactly one form-fit item.
    // Otherwise all form-fit items are deselected.
    const bool bEinFsm = q->CountSelectedLgInfo(true) == 1 && q->CountSelectedFsm(true) == 1;
    if (!bEinFsm)
        q->SelectAllFsm(0);
    tagLGINFO* pGedrueckt = m_view.Gueltig(m_zustand.pLgGedrueckt);
    // The edit is not opened and the drag source not registered.
    if (pGedrueckt && pGedrueckt->m_nTyp == 5) {
        // Items of this kind stay where they are.
        m_bZiehen = m_bZiehenMoeglich = false;
        return;
    }
    OeffneBearbeitung();
    MeldeZiehen(*q);
    // A copy is made when Ctrl was held at the press and not released since, or when the copy
    // command started the drag.
    m_bKopieren = m_bStrgBeiKlick || m_bKopierBefehl;
    tagLGINFO* pHover = m_view.GetHover();
    m_zustand.nEinheitBits = pHover ? pHover->GetLeId() : 0;
    // A Ctrl press on an unselected load, while others are selected, makes that load the current
    // one.
    if (q->CountSelectedLgInfo(true) > 0 && pHover && !pHover->m_bSelected && m_bStrgBeiKlick) {
        m_view.ClearAktuell(true);
        m_view.SetAktuellFromHover();
    }
    pl.m_bGruppenModus = false;
    pl.m_bKopieren = m_bKopieren;
    m_view.FillZiehRects();
    m_view.FillFestRects();
    // A copy leaves its sources where they are: they are obstacles, and their mass stays in the plan.
    if (m_bKopieren)
        pl.m_FestRects.insert(pl.m_FestRects.end(), pl.m_ZiehRects.begin(), pl.m_ZiehRects.end());
    // The usable range is worked out again with the copy's sources still counted.
    if (m_bKopieren)
        if (CFahrzeug* f = m_view.GetFahrzeug())
            f->CalcNutzbarerBereich();
    pl.CalcZiehMomente();
    // The pointer is bounded by the load area for the rest of the drag.
    m_rcGrenze = m_view.m_treffer.rcLadeflaeche;
    m_zustand.bZiehen = true;
    m_nZiehCode = kZiehLadung;
    m_bErsterSchritt = true;
}

void CPlanGesten::Ziehen(QPoint ptMaus)
{
    CQOR* q = m_view.GetPlan();
    if (!q)
        return;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // The clamped pointer keeps the offset from leading off the load area.
    const QPoint pt = Begrenze(ptMaus);
    m_nZiehCode = kZiehLadung;
    const int dxPix = pt.x() - m_ptMaus.x(), dyPix = pt.y() - m_ptMaus.y();
    const PlanMassstab& m = m_view.GetMassstab();
    // The pixel offset is turned into centimetres for the placement search, which may change it
    // and sets the place status.
    const QPoint versatz = m.Zentimeter(QPoint(dxPix, dyPix));
    int cm[2] = {versatz.x(), versatz.y()};
    if (!m_bOhneKollision) {
        pl.FindFreiePosition(cm);
    } else {
        // Without collision checks the offset is used as it is. Example: cm (150, -20) gives 1.5 m
        // and -0.2 m.
        pl.m_nPlatzStatus = CPlanPlatzierung::kFrei;
        pl.m_nVersatz[0] = cm[0];
        pl.m_nVersatz[1] = cm[1];
        pl.m_dVersatzX = cm[0] / 100.0;
        pl.m_dVersatzY = cm[1] / 100.0;
    }
    m_zustand.nPlatzStatus = pl.m_nPlatzStatus;
    m_nCursor = pl.GetCursorId();
    // Only the first step hides the allowed area. A release before any step therefore has nothing
    // to restore, which is why the release checks m_bErsterSchritt.
    if (m_bErsterSchritt) {
        m_bErsterSchritt = false;
        CPlanAnzeige anz(*q);
        m_bZulBereichAlt = anz.GetZulBereich();
        m_bBereichZeigen = m_bZulBereichAlt;
        anz.SetZulBereich(false);
        // A move shows its selection as dragged. A copy leaves its sources drawn where they stand.
        if (!m_bKopieren) {
            m_zustand.bLgAuswahlZiehen = true;
            m_zustand.bLgZiehen = true;
        }
    }
    // The outline follows the raw pointer offset, while ZielRahmen shows the place actually found.
    ZiehRahmen(m.Meter(dxPix), m.Meter(dyPix));
    ZielRahmen();
    ZiehSchwerpunkt();
    m_view.InvalidateNachbarn(false, true);
    m_view.viewport()->update();
}

void CPlanGesten::Drehen(QPoint pt)
{
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // The angle is measured at the rotation centre, between the press point and the current point.
    const double dWinkel =
        PlanDrehWinkel(m_ptDrehPixel.x(), m_ptDrehPixel.y(), m_ptMaus.x(), m_ptMaus.y(), pt.x(), pt.y());
    DrehRahmen(dWinkel);
    m_view.viewport()->update();
    const int nViertel = PlanVierteldrehungen(dWinkel);
    // The group is only placed again when the count of quarter turns changes, not on every move.
    if (nViertel == m_nViertel)
        return;
    m_nViertel = nViertel;
    pl.DreheGruppe(nViertel);
    m_zustand.nPlatzStatus = pl.m_nPlatzStatus;
    m_nCursor = pl.GetCursorId();
    ZielRahmen();
    ZiehSchwerpunkt();
    m_view.InvalidateNachbarn(false, true);
}

// --- feedback ------------------------------------------------------------------------------------

void CPlanGesten::ZiehRahmen(double dx, double dy)
{
    const CPlanPlatzierung& pl = m_view.GetPlatzierung();
    m_overlay.bZieh = true;
    // A solid outline means a free place, a dotted one any other status.
    m_overlay.bZiehVoll = pl.m_nPlatzStatus == CPlanPlatzierung::kFrei;
    m_overlay.zieh.clear();
    // Rectangles are in centimetres and turned into metres. Example: left 250 with dx 0.5 gives
    // 3.0 m.
    for (const tagPlatzRect& r : pl.m_ZiehRects)
        m_overlay.zieh.push_back(
            ZuPixel(r.left / 100.0 + dx, r.top / 100.0 + dy, r.right / 100.0 + dx, r.bottom / 100.0 + dy));
}

void CPlanGesten::ZielRahmen()
{
    const CPlanPlatzierung& pl = m_view.GetPlatzierung();
    const int nStatus = pl.m_nPlatzStatus;
    m_overlay.ziel.clear();
    // The target shows during a drag that is not free, and always during a rotation. For a ramp
    // load it is hidden while blocked.
    m_overlay.bZiel = ((m_bZiehen && nStatus != CPlanPlatzierung::kFrei) || m_bGruppenModus) &&
                      (!m_bNeuVonRampe || nStatus != CPlanPlatzierung::kBlockiert);
    if (!m_overlay.bZiel)
        return;
    // A blocked rotation shows the group's start rectangles without any offset.
    const bool bGruppeAmStart = !m_bZiehen && nStatus == CPlanPlatzierung::kBlockiert;
    const std::vector<tagPlatzRect>& liste =
        m_bZiehen ? pl.m_ZiehRects : (bGruppeAmStart ? pl.m_GruppenStartRects : pl.m_GruppenRects);
    const double dx = bGruppeAmStart ? 0.0 : pl.m_dVersatzX, dy = bGruppeAmStart ? 0.0 : pl.m_dVersatzY;
    for (const tagPlatzRect& r : liste)
        m_overlay.ziel.push_back(
            ZuPixel(r.left / 100.0 + dx, r.top / 100.0 + dy, r.right / 100.0 + dx, r.bottom / 100.0 + dy));
}

void CPlanGesten::DrehRahmen(double dWinkel)
{
    const CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // The small epsilon keeps metre values such as 2.35, which give 234.99999… when multiplied by
    // 100, from flooring to one centimetre less.
    const float cx = static_cast<float>(std::floor(pl.m_dDrehMitteX * 100.0 + 1e-6));
    const float cy = static_cast<float>(std::floor(pl.m_dDrehMitteY * 100.0 + 1e-6));
    const float f = static_cast<float>(dWinkel);
    m_overlay.dreh.clear();
    m_overlay.pfeile.clear();
    for (const tagPlatzRect& r : pl.m_GruppenStartRects) {
        // Each frame is drawn 3 cm inside its rectangle on every side.
        const PlanGridRect klein{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        CPlanPlatzierung::Punkt ecken[4];
        CPlanPlatzierung::RotateRect(cx, cy, f, klein, ecken);
        QPolygon poly;
        for (const auto& e : ecken)
            poly << PunktZuPixel(e.x / 100.0, e.y / 100.0);
        m_overlay.dreh.push_back(poly);
        // The arrow points at the side of the load that faced the front at rotation 0.
        tbVector3 p[3];
        const int mx = (klein.left + klein.right) / 2, my = (klein.top + klein.bottom) / 2;
        bool bPfeil = true;
        // The arrow's tip p[0] sits 12 cm inside one end: left for 0, right for 180, top for 90,
        // bottom for 270. Other rotations get no arrow.
        switch (r.nRotation) {
        case 0:
            p[0] = {float(klein.left + 12), float(my), 0.0f};
            p[1] = {p[0].x + 12, float(my - 12), 0.0f};
            p[2] = {p[0].x + 12, float(my + 12), 0.0f};
            break;
        case 180:
            p[0] = {float(klein.right - 12), float(my), 0.0f};
            p[1] = {p[0].x - 12, float(my + 12), 0.0f};
            p[2] = {p[0].x - 12, float(my - 12), 0.0f};
            break;
        case 90:
            p[0] = {float(mx), float(klein.top + 12), 0.0f};
            p[1] = {float(mx + 12), p[0].y + 12, 0.0f};
            p[2] = {float(mx - 12), p[0].y + 12, 0.0f};
            break;
        case 270:
            p[0] = {float(mx), float(klein.bottom - 12), 0.0f};
            p[1] = {float(mx - 12), p[0].y - 12, 0.0f};
            p[2] = {float(mx + 12), p[0].y - 12, 0.0f};
            break;
        default:
            bPfeil = false;
            break;
        }
        if (!bPfeil)
            continue;
        // The arrow turns with the same angle and centre as its frame.
        CPlanPlatzierung::RotatePunkte(cx, cy, f, 3, p);
        QPolygon pfeil;
        for (const auto& v : p)
            pfeil << PunktZuPixel(v.x / 100.0, v.y / 100.0);
        m_overlay.pfeile.push_back(pfeil);
    }
}

void CPlanGesten::ZiehSchwerpunkt()
{
    CQOR* q = m_view.GetPlan();
    CFahrzeug* f = m_view.GetFahrzeug();
    if (!q || !f)
        return;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // bWechsel reports a change of the centre of gravity, which is what the range and diagram
    // updates hinge on.
    const bool bWechsel = pl.UpdateZiehSchwerpunkt();
    ZeigeSchritt(*f);
    if (bWechsel)
        f->SetDiagrammVeraltet(false);
    m_overlay.bBereich = false;
    // m_bBereichZeigen holds the allowed-area setting saved when the gesture started.
    if (m_bBereichZeigen) {
        if (bWechsel)
            f->CalcNutzbarerBereich();
        if (f->GetNutzlastKurve().GetBereichStatus() != 1) {
            m_overlay.bBereich = true;
            // The rectangle is grown by one pixel to the right and bottom so that its edge pixels
            // are included.
            m_overlay.bereich =
                m_view.GetBereichRect().translated(-m_view.GetScrollPosition()).adjusted(0, 0, 1, 1);
        }
    }
    // The marker shows only when the display asks for it and the plan has mass.
    m_overlay.bMarker = m_view.GetGezeichneteAnzeige().bSchwerpunktZeigen && q->GetMasse() != 0.0;
    if (m_overlay.bMarker)
        m_overlay.marker = PunktZuPixel(q->GetSchwerpunktX(), q->GetSchwerpunktY());
}

void CPlanGesten::Zeichne(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Inverting the destination keeps the figures visible on any background, and drawing them
    // again on the same pixels removes them.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setBrush(Qt::NoBrush);
    const QPen voll(Qt::black, 1, Qt::SolidLine);
    const QPen punktiert(Qt::black, 1, Qt::DotLine);
    // A one-pixel outline of a QRect reaches one pixel past its right and bottom edge, so the
    // rectangle is shrunk by one to stay inside.
    auto rahmen = [&p](const QRect& r) { p.drawRect(r.adjusted(0, 0, -1, -1)); };
    if (m_overlay.bZieh) {
        p.setPen(m_overlay.bZiehVoll ? voll : punktiert);
        for (const QRect& r : m_overlay.zieh)
            rahmen(r);
    }
    p.setPen(voll);
    if (m_overlay.bZiel)
        for (const QRect& r : m_overlay.ziel) {
            rahmen(r);
            // Target frames are drawn twice, the second one pixel inside, which makes a two-pixel
            // border.
            rahmen(r.adjusted(1, 1, -1, -1));
        }
    for (const QPolygon& poly : m_overlay.dreh)
        p.drawPolygon(poly);
    for (const QPolygon& poly : m_overlay.pfeile)
        p.drawPolygon(poly);
    if (m_overlay.bBereich)
        rahmen(m_overlay.bereich);
    if (m_overlay.bMarker) {
        const QPoint c = m_overlay.marker;
        // A 23-pixel circle is centred on the point, with a cross of 19-pixel lines through it.
        p.drawEllipse(QRect(c.x() - 11, c.y() - 11, 23, 23));
        p.drawLine(c.x() - 9, c.y(), c.x() + 9, c.y());
        p.drawLine(c.x(), c.y() - 9, c.x(), c.y() + 9);
    }
    if (m_overlay.bHot) {
        const QRect& r = m_overlay.hot;
        // The frame runs 2 pixels left of the button and 1 pixel above and to the right of it.
        p.drawPolyline(QPolygon({QPoint(r.left() - 2, r.top() - 1), QPoint(r.right() + 1, r.top() - 1),
                                 QPoint(r.right() + 1, r.bottom()), QPoint(r.left() - 2, r.bottom()),
                                 QPoint(r.left() - 2, r.top() - 1)}));
    }
    if (m_overlay.bFsmUmriss)
        p.drawRoundedRect(QRectF(m_overlay.fsmUmriss.adjusted(0, 0, -1, -1)), 8, 8);
    // The painter is restored before the place fill, so that fill is drawn in normal colours
    // rather than inverted.
    p.restore();
    if (m_overlay.bFsmPlatz) {
        // The free place the dragged item would take, lit up under its outline.
        p.save();
        p.setPen(QPen(QColor(14, 88, 79), 2));
        p.setBrush(QColor(60, 196, 175, 110));
        p.drawRect(m_overlay.fsmPlatz.adjusted(1, 1, -1, -1));
        p.restore();
    }
}

// --- rubber band ---------------------------------------------------------------------------------

bool CPlanGesten::UpdateGummibandAuswahl(const QRect& band)
{
    bool bGeaendert = false;
    for (const auto& [pGezeichnet, rec] : m_view.GetGuiLg()) {
        tagLGINFO* pLg = m_view.Gueltig(pGezeichnet);
        // Members of load units are never selected by the band.
        if (!pLg || pLg->GetLeId() != 0)
            continue;
        // The band deselects form-fit items.
        if (pLg->IsFsm()) {
            if (pLg->m_bSelected) {
                pLg->m_bSelected = 0;
                bGeaendert = true;
            }
            continue;
        }
        // Selection is the stored state toggled by the band: a load that was selected and lies
        // inside the band becomes deselected, and an unselected one inside becomes selected.
        const unsigned char bNeu = (rec.rc.intersects(band) ? 1 : 0) ^ (pLg->m_bSavedSelected ? 1 : 0);
        if (bNeu != pLg->m_bSelected) {
            pLg->m_bSelected = bNeu;
            bGeaendert = true;
        }
    }
    return bGeaendert;
}

double CPlanGesten::ZoomAusGriff(double dZoomAlt, int xRel, int nPixelLaenge)
{
    // With no pixel length the zoom stays as it was, though never below 0.5.
    if (nPixelLaenge <= 0)
        return std::max(0.5, dZoomAlt);
    // Example: zoom 1.0 with xRel 600 over 400 pixels gives 1.5. xRel 100 gives 0.25, which is
    // raised to 0.5.
    return std::max(0.5, dZoomAlt * xRel / nPixelLaenge);
}

double CPlanGesten::BreiteAusGriff(int yRel, int nRandPixel, const PlanMassstab& m)
{
    if (!m.IsGueltig())
        return 0.0;
    // The epsilon keeps a value such as 2.4799999 from flooring to 2.47: it becomes 2.48.
    const double w = m.MausMeter(yRel + nRandPixel) + 0.00001;
    return std::floor(w * 100.0) / 100.0;
}

// --- ramp ----------------------------------------------------------------------------------------

bool CPlanGesten::DragLadungFromRampe(const SLadungVorlage& item, QPoint pt, int nRotation, double dMasse,
                                      QPoint griff)
{
    CQOR* q = m_view.GetPlan();
    if (!q || IsAktiv())
        return false;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    pl.SetPlan(q);
    // The load's corner as a plan point.
    const QPointF ecke = m_view.GetMassstab().PlanPunkt(pt - griff + m_view.GetScrollPosition());
    m_pNeu = pl.DragLadungFromRampe(item, ecke.x(), ecke.y(), nRotation, dMasse, m_bOhneKollision);
    if (!m_pNeu)
        return false;
    // The drag's one edit, from before its first step shows the load on the plan to its end.
    OeffneBearbeitung();
    // The flags are set as if a drag had already started from a press, so Ziehen and Loslassen
    // treat the new load like any other dragged load.
    m_bNeuVonRampe = true;
    m_bZiehen = true;
    m_bZiehenMoeglich = true;
    m_zustand.bZiehen = true;
    m_zustand.bTasteUnten = true;
    m_nZiehCode = kZiehLadung;
    m_ptMaus = pt;
    m_bErsterSchritt = true;
    MeldeZiehen(*q);
    pl.CalcZiehMomente();
    m_zustand.nPlatzStatus = pl.m_nPlatzStatus;
    m_nCursor = pl.GetCursorId();
    ZiehRahmen(0.0, 0.0);
    ZielRahmen();
    ZiehSchwerpunkt();
    m_view.viewport()->update();
    return true;
}

void CPlanGesten::RampeZurueck(QPoint pt)
{
    // A drag that did not come from the ramp is only cleaned up.
    if (!m_bNeuVonRampe) {
        Aufraeumen();
        return;
    }
    CQOR* q = m_view.GetPlan();
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // The allowed area is restored only if the first step hid it.
    if (q && !m_bErsterSchritt)
        CPlanAnzeige(*q).SetZulBereich(m_bZulBereichAlt);
    pl.RestoreSchwerpunkt();
    m_zustand.nPlatzStatus = CPlanPlatzierung::kFrei;
    m_view.InvalidateNachbarn(false, true);
    Aufraeumen();
    Hover(pt);
    m_view.viewport()->update();
}

void CPlanGesten::SetFsmUmriss(const QRect* pUmriss, const QRect* pPlatz)
{
    // A null pointer hides its figure. A given rectangle is copied into the overlay.
    m_overlay.bFsmUmriss = pUmriss != nullptr;
    m_overlay.fsmUmriss = pUmriss ? *pUmriss : QRect();
    m_overlay.bFsmPlatz = pPlatz != nullptr;
    m_overlay.fsmPlatz = pPlatz ? *pPlatz : QRect();
    m_view.viewport()->update();
}

// --- release -------------------------------------------------------------------------------------

int CPlanGesten::Loslassen(QPoint pt, bool bStrg)
{
    if (!bStrg)
        m_bStrgBeiKlick = false;
    // The flags are read before Aufraeumen resets them.
    const bool bZiehen = m_bZiehen;
    const bool bGruppe = m_bGruppenModus;
    // A unit's id is reported only when neither a drag nor a rotation ran.
    const int nEinheitGezogen = m_bEinheitGezogen && !bZiehen && !bGruppe ? m_nEinheitGedrueckt : 0;
    // Without a gesture running, a release on an on-plan button opens its slider and does nothing more.
    if (!bZiehen && !bGruppe && !m_bGummiband && !m_bZoomGriff && !m_bBreitenGriff && KnopfLoslassen(pt)) {
        Aufraeumen();
        return 0;
    }
    if (bGruppe)
        LoslassenDrehen();
    else if (bZiehen && m_nZiehCode == kZiehLadung)
        LoslassenZiehen();
    else if (m_bKlickLast && m_nTrefferCode == kTrefferLadung) {
        tagLGINFO* pLg = nullptr;
        HitTest(pt, &pLg);
        m_view.SetHover(pLg);
        // The hover is taken again at the release point, so Klick sees the load under the pointer
        // at the release.
        Klick(m_bStrgBeiKlick);
    }
    // Every release ends in the cleanup, and then the hover is set again for the new pointer
    // place.
    Aufraeumen();
    Hover(pt);
    return nEinheitGezogen;
}

bool CPlanGesten::KnopfLoslassen(QPoint pt)
{
    const tagLGINFO* pAktuell = m_view.GetAuswahl();
    const bool bX = pAktuell && m_view.m_treffer.rcBtnX.contains(pt);
    // X wins over Y, and Y over the value button, so overlapping buttons open one slider.
    const bool bY = !bX && pAktuell && m_view.m_treffer.rcBtnY.contains(pt);
    const bool bWert = !bX && !bY && m_view.m_treffer.rcBtnWert.contains(pt);
    if (!bX && !bY && !bWert)
        return false;
    // The button's frame goes before its slider covers it.
    m_overlay.bHot = false;
    m_overlay.hot = QRect();
    m_view.viewport()->update();
    if (bX) {
        const double x = pAktuell->m_dPosX;
        // The X slider gets the current load's x position with code 1. Y uses the view's y with
        // code 2.
        m_view.ShowPositionsSlider(&x, nullptr, 1);
    } else if (bY) {
        const double y = m_view.GetAuswahlY();
        m_view.ShowPositionsSlider(nullptr, &y, 2);
    } else {
        m_view.ShowBreitenSlider();
    }
    return true;
}

void CPlanGesten::Klick(bool bStrg)
{
    CQOR* q = m_view.GetPlan();
    tagLGINFO* pGedrueckt = m_view.Gueltig(m_zustand.pLgGedrueckt);
    tagLGINFO* pHover = m_view.GetHover();
    if (!q || !pGedrueckt)
        return;
    // A click on a unit member does nothing more, because the press already marked the unit.
    if (pGedrueckt->GetLeId() != 0)
        return;
    if (!bStrg) {
        m_view.ClearAktuell(true);
        // A type 5 item under the pointer is selected only if it is the pressed one.
        if (pHover && !(pHover->m_nTyp == 5 && pHover != pGedrueckt))
            pHover->m_bSelected = 1;
        // The clicked load becomes the current one, whose position buttons then show.
        if (pHover && pHover == pGedrueckt && pHover->m_bSelected)
            m_view.SetAktuellFromHover();
    } else {
        // Ctrl toggles the pressed load and leaves the rest of the selection alone.
        pGedrueckt->m_bSelected = pGedrueckt->m_bSelected ? 0 : 1;
        m_view.ClearAktuell(false);
    }
    m_view.viewport()->update();
}

void CPlanGesten::LoslassenZiehen()
{
    CQOR* q = m_view.GetPlan();
    if (!q)
        return;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    if (!m_bErsterSchritt)
        CPlanAnzeige(*q).SetZulBereich(m_bZulBereichAlt);
    m_view.viewport()->update();
    // A blocked place drops the ramp load and restores the centre of gravity. The edit closes with
    // nothing moved.
    if (pl.m_nPlatzStatus == CPlanPlatzierung::kBlockiert) {
        m_pNeu.reset();
        pl.RestoreSchwerpunkt();
        // Nothing moved: the edit's close works the figures out from where the loads stand.
        SchliesseBearbeitung();
        m_view.InvalidateNachbarn(false, true);
        m_nZiehCode = -1;
        // A moved set goes back where it was; a copy or a load from the ramp that has no room is not
        // made, and the planner learns why.
        if (m_bNeuVonRampe)
            m_view.RampenOhnePlatz(false);
        else if (m_bKopieren)
            m_view.MeldeKopieOhnePlatz(static_cast<int>(pl.m_ZiehRects.size()));
        return;
    }
    const double dx = pl.m_dVersatzX, dy = pl.m_dVersatzY;
    if (m_bNeuVonRampe) {
        m_view.ClearAktuell(true);
        tagLGINFO* pNeu = m_pNeu.get();
        // Positions are snapped to the plan's step.
        pNeu->m_dPosX = PlanLageAufSchritt(pNeu->m_dPosX + dx);
        pNeu->m_dPosY = PlanLageAufSchritt(pNeu->m_dPosY + dy);
        // pNeu was read before the move. Moving the unique_ptr hands ownership to the plan without
        // moving the object, so pNeu stays usable.
        q->AddLgInfo(std::move(m_pNeu), true);
        pNeu->m_bSelected = 1;
        m_view.SetAuswahl(pNeu);
        m_view.viewport()->update();
        // Items with a type above 4 open their form-fit dialog, and a cancel deletes the new item.
        if (pNeu->m_nTyp > 4 && m_view.EditFsm(pNeu) == kFsmAbbruch) {
            // The new item was never wanted: it goes, and nothing else does. The drag's one edit then
            // closes as any other drop's, finds the plan as it was and marks nothing.
            for (tagLGINFO* p : q->GetLgInfos())
                p->m_bSelected = p == pNeu ? 1 : 0;
            m_view.LoescheLadungen();
            m_zustand.nPlatzStatus = CPlanPlatzierung::kFrei;
        }
        SchliesseAbgelegt();
        m_nZiehCode = -1;
        return;
    }

    // A move or a copy of the moving set.
    std::vector<tagLGINFO*> bewegt;
    std::vector<tagLGINFO*> kopien;
    // The loop works on a copy of the list, so changes to m_ZiehRects while loads are added do not
    // reach it.
    const std::vector<tagPlatzRect> liste = pl.m_ZiehRects;
    const bool bEinzeln = liste.size() == 1;
    for (const tagPlatzRect& r : liste) {
        tagLGINFO* pQuelle = r.pLg;
        // Sources that Gueltig no longer finds are skipped.
        if (!pQuelle || !m_view.Gueltig(pQuelle))
            continue;
        tagLGINFO* pZiel = pQuelle;
        if (m_bKopieren) {
            auto pKopie = std::make_unique<tagLGINFO>(*pQuelle);
            pZiel = pKopie.get();
            // The copy gets index -1 before the plan takes it.
            pZiel->m_nIndex = -1;
            pQuelle->m_bSelected = 0;
            // The copy becomes the current load only when a single load is copied and its source
            // was current.
            const bool bAktuell = bEinzeln && q->GetAktuell() == pQuelle;
            q->AddLgInfo(std::move(pKopie), bAktuell);
            if (bAktuell)
                m_view.SetAuswahl(pZiel);
            kopien.push_back(pZiel);
        }
        // A move writes back to the source itself. A copy gets the source's position plus the
        // offset.
        pZiel->m_dPosX = PlanLageAufSchritt(pQuelle->m_dPosX + dx);
        pZiel->m_dPosY = PlanLageAufSchritt(pQuelle->m_dPosY + dy);
        bewegt.push_back(pZiel);
    }
    m_view.ClearAktuell(false);
    m_rcGrenze = QRect();
    // The form-fit dialog opens only when exactly one item was dropped.
    if (bewegt.size() == 1 && bewegt.front()->m_nTyp > 4 && m_view.EditFsm(bewegt.front()) == kFsmAbbruch) {
        // Cancelled: a copy made by this drag goes again; a moved item stays where it was dropped.
        if (!kopien.empty()) {
            for (tagLGINFO* p : q->GetLgInfos())
                p->m_bSelected = p == kopien.front() ? 1 : 0;
            m_view.LoescheLadungen();
        }
    }
    SchliesseAbgelegt();
    m_nZiehCode = -1;
}

void CPlanGesten::LoslassenDrehen()
{
    CQOR* q = m_view.GetPlan();
    if (!q)
        return;
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    CPlanAnzeige(*q).SetZulBereich(m_bZulBereichAlt);
    // Only a place that is not blocked commits the rotated group. A blocked one restores the
    // centre of gravity instead.
    if (pl.m_nPlatzStatus != CPlanPlatzierung::kBlockiert) {
        pl.CommitGruppe();
        SchliesseAbgelegt();
    } else {
        pl.RestoreSchwerpunkt();
    }
    m_view.viewport()->update();
}

void CPlanGesten::Aufraeumen()
{
    CPlanPlatzierung& pl = m_view.GetPlatzierung();
    // Every gesture flag is cleared, so the next press starts from a known state.
    m_bZiehenMoeglich = m_bZiehen = m_bKopieren = m_bKlickLast = m_bGummiband = m_bGruppenModus = false;
    m_bNeuVonRampe = m_bStrgBeiKlick = m_bOhneKollision = m_bZoomGriff = m_bBreitenGriff = m_bKopierBefehl =
        false;
    m_bErsterSchritt = false;
    m_bEinheitGezogen = false;
    m_nEinheitGedrueckt = 0;
    m_bBandRahmen = true;
    m_nZiehCode = -1;
    m_nViertel = 0;
    m_rcGrenze = QRect();
    m_pNeu.reset();
    LasseZiehenLos();
    m_zustand.bTasteUnten = m_zustand.bZiehen = m_zustand.bGruppenModus = false;
    m_zustand.bLgZiehen = m_zustand.bLgAuswahlZiehen = false;
    m_zustand.bGummiband = false;
    m_zustand.bGummibandRahmen = true;
    m_zustand.nEinheitBits = 0;
    m_zustand.pLgGedrueckt = nullptr;
    pl.m_bGruppenModus = false;
    pl.m_bKopieren = false;
    pl.m_ZiehRects.clear();
    pl.m_FestRects.clear();
    pl.m_GruppenRects.clear();
    pl.m_GruppenStartRects.clear();
    // The hot button frame survives the reset, so the hover frame does not blink after a release.
    const bool bHot = m_overlay.bHot;
    const QRect hot = m_overlay.hot;
    m_overlay = SOverlay();
    m_overlay.bHot = bHot;
    m_overlay.hot = hot;
    // The edit closes after the placement lists are emptied.
    SchliesseBearbeitung();
    m_view.viewport()->update();
}

// --- other buttons -------------------------------------------------------------------------------

void CPlanGesten::RechtsDruecken(QPoint pt, bool bStrg)
{
    if (!m_view.GetPlan() || IsAktiv())
        return;
    tagLGINFO* pLg = nullptr;
    const int nCode = HitTest(pt, &pLg);
    // pLg is set whenever the hit is kTrefferLadung.
    if (nCode == kTrefferLadung && pLg->GetLeId() != 0) {
        // A load of a load unit: the whole unit is marked, as a press marks it.
        m_view.SetKontext(pLg);
        MarkiereEinheit(*m_view.GetPlan(), pLg);
        m_view.viewport()->update();
    } else if (nCode == kTrefferLadung) {
        m_view.SetKontext(pLg);
        // An already selected load keeps the selection as it is, so the context menu acts on all
        // of it.
        if (!pLg->m_bSelected) {
            if (!bStrg)
                m_view.ClearAktuell(true);
            pLg->m_bSelected = 1;
            m_view.viewport()->update();
        }
    } else if (nCode == kTrefferFlaeche || nCode == kTrefferNichts) {
        // A right press on the area or on empty space clears the current load and the selection.
        m_view.ClearAktuell(true);
    }
}

int CPlanGesten::Doppelklick(QPoint pt) const
{
    tagLGINFO* pLg = nullptr;
    if (HitTest(pt, &pLg) != kTrefferLadung)
        return 0;
    // Types from 5 up open the form-fit editor, and other loads the mass command.
    return pLg->m_nTyp >= 5 ? Befehle::kCmdFsmBearbeiten : Befehle::kCmdMasse;
}
