// The unusable zones of a vehicle's load area and whether a placed load stands in one.
#pragma once

#include "model/plan/BuendigToleranz.h"

#include <vector>

class CFahrzeug;
struct tagLGINFO;

// A zone in plan coordinates (metres from the usable area's front corner along x, from side A across y):
// the band of one side's unusable length (the third group of the usable-area record), measured from the
// load area's edge on that side and running along the whole side: the front and rear bands span the whole
// width, the side bands the whole length.
struct SUnnutzbareZone
{
    // Side as the usable-area record counts it: 0 front, 1 side A, 2 rear, 3 side B.
    int nSeite = 0;
    double dVonX = 0.0, dVonY = 0.0, dBisX = 0.0, dBisY = 0.0;
};

// The zones of `f` whose length is greater than 0, in the order front, side A, rear, side B; a length
// longer than the load area is cut at its far edge. None for a vehicle without load area or for a length
// that is no number.
std::vector<SUnnutzbareZone> GetUnnutzbareZonen(const CFahrzeug& f);

// Whether the box of `lg` on the plan of `f` overlaps one of the vehicle's zones by more than
// kBuendigToleranz on both axes: a load standing against a zone's edge does not stand in it. FSM items
// are no load and stand in none.
bool StehtInUnnutzbarerZone(const CFahrzeug& f, const tagLGINFO& lg);
// The same against zones worked out before, for a paint that asks for many loads.
bool StehtInUnnutzbarerZone(const std::vector<SUnnutzbareZone>& zonen, const tagLGINFO& lg);
