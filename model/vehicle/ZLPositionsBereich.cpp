// The places a fitted item may be moved to within the bound of its distance.
#include "model/vehicle/ZLPositionsBereich.h"

#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>

bool IstZLMitAbstand(int nTyp)
{
    return nTyp == 1 || nTyp == 5;
}

WertBereich GetZLPositionsBereich(const CFahrzeug& fahrzeug, const tagZLINFO& zl, const WertBereich& basis)
{
    if (!IstZLMitAbstand(zl.m_nTyp))
        return basis;
    // The stored place x of the item: its distance (type 1), or the distance ahead of the reference
    // point counted the other way (type 5).
    const double dAbstandMin = FahrzeugGrenzen::kZLAbstandMm.dMin / 1000.0;
    const double dAbstandMax = FahrzeugGrenzen::kZLAbstandMm.dMax / 1000.0;
    double xMin = zl.m_nTyp == 1 ? dAbstandMin : -dAbstandMax;
    double xMax = zl.m_nTyp == 1 ? dAbstandMax : -dAbstandMin;
    // An item placed from the load area's end lies at its length (a tractor's: up to the fifth wheel)
    // less x, as GetZLPosition counts it.
    if (zl.m_nVomEnde) {
        double dEnde = fahrzeug.GetLFLaenge();
        if (fahrzeug.GetArt() == FahrzeugArt::kSattelzugmaschine)
            dEnde += fahrzeug.GetAchse1Abstand();
        const double dVon = dEnde - xMax;
        xMax = dEnde - xMin;
        xMin = dVon;
    }
    WertBereich b{std::max(basis.dMin, xMin), std::min(basis.dMax, xMax)};
    if (b.dMin > b.dMax) {
        const double d = xMax < basis.dMin ? basis.dMin : basis.dMax;
        b = {d, d};
    }
    return b;
}
