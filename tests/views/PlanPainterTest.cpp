// The plan's painter driven without a view: what a paint gives back, and that a paint only reads the
// vehicle and its plan; the plan's scale and its conversions.
#include "ViewTestSupport.h"

#include "views/CPlanPainter.h"
#include "views/PlanMassstab.h"
#include "views/PlanZonen.h"

#include "SampleVehicles.h"
#include "TextRecordingDevice.h"
#include "draw2d/PixelZahl.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/SicherungsStand.h"
#include "model/plan/UnnutzbareZonen.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SNutzbareLF.h"
#include "model/vehicle/SchwerpunktLage.h"
#include "tests/support/FahrzeugStand.h"
#include "tests/support/LadungBau.h"
#include "tests/support/SampleDocument.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlanPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fahrzeug = LoadSampleVehicle("LKW");
        ASSERT_TRUE(fahrzeug && fahrzeug->GetQor());
        a = Last("Pallet", 0.5, 0.2, 1.2, 0.8, 0.6, 0);
        b = Last("Box", 2.5, 1.0, 1.0, 1.0, 1.1, 0);
        c = Last("Crate", 4.5, 0.3, 0.8, 1.2, 0.4, 90);
        b->m_bSelected = 1;
        Plan().UpdateSchwerpunkt();
        fahrzeug->CalcNutzbarerBereich();
        // Every layer that reads the model: grid, directions, range box, marker.
        CPlanAnzeige anz(Plan());
        anz.SetZoom(1.5);
        anz.SetRasterZeigen(true);
        anz.SetRasterBeschriftung(true);
        anz.SetRichtungZeigen(true);
        anz.SetZulBereich(true);
        anz.SetSchwerpunktZeigen(true);
    }

    CQOR& Plan() { return *fahrzeug->GetQor(); }

    tagLGINFO* Last(const char* name, double x, double y, double l, double w, double t, int nDrehung)
    {
        return SetzeLadung(Plan(), name, x, y, l, w, t, nDrehung);
    }

    // The input a view would give for the screen (or an export) of the vehicle.
    CPlanPainter::SEingabe Eingabe(bool bExport) const
    {
        CPlanPainter::SEingabe ein;
        ein.pFahrzeug = fahrzeug.get();
        ein.pPlan = fahrzeug->GetQor();
        ein.pVorn = fahrzeug.get();
        ein.pErstes = fahrzeug.get();
        ein.eSchwerpunkt = BeurteileSchwerpunkt(*fahrzeug);
        ein.fQuerAbstand = QuerAbstand(*fahrzeug, static_cast<float>(fahrzeug->GetQor()->GetMasse()));
        ein.bExport = bExport;
        ein.fenster = QSize(1400, 700);
        ein.nNutzbarerBereich = fahrzeug->CalcNutzbarerBereich();
        ein.pAuswahl = b;
        if (bExport)
            ein.massstab = ein.massstab.MitZoom(1.0);
        return ein;
    }

    // Draws the plan on a white screen picture, or as the report's picture (in erg.exportBild); returns
    // the screen picture, white for the report.
    static QImage MaleBild(CPlanPainter& painter, const CPlanPainter::SEingabe& ein,
                           CPlanPainter::SErgebnis& erg, bool bExport)
    {
        QImage bild(1400, 700, QImage::Format_RGB32);
        bild.fill(Qt::white);
        if (bExport) {
            painter.ZeichneExport(ein, erg);
        } else {
            QPainter p(&bild);
            painter.Zeichne(p, ein, erg);
        }
        return bild;
    }

    EnglishModule module;
    std::unique_ptr<CFahrzeug> fahrzeug;
    tagLGINFO *a = nullptr, *b = nullptr, *c = nullptr;
};

// The pixels of a picture in the colour of the outside mark.
int MarkenPixel(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xFFFFFF) == (PlanZonen::kFarbeMarke & 0xFFFFFF);
    return n;
}

} // namespace

