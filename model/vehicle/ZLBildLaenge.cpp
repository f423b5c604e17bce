// The length of an item that the template draws at its picture's size.
#include "model/vehicle/ZLBildLaenge.h"

#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/tagZLINFO.h"

namespace {

// Per kind 0 to 6: the picture's width in pixels and the pixels per metre it is drawn at; the van's tail
// lift has a picture of its own.
struct ZLBild
{
    int nBreite;
    double dPixelProMeter;
};
constexpr ZLBild kZLBilder[7] = {{0, 130},   {40, 49}, {130, 146}, {130, 146},
                                 {130, 130}, {70, 49}, {130, 160}};
constexpr ZLBild kZLBildKleinLift = {100, 136};

const ZLBild* Bild(int nTyp, bool bKlein)
{
    if (nTyp < 1 || nTyp > 6)
        return nullptr;
    if (nTyp == 1 && bKlein)
        return &kZLBildKleinLift;
    return &kZLBilder[nTyp];
}

} // namespace

int ZLBildBreite(int nTyp, bool bKlein)
{
    const ZLBild* b = Bild(nTyp, bKlein);
    return b ? b->nBreite : 0;
}

double ZLBildLaenge(int nTyp, bool bKlein, int nPixProMeter)
{
    const ZLBild* b = Bild(nTyp, bKlein);
    if (!b)
        return -1.0;
    // In the order the template scales the picture: its width at the scale, then over its pixels per
    // metre, so that the length is the same to the bit.
    const double w = b->nBreite * static_cast<double>(nPixProMeter) / kZLBildPixProMeter;
    return w / b->dPixelProMeter;
}

double GetZLBildLaenge(const CFahrzeug& f, const tagZLINFO& zl)
{
    const CFahrzeug* partner = f.GetPartner();
    const bool bKleinerMassstab = f.IsArt5() || (partner && partner->IsArt5());
    const double d =
        ZLBildLaenge(zl.m_nTyp, f.IsArt5(), bKleinerMassstab ? kZLBildPixProMeterKlein : kZLBildPixProMeter);
    return d < 0.0 ? zl.m_dLaenge : d;
}
