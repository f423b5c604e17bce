// The drawing of the loading plan: the layers, the placed loads and the overlays, with their pictures and
// fonts.
#pragma once

#include "views/LabelLayoutCache.h"
#include "views/PlanEinheitMarken.h"
#include "views/PlanEinheitZeichnung.h"
#include "views/PlanGestenBild.h"
#include "views/PlanGrundbild.h"
#include "views/PlanLadungsBeschriftung.h"
#include "views/PlanMassstab.h"
#include "views/PlanZonen.h"

#include "draw2d/CMemBm.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/vehicle/SchwerpunktLage.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFahrzeug;
class CLadeeinheit;
class PlanFesteAufzeichnung;
class CQOR;
class QFontMetrics;
class QPainter;
struct tagLGINFO;

class CPlanPainter
{
public:
    // Tool areas of the plan's tool tips; the loads take the ids from kToolErsteLadung on.
    static constexpr int kToolSchwerpunkt = 13000;
    static constexpr int kToolBereichMass = 13001;
    static constexpr int kToolRandVorn = 13002;
    static constexpr int kToolRandHinten = 13003;
    static constexpr int kToolRandUnten = 13004;
    static constexpr int kToolRandOben = 13005;
    // The unusable zones' parts over the usable area: this id plus the zone's side (0 to 3).
    static constexpr int kToolZone = 13006;
    static constexpr int kToolFestEnde = kToolZone + 3;
    static constexpr int kToolErsteLadung = 12345;
    static constexpr int kToolLadungenEnde = kToolErsteLadung + 10000;
    // The tool id of the k-th load drawn: from kToolErsteLadung on, past the fixed ids above.
    static constexpr int LadungsTool(int k)
    {
        const int nId = kToolErsteLadung + k;
        return nId < kToolSchwerpunkt ? nId : nId + (kToolFestEnde - kToolSchwerpunkt + 1);
    }
    static constexpr bool IstLadungsTool(int nId)
    {
        return nId >= kToolErsteLadung && nId < kToolLadungenEnde &&
               (nId < kToolSchwerpunkt || nId > kToolFestEnde);
    }
    // Fills of the placed loads.
    static constexpr QRgb kFarbeLadung = 0xFFEDF493;     // RGB(237,244,147)
    static constexpr QRgb kFarbeAuswahl = 0xFF7EC4FC;    // RGB(126,196,252)
    static constexpr QRgb kFarbeFsm = 0xFF14897A;        // RGB(20,137,122)
    static constexpr QRgb kFarbeFsmAuswahl = 0xFF0E584F; // RGB(14,88,79)
    static constexpr QRgb kFarbeFsmHell = 0xFF3CC4AF;    // RGB(60,196,175)
    static constexpr QRgb kFarbeFsmExport = 0xFFDAFAF5;  // RGB(218,250,245)
    static constexpr QRgb kFarbeBereich = 0xFFD6FFC1;    // RGB(214,255,193)
    // The value buttons are as large as a compact slider, which opens over them; the handles are small
    // squares centred on an edge of the load area.
    static constexpr QSize kKnopfGroesse{46, 16};
    static constexpr int kGriff = 9;

