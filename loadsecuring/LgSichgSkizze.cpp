// The securing sketch: the load area with its unusable strips, rails and lashing points, the placed
// loads, the load units with their lashings and the marked area, with the regions they were drawn in.
#include "loadsecuring/LgSichgSkizze.h"

#include "draw2d/AusgerichteterText.h"
#include "draw2d/BeschriftungsPlatz.h"
#include "draw2d/FontTable.h"
#include "draw2d/PixelZahl.h"
#include "draw2d/SicherungsMarke.h"
#include "ui/ResourcePictures.h"
#include "views/CPlanPainter.h"
#include "views/PlanZonen.h"

#include "draw2d/core/BitmapExImage.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/UnnutzbareZonen.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/SicherungsErgebnis.h"
#include "model/securing/ZurrAbstand.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Lashing rails are drawn this wide across the load area, in metres.
constexpr double kSchienenBreite = 0.05;
// Half the side of a lashing point's square, in metres.
constexpr double kPunktHalb = 0.06;

QColor Farbe(QRgb c)
{
    return QColor::fromRgb(c);
}

// A picture of a 32-bit bitmap scaled to (w, h) and brightened by nHell (0: as it is).
QImage Skaliert(const CBitmapEx& bm, int w, int h, int nHell)
{
    if (bm.IsEmpty() || w <= 0 || h <= 0)
        return QImage();
    CBitmapEx copy;
    copy.CreateCopy(bm);
    copy.Resize(w, h);
    if (nHell)
        copy.AdjustBrightness(nHell);
    return BitmapExToImage(copy);
}

// The room a text keeps to its side of a box or a line beside it, in pixels.
constexpr int kTextRaum = 2;
// A name shortened to the room beside the lashings keeps at least this many of its letters; else it stays
// whole where it stands and the lashings leave a gap under it.
constexpr int kMindestBuchstaben = 3;
// More than any picture of the sketch: the clip that leaves out only the gaps.
constexpr QRect kGanzesBild(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);

// A stretch of a text's line, as its first and last column.
using Strecke = std::pair<int, int>;

// The columns a line of the pen width nBreite covers in the row `zeile`, with a pixel of room beside it;
// none where it does not pass the row.
std::optional<Strecke> LinieInZeile(const LgSichgSkizze::ZurrLinie& z, const QRect& zeile)
{
    const int nRand = z.nBreite / 2 + 1;
    QPointF a = z.linie.p1(), b = z.linie.p2();
    if (a.y() > b.y())
        std::swap(a, b);
    const double oben = zeile.top() - nRand, unten = zeile.bottom() + nRand;
    if (b.y() < oben || a.y() > unten)
        return std::nullopt;
    double x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
    if (b.y() > a.y()) {
        // The part of the line inside the row's height.
        const auto x = [&a, &b](double y) { return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()); };
        const double xa = x(std::max(oben, a.y())), xb = x(std::min(unten, b.y()));
        x0 = std::min(xa, xb);
        x1 = std::max(xa, xb);
    }
    const Strecke s(PixelZahl(std::floor(x0)) - nRand, PixelZahl(std::ceil(x1)) + nRand);
    if (s.second < zeile.left() || s.first > zeile.right())
        return std::nullopt;
    return s;
}

// What takes room in the rows `zeilen` for a text: the boxes with a text's room beside them, and in each
// row the columns the lines pass.
std::vector<QRect> Belegt(const std::vector<QRect>& zeilen, const std::vector<QRect>& boxen,
                          const std::vector<LgSichgSkizze::ZurrLinie>& linien)
{
    std::vector<QRect> belegt;
    for (const QRect& b : boxen)
        belegt.push_back(b.adjusted(-kTextRaum, 0, kTextRaum, 0));
    for (const QRect& zeile : zeilen)
        for (const LgSichgSkizze::ZurrLinie& l : linien)
            if (const auto s = LinieInZeile(l, zeile))
                belegt.push_back(QRect(QPoint(s->first, zeile.top()), QPoint(s->second, zeile.bottom())));
    return belegt;
}

// The rightmost place of the width nBreite in the row `zeile` clear of the boxes and lines; empty where
// there is none.
QRect RechtsFrei(const QRect& zeile, int nBreite, const std::vector<QRect>& boxen,
                 const std::vector<LgSichgSkizze::ZurrLinie>& linien)
{
    return BeschriftungsPlatz::Hinten(zeile, nBreite, Belegt({zeile}, boxen, linien));
}

// A lashing point's name and where it goes: a side point's middle at x and its top at y, a front point's
// right end at x and its middle at y.
struct PunktName
{
    int x = 0;
    int y = 0;
    QString name;
};

// The gap kept between two names of a row of points.
constexpr int kPunktNamenAbstand = 3;

// The places of the names of one side's points in their row, in the order of `namen`: from the front, each
// centred at its point, or moved along the row by at most a quarter of its width to keep clear of the
// names before it; empty where it has no room that near, so that a name is left out (a larger zoom shows
// it) rather than run into its neighbours.
std::vector<QRect> LegePunktNamen(const QFontMetrics& fm, const std::vector<PunktName>& namen)
{
    std::vector<std::size_t> folge(namen.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&namen](std::size_t a, std::size_t b) { return namen[a].x < namen[b].x; });
    std::vector<QRect> plaetze(namen.size());
    std::vector<QRect> belegt;
    for (const std::size_t i : folge) {
        const int w = fm.horizontalAdvance(namen[i].name);
        const QRect wunsch(namen[i].x - w / 2, namen[i].y, w, fm.height());
        const int nSpiel = w / 4;
        const QRect zeile = wunsch.adjusted(-nSpiel, 0, nSpiel, 0);
        const QRect platz = BeschriftungsPlatz::Naechste({zeile}, wunsch, belegt);
        if (platz.isNull())
            continue;
        plaetze[i] = platz;
        belegt.push_back(platz.adjusted(-kPunktNamenAbstand, 0, kPunktNamenAbstand, 0));
    }
    return plaetze;
}

// The answer for a corner of the active unit; none outside its four corners.
bool Ecke(const std::array<bool, 4>& antworten, int nEcke)
{
    return nEcke >= 0 && nEcke < 4 && antworten[static_cast<std::size_t>(nEcke)];
}

} // namespace

int LgSichgMassstab::Pixel(double dMeter) const
{
    return PixelZahl(std::floor(LgSichgSkizze::kPixelProMeter * dMeter * dZoom));
}

