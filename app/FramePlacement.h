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
    // A rectangle as the settings hold it: whole numbers of any size another program may have written
    // there, kept wider than a QRect's, which would overflow on them, until they are fitted to a screen.
    struct SavedRect
    {
        qint64 x = 40;
        qint64 y = 30;
        qint64 width = 1200;
        qint64 height = 800;

        SavedRect() = default;
        SavedRect(qint64 nX, qint64 nY, qint64 nWidth, qint64 nHeight)
            : x(nX), y(nY), width(nWidth), height(nHeight)
        {
        }
        explicit SavedRect(const QRect& rect)
            : x(rect.x()), y(rect.y()), width(rect.width()), height(rect.height())
        {
        }
        bool operator==(const SavedRect&) const = default;
    };
    // The largest number taken from the settings for a coordinate or a size, either sign; one beyond
    // is taken as this bound (it lies on no screen either way), so that no sum of them overflows.
    static constexpr qint64 kGroessterWert = qint64{1} << 40;

    // Placement and caption the window is created with.
    struct Params
    {
        SavedRect geometry;
        QString caption;
        // Closed maximised last time: shown maximised, `geometry` is the restored rectangle.
        bool maximized = false;
    };

    // Placement from the user's settings, section "Hauptfenster" ("x" 40, "y" 30, "cx" 1200, "cy" 800
    // when missing or no whole number, "maximize"), caption string 128. The window never starts
    // minimised.
    static Params Read(QSettings& settings);
    // The saved rectangle, moved back to the default place when it lies on no screen and given the
    // default size when it is too small to be found; then made to fit wholly, with the window manager's
    // frame `frame` around it (title bar included), on the screen (the available area) that shows most
    // of it. The rectangles are those of the window's inside, as geometry() gives them. Without any
    // screen, a screen of 32,768 pixels square around the origin stands for one.
    static QRect Reachable(const SavedRect& saved, const QList<QRect>& screens,
                           const QMargins& frame = QMargins());
    static QRect Reachable(const QRect& saved, const QList<QRect>& screens,
                           const QMargins& frame = QMargins())
    {
        return Reachable(SavedRect(saved), screens, frame);
    }
    // The same over the screens there are now.
    static QRect Reachable(const SavedRect& saved, const QMargins& frame);
    static QRect Reachable(const QRect& saved, const QMargins& frame)
    {
        return Reachable(SavedRect(saved), frame);
    }
    // Writes the restored rectangle and the window's state into section "Hauptfenster".
    static void Write(QSettings& settings, const QRect& rect, bool maximized, bool minimized);
};
