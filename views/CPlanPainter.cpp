// The drawing of the loading plan: the layout of a paint, the layers under the loads and the kept picture
// of them, the placed loads, the overlays and the export picture.
#include "views/CPlanPainter.h"

#include "views/PlanBereich.h"
#include "views/PlanEinheitMarken.h"
#include "views/PlanFesteAufzeichnung.h"
#include "views/PlanLadungsBeschriftung.h"
#include "views/PlanPfeile.h"
#include "views/PlanRaster.h"

#include "draw2d/AusgerichteterText.h"
#include "draw2d/FontTable.h"
#include "draw2d/PixelZahl.h"
#include "draw2d/RasterOp.h"
#include "draw2d/SicherungsMarke.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/SchwerpunktVersatz.h"
#include "model/plan/SicherungsStand.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/ResourceText.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/ResourcePictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// A rectangle outline along the edges (l, t) .. (r - 1, b - 1).
void Rahmen(QPainter& p, const QRect& rc)
{
    p.drawRect(rc.adjusted(0, 0, -1, -1));
}

QString Zahl(double v)
{
    return QString::number(std::round(v), 'f', 0);
}

// Height of the button strips above the plan when they could not be made.
constexpr int kStreifenHoehe = 26;
// Plan origin x when no template view gives one.
constexpr int kUrsprungX = 100;

} // namespace

// The layout of one paint of the plan: the vehicle, the load area's size and borders, and where the
// drawing puts them.
struct CPlanPainter::PlanLage
{
    const CFahrzeug* pV = nullptr;
    const CQOR* pPlan = nullptr;
    bool bExport = false;
    double L = 0.0, W = 0.0;
    double e[4] = {};
    // The insets of the view's edge and the painter's scroll offset (none when exporting).
    QPoint rand, scr;
    // The load area's top-left corner, the scale (pixels per metre) and the usable area's corner.
    int x0 = 0, y0 = 0;
    double s = 0.0;
    int ux = 0, uy = 0;
    // Load area and usable area in pixels.
    int lp = 0, wp = 0, uw = 0, uh = 0;
    // The unusable zones' parts over the usable area.
    std::vector<QRect> zonen;
    // The plan's mass, whether it has something to show, and whether the loading ramp shows.
    double m = 0.0;
    bool bHatLadung = false;
    bool bRampe = false;
    // An export's margin left of the load area, room for the width figures of the grid.
    int nExportRand = 19;
    // And above it, room for the length figures over the load area.
    int nExportOben = 10;
    // What an export changes and gives back.
    QPoint ursprungAlt;
    int nScaleAlt = 0;
};

// The picture an export paints into, sized for the vehicle.
struct CPlanPainter::PlanExport
{
    PlanExport() = default;
    // The painter holds the picture's address: neither may move.
    PlanExport(const PlanExport&) = delete;
    PlanExport& operator=(const PlanExport&) = delete;
    QImage bild;
    std::unique_ptr<QPainter> painter;
    int nScale = 0;
    int nRandLinks = 19;
    int nRandOben = 10;
};

CPlanPainter::CPlanPainter() : m_feste(std::make_unique<PlanFesteAufzeichnung>())
{
    m_fontKlein = FontTable::MakeFont("Arial", 10, 400);
    m_fontTitel = FontTable::MakeFont("Segoe UI", 18, 600);
    m_fontNormal = FontTable::MakeFont("Segoe UI", 14, 400);
    m_fontMittel = FontTable::MakeFont("Segoe UI", 15, 400);
    m_fontLabel = FontTable::MakeFont("Arial", 14, 400);
    m_fontSenkrecht = FontTable::MakeFont("Arial", 12, 400);
    m_fontSchmal = FontTable::MakeFont("Arial Narrow", 14, 400);
    LadeBilder();
}

void CPlanPainter::LadeBilder()
{
    const std::uint32_t marker[3] = {260, 268, 267};
    for (int i = 0; i < 3; ++i)
        m_bmSchwerpunkt[i].LoadBitmap(marker[i]);
    m_bmLgSchwerpunkt.LoadBitmap(266);
    m_bmFahrerhaus.LoadBitmap(459);
    m_bmFahrerhausLang.LoadBitmap(461);
    m_bmDeichselStarr.LoadBitmap(466);
    m_bmDeichsel.LoadBitmap(468);
    m_musterLadeflaeche = LoadCxImageFromResource(kMusterLadeflaeche, PICTURE_FORMAT_BITMAP);
}

CPlanPainter::~CPlanPainter() = default;

void CPlanPainter::SetTool(int nId, const QRect& rc, const QString& text)
{
    m_pErg->tools[nId] = SToolArea{rc, text};
}

void CPlanPainter::VerwirfLadungen()
{
    m_pErg->ladungen.clear();
    m_pErg->bLadungenVerworfen = true;
    m_pAuswahl = nullptr;
    VerwirfLadungsTools(m_pErg->tools);
}

void CPlanPainter::VerwirfLadungsTools(std::map<int, SToolArea>& tools)
{
    std::erase_if(tools, [](const auto& t) { return IstLadungsTool(t.first); });
}

void CPlanPainter::Zeichne(QPainter& painter, const SEingabe& ein, SErgebnis& erg)
{
    ZeichneMit(&painter, ein, erg);
}

void CPlanPainter::ZeichneExport(const SEingabe& ein, SErgebnis& erg)
{
    ZeichneMit(nullptr, ein, erg);
}

void CPlanPainter::ZeichneMit(QPainter* painter, const SEingabe& ein, SErgebnis& erg)
{
    m_pEin = &ein;
    m_pErg = &erg;
    m_rcSchwerpunktZiel = QRect();
    m_pAuswahl = ein.pAuswahl;
    m_massstab = ein.massstab;
    m_feste->Beginne(erg);
    erg.bLadungenVerworfen = false;
    erg.bPlan = false;
    erg.exportBild = QImage();
    erg.texte.clear();
    erg.marken.clear();
    erg.einheitMarken.clear();
    erg.zonen.clear();
    if (ein.pFahrzeug)
        ZeichnePlan(painter);
    erg.massstab = m_massstab;
    m_feste->Ende();
    m_pEin = nullptr;
    m_pErg = nullptr;
    m_pAuswahl = nullptr;
}

