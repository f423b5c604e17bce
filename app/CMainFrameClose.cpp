// The main window's closing: the active child first, then the placement is written.
#include "app/CMainFrame.h"

#include "app/CQOR2App.h"
#include "app/FramePlacement.h"

#include <QCloseEvent>
#include <QSettings>

void CMainFrame::SavePlacement(QSettings& settings) const
{
    const bool maximized = isMaximized();
    const bool minimized = isMinimized();
    // The restored rectangle, also when the window is maximised or minimised now.
    const QRect rect = (maximized || minimized) && normalGeometry().isValid() ? normalGeometry() : geometry();
    FramePlacement::Write(settings, rect, maximized, minimized);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!CloseActiveChildForExit()) {
        event->ignore();
        return;
    }
    {
        QSettings settings;
        SavePlacement(settings);
        SaveCommandBars(settings);
    }
    QMainWindow::closeEvent(event);
}
