// The defect of a load unit with a member outside the usable load area, and the unit's current defects.
#include "model/securing/AusserhalbMangel.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/sLg.h"
#include "model/vehicle/CFahrzeug.h"

#include <algorithm>

std::optional<CLgsMangel> GetAusserhalbMangel(const CLadeeinheit& le, const CFahrzeug& f)
{
    // The defect is built up front with index 1 and a link to the unit, so slot 0 can gather the
    // mask; it is returned only when at least one bit was set.
    CLgsMangel mangel(kMangelAusserhalb, 1, &le);
    bool bAusserhalb = false;
    // A mask slot names 64 members; a unit holds far fewer.
    for (std::size_t i = 0; i < le.m_Lgs.size() && i < 64; ++i) {
        // A member with no linked placed load cannot be placed on the plan and is never flagged.
        const tagLGINFO* lg = le.m_Lgs[i] ? le.m_Lgs[i]->m_pLadung : nullptr;
        if (lg && StehtNichtAufNutzflaeche(f, *lg)) {
            // Bit i is the member's place in m_Lgs; GetHtml reads it back to list the members by
            // key.
            SetMaskenBit(mangel.GetWertPtr(0), static_cast<int>(i));
            bAusserhalb = true;
        }
    }
    if (!bAusserhalb)
        return std::nullopt;
    return mangel;
}

std::vector<CLgsMangel> GetAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f)
{
    return GetAktuelleMaengel(le, f, le.m_Maengel);
}

std::vector<CLgsMangel> GetAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f,
                                           const std::vector<std::unique_ptr<CLgsMangel>>& berechnet)
{
    std::vector<CLgsMangel> maengel;
    // Any stored defect with code kMangelAusserhalb is dropped, so the freshly worked-out one
    // takes its place rather than appearing twice. Null entries are skipped.
    for (const auto& m : berechnet)
        if (m && m->m_nCode != kMangelAusserhalb)
            maengel.push_back(*m);
    if (auto aussen = GetAusserhalbMangel(le, f))
        maengel.push_back(std::move(*aussen));
    return maengel;
}

int ZaehleAktuelleMaengel(const CLadeeinheit& le, const CFahrzeug& f, int nCode)
{
    const auto maengel = GetAktuelleMaengel(le, f);
    // The whole list is worked out again on each call. Example: nCode 10 counts only the outside
    // defect and any stored code above 10.
    return static_cast<int>(std::count_if(maengel.begin(), maengel.end(),
                                          [&](const CLgsMangel& m) { return m.m_nCode >= nCode; }));
}
