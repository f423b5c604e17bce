// The rulers: tonne steps and scale, the height switch, the saved scale pair and the axis title.
#include "PlanDrawingFixture.h"

namespace {

// Checks CKoordSys, the rulers of the plan drawing, through PlanDrawingFixture. Each test opens a
// vehicle of a given type, changes its payload curve or the ruler's fields directly, renders the
// plan, and then reads the ruler's computed positions or scans the image's pixels. Pure
// computations such as CalcHeight, LabelStep and AdaptScale are called without rendering. The
// drawing checks compare pixels against exact colours: the white background, the blue curve, and
// the grey or blue remarks link. Images worth looking at are stored under a name through Keep.
class KoordSysTest : public PlanDrawingFixture
{
protected:
    // Dark pixels (any channel below 128) of a column band.
    static bool Dark(QRgb c) { return qRed(c) < 128 || qGreen(c) < 128 || qBlue(c) < 128; }
};

TEST_F(KoordSysTest, CalcHeightSwitchesToTheFixedHeightAt710Pixels)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    v->GetNutzlastKurve().SetMaxNutzlast(0.5); // one tonne step
    // The expected heights fit one step × nPixProTonne × dScaleY + 150, multiplied by dZoom, until
    // the step height before zoom reaches 710, where the height becomes 860. So 70 at scale 2
    // gives 140 + 150 = 290, 709 gives 859, 710 gives 860, and 800 at zoom 0.5 gives 860 / 2 =
    // 430.
    struct Case
    {
        int nPixProTonne;
        double dZoom, dScaleY;
        int expected;
    } cases[] = {
        {709, 1.0, 1.0, 859}, {710, 1.0, 1.0, 860}, {800, 1.0, 1.0, 860}, {70, 1.0, 1.0, 220},
        {70, 0.5, 1.0, 110},  {70, 1.0, 2.0, 290},  {800, 0.5, 1.0, 430},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPixProTonne);
        m_koord->m_nPixProTonne = c.nPixProTonne;
        EXPECT_EQ(m_koord->CalcHeight(c.dZoom, c.dScaleY), c.expected);
    }
    // Ten steps of 70 pixels stay below the switch, eleven do not.
    m_koord->m_nPixProTonne = 70;
    v->GetNutzlastKurve().SetMaxNutzlast(9.5);
    // A payload of 9.5 rounds up to 10 steps: 700 + 150 = 850. A payload of 10.5 gives 11 steps,
    // or 770 pixels, which is past the switch.
    EXPECT_EQ(m_koord->CalcHeight(1.0, 1.0), 850);
    v->GetNutzlastKurve().SetMaxNutzlast(10.5);
    EXPECT_EQ(m_koord->CalcHeight(1.0, 1.0), 860);
}

TEST_F(KoordSysTest, LabelStepIsTheSmallestOfTheOneTwoFiveSequenceThatKeepsLabelsApart)
{
    // The step is the first of 1, 2, 5, 10, 20, 50 … for which step × dPixel reaches dAbstand,
    // equality included. At 7.5 pixels, 14 needs 2 (15), 15.1 needs 5, and 37.6 needs 10 because 5
    // × 7.5 = 37.5 falls short; 0.3 × 100 = 30 meets 30. A pixel size that is zero, negative or
    // already wider than the spacing gives 1.
    struct Case
    {
        double dPixel, dAbstand;
        int step;
    } cases[] = {
        {48.5, 30.0, 1},   {48.5, 48.5, 1},  {7.5, 14.0, 2},  {7.5, 15.1, 5}, {7.5, 37.6, 10},
        {1.0, 120.0, 200}, {0.3, 30.0, 100}, {400.0, 1.0, 1}, {0.0, 10.0, 1}, {-3.0, 10.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dPixel) + " / " + std::to_string(c.dAbstand));
        EXPECT_EQ(CKoordSys::LabelStep(c.dPixel, c.dAbstand), c.step);
    }
}

TEST_F(KoordSysTest, TinyPayloadGetsOneStepDrawnAtTheAxisTop)
{
    Open("LKW");
    m_doc->GetFahrzeug()->GetNutzlastKurve().SetMaxNutzlast(0.005);
    const QImage image = Render(false, false);
    Keep(image, "rulers_tiny_payload");
    // The rounding int(0.005 + 0.99) would give zero steps, but one step is still drawn, and its
    // line is the axis top.
    EXPECT_EQ(m_koord->GetTonnenSchritte(), 1);
    EXPECT_EQ(m_koord->GetTonnenY(1), m_koord->GetAchsOben());
    // The axis top lies m_nAchsHoehe pixels above kY.
    EXPECT_EQ(m_koord->GetAchsOben(), kY - m_koord->m_nAchsHoehe);
    // The grid line runs along the top row.
    int grid = 0;
    for (int x = m_x + 5; x < m_x + 200; ++x)
        grid += image.pixel(x, m_koord->GetAchsOben()) != qRgb(255, 255, 255);
    EXPECT_GT(grid, 20);
}

