// The side-view drawing of one vehicle: the parts every kind shares.
#include "draw2d/CDIBFahrzeug.h"

#include "draw2d/CDIBAnhaenger.h"
#include "draw2d/CDIBAuflieger.h"
#include "draw2d/CDIBSattelzugmaschine.h"
#include "draw2d/CDIBStarrdeichsel.h"
#include "draw2d/CDIBZugmaschine.h"
#include "draw2d/CKoordSys.h"
#include "draw2d/DashedLine.h"
#include "draw2d/FontTable.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/MarkenZeiger.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/AchsPosition.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/tagZLINFO.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {

// Maps a rectangle from the painter's coordinates to device coordinates. Every hot spot, tooltip
// and text rectangle handed to the view goes through it.
QRect Device(const QPainter& painter, const QRect& rc)
{
    return painter.worldTransform().mapRect(rc);
}

// The screen reduction of the item pictures by type (their lengths: model/vehicle/ZLBildLaenge.h).
constexpr double kZLReduktion[7] = {2.67, 1.0, 3.0, 3.0, 2.67, 1.01, 3.28};

// These are fixed tooltip ids, apart from the 1, 2, … that DrawZusatzlasten gives its items.
constexpr int kToolZoneVorn = 12352;
constexpr int kToolZoneHinten = 12353;
constexpr int kToolSchwerpunkt = 12350;
constexpr int kToolSchwerpunktZug = 12351;

} // namespace

// The constructor loads the pictures that the vehicle's kind needs into the axle slots and the
// named slots. A null vehicle or an unknown kind loads only the item pictures and the shared ones.
// The title font is made once for print factor 1.
CDIBFahrzeug::CDIBFahrzeug(const CFahrzeug* pFahrzeug)
    : m_pFahrzeug(pFahrzeug), m_fontTitel(FontTable::MakeFont("Arial", 16))
{
    // A slot holds its object even if LoadBitmap fails, so users that need the picture check
    // IsLoaded.
    auto load = [](std::uint32_t id) {
        auto bm = std::make_unique<CMemBm>();
        bm->LoadBitmap(id);
        return bm;
    };
    // A null vehicle gives kind −1, which falls to the default case with b5 false.
    const int art = pFahrzeug ? pFahrzeug->GetArt() : -1;
    const bool b5 = pFahrzeug && pFahrzeug->IsArt5();
    switch (art) {
    case FahrzeugArt::kZugmaschine:
        // An IsArt5 truck gets a single axle picture in slot 0, no second pictures, and its own
        // cab and coupling pictures.
        if (b5) {
            m_pAchsBild[0] = load(464);
            m_bm[kBmFahrerhaus5].LoadBitmap(462);
            m_bm[kBmKupplung5].LoadBitmap(424);
            m_bm[kBmKupplung5Ueber].LoadBitmap(435);
        } else {
            for (int i = 0; i < 3; ++i) {
                m_pAchsBild[i] = load(453);
                m_pAchsBild2[i] = load(454);
            }
            m_bm[kBmFahrerhaus].LoadBitmap(452);
            m_bm[kBmKupplung].LoadBitmap(200);
            m_bm[kBmKupplungUeber].LoadBitmap(434);
        }
        break;
    case FahrzeugArt::kAnhaenger:
        // On a drawbar trailer, slot 0 holds the drawbar axle picture that CDIBAnhaenger draws
        // with record 0. Slots 1 to 3 hold wheels, and four second pictures follow.
        m_pAchsBild[0] = load(469);
        for (int i = 1; i < 4; ++i)
            m_pAchsBild[i] = load(455);
        for (int i = 0; i < 4; ++i)
            m_pAchsBild2[i] = load(456);
        break;
    case FahrzeugArt::kStarrdeichsel:
        for (int i = 0; i < 3; ++i) {
            m_pAchsBild[i] = load(455);
            m_pAchsBild2[i] = load(456);
        }
        m_bm[kBmStarr].LoadBitmap(167);
        break;
    case FahrzeugArt::kAuflieger:
        // On a semi-trailer, slot 0 holds the picture that CDIBAuflieger draws as the kingpin.
        m_pAchsBild[0] = load(169);
        for (int i = 1; i < 5; ++i)
            m_pAchsBild[i] = load(455);
        for (int i = 0; i < 5; ++i)
            m_pAchsBild2[i] = load(456);
        break;
    case FahrzeugArt::kSattelzugmaschine:
        for (int i = 0; i < 3; ++i) {
            m_pAchsBild[i] = load(453);
            m_pAchsBild2[i] = load(454);
        }
        m_bm[kBmFahrerhaus].LoadBitmap(452);
        m_bm[kBmSattel].LoadBitmap(340);
        m_bm[kBmSattelUeber].LoadBitmap(391);
        break;
    default:
        break;
    }
    // There is one picture per item type 0 to 6, indexed by type in DrawZusatzlasten. Type 1 has
    // its own picture on IsArt5 vehicles.
    const std::uint32_t zl[7] = {226, b5 ? 556u : 227u, 228, 335, 230, 458, 232};
    for (int i = 0; i < 7; ++i)
        m_pZLBild[i] = load(zl[i]);
    m_bm[kBmPlattform].LoadBitmap(334);
    m_bm[kBmMarkerFehler].LoadBitmap(265);
    m_bm[kBmMarkerOk].LoadBitmap(264);
}

CDIBFahrzeug::~CDIBFahrzeug() = default;

