// A test's way to the marks of an edit: the product sets them only through the document's edit scope and
// clears them at the save; a test that needs a vehicle or a plan marked or clean to start from sets it here.
#pragma once

#include "model/base/MarkenSchluessel.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"

struct MarkenTestZugang
{
    static void Setze(CFahrzeug& f, bool b) { f.SetModified(MarkenSchluessel(), b); }
    static void Setze(CQOR& q, bool b) { q.SetModified(MarkenSchluessel(), b); }
};
