// The drawing of a rigid-drawbar trailer: drawbar and axles, the coupling point as the first record.
#include "draw2d/CDIBStarrdeichsel.h"

#include "draw2d/CKoordSys.h"
#include "draw2d/FontTable.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"

#include <QPainter>

#include <algorithm>

CDIBStarrdeichsel::CDIBStarrdeichsel(const CFahrzeug* pFahrzeug)
    : CDIBFahrzeug(pFahrzeug), m_fontHinweis(FontTable::MakeFont("Microsoft Sans Serif", 12))
{
    // Only the hint font is underlined; the underline is set once here.
    m_fontHinweis.setUnderline(true);
}

int CDIBStarrdeichsel::GetDrawLength(int nPixProMeter, double dZoom) const
{
    const double a = m_pFahrzeug->GetAchse1Abstand();
    // A negative axle-1 distance gives a draw length of 0 instead of a negative width.
    return a < 0.0 ? 0 : PixelZahl(nPixProMeter * a * dZoom);
}

std::string CDIBStarrdeichsel::AchsName(int i) const
{
    return AchsNameNachKupplung(i, 15u, 3);
}

void CDIBStarrdeichsel::DrawDeichsel(QPainter& painter, const QPoint& front, const QSize& scale, double dZoom)
{
    const int x = front.x(), y = front.y(), s = scale.width();
    const double z = dZoom;
    const CFahrzeug* pZug = m_pFahrzeug->GetPartner();
    const double dKuppl = m_pFahrzeug->GetAchse1Abstand();
    // The polygon is rebuilt on every call; GetDeichsel returns the last one built.
    m_Deichsel.clear();
    // Two shapes are possible: a ten-point bar with a raised slanted part, or a seven-point
    // outline when the partner is of the IsArt5 kind.
    if (!(pZug && pZug->IsArt5())) {
        // e is the drawbar's far end, dKuppl metres ahead of the front; for s 40, zoom 1 and
        // dKuppl 2, e = x - 80.
        const int e = x - PixelZahl(dKuppl * s * z);
        // The thicknesses are integer fractions of s: s = 200 gives t2 = 2 and t3 = 3, and any s
        // below 96 makes t2 zero.
        const int b = y + PixelZahl(0.6 * s * z), t2 = (2 * s) / 192, t3 = (3 * s) / 192;
        // k equals the rise and the run of the slanted part, so it climbs at 45 degrees. With s
        // 100 and zoom 1: b = y + 60, h = 33, t2 = t3 = 0, so k = 27.
        const int h = PixelZahl(0.33 * s * z), k = b - h - t3 - t2 - y, L = PixelZahl(s * z);
        const int e3 = e + PixelZahl(0.3 * s * z);
        m_Deichsel << QPoint(e, b - t2) << QPoint(e3, b - t2) << QPoint(e3, b - t3 - t2)
                   << QPoint(x, b - t3 - t2) << QPoint(x + k, b - k - t3 - t2)
                   << QPoint(x + L + k, b - k - t3 - t2) << QPoint(x + L - 2 * t3 - 2 * t2, b + t3 + t2)
                   << QPoint(e3, b + t3 + t2) << QPoint(e3, b + t2) << QPoint(e, b + t2);
    } else {
        // All three offsets are fractions of s/400, grown with the zoom.
        const int u = PixelZahl(s * 16 / 400.0 * z), v = PixelZahl(s * 36 / 400.0 * z),
                  w = PixelZahl(s * 32 / 400.0 * z);
        // The end reaches 4 pixels further than the coupling distance alone.
        const int e = x - (PixelZahl(dKuppl * s * z) + 4);
        m_Deichsel << QPoint(x, y) << QPoint(e, y) << QPoint(e, y + u) << QPoint(e + v, y + u)
                   << QPoint(e + v + u, y + 2 * u) << QPoint(x - w, y + 2 * u) << QPoint(x, y + 2 * u + w);
    }
    // The pen and brush changes are kept inside save/restore, so they do not leak to later
    // drawing.
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(m_Deichsel);
    painter.restore();
}

void CDIBStarrdeichsel::Draw(QPainter& painter, int x, int y, CKoordSys* pKoordSys, const STupel& scale,
                             double dZoom, int n, IPlanDrawView* pView, bool bTeilweise)
{
    CDIBFahrzeug::Draw(painter, x, y, pKoordSys, scale, dZoom, n, pView, bTeilweise);
    // The base drawing always runs; a partial draw, or a missing coordinate system or view, stops
    // before the drawbar and axles.
    if (bTeilweise || !pKoordSys || !pView)
        return;
    painter.save();
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom;
    // The QSize carries pixels per metre and per tonne, but DrawDeichsel reads only its width.
    DrawDeichsel(painter, QPoint(x, y), QSize(pKoordSys->m_nPixProMeter, pKoordSys->m_nPixProTonne), dZoom);
    SAchsLayout layout;
    const CFahrzeug* pZug = m_pFahrzeug->GetPartner();
    // The axle pictures start higher for an IsArt5 partner (0.15 m above y) than otherwise (0.38 m
    // below y).
    layout.nTopY = (pZug && pZug->IsArt5()) ? y - PixelZahl(sx * 0.15 * z) : y + PixelZahl(sx * 0.38 * z);
    layout.nErsteMitBild = 1;
    layout.nBildVersatz = 1;
    DrawAchsen(painter, x, y, pKoordSys, scale, dZoom, pView, layout);
    if (!m_lstAchsen.empty()) {
        // The coupling point, the head of the list, ahead of the load-area front.
        const QPoint p(x - PixelZahl(PixelZahl(m_pFahrzeug->GetAchse1Abstand() * sx * z) * scale.m_dFaktorX),
                       y + 28);
        // Record 0 gets a 21 × 21 hot rectangle centred on the coupling point, in device
        // coordinates.
        m_lstAchsen[0].m_rc = painter.worldTransform().mapRect(QRect(p.x() - 10, p.y() - 10, 21, 21));
    }
    painter.restore();
}
