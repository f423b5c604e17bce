// Where the load-securing wizard opens: beside the load area it asks about, and where there is no room
// for that, with the view's drawing moved so that the unit stays in sight.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class LgSichgPlacement
{
public:
    // The gap the sheet keeps from what it leaves in sight.
    static constexpr int kAbstand = 30;

    // All rectangles in screen coordinates.
    struct Lage
    {
        QRect bereich;    // where the sheet may stand: the main window within its screen's free area
        QRect bildschirm; // the screen's free area (empty: unknown), for a sheet larger than the main window
        QRect ansicht;    // the view's client rectangle
        // The load area and what the sheet is about (the unit worked on, else the loads marked for it) as
        // drawn without the view's move (empty: unknown, none yet).
        QRect ladeflaeche;
        QRect einheit;
        QRect statusLeiste; // the main window's status bar (empty: none), left free where the height allows
        // Where the sheet stands now with its frame (empty: not shown yet, or its frame not known yet).
        QRect blattJetzt;
    };
    struct Ergebnis
    {
        QRect blatt;         // the sheet's rectangle, at most as large as its room
        QPoint verschiebung; // how far the view moves its drawing so the unit lies beside the sheet
    };

    // The sheet of `groesse` goes beside the load area (right, left, below, above, the first that fits
    // within `bereich`), else beside the unit alone, while the unit lies within the view; where neither
    // fits it stands at the edge of `bereich` nearer to room for the unit, and the view's drawing is
    // moved so the unit lies beside it within the view. A sheet larger than the main window stands on
    // the screen's free area (`bildschirm`) instead. The sheet stays above the status bar within the main
    // window (on the screen's free area: where that is high enough for it) and always within its room:
    // one larger than the room is made as large as the room (the size of `blatt`).
    // A sheet shown beside the load area or the unit (`blattJetzt`) stays where it stands while it is of
    // that size, within its room, clear of what it leaves in sight and no more than kAbstand from the place
    // worked out: the window system tells its frame only once it is shown, which would move it by the
    // difference to the frame assumed before.
    static Ergebnis Platziere(const Lage& lage, const QSize& groesse);

    // The sheet's size with its window frame. `rahmen` is the frame the window system reports around the
    // sheet's `fenster`; before the sheet is first mapped it knows none (the two are equal), and the frame
    // of the main window (`hauptRahmen` around `haupt`, framed by the same window manager) stands in, at
    // least a title bar of 30 pixels and a pixel on each other side.
    static QSize MitRahmen(const QRect& fenster, const QRect& rahmen, const QRect& haupt,
                           const QRect& hauptRahmen);
};
