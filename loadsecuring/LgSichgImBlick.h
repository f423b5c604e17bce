// What the load-securing wizard keeps in sight beside it: the unit worked on, else the loads marked for
// a unit, as the securing sketch draws them.
#pragma once

#include "loadsecuring/LgSichgSkizze.h"

#include <QRect>

class CFahrzeug;

class LgSichgImBlick
{
public:
    // In the picture coordinates of `m`: the rectangle of the plan's active unit; without one, the
    // rectangle around the marked loads of the plan; empty when the vehicle has no plan or neither.
    static QRect Rechteck(const LgSichgMassstab& m, const CFahrzeug* f);
};