TEST_F(KoordSysTest, TopTonneLineLiesOnTheAxisTopAndTheOthersBelowIt)
{
    Open("LKW");
    for (double dMax : {3.3, 7.0, 11.26}) {
        SCOPED_TRACE(dMax);
        m_doc->GetFahrzeug()->GetNutzlastKurve().SetMaxNutzlast(dMax);
        Render(false, false);
        const int N = m_koord->GetTonnenSchritte();
        // The step count is the payload rounded up through + 0.99: 3.3 gives 4, 7.0 gives 7, and
        // 11.26 gives 12.
        EXPECT_EQ(N, static_cast<int>(dMax + 0.99));
        EXPECT_EQ(m_koord->GetTonnenY(N), m_koord->GetAchsOben());
        // Each lower line has a larger y than the line above it, and each still lies above kY.
        for (int k = 1; k < N; ++k) {
            EXPECT_GT(m_koord->GetTonnenY(k), m_koord->GetTonnenY(k + 1));
            EXPECT_LT(m_koord->GetTonnenY(k), kY);
        }
    }
}

TEST_F(KoordSysTest, AdaptScaleReturnsThePairFromBeforeTheCall)
{
    Open("LKW");
    CKoordSys k;
    k.m_pDoc = m_doc.get();
    // Printing lowers the metre figure only when the print figure is smaller.
    EXPECT_EQ(k.AdaptScale(1.0, true, 1.0), QSize(194, 70));
    EXPECT_EQ(QSize(k.m_nPixProMeter, k.m_nPixProTonne), QSize(194, 70));
    EXPECT_EQ(k.AdaptScale(1.0, true, 4.0), QSize(194, 70));
    EXPECT_EQ(QSize(k.m_nPixProMeter, k.m_nPixProTonne), QSize(150, 70));
    EXPECT_EQ(k.AdaptScale(1.0, true, 4.0), QSize(150, 70));
    // A later screen call keeps 150; it does not restore the larger metre figure.
    EXPECT_EQ(k.AdaptScale(1.0, false, 1.0), QSize(150, 70));
    EXPECT_EQ(k.m_nPixProMeter, 150);

    // The small-vehicle sub-type takes 400 for both on screen.
    Open("KEP");
    CKoordSys van;
    van.m_pDoc = m_doc.get();
    // The returned pair is still the default; the new 400/400 shows only in the fields.
    EXPECT_EQ(van.AdaptScale(0.25, false, 1.0), QSize(194, 70));
    EXPECT_EQ(QSize(van.m_nPixProMeter, van.m_nPixProTonne), QSize(400, 400));

    // Without a vehicle nothing changes.
    CQOR1Doc leer;
    CKoordSys none;
    none.m_pDoc = &leer;
    EXPECT_EQ(none.AdaptScale(1.0, true, 4.0), QSize(194, 70));
    EXPECT_EQ(none.m_nPixProMeter, 194);
}

TEST_F(KoordSysTest, LongTitleRunsUpFromTheAxisBottom)
{
    Open("LKW");
    m_doc->GetFahrzeug()->GetNutzlastKurve().SetMaxNutzlast(5.0);
    // The title's column right of the rulers: its dark rows.
    auto titleRows = [&](const QImage& image, int* pLow, int* pHigh) {
        // R is the right end of the load area. The scanned band starts 2 pixels left of the point
        // 120 zoomed pixels beyond R and is 27 pixels wide. pLow receives the lowest dark row (the
        // largest y) and pHigh the highest; if no pixel is dark, they keep −1 and the image
        // height.
        const int R = m_x + Px(m_doc->GetFahrzeug()->GetLFLaenge());
        const int cx = R + static_cast<int>(120 * kZoom);
        *pLow = -1;
        *pHigh = image.height();
        for (int y = 0; y < image.height(); ++y)
            for (int x = cx - 2; x < cx + 25; ++x)
                if (Dark(image.pixel(x, y))) {
                    *pLow = std::max(*pLow, y);
                    *pHigh = std::min(*pHigh, y);
                }
    };
    int low = 0, high = 0;
    QImage image = Render(false, false);
    titleRows(image, &low, &high);
    const int top = m_koord->GetAchsOben();
    // The short title stands in the middle of the axis.
    EXPECT_LT(low, kY - 5);
    EXPECT_GT(high, top + 5);

    // A title of 120 characters no longer fits centred on the axis, so it starts at the axis
    // bottom and climbs past the axis top.
    m_koord->m_strTitel = std::string(120, 'W');
    image = Render(false, false);
    Keep(image, "rulers_long_title");
    titleRows(image, &low, &high);
    EXPECT_NEAR(low, kY, 3);
    EXPECT_LT(high, top);
}

