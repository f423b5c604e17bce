// The vehicle's lashing points found and taken out, and the chart's mesh (the devices used, the points'
// pairs and the rails' position are ZurrAusruestung).
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sFSParam.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"

#include <algorithm>

namespace {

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
