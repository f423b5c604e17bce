// Where a vehicle's axles stand from the front of its load area.
#include "model/vehicle/AchsPosition.h"

#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

double GetAchsPositionAbsolut(const CFahrzeug& f, int i)
{
    if (i < 0 || i >= CFahrzeug::MAX_ACHSEN)
        return 0.0;
    const int nArt = f.GetArt();
    const double s = (nArt == FahrzeugArt::kAnhaenger || nArt == FahrzeugArt::kAuflieger) ? 1.0 : -1.0;
    double x = s * f.GetAchse1Abstand();
    for (int j = 1; j <= i; ++j)
        x += f.GetAchsGeometrie().dAbstand[j];
    return x;
}
