// The defect finder of the load-securing report: what the figures of a load unit ask of the lashing
// points, the lashing rails and the lashing device, and where that is more than they carry.
#include "model/securing/CLgspReport.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/securing/CLgsMangel.h"
#include "model/securing/ZurrAbstand.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {

// A daN figure as the thousandths int of a defect slot, truncated; kept inside the int's range.
int Tausendstel(double dDaN)
{
    // Multiplies by 1000 and truncates toward zero, so 12.3456 daN gives 12345 and -1.5 daN gives
    // -1500. Positive infinity and NaN give INT_MAX, because the v < 0 test is false for NaN, and
    // negative infinity gives INT_MIN.
    const double v = dDaN * 1000.0;
    if (!std::isfinite(v))
        return v < 0.0 ? INT_MIN : INT_MAX;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

const CZurrschiene* ErsteSchiene(const CFahrzeug* v)
{
    // With no vehicle, or a vehicle without rails, the result is null, and callers then skip every
    // rail check.
    if (!v || v->m_Zurrschienen.empty())
        return nullptr;
    return v->GetZurrschienen().front();
}

} // namespace

void CLgspReport::FindMaengel()
{
    // Returns with the defect list untouched when the unit or the figures are missing, or when the
    // figures were worked out for another unit.
    if (!m_pEinheit || !m_pWerte || m_pWerte->m_pEinheit != m_pEinheit)
        return;
    // The calculation's own defect says why figures are missing; it belongs to the same run.
    std::erase_if(Maengel(), [](const auto& p) { return !p || p->m_nCode != kMangelNichtBewertbar; });
    // Method 0 takes the simple check against device tension and point forces; every other value
    // takes the detailed check by lashing capacity.
    if (m_pWerte->m_nVerfahren == 0)
        FindMaengelEinfach(*m_pWerte);
    else
        FindMaengelDetail(*m_pWerte);
}

void CLgspReport::FindMaengelEinfach(const SLgspWerte& w)
{
    CLadeeinheit& u = *m_pEinheit;
    int nQuelle = 0, nSpannkraft = 0, nPaare = 0;
    // Returns the lashings' count n and fills in where the lashing comes from, the tension force
    // and how many pairs there are.
    const int n = ZurrParameter(ZurrParam(), Paare(), &nQuelle, &nSpannkraft, &nPaare);

    if (nQuelle == 1) {
        // A vehicle without rails has nothing to check the lashings against.
        const CZurrschiene* pSchiene = ErsteSchiene(m_pFahrzeug);
        // With no lashings counted there is nothing to measure against the rail.
        if (!pSchiene || n <= 0)
            return;
        int nLast = 0;
        // Uses the rail's permissible force, the count and the tension, and reports whether the
        // rail is overloaded, with the load in nLast.
        const bool bUeber = CalcZurrAbstand(&u, pSchiene->m_nZulKraft, n, nSpannkraft, 0.0, &nLast, nullptr);
        if (bUeber) {
            // Four slots: rail force, lashing count, tension and resulting load, each with 0 as
            // its second value.
            auto* p = new CLgsMangel(3, 1, &u);
            p->SetPaar(0, pSchiene->m_nZulKraft, 0);
            p->SetPaar(1, n, 0);
            p->SetPaar(2, nSpannkraft, 0);
            p->SetPaar(3, nLast, 0);
            AddMangel(p);
        }
        return;
    }

    // For example, 4 lashings needed with 3 pairs gives a defect holding 3 and 4.
    if (n > nPaare) {
        auto* p = new CLgsMangel(4, 1, &u);
        p->SetPaar(0, nPaare, 0);
        p->SetPaar(1, n, 0);
        AddMangel(p);
    }
    // The figure is divided by ten before it is compared, so 5000 gives 500.0 against each point's
    // permissible force.
    const double dSTF = w.m_fSTF / 10.0;
    // Held by a unique_ptr so that an unused defect is freed; it is released to AddMangel only
    // once a bit is set.
    auto pMangel = std::make_unique<CLgsMangel>(2, 1, &u);
    bool bMangel = false;
    for (const auto& t : Paare()) {
        if (!t)
            continue;
        const CZurrpunkt* zp[2] = {t->m_pZP1, t->m_pZP2};
        for (int i = 0; i < 2; ++i) {
            // A pair's first point marks slot 0 and its second marks slot 1. Only numbers 0..63
            // get a bit; points outside that range are passed over.
            if (zp[i] && zp[i]->m_dZulKraft < dSTF && zp[i]->m_nNummer >= 0 && zp[i]->m_nNummer <= 63) {
                SetMaskenBit(pMangel->GetWertPtr(i), zp[i]->m_nNummer);
                bMangel = true;
            }
        }
    }
    if (bMangel)
        AddMangel(pMangel.release());
}