// A null vehicle or an unknown kind yields null. A trailer kind also gets a drawing of its
// partner, which it owns, when that partner is a truck or a semi-trailer tractor.
std::unique_ptr<CDIBFahrzeug> CDIBFahrzeug::Create(const CFahrzeug* pFahrzeug)
{
    if (!pFahrzeug)
        return nullptr;
    std::unique_ptr<CDIBFahrzeug> p;
    switch (pFahrzeug->GetArt()) {
    case FahrzeugArt::kZugmaschine:
        p = std::make_unique<CDIBZugmaschine>(pFahrzeug);
        break;
    case FahrzeugArt::kAnhaenger:
        p = std::make_unique<CDIBAnhaenger>(pFahrzeug);
        break;
    case FahrzeugArt::kStarrdeichsel:
        p = std::make_unique<CDIBStarrdeichsel>(pFahrzeug);
        break;
    case FahrzeugArt::kAuflieger:
        p = std::make_unique<CDIBAuflieger>(pFahrzeug);
        break;
    case FahrzeugArt::kSattelzugmaschine:
        p = std::make_unique<CDIBSattelzugmaschine>(pFahrzeug);
        break;
    default:
        return nullptr;
    }
    // A trailer's partner is its towing vehicle.
    const CFahrzeug* pZug = pFahrzeug->IsAnhaengerArt() ? pFahrzeug->GetPartner() : nullptr;
    if (pZug) {
        if (pZug->GetArt() == FahrzeugArt::kZugmaschine)
            p->m_pZugOwned = std::make_unique<CDIBZugmaschine>(pZug);
        else if (pZug->GetArt() == FahrzeugArt::kSattelzugmaschine)
            p->m_pZugOwned = std::make_unique<CDIBSattelzugmaschine>(pZug);
        // For a partner of any other kind, this pointer stays null.
        p->m_pZugfahrzeug = p->m_pZugOwned.get();
    }
    return p;
}

// Tells whether a drawing made earlier still fits the document. The vehicle must be the same, and
// if the document has a towing vehicle, the owned towing drawing must draw that very vehicle; a
// changed partner answers false.
bool CDIBFahrzeug::MatchesDoc(const CQOR1Doc* pDoc) const
{
    if (!pDoc || pDoc->GetFahrzeug() != m_pFahrzeug)
        return false;
    const CFahrzeug* pZug = pDoc->GetZugfahrzeug();
    if (!pZug)
        return true;
    return m_pZugfahrzeug && m_pZugfahrzeug->m_pFahrzeug == pZug;
}

// This counts filled slots, whether or not their pictures loaded.
int CDIBFahrzeug::CountAchsBilder() const
{
    int n = 0;
    for (const auto& p : m_pAchsBild)
        n += p ? 1 : 0;
    for (const auto& p : m_pAchsBild2)
        n += p ? 1 : 0;
    return n;
}

// The answer is false for a null view, a view without a document, or any other active vehicle.
bool CDIBFahrzeug::IsAktiv(const IPlanDrawView* pView) const
{
    const CQOR1Doc* doc = pView ? pView->GetDocument() : nullptr;
    return doc && doc->GetAktivFahrzeug(false) == m_pFahrzeug;
}

// m_pFahrzeug must not be null here. Only a trailer kind looks at its partner.
bool CDIBFahrzeug::IsUntertyp() const
{
    if (m_pFahrzeug->IsArt5())
        return true;
    const CFahrzeug* p = m_pFahrzeug->GetPartner();
    return m_pFahrzeug->IsAnhaengerArt() && p && p->IsArt5();
}

// The region is cleared first, so every answer of 0 leaves it empty. Metres go right and tonnes go
// up: with sx 100, sy 10, stretch 1 and zoom 1, the point (2 m, 5 t) lands at (x0 + 200, y0 − 50).
int CDIBFahrzeug::BuildCurveRegion(bool bBuild, int x0, int y0, const CKoordSys* pKoordSys, double dZoom)
{
    m_Kurve.clear();
    if (!m_pFahrzeug || !pKoordSys || !bBuild)
        return 0;
    const CTupelList* kurve = m_pFahrzeug->GetKurve(false);
    if (!kurve || kurve->IsEmpty())
        return 0;
    const double sx = pKoordSys->m_nPixProMeter, sy = pKoordSys->m_nPixProTonne, z = dZoom;
    auto vertex = [&](double x, double y) {
        return QPoint(x0 + PixelZahl(x * sx * z), y0 - PixelZahl(y * sy * pKoordSys->m_dStreckung * z));
    };
    const auto& pts = kurve->Punkte();
    // A band between the two values when the curve carries a second value, else the area down to the
    // floor.
    if (pts.front()->m_dMinLast != -1.0) {
        for (const SYs2X* p : pts)
            m_Kurve << vertex(p->m_dX, p->m_dMaxLast);
        // The lower edge is walked backwards so that the polygon closes. Lower values below 0 are
        // drawn on the floor.
        for (auto it = pts.rbegin(); it != pts.rend(); ++it)
            m_Kurve << vertex((*it)->m_dX, std::max(0.0, (*it)->m_dMinLast));
    } else {
        for (const SYs2X* p : pts)
            m_Kurve << vertex(p->m_dX, p->m_dMaxLast);
        // Without a second value, the polygon closes down to the floor line y0 under the last
        // point and the first.
        m_Kurve << QPoint(vertex(pts.back()->m_dX, 0).x(), y0)
                << QPoint(vertex(pts.front()->m_dX, 0).x(), y0);
    }
    return 1;
}

