// The chart picture: kind 4 gets none, the curve lies where the model's K and c put it, the marker agrees
// with the plan's checks, the mass scale never falls below one tonne, and the redraw flag is honoured.
#include "PlanDrawingFixture.h"

#include "draw2d/CFahrzeugDiagrammBild.h"
#include "draw2d/MarkenZeiger.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

class DiagrammBildTest : public PlanDrawingFixture
{
protected:
    using B = CFahrzeugDiagrammBild;

    // A 1 m square load of mass m with its centre x metres behind and y metres across the usable front
    // corner.
    static void AddLoadAt(CFahrzeug& f, double m, double x, double y)
    {
        AddLoad(f, m, x);
        tagLGINFO* p = f.GetQor()->GetLgInfos().back();
        p->m_dPosY = y - 0.5;
        f.GetQor()->UpdateSchwerpunkt();
    }

    static bool Blue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }

    // Blue within one pixel of (x, y).
    static bool BlueNear(const QImage& im, int x, int y)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (im.valid(x + dx, y + dy) && Blue(im.pixel(x + dx, y + dy)))
                    return true;
        return false;
    }

    static int NonWhite(const QImage& im, const QRect& rc)
    {
        int n = 0;
        for (int y = rc.top(); y <= rc.bottom(); ++y)
            for (int x = rc.left(); x <= rc.right(); ++x)
                n += im.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }

    void Paint(const std::string& name)
    {
        CFahrzeug* v = m_doc->GetFahrzeug();
        v->m_Diagramm.MarkNeuZeichnen();
        ASSERT_EQ(m_bild.Draw(*v), 1);
        Keep(m_bild.GetImage(), "chart_" + name);
    }

    B m_bild;
};

TEST_F(DiagrammBildTest, SemiTrailerTractorGetsNoPicture)
{
    Open("SZM");
    EXPECT_EQ(m_bild.Draw(*m_doc->GetFahrzeug()), 0);
    int cx = -1, cy = -1;
    EXPECT_FALSE(m_bild.GetBitmapSize(&cx, &cy));
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_FALSE(m_bild.GetBitmapFile(nullptr, nullptr));
}

TEST_F(DiagrammBildTest, PictureSizeAndPixelBlock)
{
    Open("LKW");
    Paint("truck_empty");
    int cx = 0, cy = 0;
    EXPECT_TRUE(m_bild.GetBitmapSize(&cx, &cy));
    EXPECT_EQ(cx, 290);
    EXPECT_EQ(cy, 352);
    const std::uint8_t* data = nullptr;
    std::size_t n = 0;
    ASSERT_TRUE(m_bild.GetBitmapFile(&data, &n));
    EXPECT_EQ(n, 290u * 352u * 4u);
    // Top-down rows: the first row is the black frame.
    EXPECT_EQ(data[0], 0);
}

TEST_F(DiagrammBildTest, CurvePixelsLieAtTheModelsLimitCurveOnBothSides)
{
    for (const char* file : {"LKW", "KEP", "SAH"}) {
        SCOPED_TRACE(file);
        Open(file);
        CFahrzeug* v = m_doc->GetFahrzeug();
        Paint(std::string("curve_") + file);
        const float W = v->GetLFBreite();
        const int M = m_bild.GetMassstab();
        EXPECT_EQ(M, std::max(1, static_cast<int>(std::ceil(v->GetMaxNutzlast(true)))));
        const auto& pts = v->m_Diagramm.GetPunkte();
        ASSERT_FALSE(pts.empty());
        const float K = v->m_Diagramm.GetK(), c = v->m_Diagramm.GetC();
        for (const tbVector2& pt : pts) {
            // The sampled points are the model's curve m = K / (c + y).
            EXPECT_NEAR(pt.y, K / (c + pt.x), 1e-3f * pt.y);
            const int dx = static_cast<int>(pt.x * 200.0f / W);
            const int y = 277 - static_cast<int>(pt.y * 225.0f / M);
            EXPECT_TRUE(BlueNear(m_bild.GetImage(), 145 + dx, y)) << pt.x << " " << pt.y;
            EXPECT_TRUE(BlueNear(m_bild.GetImage(), 145 - dx, y)) << pt.x << " " << pt.y;
        }
        // The closing segment ends on the maximum payload.
        const float fMax = static_cast<float>(v->GetMaxNutzlast(true));
        const int dx = static_cast<int>((K - c * fMax) / fMax * 200.0f / W);
        EXPECT_TRUE(BlueNear(m_bild.GetImage(), 145 + dx, 277 - static_cast<int>(fMax * 225.0f / M)));
    }
}