TEST_F(PlanPainterTest, APaintLeavesTheVehicleAndItsPlanAsTheyWere)
{
    // The chart keeps parameters of another load area, as after it was made: a paint must not bring
    // them up to date.
    fahrzeug->GetDiagramm().SetParams(2.0f, 4.0f, 1.4f, -1.0f, -1.0f);
    const std::vector<std::uint8_t> vorher = FahrzeugStand(*fahrzeug);
    CPlanPainter painter;
    for (const bool bExport : {false, true}) {
        SCOPED_TRACE(bExport ? "export" : "screen");
        CPlanPainter::SErgebnis erg;
        if (bExport) {
            painter.ZeichneExport(Eingabe(true), erg);
            EXPECT_FALSE(erg.exportBild.isNull());
        } else {
            QImage bild(1400, 700, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter p(&bild);
            painter.Zeichne(p, Eingabe(false), erg);
            EXPECT_TRUE(erg.bPlan);
        }
        EXPECT_TRUE(FahrzeugStand(*fahrzeug) == vorher);
    }
}

// Figures a vehicle file may hold, the bounds of the reader aside, lay the plan out within the drawing's
// range on the screen and in the export picture: a load area far shorter than any vehicle's (the export
// then takes its largest scale), margins that are no number or wider than any load area, grid counts of
// -2^31, a side-load percentage of 0 over an empty plan.
TEST_F(PlanPainterTest, AnyFiguresOfTheVehicleLayThePlanOutWithinTheDrawingsRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const int intMin = std::numeric_limits<int>::min();
    const auto raender = [](double d) { return SNutzbareLF({d, d, d, d}, {0, 0, 0, 0}, {0, 0, 0, 0}); };
    struct Fall
    {
        const char* was;
        double dLaenge;
        SNutzbareLF nutzbar;
        int nSeitenProzent;
        bool bLeer;
    };
    const Fall faelle[] = {
        {"length 1e-300 m", 1e-300, raender(0.0), 4, false},
        {"length 1e-300 m, margins 0.25 m", 1e-300, raender(0.25), 4, false},
        {"margins NaN", 7.0, raender(nan), 4, false},
        {"margins -1e308 m", 7.0, raender(-1e308), 4, false},
        {"margins 1e308 m", 7.0, raender(1e308), 4, false},
        {"margins -inf", 7.0, raender(-inf), 4, false},
        {"grid counts -2^31", 7.0, SNutzbareLF({0, 0, 0, 0}, {0, 0, 0, 0}, {intMin, intMin, intMin, intMin}),
         4, false},
        {"side-load percentage 0, empty plan", 7.0, raender(0.0), 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fahrzeug = LoadSampleVehicle("LKW");
        ASSERT_TRUE(fahrzeug);
        if (!f.bLeer) {
            a = Last("Pallet", 0.5, 0.2, 1.2, 0.8, 0.6, 0);
            b = Last("Box", 2.5, 1.0, 1.0, 1.0, 1.1, 0);
        } else {
            a = b = nullptr;
        }
        c = nullptr;
        CPlanAnzeige anz(Plan());
        anz.SetRasterZeigen(true);
        anz.SetRasterBeschriftung(true);
        anz.SetZulBereich(true);
        anz.SetSchwerpunktZeigen(true);
        fahrzeug->m_dLFLaenge = f.dLaenge;
        fahrzeug->SetNutzbareLF(f.nutzbar);
        fahrzeug->m_nSeitenProzent = f.nSeitenProzent;
        Plan().UpdateSchwerpunkt();
        fahrzeug->CalcNutzbarerBereich();
        CPlanPainter painter;
        CPlanPainter::SErgebnis erg;
        {
            QImage bild(1400, 700, QImage::Format_RGB32);
            QPainter p(&bild);
            painter.Zeichne(p, Eingabe(false), erg);
        }
        const auto imBereich = [](QPoint pt) {
            return std::abs(pt.x()) <= 2 * kMaxPixel && std::abs(pt.y()) <= 2 * kMaxPixel;
        };
        EXPECT_TRUE(imBereich(erg.massstab.GetUrsprung())) << erg.massstab.GetUrsprung().x();
        for (const auto& [lg, platz] : erg.ladungen)
            EXPECT_TRUE(imBereich(platz.rc.topLeft()) && imBereich(platz.rc.bottomRight()));
        const CPlanPainter::SEingabe ein = Eingabe(true);
        painter.ZeichneExport(ein, erg);
        EXPECT_FALSE(erg.exportBild.isNull());
        EXPECT_TRUE(imBereich(erg.massstab.GetUrsprung())) << erg.massstab.GetUrsprung().x();
        const int nScale = erg.exportMasse.nScale;
        EXPECT_TRUE(nScale >= 1 && nScale <= ein.nMaxPixelProMeter) << nScale;
        if (f.dLaenge < 1.0) {
            EXPECT_EQ(nScale, ein.nMaxPixelProMeter);
        }
        EXPECT_LE(erg.exportBild.width(), ein.nExportBreite + 200);
    }
}

// The grid goes line by line: over a load area far longer than the picture only the lines and figures on
// the picture are drawn (100 km would give 250,000 lines and their figures).
TEST_F(PlanPainterTest, TheGridIsDrawnOnlyOverThePartInThePicture)
{
    auto Texte = [this] {
        TextRecordingDevice geraet(QSize(1400, 700));
        {
            QPainter p(&geraet);
            CPlanPainter painter;
            CPlanPainter::SErgebnis erg;
            painter.Zeichne(p, Eingabe(false), erg);
        }
        std::vector<QString> texte;
        for (const DrawnText& t : geraet.Texts())
            if (QRectF(0, 0, 1400, 700).intersects(t.rect))
                texte.push_back(t.text);
        return std::make_pair(texte, geraet.Texts().size());
    };
    fahrzeug->m_dLFLaenge = 30.0;
    const auto [kurz, nKurz] = Texte();
    fahrzeug->m_dLFLaenge = 100000.0;
    const auto [lang, nLang] = Texte();
    EXPECT_LT(nLang, nKurz + 50);
    EXPECT_LT(lang.size(), kurz.size() + 50);
    // The grid's first figures still show.
    EXPECT_GT(std::count(lang.begin(), lang.end(), QStringLiteral("0")), 0);
}

// No view, no widget: the painter draws into a picture and gives back where it put everything.
TEST_F(PlanPainterTest, APainterDrawsWithoutAViewAndSaysWhereItPutTheLoads)
{
    // Plain boxes: no labels, arrows or marks in them.
    CPlanAnzeige(Plan()).SetRichtungZeigen(false);
    CPlanPainter::SEingabe ein = Eingabe(false);
    ein.bBeschriftung = false;
    CPlanPainter painter;
    QImage bild(1400, 700, QImage::Format_RGB32);
    bild.fill(Qt::white);
    CPlanPainter::SErgebnis erg;
    {
        QPainter p(&bild);
        painter.Zeichne(p, ein, erg);
    }
    ASSERT_TRUE(erg.bPlan);
    const PlanMassstab& m = erg.massstab;
    EXPECT_EQ(m.GetPixelProMeter(), 97);
    EXPECT_DOUBLE_EQ(m.GetZoom(), 1.5);
    // The usable area lies its borders inside the load area's corner.
    EXPECT_EQ(m.GetUrsprung(), m.GetUrsprungKorr() + QPoint(m.Abgeschnitten(fahrzeug->GetRandabstand(0)),
                                                            m.Abgeschnitten(fahrzeug->GetRandabstand(1))));
    ASSERT_EQ(erg.ladungen.size(), 3u);
    for (const tagLGINFO* lg : {a, b, c}) {
        SCOPED_TRACE(lg->m_strName);
        const QRect rc = m.Rechteck(lg->m_dPosX, lg->m_dPosY, lg->GetDimX(), lg->GetDimY());
        EXPECT_EQ(erg.ladungen.at(lg).rc, rc);
        // Drawn where the record says: the selected one blue, the others yellow.
        const QRgb fill = lg == b ? CPlanPainter::kFarbeAuswahl : CPlanPainter::kFarbeLadung;
        EXPECT_EQ(bild.pixel(rc.center()) & 0xFFFFFF, fill & 0xFFFFFF);
    }
    // The same paint again lays the drawing out the same.
    ein.massstab = erg.massstab;
    QPainter p(&bild);
    painter.Zeichne(p, ein, erg);
    EXPECT_EQ(erg.massstab, m);
}

// The unusable zones are hatched over the usable area where their figures put them, to a pixel of the
// scale, and a load standing in one is framed on the screen and in the report's picture; a plan without
// zones stays as it was.
TEST_F(PlanPainterTest, UnusableZonesAreHatchedWhereTheirFiguresAreAndTheLoadsInThemMarked)
{
    // Plain boxes on a white usable area: no grid, labels, arrows, range or marker.
    CPlanAnzeige anz(Plan());
    anz.SetRasterZeigen(false);
    anz.SetRichtungZeigen(false);
    anz.SetZulBereich(false);
    anz.SetSchwerpunktZeigen(false);
    CPlanPainter painter;
    auto Male = [&](CPlanPainter::SErgebnis& erg) {
        CPlanPainter::SEingabe ein = Eingabe(false);
        ein.bBeschriftung = false;
        QImage bild(1400, 700, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        painter.Zeichne(p, ein, erg);
        return bild;
    };
    auto Markiert = [](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += bild.pixel(x, y) == PlanZonen::kFarbeMarke;
        return n;
    };
    CPlanPainter::SErgebnis ergOhne;
    const QImage ohne = Male(ergOhne);
    EXPECT_TRUE(ergOhne.zonen.empty());
    EXPECT_EQ(Markiert(ohne), 0);

    // 300 mm at the front, 500 mm at side B: the box reaches into side B's zone, the others stand clear.
    {
        SNutzbareLF& lf = fahrzeug->m_NutzLF;
        lf.m_fWert[0] = 0.3f;
        lf.m_fWert[3] = 0.5f;
    }
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(*fahrzeug);
    ASSERT_EQ(zonen.size(), 2u);
    ASSERT_TRUE(StehtInUnnutzbarerZone(zonen, *b));
    ASSERT_FALSE(StehtInUnnutzbarerZone(zonen, *a) || StehtInUnnutzbarerZone(zonen, *c));
    CPlanPainter::SErgebnis erg;
    const QImage bild = Male(erg);
    ASSERT_TRUE(erg.bPlan);
    ASSERT_EQ(erg.zonen.size(), 2u);
    const PlanMassstab& m = erg.massstab;
    const double dPixel = 1.0 / m.Faktor();
    const QRect rcVorn = erg.zonen[0], rcB = erg.zonen[1];
    // Each reaches from the usable area's edge on its side to the zone's inner edge, which maps back to
    // its figure within a pixel.
    const QPoint u = m.GetUrsprung();
    EXPECT_EQ(rcVorn.left(), u.x());
    EXPECT_EQ(rcVorn.top(), u.y());
    EXPECT_NEAR(m.PlanPunkt(QPoint(rcVorn.right() + 1, 0)).x(), zonen[0].dBisX, dPixel);
    EXPECT_NEAR(m.PlanPunkt(QPoint(0, rcB.top())).y(), zonen[1].dVonY, dPixel);
    EXPECT_EQ(rcB.left(), u.x());
    EXPECT_EQ(rcB.bottom(), rcVorn.bottom());
    EXPECT_NEAR(m.PlanPunkt(QPoint(0, rcB.bottom() + 1)).y(),
                fahrzeug->GetLFBreite() - fahrzeug->GetRandabstand(1) - fahrzeug->GetRandabstand(3), dPixel);
    // Hatched as the margins are where the plan without zones was white, the loads aside.
    for (const QRect& rc : {rcVorn, rcB}) {
        int nWeiss = 0, nGemustert = 0;
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x) {
                const QPoint pt(x, y);
                if (std::any_of(erg.ladungen.begin(), erg.ladungen.end(),
                                [&](const auto& l) { return l.second.rc.contains(pt); }))
                    continue;
                nWeiss += (ohne.pixel(pt) & 0xFFFFFF) == 0xFFFFFF;
                nGemustert += bild.pixel(pt) != ohne.pixel(pt);
            }
        EXPECT_GT(nWeiss, 0);
        // The margins' hatching: a diagonal line in each square of 8 pixels.
        EXPECT_GT(nGemustert * 16, nWeiss);
    }
    // The load in the zone framed two pixels deep inside its box; the others keep their black outline.
    const QRect rcLast = erg.ladungen.at(b).rc;
    EXPECT_EQ(bild.pixel(rcLast.topLeft()), PlanZonen::kFarbeMarke);
    EXPECT_EQ(bild.pixel(rcLast.bottomRight() - QPoint(1, 1)), PlanZonen::kFarbeMarke);
    EXPECT_EQ(bild.pixel(rcLast.topLeft() + QPoint(2, 2)) & 0xFFFFFF, CPlanPainter::kFarbeAuswahl & 0xFFFFFF);
    for (const tagLGINFO* lg : {a, c})
        EXPECT_EQ(bild.pixel(erg.ladungen.at(lg).rc.topLeft()) & 0xFFFFFF, 0u) << lg->m_strName;
    EXPECT_EQ(ohne.pixel(rcLast.topLeft()) & 0xFFFFFF, 0u);
    // Each zone's part gives the figures as its tool tip, under an id no load takes.
    const int nZone = CPlanPainter::kToolZone;
    EXPECT_EQ(erg.tools.at(nZone).rc, rcVorn);
    EXPECT_EQ(erg.tools.at(nZone + 3).rc, rcB);
    EXPECT_TRUE(erg.tools.at(nZone + 3).text.contains(
        QStringLiteral("front 300 mm, rear 0 mm, side A 0 mm, side B 500 mm")))
        << erg.tools.at(nZone + 3).text.toStdString();
    EXPECT_FALSE(erg.tools.contains(nZone + 1) || erg.tools.contains(nZone + 2));
    for (const int k : {0, 654, 655, 9000}) {
        const int nLadung = CPlanPainter::LadungsTool(k);
        EXPECT_TRUE(CPlanPainter::IstLadungsTool(nLadung)) << k;
        EXPECT_FALSE(nLadung >= CPlanPainter::kToolSchwerpunkt && nLadung <= nZone + 3) << k;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(CPlanPainter::IstLadungsTool(nZone + i));
    // The report's picture shows the zones and the mark too.
    CPlanPainter::SErgebnis exp;
    painter.ZeichneExport(Eingabe(true), exp);
    EXPECT_EQ(exp.zonen.size(), 2u);
    EXPECT_GT(Markiert(exp.exportBild), 0);
    // Zones gone, their tool tips go with them.
    fahrzeug->m_NutzLF.m_fWert[0] = fahrzeug->m_NutzLF.m_fWert[3] = 0.0f;
    Male(erg);
    EXPECT_TRUE(erg.zonen.empty());
    EXPECT_FALSE(erg.tools.contains(nZone) || erg.tools.contains(nZone + 3));
}

TEST_F(PlanPainterTest, ALoadStandingOutsideTheUsableAreaGetsARedFrameOnScreenAndInTheExport)
{
    CPlanAnzeige(Plan()).SetRichtungZeigen(false);
    // Into side A's margin, past the usable area's rear edge; the third stays inside.
    a->m_dPosY = -0.1;
    double L = 0.0;
    ASSERT_TRUE(fahrzeug->GetNutzbareLF(&L, nullptr));
    c->m_dPosX = L - 0.5;
    for (const bool bExport : {false, true}) {
        SCOPED_TRACE(bExport);
        CPlanPainter::SEingabe ein = Eingabe(bExport);
        ein.bBeschriftung = false;
        CPlanPainter painter;
        CPlanPainter::SErgebnis erg;
        const QImage bild = MaleBild(painter, ein, erg, bExport);
        if (bExport) {
            // The report's picture marks the loads outside, and nothing once they stand inside.
            EXPECT_GT(MarkenPixel(erg.exportBild), 0);
            const double dY = a->m_dPosY, dX = c->m_dPosX;
            a->m_dPosY = b->m_dPosY;
            c->m_dPosX = b->m_dPosX;
            CPlanPainter::SErgebnis innen;
            painter.ZeichneExport(ein, innen);
            EXPECT_EQ(MarkenPixel(innen.exportBild), 0);
            a->m_dPosY = dY;
            c->m_dPosX = dX;
            continue;
        }
        const PlanMassstab& m = erg.massstab;
        for (const tagLGINFO* lg : {a, b, c}) {
            SCOPED_TRACE(lg->m_strName);
            const QRect rc = m.Rechteck(lg->m_dPosX, lg->m_dPosY, lg->GetDimX(), lg->GetDimY());
            // The frame runs inside the box's edge; the fill stays as it was.
            const QPoint kante(rc.center().x(), rc.top() + 1);
            const bool bRot = (bild.pixel(kante) & 0xFFFFFF) == (PlanZonen::kFarbeMarke & 0xFFFFFF);
            EXPECT_EQ(bRot, lg != b);
            const QRgb fill = lg == b ? CPlanPainter::kFarbeAuswahl : CPlanPainter::kFarbeLadung;
            EXPECT_EQ(bild.pixel(rc.center()) & 0xFFFFFF, fill & 0xFFFFFF);
        }
    }
}

// The centre of gravity's target is drawn over the loads: a long thin load that carries nearly all the
// mass has the target over its name's and mass's places, lengthwise and turned a quarter. Each label moves
// aside (shortened to the room there) and none lies under the target.
TEST_F(PlanPainterTest, LoadLabelsKeepClearOfTheCentreOfGravitysTarget)
{
    for (tagLGINFO* leicht : {b, c})
        leicht->m_dMasse = leicht->m_dSPMasse = 0.001;
    a->m_strName = "Machine part with a long name";
    a->m_dLaenge = 1.8;
    a->m_dBreite = 0.3;
    a->m_dSPLaenge = 0.9;
    a->m_dSPBreite = 0.15;
    a->m_dMasse = a->m_dSPMasse = 4.0;
    for (const int nDrehung : {0, 90}) {
        SCOPED_TRACE(nDrehung);
        a->m_nDrehung = nDrehung;
        Plan().UpdateSchwerpunkt();
        CPlanPainter painter;
        CPlanPainter::SErgebnis erg;
        QImage bild(1400, 700, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            painter.Zeichne(p, Eingabe(false), erg);
        }
        const QRect ziel = erg.treffer.rcSchwerpunkt;
        const QRect box = erg.ladungen.at(a).rc;
        ASSERT_FALSE(ziel.isEmpty());
        ASSERT_TRUE(box.contains(ziel.center()));
        int nImKasten = 0;
        for (const QRect& t : erg.texte) {
            EXPECT_FALSE(t.intersects(ziel)) << "a text under the target at " << t.x() << "," << t.y();
            nImKasten += box.adjusted(-1, -1, 1, 1).contains(t) ? 1 : 0;
        }
        EXPECT_GE(nImKasten, 1) << "the load keeps a label beside the target";
        EXPECT_NE(std::find(erg.marken.begin(), erg.marken.end(), ziel), erg.marken.end());
    }
}

// A single small load under the target (a Euro pallet of 2000 kg on a small window): keeping clear of the
// target would leave its mass out, so name and mass stand as they would without the target, drawn over it
// on the load's colour; the target shows around them.
TEST_F(PlanPainterTest, ASmallLoadUnderTheTargetKeepsItsNameAndMass)
{
    for (tagLGINFO* leicht : {b, c})
        leicht->m_dMasse = leicht->m_dSPMasse = 0.0001;
    a->m_strName = "Euro pallet";
    a->m_dMasse = a->m_dSPMasse = 2.0;
    b->m_bSelected = 0;
    CPlanAnzeige(Plan()).SetRichtungZeigen(false);
    Plan().UpdateSchwerpunkt();
    const auto texte = [this](double zoom) {
        CPlanAnzeige(Plan()).SetZoom(zoom);
        TextRecordingDevice geraet(QSize(1400, 700));
        {
            QPainter p(&geraet);
            CPlanPainter painter;
            CPlanPainter::SErgebnis erg;
            CPlanPainter::SEingabe ein = Eingabe(false);
            ein.pAuswahl = nullptr;
            painter.Zeichne(p, ein, erg);
        }
        std::vector<QString> t;
        for (const DrawnText& d : geraet.Texts())
            t.push_back(d.text);
        return t;
    };
    int nUeber = 0;
    for (const double zoom : {0.4, 0.5, 0.6, 0.75, 1.0}) {
        SCOPED_TRACE(zoom);
        CPlanAnzeige(Plan()).SetSchwerpunktZeigen(false);
        const std::vector<QString> ohneZiel = texte(zoom);
        CPlanAnzeige(Plan()).SetSchwerpunktZeigen(true);
        const std::vector<QString> mitZiel = texte(zoom);
        // The mass drawn without the target is drawn with it, and of the name at least half; a label over
        // the target is drawn once.
        const auto hat = [](const std::vector<QString>& t, const QString& text) {
            return std::find(t.begin(), t.end(), text) != t.end();
        };
        const auto name = [](const std::vector<QString>& t) {
            qsizetype n = 0;
            for (const QString& text : t)
                if (text.startsWith(QStringLiteral("E")))
                    n = std::max(n, text.size());
            return n;
        };
        const bool bMasse = hat(ohneZiel, QStringLiteral("2000 kg"));
        EXPECT_EQ(hat(mitZiel, QStringLiteral("2000 kg")), bMasse);
        EXPECT_LE(std::count(mitZiel.begin(), mitZiel.end(), QStringLiteral("2000 kg")), 1)
            << "the mass drawn twice";
        EXPECT_GE(name(mitZiel) * 2, name(ohneZiel));
        if (!bMasse)
            continue;
        CPlanPainter painter;
        CPlanPainter::SErgebnis erg;
        QImage bild(1400, 700, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            QPainter p(&bild);
            CPlanPainter::SEingabe ein = Eingabe(false);
            ein.pAuswahl = nullptr;
            painter.Zeichne(p, ein, erg);
        }
        const QRect ziel = erg.treffer.rcSchwerpunkt;
        ASSERT_FALSE(ziel.isEmpty());
        const bool bAufZiel = std::any_of(erg.texte.begin(), erg.texte.end(),
                                          [&](const QRect& t) { return t.intersects(ziel); });
        nUeber += bAufZiel ? 1 : 0;
        // The target stays visible: pixels of it outside the labels are not the load's colour.
        int nZiel = 0;
        for (int y = ziel.top(); y <= ziel.bottom(); ++y)
            for (int x = ziel.left(); x <= ziel.right(); ++x)
                if (std::none_of(erg.texte.begin(), erg.texte.end(),
                                 [&](const QRect& t) { return t.contains(x, y); }) &&
                    (bild.pixel(x, y) & 0xFFFFFF) != (CPlanPainter::kFarbeLadung & 0xFFFFFF))
                    ++nZiel;
        EXPECT_GT(nZiel, ziel.width() * ziel.height() / 8);
    }
    EXPECT_GT(nUeber, 0) << "no zoom put the target on the pallet's labels";
}

// The line under the load area spans the range the centre of gravity may lie in, which is not the usable
// length the report prints: it says so between its figures.
TEST_F(PlanPainterTest, TheCentreOfGravitysRangeLineSaysWhatItMeasures)
{
    // The range is known once the payload curve is worked out.
    fahrzeug->Recalc();
    ASSERT_TRUE(Eingabe(false).nNutzbarerBereich & 2);
    {
        TextRecordingDevice geraet(QSize(1400, 700));
        {
            QPainter p(&geraet);
            CPlanPainter painter;
            CPlanPainter::SErgebnis erg;
            painter.Zeichne(p, Eingabe(false), erg);
        }
        std::vector<QRectF> zahlen;
        std::vector<QRectF> namen;
        for (const DrawnText& t : geraet.Texts()) {
            if (t.text.endsWith(QStringLiteral(" mm")))
                zahlen.push_back(t.rect);
            if (t.text == QStringLiteral("Range of the centre of gravity"))
                namen.push_back(t.rect);
        }
        ASSERT_EQ(namen.size(), 1u);
        // Between the range's two figures, in their row.
        const auto links = std::find_if(zahlen.begin(), zahlen.end(), [&](const QRectF& z) {
            return z.right() < namen[0].left() && std::abs(z.center().y() - namen[0].center().y()) < 10;
        });
        const auto rechts = std::find_if(zahlen.begin(), zahlen.end(), [&](const QRectF& z) {
            return z.left() > namen[0].right() && std::abs(z.center().y() - namen[0].center().y()) < 10;
        });
        EXPECT_NE(links, zahlen.end());
        EXPECT_NE(rechts, zahlen.end());
    }
}

// A trailer's plan shows its towing vehicle's picture (the drawbar, the rigid drawbar, the tractor's cab)
// in front of the load area, where the grid's figures across the width stand: on a small window and on a
// large one the picture keeps clear of every figure.
TEST(PlanPainterZugbild, TheTowingVehiclesPictureKeepsClearOfTheGridsFigures)
{
    EnglishModule module;
    for (const auto& [anhaenger, zug] :
         {std::pair("GDA", "LKW"), std::pair("SDA", "LKW"), std::pair("SAH", "SZM")})
        for (const QSize fenster : {QSize(1000, 520), QSize(1900, 900)}) {
            SCOPED_TRACE(std::string(anhaenger) + " behind " + zug + " in " +
                         std::to_string(fenster.width()));
            auto a = LoadSampleVehicle(anhaenger);
            auto z = LoadSampleVehicle(zug);
            ASSERT_TRUE(a && z && a->GetQor());
            CoupleInFront(*a, std::move(z));
            // The document owns both vehicles.
            CQOR1Doc doc;
            doc.SetFahrzeug(a.release());
            doc.OnDocumentOpened();
            CFahrzeug* f = doc.GetFahrzeug();
            CPlanAnzeige anz(*f->GetQor());
            anz.SetRasterZeigen(true);
            anz.SetRasterBeschriftung(true);
            CPlanPainter::SEingabe ein;
            ein.pFahrzeug = f;
            ein.pPlan = f->GetQor();
            ein.pVorn = f;
            ein.pErstes = f->GetPartner();
            ein.bAnhaenger = true;
            ein.fenster = fenster;
            ein.nNutzbarerBereich = f->CalcNutzbarerBereich();
            TextRecordingDevice geraet(fenster);
            CPlanPainter::SErgebnis erg;
            {
                QPainter p(&geraet);
                CPlanPainter painter;
                painter.Zeichne(p, ein, erg);
            }
            const int x0 = erg.treffer.rcLadeflaeche.left();
            std::vector<QRectF> bilder;
            for (const QRectF& b : geraet.Pictures())
                if (b.left() < x0)
                    bilder.push_back(b);
            ASSERT_FALSE(bilder.empty()) << "no picture of the towing vehicle";
            int nZahlen = 0;
            for (const DrawnText& t : geraet.Texts())
                if (t.rect.right() < x0 && !t.text.isEmpty() && t.text.at(0).isDigit()) {
                    ++nZahlen;
                    for (const QRectF& b : bilder)
                        EXPECT_FALSE(b.adjusted(1, 1, -1, -1).intersects(t.rect))
                            << t.text.toStdString() << " at " << t.rect.left() << "," << t.rect.top() << " "
                            << t.rect.width() << "x" << t.rect.height() << " under the picture at "
                            << b.left() << "," << b.top() << " " << b.width() << "x" << b.height();
                }
            EXPECT_GT(nZahlen, 2) << "the grid's figures across the width";
        }
}

TEST(PlanMassstab, ConvertsWithTheRoundingsThePicturesWereMadeWith)
{
    PlanMassstab m;
    m = m.MitZoom(1.5);
    m = m.MitPixelProMeter(97);
    m = m.MitUrsprung(QPoint(100, 40));
    struct Fall
    {
        double dMeter;
        int nPixel, nAbgeschnitten, nVersatz;
    };
    // 145.5 pixels per metre; a length that is a whole number of pixels only by arithmetic stays whole,
    // cut values go towards zero.
    const Fall faelle[] = {
        {1.0, 145, 145, 145},     {2.0, 291, 291, 291}, {0.4, 58, 58, 58},
        {-1.0, -146, -145, -145}, {0.0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dMeter);
        EXPECT_EQ(m.Pixel(f.dMeter), f.nPixel);
        EXPECT_EQ(m.Abgeschnitten(f.dMeter), f.nAbgeschnitten);
        EXPECT_EQ(m.Versatz(f.dMeter), f.nVersatz);
    }
    EXPECT_DOUBLE_EQ(m.Meter(291), 2.0);
    EXPECT_EQ(m.Punkt(1.0, 2.0), QPoint(245, 331));
    EXPECT_EQ(m.Rechteck(1.0, 2.0, 1.0, 0.4), QRect(245, 331, 145, 58));
    // 0.7 m at 300 pixels per metre is 210 pixels, reached from below by the arithmetic.
    m = m.MitPixelProMeter(200);
    EXPECT_EQ(m.Pixel(0.7), 210);
}

TEST(PlanMassstab, ConvertsPixelsBackToThePlan)
{
    PlanMassstab m;
    m = m.MitZoom(1.5);
    m = m.MitPixelProMeter(97);
    m = m.MitUrsprung(QPoint(100, 40));
    // A pixel of the drawing as a plan point, the inverse of Punkt where the pixels are whole.
    EXPECT_EQ(m.PlanPunkt(m.Punkt(2.0, 0.0)), QPointF(2.0, 0.0));
    EXPECT_EQ(m.PlanPunkt(QPoint(100, 40)), QPointF(0.0, 0.0));
    EXPECT_DOUBLE_EQ(m.PlanPunkt(QPoint(100 - 291, 40 + 291)).x(), -2.0);
    // A position moved by metres, cut towards zero: 100 - 72.75 pixels is 27.25, 100 + 72.75 is 172.75.
    EXPECT_EQ(m.Abgeschnitten(100, -0.5), 27);
    EXPECT_EQ(m.Abgeschnitten(100, 0.5), 172);
    EXPECT_EQ(m.Abgeschnitten(10, -0.5), -62);

    // The mouse's move in whole centimetres: 145.5 pixels a metre, rounded down (towards minus).
    struct Fall
    {
        int px, py;
        double zoom;
        int cx, cy;
    };
    const Fall faelle[] = {{97, 0, 1.0, 100, 0}, {0, 97, 1.0, 0, 100},     {146, 0, 1.5, 100, 0},
                           {145, 0, 1.5, 99, 0}, {-97, -1, 1.0, -100, -2}, {1, 0, 1.5, 0, 0},
                           {97, 97, 0.0, 0, 0}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " zoom " << c.zoom);
        m = m.MitZoom(c.zoom);
        EXPECT_EQ(m.Zentimeter(QPoint(c.px, c.py)), QPoint(c.cx, c.cy));
    }
    m = m.MitZoom(1.5);
    m = m.MitPixelProMeter(0);
    EXPECT_FALSE(m.IsGueltig());
    EXPECT_EQ(m.Zentimeter(QPoint(100, 100)), QPoint());
    EXPECT_EQ(m.MausMeter(100), 0.0);
}

TEST(PlanMassstab, ZoomsSizesAndFitsLengths)
{
    PlanMassstab m;
    m = m.MitPixelProMeter(97);
    // The scroll page of 500 x 250 pixels at zoom 1, cut towards zero.
    for (const auto& [zoom, seite] : {std::pair{1.0, QSize(500, 250)}, std::pair{1.5, QSize(750, 375)},
                                      std::pair{1.333, QSize(666, 333)}, std::pair{0.25, QSize(125, 62)}}) {
        SCOPED_TRACE(zoom);
        m = m.MitZoom(zoom);
        EXPECT_EQ(m.Gezoomt(QSize(500, 250)), seite);
    }
    // A grid step is close where it is under 0.3 m at zoom 1.
    m = m.MitZoom(1.0);
    EXPECT_TRUE(m.IsDicht(0.2));
    EXPECT_FALSE(m.IsDicht(0.3));
    m = m.MitZoom(2.0);
    EXPECT_FALSE(m.IsDicht(0.2));
    m = m.MitZoom(0.5);
    EXPECT_TRUE(m.IsDicht(0.5));
    // 600 pixels for 8 m are 75 pixels a metre, at 97 pixels a metre a zoom of 75 / 97.
    EXPECT_DOUBLE_EQ(PlanMassstab::PixelProMeterFuer(600, 8.0), 75.0);
    EXPECT_DOUBLE_EQ(m.ZoomFuer(600, 8.0), 75.0 / 97.0);
}

// Whatever the figures and the zoom, each conversion gives pixels (and centimetres) within the drawing's
// range: the ends of the range, NaN and the infinities as metres, a zoom that blows a metre up past any
// picture or shrinks it to nothing.
TEST(PlanMassstab, AnyFigureGivesPixelsWithinTheDrawingsRange)
{
    PlanMassstab m;
    m = m.MitZoom(1.5);
    m = m.MitPixelProMeter(97);
    m = m.MitUrsprung(QPoint(100, 40));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double intMax = std::numeric_limits<int>::max();
    const double intMin = std::numeric_limits<int>::min();
    struct Fall
    {
        double dMeter;
        int nPixel; // Pixel, Abgeschnitten and Versatz alike
    };
    const Fall faelle[] = {
        // 1,000 km are 145,500,000 pixels, past the range's end.
        {1e6, kMaxPixel},   {-1e6, -kMaxPixel},   {intMax, kMaxPixel}, {intMin, -kMaxPixel},
        {1e308, kMaxPixel}, {-1e308, -kMaxPixel}, {inf, kMaxPixel},    {-inf, -kMaxPixel},
        {nan, 0},           {1e-300, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dMeter);
        EXPECT_EQ(m.Pixel(f.dMeter), f.nPixel);
        EXPECT_EQ(m.Abgeschnitten(f.dMeter), f.nPixel);
        EXPECT_EQ(m.Versatz(f.dMeter), f.nPixel);
        EXPECT_EQ(m.Abgeschnitten(0, f.dMeter), f.nPixel);
        EXPECT_EQ(m.Punkt(f.dMeter, f.dMeter), QPoint(100, 40) + QPoint(f.nPixel, f.nPixel));
    }
    // A zoom past any picture, and one that shrinks a metre to nothing (a mouse's move then covers more
    // centimetres than int holds).
    m = m.MitZoom(1e300);
    EXPECT_EQ(m.Gezoomt(QSize(500, 250)), QSize(kMaxPixel, kMaxPixel));
    EXPECT_EQ(m.Pixel(0.5), kMaxPixel);
    m = m.MitZoom(1e-300);
    EXPECT_EQ(m.Gezoomt(QSize(500, 250)), QSize(0, 0));
    EXPECT_EQ(m.Zentimeter(QPoint(1, -1)), QPoint(kMaxPixel, -kMaxPixel));
    m = m.MitZoom(nan);
    EXPECT_EQ(m.Gezoomt(QSize(500, 250)), QSize(0, 0));
}

// A member of a load unit that stands outside the usable area keeps the red frame of any load there over
// the unit's see-through box, on the screen and in the export; its unit has the defect, so no green tick.
TEST_F(PlanPainterTest, AUnitsMemberOutsideTheUsableAreaIsFramedRedOverTheUnitsBox)
{
    CPlanAnzeige(Plan()).SetRichtungZeigen(false);
    a->m_dPosY = -0.1; // into side A's margin
    b->m_bSelected = 0;
    auto* einheit = new CLadeeinheit(1);
    for (tagLGINFO* lg : {a, b}) {
        einheit->AddLadung(lg->m_strName.c_str(), lg->m_nNummer, lg);
    }
    Plan().InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(einheit), 0);
    einheit->SetLgFlagBits(1);
    einheit->m_bVorhanden = 1;
    einheit->m_nZurrParam[0] = 0; // calculated, and nothing recorded against it
    ASSERT_TRUE(einheit->m_Maengel.empty());
    EXPECT_EQ(GetSicherungsStand(*einheit, *fahrzeug), SicherungsStand::kMaengel);
    for (const bool bExport : {false, true}) {
        SCOPED_TRACE(bExport);
        CPlanPainter::SEingabe ein = Eingabe(bExport);
        ein.bBeschriftung = false;
        ein.pAuswahl = nullptr;
        CPlanPainter painter;
        CPlanPainter::SErgebnis erg;
        const QImage bild = MaleBild(painter, ein, erg, bExport);
        if (bExport) {
            // The report's picture shows the mark in its own colour: it is not under the unit's box.
            EXPECT_GT(MarkenPixel(erg.exportBild), 0);
            continue;
        }
        // The unit's marks are laid out for the verdict as it stands: the defect's corners, no tick.
        ASSERT_EQ(erg.einheitMarken.count(einheit), 1u);
        EXPECT_EQ(erg.einheitMarken.at(einheit).stand, SicherungsStand::kMaengel);
        const PlanMassstab& m = erg.massstab;
        for (const tagLGINFO* lg : {a, b}) {
            SCOPED_TRACE(lg->m_strName);
            const QRect rc = m.Rechteck(lg->m_dPosX, lg->m_dPosY, lg->GetDimX(), lg->GetDimY());
            // The frame runs inside the box's edge, in the mark's own colour over the unit's box.
            const QPoint kante(rc.center().x(), rc.top() + 1);
            EXPECT_EQ((bild.pixel(kante) & 0xFFFFFF) == (PlanZonen::kFarbeMarke & 0xFFFFFF), lg == a);
        }
    }
}