// The steps are drawn in this order: texts, body, rear wall, end zones (not for a tractor),
// payload area, items and centre of gravity. The front wall comes last, so it covers what lies
// under it. Nothing is drawn when the vehicle, the ruler or the view is missing.
void CDIBFahrzeug::Draw(QPainter& painter, int x, int y, CKoordSys* pKoordSys, const STupel& scale,
                        double dZoom, int /*n*/, IPlanDrawView* pView, bool /*bTeilweise*/)
{
    if (!m_pFahrzeug || !pKoordSys || !pView)
        return;
    painter.save();
    const CFahrzeug* v = m_pFahrzeug;
    // lfPx is the load-area length at ruler and zoom, without the x scale factor.
    const SZeichnung c{painter,
                       x,
                       y,
                       pKoordSys,
                       pView,
                       pView->GetDocument(),
                       static_cast<double>(pKoordSys->m_nPixProMeter),
                       static_cast<double>(pKoordSys->m_nPixProTonne),
                       dZoom,
                       scale.m_dFaktorX,
                       scale.m_dFaktorY,
                       IsAktiv(pView),
                       pView->HasTowingPair(),
                       pView->IsBildExport(),
                       pView->GetDrawShiftX(),
                       pView->GetDrawShiftY(),
                       v->GetArt(),
                       PixelZahl(v->GetLFLaenge() * pKoordSys->m_nPixProMeter * dZoom),
                       pView->GetDruckFaktor()};
    DrawBeschriftung(c);
    const QRect body = DrawKoerper(c);
    // A pale vehicle gets neither wall.
    const bool bBlass = c.bKombi && !c.bAktiv;

    // Rear wall with the wall pattern.
    CMemBm wall;
    // The wall pattern is loaded at every draw. Without it, walls are filled dark grey.
    wall.LoadBitmap(186);
    const QBrush wallBrush = wall.IsLoaded() ? QBrush(wall.GetImage()) : QBrush(Qt::darkGray);
    // The walls are 40 px wide at zoom 1 and 20 px at zoom 0.5.
    const int wallW = PixelZahl(0.2 * 200 * c.z);
    if (!bBlass) {
        // The rear wall lies inside the body's right edge.
        const QRect rc(body.right() + 1 - wallW, body.top(), wallW, body.height());
        painter.setBrush(wallBrush);
        // The outline is drawn one pixel smaller, so that with a one-pixel pen it stays inside rc.
        painter.drawRect(rc.adjusted(0, 0, -1, -1));
        pView->SetHotSpot(IPlanDrawView::kHotRueckwand, Device(painter, rc));
    }

    if (c.art != FahrzeugArt::kSattelzugmaschine)
        DrawRandZonen(c);
    DrawNutzlastFlaeche(c);
    DrawZusatzlasten(c);
    DrawLastSchwerpunkt(c, body);

    // Front wall of trucks and rigid-drawbar trailers, and of an active semi-trailer in the pair view.
    const int art = c.art;
    const bool bStirn = art == FahrzeugArt::kZugmaschine || art == FahrzeugArt::kStarrdeichsel ||
                        (art == FahrzeugArt::kAuflieger && c.bKombi && c.bAktiv);
    if (bStirn && !bBlass) {
        const QRect rc(x, body.top(), wallW, body.height());
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(wallBrush);
        painter.drawRect(rc.adjusted(0, 0, -1, -1));
        pView->SetHotSpot(IPlanDrawView::kHotStirnwand, Device(painter, rc));
        pView->SetHotSpot(IPlanDrawView::kHotStirnkante,
                          Device(painter, QRect(body.left(), body.top() - 2, body.width(), 5)));
    }
    painter.restore();
}

// Example: 50 screen pixels at print factor 2 become 100.
int CDIBFahrzeug::SZeichnung::K(int px) const
{
    return PixelZahl(px * dDruck);
}

// Caption over the load area, the permissible total mass and, for the front vehicle of a combination,
// the combination limit. One wider than the load area starts at its front. A print enlarges the
// screen's fixed sizes and distances with the rest of the picture.
void CDIBFahrzeug::DrawBeschriftung(const SZeichnung& c)
{
    QPainter& painter = c.painter;
    const int lfPx = c.lfPx;
    const QFont fontTitel =
        c.dDruck == 1.0 ? m_fontTitel : FontTable::MakeFont("Arial", PixelZahl(16 * c.dDruck));
    painter.setFont(fontTitel);
    const QFontMetrics fm(fontTitel);
    const QString caption = QString::fromStdString(FormatS("$S", 1, 9u));
    // A caption wider than the load area less 2 px is moved right by half the excess, so its left
    // edge stays 1 px inside the load area. With lfPx 100 and capW 150, cx becomes x + 76 and the
    // caption starts at x + 1.
    int cx = c.x + lfPx / 2;
    const int capW = fm.horizontalAdvance(caption);
    if (capW > lfPx - 2)
        cx += (capW - (lfPx - 2)) / 2;

    painter.setPen(Qt::black);
    // Only the active vehicle shows the caption. The total mass shows whenever it is exceeded.
    if (c.bAktiv) {
        const QRect rcCaption(cx - capW / 2, c.y0 + c.K(50), capW, fm.height());
        painter.drawText(rcCaption, Qt::AlignLeft | Qt::AlignTop, caption);
        c.pView->AddTextRect(Device(painter, rcCaption));
    }
    DrawGesamtmasse(c, fm, cx);
    const CQOR1Doc* doc = c.doc;
    // Only the document's first vehicle in the pair view shows the combination limit.
    if (c.bKombi && doc && doc->GetFirstFahrzeug() == m_pFahrzeug)
        DrawKombiGrenze(c, fm, cx);
}

