// The drawing of a rigid truck: cab, wheels and trailer coupling.
#include "draw2d/CDIBZugmaschine.h"

#include "draw2d/CKoordSys.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"

#include <QPainter>
#include <QRegion>

CDIBZugmaschine::CDIBZugmaschine(const CFahrzeug* pFahrzeug) : CDIBFahrzeug(pFahrzeug) {}

int CDIBZugmaschine::GetDrawLength(int nPixProMeter, double dZoom) const
{
    const double a = m_pFahrzeug->GetAchse1Abstand();
    // A cab picture that has a picture takes precedence, and its front length alone sets the draw
    // length.
    if (m_pFahrzeug->GetFahrerhausBild() && m_pFahrzeug->GetFahrerhausBild()->HatBild())
        return PixelZahl(m_pFahrzeug->GetFahrerhausBild()->GetVorbauLaenge() * nPixProMeter * dZoom);
    // For example, an axle-1 distance of 1.2 m, not IsArt5, at 40 px/m and zoom 1 gives (1.2 +
    // 1.58) × 40 = 111.2, rounded by PixelZahl.
    return PixelZahl((a + (m_pFahrzeug->IsArt5() ? 0.98 : 1.58)) * nPixProMeter * dZoom);
}

int CDIBZugmaschine::VorderGruppe() const
{
    // Axle 0 always counts. The group grows while the next axle is flagged and stops at the first
    // unflagged one, the axle count or MAX_ACHSEN; with flags [-, true, false] and 3 axles the
    // result is 2.
    int n = 1;
    while (n < m_pFahrzeug->GetAchsanzahl() && n < CFahrzeug::MAX_ACHSEN &&
           m_pFahrzeug->GetAchsGeometrie().bVorderGruppe[n])
        ++n;
    return n;
}

std::string CDIBZugmaschine::AchsName(int i) const
{
    const int nVorn = VorderGruppe();
    // A single front axle gets the plain front name, while a front group is numbered. Axles behind
    // the group restart their count: with nVorn 2, axle index 2 becomes rear 1.
    if (i == 0)
        return nVorn == 1 ? FormatS("$S", 1, 11u) : FormatS("$S 1", 1, 11u);
    if (i < CFahrzeug::MAX_ACHSEN && m_pFahrzeug->GetAchsGeometrie().bVorderGruppe[i])
        return FormatChecked("%s %i", {FormatS("$S", 1, 11u), i + 1});
    return FormatChecked("%s %i", {FormatS("$S", 1, 12u), i + 1 - nVorn});
}

void CDIBZugmaschine::Draw(QPainter& painter, int x, int y, CKoordSys* pKoordSys, const STupel& scale,
                           double dZoom, int n, IPlanDrawView* pView, bool bTeilweise)
{
    CDIBFahrzeug::Draw(painter, x, y, pKoordSys, scale, dZoom, n, pView, bTeilweise);
    if (bTeilweise || !pKoordSys || !pView)
        return;
    painter.save();
    // The cab comes before the coupling, so the tractor's cab rectangle exists when its
    // DrawKupplung places the load label.
    DrawFahrerhaus(painter, x, y, pKoordSys, dZoom, pView);
    const double sx = pKoordSys->m_nPixProMeter;
    SAchsLayout layout;
    layout.nErsteMitBild = 1;
    layout.nBildVersatz = 1;
    if (m_pFahrzeug->IsArt5()) {
        layout.nTopY = y - PixelZahl(sx * 0.15 * dZoom);
        // The IsArt5 pictures are additionally scaled by sx/400.
        layout.dBildSkala = sx / 400.0;
    } else {
        layout.nTopY = y + PixelZahl(sx * 0.38 * dZoom);
    }
    DrawAchsen(painter, x, y, pKoordSys, scale, dZoom, pView, layout);
    DrawKupplung(painter, x, y, pKoordSys, scale, dZoom, pView);
    painter.restore();
}

