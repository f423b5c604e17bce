// The defect of a load unit with a member standing where no load may stand (in a margin or an unusable
// zone of the usable load area, or off the load area): found with the securing's other defects, and again
// whenever the usable area changes under the unit.
#pragma once

class CFahrzeug;
class CLadeeinheit;

// The defect's code among a unit's defects.
inline constexpr int kMangelAusserhalb = 10;

// Records the defect in `le`, naming its members that stand outside the usable load area of `f` by their
// place in the unit's list (slot 0, a mask), or takes it away when every member stands on it. True when
// the unit's defects changed.
bool PruefeAusserhalbMangel(CLadeeinheit& le, const CFahrzeug& f);
// The same for every load unit of the plan of `f`; true when any unit's defects changed.
bool PruefeAusserhalbMaengel(CFahrzeug& f);