TEST_F(KoordSysTest, SemiTrailerBehindItsTractorGetsStepsFromItsOwnPayload)
{
    Open("SAH", "SZM");
    CFahrzeug* t = m_doc->GetFahrzeug();
    // GetMaxNutzlast(true) gives the semi-trailer's own payload. Both the document's payload and
    // the step count must come from it.
    const double own = t->GetMaxNutzlast(true);
    ASSERT_GT(own, 5.0);
    EXPECT_EQ(m_doc->GetMaxNutzlast(), own);
    Render(false, false);
    EXPECT_EQ(m_koord->GetTonnenSchritte(), static_cast<int>(own + 0.99));
}

TEST_F(KoordSysTest, CurveIsDrawnInBlueAndAMissingCurveShowsItsPicture)
{
    Open("LKW");
    QImage image = Render(false, false);
    int blue = 0;
    // Only exact pure blue is counted, within the axis height and over the first 7 metres of the
    // plan.
    for (int y = m_koord->GetAchsOben(); y < kY; ++y)
        for (int x = m_x; x < m_x + Px(7.0); ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 50);

    // SetGueltig(0) invalidates the curve. After that, no blue remains, and strongly red pixels
    // (red above 200, green below 60) appear in the same area.
    m_doc->GetFahrzeug()->GetNutzlastKurve().SetGueltig(0);
    image = Render(false, false);
    Keep(image, "rulers_no_curve");
    int red = 0;
    blue = 0;
    for (int y = m_koord->GetAchsOben(); y < kY; ++y)
        for (int x = m_x; x < m_x + Px(7.0); ++x) {
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
            red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60;
        }
    EXPECT_EQ(blue, 0);
    EXPECT_GT(red, 20);
}

// A semi-trailer tractor has no load area and so no payload chart: no rulers, figures, title or boundary
// lines. Its tab (and the tab's print) shows the "no curve" picture alone, beside its remarks link on the
// screen; a report's picture of it, alone or as the towing vehicle of its pair, shows nothing of the
// chart. Its semi-trailer's picture keeps its chart.
TEST_F(KoordSysTest, ATractorDrawsNoChartPartsAndItsTabTheNoCurvePictureAlone)
{
    struct Fall
    {
        const char* was;
        bool bPaar, bExport, bPrinting;
        bool bBild; // the "no curve" picture shows
    };
    // bBild is true only for the tab and its print; both report cases expect nothing but white
    // outside the link box.
    const Fall faelle[] = {{"the tab", false, false, false, true},
                           {"a print of the tab", false, false, true, true},
                           {"the report picture", false, true, false, false},
                           {"the tractor's report picture of its pair", true, true, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.bPaar)
            Open("SAH", "SZM");
        else
            Open("SZM");
        // m_view is shared across loop passes, so the hot areas and the single-vehicle selection
        // are reset for each pass.
        m_view.m_hot.clear();
        m_view.m_pEinzelFahrzeug = nullptr;
        m_view.m_bExport = f.bExport;
        m_view.m_bPrinting = f.bPrinting;
        const CFahrzeug* zug = m_doc->GetFirstFahrzeug();
        ASSERT_EQ(zug->GetArt(), FahrzeugArt::kSattelzugmaschine);
        if (f.bPaar)
            m_view.m_pEinzelFahrzeug = zug;
        const QImage image = Render(false, false);
        Keep(image,
             std::string("tractor_no_chart_") + (f.bPaar ? "pair_" : "") + (f.bExport ? "report" : "tab"));
        // What may show: the "no curve" picture, centred where its load area would be, and the link.
        const int top = m_koord->GetAchsOben();
        // The picture's box is centred horizontally on half the load area's length, with its top
        // on the axis top, and is then widened by 2 pixels on every side to take in edge pixels.
        const QSize bild(m_koord->m_bmKeineKurve.GetWidth(), m_koord->m_bmKeineKurve.GetHeight());
        const QPoint mitte(m_x + Px(zug->GetLFLaenge()) / 2, top + bild.height() / 2);
        const QRect rcBild =
            QRect(mitte - QPoint(bild.width() / 2, bild.height() / 2), bild).adjusted(-2, -2, 2, 2);
        const QRect rcLink = m_view.m_hot.count(IPlanDrawView::kHotBemerkung)
                                 ? m_view.m_hot[IPlanDrawView::kHotBemerkung].adjusted(-1, -1, 1, 1)
                                 : QRect();
        int imBild = 0, sonst = 0;
        // Every non-white pixel must fall inside the picture box or the link box, and more than 20
        // pixels inside the picture box means the picture was drawn.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                if (rcBild.contains(x, y))
                    ++imBild;
                else if (!rcLink.contains(x, y))
                    ++sonst;
            }
        EXPECT_EQ(sonst, 0);
        EXPECT_EQ(imBild > 20, f.bBild) << imBild;
        EXPECT_TRUE(m_view.m_hot[IPlanDrawView::kHotGriff].isEmpty()) << "no scale to drag";
        if (f.bBild) {
            // It stands clear of the tractor's drawing: drawn with the vehicle, its box is as without.
            const QImage mitFahrzeug = Render(false, true);
            Keep(mitFahrzeug, "tractor_no_chart_with_vehicle");
            // With the vehicle drawn, the box's pixels must match the render without it, so no
            // part of the vehicle falls inside the box.
            for (int y = rcBild.top(); y <= rcBild.bottom(); ++y)
                for (int x = rcBild.left(); x <= rcBild.right(); ++x)
                    ASSERT_EQ(mitFahrzeug.pixel(x, y), image.pixel(x, y)) << x << ", " << y;
        }
    }
    // The semi-trailer's picture of the pair keeps its rulers and curve.
    m_view.m_pEinzelFahrzeug = m_doc->GetFahrzeug();
    const QImage anhaenger = Render(false, false);
    int blau = 0;
    for (int y = 0; y < anhaenger.height(); ++y)
        for (int x = 0; x < anhaenger.width(); ++x)
            blau += anhaenger.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blau, 50);
    EXPECT_FALSE(m_koord->GetTextRects().empty());
}

