// Where the marks of a plan's load units go over their boxes: each unit's verdict mark and, for one with
// defects, the marks in its corners; laid out for a paint before the loads' labels keep clear of them.
#pragma once

#include "model/plan/SicherungsStand.h"

#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class CLadeeinheit;

class PlanEinheitMarken
{
public:
    // The marks of a unit over its box: its verdict mark (empty for none) and, for one with defects, the
    // marks in its corners (none where the box has no room for them beside the verdict mark).
    struct SMarken
    {
        QRect urteil;
        std::vector<QRect> ecken;
        SicherungsStand stand = SicherungsStand::kKeine; // the verdict the marks were laid out for
    };
    using Karte = std::map<const CLadeeinheit*, SMarken>;

    // The marks of a unit in the state `stand` drawn in the box `rc`: the verdict mark of the tick
    // picture's size `voll` (smaller in a small box), and with defects a mark of the size `mangel` in each
    // corner (none where `mangel` is empty). A verdict mark the corners would cover moves between their
    // columns or rows; where that leaves it too small to read, the corners make way for it.
    // The centre of gravity's target `ziel` (empty for none) covers none of them where the box has room
    // beside it: the corners it reaches are left out and the verdict mark moves beside it.
    static SMarken Lege(const QRect& rc, SicherungsStand stand, const QSize& voll, const QSize& mangel,
                        const QRect& ziel = QRect());

    // The marks of `karte` drawn over the box `rc`: the verdicts of the units in the securing and the
    // corners.
    static std::vector<QRect> Ueber(const Karte& karte, const QRect& rc);

    // Where a text of the size `text` goes in the box `rc` clear of `marken`: in the middle, or the
    // nearest place beside them in its row or in the row under or over one of them; the middle where
    // there is none.
    static QRect LegeMitte(const QRect& rc, const QSize& text, const std::vector<QRect>& marken);

private:
    // The marks of the unit by its box alone.
    static SMarken LegeInBox(const QRect& rc, SicherungsStand stand, const QSize& voll, const QSize& mangel);
};