double LgSichgMassstab::Meter(int nPixel) const
{
    return nPixel / static_cast<double>(LgSichgSkizze::kPixelProMeter) / dZoom;
}

QPoint LgSichgMassstab::Punkt(double x, double y) const
{
    return ptUrsprung + QPoint(Pixel(x), Pixel(y));
}

LgSichgSkizze::LgSichgSkizze()
{
    m_fontPunkt = FontTable::MakeFont("Segoe UI", 14, 500);
    m_fontSenkrecht = FontTable::MakeFont("Segoe UI", 14, 500);
    m_fontLabel = FontTable::MakeFont("Arial", 14, 400);
    m_fontSchmal = FontTable::MakeFont("Arial Narrow", 14, 400);
    LoadBitmapExFromImage(m_bmPunkt, LoadCxImageFromResource(765, PICTURE_FORMAT_BITMAP));
    LoadBitmapExFromImage(m_bmSchiene, LoadCxImageFromResource(767, PICTURE_FORMAT_BITMAP));
    m_musterMarkiert = LoadCxImageFromResource(kMusterMarkiert, PICTURE_FORMAT_BITMAP);
    m_musterEinheit = LoadCxImageFromResource(kMusterEinheit, PICTURE_FORMAT_BITMAP);
    m_bildGesichert = LoadCxImageFromResource(kBildGesichert, PICTURE_FORMAT_PNG);
    if (!m_bildGesichert.isNull())
        SetCxImageAlphaAbove(m_bildGesichert, 0, 170);
}

// --- geometry ------------------------------------------------------------------------------------

QRect LgSichgSkizze::SchienenRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CZurrschiene& s,
                                      int nDurchgang)
{
    if (!f || (s.m_nSeite != 0 && s.m_nSeite != 2))
        return QRect();
    const double L = f->GetLFLaenge(), W = f->GetLFBreite();
    double von = s.GetAnfang(), bis = L - s.GetEndAbstand();
    if (nDurchgang == 1) {
        double a = 0.0, b = 0.0;
        if (!s.GetBereich(&a, &b))
            return QRect();
        von = a;
        bis = b;
    }
    const double d = s.GetSeitenAbstand(W);
    const int left = m.ptUrsprung.x() + m.Pixel(von) + (nDurchgang == 1 ? 1 : 0);
    const int right = m.ptUrsprung.x() + m.Pixel(bis) + (nDurchgang == 1 ? 1 : 0);
    const int top = m.ptUrsprung.y() + m.Pixel(d - kSchienenBreite / 2);
    const int h = std::max(3, m.Pixel(kSchienenBreite));
    if (right <= left)
        return QRect();
    return QRect(left, top, right - left, h);
}

QRect LgSichgSkizze::PunktRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CZurrpunkt& zp)
{
    const double L = f ? f->GetLFLaenge() : 0.0, W = f ? f->GetLFBreite() : 0.0;
    const int left = m.ptUrsprung.x() + m.Pixel(zp.GetPosX(L) - kPunktHalb);
    const int top = m.ptUrsprung.y() + m.Pixel(zp.GetPosY(W) - kPunktHalb);
    const int n = m.Pixel(2 * kPunktHalb);
    return QRect(left, top + ((zp.m_nFlags & CZurrpunkt::kLinks) ? 1 : 0), n, n);
}

QRect LgSichgSkizze::LadungRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const tagLGINFO& lg)
{
    const double rx = f ? f->GetRandabstand(0) : 0.0, ry = f ? f->GetRandabstand(1) : 0.0;
    const int left = m.ptUrsprung.x() + m.Pixel(rx + lg.m_dPosX);
    const int top = m.ptUrsprung.y() + m.Pixel(ry + lg.m_dPosY);
    const int right = left + m.Pixel(lg.GetDimX());
    const int bottom = top + m.Pixel(lg.GetDimY());
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

QRect LgSichgSkizze::EinheitRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CLadeeinheit& le)
{
    double x = 0, y = 0, l = 0, b = 0;
    le.GetRechteck(&x, &y, &l, &b);
    if (f)
        f->AddRandabstand(&x, &y);
    const int left = m.ptUrsprung.x() + m.Pixel(x), top = m.ptUrsprung.y() + m.Pixel(y);
    return QRect(left, top, m.Pixel(x + l) - m.Pixel(x), m.Pixel(y + b) - m.Pixel(y));
}

QRect LgSichgSkizze::EckenRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CLadeeinheit& le,
                                   int nEcke)
{
    double x = 0, y = 0;
    if (!le.GetAnschlagpunktPos(nEcke, &x, &y, nullptr))
        return QRect();
    if (f)
        f->AddRandabstand(&x, &y);
    const QPoint c = m.Punkt(x, y);
    return QRect(c.x() - 5, c.y() - 5, 11, 11);
}

SicherungsStand LgSichgSkizze::Kennzeichen(const CLadeeinheit& le, const CFahrzeug& f, const Frage& frage)
{
    const int nId = le.GetId();
    if (!frage(LgSichgAktion::kGesichertKennzeichen, nId, false, nullptr) ||
        !frage(LgSichgAktion::kEinheitKennzeichen, nId, false, nullptr))
        return SicherungsStand::kKeine;
    return GetSicherungsStand(le, f);
}

SicherungsStand LgSichgSkizze::Kennzeichen(const CLadeeinheit& le, const CFahrzeug& f, const Auftrag& a)
{
    return a.antworten.Einheit(le).bKennzeichen ? a.zurrStand.Urteil(le, f) : SicherungsStand::kKeine;
}

const ZPPaarListe& LgSichgZurrStand::Paare(const CLadeeinheit& le) const
{
    return pErgebnis && &le == pEinheit ? pErgebnis->m_Paare : le.m_ZPPtrTupel;
}

int LgSichgZurrStand::ZurrParameter(const CLadeeinheit& le, int* pQuelle) const
{
    return pErgebnis && &le == pEinheit ? pErgebnis->GetZurrParameter(pQuelle, nullptr, nullptr)
                                        : le.GetZurrParameter(pQuelle, nullptr, nullptr);
}

SicherungsStand LgSichgZurrStand::Urteil(const CLadeeinheit& le, const CFahrzeug& f) const
{
    return pErgebnis && &le == pEinheit ? GetSicherungsStand(le, f, *pErgebnis) : GetSicherungsStand(le, f);
}

