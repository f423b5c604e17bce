// The allowed area of the load area, the loads standing outside it, the change of the usable area and of the
// overhangs.
#include "model/plan/NutzbareFlaeche.h"

#include "model/plan/BuendigToleranz.h"
#include "model/plan/CQOR.h"
#include "model/plan/UnnutzbareZonen.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// After the placing margins of `f` changed from front `dVornAlt` and side A `dSeiteAAlt`: the placed loads
// move in plan coordinates, which start at those margins' corner, so that each keeps its place on the
// vehicle; the plan's centre of gravity and the usable range follow.
void BehalteLadungenAmFahrzeug(CFahrzeug& f, double dVornAlt, double dSeiteAAlt)
{
    const double dx = f.GetRandabstand(0) - dVornAlt, dy = f.GetRandabstand(1) - dSeiteAAlt;
    if (CQOR* q = f.GetQor()) {
        if (dx != 0.0 || dy != 0.0)
            for (tagLGINFO* lg : q->GetLgInfos()) {
                lg->m_dPosX -= dx;
                lg->m_dPosY -= dy;
            }
        q->UpdateSchwerpunkt();
    }
    f.CalcNutzbarerBereich();
}

} // namespace

SErlaubteFlaeche GetErlaubteFlaeche(const CFahrzeug& f)
{
    const double L = f.GetLFLaenge();
    const double W = f.GetLFBreite();
    const double mF = f.GetRandabstand(0), mA = f.GetRandabstand(1), mR = f.GetRandabstand(2),
                 mB = f.GetRandabstand(3);
    const double oF = f.m_Ueberstand.m_dWert[0], oR = f.m_Ueberstand.m_dWert[1],
                 oB = f.m_Ueberstand.m_dWert[2], oA = f.m_Ueberstand.m_dWert[3];
    SErlaubteFlaeche a;
    a.xmin = oF != 0.0 ? -(mF + oF) : 0.0;
    a.ymin = oA != 0.0 ? -(mA + oA) : 0.0;
    a.xmax = L - mF - mR;
    if (oR != 0.0)
        a.xmax += mR + oR;
    a.ymax = W - mA - mB;
    if (oB != 0.0)
        a.ymax += mB + oB;
    return a;
}

bool IstAusserhalbNutzflaeche(const CFahrzeug& f, const tagLGINFO& lg)
{
    return IstAusserhalbNutzflaeche(GetErlaubteFlaeche(f), lg);
}

bool IstAusserhalbNutzflaeche(const SErlaubteFlaeche& a, const tagLGINFO& lg)
{
    const double xl = lg.GetVonX(), xr = lg.GetBisX();
    const double yo = lg.GetVonY(), yu = lg.GetBisY();
    if (!std::isfinite(xl) || !std::isfinite(xr) || !std::isfinite(yo) || !std::isfinite(yu))
        return true;
    return xl < a.xmin - kBuendigToleranz || xr > a.xmax + kBuendigToleranz ||
           yo < a.ymin - kBuendigToleranz || yu > a.ymax + kBuendigToleranz;
}

bool StehtNichtAufNutzflaeche(const CFahrzeug& f, const tagLGINFO& lg)
{
    return IstAusserhalbNutzflaeche(f, lg) || StehtInUnnutzbarerZone(f, lg);
}

int ZaehleLadungenAusserhalb(const CFahrzeug& f)
{
    const CQOR* q = f.GetQor();
    if (!q)
        return 0;
    const auto lgs = q->GetLgInfos();
    const SErlaubteFlaeche erlaubt = GetErlaubteFlaeche(f);
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(f);
    return static_cast<int>(std::count_if(lgs.begin(), lgs.end(), [&](const tagLGINFO* lg) {
        return IstAusserhalbNutzflaeche(erlaubt, *lg) || StehtInUnnutzbarerZone(zonen, *lg);
    }));
}

bool AenderNutzbareLF(CFahrzeug& f, const SNutzbareLF& neu)
{
    if (f.GetArt() == FahrzeugArt::kSattelzugmaschine)
        return false;
    for (double d : neu.m_dRand)
        if (!std::isfinite(d) || d < 0.0)
            return false;
    if (neu == f.m_NutzLF)
        return false;
    const double dVornAlt = f.GetRandabstand(0), dSeiteAAlt = f.GetRandabstand(1);
    // The placing margins follow, but where an overhang frees a border.
    f.SetNutzbareLF(neu);
    BehalteLadungenAmFahrzeug(f, dVornAlt, dSeiteAAlt);
    return true;
}

bool AenderUeberstaende(CFahrzeug& f, const double (&werte)[4], bool bMit)
{
    if (f.GetArt() == FahrzeugArt::kSattelzugmaschine)
        return false;
    for (double d : werte)
        if (!std::isfinite(d) || d < 0.0)
            return false;
    bool bGleich = true;
    for (int i = 0; i < 4; ++i)
        bGleich = bGleich && f.m_Ueberstand.m_dWert[i] == (bMit ? werte[i] : 0.0);
    if (bGleich)
        return false;
    const double dVornAlt = f.GetRandabstand(0), dSeiteAAlt = f.GetRandabstand(1);
    f.SetUeberstaende(werte, bMit);
    BehalteLadungenAmFahrzeug(f, dVornAlt, dSeiteAAlt);
    return true;
}