void CPlanPainter::ZeichnePlan(QPainter* screen)
{
    const CFahrzeug* pV = m_pEin->pFahrzeug;
    PlanLage g;
    g.pV = pV;
    g.pPlan = pV->GetQor();
    g.bExport = m_pEin->bExport;
    g.L = pV->GetLFLaenge();
    g.W = static_cast<double>(pV->GetLFBreite());
    for (int i = 0; i < 4; ++i)
        g.e[i] = pV->GetRandabstand(i);
    m_einheiten.SetFahrzeug(*pV);

    // The display choices first: an export makes room for the grid's figures when they show.
    if (g.pPlan && pV->GetArt() != FahrzeugArt::kSattelzugmaschine)
        AktualisiereAnzeige(*g.pPlan, g.bExport);
    // Made in place: the painter holds the address of the picture it paints on.
    PlanExport exp;
    if (g.bExport) {
        BeginneExport(g, exp);
        g.nExportRand = exp.nRandLinks;
        g.nExportOben = exp.nRandOben;
    }
    QPainter& p = g.bExport ? *exp.painter : *screen;
    p.save();
    g.scr = g.bExport ? QPoint() : m_pEin->scroll;
    SetTool(kToolSchwerpunkt, QRect(), m_pErg->tools[kToolSchwerpunkt].text);
    m_pErg->tools.erase(kToolBereichMass);
    SetUrsprung(g);
    if (pV->GetArt() == FahrzeugArt::kSattelzugmaschine) {
        ZeichneOhneLadeflaeche(p, g);
        p.restore();
        return;
    }
    if (!g.bExport) {
        // The plan fits a changed room in the paint that first sees it, so that what the user sees and
        // presses is at the scale the next paint keeps. While a press is held the gesture keeps the scale
        // it started with; the paint after its release fits the room.
        if (!m_pEin->gesten.bTasteUnten)
            m_massstab = m_massstab.MitFensterFaktor(FensterFaktor(g));
        if (g.pPlan)
            m_massstab =
                m_massstab.MitZoom(CPlanAnzeigeLeser(*g.pPlan).GetZoom() * m_massstab.GetFensterFaktor());
        m_pErg->nRampenMindestHoehe = RampenMindestHoehe(g);
    }
    SetMassstab(g, exp.nScale);
    g.zonen = PlanZonen::Rechtecke(m_einheiten.GetZonen(), m_massstab, QRect(g.ux, g.uy, g.uw, g.uh));
    m_pErg->zonen = g.zonen;

    PlanTreffer treffer;
    if (g.bExport || m_pErg->anzeige.bLadungenZeigen) {
        // The target is drawn over the loads: the units' marks and the loads' labels keep clear of it.
        m_rcSchwerpunktZiel = SchwerpunktZiel(g);
        if (!m_rcSchwerpunktZiel.isEmpty())
            m_pErg->marken.push_back(m_rcSchwerpunktZiel);
        if (const CQOR* P = m_pEin->pPlan) {
            m_pErg->einheitMarken =
                m_einheiten.LegeMarken(*P, *pV, m_massstab, m_pEin->gesten.nEinheitBits, m_rcSchwerpunktZiel);
            if (m_pEin->bBeschriftung && !m_pEin->bExport)
                for (const CLadeeinheit* le : P->GetLadeeinheiten())
                    if (m_pErg->einheitMarken.count(le))
                        EckenWeichenTexten(*le);
        }
    }
    m_bAusGrundbild = ZeichneMitGrundbild(p, g);
    if (!m_bAusGrundbild) {
        ZeichneUnterlage(p, g);
        if (!g.bExport)
            SetRandTools(g);
        ZeichneLadungen(p, g);
    }
    g.bHatLadung = g.pPlan && (!g.pPlan->GetLgInfos().empty() || m_pAuswahl);
    g.m = g.pPlan ? g.pPlan->GetMasse() : 0.0;
    if (m_pErg->anzeige.bBereichFarbig)
        PlanBereich::ZeichneLadeflaeche(p, pV, m_massstab, m_pEin->nNutzbarerBereich);
    else if (m_pErg->anzeige.bZulBereich && g.bHatLadung && pV->GetNutzlastKurve().GetBereichStatus() != 1 &&
             g.m > 0.0)
        PlanBereich::ZeichneBox(p, *pV, m_massstab, m_pEin->fQuerAbstand, g.W, g.e, g.x0, g.y0);
    ZeichneRahmen(p, g);
    treffer.rcBtnWert = ZeichneBreitenMass(p, g);
    if (!g.bExport) {
        treffer.rcLadeflaeche = PlanBereich::Ecken(g.x0, g.y0, g.x0 + g.lp, g.y0 + g.wp).translated(-g.scr);
        ZeichneKnoepfeUndGriffe(p, QRect(g.x0, g.y0, g.lp, g.wp), g.scr, treffer);
    }
    g.bRampe = m_pEin->bRampe;
    ZeichneBereichMass(p, g);
    treffer.rcSchwerpunkt = ZeichneSchwerpunkt(p, g);
    ZeichneTexteUeberZiel(p, g);
    if (g.bExport || m_pErg->anzeige.bLadungenZeigen)
        if (m_pEin->pPlan)
            m_einheiten.ZeichneMarken(p, *m_pEin->pPlan, m_pErg->einheitMarken, m_pErg->marken);
    if (!g.bExport) {
        ZeichneGummiband(p, g);
        m_pErg->bPlan = true;
        m_pErg->treffer = treffer;
        m_pErg->bRampe = g.bRampe;
        m_pErg->ladeflaeche = QPoint(g.x0, g.y0);
        m_pErg->dMassstab = g.s;
        m_pErg->nRampeOben = m_massstab.Pixel(g.W) + g.y0 + 2;
        m_pErg->planGroesse = QSize(m_massstab.Pixel(g.L) + g.x0 + 60, m_massstab.Pixel(g.W) + g.y0 + 35);
    }
    p.restore();

    if (g.bExport) {
        // The export gives back its changes.
        exp.painter->end();
        m_pErg->exportBild = exp.bild;
        m_pErg->exportMasse = {exp.nScale, exp.nRandLinks, exp.nRandOben};
        m_massstab = m_massstab.MitPixelProMeter(g.nScaleAlt).MitUrsprungKorr(g.ursprungAlt);
    }
}

void CPlanPainter::ZeichneUnterlage(QPainter& p, const PlanLage& g)
{
    if (!g.bExport)
        ZeichneFahrerhaus(p, g);
    ZeichneLadeflaeche(p, g);
    if (m_pErg->anzeige.bRasterZeigen)
        PlanRaster::Zeichne(p, m_massstab, m_pErg->anzeige, m_fontKlein, g.L, g.W, g.e, g.x0, g.y0,
                            KnopfY(g));
    ZeichneFokusRahmen(p, g);
}

void CPlanPainter::SetGrundbildSpeicher(bool bAn)
{
    m_bGrundbildSpeicher = bAn;
    m_grundbild.Verwirf();
}

// The kept picture is copied pixel for pixel: only onto a picture of the same kind, moved by whole pixels,
// with nothing that would blend or clip the copy.
bool CPlanPainter::GrundbildMoeglich(const QPainter& p) const
{
    if (!m_bGrundbildSpeicher || !p.device() || p.device()->devType() != QInternal::Image)
        return false;
    const auto* bild = static_cast<const QImage*>(p.device());
    const QTransform& t = p.transform();
    return bild->format() == QImage::Format_RGB32 && bild->devicePixelRatio() == 1.0 &&
           t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy()) && !p.hasClipping() && p.opacity() == 1.0 &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

PlanGrundbild::SLage CPlanPainter::GrundbildLage(const QPainter& p, const PlanLage& g) const
{
    PlanGrundbild::SLage k;
    k.geraet = static_cast<const QImage*>(p.device())->size();
    k.versatz = QPoint(static_cast<int>(p.transform().dx()), static_cast<int>(p.transform().dy()));
    k.scroll = m_pEin->scroll;
    k.stift = p.pen();
    k.pinsel = p.brush();
    k.schrift = p.font();
    k.nHinweise = static_cast<int>(p.renderHints());
    k.pFahrzeug = g.pV;
    k.pPlan = g.pPlan;
    const CFahrzeug* pFront = m_pEin->pVorn;
    k.pVorn = pFront;
    k.nVornArt = pFront ? pFront->GetArt() : -1;
    k.bVornArt5 = pFront && pFront->IsArt5();
    k.dAchse1 = pFront ? pFront->GetAchse1Abstand() : 0.0;
    k.bAnhaenger = m_pEin->bAnhaenger;
    k.L = g.L;
    k.W = g.W;
    for (int i = 0; i < 4; ++i)
        k.e[i] = g.e[i];
    k.s = g.s;
    k.massstab = m_massstab;
    k.rand = g.rand;
    k.x0 = g.x0;
    k.y0 = g.y0;
    k.bRasterBeschriftung = m_pErg->anzeige.bRasterBeschriftung;
    k.bLadungenZeigen = m_pErg->anzeige.bLadungenZeigen;
    k.bRasterZeigen = m_pErg->anzeige.bRasterZeigen;
    k.bRichtungZeigen = m_pErg->anzeige.bRichtungZeigen;
    k.bBeschriftung = m_pEin->bBeschriftung;
    k.dRasterX = m_pErg->anzeige.dRasterX;
    k.dRasterY = m_pErg->anzeige.dRasterY;
    k.nRasterSeite = m_pErg->anzeige.nRasterSeite;
    k.fontKlein = m_fontKlein;
    k.fontNormal = m_fontNormal;
    k.fontLabel = m_fontLabel;
    k.fontSenkrecht = m_fontSenkrecht;
    k.fontSchmal = m_fontSchmal;
    k.nMuster = m_musterLadeflaeche.cacheKey();
    k.zonen = g.zonen;
    for (const SUnnutzbareZone& z : m_einheiten.GetZonen())
        k.zonenPlan.insert(k.zonenPlan.end(), {z.dVonX, z.dVonY, z.dBisX, z.dBisY});
    k.titel = m_pErg->anzeige.bLadungenZeigen ? QString() : Text(18);
    k.knopfY = KnopfY(g);
    for (const auto& [le, m] : m_pErg->einheitMarken) {
        if (m.stand != SicherungsStand::kKeine)
            k.einheitMarken.push_back(m.urteil);
        k.einheitMarken.insert(k.einheitMarken.end(), m.ecken.begin(), m.ecken.end());
    }
    return k;
}