// Permissible total mass, red when the laden groups exceed it.
void CDIBFahrzeug::DrawGesamtmasse(const SZeichnung& c, const QFontMetrics& fm, int cx)
{
    QPainter& painter = c.painter;
    IPlanDrawView* pView = c.pView;
    const CFahrzeug* v = m_pFahrzeug;
    double dVorn = 0.0, dHinten = 0.0;
    // The flag is set before the early return, so it is kept even for an inactive vehicle that
    // shows nothing.
    v->CalcAchslastenBeladen(&dVorn, &dHinten);
    m_bGesamtUeber = dVorn + dHinten > v->m_dZulGesamtgewicht;
    if (!c.bAktiv && !m_bGesamtUeber)
        return;
    const QString label = QString::fromStdString(FormatS("$S [kg]: ", 1, 10u));
    // Masses are held in tonnes and shown in kilograms, so 40 becomes "40000".
    const QString value = QString::fromStdString(FormatChecked("%.0f", {v->m_dZulGesamtgewicht * 1000}));
    const int lw = fm.horizontalAdvance(label);
    // It stands left of the centre: over a short load area near the picture's left edge (a
    // tractor's) it moves right so that it is not cut off.
    int cxGesamt = std::max(cx, lw + c.K(2));
    // Nor is it hidden behind the view's buttons there.
    if (const QRect knopf = painter.worldTransform().inverted().mapRect(pView->GetKnopfRect());
        !knopf.isEmpty() && knopf.intersects(QRect(cxGesamt - lw, c.y0 + c.K(30), lw, fm.height())))
        cxGesamt = knopf.right() + 1 + c.K(4) + lw;
    const QRect rcLabel(cxGesamt - lw, c.y0 + c.K(30), lw, fm.height());
    if (m_bGesamtUeber)
        painter.fillRect(rcLabel, QColor(255, 0, 0));
    painter.drawText(rcLabel, Qt::AlignLeft | Qt::AlignTop, label);
    const QRect rcValue(cxGesamt + c.K(4), c.y0 + c.K(30), fm.horizontalAdvance(value), fm.height());
    painter.drawText(rcValue, Qt::AlignLeft | Qt::AlignTop, value);
    pView->AddTextRect(Device(painter, rcLabel));
    pView->AddTextRect(Device(painter, rcValue));
    if (c.bAktiv)
        pView->SetHotSpot(IPlanDrawView::kHotGesamtmasse, Device(painter, rcValue));
}

// Combination limit, red when the combination's mass exceeds it.
void CDIBFahrzeug::DrawKombiGrenze(const SZeichnung& c, const QFontMetrics& fm, int cx)
{
    QPainter& painter = c.painter;
    IPlanDrawView* pView = c.pView;
    const CFahrzeug* v = m_pFahrzeug;
    const QString label = QString::fromStdString(FormatS("$S [kg]: ", 1, 322u));
    const double dGrenze = v->GetAchse9Leerlast();
    const QString value = QString::fromStdString(FormatChecked("%.0f", {dGrenze * 1000}));
    const int lw = fm.horizontalAdvance(label);
    // An export centres the label on cx and puts the value K(3) past cx + lw/2. The screen starts
    // the label at cx and puts the value K(3) after it.
    const QRect rcLabel = c.bExport ? QRect(cx - lw / 2, c.y0 + c.K(10), lw, fm.height())
                                    : QRect(cx, c.y0 + c.K(10), lw, fm.height());
    if (dGrenze < v->GetGesamtmasse(true))
        painter.fillRect(rcLabel, QColor(255, 0, 0));
    painter.drawText(rcLabel, Qt::AlignLeft | Qt::AlignTop, label);
    const int vx = c.bExport ? cx + lw / 2 + c.K(3) : rcLabel.right() + 1 + c.K(3);
    const QRect rcValue(vx, c.y0 + c.K(10), fm.horizontalAdvance(value), fm.height());
    painter.drawText(rcValue, Qt::AlignLeft | Qt::AlignTop, value);
    pView->AddTextRect(Device(painter, rcLabel));
    pView->AddTextRect(Device(painter, rcValue));
    // The combination limit's value is always a hot spot, unlike the total mass, which is one only
    // for the active vehicle.
    pView->SetHotSpot(IPlanDrawView::kHotKombiGrenze, Device(painter, rcValue));
}

