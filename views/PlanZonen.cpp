// The unusable zones on the loading plan and the mark of a load standing in one.
#include "views/PlanZonen.h"

#include "views/PlanMassstab.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QRect>

std::vector<QRect> PlanZonen::Rechtecke(const std::vector<SUnnutzbareZone>& zonen, const PlanMassstab& m,
                                        const QRect& rcNutzbar)
{
    std::vector<QRect> rechtecke;
    for (const SUnnutzbareZone& z : zonen) {
        // Right and bottom edges exclusive, as in the boxes of the loads.
        const QPoint a = m.Punkt(z.dVonX, z.dVonY), b = m.Punkt(z.dBisX, z.dBisY);
        const QRect rc = QRect(a, b - QPoint(1, 1)).intersected(rcNutzbar);
        rechtecke.push_back(rc.isEmpty() ? QRect() : rc);
    }
    return rechtecke;
}

void PlanZonen::Zeichne(QPainter& p, const std::vector<QRect>& rechtecke, const QBrush& muster)
{
    if (rechtecke.empty())
        return;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(muster);
    p.setBrushOrigin(0, 0);
    for (const QRect& rc : rechtecke)
        if (!rc.isEmpty())
            p.drawRect(rc);
    p.restore();
}

void PlanZonen::ZeichneMarke(QPainter& p, const QRect& rc)
{
    p.save();
    p.setPen(QPen(QColor::fromRgb(kFarbeMarke), 1));
    p.setBrush(Qt::NoBrush);
    // Outlines along the edges (l, t) .. (r - 1, b - 1) and one pixel further in.
    for (const QRect& r : {rc, rc.adjusted(1, 1, -1, -1)})
        if (r.width() > 1 && r.height() > 1)
            p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}
