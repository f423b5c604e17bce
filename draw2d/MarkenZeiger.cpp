// The good/bad picture of a chart beside the load's point, with an arrow to that point and the point marked.
#include "draw2d/MarkenZeiger.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>

QColor MarkenZeiger::Farbe(bool bGut)
{
    return bGut ? QColor(0, 150, 0) : QColor(220, 0, 0);
}

QRect MarkenZeiger::BildLinks(QPoint punkt, QSize bild)
{
    return QRect(punkt.x() - kAbstand - bild.width(), punkt.y() - bild.height() / 2, bild.width(),
                 bild.height());
}

void MarkenZeiger::Zeichne(QPainter& p, const QRect& rcBild, QPoint punkt, bool bGut)
{
    const QColor farbe = Farbe(bGut);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // From the picture's point nearest to the load's point, ending at the dot.
    const QPointF start(std::clamp(punkt.x(), rcBild.left(), rcBild.right() + 1),
                        std::clamp(punkt.y(), rcBild.top(), rcBild.bottom()));
    const QLineF weg(start, QPointF(punkt));
    if (weg.length() > kPunktRadius + kSpitze) {
        QLineF pfeil = weg;
        pfeil.setLength(weg.length() - kPunktRadius - 1);
        p.setPen(QPen(farbe, 1));
        p.drawLine(pfeil);
        // The head: two strokes back from the tip.
        for (const double winkel : {150.0, -150.0}) {
            QLineF strich = QLineF::fromPolar(kSpitze, pfeil.angle() + winkel);
            strich.translate(pfeil.p2());
            p.drawLine(strich);
        }
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(farbe);
    p.drawEllipse(punkt, kPunktRadius, kPunktRadius);
    p.restore();
}