// The body below the load area, pale for the vehicle not worked on in a combination; answers it.
QRect CDIBFahrzeug::DrawKoerper(const SZeichnung& c) const
{
    QPainter& painter = c.painter;
    const CFahrzeug* v = m_pFahrzeug;
    const double sx = c.sx, z = c.z, s1 = c.s1;
    const int x = c.x, y = c.y, art = c.art;
    // The body is 0.19 m of ruler high for IsUntertyp vehicles and 0.35 m for the rest.
    const int h = PixelZahl(sx * (IsUntertyp() ? 0.19 : 0.35) * z);
    int left = 0, top = 0, width = c.lfPx;
    // A truck's body reaches forward by dd past the load area. With an axle-1 distance of 1.5 m at
    // 100 px/m and zoom 1, dd is 107 px and the body is 107 px wider.
    if (art == FahrzeugArt::kZugmaschine) {
        const double a = v->GetAchse1Abstand();
        const int dd = v->IsArt5() ? PixelZahl((a - 1.2) * sx * z) + 1 : PixelZahl((a - 0.5 + 0.07) * sx * z);
        width = PixelZahl((v->GetLFLaenge() * sx * z + dd) * s1);
        left = -PixelZahl(dd * s1);
    } else if (art == FahrzeugArt::kSattelzugmaschine) {
        const double a = v->GetAchse1Abstand();
        width = PixelZahl((v->GetLFLaenge() + a) * sx * z * s1) - 32;
        left = 32 - PixelZahl(a * s1 * sx * z);
        top = PixelZahl(z * 0.4 * sx);
    }
    QRect body(QPoint(x + left, y + top), QPoint(x + left + width + 1, y + top + h));
    // On screen, a truck's left edge is taken from c.x0 at a fixed zoomed offset rather than from
    // the model's distances.
    if (art == FahrzeugArt::kZugmaschine) {
        if (!c.bExport)
            body.setLeft(v->IsArt5() ? c.x0 + PixelZahl(916 * z) : c.x0 + 8 + PixelZahl(444 * z));
        else if (!v->IsArt5())
            body.setLeft(body.left() + PixelZahl(sx * 9 / 194));
    }
    const bool bBlass = c.bKombi && !c.bAktiv;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(bBlass ? QColor(230, 230, 230) : QColor(192, 192, 192));
    painter.drawRect(body.adjusted(0, 0, -1, -1));
    c.pView->SetHotSpot(IPlanDrawView::kHotKoerper, Device(painter, body));
    return body;
}

// Unusable zones at the ends, hatched over what lies below; their tooltips stay even at length 0.
void CDIBFahrzeug::DrawRandZonen(const SZeichnung& c) const
{
    QPainter& painter = c.painter;
    const CFahrzeug* v = m_pFahrzeug;
    const double sx = c.sx, z = c.z;
    const int x = c.x, y = c.y, lfPx = c.lfPx;
    CMemBm hatch;
    // The AND raster mode combines the hatch with what is already drawn, so lines below stay
    // visible.
    hatch.LoadBitmap(c.bAktiv ? 418 : 419);
    // The zones are as high as the view's load-area rectangle and stand on the floor line y.
    const int zh = c.pView->GetLadeflaecheRect().height();
    const double dVornL = v->GetRandabstand(0), dHintenL = v->GetRandabstand(2);
    const QRect rcVorn(QPoint(x + 1, y - zh), QPoint(x + 1 + PixelZahl(dVornL * sx * z), y));
    // An inactive vehicle's rear zone reaches one pixel further.
    const QRect rcHinten(QPoint(x + lfPx - PixelZahl(dHintenL * sx * z), y - zh),
                         QPoint(x + lfPx + (c.bAktiv ? 0 : 1), y));
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(Qt::NoPen);
    painter.setBrush(hatch.IsLoaded() ? QBrush(hatch.GetImage()) : QBrush(Qt::gray, Qt::BDiagPattern));
    // A zone of length 0 is not painted, but its tooltip is still set. widen gives it 3 px, so it
    // can still be found under the mouse.
    if (dVornL != 0.0)
        painter.drawRect(rcVorn);
    if (dHintenL != 0.0)
        painter.drawRect(rcHinten);
    painter.restore();
    // The same text, with the vehicle's name and both margins in millimetres, serves both zones.
    const std::string tip = FormatResChecked(205, {v->m_strName, dVornL * 1000, dHintenL * 1000});
    auto widen = [](QRect rc) {
        if (rc.width() < 3)
            rc.setWidth(3);
        return rc;
    };
    c.pView->SetToolTip(kToolZoneVorn, Device(painter, widen(rcVorn)), tip);
    c.pView->SetToolTip(kToolZoneHinten, Device(painter, widen(rcHinten)), tip);
}

// Payload area of the vehicle worked on.
void CDIBFahrzeug::DrawNutzlastFlaeche(const SZeichnung& c)
{
    const CQOR1Doc* doc = c.doc;
    // The area is skipped on export, for an inactive vehicle, and in the pair view when the
    // document's vehicle is a semi-trailer and another vehicle is active. In each case the region
    // is emptied.
    const bool bKeinSattelAnhaenger =
        !(c.bKombi && doc && doc->GetFahrzeug() && doc->GetFahrzeug()->GetArt() == FahrzeugArt::kAuflieger &&
          doc->GetAktivFahrzeug(false) != doc->GetFahrzeug());
    if (c.bExport || !bKeinSattelAnhaenger || !c.bAktiv) {
        m_Kurve.clear();
        return;
    }
    if (BuildCurveRegion(true, c.x, c.y, c.pKoordSys, c.z) && !m_Kurve.isEmpty()) {
        QPainter& painter = c.painter;
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(214, 255, 193));
        // Odd-even filling with the AND raster mode lays the green band over the drawing without
        // hiding it.
        painter.drawPolygon(m_Kurve, Qt::OddEvenFill);
        painter.restore();
    }
}