bool CPlanPainter::ZeichneMitGrundbild(QPainter& p, const PlanLage& g)
{
    if (g.bExport || !GrundbildMoeglich(p))
        return false;
    // The loads that stay, in their order, with their boxes: the kept picture's, while each is as it was
    // drawn there at this scale (read in place); worked out anew otherwise.
    PlanGrundbild::SLage lage = GrundbildLage(p, g);
    const std::vector<PlanGrundbild::SLadung>& alt = m_grundbild.Ladungen();
    std::vector<PlanGrundbild::SLadung> neu;
    bool bGleich = m_grundbild.IstGueltig() && m_grundbild.Lage().massstab == m_massstab;
    std::size_t i = 0;
    std::vector<QRect> bewegte;
    m_bewegte.clear();
    if (g.pPlan && m_pErg->anzeige.bLadungenZeigen) {
        const tagLGINFO* pHover = m_pEin->pHover;
        const bool bGedrueckt = IstGedrueckt(pHover);
        int k = 0;
        for (const tagLGINFO* lg : g.pPlan->GetLgInfos()) {
            if (!WirdGezeichnet(lg, pHover))
                continue;
            if (IstBewegt(lg, pHover, bGedrueckt)) {
                m_bewegte.emplace_back(lg, k);
                bewegte.push_back(LadungRect(*lg));
            } else if (bGleich && i < alt.size() && PlanGrundbild::Gleich(alt[i], *lg, k))
                ++i;
            else {
                if (std::exchange(bGleich, false))
                    neu.assign(alt.begin(), alt.begin() + static_cast<std::ptrdiff_t>(i));
                neu.push_back(PlanGrundbild::Stand(*lg, LadungRect(*lg), k));
            }
            ++k;
        }
    }
    bGleich = bGleich && i == alt.size();
    const std::vector<PlanGrundbild::SLadung>& feste = bGleich ? alt : neu;
    // The moving ones are drawn after them, which gives the same picture as long as none of them lies
    // under a later one that stays. A load's drawing may reach beyond its box (labels, the
    // centre-of-gravity mark): the boxes are compared widened.
    if (!bewegte.empty()) {
        const int nSchrift = std::max(
            {m_labels.Height(m_fontLabel), m_labels.Height(m_fontSchmal), m_labels.Height(m_fontSenkrecht)});
        const int nRand =
            3 * nSchrift + std::max(m_bmLgSchwerpunkt.GetWidth(), m_bmLgSchwerpunkt.GetHeight()) + 4;
        auto Reichweite = [&](const QRect& rc) {
            const int d = std::max(rc.width(), rc.height()) + nRand;
            return rc.adjusted(-d, -d, d, d);
        };
        for (std::size_t j = 0; j < bewegte.size(); ++j) {
            const QRect b = Reichweite(bewegte[j]);
            for (const PlanGrundbild::SLadung& s : feste)
                if (s.k > m_bewegte[j].second && b.intersects(Reichweite(s.rc)))
                    return false;
        }
    }
    // The target moves with every load moved; the labels of the kept loads it reaches move aside from it.
    if (m_pEin->bBeschriftung)
        for (const PlanGrundbild::SLadung& s : feste)
            if (s.rc.intersects(m_rcSchwerpunktZiel)) {
                const SLgBeschriftung b = LegeLgBeschriftung(s.rc, *s.pLg, LgMarke(s.rc, *s.pLg));
                lage.zielTexte.insert(lage.zielTexte.end(), {b.rcName, b.rcKg});
                lage.zielNamen.push_back(b.name);
            }
    if (!m_grundbild.Passt(lage, bGleich)) {
        QImage bild(lage.geraet, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter q(&bild);
            q.setTransform(p.transform());
            q.setPen(p.pen());
            q.setBrush(p.brush());
            q.setFont(p.font());
            q.setRenderHints(p.renderHints());
            ZeichneUnterlage(q, g);
            ZeichneLadungen(q, g, Ladungsteil::kFeste);
        }
        if (bGleich)
            neu = alt;
        m_grundbild.Setze(lage, std::move(neu), std::move(bild));
        ++m_nGrundbildNeu;
    }
    m_grundbild.Zeichne(p);
    // The painter as the layers leave it.
    if (!m_pErg->anzeige.bLadungenZeigen)
        p.setFont(m_fontNormal);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.setBrushOrigin(0, 0);
    SetRandTools(g);
    ZeichneLadungen(p, g, Ladungsteil::kBewegte);
    return true;
}

void CPlanPainter::BeginneExport(const PlanLage& g, PlanExport& exp) const
{
    const double dLaenge = g.L, dBreite = g.W;
    // The grid's figures stand left of the load area (the widths, right-aligned) and over its length
    // (centred, the last one at its end): the picture keeps them whole.
    int nRechts = 1;
    if (m_pErg->anzeige.bRasterBeschriftung) {
        const QFontMetrics fm(m_fontKlein);
        exp.nRandLinks = std::max(exp.nRandLinks, fm.horizontalAdvance(Zahl(g.W * 1000.0)) + 5 + 3);
        nRechts = std::max(nRechts, fm.horizontalAdvance(Zahl(g.L * 1000.0)) / 2 + 3);
        exp.nRandOben = std::max(exp.nRandOben, fm.height() / 2 + 8 + 2);
    }
    if (BereichMassGezeigt(g)) {
        // The figures of the permissible range's dimension stand outside its bars (17 pixels where the
        // arrows point in from outside): the picture keeps room for them beside the load area, so that
        // neither bars nor arrows run into them.
        const QFontMetrics fm(m_fontMittel);
        const auto [tVon, tBis] = BereichMassTexte(g);
        exp.nRandLinks = std::max(exp.nRandLinks, fm.horizontalAdvance(tVon) + 17 + 2);
        nRechts = std::max(nRechts, fm.horizontalAdvance(tBis) + 17 + 2);
    }
    const int nRaender = exp.nRandLinks + nRechts;
    const int sx = dLaenge > 0.0
                       ? PixelZahl(PlanMassstab::PixelProMeterFuer(m_pEin->nExportBreite - nRaender, dLaenge))
                       : m_pEin->nMaxPixelProMeter;
    const int sy =
        dBreite > 0.0
            ? PixelZahl(PlanMassstab::PixelProMeterFuer(m_pEin->nExportHoehe - 40 - exp.nRandOben, dBreite))
            : m_pEin->nMaxPixelProMeter;
    exp.nScale = std::max(1, std::min({sx, sy, m_pEin->nMaxPixelProMeter}));
    const PlanMassstab m = PlanMassstab().MitZoom(1.0).MitPixelProMeter(exp.nScale);
    const int h = m.Pixel(dBreite) + 50 + exp.nRandOben - 10;
    const int w = m.Abgeschnitten(g.L) + nRaender;
    exp.bild = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    exp.bild.fill(Qt::white);
    exp.painter = std::make_unique<QPainter>(&exp.bild);
}

