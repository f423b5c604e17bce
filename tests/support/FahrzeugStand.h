// Everything of a vehicle and its plan that a paint could change, as bytes: the painters' tests take it
// before and after a paint and compare.
#pragma once

#include "model/archive/ArchiveWriter.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sFSParam.h"
#include "model/plan/sLg.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SAchsGeometrie.h"
#include "model/vehicle/tagZLINFO.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The vehicle as it is stored, its chart's lateral parameters and picture stand, its axle-group geometry,
// its fitted items as they are stored (with the lengths of those drawn at their pictures' size), the
// plan's display blocks, current load, mass and centre of gravity, every field of every load, and each
// load unit's list of its loads (linked and as the file named them), its blocking records and its size.
inline std::vector<std::uint8_t> FahrzeugStand(const CFahrzeug& f)
{
    ArchiveWriter ar;
    f.Write(ar);
    std::vector<std::uint8_t> b = ar.Data();
    auto Dazu = [&b](const void* p, std::size_t n) {
        const auto* c = static_cast<const std::uint8_t*>(p);
        b.insert(b.end(), c, c + n);
    };
    const float chart[4] = {f.m_Diagramm.GetK(), f.m_Diagramm.GetC(), f.m_Diagramm.GetLast(),
                            f.m_Diagramm.GetSpur()};
    Dazu(chart, sizeof chart);
    const std::uint64_t nBildStand = f.m_Diagramm.GetBildStand();
    Dazu(&nBildStand, sizeof nBildStand);
    const SAchsGeometrie& g = f.GetAchsGeometrie();
    for (const double* d : {g.dZulLast, g.dLeerlast, g.dAbstand, g.dMergeLeerlast, g.dMergeZulLast,
                            g.dMergeAbstand, g.dAchsPos})
        Dazu(d, sizeof(double) * SAchsGeometrie::MAX_ACHSEN);
    const double geo[] = {g.dLeerSchwerpunkt, g.dLeerSchwerpunktRel, g.dHinterachsPos, g.dHinterLastSumme,
                          g.dHinterZulSumme};
    const int anzahl[] = {g.nAchsanzahl, g.nMergeAnzahl, g.nAnzahlVorderachsen};
    Dazu(geo, sizeof geo);
    Dazu(anzahl, sizeof anzahl);
    Dazu(g.bVorderGruppe, sizeof g.bVorderGruppe);
    for (const auto& zl : f.m_ZLInfos) {
        ArchiveWriter az;
        zl->Write(az);
        const std::vector<std::uint8_t> z = az.Data();
        b.insert(b.end(), z.begin(), z.end());
    }
    const CQOR* pPlan = f.GetQor();
    if (!pPlan)
        return b;
    const CQOR& q = *pPlan;
    Dazu(&q.m_AnzeigeA, sizeof q.m_AnzeigeA);
    Dazu(&q.m_AnzeigeB, sizeof q.m_AnzeigeB);
    const tagLGINFO* pAktuell = q.GetAktuell();
    Dazu(&pAktuell, sizeof pAktuell);
    Dazu(&q.m_dMasse, sizeof q.m_dMasse);
    Dazu(q.m_dSchwerpunkt, sizeof q.m_dSchwerpunkt);
    for (const tagLGINFO* lg : q.GetLgInfos()) {
        const double d[] = {lg->m_dPosX, lg->m_dPosY, lg->m_dLaenge, lg->m_dBreite, lg->m_dMasse};
        const int n[] = {lg->m_nDrehung, lg->m_nState, lg->m_bSelected, lg->m_nNummer, lg->m_nTyp};
        Dazu(d, sizeof d);
        Dazu(n, sizeof n);
        b.insert(b.end(), lg->m_strName.begin(), lg->m_strName.end());
    }
    for (const CLadeeinheit* le : q.GetLadeeinheiten()) {
        for (const auto& lg : le->m_Lgs) {
            const std::string key = lg->FormatKey();
            b.insert(b.end(), key.begin(), key.end());
            Dazu(&lg->m_pLadung, sizeof lg->m_pLadung);
            // The name and number as the file gave them, beside those read through the link.
            b.insert(b.end(), lg->m_strName.begin(), lg->m_strName.end());
            Dazu(&lg->m_nNummer, sizeof lg->m_nNummer);
        }
        for (const sFSParam& fs : le->m_Wizard.m_FS) {
            const tagLGINFO* pLg = fs.GetLg();
            Dazu(&pLg, sizeof pLg);
            Dazu(&fs.m_nNummer, sizeof fs.m_nNummer);
        }
        double masse[6] = {};
        le->GetAbmessungen(&masse[0], &masse[1], &masse[2], &masse[3], &masse[4], &masse[5]);
        Dazu(masse, sizeof masse);
    }
    return b;
}
