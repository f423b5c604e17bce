// A figure of a drawing as whole pixels, whatever the figure: metres times pixels per metre of any load
// area, a zoom's share of any size.
#pragma once

// The farthest a drawing's coordinate reaches either way: far beyond any picture, and far enough inside
// the range of int that a drawing may add a good many of them without leaving it.
inline constexpr int kMaxPixel = 1 << 24;

// d cut towards zero as a cast to int cuts it, held within -kMaxPixel to kMaxPixel; NaN gives 0.
int PixelZahl(double d);

// The most steps a drawing's scale draws (the tonnes of a chart, the metres of a ruler): far more than any
// vehicle's figures give, few enough that their lines are drawn at once and their pixels stay in range.
inline constexpr int kMaxSkalenSchritte = 10000;