// The drawing origin below the button strips, and the insets it was laid out for.
void CPlanPainter::SetUrsprung(PlanLage& g)
{
    g.rand = g.bExport ? QPoint() : m_pEin->rand;
    int ox = m_pEin->nPlanUrsprungX;
    if (ox <= 0)
        ox = kUrsprungX;
    g.x0 = ox - g.rand.x();
    const int nStreifen = m_pEin->nStreifenHoehe >= 0 ? m_pEin->nStreifenHoehe : kStreifenHoehe;
    // Below the strips (10 pixels down) the x buttons of the current load (37 pixels above the load
    // area) keep clear of them.
    g.y0 = 10 + nStreifen + 2 - g.rand.y() + 37;
    if (!g.bExport) {
        m_massstab = m_massstab.MitUrsprungKorr(QPoint(g.x0, g.y0));
        m_pErg->rand = g.rand;
    }
}

// A vehicle without load area gets a line of text in place of the plan.
void CPlanPainter::ZeichneOhneLadeflaeche(QPainter& p, const PlanLage& g) const
{
    p.setFont(QFont());
    p.setPen(Qt::black);
    ZeichneText(p, g.x0, g.y0, Text(17), Ausrichtung::Links);
}

void CPlanPainter::AktualisiereAnzeige(const CQOR& plan, bool bExport)
{
    const CPlanAnzeigeLeser a(plan);
    m_pErg->anzeige.bAnzeigeBeiKonflikt = a.GetAnzeigeBeiKonflikt();
    m_pErg->anzeige.bSchwerpunktZeigen = a.GetSchwerpunktZeigen();
    m_pErg->anzeige.bRichtungZeigen = a.GetRichtungZeigen();
    m_pErg->anzeige.bZulBereich = a.GetZulBereich();
    m_pErg->anzeige.bBereichFarbig = a.GetBereichFarbig();
    m_pErg->anzeige.bRasterZeigen = a.GetRasterZeigen();
    m_pErg->anzeige.nRasterSeite = a.GetRasterSeite();
    m_pErg->anzeige.dRasterX = a.GetRasterX();
    m_pErg->anzeige.dRasterY = a.GetRasterY();
    m_pErg->anzeige.bLadungenZeigen = a.GetLadungenZeigen();
    m_pErg->anzeige.bRasterBeschriftung = a.GetRasterBeschriftung();
    if (!bExport)
        m_massstab = m_massstab.MitZoom(a.GetZoom() * m_massstab.GetFensterFaktor());
}

int CPlanPainter::PixelProMeter() const
{
    const CFahrzeug* pVorn = m_pEin->pErstes;
    return pVorn && pVorn->IsArt5() ? 200 : 97;
}

// The room the drawing takes in height besides the load area: the strips and the x buttons above, the
// dimensions below or, in ramp mode, the ramp below the load area and the band of tiles along the bottom.
// Of the ramp, the part where the block stands (at most 2 m of it) is to be in sight; the rest scrolls
// into view.
CPlanPainter::Hoehenbedarf CPlanPainter::HoeheNeben(const PlanLage& g) const
{
    const bool bRampe = m_pEin->bRampenModus;
    return {g.W + (bRampe ? std::min(m_pEin->dRampenHoehe, 2.0) : 0.0),
            g.y0 + (bRampe ? m_pEin->nRampenLeiste + 8 : 40)};
}

double CPlanPainter::FensterFaktor(const PlanLage& g) const
{
    const QSize fenster = m_pEin->fenster;
    if (!m_pEin->bFensterAnpassung || fenster.isEmpty() || g.L <= 0.0 || g.W <= 0.0)
        return 1.0;
    const PlanMassstab m = PlanMassstab().MitPixelProMeter(PixelProMeter());
    // Besides the load area the cab and the margin at the left and the margin at the right take room in
    // width.
    const Hoehenbedarf h = HoeheNeben(g);
    const double zBreite = m.ZoomFuer(fenster.width() - g.x0 - 70, g.L);
    const double zHoehe = m.ZoomFuer(fenster.height() - h.nPixel, h.dMeter);
    const double dPassend = std::clamp(std::min(zBreite, zHoehe), kKleinsterFaktor, 4.0);
    return dPassend / CPlanAnzeige::kStandardZoom;
}

int CPlanPainter::RampenMindestHoehe(const PlanLage& g) const
{
    if (!m_pEin->bFensterAnpassung || !m_pEin->bRampenModus || g.L <= 0.0 || g.W <= 0.0)
        return 0;
    // The scale at which a pallet stays readable.
    const PlanMassstab lesbar = PlanMassstab().MitZoom(kLesbarerFaktor).MitPixelProMeter(PixelProMeter());
    const Hoehenbedarf h = HoeheNeben(g);
    return h.nPixel + PixelZahl(std::ceil(lesbar.PixelGenau(h.dMeter)));
}

// The scale (pixels per metre: the export's own, else by the front vehicle) and the usable area's place.
void CPlanPainter::SetMassstab(PlanLage& g, int nExportScale)
{
    int nScale = PixelProMeter();
    g.ursprungAlt = m_massstab.GetUrsprungKorr();
    g.nScaleAlt = m_massstab.GetPixelProMeter();
    if (g.bExport) {
        nScale = nExportScale;
        g.x0 = g.nExportRand;
        g.y0 = g.nExportOben;
        m_massstab = m_massstab.MitUrsprungKorr(QPoint(g.x0, g.y0));
    }
    m_massstab = m_massstab.MitPixelProMeter(nScale);
    const PlanMassstab& m = m_massstab;
    g.s = m.Faktor();
    g.ux = g.x0 + m.Abgeschnitten(g.e[0]);
    g.uy = g.y0 + m.Abgeschnitten(g.e[1]);
    m_massstab = m_massstab.MitUrsprung(QPoint(g.ux, g.uy));
    g.lp = m.Abgeschnitten(g.L);
    g.wp = m.Abgeschnitten(g.W);
    g.uw = m.Abgeschnitten(g.L - g.e[0] - g.e[2] + 1e-11);
    g.uh = m.Abgeschnitten(g.W - g.e[1] - g.e[3] + 1e-11);
}