// Additional items, each with its tooltip; the item being edited gets its tracker.
void CDIBFahrzeug::DrawZusatzlasten(const SZeichnung& c)
{
    QPainter& painter = c.painter;
    IPlanDrawView* pView = c.pView;
    const CFahrzeug* v = m_pFahrzeug;
    const double sx = c.sx, z = c.z, s1 = c.s1;
    const int x = c.x, y = c.y, lfPx = c.lfPx;
    // The previous draw's item tooltips, ids 1 to its count, are removed before the ids are handed
    // out again from 1.
    for (std::size_t i = 0; i < m_lstZL.size(); ++i)
        pView->RemoveToolTip(static_cast<int>(i) + 1);
    m_lstZL.clear();
    int nTool = 1;
    for (const auto& pZL : v->m_ZLInfos) {
        // Items that are null or of a type outside 0 to 6 are skipped. They get no tooltip id, so
        // the ids stay consecutive.
        if (!pZL || pZL->m_nTyp < 0 || pZL->m_nTyp > 6)
            continue;
        const int typ = pZL->m_nTyp;
        const CMemBm* bm = m_pZLBild[typ].get();
        // Picture pixels become plan pixels at 194 picture pixels per metre, and the type's
        // reduction then divides them. A 194 px picture at sx 100 is 100 px, which type 2 reduces
        // to 33.
        const double w = bm && bm->IsLoaded() ? bm->GetWidth() * sx / 194 : 0.0;
        const double hh = bm && bm->IsLoaded() ? bm->GetHeight() * sx / 194 : 0.0;
        const double f = (typ == 1 && v->IsArt5()) ? 1.02 : kZLReduktion[typ];
        double pos = v->GetZLPosition(*pZL);
        // On a tractor, item positions are shifted back by the coupling distance.
        if (c.art == FahrzeugArt::kSattelzugmaschine)
            pos -= v->m_dKupplungsabstand;
        int pw = PixelZahl(w / f), ph = PixelZahl(hh / f);
        if (typ == 0) {
            // Type 0 scales with the item's length and width, each at least 0.1.
            pw = PixelZahl(w / f * std::max(pZL->m_dLaenge, 0.1));
            ph = PixelZahl(hh / f * std::max(pZL->m_dBreite, 0.1));
        }
        double dUnter = 0.36;
        // Items are centred on their position by default. The cases below override x for types 1
        // and 5 and the height for types 0, 2 and 5.
        int px = x + PixelZahl(pos * sx * z * s1) - pw / 2;
        // A tail lift and a forklift carrier are drawn as they hang at the load area's end, moved by
        // the distance from the end they stand at (a semi-trailer tractor takes neither).
        const int nVersatz =
            c.art == FahrzeugArt::kSattelzugmaschine ? 0 : PixelZahl((pos - v->GetLFLaenge()) * sx * z * s1);
        switch (typ) {
        case 0:
            // A negative offset lifts the item above the floor, here by its height plus its width.
            if (pZL->m_bFlag)
                dUnter = -pZL->m_dHoehe - pZL->m_dBreite;
            break;
        case 1:
            // Type 1 ends at the load-area end, moved by nVersatz.
            px = x + lfPx - pw + nVersatz;
            break;
        case 2:
            dUnter = -2.83;
            break;
        case 5:
            px = x + PixelZahl((v->GetLFLaenge() - 1.45) * sx * z) + nVersatz;
            dUnter = -1.64;
            break;
        default:
            break;
        }
        int py = y + PixelZahl(dUnter * sx * z);
        // On an IsArt5 vehicle, type 1 takes a fixed pixel rectangle that does not follow the
        // zoom.
        if (typ == 1 && v->IsArt5()) {
            px = x - 75;
            py = y - 73;
            pw = 100;
            ph = 80;
        }
        const QRect rc(px, py, pw, ph);
        if (bm)
            bm->DrawTransparent(painter, rc.x(), rc.y(), rc.width(), rc.height(), RGB(255, 255, 255));
        if (const QRect pl = PlattformRect(*pZL, x, y, sx, z, s1, lfPx); !pl.isEmpty())
            m_bm[kBmPlattform].DrawTransparent(painter, pl.x(), pl.y(), pl.width(), pl.height(),
                                               RGB(255, 255, 255));
        const QRect dev = Device(painter, rc);
        // The list keeps the device rectangle and a pointer to the vehicle's item, in drawing
        // order.
        m_lstZL.push_back({dev, pZL.get()});
        // The tracker is drawn in the painter's coordinates, which are not the device rectangle
        // that was stored.
        if (pView->GetEditZL() == pZL.get())
            pView->ZeichneZLTracker(painter, rc);
        const std::string tip =
            FormatResChecked(86, {pZL->GetTypText(), pZL->m_strName, pZL->m_dMasse * 1000});
        pView->SetToolTip(nTool++, dev, tip);
    }
}

// Only a type-1 item on a vehicle that is not IsArt5, with the platform picture loaded, has a
// platform. The platform's left edge is at the load-area end plus the offset, and its bottom is
// 0.36 m of ruler below the floor; it keeps the picture's unscaled size.
QRect CDIBFahrzeug::PlattformRect(const tagZLINFO& zl, int x, int y, double sx, double z, double s1,
                                  int lfPx) const
{
    const CFahrzeug* v = m_pFahrzeug;
    if (zl.m_nTyp != 1 || v->IsArt5() || !m_bm[kBmPlattform].IsLoaded())
        return QRect();
    // A semi-trailer tractor draws its tail lift at its load area's end; the others move it by the
    // distance from the end it stands at.
    const int nVersatz = v->GetArt() == FahrzeugArt::kSattelzugmaschine
                             ? 0
                             : PixelZahl((v->GetZLPosition(zl) - v->GetLFLaenge()) * sx * z * s1);
    const int fw = m_bm[kBmPlattform].GetWidth(), fh = m_bm[kBmPlattform].GetHeight();
    return QRect(x + lfPx + nVersatz, y + PixelZahl(0.36 * sx * z) - fh, fw, fh);
}

