// The defect of a load unit with a member outside the usable load area.
#include "model/securing/AusserhalbMangel.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/sLg.h"
#include "model/securing/CLgsMangel.h"
#include "model/vehicle/CFahrzeug.h"

#include <algorithm>
#include <cstring>
#include <memory>

bool PruefeAusserhalbMangel(CLadeeinheit& le, const CFahrzeug& f)
{
    auto neu = std::make_unique<CLgsMangel>(kMangelAusserhalb, 1, &le);
    bool bAusserhalb = false;
    // A mask slot names 64 members; a unit holds far fewer.
    for (std::size_t i = 0; i < le.m_Lgs.size() && i < 64; ++i) {
        const tagLGINFO* lg = le.m_Lgs[i] ? le.m_Lgs[i]->m_pLadung : nullptr;
        if (lg && StehtNichtAufNutzflaeche(f, *lg)) {
            SetMaskenBit(neu->GetWertPtr(0), static_cast<int>(i));
            bAusserhalb = true;
        }
    }
    const auto it = std::find_if(le.m_Maengel.begin(), le.m_Maengel.end(),
                                 [](const auto& m) { return m && m->m_nCode == kMangelAusserhalb; });
    const bool bHatte = it != le.m_Maengel.end();
    if (!bAusserhalb) {
        if (!bHatte)
            return false;
        le.m_Maengel.erase(it);
        return true;
    }
    if (bHatte && std::memcmp((*it)->m_abWerte, neu->m_abWerte, sizeof neu->m_abWerte) == 0)
        return false;
    le.AddMangel(neu.release(), true);
    return true;
}

bool PruefeAusserhalbMaengel(CFahrzeug& f)
{
    CQOR* q = f.GetQor();
    if (!q)
        return false;
    bool bGeaendert = false;
    for (CLadeeinheit* le : q->GetLadeeinheiten())
        bGeaendert = PruefeAusserhalbMangel(*le, f) || bGeaendert;
    return bGeaendert;
}
