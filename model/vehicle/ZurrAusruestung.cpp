// A vehicle's lashing equipment: devices added to those used, lashing-point pairs and side distances over
// a stretch of the load area, the first rail's position.
#include "model/vehicle/ZurrAusruestung.h"

#include "model/plan/sZPPtrTupel.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/ZurrpunktBelegung.h"

#include <cmath>

namespace {

constexpr double kZurrpunktToleranz = ZurrpunktBelegung::kToleranz;

// x of a lashing point on the vehicle's load area.
double ZurrpunktX(const CFahrzeug& f, const CZurrpunkt& p)
{
    return p.GetPosX(f.GetLFLaenge());
}

} // namespace

int ZurrAusruestung::AddZurrmittel(CFahrzeug& f, const CZurrmittel& device, bool bMitName)
{
    for (CZurrmittel* p : f.GetZurrmittelBenutzt()) {
        if (p->m_nTyp != device.m_nTyp)
            continue;
        if (bMitName && p->m_strName != device.m_strName)
            continue;
        if (std::fabs(p->m_dVorspannkraft - device.m_dVorspannkraft) > 0.05 ||
            std::fabs(p->m_dZurrkraft - device.m_dZurrkraft) > 0.05)
            continue;
        if (!bMitName && !device.m_strName.empty())
            p->m_strName = device.m_strName;
        if (p->m_nAnzahl <= 0)
            return 0;
        if (device.m_nAnzahl == 0) {
            p->m_nAnzahl = 0;
            return 0;
        }
        p->m_nAnzahl += device.m_nAnzahl;
        return p->m_nAnzahl;
    }
    auto neu = std::make_unique<CZurrmittel>();
    neu->m_nTyp = device.m_nTyp;
    neu->m_nTypZusatz = device.m_nTypZusatz;
    neu->m_strName = device.m_strName;
    neu->m_dVorspannkraft = device.m_dVorspannkraft;
    neu->m_dZurrkraft = device.m_dZurrkraft;
    neu->m_dWert3 = device.m_dWert3;
    neu->m_nAnzahl = device.m_nAnzahl;
    f.m_ZurrmittelBenutzt.push_back(std::move(neu));
    return -device.m_nAnzahl;
}

int ZurrAusruestung::CollectZurrpunktPaare(CFahrzeug& f, double x0, double x1,
                                           std::vector<std::unique_ptr<sZPPtrTupel>>& list)
{
    // The points of one side come first in the list; the first point of the other side (bit 1) ends the
    // walk, and each point of the first side is paired with the first point of the other side across.
    int nNeu = 0;
    bool bVorher = false;
    double dVorherX = 0.0;
    for (CZurrpunkt* p : f.GetZurrpunktListe()) {
        if (p->m_nFlags & CZurrpunkt::kVorn)
            continue;
        const double x = ZurrpunktX(f, *p);
        if (x < x0 || x > x1)
            continue;
        if (p->m_nFlags & CZurrpunkt::kLinks)
            break;
        if (bVorher && std::fabs(x - dVorherX) <= kZurrpunktToleranz)
            continue;
        for (CZurrpunkt* q : f.GetZurrpunktListe()) {
            if ((q->m_nFlags & CZurrpunkt::kLinks) &&
                std::fabs(ZurrpunktX(f, *q) - x) <= kZurrpunktToleranz) {
                list.push_back(std::make_unique<sZPPtrTupel>(p, q, 0));
                ++nNeu;
                break;
            }
        }
        bVorher = true;
        dVorherX = x;
    }
    return nNeu;
}

double ZurrAusruestung::GetMinSeitenabstand(const CFahrzeug& f, double x0, double x1, bool bLinks,
                                            int* pCount)
{
    double dBest = -1000.0;
    int n = 0;
    for (const CZurrpunkt* p : f.GetZurrpunktListe()) {
        if (((p->m_nFlags & CZurrpunkt::kLinks) != 0) != bLinks)
            continue;
        const double x = ZurrpunktX(f, *p);
        if (x < x0 || x > x1)
            continue;
        ++n;
        if (std::fabs(dBest) > p->m_dAbstandQuer)
            dBest = p->m_dAbstandQuer;
    }
    if (pCount)
        *pCount = n;
    return dBest;
}

double ZurrAusruestung::GetSchienenPosition(const CFahrzeug& f)
{
    return f.m_Zurrschienen.empty() ? -1.0 : f.GetZurrschienen().front()->m_dPosition;
}
