// The length of an item that the template draws at its picture's size (every kind but the crane): the
// picture's width over the picture's pixels per metre of that kind, at the template's scale.
#pragma once

class CFahrzeug;
class tagZLINFO;

// Pixels per metre of the template's plain scale, and of the scale of a van or of a pair with a van.
inline constexpr int kZLBildPixProMeter = 194;
inline constexpr int kZLBildPixProMeterKlein = 400;

// Width in pixels of the picture of an item of kind nTyp (1 to 6) as the template loads it (bKlein: the
// van's own tail lift); 0 for kind 0, which is drawn at its own length, and for any other kind.
int ZLBildBreite(int nTyp, bool bKlein);

// The length in metres that an item of kind nTyp (1 to 6) takes from its picture at nPixProMeter; -1.0
// for kind 0 and any other kind, which keep their own length.
double ZLBildLaenge(int nTyp, bool bKlein, int nPixProMeter);

// The length item `zl` of vehicle `f` takes: its picture's length at the scale the template draws `f`
// with (a van's or that of a pair with a van: kZLBildPixProMeterKlein), or its own m_dLaenge for kind 0
// and any unknown kind. A query: the vehicle takes it as the item's length where an item is added and
// in each recalculation, so that no drawing has to leave it.
double GetZLBildLaenge(const CFahrzeug& f, const tagZLINFO& zl);
