// The drawing of a drawbar trailer: its axles, the first with its drawbar.
#include "draw2d/CDIBAnhaenger.h"

#include "draw2d/CKoordSys.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/AchsPosition.h"
#include "model/vehicle/CFahrzeug.h"

#include <QPainter>

#include <algorithm>

CDIBAnhaenger::CDIBAnhaenger(const CFahrzeug* pFahrzeug) : CDIBFahrzeug(pFahrzeug) {}

// Example: an axle-1 distance of 1.2 m with 100 px/m and zoom 1 leaves 0.67 m, which is 67 px. Any
// axle-1 distance beyond 1.87 m gives 0.
int CDIBAnhaenger::GetDrawLength(int nPixProMeter, double dZoom) const
{
    const double d = 1.87 - m_pFahrzeug->GetAchse1Abstand();
    return d < 0.0 ? 0 : PixelZahl(nPixProMeter * d * dZoom);
}

// The first nVorn records are front axles and the rest are rear axles. A group is numbered only
// when it has more than one axle, and rear numbers restart at 1. With 2 front axles of 5, index 3
// becomes the rear name with 2.
std::string CDIBAnhaenger::AchsName(int i) const
{
    const int nVorn = m_pFahrzeug->GetAnzahlVorderachsen();
    const int nHinten = std::clamp(m_pFahrzeug->GetAchsanzahl(), 0, CFahrzeug::MAX_ACHSEN) - nVorn;
    const bool bVorn = i < nVorn;
    const std::string text = FormatS("$S", 1, bVorn ? 11u : 12u);
    if ((bVorn ? nVorn : nHinten) > 1)
        return FormatChecked("%s %i", {text, bVorn ? i + 1 : i + 1 - nVorn});
    return text;
}

void CDIBAnhaenger::Draw(QPainter& painter, int x, int y, CKoordSys* pKoordSys, const STupel& scale,
                         double dZoom, int n, IPlanDrawView* pView, bool bTeilweise)
{
    DrawMitErsterAchse(painter, x, y, pKoordSys, scale, dZoom, n, pView, bTeilweise);
}

void CDIBAnhaenger::DrawErsteAchse(QPainter& painter, const SErsteAchse& a)
{
    // The first axle with its drawbar reaching forward.
    if (!a.pBild)
        return;
    const CMemBm& bm = *a.pBild;
    const double sx = a.sx, z = a.z;
    // ax is the x of record 0 on the plan: its absolute position times the ruler, zoom and x scale
    // factor.
    const int ax = a.x + PixelZahl(sx * GetAchsPositionAbsolut(*m_pFahrzeug, 0) * z * a.scale.m_dFaktorX);
    // A print enlarges the screen's picture sizes and distances with the rest of the drawing.
    const double k = a.view.GetDruckFaktor();
    // The wheel width comes from axle picture 1, or 40 px without it, and is enlarged by the print
    // factor like the offsets below.
    const int wheel = PixelZahl((m_pAchsBild[1] ? m_pAchsBild[1]->GetWidth() : 40) * k);
    QRect rc;
    // An export scales the drawbar picture by sx / 194 and puts its left edge 1.95 m of ruler
    // ahead of the axle. The screen puts it 95 px, times the print factor, ahead of the wheel's
    // left edge.
    if (a.view.IsBildExport()) {
        const double f = sx / 194;
        rc = QRect(ax - PixelZahl(sx * 1.95 * z), a.nTopY - PixelZahl(sx * 2 / 194),
                   PixelZahl(bm.GetWidth() * f), PixelZahl(bm.GetHeight() * f));
    } else {
        rc = QRect(ax - wheel / 2 - PixelZahl(95 * k), a.nTopY - PixelZahl(3 * k),
                   PixelZahl(bm.GetWidth() * k), PixelZahl(bm.GetHeight() * k));
    }
    // White pixels of the picture are left undrawn.
    bm.DrawTransparent(painter, rc.x(), rc.y(), rc.width(), rc.height(), RGB(255, 255, 255));
    // The record keeps the wheel's rectangle.
    m_lstAchsen[0].m_rc = painter.worldTransform().mapRect(
        QRect(ax - wheel / 2, a.y + PixelZahl(69 * z * a.scale.m_dFaktorY), wheel, wheel));
}