// The title when loads are hidden, and the picture in front of the load area: the cab, or the drawbar.
void CPlanPainter::ZeichneFahrerhaus(QPainter& p, const PlanLage& g)
{
    const QPoint rand = g.rand;
    const int x0 = g.x0, y0 = g.y0;
    const double L = g.L;
    const PlanMassstab& m = m_massstab;
    if (!m_pErg->anzeige.bLadungenZeigen) {
        p.setFont(m_fontNormal);
        p.setPen(Qt::black);
        // On the screen at the load area's corner; an export keeps the screen's.
        const int x = g.bExport ? m_pEin->ursprungGemeldet.x() : m.GetUrsprungKorr().x();
        ZeichneText(p, x, 10, Text(18), Ausrichtung::Links);
    }
    const CFahrzeug* pFront = m_pEin->pVorn;
    int nArt = pFront ? pFront->GetArt() : -1;
    if (nArt == FahrzeugArt::kAuflieger && m_pEin->bAnhaenger)
        nArt = FahrzeugArt::kSattelzugmaschine;
    const int h = m.Abgeschnitten(0.5 * g.W);
    const double a1 = pFront ? pFront->GetAchse1Abstand() : 0.0;
    const CMemBm* bm = nullptr;
    QRect rc;
    if (nArt == FahrzeugArt::kZugmaschine && pFront->IsArt5()) {
        bm = &m_bmFahrerhausLang;
        rc = QRect(38 - rand.x(), y0 + h - 100, bm->GetWidth(), bm->GetHeight());
    } else if (nArt == FahrzeugArt::kZugmaschine || nArt == FahrzeugArt::kSattelzugmaschine) {
        bm = &m_bmFahrerhaus;
        rc = QRect(18 - rand.x(), y0 + h - 70, bm->GetWidth(), bm->GetHeight());
    } else if (nArt == FahrzeugArt::kAnhaenger) {
        bm = &m_bmDeichsel;
        rc = QRect(x0 + 45 + m.Abgeschnitten(a1 - 3.45), y0 + h - bm->GetHeight() / 2, bm->GetWidth(),
                   bm->GetHeight());
    } else if (nArt == FahrzeugArt::kStarrdeichsel) {
        bm = &m_bmDeichselStarr;
        int w = bm->GetWidth();
        if (a1 > 4.0)
            w = m.Abgeschnitten(a1);
        else if (L + a1 < 4.0)
            w = m.Abgeschnitten(L + a1);
        rc = QRect((m_pEin->bAnhaenger ? m.Abgeschnitten(x0, -a1) : 51) + rand.x(), y0 + h - 8, w,
                   bm->GetHeight());
    }
    if (!bm)
        return;
    // The grid's figures stand left of the load area: the picture keeps clear of them.
    if (m_pErg->anzeige.bRasterZeigen && m_pErg->anzeige.bRasterBeschriftung)
        rc.translate(std::min(0, x0 - 8 - QFontMetrics(m_fontKlein).horizontalAdvance(Zahl(g.W * 1000.0)) -
                                     rc.right()),
                     0);
    bm->StretchDraw(p, rc.left(), rc.top(), rc.width(), rc.height(), SRCAND, COLORONCOLOR);
}

// The load area hatched, the usable area white but for its unusable zones.
void CPlanPainter::ZeichneLadeflaeche(QPainter& p, const PlanLage& g) const
{
    p.setPen(Qt::NoPen);
    const QBrush muster = m_musterLadeflaeche.isNull() ? QBrush(QColor(150, 150, 150), Qt::BDiagPattern)
                                                       : QBrush(m_musterLadeflaeche);
    p.setBrush(muster);
    p.setBrushOrigin(0, 0);
    p.drawRect(PlanBereich::Ecken(g.x0, g.y0, g.x0 + g.lp, g.y0 + g.wp));
    p.setBrush(Qt::white);
    if (g.uw > 0 && g.uh > 0)
        p.drawRect(QRect(g.ux, g.uy, g.uw, g.uh));
    PlanZonen::Zeichne(p, g.zonen, muster);
}

// Tool areas of the four border strips, at least 3 pixels deep.
void CPlanPainter::SetRandTools(const PlanLage& g)
{
    const double* e = g.e;
    const int x0 = g.x0, y0 = g.y0, lp = g.lp, wp = g.wp;
    const QString t19 = QString::fromStdString(
        FormatResChecked(19, {g.pV->m_strName, e[0] * 1000.0, e[2] * 1000.0, e[1] * 1000.0, e[3] * 1000.0}));
    const int ur = g.ux + std::max(g.uw, 0), ub = g.uy + std::max(g.uh, 0);
    SetTool(kToolRandVorn, PlanBereich::Ecken(x0, y0, std::max(g.ux, x0 + 3), y0 + wp).translated(-g.scr),
            t19);
    SetTool(kToolRandHinten,
            PlanBereich::Ecken(std::min(ur, x0 + lp - 3), y0, x0 + lp, y0 + wp).translated(-g.scr), t19);
    SetTool(kToolRandUnten,
            PlanBereich::Ecken(x0, std::min(ub, y0 + wp - 3), x0 + lp, y0 + wp).translated(-g.scr), t19);
    SetTool(kToolRandOben, PlanBereich::Ecken(x0, y0, x0 + lp, std::max(g.uy, y0 + 3)).translated(-g.scr),
            t19);
    // Each zone's part under its side's id.
    const float* z = g.pV->m_NutzLF.m_fWert;
    const QString tz = QString::fromStdString(
        FormatResChecked(PlanZonen::kTextZonen,
                         {g.pV->m_strName, z[0] * 1000.0, z[2] * 1000.0, z[1] * 1000.0, z[3] * 1000.0}));
    for (int i = 0; i < 4; ++i)
        m_pErg->tools.erase(kToolZone + i);
    const std::vector<SUnnutzbareZone>& zonen = m_einheiten.GetZonen();
    for (std::size_t k = 0; k < zonen.size() && k < g.zonen.size(); ++k)
        if (!g.zonen[k].isEmpty())
            SetTool(kToolZone + zonen[k].nSeite, g.zonen[k].translated(-g.scr), tz);
}

// The focus frame around the vehicle's area.
void CPlanPainter::ZeichneFokusRahmen(QPainter& p, const PlanLage& g) const
{
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(PlanBereich::Ecken(g.x0 - 1, g.y0, g.x0 + m_massstab.Pixel(g.L), g.y0 + m_massstab.Pixel(g.W))
                   .adjusted(0, 0, -1, -1));
    p.restore();
}

// The loads (numbered in an export) with their tool areas, and the load units.
bool CPlanPainter::WirdGezeichnet(const tagLGINFO* lg, const tagLGINFO* pHover) const
{
    return !((m_pEin->gesten.bLgAuswahlZiehen && lg->m_bSelected) ||
             (m_pEin->gesten.bLgZiehen && lg == pHover && lg->m_nTyp != 5));
}

bool CPlanPainter::IstGedrueckt(const tagLGINFO* pHover) const
{
    return pHover && m_pEin->gesten.bTasteUnten && !m_pEin->gesten.bZiehen && pHover->GetLeId() == 0 &&
           !m_pEin->gesten.bGruppenModus;
}

bool CPlanPainter::IstBewegt(const tagLGINFO* lg, const tagLGINFO* pHover, bool bGedrueckt) const
{
    return lg->m_bSelected != 0 || (bGedrueckt && lg == pHover);
}

void CPlanPainter::ZeichneLadungen(QPainter& p, const PlanLage& g, Ladungsteil teil)
{
    if (!g.bExport && !m_pErg->anzeige.bLadungenZeigen) {
        if (teil != Ladungsteil::kFeste)
            VerwirfLadungen();
        return;
    }
    if (!g.pPlan)
        return;
    const tagLGINFO* pHover = m_pEin->pHover;
    const bool bGedrueckt = IstGedrueckt(pHover);
    auto Zeichne = [&](const tagLGINFO* lg, int k) {
        QRect rc;
        ZeichneLadung(p, lg, &rc, -1, bGedrueckt && lg == pHover,
                      m_pEin->gesten.bZiehen ? false : lg->m_bSelected != 0);
        auto it = m_pErg->ladungen.find(lg);
        if (it != m_pErg->ladungen.end()) {
            it->second.nToolId = LadungsTool(k);
            SetTool(LadungsTool(k), it->second.rc, QString());
        }
    };
    if (teil == Ladungsteil::kBewegte) {
        // Over the kept layers: the loads that stay have their records from them, the moving ones (in
        // the plan's order, with their places among the drawn loads) are drawn.
        m_feste->Feste(*m_pErg, m_grundbild, this, m_pEin->scroll);
        for (const auto& [lg, k] : m_bewegte) {
            Zeichne(lg, k);
            m_pErg->bewegte.push_back(lg);
        }
    } else {
        int n = 0, k = 0;
        for (const tagLGINFO* lg : g.pPlan->GetLgInfos()) {
            QRect rc;
            if (g.bExport) {
                ZeichneLadung(p, lg, &rc, ++n, false, false);
                continue;
            }
            if (!WirdGezeichnet(lg, pHover))
                continue;
            if (teil == Ladungsteil::kAlle)
                Zeichne(lg, k++);
            else if (!IstBewegt(lg, pHover, bGedrueckt))
                ZeichneLadung(p, lg, &rc, -1, false, false);
        }
    }
    if (teil == Ladungsteil::kFeste)
        return;
    if (bGedrueckt && !g.bExport)
        ZeichneDruckRahmen(p);
    if (m_pEin->pPlan)
        m_einheiten.ZeichneBoxen(p, *m_pEin->pPlan, m_massstab, m_pEin->gesten.nEinheitBits);
}