TEST_F(DiagrammBildTest, MarkerIsGoodExactlyWhenThePlansChecksPass)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    const double W = v->GetLFBreite() - v->GetRandabstand(1) - v->GetRandabstand(3);
    const double L = v->GetLFLaenge();
    SYs2X pt;
    pt.m_dX = L / 2.0 + v->GetRandabstand(0);
    ASSERT_EQ(v->CalcKurvenpunkt(&pt), 1);
    const double P1 = pt.m_dMaxLast;
    struct Case
    {
        const char* name;
        double m, x, y;
    } cases[] = {
        {"centred light", 1.0, L / 2.0, W / 2.0},
        {"centred at the limit", P1, L / 2.0, W / 2.0},
        {"centred 1 kg over", P1 + 0.001, L / 2.0, W / 2.0},
        {"far to one side", P1 * 0.9, L / 2.0, 0.5},
        {"far to the other side", P1 * 0.9, L / 2.0, W - 0.5},
        {"slightly aside", 1.0, L / 2.0, W / 2.0 + 0.1},
        {"at the front", P1, 0.6, W / 2.0},
    };
    int good = 0, bad = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("LKW");
        v = m_doc->GetFahrzeug();
        AddLoadAt(*v, c.m, c.x, c.y);
        Paint(std::string("marker_") + c.name);
        const bool expected = v->CheckLadung() == 1 && v->CheckQuerSchwerpunkt() == 1;
        EXPECT_EQ(m_bild.GetMarke(), expected ? B::kMarkeGut : B::kMarkeSchlecht);
        (expected ? good : bad)++;
        // The marker stands at the load's offset and mass.
        const QPoint mp = m_bild.GetMarkenPunkt();
        const double u = v->GetLFBreite() / 2.0 - (v->GetRandabstand(1) + v->GetQor()->GetSchwerpunktY());
        EXPECT_EQ(mp.x(), 145 + static_cast<int>(u * 200.0 / v->GetLFBreite()));
        EXPECT_EQ(mp.y(), 277 - static_cast<int>(v->GetQor()->GetMasse() * 225.0 / m_bild.GetMassstab()));
        // The wheel-load display is drawn with a load.
        EXPECT_GT(NonWhite(m_bild.GetImage(), QRect(40, 314, 210, 10)), 20);
    }
    // The table reaches both answers.
    EXPECT_GT(good, 0);
    EXPECT_GT(bad, 0);
}

TEST_F(DiagrammBildTest, EmptyPlanDrawsNoMarkerAndNoWheelLoads)
{
    Open("LKW");
    Paint("truck_no_load");
    EXPECT_EQ(m_bild.GetMarke(), B::kKeineMarke);
    EXPECT_EQ(NonWhite(m_bild.GetImage(), QRect(10, 300, 270, 45)), 0);
}

TEST_F(DiagrammBildTest, ZeroMaximumPayloadGivesAScaleOfOneTonne)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    v->GetNutzlastKurve().SetMaxNutzlast(0.0);
    v->m_Diagramm.BuildCurve(0.0f);
    AddLoadAt(*v, 0.5, v->GetLFLaenge() / 2.0, 1.0);
    Paint("zero_payload");
    EXPECT_EQ(m_bild.GetMassstab(), 1);
    // The top grid line is at the plot's top.
    int grid = 0;
    for (int x = 50; x < 240; ++x)
        grid += m_bild.GetImage().pixel(x, 52) != qRgb(255, 255, 255);
    EXPECT_GT(grid, 50);
}

TEST_F(DiagrammBildTest, SemiTrailerBehindItsTractorUsesItsOwnPayloadForCurveAndScale)
{
    Open("SAH", "SZM");
    CFahrzeug* v = m_doc->GetFahrzeug();
    CFahrzeug* z = v->GetPartner();
    ASSERT_NE(z, nullptr);
    v->m_Diagramm.BuildCurve(0.0f);
    EXPECT_FALSE(v->m_Diagramm.GetPunkte().empty());
    Paint("semitrailer_behind_tractor");
    const double dMax = std::max(v->GetMaxNutzlast(true), z->GetMaxNutzlast(true));
    EXPECT_EQ(m_bild.GetMassstab(), static_cast<int>(std::ceil(dMax)));
    // A scale of some 30 t labels every other tonne at most, a text height apart.
    const int nSchritt = m_bild.GetBeschriftungsSchritt();
    EXPECT_GT(nSchritt, 1);
    EXPECT_GE(nSchritt * B::kPlotHoehe / m_bild.GetMassstab(), 12);
}