    // Screen record of a drawn load: its rectangle in client pixels and its tool id.
    struct SGuiLg
    {
        QRect rc;
        int nToolId = -1;
    };
    // A tool-tip area of the plan, in client pixels.
    struct SToolArea
    {
        QRect rc;
        QString text;
    };
    // Removes the loads' tool areas from `tools`; the fixed ones stay.
    static void VerwirfLadungsTools(std::map<int, SToolArea>& tools);
    // What a paint of the plan leaves for the hit tests, in client coordinates.
    struct PlanTreffer
    {
        QRect rcLadeflaeche;
        QRect rcBtnX, rcBtnY, rcBtnWert;
        QRect rcSchwerpunkt;
    };
    // Scale and margins of an exported picture: the load area's corner lies at (nRandLinks, nRandOben)
    // plus its edge distances at nScale pixels per metre.
    struct ExportMasse
    {
        int nScale = 0;
        int nRandLinks = 0;
        int nRandOben = 0;
    };
    using SEinheitMarken = PlanEinheitMarken::SMarken;
    // Copies of the plan's display options, refreshed by every paint of a plan.
    struct PlanAnzeigeKopie
    {
        bool bRasterBeschriftung = false;
        bool bLadungenZeigen = true;
        double dRasterY = 0.4;
        double dRasterX = 0.4;
        int nRasterSeite = 0;
        bool bRasterZeigen = false;
        bool bZulBereich = false;
        bool bBereichFarbig = false;
        bool bRichtungZeigen = false;
        bool bSchwerpunktZeigen = false;
        bool bAnzeigeBeiKonflikt = false;
    };
    // Everything one paint draws from; the paint only reads it.
    struct SEingabe
    {
        // The vehicle worked on and its plan; the front vehicle of the document (the vehicle worked on
        // without a document), the document's first vehicle, and whether the document has a trailer.
        const CFahrzeug* pFahrzeug = nullptr;
        const CQOR* pPlan = nullptr;
        const CFahrzeug* pVorn = nullptr;
        const CFahrzeug* pErstes = nullptr;
        bool bAnhaenger = false;
        // The model's verdict on the plan's centre of gravity (the marker it gets), and how far (m) the
        // centre of gravity of the plan's mass may lie off the middle of the load area (the range box).
        SchwerpunktLage eSchwerpunkt = SchwerpunktLage::kAusserhalb;
        float fQuerAbstand = 0.0f;
        // An export picture (sized and scaled by the painter) instead of the screen.
        bool bExport = false;
        int nExportBreite = 645;
        int nExportHoehe = 440;
        // The scroll position the painter is moved by and the size of the window.
        QPoint scroll;
        QSize fenster;
        // The insets of the view's edge, the template view's plan origin (0 for none) and the height of
        // the button strip above the plan.
        QPoint rand;
        int nPlanUrsprungX = 0;
        int nStreifenHoehe = 0;
        // The scale of the view: a paint takes it, works it out anew and gives it back.
        PlanMassstab massstab;
        // The load area's corner the view last told its host of (none yet: -1, -1); an export places
        // its title by it.
        QPoint ursprungGemeldet{-1, -1};
        int nMaxPixelProMeter = 112;
        // The plan grows and shrinks with its window; in ramp mode (with a ramp) the ramp's height in
        // metres and the band of tiles below it count.
        bool bFensterAnpassung = false;
        bool bRampenModus = false;
        double dRampenHoehe = 0.0;
        int nRampenLeiste = 0;
        // Whether the loading ramp shows under the plan (the view shows or hides it before the paint).
        bool bRampe = false;
        // Loads the gestures refer to (of the plan, or null), the y the current load's button shows,
        // whether a gesture runs, and the gesture state the drawing reads.
        const tagLGINFO* pHover = nullptr;
        const tagLGINFO* pAuswahl = nullptr;
        double dAuswahlY = 0.0;
        bool bGestenAktiv = false;
        PlanGestenBild gesten;
        // The labels of the loads, and the usable-range flags of the vehicle's payload curve.
        bool bBeschriftung = true;
        int nNutzbarerBereich = 0;
    };