// The load-area frame.
void CPlanPainter::ZeichneRahmen(QPainter& p, const PlanLage& g) const
{
    const int x0 = g.x0, y0 = g.y0, lp = g.lp, wp = g.wp;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(
        QPolygon({{x0 - 2, y0}, {x0 + lp, y0}, {x0 + lp, y0 + wp}, {x0 - 1, y0 + wp}, {x0 - 1, y0 - 1}}));
}

// The width dimension at the rear end.
QRect CPlanPainter::ZeichneBreitenMass(QPainter& p, const PlanLage& g) const
{
    const int x0 = g.x0, y0 = g.y0, lp = g.lp, wp = g.wp;
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(x0 + lp, y0 - 1, x0 + lp + 50, y0 - 1);
    p.drawLine(x0 + lp, y0 + wp, x0 + lp + 50, y0 + wp);
    const int xd = x0 + lp + 44;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawLine(xd, y0, xd, y0 + wp);
    p.drawPolygon(QPolygon({{xd, y0}, {xd - 2, y0 + 6}, {xd + 2, y0 + 6}}));
    p.drawPolygon(QPolygon({{xd, y0 + wp}, {xd - 2, y0 + wp - 6}, {xd + 2, y0 + wp - 6}}));
    p.setFont(m_fontMittel);
    const QFontMetrics fm(m_fontMittel);
    const QString t = Zahl(g.W * 1000.0);
    const QRect rc(xd - fm.horizontalAdvance(t) / 2, y0 + (wp - fm.height()) / 2, fm.horizontalAdvance(t),
                   fm.height());
    p.fillRect(rc, Qt::white);
    ZeichneText(p, rc.left(), rc.top(), t, Ausrichtung::Links);
    return rc.translated(-g.scr);
}

bool CPlanPainter::BereichMassGezeigt(const PlanLage& g) const
{
    return (m_pErg->anzeige.bZulBereich || m_pErg->anzeige.bBereichFarbig) && !g.bRampe &&
           (m_pEin->nNutzbarerBereich & 2);
}

std::pair<QString, QString> CPlanPainter::BereichMassTexte(const PlanLage& g) const
{
    const CNutzlastKurve& kurve = g.pV->GetNutzlastKurve();
    return {Zahl((kurve.GetNutzbarVon() - g.e[0]) * 1000.0) + " mm",
            Zahl((kurve.GetNutzbarBis() - g.e[0]) * 1000.0) + " mm"};
}

// The dimension of the permissible range below the plan.
void CPlanPainter::ZeichneBereichMass(QPainter& p, const PlanLage& g)
{
    if (!BereichMassGezeigt(g))
        return;
    const QRect br = PlanBereich::Rect(g.pV, m_massstab);
    const int xa = br.left(), xb = br.left() + br.width();
    const int yb = g.y0 + 18 + m_massstab.Abgeschnitten(g.W);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(xa, yb, xa, yb + 16);
    p.drawLine(xb, yb, xb, yb + 16);
    const int gap =
        PlanPfeile::ZeichneMassPfeil(p, QPoint(xa, yb + 8), QPoint(xb - 1, yb + 8), false) ? 5 : 17;
    p.setFont(m_fontMittel);
    p.setPen(Qt::black);
    const auto [tVon, tBis] = BereichMassTexte(g);
    int xVon = xa - gap, xBis = xb + gap;
    if (g.bExport && p.device()) {
        // An export picture ends close to the load area: the figures stay inside it.
        const QFontMetrics fm(m_fontMittel);
        xVon = std::max(xVon, fm.horizontalAdvance(tVon) + 2);
        xBis = std::min(xBis, p.device()->width() - 2 - fm.horizontalAdvance(tBis));
    }
    const QRect links = ZeichneText(p, xVon, yb, tVon, Ausrichtung::Rechts);
    const QRect rechts = ZeichneText(p, xBis, yb, tBis, Ausrichtung::Links);
    // What the line measures (not the usable length), on the line where it has room between the arrows.
    const QString was = QString::fromStdString(LoadResString(kTextBereichMass));
    const QFontMetrics fm(m_fontSchmal);
    if (const int w = fm.horizontalAdvance(was) + 6; w + 30 <= xb - xa) {
        const QRect rc((xa + xb - w) / 2, yb + 8 - fm.height() / 2, w, fm.height());
        p.fillRect(rc, Qt::white);
        p.setFont(m_fontSchmal);
        ZeichneText(p, rc.center().x(), rc.top(), was, Ausrichtung::Mitte);
    }
    if (!g.bExport)
        SetTool(kToolBereichMass,
                QRect(QPoint(links.left(), rechts.top()), QPoint(rechts.right(), rechts.bottom()))
                    .translated(-g.scr),
                QString::fromStdString(FormatResChecked(20, {g.m * 1000.0})));
}

// The centre-of-gravity marker with its tool area.
QRect CPlanPainter::SchwerpunktZiel(const PlanLage& g) const
{
    const double m = g.pPlan ? g.pPlan->GetMasse() : 0.0;
    if (!(m_pErg->anzeige.bSchwerpunktZeigen && g.pPlan && (!g.pPlan->GetLgInfos().empty() || m_pAuswahl) &&
          m > 0.0 && !m_pEin->gesten.bLgZiehen && !m_pEin->gesten.bZiehen))
        return QRect();
    int cw = m_bmSchwerpunkt[0].GetWidth(), ch = m_bmSchwerpunkt[0].GetHeight();
    if (const double f = m_massstab.GetZoom() / kLesbarerFaktor; !g.bExport && f < 1.0) {
        const int nKlein = std::min(cw, m_bmLgSchwerpunkt.GetWidth());
        cw = std::max(nKlein, static_cast<int>(std::lround(cw * f)));
        ch = std::max(nKlein, static_cast<int>(std::lround(ch * f)));
    }
    return QRect(m_massstab.Versatz(g.pPlan->GetSchwerpunktX()) - cw / 2 + g.ux,
                 m_massstab.Versatz(g.pPlan->GetSchwerpunktY()) + g.uy - ch / 2, cw, ch);
}

