// The main window's private messages: after the splash, 3D unavailable, open a file, the 3D frame step.
#include "app/CMainFrame.h"

#include "app/CQOR2App.h"
#include "app/DpiNote.h"
#include "app/FrameLoop.h"
#include "app/FrameMessages.h"
#include "app/OpenFileEvent.h"
#include "model/text/TextProvider.h"
#include "platform/SystemInfo.h"
#include "ui/IMessageBoxService.h"
#include "ui/Render3DServices.h"

#include <chrono>

bool CMainFrame::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == FrameMessages::kAfterSplash) {
        OnAfterSplash();
        return true;
    }
    if (type == FrameMessages::k3DUnavailable) {
        On3DUnavailable();
        return true;
    }
    if (type == FrameMessages::kOpenFile) {
        const auto* e = static_cast<OpenFileEvent*>(event);
        OpenFile(e->Path(), e->Entry(), e->IsSingle());
        return true;
    }
    if (type == FrameMessages::kFrameStep) {
        OnFrameStep();
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::OnAfterSplash()
{
    // Runs at most once: the flag is set only after the DPI note and the pending open, so a later
    // repeat of the message returns here.
    if (m_afterStartDone)
        return;
    // A DPI function held in m_dpi takes precedence over the screen's own value.
    DpiNote::ShowOnce(this, m_dpi ? m_dpi() : GetScreenDpi());
    if (CQOR2App* app = CQOR2App::Instance()) {
        const QString path = app->PendingPath();
        if (!path.isEmpty()) {
            // The pending path is cleared before it is opened, so later code asking the
            // application for it finds nothing left to open.
            app->SetPendingPath(QString());
            OpenPendingPath(path);
        }
    }
    m_afterStartDone = true;
}

void CMainFrame::On3DUnavailable()
{
    // The 3D settings come with the 3D view's services; without them there is nothing to offer.
    if (!m_run.Find<IRender3DServices>())
        return;
    const int answer = MessageBoxes().Show(
        this, QString::fromStdString(LoadResString(144)), QString::fromStdString(LoadResString(143)),
        IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::YesNo);
    // Every answer other than No, not only Yes, opens the 3D settings.
    if (answer != IMessageBoxService::kNo)
        RunSettings3D();
}

void CMainFrame::OnFrameStep()
{
    const auto now = static_cast<quint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    // On the first step the last time is set to now, so the first render gets 0 seconds.
    if (!m_frameStepStarted) {
        m_frameStepStarted = true;
        m_lastFrameStepMs = now;
    }
    // Steady milliseconds since the previous step: a last step at 1000 and now 1016 give 0.016
    // seconds.
    const double seconds = static_cast<double>(now - m_lastFrameStepMs) / 1000.0;
    m_lastFrameStepMs = now;
    if (CQOR2App* app = CQOR2App::Instance())
        app->Loop().RenderOnce(seconds);
}
