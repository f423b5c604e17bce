// The drawing of a semi-trailer: kingpin and axles.
#include "draw2d/CDIBAuflieger.h"

#include "draw2d/BeschriftungsPlatz.h"
#include "draw2d/CKoordSys.h"
#include "draw2d/FontTable.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/AchsPosition.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/Schwenkradius.h"
#include "platform/ResourceModule.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The room the front swing label keeps to the kingpin.
constexpr int kKingpinAbstand = 3;

} // namespace

namespace {

// The font comes from FontTable with the given height and weight, and then gets an underline.
QFont Unterstrichen(int nHoehe, int nGewicht)
{
    QFont font = FontTable::MakeFont("Microsoft Sans Serif", nHoehe, nGewicht);
    font.setUnderline(true);
    return font;
}

} // namespace

// The two fonts for print factor 1 are made once. DrawSchwenkradius makes new ones for any other
// factor.
CDIBAuflieger::CDIBAuflieger(const CFahrzeug* pFahrzeug)
    : CDIBFahrzeug(pFahrzeug), m_fontNormal(Unterstrichen(12, 400)), m_fontWarnung(Unterstrichen(14, 700))
{
}

// The towing vehicle's drawing exists only when Create found a truck or tractor partner.
int CDIBAuflieger::GetDrawLength(int nPixProMeter, double dZoom) const
{
    return m_pZugfahrzeug ? m_pZugfahrzeug->GetDrawLength(nPixProMeter, dZoom) : 0;
}

std::string CDIBAuflieger::AchsName(int i) const
{
    // Record 0 is the kingpin with its own text. Records 1 to 5 get numbered axle names, and any
    // later record gets one shared text.
    return AchsNameNachKupplung(i, 61191u, 5);
}

void CDIBAuflieger::Draw(QPainter& painter, int x, int y, CKoordSys* pKoordSys, const STupel& scale,
                         double dZoom, int n, IPlanDrawView* pView, bool bTeilweise)
{
    DrawMitErsterAchse(painter, x, y, pKoordSys, scale, dZoom, n, pView, bTeilweise);
}

void CDIBAuflieger::DrawErsteAchse(QPainter& painter, const SErsteAchse& a)
{
    // The kingpin rectangle is emptied first, so a draw without the picture leaves it empty.
    // Record 0 then keeps the rectangle DrawAchsen gave it.
    m_rcKingpin = QRect();
    QRect rcKingpin;
    if (a.pBild) {
        // The kingpin, scaled to the ruler, hangs under the floor at its model position.
        const CMemBm& bm = *a.pBild;
        // The picture appears at its own size when the ruler is 129 px per metre at zoom 1. At 258
        // px/m it is drawn twice as large.
        const double f = a.sx / 129 * a.z;
        const int w = PixelZahl(bm.GetWidth() * f), h = PixelZahl(bm.GetHeight() * f);
        // The position is rounded to pixels before the x scale factor is applied, then rounded
        // again.
        const int kx = a.x + PixelZahl(PixelZahl(a.sx * GetAchsPositionAbsolut(*m_pFahrzeug, 0) * a.z) *
                                       a.scale.m_dFaktorX);
        const QRect rc(kx - w / 2, a.y + 1, w, h);
        bm.DrawTransparent(painter, rc.x(), rc.y(), rc.width(), rc.height(), RGB(255, 255, 255));
        rcKingpin = rc;
        m_rcKingpin = painter.worldTransform().mapRect(rc);
        // The record's hit rectangle is the kingpin grown by 5 device pixels on each side.
        m_lstAchsen[0].m_rc = m_rcKingpin.adjusted(-5, -5, 5, 5);
    }
    // This is called even without a picture. An empty rcKingpin then leaves the label at the row's
    // start.
    DrawSchwenkradius(painter, a.x, a.y, &a.view, rcKingpin);
}

void CDIBAuflieger::DrawSchwenkradius(QPainter& painter, int x, int y, IPlanDrawView* pView,
                                      const QRect& rcKingpin)
{
    // The tooltip and the state are cleared before any early return, so a skipped label leaves no
    // stale tooltip, rectangle or warning.
    pView->RemoveToolTip(kToolSchwenkradius);
    m_rcSchwenkradius = QRect();
    m_bSchwenkradiusWarnung = false;
    const CQOR1Doc* doc = pView->GetDocument();
    if (!ResourceModule::GermanInterface() || pView->IsBildExport() || !doc ||
        doc->GetAktivFahrzeugArt() != 2)
        return;
    m_bSchwenkradiusWarnung = Schwenkradius::IsUeberschritten(*m_pFahrzeug);
    // A print or another zoom enlarges the screen's font with the picture.
    QFont font = m_bSchwenkradiusWarnung ? m_fontWarnung : m_fontNormal;
    // Any print factor other than 1 builds the fonts anew. A factor of 2 makes them 24 or 28 high.
    if (const double dGross = pView->GetDruckFaktor(); dGross != 1.0) {
        font = Unterstrichen(PixelZahl((m_bSchwenkradiusWarnung ? 14 : 12) * dGross),
                             m_bSchwenkradiusWarnung ? 700 : 400);
    }
    const QString text = QString::fromStdString(FormatS("$S", 1, kTextSchwenkradius));
    const QFontMetrics fm(font);
    // At the front under the floor line, moved behind the kingpin where it hangs there.
    const int w = fm.horizontalAdvance(text), xText = x + (IsAktiv(pView) ? 10 : 1);
    // The row is wide enough to hold the text behind the kingpin. With xText 10, kingpin right 40
    // and w 50, it becomes 40 + 1 + 3 + 50 − 10 = 84 px wide.
    const QRect zeile(xText, y + 1, std::max(w, rcKingpin.right() + 1 + kKingpinAbstand + w - xText),
                      fm.height());
    QRect rc = BeschriftungsPlatz::Lege(
                   {zeile}, {rcKingpin.adjusted(-kKingpinAbstand, 0, kKingpinAbstand, 0)}, text, w, nullptr)
                   .rc;
    // When the placement answers a null rectangle, the text stands at the row's start anyway.
    if (rc.isNull())
        rc = QRect(zeile.topLeft(), QSize(w, fm.height()));
    painter.setFont(font);
    painter.setPen(m_bSchwenkradiusWarnung ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter.drawText(rc, Qt::AlignLeft | Qt::AlignTop, text);
    // The label's device rectangle is kept for GetSchwenkradiusRect and is also what the tooltip
    // covers.
    m_rcSchwenkradius = painter.worldTransform().mapRect(rc);
    pView->AddTextRect(m_rcSchwenkradius);
    pView->SetToolTip(kToolSchwenkradius, m_rcSchwenkradius, std::string());
}
