// The base of every view of a document: scrolling, the back buffer, the active-view frame and the
// view-notification protocol.
#include "views/CGetAnsView.h"

#include "views/CTabbedViewView.h"
#include "views/ViewNotifyEvent.h"

#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "platform/CCmdUI.h"
#include "platform/MenuResource.h"
#include "ui/ProgramRun.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

// The frame is turned off so the viewport takes the whole widget, and the picture painted at
// viewport size covers all of it.
CGetAnsView::CGetAnsView(CQOR1Doc* pDoc, QWidget* parent) : QAbstractScrollArea(parent), m_pDoc(pDoc)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Each paint draws one opaque image over the whole viewport, so Qt does not need to clear the
    // background first. Filling it as well would only be painted over.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

CGetAnsView::~CGetAnsView() = default;

void CGetAnsView::SetProgramRun(ProgramRun* pRun)
{
    // Passing the run already held does nothing, so OnProgramRunSet runs only when the run really
    // changes.
    if (pRun == m_pRun)
        return;
    m_pRun = pRun;
    OnProgramRunSet();
}

ProgramRun& CGetAnsView::GetProgramRun()
{
    // With no run given, the first call makes one that the view owns. Later calls return that same
    // run until SetProgramRun installs another.
    if (!m_pRun) {
        m_pEigenerLauf = std::make_unique<ProgramRun>();
        m_pRun = m_pEigenerLauf.get();
    }
    return *m_pRun;
}

bool CGetAnsView::UpdateCmdUIHasPlan(CCmdUI* pCmdUI)
{
    // Without a document there is no plan, so the command is disabled.
    const bool hasPlan = m_pDoc && m_pDoc->GetAktivPlan();
    if (pCmdUI)
        pCmdUI->Enable(hasPlan);
    return !hasPlan;
}

int CGetAnsView::OnViewNotify(AnsichtMeldung eMeldung, const AnsichtWert& /*wert*/)
{
    // Only a change of vehicle is acted on here. The answer is 0 even then, so the base never
    // reports a message as consumed.
    if (eMeldung == AnsichtMeldung::kFahrzeugGewechselt && m_pHost)
        m_pHost->RedrawViews();
    return 0;
}

int CGetAnsView::MetresToPixels(double /*dMetres*/)
{
    return 0;
}

double CGetAnsView::PixelsToMetres(int /*nPixels*/)
{
    return 0.0;
}

bool CGetAnsView::CanLeave(VerlassenGrund /*eGrund*/, int /*nArg*/, std::string* /*pMessage*/)
{
    return false;
}

void CGetAnsView::OnDocNotify(DokumentMeldung /*eMeldung*/, int /*nArg*/) {}

int CGetAnsView::OnWizardNotify(int /*nCode*/, int /*nArg*/)
{
    return 0;
}

void CGetAnsView::OnInitialUpdate() {}

void CGetAnsView::OnUpdate(CGetAnsView* /*pSender*/, UpdateHinweis /*eHinweis*/)
{
    viewport()->update();
}

void CGetAnsView::OnActivateView(bool bActivate, CGetAnsView* pActivated, CGetAnsView* pDeactivated)
{
    if (!bActivate) {
        // A view losing activation posts itself a deferred kRaender, so its insets are worked out
        // again after the current event has returned.
        if (pDeactivated)
            PostViewNotify(true, AnsichtMeldung::kRaender);
        return;
    }
    if (pActivated) {
        PostViewNotify(true, AnsichtMeldung::kRaender);
        // The host passes the activated view's m_eView to every view with kAnsichtAktiviert.
        if (m_pHost)
            m_pHost->NotifyViews(DokumentMeldung::kAnsichtAktiviert, pActivated->m_eView);
    }
}

int CGetAnsView::GetOriginX() const
{
    return 0;
}

int CGetAnsView::PostViewNotify(bool bDeferred, AnsichtMeldung eMeldung, const AnsichtWert& wert)
{
    if (bDeferred) {
        // Qt's event queue owns the posted event. event() unpacks it later and calls OnViewNotify.
        QCoreApplication::postEvent(this, new ViewNotifyEvent(eMeldung, wert));
        return 0;
    }
    return OnViewNotify(eMeldung, wert);
}

bool CGetAnsView::GetCursorPosClient(QPoint* pPoint) const
{
    // The answer is always true; a null pPoint only skips the write.
    if (pPoint)
        *pPoint = viewport()->mapFromGlobal(QCursor::pos());
    return true;
}

int CGetAnsView::GetPlanOriginX() const
{
    const CGetAnsView* pTemplate = m_pHost ? m_pHost->GetTemplateView() : nullptr;
    return pTemplate ? pTemplate->GetOriginX() : 0;
}

bool CGetAnsView::IsInVisibleSplitterPane() const
{
    return m_pHost && m_pHost->IsInVisibleSplitterPane(this);
}

bool CGetAnsView::IsSelectedTabView() const
{
    return m_pHost && m_pHost->GetSelectedTabWnd() == this;
}

