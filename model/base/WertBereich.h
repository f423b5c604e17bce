// A closed range of a typed or stored figure, in the unit the figure is typed in: the one bound that a
// form, a reader and the README use for that figure.
#pragma once

#include <algorithm>
#include <cmath>

struct WertBereich
{
    double dMin = 0.0;
    double dMax = 0.0;

    // Whether the figure is a finite number from dMin to dMax.
    constexpr bool Enthaelt(double dWert) const
    {
        return std::isfinite(dWert) && dWert >= dMin && dWert <= dMax;
    }

    // The range reaching to dWert too: a figure held beyond the range (one a file keeps from before the
    // range was narrowed) stays within reach where it stands.
    constexpr WertBereich ReichtBis(double dWert) const
    {
        return {std::min(dMin, dWert), std::max(dMax, dWert)};
    }
};
