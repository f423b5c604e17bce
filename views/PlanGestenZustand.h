// What the mouse gestures on the loading plan leave for the plan view and its drawing.
#pragma once

#include <QRect>

struct tagLGINFO;

// Owned by the plan view, written by its gestures (CPlanGesten) and read by the view for its paints,
// tool tips and sliders.
struct PlanGestenZustand
{
    // A press on the plan is held (the view is blocked meanwhile); the load pressed on (checked against
    // the plan before use).
    bool bTasteUnten = false;
    tagLGINFO* pLgGedrueckt = nullptr;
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
    // The placement status of the last move (CPlanPlatzierung: free, shifted or refused).
    int nPlatzStatus = 1;
};