void CLgspReport::FindMaengelDetail(const SLgspWerte& w)
{
    CLadeeinheit& u = *m_pEinheit;
    // LC and each direction's largest needed LC are divided by ten, in the same way as STF.
    const double dLC = w.m_fLC / 10.0;
    double R[4];
    for (int i = 0; i < 4; ++i)
        R[i] = w.m_Zusammenfassung[i].m_fLcMax / 10.0;

    auto pGeraet = std::make_unique<CLgsMangel>(6, 1, &u);
    bool bGeraet = false;
    for (int i = 0; i < 4; ++i) {
        // For example, LC 250 with R[2] = 300 fills slot 2 with (250000, 300000). Directions
        // within capacity leave their slot unset.
        if (R[i] > dLC) {
            pGeraet->SetPaar(i, Tausendstel(dLC), Tausendstel(R[i]));
            bGeraet = true;
        }
    }
    if (bGeraet)
        AddMangel(pGeraet.release());

    // Source 0 compares lashing points: corner i's first point is checked against direction i's
    // figure, and the rail check is skipped.
    if (w.m_nQuerQuelle == 0) {
        auto pPunkt = std::make_unique<CLgsMangel>(1, 1, &u);
        bool bPunkt = false;
        for (int i = 0; i < 4; ++i) {
            const CZurrpunkt* p = u.GetZurrpunkt(i, 0);
            if (p && p->m_dZulKraft < R[i]) {
                pPunkt->SetPaar(i, Tausendstel(p->m_dZulKraft), Tausendstel(R[i]));
                bPunkt = true;
            }
        }
        if (bPunkt)
            AddMangel(pPunkt.release());
        return;
    }

    // Rail: per side the first two corners lashed to it; near each other their loads add up.
    const CZurrschiene* pSchiene = ErsteSchiene(m_pFahrzeug);
    if (!pSchiene)
        return;
    const double P = pSchiene->m_nZulKraft;
    bool bSeite[2] = {false, false};
    for (int nSeite = 0; nSeite < 2; ++nSeite) {
        int nGefunden = 0;
        double x[2] = {-1.0, -1.0}, F[2] = {0.0, 0.0};
        // Side 0 takes points without kLinks and side 1 takes points with it. Corners are scanned
        // 0..3 and scanning stops at two points.
        for (int i = 0; i < 4 && nGefunden < 2; ++i) {
            CZurrpunkt* p = u.GetZurrpunkt(i, 0);
            if (!p || ((p->m_nFlags & CZurrpunkt::kLinks) != 0) != (nSeite == 1))
                continue;
            x[nGefunden] = p->GetPosX(m_pFahrzeug->GetLFLaenge());
            F[nGefunden] = R[i];
            ++nGefunden;
        }
        // A side without a lashed corner stays unflagged.
        if (nGefunden == 0)
            continue;
        // With P = 2000, loads of 1200 and 1000 at x 3.0 and 3.6 sum to 2200 and flag the side; at
        // 3.0 and 5.0 they do not. With one point found, F[1] = 0, so the sum test cannot go
        // beyond F[0] > P.
        bSeite[nSeite] = F[0] > P || F[1] > P || (std::fabs(x[0] - x[1]) <= 1.0 && F[0] + F[1] > P);
    }
    if (bSeite[0] || bSeite[1]) {
        // Holds a 0/1 flag for each side and the rail's permissible force as a double.
        auto* p = new CLgsMangel(8, 1, &u);
        p->SetPaar(0, bSeite[0] ? 1 : 0, 0);
        p->SetPaar(1, bSeite[1] ? 1 : 0, 0);
        p->SetDouble(2, P);
        AddMangel(p);
    }
}
