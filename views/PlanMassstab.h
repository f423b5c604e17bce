// The scale of the loading plan: metres on the plan to pixels of the whole drawing and back, with the zoom
// and the corners the drawing is laid out from.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// A value: it is changed only by the Mit… functions, each of which gives back a new scale.
class PlanMassstab
{
public:
    // The zoom (the plan's own times the window's share), the pixels per metre at zoom 1, the usable
    // area's corner, the load area's corner and the window's share of the zoom.
    double GetZoom() const { return m_dZoom; }
    int GetPixelProMeter() const { return m_nPixelProMeter; }
    QPoint GetUrsprung() const { return m_ursprung; }
    QPoint GetUrsprungKorr() const { return m_ursprungKorr; }
    double GetFensterFaktor() const { return m_dFensterFaktor; }

    // This scale with one value changed.
    [[nodiscard]] PlanMassstab MitZoom(double dZoom) const;
    [[nodiscard]] PlanMassstab MitPixelProMeter(int nPixelProMeter) const;
    [[nodiscard]] PlanMassstab MitUrsprung(QPoint ursprung) const;
    [[nodiscard]] PlanMassstab MitUrsprungKorr(QPoint ursprungKorr) const;
    [[nodiscard]] PlanMassstab MitFensterFaktor(double dFaktor) const;

    // Added before rounding down, so that a length that is a whole number of pixels stays whole.
    static constexpr double kRundung = 0.000001;
    // A step shorter than this at zoom 1 is close: the grid draws its lines solid then.
    static constexpr double kDichterSchritt = 0.3;

    // Whether the scale converts at all (a scale of no pixels or no zoom converts nothing).
    bool IsGueltig() const { return m_nPixelProMeter > 0 && m_dZoom > 0.0; }

    // Pixels per metre at the zoom.
    double Faktor() const { return m_nPixelProMeter * m_dZoom; }

    // The conversions. The drawing's pictures were made with three roundings, kept as they are so that
    // every picture stays the same to the pixel. Whatever the figures, each gives a whole number of pixels
    // within PixelZahl's range (NaN gives 0):
    // - Pixel: lengths and positions of loads, units and marks, rounded down after kRundung;
    int Pixel(double dMeter) const;
    // - Abgeschnitten: the load area, its borders, the grid and the usable range, cut towards zero;
    int Abgeschnitten(double dMeter) const;
    // - Versatz: offsets of markers within the drawing (centres of gravity, guide lines, grid steps), the
    //   pixels per metre taken times the metres first, cut towards zero.
    int Versatz(double dMeter) const;
    // The pixels of a length before any rounding, for figures placed by it.
    double PixelGenau(double dMeter) const { return dMeter * Faktor(); }
    // The pixel position nPixel moved by dMeter, cut towards zero.
    int Abgeschnitten(int nPixel, double dMeter) const;
    // Metres for a distance in pixels.
    double Meter(int nPixel) const { return nPixel / m_dZoom / m_nPixelProMeter; }
    double Meter(double dPixel) const { return dPixel / m_dZoom / m_nPixelProMeter; }
    // Metres for a distance the mouse covered: the input's rules divide by the pixels per metre first,
    // then by the zoom (Meter the other way round; the two may differ in the last bit). 0 when the
    // scale is not valid.
    double MausMeter(int nPixel) const;
    // A move of the mouse in whole centimetres, each rounded down after 1e-6 cm; none when the scale is
    // not valid.
    QPoint Zentimeter(QPoint pixel) const;

    // Sizes in pixels at zoom 1 (the scroll page and step of the view) at the zoom, cut towards zero.
    QSize Gezoomt(QSize groesse) const;
    // Whether a step of dMeter metres is close at the zoom (kDichterSchritt).
    bool IsDicht(double dMeter) const { return dMeter * m_dZoom < kDichterSchritt; }
    // The pixels per metre that put dMeter metres into dPixel pixels (not rounded), and the zoom that
    // does it at this scale's pixels per metre.
    static double PixelProMeterFuer(double dPixel, double dMeter) { return dPixel / dMeter; }
    double ZoomFuer(double dPixel, double dMeter) const
    {
        return PixelProMeterFuer(dPixel, dMeter) / m_nPixelProMeter;
    }

    // A plan point (metres from the usable area's corner) in pixels of the whole drawing, and back.
    QPoint Punkt(double x, double y) const { return m_ursprung + QPoint(Pixel(x), Pixel(y)); }
    QPointF PlanPunkt(QPoint pixel) const
    {
        return {Meter(pixel.x() - m_ursprung.x()), Meter(pixel.y() - m_ursprung.y())};
    }
    // The box of l x b metres at plan point (x, y); the right and bottom edges exclusive.
    QRect Rechteck(double x, double y, double l, double b) const
    {
        return QRect(Punkt(x, y), QSize(Pixel(l), Pixel(b)));
    }

    bool operator==(const PlanMassstab&) const = default;

private:
    double m_dZoom = 1.5;
    int m_nPixelProMeter = 97;
    QPoint m_ursprung{0, 0};
    QPoint m_ursprungKorr{100, 40};
    double m_dFensterFaktor = 1.0;
};
