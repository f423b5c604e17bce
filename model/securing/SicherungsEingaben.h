// The limits the wizard puts on entered coefficients and friction values.
#pragma once

#include <optional>
#include <utility>

class SicherungsEingaben
{
public:
    // The largest safety factor (c6, c7) and rail factor (c8) a user's set takes.
    static constexpr double kGroessterBeiwert = 10.0;

    // The range in which coefficient c<nIndex> may be entered under standard nNorm: c0..c3 0.1 .. 1.0;
    // c5 1.5 .. 2.0 with standard 0, else 1.0 .. 2.0; c6 and c7 1.0 .. kGroessterBeiwert; c8 0 ..
    // kGroessterBeiwert. None for c4 and c9, which are never entered.
    static std::optional<std::pair<double, double>> KoeffizientBereich(int nIndex, int nNorm);
    // A coefficient c<nIndex> under standard nNorm read from elsewhere (a file): c0..c3 within
    // 0.1 .. 1.0; c5 at least 1.0 with standard 2 and at least 1.5 with standard 0, otherwise at most
    // 2.0; c6 and c7 at least 1.0; the others as they are.
    static double KlemmeKoeffizient(int nIndex, double dWert, int nNorm);
    // A committed friction: at most 0.99, or at most 0.2 under standard 1 unless higher values are
    // allowed; a negative value becomes 0.
    static double KlemmeReibung(double dWert, int nNorm, bool bHoeherErlaubt);
    // The largest friction a field takes: 0.2 under standard 1 unless higher values are allowed, else
    // 0.99 (the smallest is 0).
    static double GroessteReibung(int nNorm, bool bHoeherErlaubt);
};
