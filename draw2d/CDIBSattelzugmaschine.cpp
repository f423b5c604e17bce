// The drawing of a semi-trailer tractor: cab, wheels, fifth wheel and its permissible load.
#include "draw2d/CDIBSattelzugmaschine.h"

#include "draw2d/CKoordSys.h"
#include "draw2d/FontTable.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CSattelzugmaschine.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

CDIBSattelzugmaschine::CDIBSattelzugmaschine(const CFahrzeug* pFahrzeug)
    : CDIBZugmaschine(pFahrzeug), m_fontSattel(FontTable::MakeFont("Segoe UI", 15))
{
}

int CDIBSattelzugmaschine::SattelPixel(const CFahrzeug* pFahrzeug, double dPixProMeter, double dZoom,
                                       double s1)
{
    // A vehicle that really is a CSattelzugmaschine gives its own fifth-wheel position; any other
    // vehicle uses the corrected wheelbase minus the coupling distance. For example, a wheelbase
    // of 3.6 m and a coupling distance of 0.5 m give 3.1 m, and at 40 px/m, zoom 1 and s1 1 that
    // is PixelZahl(124).
    const auto* p = dynamic_cast<const CSattelzugmaschine*>(pFahrzeug);
    const double dX =
        p ? p->GetSattelX() : pFahrzeug->GetRadstandKorrigiert() - pFahrzeug->m_dKupplungsabstand;
    return PixelZahl(dPixProMeter * dX * dZoom * s1);
}

void CDIBSattelzugmaschine::DrawFahrerhaus(QPainter& painter, int x, int y, const CKoordSys* pKoordSys,
                                           double dZoom, IPlanDrawView* /*pView*/)
{
    const CMemBm& cab = m_bm[kBmFahrerhaus];
    // Reset first, so a missing cab bitmap leaves the rectangle empty; DrawKupplung clamps the
    // load label against it only when it is non-empty.
    m_rcFahrerhaus = QRect();
    if (!cab.IsLoaded())
        return;
    // As the truck's: the picture's front wheel on axle 1, grown with the zoom.
    const double sx = pKoordSys->m_nPixProMeter;
    const double k = BildFaktor(sx, dZoom);
    const int achse1 = x + PixelZahl(sx * m_pFahrzeug->GetAchsPosition(0) * dZoom);
    const QRect rc(achse1 - PixelZahl(kLkwRadX * k), y - PixelZahl(kLkwOben * k),
                   PixelZahl(cab.GetWidth() * k), PixelZahl(cab.GetHeight() * k));
    cab.StretchDraw(painter, rc.x(), rc.y(), rc.width(), rc.height(), SRCAND, COLORONCOLOR);
    // Kept in device coordinates through the world transform; DrawKupplung maps it back with the
    // inverse transform before comparing it with painter coordinates.
    m_rcFahrerhaus = painter.worldTransform().mapRect(rc);
}