// Gives the platform rectangles Draw would draw, in the painter's coordinates, without drawing.
// lfPx is worked out as in Draw.
std::vector<QRect> CDIBFahrzeug::GetPlattformen(int x, int y, const CKoordSys& koordSys, const STupel& scale,
                                                double dZoom) const
{
    std::vector<QRect> plattformen;
    if (!m_pFahrzeug)
        return plattformen;
    const double sx = koordSys.m_nPixProMeter;
    const int lfPx = PixelZahl(m_pFahrzeug->GetLFLaenge() * sx * dZoom);
    for (const auto& pZL : m_pFahrzeug->m_ZLInfos)
        if (pZL)
            if (const QRect pl = PlattformRect(*pZL, x, y, sx, dZoom, scale.m_dFaktorX, lfPx); !pl.isEmpty())
                plattformen.push_back(pl);
    return plattformen;
}

// Load centre of gravity with the load-check marker, on the middle of the body.
void CDIBFahrzeug::DrawLastSchwerpunkt(const SZeichnung& c, const QRect& body) const
{
    const CFahrzeug* v = m_pFahrzeug;
    const CQOR* q = v->GetQor();
    // There is no centre-of-gravity mark for a tractor, or without a plan, mass or load items.
    if (c.art == FahrzeugArt::kSattelzugmaschine || !q || q->GetMasse() <= 0.0 || q->GetLgInfos().empty())
        return;
    QPainter& painter = c.painter;
    IPlanDrawView* pView = c.pView;
    const double sx = c.sx, z = c.z, s1 = c.s1;
    const int x = c.x, y = c.y;
    const double dSp = q->GetSchwerpunktX();
    pView->SetSchwerpunktPos(dSp);
    // The plan's centre of gravity is counted from the front margin, so that margin is added.
    const int xc = PixelZahl((dSp + v->GetRandabstand(0) + 1e-10) * sx * s1 * z) + x;
    const QSize hint = pView->GetSchwerpunktBildGroesse();
    // Example: a 50 px hint at s1 1 and zoom 0.25 gives a hot spot about 48 px wide.
    const int hw = PixelZahl(hint.width() / 50.0 * 194 * s1 * z),
              hh = PixelZahl(hint.height() / 50.0 * 194 * s1 * z);
    const int mid = body.top() + body.height() / 2;
    pView->SetHotSpot(IPlanDrawView::kHotSchwerpunkt,
                      Device(painter, QRect(xc - hw / 2, mid - hh / 2, hw, hh).adjusted(-1, -1, 1, 1)));
    // The horizontal line stands at the load's mass on the tonnes axis. At 10 t, 20 px per tonne,
    // stretch 1, s2 1 and zoom 1, it is 200 px above the floor.
    const int yl = y - PixelZahl(c.sy * q->GetMasse() * c.pKoordSys->m_dStreckung * c.s2 * z);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The vertical line rises from the floor to the mass line. The horizontal one runs from 30 × z
    // px left of the point to the load-area end.
    DrawDashedLine(painter, QPoint(xc, y), QPoint(xc, yl));
    DrawDashedLine(painter, QPoint(xc - PixelZahl(30 * z), yl), QPoint(x + c.lfPx, yl));
    const bool bOk = pView->IsLadungZulaessig(*v);
    const CMemBm& marker = m_bm[bOk ? kBmMarkerOk : kBmMarkerFehler];
    // The picture at the line's left end, and never nearer to the point than the arrow needs.
    const QSize groesse(marker.GetWidth(), marker.GetHeight());
    const QRect rcEnde(xc - PixelZahl(30 * z) - groesse.width() / 2, yl - groesse.height() / 2,
                       groesse.width(), groesse.height());
    const QRect rcNah = MarkenZeiger::BildLinks(QPoint(xc, yl), groesse);
    // Of the two candidate spots, the one lying further left is taken.
    const QRect rcM = rcEnde.right() < rcNah.right() ? rcEnde : rcNah;
    marker.DrawTransparent(painter, rcM.x(), rcM.y(), rcM.width(), rcM.height(), RGB(0, 0, 255));
    MarkenZeiger::Zeichne(painter, rcM, QPoint(xc, yl), bOk);
    // The towing vehicle's mark uses its own tooltip id, so both marks of a pair keep their
    // tooltips.
    const bool bZug = c.doc && c.doc->GetZugfahrzeug() == v;
    pView->SetToolTip(bZug ? kToolSchwerpunktZug : kToolSchwerpunkt,
                      Device(painter, rcM.adjusted(-1, -1, 1, 1)),
                      FormatResChecked(209, {v->m_strName, q->GetMasse() * 1000, dSp * 1000}));
}

double CDIBFahrzeug::AchsLeerlast(int i) const
{
    // Without a coupling record, drawing index i reads the vehicle's record i + 1.
    return m_pFahrzeug->GetAchsLeerlast(HatKupplungsRecord() ? i : i + 1);
}

double CDIBFahrzeug::AchsZulLast(int i) const
{
    return m_pFahrzeug->GetAchsZulLast(HatKupplungsRecord() ? i : i + 1);
}

int CDIBFahrzeug::AchsRecords() const
{
    // No more than the records hold, whatever count the vehicle was given.
    return std::min(std::clamp(m_pFahrzeug->GetAchsanzahl(), 0, CFahrzeug::MAX_ACHSEN) +
                        (HatKupplungsRecord() ? 1 : 0),
                    CFahrzeug::MAX_ACHSEN);
}

