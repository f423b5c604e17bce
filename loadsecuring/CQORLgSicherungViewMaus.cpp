// The load-securing view's mouse and keys: the hit test that chooses the cursor, the clicks acting on
// it, the context menu and Tab between the vehicles of a combination.
#include "loadsecuring/CQORLgSicherungView.h"

#include "loadsecuring/LgSichgKontextMenue.h"
#include "loadsecuring/SZurrschienenKlick.h"

#include "draw2d/ViewCursors.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/CCmdUI.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <utility>

// Each of these lookups builds a fresh LgSichgTreffer for the vehicle current at the call and
// delegates to it.
tagLGINFO* CQORLgSicherungView::ImPlan(const tagLGINFO* p) const
{
    return LgSichgTreffer(GetFahrzeug()).ImPlan(p);
}

CLadeeinheit* CQORLgSicherungView::ImPlan(const CLadeeinheit* p) const
{
    return LgSichgTreffer(GetFahrzeug()).ImPlan(p);
}

CZurrpunkt* CQORLgSicherungView::AmFahrzeug(const CZurrpunkt* p) const
{
    return LgSichgTreffer(GetFahrzeug()).AmFahrzeug(p);
}

CZurrschiene* CQORLgSicherungView::AmFahrzeug(const CZurrschiene* p) const
{
    return LgSichgTreffer(GetFahrzeug()).AmFahrzeug(p);
}

// Drops region entries of units and loads that have left the plan. It then clears each hover or
// selection pointer whose object has no region left or is no longer on the vehicle, so clicks and
// tool tips do not act on deleted objects.
void CQORLgSicherungView::PruefeHover()
{
    // Objects deleted since the last paint are forgotten with their regions.
    for (auto it = m_regionen.einheiten.begin(); it != m_regionen.einheiten.end();)
        it = IstImPlan(it->first) ? std::next(it) : m_regionen.einheiten.erase(it);
    for (auto it = m_regionen.ladungen.begin(); it != m_regionen.ladungen.end();)
        it = IstImPlan(it->first) ? std::next(it) : m_regionen.ladungen.erase(it);
    if (m_hover.pEinheit && !m_regionen.einheiten.count(m_hover.pEinheit))
        m_hover.pEinheit = nullptr;
    if (m_hover.pLadung && !m_regionen.ladungen.count(m_hover.pLadung))
        m_hover.pLadung = nullptr;
    if (m_hover.pPunkt && !IstAmFahrzeug(m_hover.pPunkt))
        m_hover.pPunkt = nullptr;
    if (m_pAuswahlPunkt && !IstAmFahrzeug(m_pAuswahlPunkt))
        m_pAuswahlPunkt = nullptr;
    CFahrzeug* f = GetFahrzeug();
    // A rail stays hovered only while it is in the vehicle's rail list; without a vehicle it is
    // dropped.
    if (m_hover.pSchiene && (!f || std::find(f->GetZurrschienen().begin(), f->GetZurrschienen().end(),
                                             m_hover.pSchiene) == f->GetZurrschienen().end()))
        m_hover.pSchiene = nullptr;
    if (m_hover.pSchienenpunkt && !m_regionen.schienenpunkte.count(m_hover.pSchienenpunkt))
        m_hover.pSchienenpunkt = nullptr;
}

// Hover is cleaned and then reset completely, so only what the finder reports for this point stays
// set. Regions are in scrolled coordinates, hence the offset. The result is the cursor id for
// SetCursor.
int CQORLgSicherungView::HitTest(QPoint ptClient)
{
    PruefeHover();
    m_hover = SHover();
    return LgSichgTreffer(GetFahrzeug())
        .Teste(m_regionen, ptClient + GetScrollPosition(), m_pAuswahlPunkt, SkizzenFrage(), m_hover);
}

// Zero means the arrow; the cursor is only loaded again when the id changes.
void CQORLgSicherungView::SetCursor(int nCursor)
{
    if (nCursor == m_nCursor)
        return;
    m_nCursor = nCursor;
    viewport()->setCursor(nCursor ? ViewCursors::Load(nCursor) : QCursor(Qt::ArrowCursor));
}

// Reads the global cursor position, not an event point. The first rail region containing it wins.
// x is given in metres from the origin, and either out pointer may be null.
bool CQORLgSicherungView::GetRailPosAtCursor(CZurrschiene** ppSchiene, double* pX)
{
    const QPoint ptClient = viewport()->mapFromGlobal(QCursor::pos());
    const QPoint pt = ptClient + GetScrollPosition();
    for (const auto& [s, rc] : m_regionen.schienen)
        if (rc.contains(pt)) {
            if (ppSchiene)
                *ppSchiene = AmFahrzeug(s);
            if (pX)
                *pX = PixelsToMetres(pt.x() - m_ptUrsprung.x());
            return true;
        }
    return false;
}

