// Which overhang frees which border of the usable load area.
#include "model/vehicle/UeberstandRand.h"

#include "model/vehicle/CFahrzeug.h"

bool IstRandFreigegeben(const CFahrzeug& f, int nRand)
{
    return nRand >= 0 && nRand <= 3 && f.m_Ueberstand.m_dWert[kUeberstandVonRand[nRand]] != 0.0;
}
