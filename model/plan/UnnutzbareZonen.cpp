// The unusable zones of a vehicle's load area, worked out from its usable-area record.
#include "model/plan/UnnutzbareZonen.h"

#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

#include <algorithm>
#include <cmath>

std::vector<SUnnutzbareZone> GetUnnutzbareZonen(const CFahrzeug& f)
{
    std::vector<SUnnutzbareZone> zonen;
    const double L = f.GetLFLaenge(), W = static_cast<double>(f.GetLFBreite());
    // A tractor unit has no load area of its own, and a length or width that is zero, negative,
    // NaN or infinite gives no zones; the form !(x > 0.0) rejects NaN as well.
    if (f.GetArt() == FahrzeugArt::kSattelzugmaschine || !(L > 0.0) || !(W > 0.0) || !std::isfinite(L) ||
        !std::isfinite(W))
        return zonen;
    // The load area's edges in plan coordinates.
    const double vorn = -f.GetRandabstand(0), hinten = vorn + L;
    const double seiteA = -f.GetRandabstand(1), seiteB = seiteA + W;
    if (!std::isfinite(vorn) || !std::isfinite(seiteA))
        return zonen;
    for (int i = 0; i < 4; ++i) {
        // Slots 0 to 3 hold the unusable length of front, side A, rear and side B in turn; a
        // length of zero, a negative one or NaN gives that side no zone.
        const double d = static_cast<double>(f.m_NutzLF.m_fWert[i]);
        if (!(d > 0.0))
            continue;
        const bool bLaengs = i == 0 || i == 2;
        // Example: a front length of 15 on a load area with L = 12 gives t = 12, so the band ends
        // at the rear edge.
        const double t = std::min(d, bLaengs ? L : W);
        // Each zone starts as the whole load area, and only the edge facing away from its side is
        // pulled in. Example: with Randabstand(0) = 0.2 and L = 12, vorn is -0.2; a front length
        // of 0.5 gives x from -0.2 to 0.3.
        SUnnutzbareZone z{i, vorn, seiteA, hinten, seiteB};
        if (i == 0)
            z.dBisX = vorn + t;
        else if (i == 2)
            z.dVonX = hinten - t;
        else if (i == 1)
            z.dBisY = seiteA + t;
        else
            z.dVonY = seiteB - t;
        zonen.push_back(z);
    }
    return zonen;
}

bool StehtInUnnutzbarerZone(const std::vector<SUnnutzbareZone>& zonen, const tagLGINFO& lg)
{
    if (lg.IsFsm() || zonen.empty())
        return false;
    const double x1 = lg.GetVonX(), x2 = lg.GetBisX();
    const double y1 = lg.GetVonY(), y2 = lg.GetBisY();
    return std::any_of(zonen.begin(), zonen.end(), [&](const SUnnutzbareZone& z) {
        // The overlap on an axis is the lesser far edge minus the greater near edge. A load at x
        // 0.3..2 beside that front zone gives min(2, 0.3) - max(0.3, -0.2) = 0, which is not above
        // the tolerance, so the load is not in the zone.
        return std::min(x2, z.dBisX) - std::max(x1, z.dVonX) > kBuendigToleranz &&
               std::min(y2, z.dBisY) - std::max(y1, z.dVonY) > kBuendigToleranz;
    });
}

bool StehtInUnnutzbarerZone(const CFahrzeug& f, const tagLGINFO& lg)
{
    // The zones are worked out again on every call.
    return StehtInUnnutzbarerZone(GetUnnutzbareZonen(f), lg);
}
