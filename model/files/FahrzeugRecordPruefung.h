// The check of a vehicle record read from a file against the bounds of the vehicle's figures
// (FahrzeugGrenzen): the first figure outside its bound, named for the user.
#pragma once

#include "model/base/WertBereich.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

class SIMPEXP_FZG;

class FahrzeugRecordPruefung
{
public:
    // A figure of the record outside its bound: the text naming it (with its unit), the figure as the
    // file holds it, its bound in the unit the text names, and the factor from the file's unit to that.
    struct Verstoss
    {
        std::uint32_t nFigurText = 0;
        double dWert = 0.0;
        WertBereich bereich;
        double dFaktor = 1.0;
    };

    // The first figure of `r` outside its bound, or none: every figure of the record that a form or a
    // menu of the program bounds, against the same bound.
    static std::optional<Verstoss> Pruefe(const SIMPEXP_FZG& r);
    // The refusal of the file `source` that holds `v`: it names the file, the figure, its value and
    // its bound.
    static std::string Meldung(const std::string& source, const Verstoss& v);

private:
    struct Figur
    {
        std::uint32_t nText;
        double dWert;
        WertBereich bereich;
        double dFaktor = 1.0;
    };

    // The record's own figures: load area, axle count, masses, coupling, shares.
    static std::optional<Verstoss> PruefeKopf(const SIMPEXP_FZG& r);
    static std::optional<Verstoss> PruefeAchsen(const SIMPEXP_FZG& r);
    // The usable load area and the overhangs.
    static std::optional<Verstoss> PruefeNutzbareLF(const SIMPEXP_FZG& r);
    // Lashing points, rails and devices.
    static std::optional<Verstoss> PruefeZurrung(const SIMPEXP_FZG& r);
    // Fitted items.
    static std::optional<Verstoss> PruefeZL(const SIMPEXP_FZG& r);
    // The first of `figuren` outside its bound.
    static std::optional<Verstoss> Erste(std::initializer_list<Figur> figuren);
};
