// The securing sketch: the load area of a vehicle seen from above with its unusable strips, lashing rails
// and points, the placed loads and the load units with their lashings, and where each was drawn.
#pragma once

#include "loadsecuring/LgSichgAktion.h"
#include "loadsecuring/LgSichgMeldung.h"
#include "model/plan/SicherungsStand.h"
#include "model/plan/sZPPtrTupel.h"

#include "draw2d/core/CBitmapEx.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CFahrzeug;
class CLadeeinheit;
class CQOR;
class CZurrpunkt;
class CZurrschiene;
class QPainter;
class SicherungsErgebnis;
struct tagLGINFO;

// The scale of a sketch and the place of its load area's corner, in picture coordinates.
struct LgSichgMassstab
{
    double dZoom = 0.5;
    int nZoomIndex = 1;
    QPoint ptUrsprung{0, 0};

    // Metres to whole pixels (rounded down) and back.
    int Pixel(double dMeter) const;
    double Meter(int nPixel) const;
    // A point of the load area (metres from its corner) in picture coordinates.
    QPoint Punkt(double x, double y) const;
};

// Where the sketch drew its objects, in picture coordinates: the hit regions of the view.
struct LgSichgRegionen
{
    QRect rcLadeflaeche;
    std::map<const CLadeeinheit*, QRect> einheiten;
    std::map<const tagLGINFO*, QRect> ladungen;
    std::map<const CZurrpunkt*, QRect> punkte;
    std::map<const CZurrpunkt*, QRect> schienenpunkte;
    std::map<const CZurrschiene*, QRect> schienen;
    // The attachment corners of the active unit.
    std::array<QRect, 4> ecken;
    // The texts written over the loads: each load's name and each unit's lashing count.
    std::map<const tagLGINFO*, QRect> namen;
    std::map<const CLadeeinheit*, QRect> zaehler;
};

// A unit's lashings as a drawing shows them: for the unit of a report's own result (`SicherungsErgebnis`,
// worked out for the report picture while the unit is only read) that result's, else each unit's own.
struct LgSichgZurrStand
{
    const CLadeeinheit* pEinheit = nullptr;
    const SicherungsErgebnis* pErgebnis = nullptr;

    // The unit's lashing-point pairs, its count of lashings (its source of them to pQuelle) and its verdict.
    const ZPPaarListe& Paare(const CLadeeinheit& le) const;
    int ZurrParameter(const CLadeeinheit& le, int* pQuelle) const;
    SicherungsStand Urteil(const CLadeeinheit& le, const CFahrzeug& f) const;
};

class LgSichgSkizze
{
public:
    // Pixels per metre at zoom 1; from zoom index kBildZoomIndex on, rails and lashing points are
    // drawn with their pictures.
    static constexpr int kPixelProMeter = 97;
    static constexpr int kBildZoomIndex = 4;
    // Colours the sketch is made of.
    static constexpr QRgb kFarbeRand = 0xFFA6CAF0;               // RGB(166, 202, 240): unusable strips
    static constexpr QRgb kFarbeSchiene = 0xFF787878;            // RGB(120, 120, 120)
    static constexpr QRgb kFarbeSchieneStift = 0xFF505050;       // RGB(80, 80, 80)
    static constexpr QRgb kFarbeBlass = 0xFFEBEBEB;              // RGB(235, 235, 235): faded fill
    static constexpr QRgb kFarbeBlassStift = 0xFFDCDCDC;         // RGB(220, 220, 220): faded pen and label
    static constexpr QRgb kFarbePunkt = 0xFF546A06;              // RGB(84, 106, 6)
    static constexpr QRgb kFarbePunktStift = 0xFF474D04;         // RGB(71, 77, 4)
    static constexpr QRgb kFarbeZurrung = 0xFFAD5D1E;            // RGB(173, 93, 30)
    static constexpr QRgb kFarbeLadung = 0xFFEDF493;             // RGB(237, 244, 147): goods
    static constexpr QRgb kFarbeFsm = 0xFF14897A;                // RGB(20, 137, 122)
    static constexpr QRgb kFarbeSchienenpunkt = 0xFF828282;      // RGB(130, 130, 130)
    static constexpr QRgb kFarbeSchienenpunktBlass = 0xFFB4B4B4; // RGB(180, 180, 180)
    static constexpr QRgb kFarbeMangel = 0xFFD32F2F;             // RGB(211, 47, 47): defect mark

    // Asks the view's rules (and its wizard) whether an action holds for a value; bDefault is the
    // answer where nobody decides, pExtra a number handed along.
    using Frage = std::function<bool(LgSichgAktion, const LgSichgWert&, bool bDefault, int* pExtra)>;

