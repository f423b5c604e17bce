// The verdict on a load unit's securing.
#include "model/plan/SicherungsStand.h"

#include "model/plan/CLadeeinheit.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/securing/SicherungsErgebnis.h"

#include <algorithm>
#include <vector>

namespace {

// A calculation writes its first lashing parameter (the lashings' count, -1 until then), into the unit or
// into a result held apart from it: 0 or more means calculated.
template <class T> bool Berechnet(const T& gerechnet)
{
    return gerechnet.GetZurrParameter(nullptr, nullptr, nullptr) >= 0;
}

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
    return Urteil(le, GetAktuelleMaengel(le, f, e.m_Maengel), IstBerechnet(e));
}

bool IstBerechnet(const CLadeeinheit& le)
{
    return Berechnet(le);
}

bool IstBerechnet(const SicherungsErgebnis& e)
{
    return Berechnet(e);
}