TEST_F(DiagrammBildTest, ASingleSampledPointStillGetsTheClosingSegment)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    CFahrzeugDiagramm& d = v->m_Diagramm;
    const float W = v->GetLFBreite();
    // A maximum mass just above the first point's leaves that point alone.
    ASSERT_EQ(d.SampleLimitPoints(1.1f, d.LimitAt(W / 2.0f) + 0.001f), 1);
    Paint("single_point");
    const tbVector2 pt = d.GetPunkte().front();
    const int M = m_bild.GetMassstab();
    const float fMax = static_cast<float>(v->GetMaxNutzlast(true));
    const float yEnd = (d.GetK() - d.GetC() * fMax) / fMax;
    const QPoint a(145 + static_cast<int>(pt.x * 200.0f / W), 277 - static_cast<int>(pt.y * 225.0f / M));
    const QPoint b(145 + static_cast<int>(yEnd * 200.0f / W), 277 - static_cast<int>(fMax * 225.0f / M));
    ASSERT_NE(a, b);
    for (int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        const auto mirror = [&](QPoint q) { return QPoint(sign > 0 ? q.x() : 290 - q.x(), q.y()); };
        const QPoint mid = (a + b) / 2;
        EXPECT_TRUE(BlueNear(m_bild.GetImage(), mirror(a).x(), a.y()));
        EXPECT_TRUE(BlueNear(m_bild.GetImage(), mirror(mid).x(), mid.y()));
        EXPECT_TRUE(BlueNear(m_bild.GetImage(), mirror(b).x(), b.y()));
    }
}

TEST_F(DiagrammBildTest, ALoadOnTheCentrePlaneIsLaterallyOk)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    // Centred between the two long edges of the load area: no lateral offset at all.
    const double yMitte = v->GetLFBreite() / 2.0 - v->GetRandabstand(1);
    AddLoadAt(*v, v->GetMaxNutzlast(true) / 2.0, v->GetLFLaenge() / 2.0, yMitte);
    Paint("centre_plane");
    EXPECT_EQ(m_bild.GetMarkenPunkt().x(), 145);
    EXPECT_EQ(v->CheckQuerSchwerpunkt(), 1);
    ASSERT_EQ(v->CheckLadung(), 1);
    EXPECT_EQ(m_bild.GetMarke(), B::kMarkeGut);
}

// The good/bad picture stands left of the load's point; an arrow in the verdict's colour leads from it to
// the point, which is marked in that colour where the two dotted lines cross, wherever the load lies.
TEST_F(DiagrammBildTest, TheMarkPointsAtTheLoadsPointWhereverItLies)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    const double W = v->GetLFBreite() - v->GetRandabstand(1) - v->GetRandabstand(3);
    const double m = v->GetMaxNutzlast(true) / 2.0;
    struct Fall
    {
        const char* name;
        double y;
    } faelle[] = {
        {"left", W - 0.5}, {"centred", W / 2.0}, {"right", 0.5}, {"slightly right", W / 2.0 - 0.03}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Open("LKW");
        v = m_doc->GetFahrzeug();
        AddLoadAt(*v, m, v->GetLFLaenge() / 2.0, f.y);
        Paint(std::string("mark_") + f.name);
        const QImage& im = m_bild.GetImage();
        const QPoint pt = m_bild.GetMarkenPunkt();
        const QRgb farbe = MarkenZeiger::Farbe(m_bild.GetMarke() == B::kMarkeGut).rgb();
        // The point itself, and the arrow's shaft between the picture and the point.
        EXPECT_EQ(im.pixel(pt), farbe);
        const int xSchaft = pt.x() - MarkenZeiger::kAbstand + 2;
        EXPECT_EQ(im.pixel(xSchaft, pt.y()), farbe);
        // Nothing of the verdict's colour right of the point in its row: the arrow points from the left.
        for (int x = pt.x() + MarkenZeiger::kPunktRadius + 1; x < pt.x() + 12; ++x)
            EXPECT_NE(im.pixel(x, pt.y()), farbe) << x;
    }
}