    // What a paint gives back: the records of the loads it drew; the tool areas, kept from paint to
    // paint (a paint brings them up to date and leaves alone what it does not draw).
    struct SErgebnis
    {
        std::map<const tagLGINFO*, SGuiLg> ladungen;
        std::map<int, SToolArea> tools;
        PlanAnzeigeKopie anzeige;
        PlanMassstab massstab;
        // The insets of the view's edge a screen paint laid the drawing out for.
        QPoint rand;
        // True when the records of the loads are to be dropped (loads hidden): the current and the
        // context load go with them.
        bool bLadungenVerworfen = false;
        // A screen paint that drew the load area: its hit rectangles, the handles, the size of the plan in
        // pixels of the whole plan (the scroll size without ramp), where the ramp goes below the load
        // area and whether it shows, and the load area's corner and scale it is laid out for.
        bool bPlan = false;
        PlanTreffer treffer;
        QRect rcZoomGriff, rcBreitenGriff;
        QSize planGroesse;
        int nRampeOben = 0;
        bool bRampe = false;
        // In ramp mode with the plan fitted to its window: the window height at which the load area and
        // the block's part of the ramp show above the band at a readable scale; 0 otherwise.
        int nRampenMindestHoehe = 0;
        QPoint ladeflaeche;
        double dMassstab = 0.0;
        // An export's picture and its measures.
        QImage exportBild;
        ExportMasse exportMasse;
        // The loads' texts (names, masses, an export's numbers) this paint drew and the marks over the
        // loads (direction, centre of gravity, the units' verdicts and defect corners), in the pixels
        // the loads are drawn in (the plan's content, or the export picture): no mark covers a text.
        std::vector<QRect> texte;
        std::vector<QRect> marken;
        std::map<const CLadeeinheit*, SEinheitMarken> einheitMarken;
        // The hatched part of each unusable zone of the vehicle (GetUnnutzbareZonen) over its usable area,
        // in the same pixels; empty for a zone with no part there.
        std::vector<QRect> zonen;
        // The records and tool areas of the loads that stay under the moving ones are those of the kept
        // picture numbered nFeste (0: none) of the painter pFesteMaler; bFesteBehalten: the paint left
        // them as the paint before wrote them and wrote those of `bewegte` alone.
        unsigned nFeste = 0;
        const void* pFesteMaler = nullptr;
        bool bFesteBehalten = false;
        std::vector<const tagLGINFO*> bewegte;
        // Drops the loads' tool areas: the next paint sets them all again.
        void VerwirfLadungsTools()
        {
            CPlanPainter::VerwirfLadungsTools(tools);
            nFeste = 0;
        }
    };

    CPlanPainter();
    ~CPlanPainter();

    // Draws the plan by `ein` (not an export) into `painter`, moved by the scroll position, and brings
    // `erg` up to date.
    void Zeichne(QPainter& painter, const SEingabe& ein, SErgebnis& erg);
    // Draws the export picture by `ein` (an export) into `erg.exportBild`; null for a vehicle without
    // load area.
    void ZeichneExport(const SEingabe& ein, SErgebnis& erg);

    // Guide lines on the rulers at the plan position (x, y) in metres, for the scale `m`.
    static void ZeichnePositionsLinien(QPainter& painter, const PlanMassstab& m, double x, double y);
    // The centre-of-gravity marker for the model's verdict: 260, 268 or 267.
    static int SchwerpunktBild(SchwerpunktLage eLage);

