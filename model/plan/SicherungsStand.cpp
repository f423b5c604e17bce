// The verdict on a load unit's securing.
#include "model/plan/SicherungsStand.h"

#include "model/plan/CLadeeinheit.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/securing/SicherungsErgebnis.h"

#include <algorithm>
#include <vector>

namespace {

SicherungsStand Urteil(const CLadeeinheit& le, const std::vector<CLgsMangel>& maengel, bool bBerechnet)
{
    if (le.m_bVorhanden == 0)
        return SicherungsStand::kKeine;
    if (std::any_of(maengel.begin(), maengel.end(), [](const CLgsMangel& m) { return m.m_nCode >= 1; }))
        return SicherungsStand::kMaengel;
    if (!bBerechnet)
        return SicherungsStand::kNichtBerechnet;
    return SicherungsStand::kGesichert;
}

} // namespace

SicherungsStand GetSicherungsStand(const CLadeeinheit& le, const CFahrzeug& f)
{
    return Urteil(le, GetAktuelleMaengel(le, f), IstBerechnet(le));
}

SicherungsStand GetSicherungsStand(const CLadeeinheit& le, const CFahrzeug& f, const SicherungsErgebnis& e)
{
    return Urteil(le, GetAktuelleMaengel(le, f, e.m_Maengel),
                  e.GetZurrParameter(nullptr, nullptr, nullptr) >= 0);
}

bool IstBerechnet(const CLadeeinheit& le)
{
    // -1 until the calculation writes its result there.
    return le.GetZurrParameter(nullptr, nullptr, nullptr) >= 0;
}
