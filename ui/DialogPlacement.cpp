// Placement of the catalogue dialogs beside an anchor or at a start point.
#include "ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QPoint PlaceBesideAnchor(QSize size, const QRect& anchor, const QRect& screen)
{
    // right() is the anchor's last column, so the dialog starts one column past it, and the test
    // compares the dialog's own last column, x + width - 1.
    int x = anchor.right() + 1;
    if (x + size.width() - 1 > screen.right())
        x = anchor.left() - size.width();
    // Flipped to the left of a wide anchor, x can still fall off the screen; the clamp then lets
    // the dialog overlap the anchor.
    x = std::max(x, screen.left());
    const int y = std::max(anchor.bottom() + 1 - size.height(), screen.top());
    return {x, y};
}

QPoint PlaceBesideAnchorDownwards(QSize size, const QRect& anchor, const QRect& screen)
{
    QPoint at = PlaceBesideAnchor(size, anchor, screen);
    // Example: anchor top 500, height 300, screen bottom 699: min(500, 400) gives 400, so the
    // dialog ends on row 699.
    at.setY(std::max(std::min(anchor.top(), screen.bottom() + 1 - size.height()), screen.top()));
    return at;
}

QPoint PlaceAtStartPoint(QSize size, QPoint start, const QRect& screen)
{
    int x = start.x() + 4;
    if (x + size.width() - 1 > screen.right())
        x = screen.right() + 1 - size.width();
    x = std::max(x, screen.left());
    const int y = std::max(start.y() + 1 - size.height(), screen.top());
    return {x, y};
}

QRect AvailableScreenAt(QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    // With no screen at all the answer is an empty rect.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