// Index 0 gives the coupling text. With nNummernBis 5, index 3 gives text 13 with the number 3,
// and index 6 gives the combined text.
std::string CDIBFahrzeug::AchsNameNachKupplung(int i, unsigned nKupplungText, int nNummernBis)
{
    if (i == 0)
        return FormatS("$S", 1, nKupplungText);
    if (i <= nNummernBis)
        return FormatChecked("%s %i", {FormatS("$S", 1, 13u), i});
    return FormatS("$S ($S)", 2, 13u, 14u);
}

// The factor is 1 at 194 px/m and zoom 0.25, and 2 at zoom 0.5. A positive dSkala replaces the
// ruler's share.
double CDIBFahrzeug::BildFaktor(double dPixProMeter, double dZoom, double dSkala)
{
    return (dSkala > 0.0 ? dSkala : dPixProMeter / 194.0) * dZoom / 0.25;
}

void CDIBFahrzeug::DrawMitErsterAchse(QPainter& painter, int x, int y, CKoordSys* pKoordSys,
                                      const STupel& scale, double dZoom, int n, IPlanDrawView* pView,
                                      bool bTeilweise)
{
    CDIBFahrzeug::Draw(painter, x, y, pKoordSys, scale, dZoom, n, pView, bTeilweise);
    // A partial draw stops after the shared parts and draws no axles.
    if (bTeilweise || !pKoordSys || !pView)
        return;
    painter.save();
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom;
    SAchsLayout layout;
    layout.nTopY = y + PixelZahl(sx * 0.38 * z);
    // Record 0 gets no picture in DrawAchsen; the kind's DrawErsteAchse draws it afterwards.
    layout.nErsteMitBild = 1;
    DrawAchsen(painter, x, y, pKoordSys, scale, dZoom, pView, layout);
    // The first-axle picture is passed only when records exist and slot 0 has loaded.
    const bool bBild = !m_lstAchsen.empty() && m_pAchsBild[0] && m_pAchsBild[0]->IsLoaded();
    DrawErsteAchse(painter,
                   {x, y, sx, z, scale, *pView, layout.nTopY, bBild ? m_pAchsBild[0].get() : nullptr});
    painter.restore();
}

void CDIBFahrzeug::DrawAchsen(QPainter& painter, int x, int y, const CKoordSys* pKoordSys,
                              const STupel& scale, double dZoom, IPlanDrawView* pView,
                              const SAchsLayout& layout)
{
    const CFahrzeug* v = m_pFahrzeug;
    const double sx = pKoordSys->m_nPixProMeter, z = dZoom, s1 = scale.m_dFaktorX, s2 = scale.m_dFaktorY;
    // The list is rebuilt in record order at every draw. Indices into it, such as record 0 in
    // DrawErsteAchse, refer to this draw.
    m_lstAchsen.clear();
    const int n = std::min(AchsRecords(), CFahrzeug::MAX_ACHSEN);
    for (int i = 0; i < n; ++i) {
        const int j = i - layout.nBildVersatz;
        const CMemBm* bm = nullptr;
        if (i >= layout.nErsteMitBild && j >= 0) {
            // An axle with its flag set, below index 9, takes the second picture when one exists
            // for j.
            const bool bFlag = v->m_nAchsFlags[i] != 0 && i < 9;
            if (bFlag && j < 9 && m_pAchsBild2[j])
                bm = m_pAchsBild2[j].get();
            else if (j < 10 && m_pAchsBild[j])
                bm = m_pAchsBild[j].get();
            // An axle beyond the pictures of the kind takes the last wheel picture.
            if (!bm)
                for (int k = std::min(j, 9); k >= 0 && !bm; --k)
                    if (m_pAchsBild[k])
                        bm = m_pAchsBild[k].get();
        }
        // A record without a picture still gets its size from slot 0, so it has a rectangle to
        // hit.
        const CMemBm* ref = bm ? bm : (m_pAchsBild[0] ? m_pAchsBild[0].get() : nullptr);
        int w = ref ? ref->GetWidth() : 0, h = ref ? ref->GetHeight() : 0;
        // The wheel pictures are made for zoom 0.25; they grow with the zoom as the vehicle does.
        const double f = BildFaktor(sx, z, layout.dBildSkala);
        if (f != 1.0) {
            w = PixelZahl(w * f);
            h = PixelZahl(h * f);
        }
        const int ax = PixelZahl(sx * GetAchsPositionAbsolut(*v, i) * z) - w / 2;
        if (bm)
            bm->DrawTransparent(painter, x + PixelZahl(ax * s1), layout.nTopY, w, h, RGB(255, 255, 255));
        // The hit rectangle lies 69 × z × s2 px below the floor. A record without a picture on an
        // IsArt5 vehicle sits 56 × z px above it instead.
        QRect rc(x + PixelZahl(ax * s1), y + PixelZahl(69 * z * s2), w, h);
        if (!bm)
            rc = QRect(x + PixelZahl(ax * s1),
                       v->IsArt5() ? y - PixelZahl(56 * z) : y + PixelZahl(69 * z * s2), w, h);
        m_lstAchsen.emplace_back(AchsName(i), AchsLeerlast(i), AchsZulLast(i),
                                 painter.worldTransform().mapRect(rc), i);
    }
    // The tracker appears only on the active vehicle and not on export. It is mapped back from
    // device coordinates to the painter's.
    const int sel = pView->GetSelAchse();
    if (sel >= 0 && IsAktiv(pView) && !pView->IsBildExport())
        for (const SGuiAchse& a : m_lstAchsen)
            if (a.m_nIndex == sel)
                pView->ZeichneAchsTracker(painter, painter.worldTransform().inverted().mapRect(a.m_rc));
}