QPoint CGetAnsView::ResolveInsets(const std::optional<QPoint>& raender) const
{
    // Given insets win. Otherwise the active view in a visible splitter pane gets (2, 2) and every
    // other view gets (0, 0).
    if (raender)
        return *raender;
    const int derived = (m_bActive && IsInVisibleSplitterPane()) ? kActiveInset : 0;
    return QPoint(derived, derived);
}

QImage CGetAnsView::RenderPicture(QSize size)
{
    // expandedTo keeps the image at least 1 by 1, so a viewport of 0 by 300 renders at 1 by 300.
    QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The painter is moved back by the scroll position. With scroll (40, 0), content at x = 40
    // lands at image x = 0.
    painter.translate(-GetScrollPosition());
    OnDraw(painter);
    return picture;
}

QImage CGetAnsView::RenderFrame()
{
    QImage frame = RenderPicture(viewport()->size());
    QPainter painter(&frame);
    DrawOverlay(painter);
    return frame;
}

void CGetAnsView::SetScrollSizes(QSize total, QSize page, QSize line)
{
    // Negative totals are clamped to zero.
    m_sizeTotal = total.expandedTo(QSize(0, 0));
    // Example: a total of 1000 by 500 with null page and line gives a page of 100 by 50 and a line
    // of 10 by 5.
    m_sizePage = page.isValid() && !page.isNull() ? page : m_sizeTotal / 10;
    m_sizeLine = line.isValid() && !line.isNull() ? line : m_sizePage / 10;
    UpdateScrollBars();
}

QPoint CGetAnsView::GetScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CGetAnsView::OnDraw(QPainter& /*painter*/) {}

void CGetAnsView::DrawOverlay(QPainter& /*painter*/) {}

bool CGetAnsView::event(QEvent* e)
{
    // Deferred notifications from PostViewNotify arrive here as their own event type and are
    // handled without the base class.
    if (e->type() == static_cast<QEvent::Type>(ViewNotifyEvent::kMessage)) {
        const auto* notify = static_cast<ViewNotifyEvent*>(e);
        OnViewNotify(notify->Meldung(), notify->Wert());
        return true;
    }
    return QAbstractScrollArea::event(e);
}

void CGetAnsView::paintEvent(QPaintEvent* /*e*/)
{
    // The whole frame is rendered off-screen and then copied in one drawImage, which the
    // opaque-paint attribute relies on.
    const QImage frame = RenderFrame();
    QPainter painter(viewport());
    painter.drawImage(0, 0, frame);
}

void CGetAnsView::focusInEvent(QFocusEvent* e)
{
    // One view of the run is the active one: the one before it loses its frame.
    ProgramRun& run = GetProgramRun();
    // Only one view of a run keeps the active frame: the previous one is cleared before this one
    // is set and registered.
    if (auto* pVorher = qobject_cast<CGetAnsView*>(run.GetAktiveAnsicht()); pVorher && pVorher != this)
        pVorher->m_bActive = false;
    m_bActive = true;
    run.SetAktiveAnsicht(this);
    if (m_pHost)
        m_pHost->OnViewFocused(this);
    QAbstractScrollArea::focusInEvent(e);
}

void CGetAnsView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The scroll ranges depend on the viewport size, so they are recomputed after each resize.
    UpdateScrollBars();
}

void CGetAnsView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // Pixels are not shifted. The next paint renders the whole picture again at the new scroll
    // position.
    viewport()->update();
}

void CGetAnsView::UpdateScrollBars()
{
    const QSize view = viewport()->size();
    // Example: a total width of 1000 in a 400-wide viewport gives a range of 0 to 600. A total
    // narrower than the viewport gives 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_sizeTotal.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_sizeTotal.height() - view.height()));
    // The minimum of 1 keeps page and line steps positive when SetScrollSizes got zero sizes.
    horizontalScrollBar()->setPageStep(std::max(1, m_sizePage.width()));
    verticalScrollBar()->setPageStep(std::max(1, m_sizePage.height()));
    horizontalScrollBar()->setSingleStep(std::max(1, m_sizeLine.width()));
    verticalScrollBar()->setSingleStep(std::max(1, m_sizeLine.height()));
}

void CGetAnsView::ZeigeKontextMenu(QMenu* m, const QPoint& globalPos, std::function<void(int)> befehl)
{
    if (!m)
        return;
    m->setAttribute(Qt::WA_DeleteOnClose);
    // The callback is moved into the lambda and receives the command id that MenuResource maps
    // from the triggered action.
    connect(m, &QMenu::triggered, this,
            [befehl = std::move(befehl)](QAction* a) { befehl(MenuResource::CommandOf(a)); });
    m->popup(globalPos);
}

bool CGetAnsView::OnBefehl(int /*nId*/)
{
    return false;
}

bool CGetAnsView::OnUpdateBefehl(int /*nId*/, CCmdUI& /*cmdUI*/)
{
    return false;
}
