// The template view's commands: axles and additional items, the chart and plan toggles, the keys, the
// context menu, the weights tool tips and the figures drawn over the picture.
#include "views/CQOR1View.h"

#include "platform/CCmdUI.h"

#include "views/Befehle.h"
#include "views/CGewichtsTip.h"
#include "views/CHinweisAnimationen.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"
#include "views/CVorlageDialoge.h"
#include "views/CVorlageKontextMenue.h"
#include "views/IFrameAnimation.h"
#include "views/IPlanDialogs.h"
#include "views/IViewShell.h"
#include "views/PlanDialogWerte.h"
#include "views/ReglerArt.h"
#include "views/SliderValueEvent.h"
#include "views/VorlageToolTip.h"
#include "views/VorlageZiel.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/tagZLINFO.h"
#include "platform/ResourceModule.h"
#include "ui/CDlgHelpText.h"
#include "ui/CommandEvent.h"
#include "ui/IMessageBoxService.h"
#include "ui/SliderHint.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Befehle;

namespace {

// Formats the resource string with this id through FormatS's "$S" pattern with one argument;
// ZeigeHilfe takes its dialog title from it.
std::string Text(std::uint32_t id)
{
    return FormatS("$S", 1, id);
}

} // namespace

// --- events ---------------------------------------------------------------------------------------------

bool CQOR1View::viewportEvent(QEvent* e)
{
    // Any event that CVorlageBildSpeicher does not let stand drops the kept picture, so the next
    // RenderPicture draws afresh instead of handing out a picture drawn before the event.
    if (!CVorlageBildSpeicher::LaesstBildStehen(e))
        m_BildSpeicher.Verwirf();
    // The hover frame belongs to the pointer: it goes when the pointer leaves the view.
    if (e->type() == QEvent::Leave && m_bFocus) {
        // Clearing the flag alone would leave the old frame on screen until the next paint; the
        // update repaints the overlay without it.
        m_bFocus = false;
        viewport()->update();
    }
    return CGetAnsView::viewportEvent(e);
}

bool CQOR1View::event(QEvent* e)
{
    // The same rule as in viewportEvent, for events that reach the view itself rather than its
    // viewport.
    if (!CVorlageBildSpeicher::LaesstBildStehen(e))
        m_BildSpeicher.Verwirf();
    // A command event is consumed even when OnBefehl answers false, so a disabled or unknown id is
    // dropped here and not passed to the base class.
    if (e->type() == CommandEvent::kType) {
        // The help button of the strip, and commands sent by id.
        const auto nId = static_cast<int>(static_cast<CommandEvent*>(e)->Id());
        OnBefehl(nId);
        return true;
    }
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate ||
        e->type() == QEvent::WindowStateChange) {
        // The base class handles the event first, so that AnimTimerAnpassen reads the window's new
        // active and minimised state.
        const bool result = CGetAnsView::event(e);
        AnimTimerAnpassen();
        return result;
    }
    const int nTyp = static_cast<int>(e->type());
    // Only events in the slider range that are SliderEvents and that the sliders accept are
    // consumed; all others fall through to the base class.
    if (nTyp >= SliderValueEvent::kClosed && nTyp <= SliderValueEvent::kLastValue) {
        if (auto* s = dynamic_cast<SliderEvent*>(e))
            if (m_Regler.Nachricht(nTyp, s->Value()))
                return true;
    }
    if (e->type() == QEvent::ToolTip) {
        // The help position is in view coordinates, while the tools and the animation places are
        // in viewport coordinates, so it is mapped before the lookup.
        auto* h = static_cast<QHelpEvent*>(e);
        std::array<QRect, 4> anim;
        for (int i = 0; i < 4; ++i)
            anim[i] = GetAnimRect(i);
        // When nothing is shown, the event is ignored but true is still returned, so the base
        // class shows no tooltip of its own.
        if (!VorlageToolTip::Zeige(Erg(), anim, GetDocument(), viewport(),
                                   viewport()->mapFrom(this, h->pos()), h->globalPos()))
            e->ignore();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        // Tab switches between the vehicles of a pair before focus handling sees it.
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab is taken here because Qt's focus handling in event() would otherwise use it before
        // keyPressEvent runs; without a pair, Tab keeps its normal focus meaning.
        if (k->key() == Qt::Key_Tab && HasTowingPair()) {
            keyPressEvent(k);
            return true;
        }
    }
    return CGetAnsView::event(e);
}

