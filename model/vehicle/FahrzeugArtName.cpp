// The names of the vehicle types.
#include "model/vehicle/FahrzeugArtName.h"

#include "model/text/TextFormat.h"
#include "model/vehicle/FahrzeugArt.h"

#include <cstdint>

// Each vehicle type number selects its own text id. The rigid truck's sub-type, 5, is named apart
// from the rigid truck.
std::string GetFahrzeugArtName(int nFahrzeugTyp)
{
    // Any number outside the cases keeps this initial id.
    std::uint32_t nText = 69;
    switch (nFahrzeugTyp) {
    case FahrzeugArt::kZugmaschineUntertyp:
        nText = 266;
        break;
    case FahrzeugArt::kZugmaschine:
        nText = 294;
        break;
    case FahrzeugArt::kAnhaenger:
        nText = 242;
        break;
    case FahrzeugArt::kStarrdeichsel:
        nText = 241;
        break;
    case FahrzeugArt::kAuflieger:
        nText = 243;
        break;
    case FahrzeugArt::kSattelzugmaschine:
        nText = 293;
        break;
    default:
        break;
    }
    return FormatS("$S", 1, nText);
}