LgSichgSkizze::EinheitAntworten LgSichgSkizze::Antworten::Einheit(const CLadeeinheit& le) const
{
    const auto it = einheiten.find(&le);
    return it != einheiten.end() ? it->second : EinheitAntworten{};
}

const CLadeeinheit* LgSichgSkizze::Auftrag::AktiveEinheit(const CQOR* pPlan) const
{
    if (bSnapshot && zurrStand.pEinheit)
        return zurrStand.pEinheit;
    return pPlan ? pPlan->GetAktiveLadeeinheit() : nullptr;
}

LgSichgSkizze::Antworten LgSichgSkizze::Erfrage(const Frage& frage, const CQOR* pPlan,
                                                const LgSichgZurrStand& stand)
{
    Antworten a;
    const auto allgemein = [&frage](LgSichgAktion e) { return frage(e, std::intptr_t(0), false, nullptr); };
    a.bSchienenBlass = allgemein(LgSichgAktion::kSchienenBlass);
    a.bZurrpunkteBlass = allgemein(LgSichgAktion::kZurrpunkteBlass);
    a.bSichgWahl = allgemein(LgSichgAktion::kSichgWahl);
    if (!pPlan)
        return a;
    for (int nEcke = 0; nEcke < 4; ++nEcke) {
        const auto i = static_cast<std::size_t>(nEcke);
        a.bEckePunktZeigen[i] = frage(LgSichgAktion::kEckePunktZeigen, nEcke, true, nullptr);
        a.bEckeZurrungHervorheben[i] = frage(LgSichgAktion::kEckeZurrungHervorheben, nEcke, true, nullptr);
    }
    for (const CLadeeinheit* le : pPlan->GetLadeeinheiten()) {
        const int nId = le->GetId();
        const auto einheit = [&frage, nId](LgSichgAktion e) { return frage(e, nId, false, nullptr); };
        EinheitAntworten& e = a.einheiten[le];
        e.bKennzeichen =
            pPlan->GetFahrzeug() && Kennzeichen(*le, *pPlan->GetFahrzeug(), frage) != SicherungsStand::kKeine;
        e.bPunkteZeigen = einheit(LgSichgAktion::kEinheitPunkteZeigen);
        e.bZurrungenZeigen = einheit(LgSichgAktion::kZurrungenZeigen);
        e.bModusEcke = einheit(LgSichgAktion::kModusEckeZeigen) && einheit(LgSichgAktion::kModusEckeSeite);
        // The count is asked with the lashings in use.
        int nBenutzt = 0;
        for (const auto& t : stand.Paare(*le))
            nBenutzt += t->m_nAktiv && t->IsVollstaendig() ? 1 : 0;
        e.bZaehler = frage(LgSichgAktion::kZurrungZaehler, nId, false, &nBenutzt);
    }
    return a;
}

// --- the sketch ----------------------------------------------------------------------------------

void LgSichgSkizze::Zeichne(QPainter& p, const Auftrag& a, LgSichgRegionen& r)
{
    ZeichneLadeflaecheMitZurrmitteln(p, a, r);
    const CQOR* q = a.pFahrzeug->GetQor();
    if (!q)
        return;
    if (a.bSnapshot) {
        // The loads of units: by their unit mark or by a unit's member list.
        m_snapshotLadungen.clear();
        for (const CLadeeinheit* e : q->GetLadeeinheiten())
            for (const tagLGINFO* lg : e->GetLadungen())
                m_snapshotLadungen.insert(lg);
    }
    LegeBeschriftung(a, *q);
    QRect markiert;
    ZeichneLadungen(p, a, *q, r, a.bSnapshot ? nullptr : &markiert);
    ZeichneEinheiten(p, a, *q, r);
    // A load in a margin, off the load area or in an unusable zone is framed red over its unit's box, as
    // on the plan.
    const SErlaubteFlaeche erlaubt = GetErlaubteFlaeche(*a.pFahrzeug);
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(*a.pFahrzeug);
    for (const tagLGINFO* lg : q->GetLgInfos())
        if (const auto it = r.ladungen.find(lg);
            it != r.ladungen.end() &&
            (IstAusserhalbNutzflaeche(erlaubt, *lg) || StehtInUnnutzbarerZone(zonen, *lg)))
            PlanZonen::ZeichneMarke(p, it->second);
    if (markiert.isValid()) {
        const QRect rm = markiert.adjusted(-1, -1, 1, 1);
        p.save();
        p.setOpacity(50 / 255.0);
        p.setBrushOrigin(rm.topLeft());
        p.fillRect(rm, m_musterMarkiert.isNull() ? QBrush(Qt::red) : QBrush(m_musterMarkiert));
        p.restore();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rm.adjusted(0, 0, -1, -1));
    }
}

void LgSichgSkizze::ZeichneOhneLadeflaeche(QPainter& p, QPoint pt)
{
    p.setFont(m_fontLabel);
    p.setPen(Qt::black);
    ZeichneText(p, pt.x(), pt.y(), QString::fromStdString(LoadResString(335)), Ausrichtung::Links);
}

void LgSichgSkizze::ZeichneLadeflaeche(QPainter& p, const Auftrag& a, LgSichgRegionen& r, int L, int W)
{
    const LgSichgMassstab& m = a.massstab;
    const CFahrzeug& f = *a.pFahrzeug;
    const int x = m.ptUrsprung.x(), y = m.ptUrsprung.y();
    const QColor rand = Farbe(kFarbeRand);
    const int vorn = m.Pixel(f.GetRandabstand(0)), oben = m.Pixel(f.GetRandabstand(1));
    const int hinten = m.Pixel(f.GetRandabstand(2)), unten = m.Pixel(f.GetRandabstand(3));
    if (vorn > 0)
        p.fillRect(QRect(x, y, vorn, W), rand);
    if (hinten > 0)
        p.fillRect(QRect(x + L - hinten, y, hinten, W), rand);
    if (oben > 0)
        p.fillRect(QRect(x, y, L, oben), rand);
    if (unten > 0)
        p.fillRect(QRect(x, y + W - unten, L, unten), rand);
    // The unusable zones, bands from the load area's edges, in the strips' colour.
    const double dVorn = f.GetRandabstand(0), dOben = f.GetRandabstand(1);
    for (const SUnnutzbareZone& z : GetUnnutzbareZonen(f)) {
        const int l = m.Pixel(z.dVonX + dVorn), t = m.Pixel(z.dVonY + dOben);
        p.fillRect(QRect(x + l, y + t, m.Pixel(z.dBisX + dVorn) - l, m.Pixel(z.dBisY + dOben) - t), rand);
    }
    if (!a.bSplitter) {
        // The front's name upright beside it.
        p.save();
        p.setFont(m_fontSenkrecht);
        p.setPen(Qt::black);
        p.translate(x - 30, y + W / 2);
        p.rotate(-90);
        const QFontMetrics fm(m_fontSenkrecht);
        ZeichneText(p, 0, -fm.height() / 2, QString::fromStdString(LoadResString(336)), Ausrichtung::Mitte);
        p.restore();
    }
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({{x - 1, y}, {x + L, y}, {x + L, y + W}, {x, y + W}, {x, y - 1}}));
    r.rcLadeflaeche = QRect(x, y, L, W);
}

