// Limits of the coefficients and friction values entered in the wizard.
#include "model/securing/SicherungsEingaben.h"

#include <algorithm>

double SicherungsEingaben::KlemmeKoeffizient(int nIndex, double dWert, int nNorm)
{
    switch (nIndex) {
    case 0:
    case 1:
    case 2:
    case 3:
        // c4, c8, c9 and unknown indexes fall through to the default and pass unchanged.
        return std::clamp(dWert, 0.1, 1.0);
    case 5:
        // Only standards 2 and 0 have a floor; under standard 1, 0.5 stays 0.5. The 2.0 ceiling
        // applies only when no floor was raised.
        if (nNorm == 2 && dWert < 1.0)
            return 1.0;
        if (nNorm == 0 && dWert < 1.5)
            return 1.5;
        return std::min(dWert, 2.0);
    case 6:
    case 7:
        return std::max(dWert, 1.0);
    default:
        return dWert;
    }
}

std::optional<std::pair<double, double>> SicherungsEingaben::KoeffizientBereich(int nIndex, int nNorm)
{
    switch (nIndex) {
    case 0:
    case 1:
    case 2:
    case 3:
        return std::make_pair(0.1, 1.0);
    case 5:
        // c8 is given a range here, although KlemmeKoeffizient leaves it unclamped.
        return std::make_pair(nNorm == 0 ? 1.5 : 1.0, 2.0);
    case 6:
    case 7:
        return std::make_pair(1.0, kGroessterBeiwert);
    case 8:
        return std::make_pair(0.0, kGroessterBeiwert);
    default:
        return std::nullopt;
    }
}

double SicherungsEingaben::GroessteReibung(int nNorm, bool bHoeherErlaubt)
{
    // The 0.2 limit applies only to standard 1 without permission; every other case takes 0.99.
    return nNorm == 1 && !bHoeherErlaubt ? 0.2 : 0.99;
}

double SicherungsEingaben::KlemmeReibung(double dWert, int nNorm, bool bHoeherErlaubt)
{
    const double dMax = GroessteReibung(nNorm, bHoeherErlaubt);
    if (!(dWert >= 0.0))
        return 0.0; // negative, or not a number at all
    return std::clamp(dWert, 0.0, dMax);
}
