// The document's one operation for an edit of a vehicle's usable load area, whichever way led to its form.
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