TEST_F(KoordSysTest, TheRemarksLinkIsBlueWithRemarksAndItsTipShowsThem)
{
    Open("LKW");
    CFahrzeug* v = m_doc->GetFahrzeug();
    // An empty remark draws the link in grey, and its tip ends in "No remarks."; a remark draws
    // the link in blue, and its tip ends in the remark's text.
    struct Case
    {
        const char* bemerkung;
        QRgb farbe;
        const char* tipEnde;
    } cases[] = {
        {"", qRgb(200, 200, 200), "No remarks."},
        {"Tail lift checked 03/26", qRgb(0, 0, 255), "Tail lift checked 03/26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bemerkung);
        v->m_strBemerkung = c.bemerkung;
        const QImage image = Render(false, false);
        ASSERT_TRUE(m_view.m_hot.count(IPlanDrawView::kHotBemerkung));
        const QRect link = m_view.m_hot[IPlanDrawView::kHotBemerkung];
        ASSERT_FALSE(link.isEmpty());
        // treffer counts pixels of the expected link colour. andere counts the other link colour,
        // which must not appear at all.
        int treffer = 0, andere = 0;
        for (int y = link.top(); y <= link.bottom(); ++y)
            for (int x = link.left(); x <= link.right(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (px == c.farbe)
                    ++treffer;
                else if (px == qRgb(0, 0, 255) || px == qRgb(200, 200, 200))
                    ++andere;
            }
        EXPECT_GT(treffer, 10);
        EXPECT_EQ(andere, 0);
        ASSERT_TRUE(m_view.m_tips.count(12346));
        EXPECT_EQ(m_view.m_tips[12346].first, link);
        const std::string tip = m_view.m_tips[12346].second;
        // rfind at position 0 checks that the tip starts with the heading that names the vehicle.
        EXPECT_EQ(tip.rfind("Remarks on " + v->m_strName + ":\n\n", 0), 0u) << tip;
        EXPECT_EQ(tip.substr(tip.size() - std::string(c.tipEnde).size()), c.tipEnde);
    }
    // The picture of a report leaves the link out.
    m_view.m_hot.clear();
    m_view.m_tips.clear();
    m_view.m_bPrinting = true;
    Render(false, false);
    EXPECT_EQ(m_view.m_hot.count(IPlanDrawView::kHotBemerkung), 0u);
    EXPECT_EQ(m_view.m_tips.count(12346), 0u);
}

} // namespace
