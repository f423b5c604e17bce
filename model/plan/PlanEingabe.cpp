// Input rules of the loading plan: rotation gestures, align moves, mass keys and widths.
#include "model/plan/PlanEingabe.h"

#include "model/plan/CQOR.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/PlanGrid.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/FigurBeschreibung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Bounding box of the selected loads in plan metres; the starting values are placeholders, so only
// a box with bGefunden set holds real edges.
struct Ausdehnung
{
    double minX = 1000.0, minY = 1000.0, maxX = 0.0, maxY = 0.0;
    bool bGefunden = false;
};

// Widens the box by each selected load's position and far corner (GetEndX, GetEndY); unselected
// loads leave it untouched.
Ausdehnung AuswahlAusdehnung(const CQOR& plan)
{
    Ausdehnung a;
    for (const tagLGINFO* p : plan.GetLgInfos()) {
        if (!p->m_bSelected)
            continue;
        a.bGefunden = true;
        a.minX = std::min(a.minX, p->m_dPosX);
        a.minY = std::min(a.minY, p->m_dPosY);
        a.maxX = std::max(a.maxX, p->GetEndX());
        a.maxY = std::max(a.maxY, p->GetEndY());
    }
    return a;
}

} // namespace

// Example: pivot (0,0), press (1,0), cursor (0,1): the cosine is 0, acos gives pi/2, and the cross
// product 1*1 - 0*0 is positive, so +pi/2.
double PlanDrehWinkel(double pivotX, double pivotY, double pressX, double pressY, double curX, double curY)
{
    const double ax = pressX - pivotX, ay = pressY - pivotY;
    const double bx = curX - pivotX, by = curY - pivotY;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0.0 || lb == 0.0)
        return 0.0;
    // Rounding can push the cosine a hair past ±1, where acos would give NaN.
    const double c = std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
    const double a = std::acos(c);
    return ax * by - ay * bx < 0.0 ? -a : a;
}

int PlanVierteldrehungen(double dWinkel)
{
    constexpr double pi = std::numbers::pi;
    // Example: 100 degrees (1.745 rad): (1.745 + 0.785) / 1.571 = 1.61, floor 1, one quarter; -100
    // degrees gives q = 1 and so 3. The modulo turns a full turn back into 0.
    const int q = static_cast<int>(std::floor((std::fabs(dWinkel) + pi / 4.0) / (pi / 2.0))) % 4;
    return dWinkel < 0.0 && q != 0 ? 4 - q : q;
}

double GetAbstand(const CQOR& plan, const CFahrzeug& f, int nModus)
{
    const Ausdehnung a = AuswahlAusdehnung(plan);
    if (!a.bGefunden)
        return -1.0;
    switch (nModus) {
    case 0:
        return a.minX;
    case 1:
        return a.minY;
    case 2:
        // Room from the selection's far x edge to the rear end of the usable area, by margin 4.
        return f.GetLFLaenge() - f.GetRandabstand(4) - a.maxX;
    case 3:
        return f.GetLFBreite() - f.GetRandabstand(5) - a.maxY;
    default:
        return -1.0;
    }
}

double PlanAusrichtAbstandMm(double dAbstand)
{
    return BeschreibeFigur(Figur::kAusrichtAbstand, nullptr).Runde(dAbstand * 1000.0);
}

double PlanAusrichtWert(double dMm)
{
    return BeschreibeFigur(Figur::kAusrichtAbstand, nullptr).Klemme(dMm) / 1000.0;
}

bool PlanAusrichtVersatz(int nSeite, double dWert, double dAbstand, int out[2])
{
    out[0] = out[1] = 0;
    // The distance as the popup shows it, taken back unchanged, is where the selection stands.
    const bool bGezeigt = PlanAusrichtAbstandMm(dWert) == PlanAusrichtAbstandMm(dAbstand);
    // Example: dWert 0.25, dAbstand 0.20: 0.05 m times 100 steps per metre gives 5 steps.
    const int d = bGezeigt ? 0 : static_cast<int>(std::lround((dWert - dAbstand) * kLageSchritteJeMeter));
    // Towards the rear or side B a larger distance means smaller coordinates, so the step count is
    // negated for sides 2 and 3.
    switch (nSeite) {
    case 0:
        out[0] = d;
        return true;
    case 2:
        out[0] = -d;
        return true;
    case 1:
        out[1] = d;
        return true;
    case 3:
        out[1] = -d;
        return true;
    default:
        return false;
    }
}

int PlanAusrichtAntwort(double dAbstand)
{
    if (dAbstand < 0.0)
        return 0;
    // The 1 keeps a shown distance of 0 mm apart from the 0 given for a negative distance.
    return 1 + static_cast<int>(PlanAusrichtAbstandMm(dAbstand));
}

