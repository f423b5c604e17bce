// The usable range of the vehicle's load area on the plan: its rectangle, the load area coloured by it
// and the box the centre of gravity of the plan's mass may lie in.
#pragma once

#include <QRect>

class CFahrzeug;
class PlanMassstab;
class QPainter;

class PlanBereich
{
public:
    // A rectangle given by its corners, the right and bottom edges exclusive as in the drawing formulas.
    static QRect Ecken(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
    // The usable range of `f` in content pixels for the scale `m`; empty without vehicle.
    static QRect Rect(const CFahrzeug* f, const PlanMassstab& m);
    // The load area of `f` shaded over the plan for the scale `m`: red, and with the flags 2 and 4 of the
    // view's usable-range flags `nNutzbarerBereich` (and a payload curve) the usable range green within
    // a yellow band across the load area. Nothing without vehicle or for a load area of no pixels.
    static void ZeichneLadeflaeche(QPainter& painter, const CFahrzeug* f, const PlanMassstab& m,
                                   int nNutzbarerBereich);
    // The box the centre of gravity may lie in: along the usable range of `v`, across at most
    // `fQuerAbstand` metres off the middle of the load area of width `W` and within its edge distances
    // `e`, with the load area's corner at (x0, y0); nothing for a distance that is not finite.
    static void ZeichneBox(QPainter& painter, const CFahrzeug& v, const PlanMassstab& m, float fQuerAbstand,
                           double W, const double e[4], int x0, int y0);
};
