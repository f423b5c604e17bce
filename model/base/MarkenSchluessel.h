// The key that writes the marks of an edit (a vehicle's and a plan's SetModified).
#pragma once

class CQOR1Doc;
class DokumentBearbeitung;

// Only the document's edit scope and the document itself (its save, its open) make one, so no other code
// can mark or clear a vehicle or a plan: a mark follows from what the edit changed in the file, never from
// a caller's say. Tests reach it through tests/support/MarkenTestZugang.h.
class MarkenSchluessel
{
    friend class CQOR1Doc;
    friend class DokumentBearbeitung;
    friend struct MarkenTestZugang;

    MarkenSchluessel() = default;
};