TEST(DiagrammBildScale, LabelStepKeepsTheLabelsATextHeightApart)
{
    struct Fall
    {
        int nM, nPlot, nText, nSchritt;
    };
    const Fall faelle[] = {
        {1, 225, 14, 1},  {11, 225, 14, 1},   {16, 225, 14, 1}, {17, 225, 14, 2}, {30, 225, 14, 2},
        {40, 225, 14, 5}, {100, 225, 14, 10}, {3, 10, 14, 3},   {0, 225, 14, 1},  {7, 0, 14, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nM);
        EXPECT_EQ(CFahrzeugDiagrammBild::BeschriftungsSchritt(f.nM, f.nPlot, f.nText), f.nSchritt);
    }
}

// Each picture keeps the chart's stand it painted at and paints again when the chart has a new one; the
// chart itself is left as it was, so a second picture of the same vehicle paints on its own.
TEST_F(DiagrammBildTest, PictureIsPaintedAgainOnlyAtANewStandOfTheChart)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    Paint("flag_before");
    const std::uint64_t nStand = v->m_Diagramm.GetBildStand();
    EXPECT_EQ(m_bild.GetBildStand(), nStand);
    const QImage before = m_bild.GetImage().copy();
    AddLoadAt(*v, 2.0, v->GetLFLaenge() / 2.0, 1.0);
    EXPECT_EQ(m_bild.Draw(*v), 1);
    EXPECT_EQ(m_bild.GetImage(), before);
    EXPECT_EQ(v->m_Diagramm.GetBildStand(), nStand) << "a painting leaves the chart's stand";
    // Another picture of the same chart paints, though the first is up to date.
    B zweites;
    EXPECT_EQ(zweites.Draw(*v), 1);
    EXPECT_EQ(zweites.GetBildStand(), nStand);
    EXPECT_NE(zweites.GetImage(), before) << "the second picture shows the load";
    // Building the curve gives the chart a new stand: both pictures paint again.
    v->m_Diagramm.BuildCurve(0.0f);
    EXPECT_NE(v->m_Diagramm.GetBildStand(), nStand);
    EXPECT_EQ(m_bild.Draw(*v), 1);
    EXPECT_NE(m_bild.GetImage(), before);
    EXPECT_EQ(m_bild.GetBildStand(), v->m_Diagramm.GetBildStand());
    EXPECT_EQ(zweites.Draw(*v), 1);
    EXPECT_EQ(zweites.GetImage(), m_bild.GetImage());
}

} // namespace

// The load's offset stands in the row of the offset figures, beside them: every figure and both words of
// the sides stay as the chart without a load draws them, and the offset covers none of them, however far
// out the load lies (where the row has no room, it stands under it beside the side loads' title).
TEST_F(DiagrammBildTest, TheOffsetCoversNoTextOfItsRowAndDropsNone)
{
    for (const char* file : {"LKW", "SAH"}) {
        Open(file);
        CFahrzeug* v = m_doc->GetFahrzeug();
        const double yMitte = v->GetLFBreite() / 2.0 - v->GetRandabstand(1);
        Paint(std::string("offset_none_") + file);
        const std::vector<QRect> ohneLast = m_bild.GetAchsTexte();
        const QImage leer = m_bild.GetImage().copy();
        for (const double u : {0.0, 0.05, -0.05, 0.08, 0.5, 0.74, -0.74, 1.2, -1.2}) {
            SCOPED_TRACE(std::string(file) + " " + std::to_string(u));
            if (v->GetQor())
                while (!v->GetQor()->GetLgInfos().empty())
                    v->GetQor()->RemoveLgInfo(v->GetQor()->GetLgInfos().front());
            AddLoadAt(*v, 1.0, v->GetLFLaenge() / 2.0, yMitte - u);
            Paint(std::string("offset_") + file + "_" + std::to_string(static_cast<int>(u * 1000)));
            const QRect versatz = m_bild.GetVersatzRechteck();
            ASSERT_FALSE(versatz.isEmpty());
            EXPECT_TRUE(m_bild.GetImage().rect().contains(versatz));
            const std::vector<QRect> texte = m_bild.GetAchsTexte();
            EXPECT_EQ(texte, ohneLast) << "a text of the row is left out or moved";
            for (const QRect& t : texte) {
                EXPECT_FALSE(t.intersects(versatz))
                    << "a text at " << t.x() << " under the offset at " << versatz.x();
                // Drawn as without a load.
                EXPECT_EQ(m_bild.GetImage().copy(t), leer.copy(t))
                    << "the text at " << t.x() << " is not drawn";
            }
        }
    }
}

