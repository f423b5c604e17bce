// The verdict on a load unit's securing.
#include "model/plan/SicherungsStand.h"

#include "model/plan/CLadeeinheit.h"
#include "model/securing/AusserhalbMangel.h"

SicherungsStand GetSicherungsStand(const CLadeeinheit& le, const CFahrzeug& f)
{
    if (le.m_bVorhanden == 0)
        return SicherungsStand::kKeine;
    if (ZaehleAktuelleMaengel(le, f, 1) > 0)
        return SicherungsStand::kMaengel;
    if (!IstBerechnet(le))
        return SicherungsStand::kNichtBerechnet;
    return SicherungsStand::kGesichert;
}

bool IstBerechnet(const CLadeeinheit& le)
{
    // -1 until the calculation writes its result there.
    return le.GetZurrParameter(nullptr, nullptr, nullptr) >= 0;
}