QRect CPlanPainter::ZeichneSchwerpunkt(QPainter& p, const PlanLage& g)
{
    const QRect ziel = SchwerpunktZiel(g);
    if (ziel.isEmpty())
        return QRect();
    const int id = SchwerpunktBild(m_pEin->eSchwerpunkt);
    const CMemBm& bm = m_bmSchwerpunkt[id == 260 ? 0 : id == 268 ? 1 : 2];
    const double cx = g.pPlan->GetSchwerpunktX(), cy = g.pPlan->GetSchwerpunktY();
    bm.DrawTransparent(p, ziel.x(), ziel.y(), ziel.width(), ziel.height(), RGB(255, 255, 255));
    if (g.bExport)
        return QRect();
    const QRect rc = ziel.translated(-g.scr);
    const bool bSeiteB = m_pErg->anzeige.nRasterSeite != 0;
    const double* e = g.e;
    const double yq = bSeiteB ? g.W - e[1] - e[3] - cy : cy;
    SetTool(kToolSchwerpunkt, rc,
            QString::fromStdString(FormatResChecked(24, {g.pV->m_strName, g.m * 1000.0, cx * 1000.0,
                                                         yq * 1000.0, LoadResString(bSeiteB ? 23 : 22)})));
    return rc;
}

// The rubber band of a selection being drawn.
void CPlanPainter::ZeichneGummiband(QPainter& p, const PlanLage& g) const
{
    if (!m_pEin->gesten.bGummiband || !m_pEin->gesten.bGummibandRahmen)
        return;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_pEin->gesten.rcGummiband.normalized().translated(g.scr).adjusted(0, 0, -1, -1));
    p.restore();
}

QRect CPlanPainter::KnopfY(const PlanLage& g) const
{
    if (g.bExport || !m_pAuswahl || m_pEin->bGestenAktiv || !m_pErg->anzeige.bLadungenZeigen)
        return QRect();
    return QRect(QPoint(g.x0 - 3 - kKnopfGroesse.width(), LadungRect(*m_pAuswahl).top()), kKnopfGroesse);
}

void CPlanPainter::ZeichneKnoepfeUndGriffe(QPainter& p, const QRect& la, QPoint scr, PlanTreffer& treffer)
{
    treffer.rcBtnX = treffer.rcBtnY = QRect();
    const int h = kGriff / 2;
    m_pErg->rcZoomGriff = QRect(la.right() + 1 - h, la.top() + la.height() / 2 - h, kGriff, kGriff);
    m_pErg->rcBreitenGriff = QRect(la.left() + la.width() / 2 - h, la.bottom() + 1 - h, kGriff, kGriff);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    for (QRect* griff : {&m_pErg->rcZoomGriff, &m_pErg->rcBreitenGriff}) {
        p.drawRect(griff->adjusted(0, 0, -1, -1));
        *griff = griff->translated(-scr);
    }

    // The value buttons belong to the current load while it is not being dragged.
    const tagLGINFO* pLg = m_pAuswahl;
    const auto it = pLg ? m_pErg->ladungen.find(pLg) : m_pErg->ladungen.end();
    if (it == m_pErg->ladungen.end() || m_pEin->bGestenAktiv)
        return;
    const QRect rc = it->second.rc.translated(scr);
    const QRect knopfX(QPoint(rc.left(), la.top() - 21 - kKnopfGroesse.height()), kKnopfGroesse);
    const QRect knopfY(QPoint(la.left() - 3 - kKnopfGroesse.width(), rc.top()), kKnopfGroesse);
    p.setFont(m_fontKlein);
    for (const auto& [knopf, dWert] :
         {std::pair{knopfX, pLg->m_dPosX}, std::pair{knopfY, m_pEin->dAuswahlY}}) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(knopf.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(knopf.adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, Zahl(dWert * 1000.0));
    }
    treffer.rcBtnX = knopfX.translated(-scr);
    treffer.rcBtnY = knopfY.translated(-scr);
}

void CPlanPainter::EckenWeichenTexten(const CLadeeinheit& le)
{
    std::vector<QRect>& ecken = m_pErg->einheitMarken[&le].ecken;
    const auto texte = [&] {
        std::size_t n = 0;
        for (const tagLGINFO* lg : le.GetLadungen())
            if (lg) {
                const QRect rc = LadungRect(*lg);
                const SLgBeschriftung b = LegeLgBeschriftung(rc, *lg, LgMarke(rc, *lg));
                n += std::size_t(b.name.size()) + (b.rcKg.isNull() ? 0 : b.kg.size());
            }
        return n;
    };
    if (ecken.empty())
        return;
    const std::size_t n = texte();
    std::vector<QRect> alt = std::exchange(ecken, {});
    if (texte() <= n)
        ecken = std::move(alt);
}

// --- placed loads ----------------------------------------------------------------------------------

void CPlanPainter::ZeichneLadung(QPainter& p, const tagLGINFO* pLg, QRect* pOut, int nNummer, bool bHighlight,
                                 bool bSelected)
{
    const QRect rc = LadungRect(*pLg);
    if (pLg->m_nTyp < tagLGINFO::kFsmTyp)
        ZeichneLgBox(p, rc, pLg, nNummer, bSelected);
    else
        ZeichneSonderItem(p, rc, nNummer, bHighlight, bSelected, pLg);
    // A load in a margin, off the load area or in an unusable zone gets one red frame inside its box. A
    // paint draws each load once.
    m_einheiten.ZeichneAusserhalb(p, rc, *pLg);
    const QRect client = m_pEin->bExport ? rc : rc.translated(-m_pEin->scroll);
    if (!m_pEin->bExport)
        m_pErg->ladungen[pLg].rc = client;
    if (pOut)
        *pOut = client;
}

