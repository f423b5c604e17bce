// The document's operations for the edits of a vehicle's usable load area (whichever way led to its form)
// and of its overhangs: each changes, marks and tells the views in one place.
#pragma once

class CFahrzeug;
class CQOR1Doc;
class SNutzbareLF;

// Takes `neu` as the usable load area of `f`, a vehicle of `doc` (AenderNutzbareLF: no placed load moves
// on the vehicle), marks the document and the vehicle modified, recalculates, tells every view (the
// update "edited", the recalculation, the message "load area changed", a redraw, the caption) and, when
// placed loads now stand outside the usable area, names how many in one message. Answers false, telling
// nobody, when the edit changes nothing.
bool BearbeiteNutzbareLF(CQOR1Doc& doc, CFahrzeug& f, const SNutzbareLF& neu);

// Takes the overhangs of the plan view's form into `f`, a vehicle of `doc` (AenderUeberstaende), marks the
// document and the vehicle modified, recalculates, tells every view (the update "edited", the
// recalculation, a redraw, the caption) and names in one message how many placed loads stand outside the
// usable area, when any does. False, telling nobody, when a value is not a length or the edit changes
// nothing.
bool BearbeiteUeberstaende(CQOR1Doc& doc, CFahrzeug& f, const double (&werte)[4], bool bMit);
