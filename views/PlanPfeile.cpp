/*
 * Draws a load measure's dimension arrow and builds the triangle that marks a load's front.
 * ZeichneMassPfeil paints with the caller's painter and tells the caller whether the heads fit
 * between the ends; RichtungsDreieck only returns a polygon for the caller to draw.
 */
#include "views/PlanPfeile.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

bool PlanPfeile::ZeichneMassPfeil(QPainter& p, QPoint a, QPoint b, bool bSenkrecht)
{
    // Along the arrow: u; across it: v. Points are built as (u, v) and turned for a vertical arrow.
    const int u0 = bSenkrecht ? a.y() : a.x(), u1 = bSenkrecht ? b.y() : b.x();
    const int v = bSenkrecht ? a.x() : a.y();
    // Because of min and max, a and b may be passed in either order.
    const int lo = std::min(u0, u1), hi = std::max(u0, u1);
    auto Pt = [&](int u, int dv) { return bSenkrecht ? QPoint(v + dv, u) : QPoint(u, v + dv); };
    // save and restore keep the caller's pen and brush as they were.
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    bool bInnen = true;
    // From 15 px on, two 5 px heads fit inside with a shaft 2 px thick between them. At 20 px the
    // shaft runs from lo+5 to hi-5.
    if (hi - lo >= 15) {
        p.drawPolygon(QPolygon({Pt(lo, 0), Pt(lo + 5, -5), Pt(lo + 5, -1), Pt(hi - 5, -1), Pt(hi - 5, -5),
                                Pt(hi, 0), Pt(hi - 5, 5), Pt(hi - 5, 1), Pt(lo + 5, 1), Pt(lo + 5, 5)}));
    } else {
        // At under 15 px, two 10 px heads point inward from outside the ends, with their tips at
        // lo and hi.
        bInnen = false;
        p.drawPolygon(QPolygon({Pt(lo, 0), Pt(lo - 10, -5), Pt(lo - 10, 5)}));
        p.drawPolygon(QPolygon({Pt(hi, 0), Pt(hi + 10, -5), Pt(hi + 10, 5)}));
    }
    p.restore();
    return bInnen;
}

QPolygon PlanPfeile::RichtungsDreieck(const QRect& rc, int nDrehung)
{
    // right and bottom are one past QRect::right() and QRect::bottom().
    const int left = rc.left(), top = rc.top(), right = rc.left() + rc.width(),
              bottom = rc.top() + rc.height();
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    if (nDrehung == 0)
        return QPolygon({{left + 4, my}, {left + 8, my - 4}, {left + 8, my + 4}});
    if (nDrehung == 180)
        return QPolygon({{right - 4, my}, {right - 8, my + 4}, {right - 8, my - 4}});
    if (nDrehung == 90)
        return QPolygon({{mx, top + 4}, {mx + 4, top + 8}, {mx - 4, top + 8}});
    // Every turn other than 0, 180 and 90, such as 270, gets the triangle at the bottom, pointing
    // down.
    return QPolygon({{mx, bottom - 4}, {mx - 4, bottom - 8}, {mx + 4, bottom - 8}});
}
