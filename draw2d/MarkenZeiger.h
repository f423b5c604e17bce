// The good/bad picture of a chart beside the load's point, with an arrow to that point and the point marked.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

// A chart shows its verdict on the load as a picture (a tick or a cross) that stands left of the load's
// point, where the chart's two dotted lines cross. So that the picture is not read as the point itself,
// an arrow in the verdict's colour runs from the picture to the point, and the point gets a dot of that
// colour.
class MarkenZeiger
{
public:
    // The room between the picture's right edge and the point.
    static constexpr int kAbstand = 14;
    // The radius of the point's dot and the length of the arrow's head.
    static constexpr int kPunktRadius = 3;
    static constexpr int kSpitze = 5;

    static QColor Farbe(bool bGut);
    // The picture's place: its right edge kAbstand left of `punkt`, centred on its height.
    static QRect BildLinks(QPoint punkt, QSize bild);
    // The arrow from the edge of `rcBild` nearest to `punkt` up to the point's dot, and the dot.
    static void Zeichne(QPainter& p, const QRect& rcBild, QPoint punkt, bool bGut);
};