    // Forgets the laid-out label texts and the kept layers under the moving loads, so the next paint
    // lays every text out and draws every layer anew.
    void VerwirfZwischenbilder()
    {
        m_labels.Clear();
        m_grundbild.Verwirf();
    }
    // Whether a paint may take the layers under the moving loads (cab, load area, grid, focus frame and
    // the loads that are neither selected nor pressed) from the picture kept of them while nothing they
    // were drawn from changed.
    void SetGrundbildSpeicher(bool bAn);
    // Whether the last paint took the kept layers, and how often they were drawn anew.
    bool WarAusGrundbild() const { return m_bAusGrundbild; }
    int GetGrundbildNeu() const { return m_nGrundbildNeu; }

private:
    struct PlanLage;
    struct PlanExport;
    void ZeichneMit(QPainter* painter, const SEingabe& ein, SErgebnis& erg);
    void ZeichnePlan(QPainter* painter);
    void SetTool(int nId, const QRect& rc, const QString& text);
    // Drops the records of the loads and their tool areas.
    void VerwirfLadungen();
    void LadeBilder();
    void BeginneExport(const PlanLage& g, PlanExport& exp) const;
    void SetUrsprung(PlanLage& g);
    void ZeichneOhneLadeflaeche(QPainter& painter, const PlanLage& g) const;
    // Copies the plan's display options (and, unless exporting, its zoom).
    void AktualisiereAnzeige(const CQOR& plan, bool bExport);
    // The screen's pixels per metre at the usual zoom, by the front vehicle.
    int PixelProMeter() const;
    // Pixels and metres the drawing needs in height besides the load area's width.
    struct Hoehenbedarf
    {
        double dMeter = 0.0;
        int nPixel = 0;
    };
    Hoehenbedarf HoeheNeben(const PlanLage& g) const;
    // The share of the window in the zoom that fits the drawing into the window, between a quarter and
    // four times the usual scale.
    double FensterFaktor(const PlanLage& g) const;
    int RampenMindestHoehe(const PlanLage& g) const;
    static constexpr double kKleinsterFaktor = 0.25;
    // Half the usual scale: a pallet's outline and label stay readable.
    static constexpr double kLesbarerFaktor = 0.5;
    // The name of the centre of gravity's range line under the load area.
    static constexpr std::uint32_t kTextBereichMass = 61661;
    void SetMassstab(PlanLage& g, int nExportScale);
    void ZeichneFahrerhaus(QPainter& painter, const PlanLage& g);
    void ZeichneLadeflaeche(QPainter& painter, const PlanLage& g) const;
    void SetRandTools(const PlanLage& g);
    void ZeichneFokusRahmen(QPainter& painter, const PlanLage& g) const;
    // Which of the drawn loads ZeichneLadungen draws: all, only those that stay (into the kept layers),
    // or only the moving ones (over the kept layers; the others get their records all the same).
    enum class Ladungsteil
    {
        kAlle,
        kFeste,
        kBewegte
    };
    void ZeichneLadungen(QPainter& painter, const PlanLage& g, Ladungsteil teil = Ladungsteil::kAlle);
    // The layers under the loads: the cab, the load area, the grid and the focus frame.
    void ZeichneUnterlage(QPainter& painter, const PlanLage& g);
    // The layers under the loads and the loads that stay, from the kept picture (drawn anew when what
    // it was drawn from changed), then the moving loads; false, with nothing drawn, where the kept
    // picture cannot stand for them on this painter or in this order of the loads.
    bool ZeichneMitGrundbild(QPainter& painter, const PlanLage& g);
    bool GrundbildMoeglich(const QPainter& painter) const;
    PlanGrundbild::SLage GrundbildLage(const QPainter& painter, const PlanLage& g) const;
    // Whether a load is drawn in this paint, and whether it belongs to the moving ones (selected, or
    // pressed and drawn highlighted) rather than to the kept layers.
    bool WirdGezeichnet(const tagLGINFO* lg, const tagLGINFO* pHover) const;
    bool IstBewegt(const tagLGINFO* lg, const tagLGINFO* pHover, bool bGedrueckt) const;
    bool IstGedrueckt(const tagLGINFO* pHover) const;
    // A load's box in content pixels.
    QRect LadungRect(const tagLGINFO& lg) const { return PlanEinheitZeichnung::LadungRect(m_massstab, lg); }
    void ZeichneRahmen(QPainter& painter, const PlanLage& g) const;
    // Answers the cell of the width figure.
    QRect ZeichneBreitenMass(QPainter& painter, const PlanLage& g) const;
    void ZeichneBereichMass(QPainter& painter, const PlanLage& g);
    // Whether the permissible range's dimension is drawn, and its two figures (from, to).
    bool BereichMassGezeigt(const PlanLage& g) const;
    std::pair<QString, QString> BereichMassTexte(const PlanLage& g) const;
    // Answers where the marker lies, or an empty rectangle when it is not drawn.
    QRect ZeichneSchwerpunkt(QPainter& painter, const PlanLage& g);
    // Where the marker stands in content pixels, empty where it is not drawn: below half the usual scale
    // it shrinks with the plan, to the size of a load's mark at the least.
    QRect SchwerpunktZiel(const PlanLage& g) const;
    void ZeichneGummiband(QPainter& painter, const PlanLage& g) const;
    // Where the current load's side-position button stands left of the load area, in the drawing's pixels;
    // empty when it is not shown.
    QRect KnopfY(const PlanLage& g) const;
    // A unit's corner marks make way where they leave its loads less of their names and masses than the
    // unit shows without them (its verdict mark says the defects).
    void EckenWeichenTexten(const CLadeeinheit& le);
    // Places and draws the value buttons of the current load (x above the load area at the load's front
    // edge, y left of it at the load's upper edge) and the zoom and width handles (on the middle of the
    // rear edge and of the lower edge of the load area `la`); `scr` is the painter's scroll offset.
    void ZeichneKnoepfeUndGriffe(QPainter& painter, const QRect& la, QPoint scr, PlanTreffer& treffer);
    // Drawing of one placed load.
    void ZeichneLadung(QPainter& painter, const tagLGINFO* pLg, QRect* pOut, int nNummer, bool bHighlight,
                       bool bSelected);
    void ZeichneLgBox(QPainter& painter, const QRect& rc, const tagLGINFO* pLg, int nNummer, bool bSelected);
    // The places of a load's name and mass in its box and the texts drawn there.
    using SLgBeschriftung = PlanLadungsBeschriftung::Beschriftung;
    // The mark of the load's centre of gravity in its box `rc` on the screen; empty where none is drawn.
    QRect LgMarke(const QRect& rc, const tagLGINFO& lg) const;
    // Where the name and the mass of a load in its box `rc` go, each clear of the other, of the mark of
    // the load's centre of gravity `rcMarke` (empty when none is drawn), of its direction, of the units'
    // marks and of the plan's centre of gravity's target.
    SLgBeschriftung LegeLgBeschriftung(const QRect& rc, const tagLGINFO& lg, const QRect& rcMarke);
    // Draws the name and the mass of a load where LegeLgBeschriftung puts them.
    void ZeichneLgBeschriftung(QPainter& painter, const QRect& rc, const tagLGINFO& lg, const QRect& rcMarke);
    void ZeichneLgTexte(QPainter& painter, const SLgBeschriftung& b, bool bSenkrecht);
    // The labels that stand on the centre of gravity's target, drawn over it on their load's colour (once:
    // the load's box leaves them out).
    void ZeichneTexteUeberZiel(QPainter& painter, const PlanLage& g);
    void ZeichneSonderItem(QPainter& painter, const QRect& rc, int nNummer, bool bHighlight, bool bSelected,
                           const tagLGINFO* pLg);
    void ZeichneDruckRahmen(QPainter& painter);