void CQOR1View::keyPressEvent(QKeyEvent* e)
{
    // Enter, '+', '-' and Escape belong to the load dialog while it is open: it is shown without taking
    // the keys, so Escape here closes it as in the dialog.
    if (QWidget* dlg = IViewShell::Of(&GetProgramRun()).GetLoadDialog()) {
        // Escape counts only without modifiers; with a modifier it falls through to the view's own
        // keys.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            dlg->close();
            return;
        }
        const QString t = e->text();
        int nMsg = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            nMsg = kMsgLastEnter;
        else if (t == QLatin1String("+"))
            nMsg = kMsgLastPlus;
        else if (t == QLatin1String("-"))
            nMsg = kMsgLastMinus;
        if (nMsg) {
            // The key is posted as an event of the dialog's message type, so the dialog handles it
            // after this handler returns, as if it had the keys.
            QCoreApplication::postEvent(dlg, new QEvent(static_cast<QEvent::Type>(nMsg)));
            return;
        }
    }
    CQOR1Doc* pDoc = GetDocument();
    const int key = e->key();
    // With an item selected, G (German interface) or W posts the mass command; it reaches OnBefehl
    // through event(), which checks IsBefehlAktiv again.
    if (m_pSelZL) {
        if (key == (ResourceModule::GermanInterface() ? Qt::Key_G : Qt::Key_W)) {
            QCoreApplication::postEvent(this, new CommandEvent(kCmdZLMasse));
            return;
        }
        if (key == Qt::Key_Delete) {
            // Delete removes the selected item; an axle is removed by Delete only when no item is
            // selected, because the branch below is an else.
            CVorlageDialoge::DeleteZL(*this);
            return;
        }
    } else if (m_bHitAchse && key == Qt::Key_Delete) {
        OnBefehl(kCmdAchseEntfernen);
        return;
    }
    switch (key) {
    case Qt::Key_Tab:
        if (HasTowingPair() && pDoc) {
            // Switches between the tractor and the trailer index; the selection is cleared because
            // the selected item and axle belong to the vehicle left, and RedrawViews redraws every
            // view for the new active vehicle.
            const bool bZug = pDoc->GetAktivIndex() == CQOR1Doc::kAktivZugfahrzeug;
            pDoc->SetAktivIndex(bZug ? CQOR1Doc::kAktivAnhaenger : CQOR1Doc::kAktivZugfahrzeug, true, true);
            ClearSelection(false);
            pDoc->RedrawViews();
        }
        return;
    case Qt::Key_PageUp:
        // The vertical keys only scroll this view; only the horizontal ones below also move the
        // loading-plan view.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_End:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_Up:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        SyncPlanScroll();
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        SyncPlanScroll();
        return;
    default:
        CGetAnsView::keyPressEvent(e);
    }
}

void CQOR1View::SyncPlanScroll()
{
    // The plan view is looked for in the shell's active host first, then in this view's own host;
    // without a plan view nothing happens.
    CTabbedViewView* host = IViewShell::Of(&GetProgramRun()).GetActiveHost();
    if (!host)
        host = GetHost();
    CQOR2View* plan = host ? host->FindView<CQOR2View>() : nullptr;
    if (!plan)
        return;
    const QSize alt = plan->GetTotalSize();
    // The plan's width is made wide enough to scroll to this view's x: viewport 800 and scroll 300
    // with a total width of 1000 give max(1100, 1000) = 1100.
    const int w = std::max(plan->viewport()->width() + Scroll().x(), GetTotalSize().width());
    // The height is kept; the page step follows the zoom (0.25 gives 250 pixels) and the line step
    // is 20 pixels.
    plan->SetScrollSizes(QSize(w, alt.height()), QSize(static_cast<int>(m_dZoom * 1000), 0), QSize(20, 0));
    // The scroll value is set after the new sizes so that its range already allows this view's
    // position.
    plan->horizontalScrollBar()->setValue(Scroll().x());
}

// --- commands ---------------------------------------------------------------------------------------------