void CDIBZugmaschine::DrawFahrerhaus(QPainter& painter, int x, int y, const CKoordSys* pKoordSys,
                                     double dZoom, IPlanDrawView* /*pView*/)
{
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom;
    const bool b5 = m_pFahrzeug->IsArt5();
    const CMemBm& cab = m_bm[b5 ? kBmFahrerhaus5 : kBmFahrerhaus];
    if (!cab.IsLoaded())
        return;
    // The cab picture carries the front wheel: it grows with the zoom and stands with that wheel on
    // axle 1, on screen, in print and in the report picture alike.
    const double k = BildFaktor(sx, z, b5 ? sx / 400.0 : 0.0);
    const int w = PixelZahl(cab.GetWidth() * k), h = PixelZahl(cab.GetHeight() * k);
    const int achse1 = x + PixelZahl(sx * m_pFahrzeug->GetAchsPosition(0) * z);
    const int radX = b5 ? kVanRadX : kLkwRadX, oben = b5 ? kVanOben : kLkwOben;
    const QRect rc(achse1 - PixelZahl(radX * k), y - PixelZahl(oben * k), w, h);
    // The cab ends at the load area's front above its floor: a van's cab picture reaches further back,
    // over the payload chart drawn above the load area.
    painter.save();
    // When the cab reaches right of x, the part right of x above the floor (rows up to y - 1) is
    // clipped away, while the part below the floor still draws.
    if (rc.right() >= x)
        painter.setClipRegion(
            QRegion(rc).subtracted(QRegion(QRect(QPoint(x, rc.top()), QPoint(rc.right(), y - 1)))),
            Qt::IntersectClip);
    cab.StretchDraw(painter, rc.left(), rc.top(), w, h, SRCAND, COLORONCOLOR);
    painter.restore();
}

void CDIBZugmaschine::DrawKupplung(QPainter& painter, int x, int y, const CKoordSys* pKoordSys,
                                   const STupel& scale, double dZoom, IPlanDrawView* pView)
{
    const CFahrzeug* v = m_pFahrzeug;
    const CFahrzeug* pAnh = v->GetDokAnhaenger();
    // A coupling is drawn when there is a positive coupling load or a document trailer; otherwise
    // the coupling hot spot is cleared and nothing is drawn.
    const bool bKupplung = v->m_dKupplungslast1 > 0.0 || pAnh != nullptr;
    if (!bKupplung) {
        pView->SetHotSpot(IPlanDrawView::kHotKupplung, QRect());
        return;
    }
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom, s1 = scale.m_dFaktorX, s2 = scale.m_dFaktorY;
    const bool b5 = v->IsArt5();
    bool bUeber = false;
    // The overload check skips kAnhaenger trailers, and here a front-axle load equal to the
    // coupling load already counts as over.
    if (pView->HasTowingPair() && pAnh && pAnh->GetArt() != FahrzeugArt::kAnhaenger) {
        double dVorn = 0.0, dHinten = 0.0;
        pAnh->CalcAchslastenBeladen(&dVorn, &dHinten);
        bUeber = dVorn >= v->m_dKupplungslast1;
    }
    const CMemBm& bm =
        m_bm[b5 ? (bUeber ? kBmKupplung5Ueber : kBmKupplung5) : (bUeber ? kBmKupplungUeber : kBmKupplung)];
    QRect rc;
    if (b5) {
        // An IsArt5 vehicle's coupling sits at the load-area length, with its size scaled by
        // sx/400 only and not by zoom.
        rc = QRect(x + PixelZahl(v->GetLFLaenge() * sx * z), y, PixelZahl(bm.GetWidth() * sx / 400),
                   PixelZahl(bm.GetHeight() * sx / 400));
    } else {
        // A kAnhaenger trailer uses a fixed 0.25 m coupling distance. For example, a 6 m load area
        // with a 0.5 m distance puts the left edge at 6 - 0.5 - 0.15 = 5.35 m.
        const double cd = (pAnh && pAnh->GetArt() == FahrzeugArt::kAnhaenger) ? 0.25 : v->m_dKupplungsabstand;
        rc = QRect(x + PixelZahl(s1 * (v->GetLFLaenge() - cd - 0.15) * sx * z), y + PixelZahl(sx * 0.38 * z),
                   PixelZahl(PixelZahl(bm.GetWidth() * 1.6 * z * s1) * sx / 194),
                   PixelZahl(PixelZahl(bm.GetHeight() * 1.5 * z * s2) * sx / 194));
    }
    bm.DrawTransparent(painter, rc.x(), rc.y(), rc.width(), rc.height(), RGB(255, 255, 255));
    // The hot spot is set only for the document's own vehicle when its trailer is not a
    // kAnhaenger; otherwise it is cleared.
    const bool bEigene = pView->GetDocument() && pView->GetDocument()->GetFahrzeug() == v;
    if (bEigene && !(pAnh && pAnh->GetArt() == FahrzeugArt::kAnhaenger))
        pView->SetHotSpot(IPlanDrawView::kHotKupplung, painter.worldTransform().mapRect(rc));
    else
        pView->SetHotSpot(IPlanDrawView::kHotKupplung, QRect());
}