void CDIBSattelzugmaschine::DrawKupplung(QPainter& painter, int x, int y, const CKoordSys* pKoordSys,
                                         const STupel& scale, double dZoom, IPlanDrawView* pView)
{
    const CFahrzeug* v = m_pFahrzeug;
    const CQOR1Doc* doc = pView->GetDocument();
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom, s1 = scale.m_dFaktorX, s2 = scale.m_dFaktorY;
    bool bUeber = false;
    // The overload picture is chosen only with a towing pair whose document vehicle is not this
    // tractor. That vehicle's loaded front-axle load must strictly exceed this tractor's
    // m_dKupplungslast1.
    if (pView->HasTowingPair() && doc && doc->GetFahrzeug() && doc->GetFahrzeug() != v) {
        double dVorn = 0.0, dHinten = 0.0;
        doc->GetFahrzeug()->CalcAchslastenBeladen(&dVorn, &dHinten);
        bUeber = dVorn > v->m_dKupplungslast1;
    }
    const CMemBm& bm = m_bm[bUeber ? kBmSattelUeber : kBmSattel];
    // The picture is 1.5 times its bitmap size, scaled only by the two scale factors and not by
    // pixels per metre or zoom.
    const int w = PixelZahl(bm.GetWidth() * 1.5 * s1), h = PixelZahl(bm.GetHeight() * 1.5 * s2);
    const int cx = x + SattelPixel(v, sx, z, s1);
    // Centred horizontally on SattelPixel, with the top 0.35 m below y, scaled by zoom, the Y
    // factor and pixels per metre.
    const QRect rc(cx - w / 2, y + PixelZahl(z * 0.35 * s2 * sx), w, h);
    // Cleared before the export check: a picture export with a towing pair draws no fifth wheel,
    // leaves this rectangle empty and sets no fifth-wheel hot spot.
    m_rcSattel = QRect();
    if (!(pView->IsBildExport() && pView->HasTowingPair())) {
        bm.DrawTransparent(painter, rc.x(), rc.y(), rc.width(), rc.height(), RGB(255, 255, 255));
        m_rcSattel = painter.worldTransform().mapRect(rc);
        pView->SetHotSpot(IPlanDrawView::kHotSattel, m_rcSattel);
    }
    // The permissible fifth-wheel load, while a motor vehicle is worked on.
    if (doc && doc->GetAktivFahrzeugArt() == 1) {
        // The value comes from the document's first vehicle if there is one, else from this one;
        // times 1000 it is printed as kg, so 12.5 shows as "12500 kg".
        const CFahrzeug* pVorn = doc->GetFirstFahrzeug() ? doc->GetFirstFahrzeug() : v;
        const QString value =
            QString::fromStdString(FormatChecked("%.0f kg", {pVorn->m_dKupplungslast1 * 1000}));
        // A print or another zoom enlarges the screen's font with the picture.
        const double dGross = pView->GetDruckFaktor();
        // The cached 15-point font serves only a factor of exactly 1.0; a factor of 2 builds a
        // font of PixelZahl(30).
        const QFont font =
            dGross == 1.0 ? m_fontSattel : FontTable::MakeFont("Segoe UI", PixelZahl(15 * dGross));
        painter.setFont(font);
        const QFontMetrics fm(font);
        const int tw = fm.horizontalAdvance(value);
        // This is the same position rule as SattelPixel, but kept in metres and converted by the
        // view's MetresToPixels, without zoom or scale factors.
        const double dX = dynamic_cast<const CSattelzugmaschine*>(v)
                              ? static_cast<const CSattelzugmaschine*>(v)->GetSattelX()
                              : v->GetRadstandKorrigiert() - v->m_dKupplungsabstand;
        // The label sits one text height above y, and is lowered by 0.35 m when the vehicle has no
        // document trailer.
        int ty = y - fm.height();
        if (!v->GetDokAnhaenger())
            ty += pView->MetresToPixels(0.35);
        // Centred over the fifth wheel, but not over the cab of a fifth wheel moved far forwards.
        int tx = x + pView->MetresToPixels(dX) - tw / 2;
        // This relies on Draw calling DrawFahrerhaus before DrawKupplung. The label's left edge is
        // pushed one pixel past the cab's right edge.
        if (!m_rcFahrerhaus.isEmpty())
            tx = std::max(tx, painter.worldTransform().inverted().mapRect(m_rcFahrerhaus).right() + 1);
        const QRect rcText(tx, ty, tw, fm.height());
        // The white fill hides drawing beneath the value.
        painter.fillRect(rcText, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(rcText, Qt::AlignLeft | Qt::AlignTop, value);
        const QString unit = QString::fromStdString(FormatS("$S", 1, 573u));
        // The unit follows the value after a 5-pixel gap, scaled by the print factor.
        const QRect rcUnit(rcText.right() + 1 + PixelZahl(5 * dGross), ty, fm.horizontalAdvance(unit),
                           fm.height());
        painter.drawText(rcUnit, Qt::AlignLeft | Qt::AlignTop, unit);
        // Both text rectangles are registered in device coordinates; only the value's rectangle
        // becomes the load hot spot.
        pView->AddTextRect(painter.worldTransform().mapRect(rcText));
        pView->AddTextRect(painter.worldTransform().mapRect(rcUnit));
        pView->SetHotSpot(IPlanDrawView::kHotSattellast, painter.worldTransform().mapRect(rcText));
    }
}
