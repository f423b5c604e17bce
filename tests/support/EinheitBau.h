// A load unit put on a plan the way the securing wizard leaves it, as the tests build their secured
// units.
#pragma once

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/CWizardParams.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/SNormParams.h"

#include <memory>
#include <vector>

// What the wizard chose for a unit: the standard (with the standard's own coefficients), the friction
// without an anti-slip mat, and the lashing device's tension force and capacity (daN).
struct EinheitSicherung
{
    int nNorm = 1;
    float fReibungOhneMatte = 0.3f;
    int nVorspannkraft = 300;
    int nZurrkraft = 2000;
};

// Makes the loads `mitglieder` load unit `nId` of `plan`, put at `nPos` among its units: each member
// carries the unit's id, the unit is present, numbered `nId` in its wizard record and secured with
// `sicherung`. The plan owns the unit; answers it.
inline CLadeeinheit* SichereEinheit(CQOR& plan, int nId, int nPos, const std::vector<tagLGINFO*>& mitglieder,
                                    const EinheitSicherung& sicherung)
{
    auto neu = std::make_unique<CLadeeinheit>(nId);
    for (tagLGINFO* lg : mitglieder)
        neu->AddLadung(lg->m_strName.c_str(), lg->m_nNummer, lg);
    neu->SetLgFlagBits(nId);
    neu->m_bVorhanden = 1;
    CWizardParams& wp = neu->m_Wizard;
    wp.m_nNummer = nId;
    wp.m_nNorm = sicherung.nNorm;
    SNormParams::GetStandard(sicherung.nNorm, &wp.m_Norm);
    wp.m_fReibungOhneMatte = sicherung.fReibungOhneMatte;
    wp.m_nVorspannkraft = sicherung.nVorspannkraft;
    wp.m_nZurrkraft = sicherung.nZurrkraft;
    return plan.InsertLadeeinheit(std::move(neu), nPos);
}
