// The main window's placement: read from the user's settings and written back, and fitted to the
// screens.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

class QSettings;

class FramePlacement
{
public:
    // Placement and caption the window is created with.
    struct Params
    {
        QRect geometry;
        QString caption;
        // Closed maximised last time: shown maximised, `geometry` is the restored rectangle.
        bool maximized = false;
    };

    // Placement from the user's settings, section "Hauptfenster" ("x" 40, "y" 30, "cx" 1200, "cy" 800
    // when missing, "maximize"), caption string 128. The window never starts minimised.
    static Params Read(QSettings& settings);
    // The saved rectangle, moved back to the default place when it lies on no screen and given the
    // default size when it is too small to be found; then made to fit wholly, with the window manager's
    // frame `frame` around it (title bar included), on the screen (the available area) that shows most
    // of it. The rectangles are those of the window's inside, as geometry() gives them.
    static QRect Reachable(const QRect& saved, const QList<QRect>& screens,
                           const QMargins& frame = QMargins());
    // The same over the screens there are now.
    static QRect Reachable(const QRect& saved, const QMargins& frame);
    // Writes the restored rectangle and the window's state into section "Hauptfenster".
    static void Write(QSettings& settings, const QRect& rect, bool maximized, bool minimized);
};
