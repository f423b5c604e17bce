// The area of the load area a load may stand on, which placed loads stand outside it, the change of a
// vehicle's usable load area that keeps every placed load where it stands on the vehicle, and the change
// of its overhangs.
#pragma once

class CFahrzeug;
class SNutzbareLF;
struct tagLGINFO;

// Metres in plan coordinates (from the front and side-A corner of the placing margins): the usable load
// area, widened by the permitted overhangs.
struct SErlaubteFlaeche
{
    double xmin = 0.0;
    double ymin = 0.0;
    double xmax = 0.0;
    double ymax = 0.0;
};

SErlaubteFlaeche GetErlaubteFlaeche(const CFahrzeug& f);

// True when `lg`, placed on the plan of `f`, reaches past the area it may stand on: into a margin of the
// usable load area or off the load area.
bool IstAusserhalbNutzflaeche(const CFahrzeug& f, const tagLGINFO& lg);
// The same against the area worked out before, for a paint or a count that asks for many loads.
bool IstAusserhalbNutzflaeche(const SErlaubteFlaeche& a, const tagLGINFO& lg);

// True when `lg` stands where no load may stand: outside that area (IstAusserhalbNutzflaeche) or in an
// unusable zone of the vehicle (StehtInUnnutzbarerZone).
bool StehtNichtAufNutzflaeche(const CFahrzeug& f, const tagLGINFO& lg);

// How many of the placed loads of the plan of `f` stand where no load may stand
// (StehtNichtAufNutzflaeche), each counted once (0 without a plan).
int ZaehleLadungenAusserhalb(const CFahrzeug& f);

// Takes `neu` as the usable load area of `f` (margins, grid counts and unusable lengths, in both records;
// a border an overhang frees stays free) and moves the placed loads in plan coordinates by the change of
// the front and side-A placing margins, so that each keeps its distances from the vehicle's front and
// sides and no axle load changes. Answers false, changing nothing, when `neu` is what `f` holds, when a
// margin is negative or not a number, or for a vehicle without a load area.
bool AenderNutzbareLF(CFahrzeug& f, const SNutzbareLF& neu);

// Takes the overhangs (front, rear, side B, side A; all 0 without bMit) into `f`: each frees its border of
// the placing margins (borders 1, 3, 4 and 2), which otherwise takes the usable area's margin. As for the
// usable area, the placed loads keep their places on the vehicle and the plan's centre of gravity follows.
// False, changing nothing, when the overhangs are what `f` holds, when a value is negative or not a number,
// or for a vehicle without a load area.
bool AenderUeberstaende(CFahrzeug& f, const double (&werte)[4], bool bMit);
