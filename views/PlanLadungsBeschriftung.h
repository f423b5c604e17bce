// Where a placed load's name and mass go in its box on the plan: each inside the box, clear of the other
// and of the marks drawn there, moved beside a mark that lies in its way.
#pragma once

#include "views/LabelLayoutCache.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

struct tagLGINFO;

class PlanLadungsBeschriftung
{
public:
    // The fonts of the name (along the box; the second upwards, on a box turned a quarter) and of the mass.
    PlanLadungsBeschriftung(LabelLayoutCache& labels, const QFont& label, const QFont& senkrecht,
                            const QFont& schmal);

    // Whether a label `text` fits the box `box`: inside it (touching its edge line at most) and clear of
    // the marks drawn in it. A label that does not fit is left out.
    static bool Passt(const QRect& box, const QRect& text, const std::vector<QRect>& marken);

    // Where a load's name goes in its box `rc` clear of `marken`, and the name as it fits there (`pName`)
    // in the font it is drawn in (`pFont`): along the box's top line (its left column, upwards, on a box
    // turned a quarter), beside the marks in it, shortened to the room there, else in the lines under it;
    // where the name's font leaves only the load's number or nothing, in a smaller, narrower font that
    // shows more of the name; empty where it has no room.
    QRect LegeName(const QRect& rc, const tagLGINFO& lg, const std::vector<QRect>& marken, QString* pName,
                   QFont* pFont = nullptr);
    // Where the mass `kg` goes: at the right end of the box's bottom line (the top's on a box turned three
    // quarters), else in the rightmost room of that line left of what lies there, clear of the name
    // `rcName`; empty where it has none.
    QRect LegeMasse(const QRect& rc, const tagLGINFO& lg, const QString& kg, const std::vector<QRect>& marken,
                    const QRect& rcName);

    // A load's name and mass and their places in its box; bUeberZiel: they stand on the plan's centre of
    // gravity's target and are drawn again over it.
    struct Beschriftung
    {
        QRect rcName, rcKg;
        QString name, kg;
        QFont fontName;
        bool bUeberZiel = false;
    };
    // The name and the mass `kg` of a load in its box `rc`, clear of `marken` and of the plan's target
    // `rcZiel` where that keeps the mass and at least half of the name; where keeping clear of the target
    // would leave the mass out or cut the name to less, they stand as without it, over the target
    // (bUeberZiel).
    Beschriftung Lege(const QRect& rc, const tagLGINFO& lg, const QString& kg,
                      const std::vector<QRect>& marken, const QRect& rcZiel);

    // The least pixel size of the smaller font of a name.
    static constexpr int kKleinsteSchrift = 9;

private:
    // LegeName in the font `f`.
    QRect LegeNameIn(const QFont& f, const QRect& rc, const tagLGINFO& lg, const std::vector<QRect>& marken,
                     QString* pName);

    LabelLayoutCache& m_labels;
    const QFont& m_fontLabel;
    const QFont& m_fontSenkrecht;
    const QFont& m_fontSchmal;
};
