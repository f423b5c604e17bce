// The dimension lines under the vehicle and their labels.
#include "draw2d/CBemassung.h"

#include "draw2d/FontTable.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

QString CBemassung::Millimetres(double dMetres)
{
    return QString::fromStdString(FormatChecked("%.0f", {dMetres * 1000}));
}

// Nothing is drawn without a document or a view. An image export measures the document's active
// vehicle. On screen it measures the document's vehicle, or its towing vehicle when the view shows
// a towing pair with index 2 active and a towing vehicle exists; the origin then moves left by the
// trailer offset, so the towing vehicle's measures stand under its own drawing.
void CBemassung::Draw(QPainter& painter, int x, int y, int nScale, const STupel& scale, double dZoom,
                      IPlanDrawView* pView)
{
    if (!m_pDoc || !pView)
        return;
    const double z = dZoom, xf = scale.m_dFaktorX, yf = scale.m_dFaktorY;
    // Metres to pixels along the plan: ruler pixels per metre × x scale factor × zoom. For
    // example, nScale 100, xf 1 and z 0.5 turn 2 m into 100 px.
    auto px = [&](double m) { return PixelZahl(nScale * m * xf * z); };

    const CFahrzeug* v = nullptr;
    if (pView->IsBildExport()) {
        v = m_pDoc->GetAktivFahrzeug(false);
    } else {
        v = m_pDoc->GetFahrzeug();
        if (pView->HasTowingPair() && pView->GetViewAktivIndex() == 2 && m_pDoc->GetZugfahrzeug()) {
            v = m_pDoc->GetZugfahrzeug();
            x -= px(m_pDoc->GetAnhaengerVersatz());
        }
    }
    if (!v)
        return;
    painter.save();
    // The label font grows with the zoom: 60 × z pixels high.
    painter.setFont(FontTable::MakeFont("Segoe UI", PixelZahl(60 * z)));
    const QPen rot(QColor(255, 0, 0), 1);

    const int art = v->GetArt();
    // Only a trailer kind looks at its partner. bUnter holds when IsArt5 holds for the vehicle
    // itself or for a trailer's partner.
    const CFahrzeug* pZug = v->IsAnhaengerArt() ? v->GetPartner() : nullptr;
    const bool bUnter = v->IsArt5() || (pZug && pZug->IsArt5());
    const double a1 = v->GetAchse1Abstand();
    const bool bMotor = art == FahrzeugArt::kZugmaschine || art == FahrzeugArt::kSattelzugmaschine;

    // First reference line and the top of the axle lines.
    int x0 = x, top = 0;
    // For the two motor kinds, an export puts the first reference line the axle-1 distance left of
    // the origin. On screen it stands at a fixed zoomed position plus the view's horizontal shift,
    // whatever x is. Trailers put it the axle-1 distance right of the origin, and the rest put it
    // left.
    if (bMotor) {
        x0 = pView->IsBildExport() ? x - PixelZahl(a1 * nScale * z)
                                   : PixelZahl((bUnter ? 436 : 356) * z) + pView->GetDrawShiftX();
        top = PixelZahl(nScale * (v->IsArt5() ? 0.61 : 1.38) * z);
    } else if (art == FahrzeugArt::kAnhaenger || art == FahrzeugArt::kAuflieger) {
        x0 = x + px(a1);
        top = art == FahrzeugArt::kAuflieger ? PixelZahl(nScale * 0.58 * z)
                                             : PixelZahl((nScale + 69) * yf * z) + 2;
    } else {
        x0 = x - px(a1);
        top = PixelZahl((bUnter ? 20 : 124) * z);
    }
    // Every vertical line ends at the same bottom, which is lower for a semi-trailer tractor.
    const int bottom = PixelZahl((art == FahrzeugArt::kSattelzugmaschine ? 500 : 400) * z);
    painter.setPen(rot);
    painter.drawLine(x0, y + top, x0, y + bottom);

    // Axle lines: the records at their model positions (the coupling point first for kinds 2 and 3).
    const bool bKupplungsRecord = art == FahrzeugArt::kStarrdeichsel || art == FahrzeugArt::kAuflieger;
    // Example: a semi-trailer with 3 axles gives 4 records, counting its coupling record. A
    // negative axle count clamps to 0 and still yields the coupling record where the kind has one.
    const int nRecords =
        std::min(std::clamp(v->GetAchsanzahl(), 0, CFahrzeug::MAX_ACHSEN) + (bKupplungsRecord ? 1 : 0),
                 CFahrzeug::MAX_ACHSEN);
    const int achsTop = PixelZahl(nScale * ((v->IsArt5() || bUnter) ? 0.61 : 1.38) * z);
    const int achsBottom = PixelZahl(400 * z);
    // Each record's x is kept in record order, so the chain of axle distances below can end its
    // segments exactly on the drawn lines.
    std::vector<int> pos;
    for (int i = 0; i < nRecords; ++i) {
        const int xa = x + px(v->GetAchsPosition(i));
        pos.push_back(xa);
        painter.drawLine(xa, y + achsTop, xa, y + achsBottom);
    }

    // Load-area lines.
    const int xEnde = x + px(v->GetLFLaenge());
    // A semi-trailer tractor has no line at the load-area front. Its line at the load-area end
    // starts 0.38 m of ruler lower.
    if (art != FahrzeugArt::kSattelzugmaschine)
        painter.drawLine(x, y + 2, x, y + PixelZahl(500 * z));
    painter.drawLine(xEnde,
                     y + 2 + (art == FahrzeugArt::kSattelzugmaschine ? PixelZahl(nScale * 0.38 * z) : 0),
                     xEnde, y + PixelZahl(500 * z));
    // If the object is not in fact a CSattelzugmaschine, pSattel stays null. The fifth-wheel line
    // is then skipped, and the axle-1 measure is drawn as for the other kinds.
    const auto* pSattel =
        art == FahrzeugArt::kSattelzugmaschine ? dynamic_cast<const CSattelzugmaschine*>(v) : nullptr;
    if (pSattel)
        painter.drawLine(x + px(pSattel->GetSattelX()), y + PixelZahl(nScale * 0.75 * yf * z),
                         x + px(pSattel->GetSattelX()), y + PixelZahl(330 * z));

    // Label slot 0 is emptied at every draw, before any measure is drawn.
    pView->SetLabelRect(0, QRect());
    // A dimension of no length (as shown, in millimetres) draws nothing: no line spans a "0".
    const auto linie = [&](QPoint from, QPoint to, double dMetres, bool bOutside, int nLabelId) {
        const QString text = Millimetres(dMetres);
        if (text == QLatin1String("0") || text == QLatin1String("-0"))
            return;
        // bOutside and nLabelId are handed to m_Linie unchanged.
        m_Linie.Draw(painter, from, to, text, z, bOutside, pView, nLabelId);
    };

    // Coupling offset.
    const CFahrzeug* pAnh = m_pDoc->GetAnhaenger();
    // Only a truck with a positive coupling load that is not IsArt5 shows this measure, and only
    // when the document's trailer is not a drawbar trailer. It runs from the coupling point, which
    // is the coupling distance ahead of the load-area end, to that end.
    if (bMotor && art == FahrzeugArt::kZugmaschine && v->m_dKupplungslast1 > 0.0 && !v->IsArt5() &&
        !(pAnh && pAnh->GetArt() == FahrzeugArt::kAnhaenger)) {
        const int xk = x + px(v->GetLFLaenge() - v->m_dKupplungsabstand);
        painter.setPen(rot);
        painter.drawLine(xk, y + PixelZahl(nScale * 0.8 * z), xk, y + PixelZahl((nScale + 100) * yf * z));
        const int yl = y + PixelZahl((nScale + 80) * yf * z);
        linie(QPoint(xk, yl), QPoint(xEnde, yl), v->m_dKupplungsabstand, true, 19);
    }

    // A tractor whose offset rounds to "0" mm draws neither the kingpin offset nor the axle-1
    // measure.
    if (pSattel && Millimetres(pSattel->m_dSattelVersatz) != QLatin1String("0")) {
        ZeichneSattelVersatz(painter, *pSattel, x, y, nScale, xf, z, *pView);
    } else if (!pSattel) {
        const int yl = y + PixelZahl(320 * z);
        // The truck and the rigid-drawbar trailer measure axle 1 from the reference line left of
        // the origin up to the origin. The other kinds measure it from the origin to the right.
        if (art == FahrzeugArt::kZugmaschine || art == FahrzeugArt::kStarrdeichsel)
            linie(QPoint(x0, yl), QPoint(x, yl), a1, false, 1);
        else
            linie(QPoint(x, yl), QPoint(x + px(a1), yl), a1, false, 1);
    }

    // The chain of axle distances: from the first reference line through every further record.
    const int yc = y + PixelZahl(380 * z);
    // Labels 3 to 11 limit the chain to nine segments, so records past the tenth get no measure.
    // The first segment starts at x0, but its value is the distance between records 0 and 1; later
    // segments run from record to record.
    int id = 3;
    int from = x0;
    for (int i = 1; i < nRecords && id <= 11; ++i, ++id) {
        const double d = v->GetAchsPosition(i) - v->GetAchsPosition(i - 1);
        linie(QPoint(from, yc), QPoint(pos[i], yc), d, false, id);
        from = pos[i];
    }

    // Load-area length.
    const int yl = y + PixelZahl(470 * z);
    // A semi-trailer tractor's load-area length line starts the axle-1 distance left of the
    // origin.
    const int xl = art == FahrzeugArt::kSattelzugmaschine ? x - px(a1) : x;
    linie(QPoint(xl, yl), QPoint(xEnde, yl), v->GetLFLaenge(), false, 2);
    // This balances the save above; both early returns come before that save.
    painter.restore();
}

