// What the mouse gestures on the loading plan leave for the plan view and its drawing.
#pragma once

#include "views/PlanGestenBild.h"

struct tagLGINFO;

// Owned by the plan view, written by its gestures (CPlanGesten) and read by the view for its paints,
// tool tips and sliders; what the drawing reads is its PlanGestenBild.
struct PlanGestenZustand : PlanGestenBild
{
    // The load pressed on (checked against the plan before use).
    tagLGINFO* pLgGedrueckt = nullptr;
    // The placement status of the last move (CPlanPlatzierung: free, shifted or refused).
    int nPlatzStatus = 1;
};
