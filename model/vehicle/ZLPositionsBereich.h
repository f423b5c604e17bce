// The places along the load area a fitted item may be moved to while its distance stays in its bound.
#pragma once

#include "model/base/WertBereich.h"

class CFahrzeug;
class tagZLINFO;

// Whether the item of type nTyp is placed by its distance from a reference point (types 1 and 5), which
// the equipment form asks for and FahrzeugGrenzen::kZLAbstandMm bounds.
bool IstZLMitAbstand(int nTyp);

// The places (metres from the load area's front, as CFahrzeug::GetZLPosition gives them) that the
// template's slider and drag may give the item: `basis`, narrowed for an item placed by its distance to
// the places whose distance lies inside FahrzeugGrenzen::kZLAbstandMm. Where the two do not meet, the
// place of `basis` nearest to the allowed places.
WertBereich GetZLPositionsBereich(const CFahrzeug& fahrzeug, const tagZLINFO& zl, const WertBereich& basis);