void LgSichgSkizze::ZeichneSchienen(QPainter& p, const Auftrag& a, LgSichgRegionen& r, bool bBlass)
{
    const LgSichgMassstab& m = a.massstab;
    const CFahrzeug& f = *a.pFahrzeug;
    const double L = f.GetLFLaenge();
    for (const CZurrschiene* s : f.GetZurrschienen()) {
        for (int nDurchgang = 0; nDurchgang < 2; ++nDurchgang) {
            const QRect rc = SchienenRechteck(m, &f, *s, nDurchgang);
            if (rc.isEmpty())
                continue;
            if (nDurchgang == 0)
                r.schienen[s] = rc;
            if (m.nZoomIndex < kBildZoomIndex) {
                p.setPen(QPen(Farbe(bBlass ? kFarbeBlassStift : kFarbeSchieneStift), 1));
                p.setBrush(Farbe(bBlass ? kFarbeBlass : kFarbeSchiene));
                p.drawRect(rc.adjusted(0, 0, -1, -1));
                if (nDurchgang == 0 && (s->m_nSeite == 0 || s->m_nSeite == 2))
                    for (double t = s->GetAnfang() + 0.1; t < L - s->GetEndAbstand() - 1e-9; t += 0.1) {
                        const int tx = m.ptUrsprung.x() + m.Pixel(t);
                        p.drawLine(tx, rc.top() + 1, tx, rc.bottom() - 1);
                    }
            } else {
                const int h = rc.height();
                const int w =
                    m_bmSchiene.IsEmpty() ? 0 : m_bmSchiene.GetWidth() * h / m_bmSchiene.GetHeight();
                const QImage bild = Skaliert(m_bmSchiene, w, h, bBlass ? 100 : 0);
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrushOrigin(rc.topLeft());
                p.setBrush(bild.isNull() ? QBrush(Farbe(kFarbeSchiene)) : QBrush(bild));
                p.drawRect(rc);
                p.restore();
            }
        }
    }
}

void LgSichgSkizze::ZeichnePunkte(QPainter& p, const Auftrag& a, LgSichgRegionen& r, bool bNamenBlass,
                                  bool bPunkteBlass, bool bSichgWahl)
{
    const LgSichgMassstab& m = a.massstab;
    p.setFont(m_fontPunkt);
    const QFontMetrics fm(m_fontPunkt);
    QImage bild, bildBlass;
    const double L = a.pFahrzeug->GetLFLaenge(), W = a.pFahrzeug->GetLFBreite();
    // The names of the right side's points (over the load area) and the left side's (under it), and of the
    // front points.
    std::array<std::vector<PunktName>, 2> seiten;
    std::vector<PunktName> vorn;
    for (const CZurrpunkt* zp : a.pFahrzeug->GetZurrpunktListe()) {
        const QRect rc = PunktRechteck(m, a.pFahrzeug, *zp);
        r.punkte[zp] = rc;
        const bool bBlass = bPunkteBlass || (!bPunkteBlass && bSichgWahl && !zp->IsWaehlbar());
        if (m.nZoomIndex >= kBildZoomIndex && !m_bmPunkt.IsEmpty()) {
            QImage& b = bBlass ? bildBlass : bild;
            if (b.size() != rc.size())
                b = Skaliert(m_bmPunkt, rc.width(), rc.height(), bBlass ? 130 : 0);
            p.drawImage(rc.topLeft(), b);
        } else {
            p.setPen(QPen(Farbe(bBlass ? kFarbeBlassStift : kFarbePunktStift), 1));
            p.setBrush(Farbe(bBlass ? kFarbeBlass : kFarbePunkt));
            p.drawRect(rc.adjusted(0, 0, -1, -1));
        }
        // The label: outside the load area on the point's side, front points left of the area.
        const QString name = QString::fromStdString(zp->GetName());
        if (!(zp->m_nFlags & CZurrpunkt::kVorn)) {
            const bool bLinks = (zp->m_nFlags & CZurrpunkt::kLinks) != 0;
            const int y = bLinks ? r.rcLadeflaeche.bottom() + 1 + 5 : r.rcLadeflaeche.top() - 5 - fm.height();
            seiten[bLinks ? 1 : 0].push_back({m.ptUrsprung.x() + m.Pixel(zp->GetPosX(L)), y, name});
        } else {
            vorn.push_back({m.ptUrsprung.x() - 7, m.ptUrsprung.y() + m.Pixel(zp->GetPosY(W)), name});
        }
    }
    p.setPen(bNamenBlass ? Farbe(kFarbeBlassStift) : QColor(Qt::black));
    for (const PunktName& n : vorn)
        ZeichneText(p, n.x, n.y - fm.height() / 2, n.name, Ausrichtung::Rechts);
    for (const std::vector<PunktName>& seite : seiten) {
        const std::vector<QRect> plaetze = LegePunktNamen(fm, seite);
        for (std::size_t i = 0; i < seite.size(); ++i)
            if (!plaetze[i].isNull())
                ZeichneText(p, plaetze[i].left(), plaetze[i].top(), seite[i].name, Ausrichtung::Links);
    }
    // The selected point's hatched frame.
    if (a.pAuswahlPunkt && r.punkte.count(a.pAuswahlPunkt)) {
        const QRect rw = r.punkte[a.pAuswahlPunkt].adjusted(-2, -2, 2, 2);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
        p.drawRect(QRect(rw.left() - 3, rw.top() - 3, rw.width() + 6, 3));
        p.drawRect(QRect(rw.left() - 3, rw.bottom() + 1, rw.width() + 6, 3));
        p.drawRect(QRect(rw.left() - 3, rw.top(), 3, rw.height()));
        p.drawRect(QRect(rw.right() + 1, rw.top(), 3, rw.height()));
        p.restore();
    }
}

