// The check of a vehicle record read from a file against the bounds of the vehicle's figures
// (FahrzeugGrenzen): the first figure outside its bound, named for the user.
#pragma once

#include "model/base/WertBereich.h"

#include <cstdint>
#include <optional>
#include <string>

class SIMPEXP_FZG;

class FahrzeugRecordPruefung
{
public:
    // A figure of the record outside its bound: the text naming it (with its unit), the figure and its
    // bound in the unit the text names.
    struct Verstoss
    {
        std::uint32_t nFigurText = 0;
        double dWert = 0.0;
        WertBereich bereich;
    };

    // The first figure of `r` outside its bound, or none.
    static std::optional<Verstoss> Pruefe(const SIMPEXP_FZG& r);
    // The refusal of the file `source` that holds `v`: it names the file, the figure, its value and
    // its bound.
    static std::string Meldung(const std::string& source, const Verstoss& v);
};
