// The bounds of a vehicle's figures: what the forms that make and edit a vehicle take, and what a
// vehicle file may hold before it counts as damaged. One bound for each figure; forms refuse a typed
// figure outside it naming the range, the reader refuses a file that holds one.
#pragma once

#include "model/base/WertBereich.h"

class FahrzeugGrenzen
{
public:
    // The load area's width in millimetres, as the new-vehicle form and the plan's width handle take it.
    static constexpr WertBereich kLadeflaecheBreiteMm{1000.0, 5000.0};
};