void LgSichgSkizze::ZeichneEinheitPunkte(QPainter& p, const Auftrag& a, LgSichgRegionen& r,
                                         const CLadeeinheit& le, bool bPunkteBlass, bool bSchienenBlass)
{
    const LgSichgMassstab& m = a.massstab;
    for (const auto& [nEcke, nSub, zp] : le.GetEckZurrpunkte()) {
        if (!zp)
            continue;
        const bool bSchiene = (zp->m_nFlags & CZurrpunkt::kAnSchiene) != 0;
        if (!(bSchiene || !bPunkteBlass) || !Ecke(a.antworten.bEckePunktZeigen, nEcke))
            continue;
        const QPoint c =
            m.Punkt(zp->GetPosX(a.pFahrzeug->GetLFLaenge()), zp->GetPosY(a.pFahrzeug->GetLFBreite()));
        const int n = m.Pixel(kPunktHalb);
        const QRect rc(c.x() - n, c.y() - n, 2 * n, 2 * n);
        // A triangle pointing to the side edge the point lies on.
        const QPolygon form = (zp->m_nFlags & CZurrpunkt::kLinks)
                                  ? QPolygon({rc.topLeft(), rc.topRight(), {c.x(), rc.bottom()}})
                                  : QPolygon({rc.bottomLeft(), rc.bottomRight(), {c.x(), rc.top()}});
        if (!bSchiene) {
            p.setPen(QPen(Farbe(kFarbePunktStift), 1));
            p.setBrush(Qt::NoBrush);
        } else {
            const QColor c2 = Farbe(bSchienenBlass ? kFarbeSchienenpunktBlass : kFarbeSchienenpunkt);
            p.setPen(QPen(c2, 1));
            if (m.nZoomIndex >= kBildZoomIndex) {
                const QImage bild = Skaliert(m_bmSchiene, rc.width(), rc.height(), 50);
                p.setBrushOrigin(rc.topLeft());
                p.setBrush(bild.isNull() ? QBrush(c2) : QBrush(bild));
            } else
                p.setBrush(c2);
            r.schienenpunkte[zp] = rc;
        }
        p.drawPolygon(form);
    }
}

// The load area with its lashing rails and points as the rules want them shown (pale, or for a choice
// of securing), and the points of the plan's active unit when they ask for them.
void LgSichgSkizze::ZeichneLadeflaecheMitZurrmitteln(QPainter& p, const Auftrag& a, LgSichgRegionen& r)
{
    const CFahrzeug& f = *a.pFahrzeug;
    const CQOR* q = f.GetQor();
    ZeichneLadeflaeche(p, a, r, a.massstab.Pixel(f.GetLFLaenge()), a.massstab.Pixel(f.GetLFBreite()));
    const bool bSchienenBlass = a.antworten.bSchienenBlass;
    const bool bPunkteBlass = a.antworten.bZurrpunkteBlass;
    const bool bSichgWahl = a.antworten.bSichgWahl;
    ZeichneSchienen(p, a, r, bSchienenBlass || (!f.m_Zurrschienen.empty() && !bSchienenBlass && bSichgWahl));
    ZeichnePunkte(p, a, r, bPunkteBlass, bPunkteBlass, bSichgWahl);
    const CLadeeinheit* le = a.AktiveEinheit(q);
    if (le && a.antworten.Einheit(*le).bPunkteZeigen)
        ZeichneEinheitPunkte(p, a, r, *le, bPunkteBlass, bSchienenBlass);
}

QRect LgSichgSkizze::LegeName(const tagLGINFO& lg, const QRect& rc, int nUnten,
                              const std::vector<QRect>& boxen, const std::vector<ZurrLinie>& linien,
                              bool bMitAnfang, QString* pName) const
{
    const QFontMetrics fm(m_fontLabel);
    const int h = fm.height();
    const int breite = std::max(rc.width(), rc.height()) - 3;
    const QString voll = rc.height() > h && breite > 0
                             ? BeschriftungsPlatz::FitLabelToWidth(fm, lg.m_strName, lg.m_nNummer, breite)
                             : QString();
    pName->clear();
    if (voll.isEmpty())
        return QRect();
    // The top line, then the lines under it that keep above nUnten.
    std::vector<QRect> zeilen;
    for (int y = rc.top() + 1; y == rc.top() + 1 || y + h - 1 < nUnten; y += h)
        zeilen.emplace_back(rc.left() + 2, y, breite, h);
    const BeschriftungsPlatz::Text t = BeschriftungsPlatz::Lege(
        zeilen, Belegt(zeilen, boxen, linien), voll, fm.horizontalAdvance(voll), [&](int nBreite) {
            const QString kurz = BeschriftungsPlatz::FitLabelToWidth(fm, lg.m_strName, lg.m_nNummer, nBreite);
            if (bMitAnfang && !kurz.startsWith(QString::fromStdString(lg.m_strName).left(kMindestBuchstaben)))
                return std::pair<QString, int>();
            return std::pair(kurz, fm.horizontalAdvance(kurz));
        });
    *pName = t.text;
    return t.rc;
}

LgSichgSkizze::LadungsTexte LgSichgSkizze::LegeTexte(const tagLGINFO& lg, const QRect& rc,
                                                     const std::vector<QRect>& boxen,
                                                     const std::vector<ZurrLinie>& linien) const
{
    const QFontMetrics fmSchmal(m_fontSchmal);
    const int hKg = fmSchmal.height();
    const QString kg = QString::asprintf("%.0fkg", lg.m_dMasse * 1000.0);
    const int wKg = fmSchmal.horizontalAdvance(kg);
    const bool bKg = wKg < rc.width() - 3 && rc.height() > 2 * hKg;
    LadungsTexte t;
    // Beside the lashings, whole or shortened keeping its first letters; else beside the boxes only, and
    // the lashings leave a gap under it.
    const int nUnten = bKg ? rc.bottom() - hKg : rc.bottom();
    t.rcName = LegeName(lg, rc, nUnten, boxen, linien, true, &t.name);
    if (t.name.isEmpty())
        t.rcName = LegeName(lg, rc, nUnten, boxen, {}, false, &t.name);
    if (bKg) {
        // At the right end of the bottom line, else left of what lies there; beside the boxes only where
        // the lashings leave no room.
        std::vector<QRect> belegt = boxen;
        belegt.push_back(t.rcName);
        const QRect zeile(QPoint(rc.left() + 1, rc.bottom() - hKg), QPoint(rc.right() - 3, rc.bottom() - 1));
        t.rcKg = RechtsFrei(zeile, wKg, belegt, linien);
        if (!t.rcKg.isValid())
            t.rcKg = RechtsFrei(zeile, wKg, belegt, {});
        if (t.rcKg.isValid())
            t.kg = kg;
    }
    return t;
}

