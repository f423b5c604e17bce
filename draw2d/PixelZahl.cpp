// A figure of a drawing as whole pixels.
#include "draw2d/PixelZahl.h"

#include <cmath>

int PixelZahl(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= kMaxPixel)
        return kMaxPixel;
    if (d <= -kMaxPixel)
        return -kMaxPixel;
    return static_cast<int>(d);
}
