// The unusable zones on the loading plan, hatched over the usable area, and the mark of a load standing in
// one.
#pragma once

#include "model/plan/UnnutzbareZonen.h"

#include <QRgb>

#include <cstdint>
#include <vector>

class PlanMassstab;
class QBrush;
class QPainter;
class QRect;

class PlanZonen
{
public:
    // The frame a load standing in an unusable zone gets: two pixels wide along the inside of its box.
    static constexpr QRgb kFarbeMarke = 0xFFDC0000; // RGB(220,0,0)
    // The text of the zones' tool tips (the vehicle's name and the four lengths), by its number.
    static constexpr std::uint32_t kTextZonen = 212;

    // The part of each zone over the usable area `rcNutzbar` (pixels of the drawing) at the scale `m`,
    // whose corner is the usable area's: the zone's edges go through Punkt, as the loads' do, so a load
    // standing against a zone touches its hatching. Empty for a zone with no part there.
    static std::vector<QRect> Rechtecke(const std::vector<SUnnutzbareZone>& zonen, const PlanMassstab& m,
                                        const QRect& rcNutzbar);
    // The zones' rectangles filled with `muster`, the hatching of the load area's margins.
    static void Zeichne(QPainter& p, const std::vector<QRect>& rechtecke, const QBrush& muster);
    // The mark over the box `rc` of a load standing in a zone.
    static void ZeichneMarke(QPainter& p, const QRect& rc);
};
