// Whole-centimetre rectangles of the loading plan.
#include "model/plan/PlanGrid.h"

#include <algorithm>
#include <cmath>

namespace {

int Zentimeter(double m)
{
    // Example: 0.2999999 m plus 1e-6 is 0.3000009, times 100 is 30.00009, floor 30 cm.
    return static_cast<int>(std::floor((m + kPlanGridRundung) * kLageSchritteJeMeter));
}

} // namespace

PlanGridRect PlanToGridRect(double x, double y, double dx, double dy)
{
    return {Zentimeter(x), Zentimeter(y), Zentimeter(x + dx), Zentimeter(y + dy)};
}

double SnapToPlanGrid(double m)
{
    return Zentimeter(m) / static_cast<double>(kLageSchritteJeMeter);
}

double PlanLageAufSchritt(double m)
{
    const double k = kLageSchritteJeMeter;
    // Rounds to the nearest step, unlike Zentimeter, which rounds down after the micrometre.
    return std::floor(m * k + 0.5) / k;
}

bool IntersectGridRect(const PlanGridRect& a, const PlanGridRect& b, PlanGridRect* pOut)
{
    // Largest starts and smallest ends; with exclusive edges two rectangles that only touch give
    // left equal to right, an empty result.
    PlanGridRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
    const bool bTeilen = !a.IsEmpty() && !b.IsEmpty() && !r.IsEmpty();
    // When nothing is shared the caller gets a default rectangle, not the inverted one.
    if (pOut)
        *pOut = bTeilen ? r : PlanGridRect{};
    return bTeilen;
}
