// A figure of a drawing as whole pixels: every double gives an int within the drawing's range.
#include "draw2d/PixelZahl.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PixelZahl, AnyFigureGivesAWholeNumberOfPixelsWithinTheDrawingsRange)
{
    constexpr double kMax = kMaxPixel;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double intMin = std::numeric_limits<int>::min();
    const double intMax = std::numeric_limits<int>::max();
    const struct
    {
        double d;
        int nPixel;
    } faelle[] = {
        // Within the range: cut towards zero as a cast cuts.
        {0.0, 0},
        {-0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {1e-300, 0},
        {-1e-300, 0},
        // The ends of the range and one step outside.
        {kMax, kMaxPixel},
        {kMax - 0.5, kMaxPixel - 1},
        {kMax + 1.0, kMaxPixel},
        {-kMax, -kMaxPixel},
        {-kMax + 0.5, -kMaxPixel + 1},
        {-kMax - 1.0, -kMaxPixel},
        // The ends of int and beyond them: no cast out of range.
        {intMax, kMaxPixel},
        {intMax + 1.0, kMaxPixel},
        {intMin, -kMaxPixel},
        {intMin - 1.0, -kMaxPixel},
        {1e308, kMaxPixel},
        {-1e308, -kMaxPixel},
        {inf, kMaxPixel},
        {-inf, -kMaxPixel},
        {nan, 0},
        {-nan, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.d);
        EXPECT_EQ(PixelZahl(f.d), f.nPixel);
    }
}
