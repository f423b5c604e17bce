// What the plan's drawing reads of the mouse gestures on the loading plan.
#pragma once

#include <QRect>

// The gestures' flags the plan painter draws by; the view's gesture state (PlanGestenZustand) holds them
// with what only the view reads, and a paint's input takes a copy of them.
struct PlanGestenBild
{
    // A press on the plan is held (the view is blocked meanwhile).
    bool bTasteUnten = false;
    // Loads are dragged; the selection is turned.
    bool bZiehen = false;
    bool bGruppenModus = false;
    // A drag of the selection (bLgAuswahlZiehen) or of loads at all (bLgZiehen) runs; the id of the
    // load unit of the load pressed on (0 for none).
    bool bLgAuswahlZiehen = false;
    bool bLgZiehen = false;
    int nEinheitBits = 0;
    // The rubber band: drawn, with its frame, over this rectangle (client pixels).
    bool bGummiband = false;
    bool bGummibandRahmen = true;
    QRect rcGummiband;
};
