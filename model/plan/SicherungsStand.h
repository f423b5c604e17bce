// The one verdict on a load unit's securing that every view, sketch, report and dialog marks it by.
#pragma once

class CFahrzeug;
class CLadeeinheit;
class SicherungsErgebnis;

enum class SicherungsStand
{
    kKeine,          // not in the plan's securing: no mark
    kNichtBerechnet, // in the securing, but nothing calculated yet
    kMaengel,        // calculated, with defects
    kGesichert,      // calculated, without defects: the green mark
};

// The verdict of `le` on the vehicle `f` whose plan holds it, as the unit stands now: the defects of its
// last calculation, and a member standing outside the usable load area at once, wherever it was moved
// and whatever moved the area's borders (GetAktuelleMaengel); a unit whose securing was started but never
// calculated and has no such defect is not secured, whatever its (empty) defect list says. Asking changes
// nothing.
SicherungsStand GetSicherungsStand(const CLadeeinheit& le, const CFahrzeug& f);
// The same with the figures of a calculation held apart from the unit (a report's) in place of the
// unit's own.
SicherungsStand GetSicherungsStand(const CLadeeinheit& le, const CFahrzeug& f, const SicherungsErgebnis& e);

// True once the unit's securing was calculated (the calculation writes its first lashing parameter), and
// the same of a calculation's result held apart from the unit.
bool IstBerechnet(const CLadeeinheit& le);
bool IstBerechnet(const SicherungsErgebnis& e);

// A unit of this verdict has figures of a calculation to report (secured, or with defects).
inline bool HatSicherungsBericht(SicherungsStand stand)
{
    return stand == SicherungsStand::kGesichert || stand == SicherungsStand::kMaengel;
}
