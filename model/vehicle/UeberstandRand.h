// Which overhang frees which border of the usable load area: the overhang record (SUeberstLG) holds
// front, rear, side B and side A; the margins (SNutzbareLF, CFahrzeug::GetRandabstand) front, side A,
// rear and side B.
#pragma once

class CFahrzeug;

// The overhang record's place of the overhang over border nRand (0 front, 1 side A, 2 rear, 3 side B).
inline constexpr int kUeberstandVonRand[4] = {0, 3, 1, 2};

// Whether an overhang frees border nRand (0 to 3) of `f`: its margin does not apply there
// (CFahrzeug::GetRandabstand gives 0 whatever the usable area's record holds).
bool IstRandFreigegeben(const CFahrzeug& f, int nRand);