QRect LgSichgSkizze::FreiesMarkenZiel(const QRect& rc, const std::vector<QRect>& texte) const
{
    constexpr int kKleinste = 12;
    const QSize voll = m_bildGesichert.isNull() ? QSize(40, 40) : m_bildGesichert.size();
    const QRect innen = rc.adjusted(3, 3, -3, -3);
    // The texts keep a pixel of room around them.
    return BeschriftungsPlatz::MarkenPlatz(innen, rc.center(), voll, std::min(voll.height(), innen.height()),
                                           kKleinste, texte, 1);
}

void LgSichgSkizze::LegeBeschriftung(const Auftrag& a, const CQOR& q)
{
    m_texte.clear();
    m_marken.clear();
    m_zaehler.clear();
    // The lashings of the units drawn, and their counts beside them.
    std::vector<ZurrLinie> linien;
    const CLadeeinheit* pAktiv = a.AktiveEinheit(&q);
    for (const CLadeeinheit* le : q.GetLadeeinheiten())
        if (le == pAktiv || !a.bSnapshot) {
            const std::vector<ZurrLinie> l = ZurrLinien(a, *le);
            linien.insert(linien.end(), l.begin(), l.end());
        }
    std::vector<QRect> zaehler;
    for (const CLadeeinheit* le : q.GetLadeeinheiten()) {
        const QRect z = LegeZaehler(a, *le, EinheitRechteck(a.massstab, a.pFahrzeug, *le), linien);
        if (z.isValid() && (le == pAktiv || !a.bSnapshot) && a.antworten.Einheit(*le).bZaehler)
            zaehler.push_back(z);
        m_zaehler[le] = z;
    }
    std::map<const tagLGINFO*, QRect> boxen;
    for (const tagLGINFO* lg : q.GetLgInfos()) {
        if ((a.bSnapshot && lg->GetLeId() == 0 && !m_snapshotLadungen.count(lg)) ||
            lg->m_nTyp >= tagLGINFO::kFsmTyp)
            continue;
        boxen[lg] = LadungRechteck(a.massstab, a.pFahrzeug, *lg);
        m_texte[lg] = LegeTexte(*lg, boxen[lg], zaehler, linien);
    }
    const QFontMetrics fmLabel(m_fontLabel);
    for (const CLadeeinheit* le : q.GetLadeeinheiten()) {
        if (!a.pFahrzeug || Kennzeichen(*le, *a.pFahrzeug, a) == SicherungsStand::kKeine)
            continue;
        const QRect rc = EinheitRechteck(a.massstab, a.pFahrzeug, *le);
        std::vector<QRect> texte;
        for (const auto& [lg, t] : m_texte)
            for (const QRect& box : {t.rcName, t.rcKg})
                if (box.isValid() && box.intersects(rc))
                    texte.push_back(box);
        // The lashing count too, where the unit may show one.
        const QRect zaehlerBox = m_zaehler[le];
        if (zaehlerBox.isValid())
            texte.push_back(zaehlerBox);
        QRect ziel = FreiesMarkenZiel(rc, texte);
        if (!ziel.isValid()) {
            // No room beside the texts: a small mark at the right end of the unit's top line, left of the
            // count, and the names it would cover beside it.
            const int h = std::min({fmLabel.height(), rc.height() - 2, rc.width() - 4});
            const bool bZaehlerOben = zaehlerBox.isValid() && zaehlerBox.top() <= rc.top() + h;
            const int rechts = bZaehlerOben ? zaehlerBox.left() - 2 : rc.right() - 1;
            const QSize voll = m_bildGesichert.isNull() ? QSize(40, 40) : m_bildGesichert.size();
            ziel = h >= 8 && rechts - h >= rc.left() + 2 ? QRect(rechts - h, rc.top() + 1, h, h)
                                                         : SicherungsMarke::Ziel(rc, voll);
            std::vector<QRect> belegt = zaehler;
            belegt.push_back(ziel);
            for (auto& [lg, t] : m_texte)
                if (lg->GetLeId() == le->GetId())
                    t = LegeTexte(*lg, boxen[lg], belegt, linien);
        }
        m_marken[le] = ziel;
    }
    m_luecken = QRegion();
    for (const auto& [lg, t] : m_texte)
        for (const QRect& box : {t.rcName, t.rcKg})
            if (box.isValid())
                m_luecken += box.adjusted(-1, -1, 1, 1);
    for (const QRect& z : zaehler)
        m_luecken += z;
}

void LgSichgSkizze::ZeichneLadungen(QPainter& p, const Auftrag& a, const CQOR& q, LgSichgRegionen& r,
                                    QRect* pMarkiert)
{
    for (const tagLGINFO* lg : q.GetLgInfos()) {
        // The report picture shows only the loads of units.
        if (a.bSnapshot && lg->GetLeId() == 0 && !m_snapshotLadungen.count(lg))
            continue;
        const QRect rc = LadungRechteck(a.massstab, a.pFahrzeug, *lg);
        r.ladungen[lg] = rc;
        const bool bMarkiert = (lg->m_nState & tagLGINFO::kStateMarked) != 0;
        if (bMarkiert && pMarkiert)
            *pMarkiert = pMarkiert->isValid() ? pMarkiert->united(rc) : rc;
        if (lg->m_nTyp >= tagLGINFO::kFsmTyp) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Farbe(kFarbeFsm));
            p.drawRoundedRect(rc.adjusted(0, 0, -1, -1), 8, 8);
            continue;
        }
        // Goods: filled, framed stronger when marked or in a unit, with name and mass.
        const bool bBetont = bMarkiert || lg->GetLeId() != 0;
        p.fillRect(rc, Farbe(kFarbeLadung));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, bBetont ? 2 : 1));
        p.drawRect(bBetont ? rc.adjusted(1, 1, -1, -1) : rc.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        const auto it = m_texte.find(lg);
        const LadungsTexte t = it != m_texte.end() ? it->second : LegeTexte(*lg, rc, {}, {});
        p.setFont(m_fontLabel);
        if (!t.name.isEmpty())
            r.namen[lg] = ZeichneText(p, t.rcName.left(), t.rcName.top(), t.name, Ausrichtung::Links);
        p.setFont(m_fontSchmal);
        if (!t.kg.isEmpty())
            ZeichneText(p, t.rcKg.left(), t.rcKg.top(), t.kg, Ausrichtung::Links);
    }
}