bool CQOR1View::IsBefehlAktiv(int nId) const
{
    // The active vehicle may be null; every case that needs it tests it first.
    const CFahrzeug* f = GetAktivFahrzeug();
    switch (nId) {
    case kCmdEditZL:
    case kCmdDeleteZL:
    case kCmdMoveZL:
    case kCmdZLMasse:
        return m_pSelZL != nullptr;
    case kCmdWertanteil:
    case kCmdResetWertanteil:
        // The vehicle holds no value for these.
        return false;
    case kCmdBemerkung:
        return f != nullptr;
    case kCmdNutzbareLFVorlage:
        return f && f->GetArt() != FahrzeugArt::kSattelzugmaschine;
    case kCmdSattellast:
        return f && f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine;
    case kCmdKupplungsversatz:
        return f && f->GetArt() == FahrzeugArt::kSattelzugmaschine;
    case kCmdPlanFlag:
        return f && f->GetQor() && f->GetArt() != FahrzeugArt::kSattelzugmaschine;
    case kCmdDiagramm:
    case kCmdLastDlgVorlage:
        return f != nullptr;
    case kCmdAchseEntfernen:
        // Removing an axle needs an axle hit in the picture and the shell's consent.
        return m_bHitAchse && IViewShell::Of(ProgramRunIfAny()).CanRemoveAchse();
    default:
        return false;
    }
}

// These are the ids IsBefehlAktiv can answer true for; answering true means this view sets their
// state, while false leaves other ids to the caller.
bool CQOR1View::OnUpdateBefehl(int nId, CCmdUI& cmdUI)
{
    switch (nId) {
    case kCmdBemerkung:
    case kCmdKupplungsversatz:
    case kCmdWertanteil:
    case kCmdResetWertanteil:
    case kCmdZLMasse:
    case kCmdEditZL:
    case kCmdDeleteZL:
    case kCmdMoveZL:
    case kCmdPlanFlag:
    case kCmdNutzbareLFVorlage:
    case kCmdSattellast:
    case kCmdLastDlgVorlage:
    case kCmdDiagramm:
    case kCmdAchseEntfernen:
        cmdUI.Enable(IsBefehlAktiv(nId));
        return true;
    default:
        return false;
    }
}

bool CQOR1View::OnBefehl(int nId)
{
    // Help and the print commands are handled before the IsBefehlAktiv check, whose default case
    // would answer false for them.
    if (nId == kCmdAnsichtHilfe) {
        ZeigeHilfe();
        return true;
    }
    // Every id from kCmdDrucken to kCmdDruckvorschau goes to the printing part, which tells them
    // apart.
    if (nId >= Befehle::kCmdDrucken && nId <= Befehle::kCmdDruckvorschau) {
        m_Druck.Drucken(nId);
        return true;
    }
    // Returning false tells the caller that the command was not run here, whether it is foreign or
    // disabled.
    if (!IsBefehlAktiv(nId))
        return false;
    switch (nId) {
    case kCmdEditZL:
        CVorlageDialoge::EditZL(*this);
        return true;
    case kCmdDeleteZL:
        CVorlageDialoge::DeleteZL(*this);
        return true;
    case kCmdMoveZL:
        OnMoveZL();
        return true;
    case kCmdZLMasse:
        OnEditZLMasse();
        return true;
    case kCmdKupplungsversatz:
        // The target is set before the slider opens so that the slider edits the coupling offset;
        // it hangs below the centre of label 48, the coupling offset.
        m_nTarget = VorlageZiel::kSattelVersatz;
        OpenSlider(QPoint(Label(48).center().x(), Label(48).bottom() + 1), ReglerArt::kSattelVersatz, true);
        return true;
    case kCmdSattellast: {
        const QRect r55 = Label(55), r10 = Label(10);
        m_nTarget = VorlageZiel::kSattellast;
        // The anchor lies below label 55 (fifth-wheel load), moved right by half the width of
        // label 10 (tractor coupling) less 3 pixels.
        OpenSlider(QPoint(r55.left() - 3 + r10.width() / 2, r55.bottom() + 1), ReglerArt::kSattellast, true);
        return true;
    }
    case kCmdPlanFlag:
        OnTogglePlanFlag();
        return true;
    case kCmdDiagramm:
        OnToggleDiagramm();
        return true;
    case kCmdLastDlgVorlage:
        // Passes true when no load dialog is open and false when one is.
        IViewShell::Of(&GetProgramRun())
            .ShowLoadDialog(IViewShell::Of(&GetProgramRun()).GetLoadDialog() == nullptr);
        return true;
    case kCmdAchseEntfernen:
        IViewShell::Of(&GetProgramRun()).OnRemoveAchse();
        return true;
    case kCmdNutzbareLFVorlage:
        EditNutzbareLF(0);
        return true;
    case kCmdBemerkung:
        CVorlageDialoge::EditBemerkung(*this);
        return true;
    default:
        return false;
    }
}