void CPlanPainter::ZeichneLgBox(QPainter& p, const QRect& rc, const tagLGINFO* pLg, int nNummer,
                                bool bSelected)
{
    p.save();
    const int g = pLg->GetLeId();
    const QColor fill = QColor::fromRgb(g == 0 && bSelected ? kFarbeAuswahl : kFarbeLadung);
    p.fillRect(rc, fill);
    p.setBrush(Qt::NoBrush);
    p.setPen(g == 0 ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    Rahmen(p, rc);
    const int r = pLg->m_nDrehung;
    if (r != 0 && r != 90 && r != 180 && r != 270) {
        p.restore();
        return;
    }
    if (m_pErg->anzeige.bRichtungZeigen) {
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(PlanPfeile::RichtungsDreieck(rc, r));
    }
    // The mark of the load's centre of gravity on the screen; the labels keep clear of it.
    const QRect rcMarke = LgMarke(rc, *pLg);
    if (m_pEin->bBeschriftung)
        ZeichneLgBeschriftung(p, rc, *pLg, rcMarke);
    if (!m_pEin->bExport) {
        if (!rcMarke.isNull())
            m_bmLgSchwerpunkt.DrawTransparent(p, rcMarke.left(), rcMarke.top(), rcMarke.width(),
                                              rcMarke.height(), RGB(255, 255, 255));
    } else if (nNummer != -1) {
        p.setFont(m_fontTitel);
        p.setPen(Qt::black);
        const QFontMetrics fm(m_fontTitel);
        const QString nummer = QString::number(nNummer);
        // In the middle of the box, or beside a unit's mark or the centre of gravity's target there.
        std::vector<QRect> belegt = PlanEinheitMarken::Ueber(m_pErg->einheitMarken, rc);
        if (m_rcSchwerpunktZiel.intersects(rc))
            belegt.push_back(m_rcSchwerpunktZiel);
        const QRect rcNummer =
            PlanEinheitMarken::LegeMitte(rc, QSize(fm.horizontalAdvance(nummer), fm.height()), belegt);
        m_pErg->texte.push_back(ZeichneText(p, rcNummer.left() + rcNummer.width() / 2, rcNummer.top(), nummer,
                                            Ausrichtung::Mitte));
    }
    p.restore();
}

QRect CPlanPainter::LgMarke(const QRect& rc, const tagLGINFO& lg) const
{
    if (m_pEin->bExport || !m_pErg->anzeige.bRichtungZeigen || !m_bmLgSchwerpunkt.IsLoaded())
        return QRect();
    double vl = 0, vo = 0;
    GetSchwerpunktVersatz(lg, lg.m_nDrehung, &vl, &vo);
    const int cw = m_bmLgSchwerpunkt.GetWidth(), ch = m_bmLgSchwerpunkt.GetHeight();
    return QRect(m_massstab.Versatz(vl) - cw / 2 + rc.left(), m_massstab.Versatz(vo) - ch / 2 + rc.top(), cw,
                 ch);
}

// The name along the box (upwards on a box turned a quarter), shortened to the box's length, and the mass
// in the corner opposite: each only where it lies inside the box, clear of the other and of the marks. A
// label a mark would cover moves along its line beside the mark, shortened to the room there; a box too
// small for a label is left without it.
CPlanPainter::SLgBeschriftung CPlanPainter::LegeLgBeschriftung(const QRect& rc, const tagLGINFO& lg,
                                                               const QRect& rcMarke)
{
    std::vector<QRect> marken;
    if (m_pErg->anzeige.bRichtungZeigen)
        marken.push_back(PlanPfeile::RichtungsDreieck(rc, lg.m_nDrehung).boundingRect());
    if (!rcMarke.isNull())
        marken.push_back(rcMarke);
    // The units' marks and the centre of gravity's target go over the loads: the labels keep clear of
    // them too.
    const std::vector<QRect> einheit = PlanEinheitMarken::Ueber(m_pErg->einheitMarken, rc);
    marken.insert(marken.end(), einheit.begin(), einheit.end());
    PlanLadungsBeschriftung lage(m_labels, m_fontLabel, m_fontSenkrecht, m_fontSchmal);
    return lage.Lege(rc, lg, Zahl(lg.m_dMasse * 1000.0) + " kg", marken, m_rcSchwerpunktZiel);
}

void CPlanPainter::ZeichneLgBeschriftung(QPainter& p, const QRect& rc, const tagLGINFO& lg,
                                         const QRect& rcMarke)
{
    const int r = lg.m_nDrehung;
    if (m_pErg->anzeige.bRichtungZeigen)
        m_pErg->marken.push_back(PlanPfeile::RichtungsDreieck(rc, r).boundingRect());
    if (!rcMarke.isNull())
        m_pErg->marken.push_back(rcMarke);
    // A label on the target is drawn once, over it (ZeichneTexteUeberZiel).
    if (const SLgBeschriftung b = LegeLgBeschriftung(rc, lg, rcMarke); !b.bUeberZiel)
        ZeichneLgTexte(p, b, r == 90 || r == 270);
}

void CPlanPainter::ZeichneTexteUeberZiel(QPainter& p, const PlanLage& g)
{
    if (!m_pEin->bBeschriftung || !g.pPlan || m_rcSchwerpunktZiel.isEmpty())
        return;
    // The loads under the moving ones have their boxes in the kept layers' list, in the plan's order.
    const std::vector<PlanGrundbild::SLadung>& feste = m_grundbild.Ladungen();
    std::size_t i = 0;
    for (const tagLGINFO* lg : g.pPlan->GetLgInfos()) {
        const bool bFest = m_bAusGrundbild && i < feste.size() && feste[i].pLg == lg;
        const QRect rc = bFest ? feste[i++].rc : LadungRect(*lg);
        if (!rc.intersects(m_rcSchwerpunktZiel))
            continue;
        const int r = lg->m_nDrehung;
        if (lg->m_nTyp >= tagLGINFO::kFsmTyp || (r != 0 && r != 90 && r != 180 && r != 270) ||
            !WirdGezeichnet(lg, nullptr))
            continue;
        if (const SLgBeschriftung b = LegeLgBeschriftung(rc, *lg, LgMarke(rc, *lg)); b.bUeberZiel) {
            const QColor grund(lg->GetLeId() == 0 && lg->m_bSelected ? kFarbeAuswahl : kFarbeLadung);
            for (const QRect& t : {b.rcName, b.rcKg})
                p.fillRect(t.intersected(rc), grund);
            ZeichneLgTexte(p, b, r == 90 || r == 270);
        }
    }
}

void CPlanPainter::ZeichneLgTexte(QPainter& p, const SLgBeschriftung& b, bool bSenkrecht)
{
    const QFont& f = b.fontName;
    p.setPen(Qt::black);
    if (!b.rcName.isNull()) {
        m_pErg->texte.push_back(b.rcName);
        p.setFont(f);
        if (bSenkrecht) {
            p.save();
            p.translate(b.rcName.left(), b.rcName.bottom() + 1);
            p.rotate(-90);
            p.drawText(0, m_labels.Ascent(f), b.name);
            p.restore();
        } else
            p.drawStaticText(b.rcName.topLeft(), m_labels.Layout(f, b.name));
    }
    if (!b.rcKg.isNull()) {
        m_pErg->texte.push_back(b.rcKg);
        p.setFont(m_fontSchmal);
        p.drawStaticText(b.rcKg.topLeft(), m_labels.Layout(m_fontSchmal, b.kg));
    }
}

void CPlanPainter::ZeichneSonderItem(QPainter& p, const QRect& rc, int nNummer, bool bHighlight,
                                     bool bSelected, const tagLGINFO* pLg)
{
    p.save();
    QRgb c = kFarbeFsm;
    if (m_pEin->bExport)
        c = kFarbeFsmExport;
    else if (bSelected)
        c = kFarbeFsmAuswahl;
    else if (bHighlight)
        c = kFarbeFsmHell;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor::fromRgb(c));
    const QRect r = rc.adjusted(0, 0, -1, -1);
    if (pLg->m_nTyp == tagLGINFO::kFsmTyp)
        p.drawRoundedRect(r, 8, 8);
    else
        p.drawRect(r);
    if (m_pEin->bExport && nNummer > 0) {
        p.setFont(m_fontTitel);
        const QFontMetrics fm(m_fontTitel);
        ZeichneText(p, PixelZahl((rc.left() + rc.left() + rc.width()) * 0.5),
                    (rc.top() + rc.top() + rc.height()) / 2 - fm.height() / 2, QString::number(nNummer),
                    Ausrichtung::Mitte);
    }
    p.restore();
}

void CPlanPainter::ZeichneDruckRahmen(QPainter& p)
{
    const tagLGINFO* pLg = m_pEin->pHover;
    if (!m_pEin->pPlan || !pLg || pLg->m_nTyp > 4)
        return;
    const QRect rc = m_massstab.Rechteck(pLg->m_dPosX, pLg->m_dPosY, pLg->GetDimX(), pLg->GetDimY());
    p.save();
    p.setPen(QPen(QColor(0, 0, 255), 4));
    p.setBrush(Qt::NoBrush);
    Rahmen(p, rc.adjusted(2, 2, -2, -2));
    p.restore();
}

// --- overlays of the plan --------------------------------------------------------------------------

int CPlanPainter::SchwerpunktBild(SchwerpunktLage eLage)
{
    switch (eLage) {
    case SchwerpunktLage::kInnerhalb:
        return 260;
    case SchwerpunktLage::kQuerAusserhalb:
        return 268;
    case SchwerpunktLage::kAusserhalb:
        break;
    }
    return 267;
}

void CPlanPainter::ZeichnePositionsLinien(QPainter& p, const PlanMassstab& m, double x, double y)
{
    const int ox = m.GetUrsprung().x(), oy = m.GetUrsprung().y();
    const int px = m.Versatz(x) + ox;
    const int py = m.Versatz(y) + oy;
    p.save();
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawLine(px, oy - 2 - 37 - 1, px, oy - 2);
    p.drawLine(ox - 2 - 20, py, ox - 2, py);
    p.restore();
}