    // The answers of the view's rules for one load unit.
    struct EinheitAntworten
    {
        bool bKennzeichen = false;     // its verdict mark is shown
        bool bPunkteZeigen = false;    // its lashing points are drawn, joined to their corners
        bool bZurrungenZeigen = false; // its lashings are drawn
        bool bModusEcke = false;       // the corner of its securing mode is filled
        bool bZaehler = false;         // its used/required count is shown (asked with the used count)
    };
    // What the view's rules answer for a drawing, asked before it (Erfrage): the sketch asks nobody.
    struct Antworten
    {
        bool bSchienenBlass = false;
        bool bZurrpunkteBlass = false;
        bool bSichgWahl = false;
        // By corner of the active unit: its lashing point is drawn, its lashing highlighted.
        std::array<bool, 4> bEckePunktZeigen{};
        std::array<bool, 4> bEckeZurrungHervorheben{};
        // By load unit of the plan; a unit not listed shows nothing the rules decide.
        std::map<const CLadeeinheit*, EinheitAntworten> einheiten;

        EinheitAntworten Einheit(const CLadeeinheit& le) const;
    };

    // What one sketch shows: plain data, read only.
    struct Auftrag
    {
        const CFahrzeug* pFahrzeug = nullptr; // the vehicle, with a load area
        LgSichgMassstab massstab;
        // The report picture: only the active unit and the loads of units, no marked area.
        bool bSnapshot = false;
        // In a visible splitter pane the front's name is not written beside the load area.
        bool bSplitter = false;
        const CZurrpunkt* pAuswahlPunkt = nullptr; // framed hatched
        Antworten antworten;
        LgSichgZurrStand zurrStand;

        // The unit drawn as the active one: a report picture's own unit, else the plan's active unit.
        const CLadeeinheit* AktiveEinheit(const CQOR* pPlan) const;
    };

    // Asks `frage` everything a drawing of the plan `pPlan` (null: none) shows, as the drawing used to
    // ask it while it drew; a unit's lashings in use are counted as `stand` shows them.
    static Antworten Erfrage(const Frage& frage, const CQOR* pPlan, const LgSichgZurrStand& stand = {});

    // Loads the fonts and pictures of the sketch.
    LgSichgSkizze();

    // Draws the load area of the vehicle with its lashing equipment as the rules want it shown, then,
    // with a plan, its loads and load units and the marked area. The regions of the load area, rails
    // and points are drawn anew, those of units and loads are added to.
    void Zeichne(QPainter& p, const Auftrag& a, LgSichgRegionen& r);
    // The note of a vehicle without a load area, its top-left corner at pt.
    void ZeichneOhneLadeflaeche(QPainter& p, QPoint pt);

    // The mark drawn over a load unit on the vehicle `f`: its verdict where the rules show one, else none.
    static SicherungsStand Kennzeichen(const CLadeeinheit& le, const CFahrzeug& f, const Frage& frage);
    static SicherungsStand Kennzeichen(const CLadeeinheit& le, const CFahrzeug& f, const Auftrag& a);

    // Geometry in picture coordinates. A rail's rectangle (pass 0: the whole rail, 1: its usable
    // range; empty on no side or without length), a lashing point's square, a placed load's box, a
    // load unit's box and an attachment corner's circle box (empty where the unit has none).
    static QRect SchienenRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CZurrschiene& s,
                                  int nDurchgang);
    static QRect PunktRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CZurrpunkt& zp);
    static QRect LadungRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const tagLGINFO& lg);
    static QRect EinheitRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CLadeeinheit& le);
    static QRect EckenRechteck(const LgSichgMassstab& m, const CFahrzeug* f, const CLadeeinheit& le,
                               int nEcke);

    // A line the sketch draws over the loads for a unit's lashing, with its pen's width.
    struct ZurrLinie
    {
        QLine linie;
        int nBreite = 1;
    };