void CQOR1View::ZeigeHilfe()
{
    // The help dialog runs modally; its title comes from resource text 634 and its text from
    // resource id 895.
    CDlgHelpText dlg(this);
    dlg.SetTitle(QString::fromStdString(Text(634)));
    dlg.SetResourceId(895);
    dlg.exec();
}

void CQOR1View::EditNutzbareLF(int nMode)
{
    CQOR1Doc* pDoc = GetDocument();
    CFahrzeug* f = GetAktivFahrzeugMitLF();
    if (!pDoc || !f || f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        return;
    // The edit is dropped when the document refuses to leave the views for editing the usable
    // area.
    if (!pDoc->CanLeaveViews(VerlassenGrund::kNutzflaecheBearbeiten, 0, nullptr, nullptr))
        return;
    IPlanDialogs& dialoge = IPlanDialogs::Of(&GetProgramRun());
    // The dialog edits a copy of the vehicle's values; they are written back only when it answers
    // true, and mode 1 is passed as true.
    IPlanDialogs::NutzbareLFValues werte = PlanDialogWerte::NutzbareLF(*f);
    if (dialoge.EditNutzbareLF(this, werte, nMode == 1))
        PlanDialogWerte::UebernimmNutzbareLF(*pDoc, *f, werte, dialoge.GetLastDlg());
}

void CQOR1View::OnToggleDiagramm()
{
    ShowDiagramm(!m_bShowDiagramm);
}

void CQOR1View::OnTogglePlanFlag()
{
    CFahrzeug* f = GetAktivFahrzeugMitLF();
    CQOR* q = f ? f->GetQor() : nullptr;
    if (!q)
        return;
    // CPlanAnzeige works on the vehicle's CQOR; its SchwerpunktZeigen flag is flipped.
    CPlanAnzeige anz(*q);
    anz.SetSchwerpunktZeigen(!anz.GetSchwerpunktZeigen());
    // A display option, kept in no file: the views are drawn anew, nothing is marked.
    if (CQOR1Doc* pDoc = GetDocument())
        DokumentBearbeitung(*pDoc).AnsichtGeaendert();
    viewport()->update();
}

bool CQOR1View::AddAchse()
{
    CQOR1Doc* pDoc = GetDocument();
    CFahrzeug* f = GetAktivFahrzeug();
    // CanAddAchse is checked before the edit session opens; AddAchse may still fail, and then the
    // session ends without Geaendert or Schliesse.
    if (!pDoc || !f || !f->CanAddAchse())
        return false;
    DokumentBearbeitung bearbeitung(*pDoc);
    if (!f->AddAchse())
        return false;
    // The vehicle is marked changed with the vehicle recalculation before the session is closed.
    bearbeitung.Geaendert(*f, Nachrechnung::kFahrzeug);
    bearbeitung.Schliesse();
    // With the hit flag cleared, GetSelAchse falls back to m_nSelAchse.
    m_bHitAchse = false;
    viewport()->update();
    ZeigeAchsHinweis();
    return true;
}

void CQOR1View::ZeigeAchsHinweis()
{
    SliderHint::Show(GetProgramRun(), this);
}

void CQOR1View::AddZL()
{
    CVorlageDialoge::AddZL(*this);
}

void CQOR1View::VergissZL(tagZLINFO* pZL)
{
    // The hover pointer is cleared only when it is this item, but the selection is cleared
    // whichever item goes.
    m_Regler.VergissZL(pZL);
    if (m_pHoverZL == pZL)
        m_pHoverZL = nullptr;
    m_pSelZL = nullptr;
    m_rcSelZL = QRect();
}

void CQOR1View::OnMoveZL()
{
    if (!m_pSelZL)
        return;
    // The edit item is set before the slider opens so that the slider moves it; target 0 names no
    // label value. The slider hangs below body label 5, at the item's centre x, and the position
    // marker shows only when the slider opened.
    m_Regler.SetEditZL(m_pSelZL, m_rcSelZL);
    m_nTarget = 0;
    if (OpenSlider(QPoint(m_rcSelZL.center().x(), Label(5).bottom() + 1), ReglerArt::kZLPosition, true))
        DrawPositionMarker(m_Regler.GetEditZL());
}

void CQOR1View::OnEditZLMasse()
{
    if (!m_pSelZL)
        return;
    m_Regler.SetEditZL(m_pSelZL, m_rcSelZL);
    // right() + 1 is the rectangle's outer edge: left 100 and right 149 give (100 + 150) / 2 - 1 =
    // 124, and top 20 with bottom 59 gives (20 + 60) / 2 + 8 = 48.
    const float cx =
        (static_cast<float>(m_rcSelZL.left()) + static_cast<float>(m_rcSelZL.right() + 1)) / 2.0f - 1;
    const float cy =
        (static_cast<float>(m_rcSelZL.top()) + static_cast<float>(m_rcSelZL.bottom() + 1)) / 2.0f + 8;
    OpenSlider(QPoint(static_cast<int>(cx), static_cast<int>(cy)), ReglerArt::kZLMasse, true);
}

// --- context menu ---------------------------------------------------------------------------------------

QMenu* CQOR1View::KontextMenu(const QPoint& pt)
{
    CVorlageKontextMenue::SLage lage;
    lage.pFahrzeug = GetAktivFahrzeug();
    lage.nTreffer = m_nHitKind;
    // The selected item goes into the menu only when the right click lies on its rectangle.
    lage.pSelZL = m_pSelZL && m_rcSelZL.contains(pt) ? m_pSelZL : nullptr;
    lage.bLastDialog = IViewShell::Of(&GetProgramRun()).GetLoadDialog() != nullptr;
    lage.bDiagramm = m_bShowDiagramm;
    // Menu entries are enabled through IsBefehlAktiv; the caller owns the menu built here.
    return CVorlageKontextMenue::Baue(
        lage, [this](int nId) { return IsBefehlAktiv(nId); }, this);
}

void CQOR1View::contextMenuEvent(QContextMenuEvent* e)
{
    // The point is mapped to viewport coordinates, as the item rectangles are, and the chosen id
    // runs through OnBefehl.
    ZeigeKontextMenu(KontextMenu(viewport()->mapFrom(this, e->pos())), e->globalPos(),
                     [this](int nId) { OnBefehl(nId); });
}

// --- weights tool tips ------------------------------------------------------------------------------------

std::string CQOR1View::GetGewichtsTip(int nTool, std::string* pTitel) const
{
    return CGewichtsTip::Text(GetDocument(), nTool, pTitel);
}

QString CQOR1View::GetGewichtsTipHtml(int nTool) const
{
    return CGewichtsTip::Html(GetDocument(), nTool);
}

// --- hint animations ------------------------------------------------------------------------------------

IFrameAnimation* CQOR1View::GetAnim(int i) const
{
    return m_pHinweise->Get(i);
}

QRect CQOR1View::GetAnimRect(int i) const
{
    return m_pHinweise->GetRect(i);
}

bool CQOR1View::AnimSchritt()
{
    // False means no frame changed and nothing was repainted.
    if (!m_pHinweise->Schritt())
        return false;
    // Only the places of visible animations are repainted; m_bAnimUpdate marks that the next paint
    // may draw the frames alone.
    for (int i = 0; i < CHinweisAnimationen::kAnzahl; ++i)
        if (const QRect rc = m_pHinweise->GetRect(i); !rc.isEmpty()) {
            viewport()->update(rc);
            m_bAnimUpdate = true;
        }
    return true;
}

void CQOR1View::AnimTimerAnpassen()
{
    // The animations step only while the view can be seen in the active window: an inactive or minimised
    // window costs no repaints.
    const QWidget* w = window();
    // The timer runs only while the view is visible in an active, not minimised window;
    // m_nAnimTimer 0 means no timer.
    const bool laufen = isVisible() && w->isActiveWindow() && !w->isMinimized();
    if (laufen && !m_nAnimTimer)
        m_nAnimTimer = startTimer(CHinweisAnimationen::kIntervall);
    else if (!laufen && m_nAnimTimer) {
        killTimer(m_nAnimTimer);
        m_nAnimTimer = 0;
    }
}

void CQOR1View::timerEvent(QTimerEvent* e)
{
    // The running state is checked first, so a timer tick that arrives after the window became
    // inactive stops the timer instead of stepping.
    if (e->timerId() == m_nAnimTimer) {
        AnimTimerAnpassen();
        if (m_nAnimTimer)
            AnimSchritt();
        return;
    }
    CGetAnsView::timerEvent(e);
}

void CQOR1View::paintEvent(QPaintEvent* e)
{
    // The flag is cleared on every paint, so only the first paint after a step can be frames-only.
    const bool nurAnimation = m_bAnimUpdate && NurAnimationen(e->region());
    m_bAnimUpdate = false;
    if (!nurAnimation) {
        CGetAnsView::paintEvent(e);
        return;
    }
    // The rest of the picture stands in the window as painted: only the frames change. They cover their
    // places whole, as in the full picture.
    QPainter painter(viewport());
    // The painter is moved back by the scroll position before the frames are drawn.
    painter.translate(-Scroll());
    m_pHinweise->DrawFrames(painter);
}

bool CQOR1View::NurAnimationen(const QRegion& region) const
{
    // Nothing of the overlay may lie there, and every part of the region must be an animation's place.
    if (m_bFocus || m_nPickX >= 0 || m_bMarker)
        return false;
    QRegion orte;
    for (int i = 0; i < CHinweisAnimationen::kAnzahl; ++i)
        orte += m_pHinweise->GetRect(i);
    // Example: a region equal to one animation's place leaves nothing over and gives true; a
    // region that also covers a strip elsewhere gives false.
    return !orte.isEmpty() && (region - orte).isEmpty();
}

void CQOR1View::showEvent(QShowEvent* e)
{
    CGetAnsView::showEvent(e);
    AnimTimerAnpassen();
}

void CQOR1View::hideEvent(QHideEvent* e)
{
    // The timer is stopped directly on hiding; showing starts it again through AnimTimerAnpassen
    // once the base class has run.
    if (m_nAnimTimer) {
        killTimer(m_nAnimTimer);
        m_nAnimTimer = 0;
    }
    CGetAnsView::hideEvent(e);
}

// --- figures over the picture -----------------------------------------------------------------------------

void CQOR1View::DrawPositionMarker(const tagZLINFO* pZL)
{
    if (pZL) {
        // The marker keeps its own copy of the item, allocated once and then reused.
        if (!m_pMarkerZL)
            m_pMarkerZL = std::make_unique<tagZLINFO>();
        *m_pMarkerZL = *pZL;
        m_bMarker = true;
    } else {
        // Hiding keeps the copy; only the flag changes.
        m_bMarker = false;
    }
    viewport()->update();
}

void CQOR1View::DrawOverlay(QPainter& painter)
{
    SVorlageUeberlagerung u;
    u.bFocus = m_bFocus;
    u.rcFocus = m_rcFocus;
    // The pick line is drawn only while the load dialog is open, even if m_nPickX is still set.
    u.bPick = m_nPickX >= 0 && IViewShell::Of(&GetProgramRun()).GetLoadDialog();
    // m_nPickX is in scrolled content pixels; subtracting the scroll gives client pixels: pick 600
    // and scroll 250 give 350.
    u.nPickX = m_nPickX - Scroll().x();
    u.rcLF = AktivLFClient();
    u.pFahrzeug = GetAktivFahrzeugMitLF();
    u.pMarkerZL = m_bMarker ? m_pMarkerZL.get() : nullptr;
    // The edit item's rectangle is passed only while the sliders edit an item.
    u.rcEditZL = m_Regler.GetEditZL() ? m_Regler.GetEditZLRect() : QRect();
    // The pixels per metre at the current zoom: for instance, a value of 400 at zoom 0.25 gives
    // 100.
    u.dPixProMeter = m_Maler.GetKoordSys().m_nPixProMeter * m_dZoom;
    CVorlagePainter::ZeichneUeberlagerung(painter, u);
}