void CBemassung::ZeichneSattelVersatz(QPainter& painter, const CSattelzugmaschine& sattel, int x, int y,
                                      int nScale, double xf, double z, IPlanDrawView& view)
{
    const auto px = [&](double m) { return PixelZahl(nScale * m * xf * z); };
    // Kingpin offset between the fifth wheel and the last axle.
    const int yl = y + PixelZahl(330 * z);
    // The axle count is clamped to at least 1, so a tractor with no axles reads record 0 as its
    // last axle.
    const double p = sattel.GetAchsPosition(std::clamp(sattel.GetAchsanzahl(), 1, CFahrzeug::MAX_ACHSEN) - 1);
    const double k = sattel.GetSattelX();
    // bHinter means the fifth wheel stands behind the last axle. dir then flips which side of each
    // point the strokes and barbs lie on. Each arrow is a 0.75 m stroke with two barbs that are 25
    // × z px long and 8 × z px off the line.
    const bool bHinter = k > p;
    const int xk = x + px(k), xp = x + px(p);
    const int stroke = PixelZahl(nScale * 0.75 * xf * z), a = PixelZahl(25 * z), h = PixelZahl(8 * z);
    const int dir = bHinter ? -1 : 1; // arrows point at k from the front and at p from the rear
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(xk - dir * stroke, yl, xk, yl);
    painter.drawLine(xk, yl, xk - dir * a, yl - h);
    painter.drawLine(xk, yl, xk - dir * a, yl + h);
    painter.drawLine(xp + dir * stroke, yl, xp, yl);
    painter.drawLine(xp, yl, xp + dir * a, yl - h);
    painter.drawLine(xp, yl, xp + dir * a, yl + h);
    const QFontMetrics fm(painter.font());
    const QString label = Millimetres(sattel.m_dSattelVersatz);
    // The value stands 40 × z px right of the rearmost of the two points. Its white background
    // keeps it readable over the lines.
    const int lx = (bHinter ? xk : xp) + PixelZahl(40 * z);
    const QRect rc(lx, yl - fm.height(), fm.horizontalAdvance(label), fm.height());
    painter.fillRect(rc, Qt::white);
    painter.drawText(rc, Qt::AlignLeft | Qt::AlignTop, label);
    // The value is reported twice in device coordinates: as a text rectangle and as label slot 24.
    // The name text that follows is reported only as a text rectangle.
    view.AddTextRect(painter.worldTransform().mapRect(rc));
    view.SetLabelRect(24, painter.worldTransform().mapRect(rc));
    const QString text = QString::fromStdString(FormatS("$S", 1, 67u));
    const int tw = fm.horizontalAdvance(text);
    // The name text ends 70 × z px left of the frontmost of the two points.
    const int tr = (bHinter ? xp : xk) - PixelZahl(70 * z);
    const QRect rcText(tr - tw, yl - fm.height(), tw, fm.height());
    painter.fillRect(rcText, Qt::white);
    painter.drawText(rcText, Qt::AlignLeft | Qt::AlignTop, text);
    view.AddTextRect(painter.worldTransform().mapRect(rcText));
}
