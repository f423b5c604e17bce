// The securing needs of a load unit per direction and the count of its lashing points per direction.
#include "model/securing/SicherungsBedarf.h"

#include "model/base/AngleMath.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CWizardParams.h"
#include "model/securing/CLgspReport.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"

#include <algorithm>
#include <cmath>

namespace {

// Only directions 1 and 3; CheckKippen gives just these the second check with c[4].
bool IstSeite(int d)
{
    return d == 1 || d == 3;
}

// The blocking capacity of direction d in N (its force is kept in daN).
double Blockierung(const CWizardParams& wp, int d)
{
    const sFSParam& fs = wp.m_FS[d];
    // Art 0 blocks nothing. Otherwise the daN capacity is multiplied by ten, so 500 daN gives 5000
    // N.
    return fs.m_nArt != 0 ? fs.m_nKapazitaet * 10.0 : 0.0;
}

double Masse(CLadeeinheit* u)
{
    double m = 0.0;
    // Only the mass out-parameter is requested.
    u->GetAbmessungen(nullptr, nullptr, nullptr, nullptr, nullptr, &m);
    return m;
}

} // namespace

bool SicherungsBedarf::CheckRutschen(CLadeeinheit* pEinheit, const CWizardParams& wp, int d)
{
    if (!pEinheit || d < 0 || d > 3)
        return false;
    const float* c = wp.m_Norm.m_fKoeff;
    // Direction 2 takes c0, direction 0 takes c1, and 1 and 3 share c2.
    const double cd = d == 2 ? c[0] : d == 0 ? c[1] : c[2];
    const double mu = wp.m_bAntirutschmatte ? wp.m_fReibungMitMatte : wp.m_fReibungOhneMatte;
    const double k = CLgspReport::AbminderungsFaktor(wp);
    // With cd 0.8, k 1, mu 0.3, mass 2 and g 9.81: 0.5 × 2000 × 9.81 = 9810 N. A blocking of 5000
    // N leaves 4810, so the unit slides.
    const double F = (cd - k * mu) * Masse(pEinheit) * 1000.0 * wp.m_Norm.m_fGravitation;
    // F <= 0 means friction alone holds; otherwise the blocking must take all of F.
    return F > 0.0 && F - Blockierung(wp, d) > 0.0;
}

bool SicherungsBedarf::CheckKippen(CLadeeinheit* pEinheit, const CWizardParams& wp, int d)
{
    if (!pEinheit || d < 0 || d > 3)
        return false;
    const double m = Masse(pEinheit);
    double L = 0.0, W = 0.0;
    pEinheit->GetRechteck(nullptr, nullptr, &L, &W);
    double xs = 0.0, ys = 0.0, h = 0.0;
    // A unit without mass has no centre of gravity; one on the floor has no lever to tip over.
    if (!pEinheit->CalcSchwerpunkt(&xs, &ys, &h) || !(h > 0.0))
        return false;
    const float* c = wp.m_Norm.m_fKoeff;
    // The sides take c9 under method 1 with standard 1, and c3 otherwise.
    const double cd = d == 2 ? c[0] : d == 0 ? c[1] : (wp.m_nVerfahren == 1 && wp.m_nNorm == 1) ? c[9] : c[3];
    // The lever is the distance from the centre of gravity to the unit's edge in direction d: the
    // far edge for 0 and 1, the near edge for 2 and 3.
    const double a = d == 0 ? L - xs : d == 1 ? W - ys : d == 2 ? xs : ys;
    const double B = Blockierung(wp, d);
    const double g = wp.m_Norm.m_fGravitation;
    auto kippt = [&](double k) {
        const double F = std::max(0.0, m * 1000.0 * k * g - B);
        // The unit tips when the mass force remains above the blocking and the coefficient is
        // greater than lever over height. For example, a = 0.5 and h = 1.0 tip at any k above 0.5.
        return F > 0.0 && k > a / h;
    };
    if (kippt(cd))
        return true;
    // Under method 0 with standard 1, the sides get a second check with c4 if the first one
    // passes.
    return IstSeite(d) && wp.m_nVerfahren == 0 && wp.m_nNorm == 1 && kippt(c[4]);
}

int SicherungsBedarf::GetMaske(CLadeeinheit* pEinheit, const CWizardParams& wp)
{
    if (!pEinheit)
        return 0;
    int nMaske = 0;
    // Bit pair i belongs to direction nReihe[i]: bit 2i is for sliding and bit 2i+1 for tipping.
    // For example, tipping in direction 0 alone (i = 2) gives 2 << 4 = 32.
    const int nReihe[4] = {2, 3, 0, 1};
    for (int i = 0; i < 4; ++i) {
        if (CheckRutschen(pEinheit, wp, nReihe[i]))
            nMaske |= 1 << (2 * i);
        if (CheckKippen(pEinheit, wp, nReihe[i]))
            nMaske |= 2 << (2 * i);
    }
    return nMaske;
}

void SicherungsBedarf::ZaehleZurrpunkte(CLadeeinheit* pEinheit, const CFahrzeug* pFahrzeug,
                                        int nZaehler[4][3])
{
    // Zeroed first, so an early return still leaves a defined count.
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 3; ++i)
            nZaehler[d][i] = 0;
    // The points lie where the vehicle's load area puts them: without a vehicle nothing is counted.
    if (!pEinheit || !pFahrzeug)
        return;
    for (const auto& [nEcke, nSub, p] : pEinheit->GetEckZurrpunkte()) {
        if (!p)
            continue;
        double x = 0.0, y = 0.0;
        // Corners without an anchor position are not counted.
        if (!pEinheit->GetAnschlagpunktPos(nEcke, &x, &y, nullptr))
            continue;
        // Shifts the anchor point into the vehicle's frame, where the points' positions lie.
        pFahrzeug->AddRandabstand(&x, &y);
        const double dPeilung =
            CalcBearing(x, y, p->GetPosX(pFahrzeug->GetLFLaenge()), p->GetPosY(pFahrzeug->GetLFBreite()));
        // Column 0 or 1 comes from the corner: corners 0 and 1 are column 0 lengthwise, and
        // corners 0 and 2 are column 0 crosswise.
        const int nLaengs = nEcke == 0 || nEcke == 1 ? 0 : 1;
        const int nQuer = nEcke == 0 || nEcke == 2 ? 0 : 1;
        const double dLaengs = CalcAngleDiff(dPeilung, HALF_PI_SINGLE);
        // Only an exact right angle counts in column 2 of both directions 0 and 2. Less than that
        // counts toward direction 2, and more counts toward direction 0.
        if (dLaengs == HALF_PI_SINGLE) {
            ++nZaehler[0][2];
            ++nZaehler[2][2];
        } else {
            ++nZaehler[dLaengs < HALF_PI_SINGLE ? 2 : 0][nLaengs];
        }
        const double dQuer = CalcAngleDiff(dPeilung, PI_SINGLE);
        // In the same way crosswise: exactly perpendicular counts for both 1 and 3, nearer counts
        // toward 3 and farther toward 1.
        if (dQuer == HALF_PI_SINGLE) {
            ++nZaehler[1][2];
            ++nZaehler[3][2];
        } else {
            ++nZaehler[dQuer < HALF_PI_SINGLE ? 3 : 1][nQuer];
        }
    }
}