void LgSichgSkizze::ZeichneEinheiten(QPainter& p, const Auftrag& a, const CQOR& q, LgSichgRegionen& r)
{
    const CLadeeinheit* pAktiv = a.AktiveEinheit(&q);
    for (const CLadeeinheit* le : q.GetLadeeinheiten())
        r.einheiten[le] = EinheitRechteck(a.massstab, a.pFahrzeug, *le);
    for (const CLadeeinheit* le : q.GetLadeeinheiten())
        if (le != pAktiv && !a.bSnapshot)
            ZeichneLadeeinheit(p, a, *le, r.einheiten[le], false, r);
    if (pAktiv && r.einheiten.count(pAktiv))
        ZeichneLadeeinheit(p, a, *pAktiv, r.einheiten[pAktiv], true, r);
}

void LgSichgSkizze::ZeichneLadeeinheit(QPainter& p, const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                                       bool bAktiv, LgSichgRegionen& r)
{
    const LgSichgMassstab& m = a.massstab;
    const CFahrzeug* f = a.pFahrzeug;
    const EinheitAntworten antwort = a.antworten.Einheit(le);
    // The body: the pattern of load-unit boxes shining through, stronger for the active unit.
    p.save();
    p.setOpacity((bAktiv ? 120 : 40) / 255.0);
    const QRect body = bAktiv ? rc.adjusted(0, 0, 1, 1) : rc;
    p.setBrushOrigin(body.topLeft());
    p.fillRect(body, m_musterEinheit.isNull() ? QBrush(QColor(40, 90, 160)) : QBrush(m_musterEinheit));
    p.restore();
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rc);

    // The lashings leave a gap under the texts they cross where these found no room beside them.
    p.save();
    if (!m_luecken.isEmpty())
        p.setClipRegion(QRegion(kGanzesBild) - m_luecken, Qt::IntersectClip);
    const int nBreite = 2 + m.nZoomIndex / 3;
    if (antwort.bPunkteZeigen)
        // The lashing points of the unit, each joined to the corner it serves.
        for (const auto& [nEcke, linie] : EckVerbindungen(a, le)) {
            if (Ecke(a.antworten.bEckeZurrungHervorheben, nEcke))
                p.setPen(le.m_bVorhanden ? QPen(QColor::fromRgb(kFarbeZurrung), nBreite)
                                         : QPen(Qt::black, 1, Qt::DotLine));
            else
                p.setPen(QPen(Qt::black, m.nZoomIndex >= kBildZoomIndex ? 2 : 1));
            p.drawLine(linie);
        }
    if (f && antwort.bZurrungenZeigen)
        ZeichneZurrungen(p, a, le);
    p.restore();
    if (f && antwort.bZurrungenZeigen && antwort.bZaehler)
        ZeichneZaehler(p, a, le, r);
    int nFlag = 0;
    const int nModus = le.GetSichgModus(&nFlag);
    const bool bModusEcke = antwort.bModusEcke;
    for (int i = 0; i < 4; ++i)
        ZeichneAnschlagpunkt(p, a, le, i, bModusEcke && i == nModus, r);
    // The mark stands where it covers none of the loads' names and masses (in the report's small sketch
    // too): the place was chosen with the texts.
    const auto it = m_marken.find(&le);
    const QSize voll = m_bildGesichert.isNull() ? QSize(40, 40) : m_bildGesichert.size();
    SicherungsMarke::Zeichne(p, it != m_marken.end() ? it->second : SicherungsMarke::Ziel(rc, voll),
                             f ? Kennzeichen(le, *f, a) : SicherungsStand::kKeine, m_bildGesichert);
}

void LgSichgSkizze::ZeichneZurrungen(QPainter& p, const Auftrag& a, const CLadeeinheit& le)
{
    int nQuelle = -1;
    a.zurrStand.ZurrParameter(le, &nQuelle);
    p.setPen(QPen(QColor::fromRgb(kFarbeZurrung), 2 + a.massstab.nZoomIndex / 3));
    // To points: a line from point to point; over the unit: one line across the load area per lashing.
    for (const QLine& l : nQuelle == 0 ? PunktZurrungen(a.massstab, a.pFahrzeug, a.zurrStand.Paare(le))
                                       : UeberZurrungen(a, le))
        p.drawLine(l);
}

void LgSichgSkizze::ZeichneZaehler(QPainter& p, const Auftrag& a, const CLadeeinheit& le, LgSichgRegionen& r)
{
    const auto it = m_zaehler.find(&le);
    if (it == m_zaehler.end() || !it->second.isValid())
        return;
    // "used/required" in its box beside the lashings, the count red while too few.
    const int nNoetig = a.zurrStand.ZurrParameter(le, nullptr);
    int nBenutzt = 0;
    for (const auto& t : a.zurrStand.Paare(le))
        nBenutzt += t->m_nAktiv && t->IsVollstaendig() ? 1 : 0;
    p.setFont(m_fontLabel);
    const QFontMetrics fm(m_fontLabel);
    QString sa, sb;
    ZaehlerRechteck(a, le, QRect(), &sa, &sb);
    const QRect box = it->second;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(nBenutzt < nNoetig ? QColor(255, 0, 0) : QColor(Qt::black));
    ZeichneText(p, box.left() + 3, box.top() + 1, sa, Ausrichtung::Links);
    p.setPen(Qt::black);
    ZeichneText(p, box.left() + 3 + fm.horizontalAdvance(sa), box.top() + 1, sb, Ausrichtung::Links);
    r.zaehler[&le] = box;
}

