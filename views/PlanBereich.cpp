// The usable range of the load area on the plan.
#include "views/PlanBereich.h"

#include "views/PlanMassstab.h"

#include "model/vehicle/CFahrzeug.h"
#include "ui/ResourcePictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

// The payload curve's usable range, along (x) and across (y), goes through the scale and is
// shifted by the origin correction. Ecken makes the right and bottom edges exclusive.
QRect PlanBereich::Rect(const CFahrzeug* f, const PlanMassstab& m)
{
    if (!f)
        return QRect();
    const CNutzlastKurve& k = f->GetNutzlastKurve();
    const int l = m.Abgeschnitten(k.GetNutzbarVon() + 1e-11) + m.GetUrsprungKorr().x();
    const int t = m.Abgeschnitten(k.GetNutzbarQuerVon() + 1e-11) + m.GetUrsprungKorr().y();
    const int r = m.Abgeschnitten(k.GetNutzbarBis() + 1e-11) + m.GetUrsprungKorr().x();
    const int b = m.Abgeschnitten(k.GetNutzbarQuerBis() + 1e-11) + m.GetUrsprungKorr().y();
    return Ecken(l, t, r, b);
}

void PlanBereich::ZeichneLadeflaeche(QPainter& p, const CFahrzeug* f, const PlanMassstab& m,
                                     int nNutzbarerBereich)
{
    if (!f)
        return;
    const double L = f->GetLFLaenge(), W = f->GetLFBreite();
    // The load area's size is taken less its edge distances, 2 and 0 along and 3 and 1 across. The
    // along size goes through Abgeschnitten, the across size through Versatz.
    const int w = m.Abgeschnitten(L - (f->GetRandabstand(2) + f->GetRandabstand(0)) + 1e-10);
    const int h = m.Versatz(W - (f->GetRandabstand(3) + f->GetRandabstand(1)) + 1e-9);
    // A load area of zero or negative pixels is skipped before any image is made.
    if (w <= 0 || h <= 0)
        return;
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(QColor(130, 0, 0));
    // The range is coloured only when the payload curve has points and both flags are set. For
    // example, nNutzbarerBereich 6 colours it, while 2 alone leaves the area red.
    if (!f->GetNutzlastKurve().GetPunkte().IsEmpty() && (nNutzbarerBereich & 2) && (nNutzbarerBereich & 4)) {
        // Shifting by the origin moves the content-pixel rectangle into the image's own
        // coordinates, whose (0, 0) is the load area's corner.
        const QRect br = Rect(f, m).translated(-m.GetUrsprung());
        QPainter bp(&bild);
        // The band spans the full image height over the usable columns, and the usable rectangle
        // is then painted over it.
        bp.fillRect(QRect(br.left(), 0, br.width(), h), QColor(252, 198, 12));
        bp.fillRect(br, QColor(31, 198, 13));
    }
    DrawShadedBitmap(p, m.GetUrsprung().x(), m.GetUrsprung().y(), w, h, bild);
}

void PlanBereich::ZeichneBox(QPainter& p, const CFahrzeug& V, const PlanMassstab& m, float fQuerAbstand,
                             double W, const double e[4], int x0, int y0)
{
    const float fe = fQuerAbstand;
    if (!std::isfinite(fe))
        return;
    // Each side's distance is capped by half the width less that side's edge distance. With W =
    // 2.4, e[1] = 0.1 and fQuerAbstand 2, eU is 1.1, so top lies at 0.1 m.
    const double eU = std::min(static_cast<double>(fe), W / 2 - e[1]);
    const double eL = std::min(static_cast<double>(fe), W / 2 - e[3]);
    const int top = m.Abgeschnitten(W / 2 - eU) + y0, bottom = m.Abgeschnitten(eL + W / 2) + y0;
    const int left = m.Abgeschnitten(V.GetNutzlastKurve().GetNutzbarVon()) + x0,
              right = m.Abgeschnitten(V.GetNutzlastKurve().GetNutzbarBis()) + x0;
    p.save();
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 255, 193));
    // The outline is drawn first with a plain pen. The fill is then ANDed with the pixels already
    // there, so what lies beneath the box stays visible, tinted.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawRect(Ecken(left, top, right, bottom));
    // Restoring keeps the pen, brush and composition mode from reaching later drawing.
    p.restore();
}
