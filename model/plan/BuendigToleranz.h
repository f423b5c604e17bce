// How far a load flush with an edge of the usable load area or of an unusable zone may lie past it.
#pragma once

// Half a millimetre: the margins and lengths are whole millimetres, some stored as 4-byte reals, so a load
// placed against an edge may lie a rounding's width past it without standing beyond it.
inline constexpr double kBuendigToleranz = 0.0005;