private:
    void ZeichneLadeflaeche(QPainter& p, const Auftrag& a, LgSichgRegionen& r, int L, int W);
    void ZeichneLadeflaecheMitZurrmitteln(QPainter& p, const Auftrag& a, LgSichgRegionen& r);
    void ZeichneSchienen(QPainter& p, const Auftrag& a, LgSichgRegionen& r, bool bBlass);
    void ZeichnePunkte(QPainter& p, const Auftrag& a, LgSichgRegionen& r, bool bNamenBlass, bool bPunkteBlass,
                       bool bSichgWahl);
    void ZeichneEinheitPunkte(QPainter& p, const Auftrag& a, LgSichgRegionen& r, const CLadeeinheit& le,
                              bool bPunkteBlass, bool bSchienenBlass);
    // A load's name and mass as the sketch writes them, each with its text's box (empty: not written).
    struct LadungsTexte
    {
        QString name;
        QRect rcName;
        QString kg;
        QRect rcKg;
    };
    // The texts of a load in its box `rc`, clear of the boxes `boxen` (a unit's mark and lashing count)
    // and of the lashings' lines: the name in the first line from the top with room for it beside them,
    // else shortened to the largest room; the mass at the right end of the bottom line, or left of them.
    LadungsTexte LegeTexte(const tagLGINFO& lg, const QRect& rc, const std::vector<QRect>& boxen,
                           const std::vector<ZurrLinie>& linien) const;
    // Where a load's name goes in its box `rc` above the line nUnten, clear of the boxes and lines: in the
    // first line from the top with room for it whole, else shortened to the largest room (keeping its
    // first letters with bMitAnfang); the name as written goes to `pName`, both empty where it has no room.
    QRect LegeName(const tagLGINFO& lg, const QRect& rc, int nUnten, const std::vector<QRect>& boxen,
                   const std::vector<ZurrLinie>& linien, bool bMitAnfang, QString* pName) const;
    // Where the verdict mark of a unit in `rc` goes: the largest up to the tick picture's size that stands
    // clear of the loads' texts, nearest the unit's centre; empty when there is no room for one.
    QRect FreiesMarkenZiel(const QRect& rc, const std::vector<QRect>& texte) const;
    // The loads' texts, the units' lashing counts and marks of this drawing. The texts keep clear of the
    // lashings' lines and of the counts; a mark stands clear of the texts and of the unit's lashing count;
    // a unit with no room for it there gets a small one at the right end of its top name line (left of the
    // count), and its loads' names make way for it.
    void LegeBeschriftung(const Auftrag& a, const CQOR& q);
    // The "used/required" count of a unit lashed to points, in the box at the upper right corner of the
    // unit's box `rc`; an empty box for a unit lashed otherwise. `pBenutzt` and `pNoetig` take the two
    // parts of the text.
    QRect ZaehlerRechteck(const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                          QString* pBenutzt = nullptr, QString* pNoetig = nullptr) const;
    // Where the count goes: at the upper right corner, else the rightmost place along the unit's top edge,
    // then along its bottom edge, where no lashing's line runs under it; at the corner where none is free.
    QRect LegeZaehler(const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                      const std::vector<ZurrLinie>& linien) const;
    // The lines of a unit's lashings as the sketch draws them (from point to point, or across the load
    // area over the unit) and of its lashing points joined to its corners, where the rules show them.
    std::vector<ZurrLinie> ZurrLinien(const Auftrag& a, const CLadeeinheit& le) const;
    // The lashings of a unit lashed to points: a line from point to point for each pair in use.
    static std::vector<QLine> PunktZurrungen(const LgSichgMassstab& m, const CFahrzeug* f,
                                             const ZPPaarListe& paare);
    // The lashings over a unit: as many lines across the load area as needed, spaced evenly along it.
    static std::vector<QLine> UeberZurrungen(const Auftrag& a, const CLadeeinheit& le);
    // The lines from the unit's lashing points to the corners they serve, with the corner of each.
    static std::vector<std::pair<int, QLine>> EckVerbindungen(const Auftrag& a, const CLadeeinheit& le);
    void ZeichneLadungen(QPainter& p, const Auftrag& a, const CQOR& q, LgSichgRegionen& r, QRect* pMarkiert);
    void ZeichneEinheiten(QPainter& p, const Auftrag& a, const CQOR& q, LgSichgRegionen& r);
    void ZeichneLadeeinheit(QPainter& p, const Auftrag& a, const CLadeeinheit& le, const QRect& rc,
                            bool bAktiv, LgSichgRegionen& r);
    // The unit's lashings, to points or over the unit.
    void ZeichneZurrungen(QPainter& p, const Auftrag& a, const CLadeeinheit& le);
    // The count of a unit lashed to points where it was laid out.
    void ZeichneZaehler(QPainter& p, const Auftrag& a, const CLadeeinheit& le, LgSichgRegionen& r);
    void ZeichneAnschlagpunkt(QPainter& p, const Auftrag& a, const CLadeeinheit& le, int nEcke,
                              bool bGefuellt, LgSichgRegionen& r);

    QFont m_fontPunkt, m_fontSenkrecht, m_fontLabel, m_fontSchmal;
    CBitmapEx m_bmPunkt;   // 765
    CBitmapEx m_bmSchiene; // 767
    // The pattern of the marked area, the pattern of a load-unit box (resource bitmaps) and the tick
    // over a secured unit (PNG resource).
    static constexpr int kMusterMarkiert = 672;
    static constexpr int kMusterEinheit = 675;
    static constexpr int kBildGesichert = 808;
    QImage m_musterMarkiert, m_musterEinheit, m_bildGesichert;
    // The loads of units, the only ones the report picture shows.
    std::set<const tagLGINFO*> m_snapshotLadungen;
    // The texts of the loads and the marks of the units of the drawing under way.
    std::map<const tagLGINFO*, LadungsTexte> m_texte;
    std::map<const CLadeeinheit*, QRect> m_marken;
    std::map<const CLadeeinheit*, QRect> m_zaehler;
    // Where the lashings leave a gap: under the texts and the counts.
    QRegion m_luecken;
};
