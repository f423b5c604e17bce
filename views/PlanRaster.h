// The plan's grid: its lines over the usable load area and their figures in mm along and across it.
#pragma once

#include "views/CPlanPainter.h"

class PlanMassstab;
class QFont;
class QPainter;
class QRect;

class PlanRaster
{
public:
    // The grid of `anzeige` over the usable part of a load area L x W metres (less the margins e[0] and
    // e[2] along it, e[1] and e[3] across) at the scale `m`, its figures in `font` beside the area's corner
    // (x0, y0); a figure that would lie under the current load's side-position button `rcKnopfY` is left out.
    static void Zeichne(QPainter& p, const PlanMassstab& m, const CPlanPainter::PlanAnzeigeKopie& anzeige,
                        const QFont& font, double L, double W, const double e[4], int x0, int y0,
                        const QRect& rcKnopfY);
    // The least room between neighbouring figures of the grid.
    static constexpr int kTextAbstand = 6;
};
