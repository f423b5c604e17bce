// Where a vehicle's axles stand from the front of its load area, as its drawings place them.
#pragma once

class CFahrzeug;

// The position of axle record `i` from the front of the load area of `f` in metres: record 0 by its own
// distance (ahead of the front for a towing vehicle, behind it for a trailer), each further record by the
// distances of the last recalculation; 0 outside the records. A query: the vehicle's working state, whose
// axle positions are relative to record 0, stays as the recalculation left it.
double GetAchsPositionAbsolut(const CFahrzeug& f, int i);
