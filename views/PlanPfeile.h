// The plan's arrows: the dimension arrow of its measures and the triangle that shows a load's front.
#pragma once

#include <QPoint>
#include <QPolygon>

class QPainter;
class QRect;

class PlanPfeile
{
public:
    // A filled double arrow from a to b; false when they are too close and the heads point outward.
    static bool ZeichneMassPfeil(QPainter& painter, QPoint a, QPoint b, bool bSenkrecht);
    // The triangle that points to the front of a load turned by nDrehung, in its box `rc`.
    static QPolygon RichtungsDreieck(const QRect& rc, int nDrehung);
};