// Priority order: corner, rail point, rail, unit, then deselection, load mark and lashing point.
// Every branch returns except the deselection, which falls through to loads and points.
void CQORLgSicherungView::Klick(QPoint ptClient)
{
    CQOR* q = GetPlan();
    if (!q)
        return;
    PruefeHover();
    int nOut = -1;
    // bDefault is passed to QueryAction as the default answer for the action.
    const auto erlaubt = [&](LgSichgAktion eAktion, const LgSichgWert& wert, bool bDefault) {
        return QueryAction(eAktion, wert, &nOut, nullptr, bDefault, nullptr);
    };
    if (m_hover.nEcke >= 0) {
        NotifyWizard(LgSichgMeldung::kEckeGeklickt, std::intptr_t(m_hover.nEcke));
        return;
    }
    if (m_hover.pSchienenpunkt) {
        NotifyWizard(LgSichgMeldung::kSchienenpunktGeklickt, m_hover.pSchienenpunkt);
        return;
    }
    if (m_hover.pSchiene) {
        const double x = PixelsToMetres(ptClient.x() + GetScrollPosition().x() - m_ptUrsprung.x());
        // The range is checked only when the query says yes. With a range of 1.0 to 3.0, a click
        // at 3.5 is ignored.
        if (erlaubt(LgSichgAktion::kSchienenBereichPruefen, m_hover.pSchiene, false)) {
            double von = 0, bis = 0;
            m_hover.pSchiene->GetBereich(&von, &bis);
            if (x < von || x > bis)
                return;
        }
        // Position along the rail: x 4.2 with a rail start of 1.2 gives 3.0.
        SZurrschienenKlick klick{m_hover.pSchiene, x - m_hover.pSchiene->GetAnfang()};
        NotifyWizard(LgSichgMeldung::kSchieneGeklickt, &std::as_const(klick));
        return;
    }
    CLadeeinheit* pAktiv = q->GetAktiveLadeeinheit();
    if (CLadeeinheit* le = m_hover.pEinheit) {
        if (le == pAktiv)
            return;
        // Both dropping the old unit and choosing the new one must be allowed, or the click
        // changes nothing.
        if (pAktiv && !erlaubt(LgSichgAktion::kEinheitAbwaehlen, pAktiv->GetId(), true))
            return;
        if (!erlaubt(LgSichgAktion::kEinheitWaehlen, le->GetId(), true))
            return;
        q->m_nAktiveLadeeinheit = le->GetId();
        viewport()->repaint();
        NotifyWizard(LgSichgMeldung::kEinheitGewaehlt, le);
        return;
    }
    // A click beside any unit deselects the active one, if allowed, and then goes on to loads and
    // points.
    if (pAktiv && erlaubt(LgSichgAktion::kEinheitAbwaehlen, pAktiv->GetId(), true)) {
        q->m_nAktiveLadeeinheit = 0;
        viewport()->repaint();
        NotifyWizard(LgSichgMeldung::kEinheitGewaehlt, static_cast<CLadeeinheit*>(nullptr));
    }
    // Only loads whose type is below kFsmTyp can be marked.
    if (tagLGINFO* lg = m_hover.pLadung; lg && lg->m_nTyp < tagLGINFO::kFsmTyp) {
        const bool bMarkiert = (lg->m_nState & tagLGINFO::kStateMarked) != 0;
        if (!erlaubt(bMarkiert ? LgSichgAktion::kLadungEntmarkieren : LgSichgAktion::kLadungMarkieren, lg,
                     true))
            return;
        CQOR1Doc* pDoc = GetDocument();
        if (!pDoc || !q->GetFahrzeug())
            return;
        // The file keeps the mark: one edit, which marks the vehicle at once.
        DokumentBearbeitung bearbeitung(*pDoc);
        // XOR toggles the mark bit inside the edit, so the change is recorded against the vehicle.
        lg->m_nState ^= tagLGINFO::kStateMarked;
        bearbeitung.Geaendert(*q->GetFahrzeug(), Nachrechnung::kKeine);
        bearbeitung.Schliesse();
        viewport()->repaint();
        NotifyWizard(bMarkiert ? LgSichgMeldung::kLadungEntmarkiert : LgSichgMeldung::kLadungMarkiert, lg);
        return;
    }
    CZurrpunkt* pNeu = m_hover.pPunkt;
    // Selectability is checked only when the query says yes; a point that cannot be selected is
    // treated as empty space.
    if (pNeu && erlaubt(LgSichgAktion::kZurrpunktWahlPruefen, pNeu, false) && !pNeu->IsWaehlbar())
        pNeu = nullptr;
    // A click on empty space clears an existing selection, because null differs from the selected
    // point.
    if (pNeu == m_pAuswahlPunkt)
        return;
    m_pAuswahlPunkt = pNeu;
    if (pNeu)
        NotifyWizard(LgSichgMeldung::kZurrpunktGewaehlt, pNeu);
    viewport()->update();
}

