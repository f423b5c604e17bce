// The scale of the loading plan: the conversions between metres and pixels.
#include "views/PlanMassstab.h"

#include "draw2d/PixelZahl.h"

#include <cmath>

int PlanMassstab::Pixel(double dMeter) const
{
    // kRundung keeps a product landing a hair under a whole number from losing a pixel: 2 m at 1.5
    // × 97 gives 291.000001, floored to 291.
    return PixelZahl(std::floor(dMeter * m_dZoom * m_nPixelProMeter + kRundung));
}

int PlanMassstab::Abgeschnitten(double dMeter) const
{
    // No kRundung and no floor here: the product goes straight to PixelZahl.
    return PixelZahl(dMeter * Faktor());
}

int PlanMassstab::Versatz(double dMeter) const
{
    // The factors are multiplied in another order than Faktor(), so the result may differ from
    // Abgeschnitten in the last bit, and by a pixel where it sits on a whole number.
    return PixelZahl(m_nPixelProMeter * dMeter * m_dZoom);
}

int PlanMassstab::Abgeschnitten(int nPixel, double dMeter) const
{
    // Position and unrounded length are added first and rounded once, so the length's fraction is
    // not dropped separately.
    return PixelZahl(nPixel + PixelGenau(dMeter));
}

double PlanMassstab::MausMeter(int nPixel) const
{
    // The guard keeps a zero pixel count or zoom from dividing by zero.
    if (!IsGueltig())
        return 0.0;
    return nPixel / static_cast<double>(m_nPixelProMeter) / m_dZoom;
}

QPoint PlanMassstab::Zentimeter(QPoint pixel) const
{
    if (!IsGueltig())
        return {};
    // Example at 97 px/m and zoom 1.5: 97 px is 0.6667 m, which is 66.67 cm and rounds down to 66.
    const auto cm = [this](int n) { return PixelZahl(std::floor(MausMeter(n) * 100.0 + 1e-6)); };
    return {cm(pixel.x()), cm(pixel.y())};
}

QSize PlanMassstab::Gezoomt(QSize groesse) const
{
    // At zoom 1.5, a width of 800 becomes 1200.
    return {PixelZahl(groesse.width() * m_dZoom), PixelZahl(groesse.height() * m_dZoom)};
}

PlanMassstab PlanMassstab::MitZoom(double dZoom) const
{
    // Copies the scale and changes one field, so the scale it is called on stays as it was.
    PlanMassstab m = *this;
    m.m_dZoom = dZoom;
    return m;
}

PlanMassstab PlanMassstab::MitPixelProMeter(int nPixelProMeter) const
{
    PlanMassstab m = *this;
    m.m_nPixelProMeter = nPixelProMeter;
    return m;
}

PlanMassstab PlanMassstab::MitUrsprung(QPoint ursprung) const
{
    PlanMassstab m = *this;
    m.m_ursprung = ursprung;
    return m;
}

PlanMassstab PlanMassstab::MitUrsprungKorr(QPoint ursprungKorr) const
{
    PlanMassstab m = *this;
    m.m_ursprungKorr = ursprungKorr;
    return m;
}

PlanMassstab PlanMassstab::MitFensterFaktor(double dFaktor) const
{
    PlanMassstab m = *this;
    m.m_dFensterFaktor = dFaktor;
    return m;
}