    // The paint in progress: what it draws from, what it gives back, and the current load (dropped with
    // the records of the loads).
    const SEingabe* m_pEin = nullptr;
    // Where the paint in progress puts the centre of gravity's target over the loads, in content pixels:
    // the loads' labels keep clear of it. Empty where it is not drawn.
    QRect m_rcSchwerpunktZiel;
    SErgebnis* m_pErg = nullptr;
    const tagLGINFO* m_pAuswahl = nullptr;
    // The scale worked out by the paint in progress.
    PlanMassstab m_massstab;

    CMemBm m_bmSchwerpunkt[3]; // 260, 268, 267
    CMemBm m_bmLgSchwerpunkt;  // 266
    CMemBm m_bmFahrerhaus;     // 459
    CMemBm m_bmFahrerhausLang; // 461
    CMemBm m_bmDeichselStarr;  // 466
    CMemBm m_bmDeichsel;       // 468
    // The hatching of the load area (a resource bitmap).
    static constexpr int kMusterLadeflaeche = 418;
    QImage m_musterLadeflaeche;
    // The load units with their marks, and where the loads of the vehicle of the paint in progress may
    // stand (a load outside is framed red).
    PlanEinheitZeichnung m_einheiten;
    QFont m_fontKlein, m_fontTitel, m_fontNormal, m_fontMittel, m_fontLabel, m_fontSenkrecht, m_fontSchmal;
    LabelLayoutCache m_labels;
    PlanGrundbild m_grundbild;
    std::unique_ptr<PlanFesteAufzeichnung> m_feste;
    // The moving loads of the paint over the kept layers, with their places among the drawn loads.
    std::vector<std::pair<const tagLGINFO*, int>> m_bewegte;
    bool m_bGrundbildSpeicher = true;
    bool m_bAusGrundbild = false;
    int m_nGrundbildNeu = 0;
};