bool PlanMitteQuerVersatz(const CQOR& plan, const CFahrzeug& f, int* pDy)
{
    *pDy = 0;
    const Ausdehnung a = AuswahlAusdehnung(plan);
    if (!a.bGefunden)
        return false;
    // Half the difference between the room on side B and the room on side A (minY). Example: width
    // 2.4, margin 0, maxY 1.4, minY 0.2: (2.4 - 1.4 - 0.2) / 2 = 0.4 m, so 40 steps.
    const double d = (f.GetLFBreite() - f.GetRandabstand(5) - a.maxY - a.minY) * 0.5;
    // The width is a 4-byte real: what it carries beyond a micrometre is not a shift.
    if (std::fabs(d) <= 0.01 + 1e-6)
        return false;
    *pDy = static_cast<int>(std::floor(d * kLageSchritteJeMeter));
    return true;
}

double PlanMasseNachTaste(double dMasse, bool bSchwerer)
{
    // A press at 0 or at the limit stays there rather than leaving the range.
    const double m = dMasse + (bSchwerer ? 0.1 : -0.1);
    return std::clamp(m, 0.0, kLadungMasseGrenzeT);
}

double PlanMasseFuerRegler(double dMasse)
{
    // In the mass's steps, whole kilograms, rounded as its description says (cut towards zero); a mass
    // the decimals hold a hair below a whole kilogram counts as that kilogram.
    return BeschreibeFigur(Figur::kLadungMasse, nullptr).Runde((dMasse + 0.00001) * 1000.0) / 1000.0;
}

bool PlanMasseGueltig(double dMasse)
{
    return dMasse >= 0.0 && dMasse <= kLadungMasseGrenzeT;
}

int PlanPfeilSchritt(bool bShift, bool bCtrl)
{
    if (!bShift)
        return 1;
    return bCtrl ? 100 : 10;
}

double PlanYVonSeite(const CFahrzeug& f, int nRasterSeite, double y, double dExtentY)
{
    if (nRasterSeite == 0)
        return y;
    // Example: width 2.4, margins 0.1 and 0.1, y 0.5, extent 1.0: 2.4 - 0.1 - 0.1 - 0.5 - 1.0 =
    // 0.7 from side B.
    return f.GetLFBreite() - f.GetRandabstand(3) - f.GetRandabstand(1) - y - dExtentY;
}

WertBereich PlanPositionsBereich(const CFahrzeug& f, int nRasterSeite, bool bX, double dExtent)
{
    const SErlaubteFlaeche a = GetErlaubteFlaeche(f);
    const double dVon = bX ? a.xmin : a.ymin;
    // A load longer than the area would give an end before the start; the max keeps the range at
    // one position.
    const double dBis = std::max(dVon, (bX ? a.xmax : a.ymax) - dExtent);
    if (bX)
        return {dVon, dBis};
    const double dEins = PlanYVonSeite(f, nRasterSeite, dVon, dExtent);
    const double dZwei = PlanYVonSeite(f, nRasterSeite, dBis, dExtent);
    // Measured from side B the mapping reverses the order, so the two ends are sorted again.
    return {std::min(dEins, dZwei), std::max(dEins, dZwei)};
}

double PlanKlemmeBreite(double dBreite)
{
    const WertBereich mm = BeschreibeFigur(Figur::kLadeflaecheBreite, nullptr).bereich;
    return std::clamp(dBreite, mm.dMin / 1000.0, mm.dMax / 1000.0);
}

bool PlanSetLadeflaechenBreite(CFahrzeug& f, double dBreite, int nRasterSeite)
{
    return PlanSetLadeflaechenBreiteUngeklemmt(f, PlanKlemmeBreite(dBreite), nRasterSeite);
}

bool PlanSetLadeflaechenBreiteUngeklemmt(CFahrzeug& f, double dBreite, int nRasterSeite)
{
    // Compared as the float the vehicle stores, so a width that rounds to the stored value changes
    // nothing and answers false.
    const float fNeu = static_cast<float>(dBreite);
    const float fAlt = f.m_fLFBreite;
    if (fNeu == fAlt)
        return false;
    f.m_fLFBreite = fNeu;
    CQOR* plan = f.GetQor();
    // Only a plan measured from side B moves its loads; the change is put on the step first so
    // every load stays on the grid.
    if (nRasterSeite != 0 && plan) {
        // On the step of a load's place, so that the loads stay on the plan's grid.
        const double d = PlanLageAufSchritt(static_cast<double>(fNeu) - static_cast<double>(fAlt));
        for (tagLGINFO* p : plan->GetLgInfos())
            p->m_dPosY = PlanLageAufSchritt(p->m_dPosY + d);
    }
    return true;
}
