// The defect of a load unit with a member standing where no load may stand (in a margin or an unusable
// zone of the usable load area, or off the load area), and the unit's defects as it stands now: that
// defect is asked of where the members stand whenever a view, the wizard or a report asks, and never
// kept with the unit; the defects of the securing calculation are kept with the unit (and in its file).
#pragma once

#include "model/securing/CLgsMangel.h"

#include <memory>
#include <optional>
#include <vector>

class CFahrzeug;
class CLadeeinheit;

// The defect's code among a unit's defects.
inline constexpr int kMangelAusserhalb = 10;

// The defect of `le` on the vehicle `f` whose plan holds it, naming its members that stand outside the
// usable load area of `f` by their place in the unit's list (slot 0, a mask); none when every member
// stands on it. A unit whose securing was not calculated yet has it too: where a load may stand does not
// depend on its lashings.
std::optional<CLgsMangel> GetAusserhalbMangel(const CLadeeinheit& le, const CFahrzeug& f);

// The defects of `le` on `f` as they stand now: those of its last calculation, in their order (one of
// code kMangelAusserhalb that an earlier version kept with the unit left out), then the defect of a
// member outside the usable load area (GetAusserhalbMangel). Copies: asking changes nothing.
std::vector<CLgsMangel> GetAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f);
// The same with the defects of a calculation held apart from the unit (`SicherungsErgebnis`) in place of
// the unit's own.
std::vector<CLgsMangel> GetAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f,
                                           const std::vector<std::unique_ptr<CLgsMangel>>& berechnet);

// How many of those defects have the code nCode or above.
int ZaehleAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f, int nCode);
