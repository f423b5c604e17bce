// The scale of the loading plan: the conversions between metres and pixels.
#include "views/PlanMassstab.h"

#include <cmath>

int PlanMassstab::Pixel(double dMeter) const
{
    return static_cast<int>(std::floor(dMeter * dZoom * nPixelProMeter + kRundung));
}

int PlanMassstab::Abgeschnitten(double dMeter) const
{
    return static_cast<int>(dMeter * Faktor());
}

int PlanMassstab::Versatz(double dMeter) const
{
    return static_cast<int>(nPixelProMeter * dMeter * dZoom);
}

int PlanMassstab::Abgeschnitten(int nPixel, double dMeter) const
{
    return static_cast<int>(nPixel + PixelGenau(dMeter));
}

double PlanMassstab::MausMeter(int nPixel) const
{
    if (!IsGueltig())
        return 0.0;
    return nPixel / static_cast<double>(nPixelProMeter) / dZoom;
}

QPoint PlanMassstab::Zentimeter(QPoint pixel) const
{
    if (!IsGueltig())
        return {};
    const auto cm = [this](int n) { return static_cast<int>(std::floor(MausMeter(n) * 100.0 + 1e-6)); };
    return {cm(pixel.x()), cm(pixel.y())};
}

QSize PlanMassstab::Gezoomt(QSize groesse) const
{
    return {static_cast<int>(groesse.width() * dZoom), static_cast<int>(groesse.height() * dZoom)};
}
