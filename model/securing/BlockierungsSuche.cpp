// The search for the walls and form-fit items that block a load unit.
#include "model/securing/BlockierungsSuche.h"

#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CLadeflaechenPlatzierung.h"

#include <algorithm>
#include <cmath>

namespace {

// Contact below this share of the item's side is rounding, not contact.
constexpr double kKeinKontakt = 1e-9;

} // namespace

double BlockierungsSuche::CalcContactRatio(double x1, double y1, double x2, double y2, const tagLGINFO& n,
                                           int nSeite)
{
    double dExtX = 0.0, dExtY = 0.0;
    // The extents are taken on the plan axes: at 90 and 270 degrees length and width swap.
    if (n.m_nDrehung == 0 || n.m_nDrehung == 180) {
        dExtX = n.m_dLaenge, dExtY = n.m_dBreite;
    } else if (n.m_nDrehung == 90 || n.m_nDrehung == 270) {
        dExtX = n.m_dBreite, dExtY = n.m_dLaenge;
    } else {
        return -1.0;
    }
    // Sides 1 and 3 are the sides at y = width and y = 0, so contact there runs along x; sides 0
    // and 2 run across.
    const bool bLaengs = nSeite == 1 || nSeite == 3;
    const double dExt = bLaengs ? dExtX : dExtY;
    // A zero extent is refused here so that the division below cannot be by zero.
    if (!(dExt > 0.0))
        return -1.0;
    const double dVon = bLaengs ? std::max(x1, n.m_dPosX) : std::max(y1, n.m_dPosY);
    const double dBis = bLaengs ? std::min(x2, n.m_dPosX + dExtX) : std::min(y2, n.m_dPosY + dExtY);
    // Example: a neighbour at x 2..6 with rotation 0 and length 4, and a box at x 3..5, give (5 -
    // 3) / 4 = 0.5.
    return std::max(0.0, dBis - dVon) / dExt;
}

bool BlockierungsSuche::FindBlocking(const Rechteck& b, double dLu, double dWu,
                                     const std::array<int, 4>& nWand, CFahrzeug* pFahrzeug,
                                     const Blockierwert& wert, std::array<sFSParam, 4>& fs)
{
    // All four records are reset first, so a direction that nothing blocks keeps kind kKeine.
    for (sFSParam& f : fs)
        f = sFSParam();
    struct Schritt
    {
        int nRichtung;
        bool bWand;
        int nWandwert;
        double dAnteil;
    };
    // The fraction of a wall the box covers: the box width over the usable width for front and
    // rear. A usable extent of zero gives 0 rather than a division by zero.
    const double dAnteilQuer = dWu > 0.0 ? b.dBreite / dWu : 0.0;
    const double dAnteilLaengs = dLu > 0.0 ? b.dLaenge / dLu : 0.0;
    // Each direction is paired with its wall value. The wall counts as touched within its own
    // tolerance: 0.0205 at the front, 0.01 at the rear, and less than 0.005 on either side.
    const Schritt schritte[] = {
        {2, std::fabs(b.x) <= 0.0205, nWand[0], dAnteilQuer},
        {0, std::fabs(b.x + b.dLaenge - dLu) <= 0.01, nWand[2], dAnteilQuer},
        {3, -0.005 < b.y && b.y < 0.005, nWand[1], dAnteilLaengs},
        {1, dWu - 0.005 < b.y + b.dBreite && b.y + b.dBreite < dWu + 0.005, nWand[3], dAnteilLaengs},
    };
    bool bGefunden = false;
    for (const Schritt& s : schritte) {
        sFSParam& f = fs[std::size_t(s.nRichtung)];
        if (s.bWand) {
            f.m_nArt = sFSParam::kLadeflaechenRand;
            // Example: a wall value of 2000 with a box 1.2 wide on a usable width of 2.4 gives
            // 2000 * 0.5 = 1000. The added 0.001 stops a product just below a whole number from
            // truncating one lower.
            f.m_nKapazitaet = int(float(s.nWandwert) * s.dAnteil + 0.001);
            bGefunden = true;
            continue;
        }
        if (!pFahrzeug)
            continue;
        // The placement search runs only for directions without a wall, with a search distance of
        // 0.02.
        const sFSParam r = CLadeflaechenPlatzierung(*pFahrzeug)
                               .CalcFSParam(b.x, b.y, b.dLaenge, b.dBreite, s.nRichtung, 0.02);
        if (r.m_nArt != sFSParam::kFsmItem || !r.GetLg())
            continue;
        const double dRatio =
            CalcContactRatio(b.x, b.y, b.x + b.dLaenge, b.y + b.dBreite, *r.GetLg(), s.nRichtung);
        // An item meeting the box only at a corner overlaps by rounding alone: it touches no side.
        if (!(dRatio > kKeinKontakt))
            continue;
        f.m_nArt = sFSParam::kFsmItem;
        f.SetLg(r.GetLg());
        // Without a value function the capacity is 0, but the item is still recorded as blocking.
        f.m_nKapazitaet = int((wert ? wert(r.GetLg()) : 0) * dRatio + 0.0001);
        bGefunden = true;
    }
    return bGefunden;
}
