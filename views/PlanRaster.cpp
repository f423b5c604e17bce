// The plan's grid over the usable load area with its figures, only where the painter reaches.
#include "views/PlanRaster.h"

#include "views/PlanMassstab.h"

#include "draw2d/AusgerichteterText.h"
#include "draw2d/PixelZahl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The part of the painter's device it reaches (its clip, where it has one), in its own coordinates.
QRectF SichtbarerTeil(const QPainter& p)
{
    QRectF r = p.worldTransform().inverted().mapRect(QRectF(p.viewport()));
    if (p.hasClipping())
        r = r.intersected(p.clipBoundingRect());
    return r;
}

// The indices of the grid lines, dSchritt metres apart from 0 on, that fall between dVon and dBis metres
// (one more at each end); none for a step that is not a positive number. Never more than
// kMaxRasterLinien: a finer grid would draw several lines on each pixel.
struct RasterIndizes
{
    long long nVon = 0;
    long long nBis = -1;
};
constexpr long long kMaxRasterLinien = 100000;
RasterIndizes SichtbareRasterIndizes(double dVon, double dBis, double dSchritt)
{
    if (!(dSchritt > 0.0) || !std::isfinite(dSchritt) || !(dVon <= dBis))
        return {};
    constexpr double kGroessterIndex = 1e15;
    const double von = std::clamp(std::floor(dVon / dSchritt) - 1.0, 0.0, kGroessterIndex);
    const double bis = std::clamp(std::ceil(dBis / dSchritt) + 1.0, -1.0, kGroessterIndex);
    RasterIndizes r{static_cast<long long>(von), static_cast<long long>(bis)};
    r.nBis = std::min(r.nBis, r.nVon + kMaxRasterLinien);
    return r;
}

QString Zahl(double v)
{
    return QString::number(std::round(v), 'f', 0);
}

} // namespace

void PlanRaster::Zeichne(QPainter& p, const PlanMassstab& m, const CPlanPainter::PlanAnzeigeKopie& anzeige,
                         const QFont& font, double L, double W, const double e[4], int x0, int y0,
                         const QRect& rcKnopfY)
{
    const int ux = m.GetUrsprung().x(), uy = m.GetUrsprung().y();
    p.save();
    const bool bDicht = m.IsDicht(anzeige.dRasterX);
    p.setPen(QPen(QColor(221, 221, 221), 1, bDicht ? Qt::SolidLine : Qt::DotLine));
    p.setFont(font);
    const QFontMetrics fm(font);
    const double Lu = L - (e[0] + e[2]), Wu = W - e[1] - e[3];
    // The labels step by as many lines as keep neighbours apart: the widest figure along the length (the
    // last one's), a line's height across; positions round down to whole pixels.
    const int cw = fm.horizontalAdvance(Zahl(std::max(Lu, 0.0) * 1000.0)), ch = fm.height();
    auto Schritt = [](int nNoetig, double dPixel) {
        return dPixel > 0.0 ? std::max(1, PixelZahl(std::ceil((nNoetig + 1) / dPixel))) : 1;
    };
    const int kx = Schritt(cw + kTextAbstand, m.PixelGenau(anzeige.dRasterX));
    const int ky = Schritt(ch + 2, m.PixelGenau(anzeige.dRasterY));
    struct Beschriftung
    {
        int x, y;
        QString text;
        Ausrichtung a;
    };
    std::vector<Beschriftung> texte;
    // Only the lines (and figures) on the part of the picture the painter reaches are drawn: a grid over a
    // load area far longer than the window costs no more than one over the window.
    const double dRand = cw + ch + kTextAbstand;
    const QRectF sicht = SichtbarerTeil(p).adjusted(-dRand, -dRand, dRand, dRand);
    const double dRasterX = anzeige.dRasterX, dRasterY = anzeige.dRasterY;
    const double dFaktor = m.Faktor();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const RasterIndizes ix =
        SichtbareRasterIndizes((sicht.left() - ux) / dFaktor, (sicht.right() - ux) / dFaktor, dRasterX);
    for (long long i = ix.nVon; i <= ix.nBis; ++i) {
        const double x = static_cast<double>(i) * dRasterX;
        if (!(x < Lu))
            break;
        const int px = m.Abgeschnitten(x);
        if (i != 0 && m.Abgeschnitten(Wu) > 0)
            p.drawLine(ux + px, uy, ux + px, uy + m.Abgeschnitten(Wu) - 1);
        if (anzeige.bRasterBeschriftung && i % kx == 0) {
            const QString t = Zahl(x * 1000.0);
            texte.push_back({ux + px, y0 + 4 + m.Abgeschnitten(W), t, Ausrichtung::Mitte});
            texte.push_back({m.Pixel(x) + ux, y0 - ch / 2 - 8, t, Ausrichtung::Mitte});
        }
    }
    // Lines from the far side count their distance from it.
    const double dOben = (sicht.top() - uy) / dFaktor, dUnten = (sicht.bottom() - uy) / dFaktor;
    const RasterIndizes iy = anzeige.nRasterSeite != 0
                                 ? SichtbareRasterIndizes(Wu - dUnten, Wu - dOben, dRasterY)
                                 : SichtbareRasterIndizes(dOben, dUnten, dRasterY);
    for (long long i = iy.nVon; i <= iy.nBis; ++i) {
        const double y = static_cast<double>(i) * dRasterY;
        if (!(y <= Wu + 1e-9))
            break;
        const int py = anzeige.nRasterSeite != 0 ? m.Abgeschnitten(Wu - y) - 1 : m.Abgeschnitten(y);
        // A usable area without length has no line across it (a line of no length would be a dot).
        if (i != 0 && m.Abgeschnitten(Lu) > 0)
            p.drawLine(ux, uy + py, ux + m.Abgeschnitten(Lu) - 1, uy + py);
        if (anzeige.bRasterBeschriftung && i % ky == 0)
            texte.push_back({x0 - 5, uy + py - ch / 2, Zahl(y * 1000.0), Ausrichtung::Rechts});
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::black);
    for (const Beschriftung& b : texte) {
        // A figure under the current load's value button would run into the button's: it is left out.
        const int w = fm.horizontalAdvance(b.text);
        const int l = b.a == Ausrichtung::Mitte ? b.x - w / 2 : b.a == Ausrichtung::Rechts ? b.x - w : b.x;
        if (QRect(l, b.y, w, ch).intersects(rcKnopfY))
            continue;
        ZeichneText(p, b.x, b.y, b.text, b.a);
    }
    p.restore();
}
