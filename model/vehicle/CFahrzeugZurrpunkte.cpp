// The vehicle's lashing equipment: used devices, finding and pairing lashing points, and the chart's mesh.
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sFSParam.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/ZurrpunktBelegung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZurrpunktToleranz = ZurrpunktBelegung::kToleranz;

bool Innerhalb(double a, double b, double tol)
{
    return a >= b - tol && b + tol >= a;
}

// The first point of the list with the point's flags and all three values within tol.
template <class Liste>
auto FindeZurrpunkt(const Liste& liste, const CZurrpunkt& point, double tol) -> decltype(*liste.begin())
{
    for (auto p : liste)
        if (p->m_nFlags == point.m_nFlags && Innerhalb(p->m_dAbstandLaengs, point.m_dAbstandLaengs, tol) &&
            Innerhalb(p->m_dAbstandQuer, point.m_dAbstandQuer, tol) &&
            Innerhalb(p->m_dHoehe, point.m_dHoehe, tol))
            return p;
    return nullptr;
}

} // namespace

int CFahrzeug::AddZurrmittel(const CZurrmittel& device, bool bMitName)
{
    for (CZurrmittel* p : GetZurrmittelBenutzt()) {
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
    m_ZurrmittelBenutzt.push_back(std::move(neu));
    return -device.m_nAnzahl;
}

std::unique_ptr<CZurrpunkt> CFahrzeug::RemoveZurrpunkt(const CZurrpunkt* p)
{
    const auto it = std::find_if(m_Zurrpunkte.begin(), m_Zurrpunkte.end(),
                                 [p](const auto& pPunkt) { return pPunkt.get() == p; });
    if (!p || it == m_Zurrpunkte.end())
        return nullptr;
    std::unique_ptr<CZurrpunkt> pRaus = std::move(*it);
    m_Zurrpunkte.erase(it);
    return pRaus;
}

const CZurrpunkt* CFahrzeug::FindZurrpunkt(const CZurrpunkt& point, double tol) const
{
    return FindeZurrpunkt(GetZurrpunktListe(), point, tol);
}

CZurrpunkt* CFahrzeug::FindZurrpunkt(const CZurrpunkt& point, double tol)
{
    return FindeZurrpunkt(GetZurrpunktListe(), point, tol);
}

double CFahrzeug::GetZurrpunktX(const CZurrpunkt& p) const
{
    return p.GetPosX(GetLFLaenge());
}

int CFahrzeug::CollectZurrpunktPaare(double x0, double x1, std::vector<std::unique_ptr<sZPPtrTupel>>& list)
{
    // The points of one side come first in the list; the first point of the other side (bit 1) ends the
    // walk, and each point of the first side is paired with the first point of the other side across.
    int nNeu = 0;
    bool bVorher = false;
    double dVorherX = 0.0;
    for (CZurrpunkt* p : GetZurrpunktListe()) {
        if (p->m_nFlags & CZurrpunkt::kVorn)
            continue;
        const double x = GetZurrpunktX(*p);
        if (x < x0 || x > x1)
            continue;
        if (p->m_nFlags & CZurrpunkt::kLinks)
            break;
        if (bVorher && std::fabs(x - dVorherX) <= kZurrpunktToleranz)
            continue;
        for (CZurrpunkt* q : GetZurrpunktListe()) {
            if ((q->m_nFlags & CZurrpunkt::kLinks) &&
                std::fabs(GetZurrpunktX(*q) - x) <= kZurrpunktToleranz) {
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

double CFahrzeug::GetMinSeitenabstand(double x0, double x1, bool bLinks, int* pCount)
{
    double dBest = -1000.0;
    int n = 0;
    for (CZurrpunkt* p : GetZurrpunktListe()) {
        if (((p->m_nFlags & CZurrpunkt::kLinks) != 0) != bLinks)
            continue;
        const double x = GetZurrpunktX(*p);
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

double CFahrzeug::GetSchienenPosition() const
{
    return m_Zurrschienen.empty() ? -1.0 : GetZurrschienen().front()->m_dPosition;
}

int CFahrzeug::UpdateDiagramm(IDiagrammNetz* pNetz)
{
    if (m_bDiagrammVeraltet == 0)
        return 0;
    if (GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine && IsDokZugfahrzeug()) {
        m_bDiagrammVeraltet = 0;
        return 0;
    }
    if (pNetz)
        pNetz->BaueNetz(*this);
    m_bDiagrammNetz = 1;
    m_bDiagrammVeraltet = 0;
    return 1;
}
