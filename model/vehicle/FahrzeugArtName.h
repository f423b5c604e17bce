// The name of a vehicle type as the interface shows it.
#pragma once

#include <string>

// The name of the vehicle type `nFahrzeugTyp` (CFahrzeug::GetFahrzeugTyp: a kind of FahrzeugArt, or the
// rigid truck's sub-type), in the interface's language; "unknown" for any other number.
std::string GetFahrzeugArtName(int nFahrzeugTyp);
