// The descriptions of the figures a planner edits: names, units, ranges, steps and roundings.
#include "model/vehicle/FigurBeschreibung.h"

#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugGrenzen.h"

#include <algorithm>
#include <cmath>

double FigurBeschreibung::Runde(double dWert) const
{
    const double n = dWert / dSchritt;
    return (eRundung == Rundung::kAbwaerts ? std::trunc(n) : std::round(n)) * dSchritt;
}

double FigurBeschreibung::Klemme(double dWert) const
{
    return std::clamp(Runde(dWert), bereich.dMin, std::max(bereich.dMin, bereich.dMax));
}

FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, Rand eRand)
{
    using G = FahrzeugGrenzen;
    switch (eFigur) {
    case Figur::kUeberstand:
        return {61549, "mm", eRand == Rand::kVorn ? G::kUeberstandVornMm : G::kUeberstandMm, 1.0};
    case Figur::kNutzbareLFRand:
        return {61546, "mm", G::kNutzbareLFRandMm, 1.0};
    case Figur::kNutzbareLFUnnutzbar:
        return {61547, "mm", G::kNutzbareLFUnnutzbarMm, 1.0};
    case Figur::kNutzbareLFRaster:
        return {61548, "", G::kNutzbareLFRasterAnzahl, 1.0};
    case Figur::kAusrichtAbstand:
        // No farther than the longest load area; shown and taken to the nearest millimetre.
        return {61553, "mm", {0.0, 25000.0}, 1.0};
    case Figur::kLadeflaecheBreite:
        return {61522, "mm", G::kLadeflaecheBreiteMm, 1.0};
    case Figur::kSattelVersatz: {
        // A tractor has no load area to measure from: its own axles bound the offset, to the millimetre.
        const auto* s = dynamic_cast<const CSattelzugmaschine*>(pFahrzeug);
        return {61532, "m", s ? s->GetSattelVersatzBereich() : WertBereich{}, 0.001};
    }
    case Figur::kSattellast:
        // From a kilogram: a fifth-wheel load of 0 makes no vehicle.
        return {61529, "t", {0.001, G::kStuetzlastT.dMax}, 0.001};
    case Figur::kZuggesamtgewicht:
        return {61550, "t", G::kZuggesamtgewichtT, 0.001};
    case Figur::kMindestanteil:
        // Whole per cent, cut towards zero; from 1 % to 99 % (the other group keeps a share).
        return {61533, "%", {1.0, 99.0}, 1.0, Rundung::kAbwaerts};
    }
    return {};
}