// Switches only with a trailer that is not a semitrailer, and returns false otherwise. Regions,
// selection and hover belong to the previous vehicle, so all are cleared.
bool CQORLgSicherungView::WechsleFahrzeug()
{
    CQOR1Doc* pDoc = GetDocument();
    const CFahrzeug* pAnh = pDoc ? pDoc->GetAnhaenger() : nullptr;
    if (!pAnh || pAnh->GetFahrzeugTyp() == FahrzeugArt::kAuflieger)
        return false;
    // Index 0 shows the trailer as index 1 does, so both switch to the towing vehicle.
    const bool bZug = pDoc->GetAktivIndex() == CQOR1Doc::kAktivZugfahrzeug;
    pDoc->SetAktivIndex(bZug ? CQOR1Doc::kAktivAnhaenger : CQOR1Doc::kAktivZugfahrzeug, true, true);
    ClearHitMaps();
    m_pAuswahlPunkt = nullptr;
    m_hover = SHover();
    pDoc->RedrawViews();
    viewport()->update();
    return true;
}

void CQORLgSicherungView::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = viewport()->mapFrom(this, e->pos());
    // The first move after a context menu closes skips one hit test, leaving cursor and hover as
    // they were.
    if (m_bNachKontext)
        m_bNachKontext = false;
    else
        SetCursor(HitTest(pt));
    CGetAnsView::mouseMoveEvent(e);
}

void CQORLgSicherungView::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = viewport()->mapFrom(this, e->pos());
    if (e->button() == Qt::LeftButton) {
        Klick(pt);
        return;
    }
    if (e->button() == Qt::RightButton) {
        // The right-click point is stored in scrolled coordinates. A point under the mouse becomes
        // the selection, and another unit is chosen through Klick, so the menu acts on what was
        // clicked.
        m_ptRechts = pt + GetScrollPosition();
        CZurrpunkt* pAlt = m_pAuswahlPunkt;
        if (m_hover.pPunkt)
            m_pAuswahlPunkt = m_hover.pPunkt;
        if (m_hover.pEinheit && m_hover.pEinheit != GetAktiveEinheit())
            Klick(pt);
        if (pAlt != m_pAuswahlPunkt)
            viewport()->update();
        return;
    }
    CGetAnsView::mousePressEvent(e);
}

// Chooses from the hover left by the last hit test: a unit menu (2) only without a wizard and when
// the query allows, a point (1), free area (0), or no menu.
QMenu* CQORLgSicherungView::KontextMenu(QPoint /*ptClient*/)
{
    int nPopup = -1;
    int nOut = -1;
    if (m_hover.pEinheit) {
        if (m_pWizard || !QueryAction(LgSichgAktion::kEinheitMenue, m_hover.pEinheit->GetId(), &nOut, nullptr,
                                      true, nullptr))
            return nullptr;
        nPopup = 2;
    } else if (m_hover.pPunkt)
        nPopup = 1;
    else if (m_hover.bFreieFlaeche)
        nPopup = 0;
    else
        return nullptr;
    return LgSichgKontextMenue::Baue(kKontextMenu, nPopup, this,
                                     [this](int nId, CCmdUI* pCmdUI) { return OnUpdateBefehl(nId, pCmdUI); });
}

void CQORLgSicherungView::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* m = KontextMenu(viewport()->mapFrom(this, e->pos()));
    if (!m)
        return;
    m_bKontextOffen = true;
    // Closing the menu resets the open flag and arms the skip in mouseMoveEvent.
    connect(m, &QMenu::aboutToHide, this, [this]() {
        m_bKontextOffen = false;
        m_bNachKontext = true;
    });
    ZeigeKontextMenu(m, e->globalPos(), [this](int nId) { OnBefehl(nId); });
}

bool CQORLgSicherungView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QString text = ToolTipText(h->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), text, viewport());
        // The tool-tip event is consumed whether or not text was shown.
        return true;
    }
    return CGetAnsView::viewportEvent(e);
}