namespace {

// The columns of the chart's offset figures' grid lines right of the centre plane, in order (500 mm,
// 1000 mm, ...), read from the picture's pixels: the dotted grey lines that run down the plot.
std::vector<int> GitterSpalten(const QImage& im)
{
    using B = CFahrzeugDiagrammBild;
    std::vector<int> spalten;
    for (int x = B::kMitte + 2; x <= B::kRechts; ++x) {
        int n = 0;
        for (int y = B::kOben + 1; y < B::kBasis - 2; ++y)
            n += im.pixel(x, y) == qRgb(221, 221, 221) ? 1 : 0;
        // A horizontal grid line adds one pixel to a column at most; a vertical one a third of the plot.
        if (n > (B::kBasis - B::kOben) / 5 && (spalten.empty() || spalten.back() < x - 1))
            spalten.push_back(x);
    }
    return spalten;
}

// The centre column of the load's dot, read from the pixels in its colour one row above and one below
// the load's mass line (the arrow runs along that line from the left, its head stays left of the dot's
// black rim): the rightmost run of them.
std::optional<int> PunktSpalte(const QImage& im, int py, QColor farbe)
{
    std::optional<int> rechts;
    for (int y : {py - 1, py + 1})
        for (int x = im.width() - 1; x >= 0; --x)
            if (im.pixel(x, y) == farbe.rgb()) {
                rechts = std::max(rechts.value_or(x), x);
                break;
            }
    if (!rechts)
        return std::nullopt;
    int links = *rechts;
    while (links > 0 &&
           (im.pixel(links - 1, py - 1) == farbe.rgb() || im.pixel(links - 1, py + 1) == farbe.rgb()))
        --links;
    return (links + *rechts) / 2;
}

} // namespace

// The load's dot stands at its offset on the chart's scale, as the offset figures' grid lines give it:
// read from the pixels, within one pixel, to both ends of the scale (the outermost figure and the load
// area's edge, where the plot ends) and at the offsets between.
TEST_F(DiagrammBildTest, TheLoadsDotStandsAtItsOffsetOnTheScale)
{
    for (const char* file : {"LKW", "SAH"}) {
        Open(file);
        CFahrzeug* v = m_doc->GetFahrzeug();
        const double W = v->GetLFBreite();
        const double yMitte = W / 2.0 - v->GetRandabstand(1);
        Paint(std::string("scale_") + file);
        const std::vector<int> gitter = GitterSpalten(m_bild.GetImage());
        const int nFiguren = static_cast<int>(std::floor(W / 2.0 / 0.5 + 1e-6));
        ASSERT_EQ(static_cast<int>(gitter.size()), nFiguren) << "one grid line per offset figure";
        // The scale: pixels per metre from the centre plane to the outermost figure's line.
        const double vAussen = 0.5 * nFiguren;
        const double proMeter = (gitter.back() - B::kMitte) / vAussen;
        // That scale puts the load area's edges on the plot's ends, as the curve is drawn.
        EXPECT_NEAR(proMeter * W / 2.0, B::kRechts - B::kMitte, 1.0);
        for (const double u : {vAussen, -vAussen, W / 2.0, -W / 2.0, 0.74, -0.74, 0.5, 0.0}) {
            SCOPED_TRACE(std::string(file) + " offset " + std::to_string(u));
            if (v->GetQor())
                while (!v->GetQor()->GetLgInfos().empty())
                    v->GetQor()->RemoveLgInfo(v->GetQor()->GetLgInfos().front());
            AddLoadAt(*v, 1.0, v->GetLFLaenge() / 2.0, yMitte - u);
            Paint(std::string("scale_") + file + "_" + std::to_string(static_cast<int>(u * 1000)));
            const int py = B::kBasis - static_cast<int>(1.0 * B::kPlotHoehe / m_bild.GetMassstab());
            const auto spalte =
                PunktSpalte(m_bild.GetImage(), py, MarkenZeiger::Farbe(m_bild.GetMarke() == B::kMarkeGut));
            ASSERT_TRUE(spalte.has_value());
            EXPECT_NEAR(*spalte, B::kMitte + u * proMeter, 1.0);
        }
    }
}