std::vector<QLine> LgSichgSkizze::PunktZurrungen(const LgSichgMassstab& m, const CFahrzeug* f,
                                                 const ZPPaarListe& paare)
{
    std::vector<QLine> linien;
    const double L = f ? f->GetLFLaenge() : 0.0, W = f ? f->GetLFBreite() : 0.0;
    for (const auto& t : paare)
        if (t->m_nAktiv && t->IsVollstaendig())
            linien.emplace_back(m.Punkt(t->m_pZP1->GetPosX(L), t->m_pZP1->GetPosY(W)),
                                m.Punkt(t->m_pZP2->GetPosX(L), t->m_pZP2->GetPosY(W)));
    return linien;
}

std::vector<QLine> LgSichgSkizze::UeberZurrungen(const Auftrag& a, const CLadeeinheit& le)
{
    const LgSichgMassstab& m = a.massstab;
    const CFahrzeug& f = *a.pFahrzeug;
    const int nNoetig = a.zurrStand.ZurrParameter(le, nullptr);
    std::vector<QLine> linien;
    if (nNoetig <= 0)
        return linien;
    double dAbstand = 0.0;
    int nAnzahl = 0;
    CalcZurrAbstand(&le, 0, nNoetig, 1, 0.0, &nAnzahl, &dAbstand);
    const double W = f.GetLFBreite();
    const double dSeite = f.m_Zurrschienen.empty() ? 0.0 : f.GetZurrschienen().front()->GetSeitenAbstand(W);
    const double lat = std::min(dSeite, W - dSeite);
    double x0 = 0, y0 = 0, l = 0, b = 0;
    le.GetRechteck(&x0, &y0, &l, &b);
    f.AddRandabstand(&x0, nullptr);
    for (int i = 0; i < nNoetig; ++i) {
        const double x = x0 + (i + 1) * dAbstand;
        linien.emplace_back(m.Punkt(x, lat), m.Punkt(x, W - lat));
    }
    return linien;
}

std::vector<std::pair<int, QLine>> LgSichgSkizze::EckVerbindungen(const Auftrag& a, const CLadeeinheit& le)
{
    std::vector<std::pair<int, QLine>> linien;
    for (const auto& [nEcke, nSub, zp] : le.GetEckZurrpunkte()) {
        double x = 0, y = 0;
        if (!zp || !le.GetAnschlagpunktPos(nEcke, &x, &y, nullptr))
            continue;
        if (!a.pFahrzeug)
            continue;
        a.pFahrzeug->AddRandabstand(&x, &y);
        const double L = a.pFahrzeug->GetLFLaenge(), W = a.pFahrzeug->GetLFBreite();
        linien.emplace_back(nEcke,
                            QLine(a.massstab.Punkt(zp->GetPosX(L), zp->GetPosY(W)), a.massstab.Punkt(x, y)));
    }
    return linien;
}

std::vector<LgSichgSkizze::ZurrLinie> LgSichgSkizze::ZurrLinien(const Auftrag& a,
                                                                const CLadeeinheit& le) const
{
    // The widest pen either kind of line is drawn with.
    const int nBreite = 2 + a.massstab.nZoomIndex / 3;
    const EinheitAntworten antwort = a.antworten.Einheit(le);
    std::vector<ZurrLinie> linien;
    if (antwort.bPunkteZeigen)
        for (const auto& [nEcke, l] : EckVerbindungen(a, le))
            linien.push_back({l, nBreite});
    if (a.pFahrzeug && antwort.bZurrungenZeigen) {
        int nQuelle = -1;
        a.zurrStand.ZurrParameter(le, &nQuelle);
        for (const QLine& l : nQuelle == 0 ? PunktZurrungen(a.massstab, a.pFahrzeug, a.zurrStand.Paare(le))
                                           : UeberZurrungen(a, le))
            linien.push_back({l, nBreite});
    }
    return linien;
}

QRect LgSichgSkizze::LegeZaehler(const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                                 const std::vector<ZurrLinie>& linien) const
{
    const QRect ecke = ZaehlerRechteck(a, le, rc);
    if (!ecke.isValid())
        return ecke;
    const auto frei = [&linien](const QRect& z) {
        return std::none_of(linien.begin(), linien.end(),
                            [&z](const ZurrLinie& l) { return LinieInZeile(l, z); });
    };
    if (frei(ecke))
        return ecke;
    // Along the top edge, then along the bottom edge, the rightmost place no lashing runs under.
    const int h = ecke.height(), w = ecke.width();
    for (const int y : {ecke.top(), rc.bottom() - 2 - h}) {
        const QRect zeile(QPoint(rc.left() + 3, y), QPoint(ecke.right(), y + h - 1));
        const QRect z = RechtsFrei(zeile, w, {}, linien);
        if (z.isValid())
            return z;
    }
    return ecke;
}

QRect LgSichgSkizze::ZaehlerRechteck(const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                                     QString* pBenutzt, QString* pNoetig) const
{
    int nQuelle = -1;
    const int nNoetig = a.zurrStand.ZurrParameter(le, &nQuelle);
    if (nQuelle != 0)
        return QRect();
    int nBenutzt = 0;
    for (const auto& t : a.zurrStand.Paare(le))
        nBenutzt += t->m_nAktiv && t->IsVollstaendig() ? 1 : 0;
    const QFontMetrics fm(m_fontLabel);
    const QString sa = QString::asprintf("%i", std::min(nBenutzt, nNoetig));
    const QString sb = QString::asprintf("/%i", nNoetig);
    if (pBenutzt)
        *pBenutzt = sa;
    if (pNoetig)
        *pNoetig = sb;
    const int w = fm.horizontalAdvance(sa) + fm.horizontalAdvance(sb) + 6, h = fm.height() + 2;
    return QRect(rc.right() - 3 - w, rc.top() + 3, w, h);
}

void LgSichgSkizze::ZeichneAnschlagpunkt(QPainter& p, const Auftrag& a, const CLadeeinheit& le, int nEcke,
                                         bool bGefuellt, LgSichgRegionen& r)
{
    const QRect rc = EckenRechteck(a.massstab, a.pFahrzeug, le, nEcke);
    if (rc.isEmpty())
        return;
    const CQOR* q = a.pFahrzeug->GetQor();
    if (a.AktiveEinheit(q) == &le)
        r.ecken[static_cast<std::size_t>(nEcke)] = rc;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(bGefuellt ? QBrush(Qt::black) : QBrush(Qt::white));
    p.drawEllipse(rc.adjusted(2, 2, -2, -2));
}
