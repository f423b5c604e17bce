// The load-securing view's report picture: its size from the load area, what it shows, the zoom kept,
// and no stale picture after a failure.
#include "FarbBild.h"
#include "LgSicherungViewSupport.h"

#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CWizardParams.h"
#include "model/securing/CLgsMangel.h"
#include "model/securing/CLgspReport.h"
#include "model/securing/SNormParams.h"
#include "model/text/HtmlText.h"
#include "tests/support/FahrzeugStand.h"
#include "tests/support/ZurrpunktBau.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Forces the alpha byte to full so that the colour comparisons below match opaque constants such
// as 0xFFFFFFFF, whatever alpha the loaded bitmap gives.
QRgb Pixel(const QImage& img, QPoint pt)
{
    return img.pixel(pt) | 0xFF000000u;
}

} // namespace

// Two loads in units of their own, b's unit made active, and a marked load d that no unit holds;
// three snapshots at zoom indices 1, 5 and 9 are then checked for size, content and a restored
// view zoom.
TEST_F(LgSichgViewTest, ReportPictureShowsTheLoadAreaWithTheActiveUnitOnly)
{
    OeffneSattelzug();
    CFahrzeug& f = Fahrzeug();
    tagLGINFO* a = Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.6);
    tagLGINFO* b = Last("Pallet", 2.5, 0.3, 1.2, 0.8, 0.6);
    tagLGINFO* d = Last("Box", 8.0, 1.0, 0.8, 0.6, 0.3);
    // Marked but never put into a unit, so the picture must leave it out.
    d->m_nState |= tagLGINFO::kStateMarked;
    Einheit({a}, false);
    CLadeeinheit* aktiv = Einheit({b}, false);
    // Only this unit is drawn as the active one, and its drawing covers load b.
    Plan().m_nAktiveLadeeinheit = aktiv->GetId();
    // Index 2 is the view's own zoom, which every snapshot must leave in place.
    view->SetZoomIndex(2);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int nZoom : {1, 5, 9}) {
        SCOPED_TRACE(nZoom);
        const QString path = dir.filePath(QStringLiteral("lgsp%1.bmp").arg(nZoom));
        // Each snapshot is written at the given zoom index straight into the file, without the
        // view showing that zoom.
        ASSERT_TRUE(view->RenderSnapshot(nZoom, path));
        // The view is back at its own zoom.
        EXPECT_EQ(view->GetZoomIndex(), 2);
        // This ties zoom index 2 to a step of 125 percent of the base zoom.
        EXPECT_DOUBLE_EQ(view->GetZoom(), 125 * CQORLgSicherungView::kBasisZoom / 100.0);
        EXPECT_FALSE(view->IsSnapshot());
        int nBreite = 0, nHoehe = 0;
        // The size is read from the bitmap file itself and then from the decoded image at 347, so
        // the file's stored size and the pixels must agree.
        ASSERT_TRUE(ReadBitmapSize(path.toStdString(), &nBreite, &nHoehe));
        const QImage img(path);
        ASSERT_FALSE(img.isNull());
        // Measured at the picture's zoom.
        const double dZoom = CQORLgSicherungView::kZoomStufen[static_cast<std::size_t>(nZoom)] *
                             CQORLgSicherungView::kBasisZoom / 100.0;
        // The view is switched to the picture's zoom only so that MetresToPixels converts with it;
        // index 2 comes back at 365, so the next round's snapshot again starts from the view's own
        // zoom.
        view->SetZoomIndex(nZoom);
        const auto M = [&](double m) { return view->MetresToPixels(m); };
        // L and W are the load area's length and width in pixels at the picture's zoom.
        const int L = M(f.GetLFLaenge()), W = M(f.GetLFBreite());
        // The picture adds 20 pixels across and 40 down: with L = 600 and W = 300 it is 620 x 340,
        // and the load area starts at (10, 20) as Mitte assumes.
        EXPECT_EQ(nBreite, L + 20);
        EXPECT_EQ(nHoehe, W + 40);
        EXPECT_EQ(img.size(), QSize(L + 20, W + 40));
        EXPECT_GT(dZoom, 0.0);
        // Load positions count from inside the edge distances, so the edge distance is added
        // before converting, and then the picture's left and top offsets.
        const double rx = f.GetRandabstand(0), ry = f.GetRandabstand(1);
        const auto Mitte = [&](const tagLGINFO* lg) {
            return QPoint(10 + M(rx + lg->m_dPosX + lg->GetDimX() / 2),
                          20 + M(ry + lg->m_dPosY + lg->GetDimY() / 2));
        };
        // A load outside every unit is left out, a load of another unit is drawn without its unit.
        EXPECT_FALSE(Gleich(Pixel(img, Mitte(d)), LgSichgSkizze::kFarbeLadung));
        // A load of a unit that is not active is still drawn in the load colour.
        EXPECT_TRUE(Gleich(Pixel(img, Mitte(a)), LgSichgSkizze::kFarbeLadung));
        // The active unit covers its load.
        EXPECT_FALSE(Gleich(Pixel(img, Mitte(b)), LgSichgSkizze::kFarbeLadung));
        // The far end of the load area is in the picture: its outline is drawn there.
        const int y = 20 + W / 2;
        // Column 10 + L - 1 is the load area's last column and carries its outline, while 10 + L +
        // 5 falls in the right margin and must stay white.
        EXPECT_FALSE(Gleich(Pixel(img, QPoint(10 + L - 1, y)), 0xFFFFFFFF)) << "outline at the end";
        EXPECT_TRUE(Gleich(Pixel(img, QPoint(10 + L + 5, y)), 0xFFFFFFFF)) << "margin after the end";
        // One picture is kept for inspection by eye.
        if (nZoom == 5)
            Speichere(img, QStringLiteral("report_picture_zoom5.png"));
        // Restores the view's zoom before the next round's snapshot.
        view->SetZoomIndex(2);
    }
}

// A picture that cannot be made answers false, leaves no file (an old one is removed first) and keeps
// the zoom.
void PruefeFehlschlag(CQORLgSicherungView& view, const QString& path, bool bAlteDatei)
{
    // The old file starts with "BM" like a bitmap, so it must be the failed render that removes
    // it.
    if (bAlteDatei) {
        QFile alt(path);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("BM old picture");
    }
    // The zoom index before the call, which a failed render must leave unchanged.
    const int nZoom = view.GetZoomIndex();
    EXPECT_FALSE(view.RenderSnapshot(5, path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(view.GetZoomIndex(), nZoom);
}

// With the sample "SZM" open, which the test name calls a tractor, the picture cannot be made, and
// the old file placed at the path must be gone afterwards.
TEST_F(LgSichgViewTest, AReportPictureOfATractorLeavesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Oeffne("SZM");
    PruefeFehlschlag(*view, dir.filePath(QStringLiteral("lgsp.bmp")), true);
}

// The "missing" subfolder is never created, so the write must fail; no old file is placed, as it
// could not be opened there either.
TEST_F(LgSichgViewTest, AReportPictureThatCannotBeWrittenLeavesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Oeffne("LKW");
    PruefeFehlschlag(*view, dir.filePath(QStringLiteral("missing/lgsp.bmp")), false);
}

namespace {

// Counts occurrences, overlapping ones too, because each search restarts one character after the
// last hit: "aa" is found twice in "aaa".
int Zaehle(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

// Metres to whole millimetres with no decimals, as the tooltip writes them: 0.8 gives "800" and
// 12.3456 gives "12346".
std::string Mm(double d)
{
    return QString::number(d * 1000.0, 'f', 0).toStdString();
}

} // namespace

// Three cases share the tooltip checks: an empty unit, and the same two-load unit once active and
// once not, so only the row colour and the title change between the last two.
TEST_F(LgSichgViewTest, UnitToolTipListsItsLoadsMassAndWholeDistances)
{
    OeffneSattelzug();
    CFahrzeug& f = Fahrzeug();
    tagLGINFO* a = Last("Crate<1>", 0.4, 0.3, 1.2, 0.8, 0.6);
    tagLGINFO* b = Last("Pallet", 1.6, 0.3, 1.2, 0.8, 0.25);
    CLadeeinheit* leer = Einheit({}, false);
    CLadeeinheit* voll = Einheit({a, b}, false);
    struct Fall
    {
        const char* name;
        CLadeeinheit* le;
        bool bAktiv;
        int nZeilen;
        const char* masse;
    };
    const Fall faelle[] = {
        {"a unit without loads", leer, false, 0, "0 kg"},
        {"the active unit", voll, true, 2, "850 kg"},
        {"another unit", voll, false, 2, "850 kg"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Zero stands for no active unit here, as at 569.
        Plan().m_nAktiveLadeeinheit = fall.bAktiv ? fall.le->GetId() : 0;
        const std::string html = view->EinheitTooltip(*fall.le);
        const char* farbe = fall.bAktiv ? "#9CB4F1" : "#CDDBE9";
        // Each load of the unit gives one row with the background colour; the active unit's rows
        // take the first colour and all others the second, so the empty unit has none.
        EXPECT_EQ(Zaehle(html, std::string("background-color:") + farbe), fall.nZeilen);
        EXPECT_EQ(Zaehle(html, "border-color:red"), 0) << "no row of a unit is marked";
        // The expected 850 kg matches the 0.6 and 0.25 passed last to Last for the two loads.
        EXPECT_NE(html.find("Total mass: <b>" + std::string(fall.masse) + "</b>"), std::string::npos);
        const std::string titel = QString::fromLatin1(fall.bAktiv ? "Load unit %1 (active)" : "Load unit %1")
                                      .arg(fall.le->GetId())
                                      .toStdString();
        EXPECT_NE(html.find(titel), std::string::npos) << titel;
        double x = 0, y = 0, l = 0, w = 0;
        fall.le->GetRechteck(&x, &y, &l, &w);
        // The four distances in the order the cells must appear: along with index 3, across with 0
        // and 2, along with 4.
        const std::string abstaende[] = {Mm(f.GetAbstandLaengs(3, x, l)), Mm(f.GetAbstandQuer(0, y, w)),
                                         Mm(f.GetAbstandQuer(2, y, w)), Mm(f.GetAbstandLaengs(4, x, l))};
        // The rear distance on a semi-trailer has five digits: written whole, in the markers' order.
        EXPECT_GE(abstaende[3].size(), 5u);
        std::size_t pos = 0;
        for (const std::string& a_ : abstaende) {
            const std::string zelle = "<td align=\"right\">" + a_ + "</td>";
            // Each search starts after the previous cell, so the cells must come in this order and
            // none may be found twice.
            const std::size_t p = html.find(zelle, pos);
            ASSERT_NE(p, std::string::npos) << zelle;
            pos = p + zelle.size();
        }
        // No distance placeholder may be left unreplaced.
        EXPECT_EQ(html.find("<$SAbst"), std::string::npos);
        if (fall.nZeilen) {
            // The name's angle brackets must reach the HTML escaped, never raw.
            EXPECT_NE(html.find("Crate&lt;1&gt;"), std::string::npos);
            EXPECT_EQ(html.find("Crate<1>"), std::string::npos);
        }
    }
    Plan().m_nAktiveLadeeinheit = voll->GetId();
    // The active unit's tooltip is rendered through a QLabel only to keep a picture for inspection
    // by eye.
    const QImage tip = [&] {
        QLabel label;
        label.setText(QString::fromStdString(view->EinheitTooltip(*voll)));
        label.adjustSize();
        return label.grab().toImage();
    }();
    Speichere(tip, QStringLiteral("unit_tooltip.png"));
}

// Loads a and c are marked and b is not; hovering c or b checks which rows appear and which one is
// bordered.
TEST_F(LgSichgViewTest, LoadToolTipListsTheMarkedLoadsAndMarksTheHoveredOne)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 0.4, 0.3, 1.2, 0.8, 0.6);
    tagLGINFO* b = Last("Box & Co", 1.8, 0.3, 0.8, 0.6, 0.3);
    tagLGINFO* c = Last("Crate", 3.0, 0.3, 1.0, 0.8, 0.4);
    a->m_nState |= tagLGINFO::kStateMarked;
    c->m_nState |= tagLGINFO::kStateMarked;
    struct Fall
    {
        const char* name;
        tagLGINFO* gezeigt;
        int nMarkiert;
    };
    for (const Fall& fall : {Fall{"hovering a marked load", c, 1}, Fall{"hovering an unmarked load", b, 0}}) {
        SCOPED_TRACE(fall.name);
        const std::string html = view->LadungenTooltip(fall.gezeigt);
        // Two rows, one for each marked load, even when the unmarked load b is the one hovered.
        EXPECT_EQ(Zaehle(html, "background-color:#F7F7F7"), 2);
        // The red border marks the hovered load only when it is among the marked ones.
        EXPECT_EQ(Zaehle(html, "border-color:red"), fall.nMarkiert);
        // Plan order, the unmarked load left out.
        const std::size_t pa = html.find("Pallet"), pc = html.find("Crate");
        ASSERT_NE(pa, std::string::npos);
        ASSERT_NE(pc, std::string::npos);
        EXPECT_LT(pa, pc);
        EXPECT_EQ(html.find("Box &amp; Co"), std::string::npos);
        // The pallet's mass sits in a plain cell, while the hovered crate's mass is bold.
        EXPECT_NE(html.find("<td>600 kg</td>"), std::string::npos);
        if (fall.nMarkiert) {
            EXPECT_NE(html.find("<b>400 kg</b>"), std::string::npos);
        }
    }
}

TEST_F(LgSichgViewTest, ToolTipPicturesKeepToTheirBox)
{
    // Qt's rich text, which draws the tool tips, takes a picture's size only as plain numbers: the
    // pictures of the loads are fitted into 64 x 64 pixels keeping their shape, never enlarged.
    QTemporaryDir bilder;
    ASSERT_TRUE(bilder.isValid());
    struct Fall
    {
        int w, h;
        QSize gezeigt;
    };
    // A 200 x 150 picture is scaled by 64/200 to 64 x 48, and 90 x 300 by 64/300 to 19.2, shown as
    // 19 x 64; 40 x 20 already fits and keeps its size. The checks allow one pixel for rounding.
    const Fall faelle[] = {{200, 150, {64, 48}}, {90, 300, {19, 64}}, {40, 20, {40, 20}}};
    const BilderOrdner folder(bilder.path());
    Oeffne("LKW");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.w << " x " << fall.h);
        const QString name = QStringLiteral("bild%1x%2.png").arg(fall.w).arg(fall.h);
        ASSERT_TRUE(SchreibeFarbBild(bilder.filePath(name), fall.w, fall.h));
        // Each round adds a fresh load and unit, so every case has a picture file of its own.
        tagLGINFO* lg = Last("Crate", 1.0, 0.3, 1.2, 0.8, 0.5, 3);
        lg->m_strBildDatei = name.toStdString();
        lg->m_nState |= tagLGINFO::kStateMarked;
        CLadeeinheit* le = Einheit({lg}, false);
        // The unit tooltip and the marked-load tooltip must both fit the picture the same way.
        for (const std::string& html : {view->EinheitTooltip(*le), view->LadungenTooltip(lg)}) {
            const QRect r = FarbBildFlaeche(QString::fromStdString(html));
            EXPECT_NEAR(r.width(), fall.gezeigt.width(), 1) << html;
            EXPECT_NEAR(r.height(), fall.gezeigt.height(), 1) << html;
        }
        // The load is unmarked so the next round's marked-load tooltip lists only the new load.
        lg->m_nState &= ~tagLGINFO::kStateMarked;
    }
}

TEST_F(LgSichgViewTest, DefectListShowsTheDefectsInListOrder)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 0.4, 0.3, 1.2, 0.8, 0.6);
    CLadeeinheit* le = Einheit({a}, false);
    Plan().m_nAktiveLadeeinheit = le->GetId();
    // The defect with the larger first argument is added first; the list must keep the order of
    // adding, not sort on that value.
    auto* m1 = new CLgsMangel(2, 0, le);
    auto* m2 = new CLgsMangel(1, 0, le);
    le->AddMangel(m1, false);
    le->AddMangel(m2, false);
    boxes.Clear();
    view->ShowMaengel(nullptr);
    ASSERT_EQ(boxes.Records().size(), 1);
    const auto& r = boxes.Records()[0];
    // The message box's caption, icon and single button, checked as resource ids.
    EXPECT_EQ(r.html.captionId, 610);
    EXPECT_EQ(r.html.iconId, 820);
    ASSERT_EQ(r.html.buttons.size(), 1);
    EXPECT_EQ(r.html.buttons[0].first, 668);
    const std::string text = r.html.text.toStdString();
    const std::string erstes = "<b>" + EscapeHtml(m1->GetText()) + "</b>: " + m1->GetHtml();
    const std::string zweites = "<b>" + EscapeHtml(m2->GetText()) + "</b>: " + m2->GetHtml();
    // The second search starts after the first hit, so the second defect must follow the first.
    const std::size_t p1 = text.find(erstes), p2 = text.find(zweites, p1 + 1);
    ASSERT_NE(p1, std::string::npos) << text;
    ASSERT_NE(p2, std::string::npos) << text;
    EXPECT_EQ(Zaehle(text, "<li style=\"margin-bottom:0.5em\">"), 2);
    EXPECT_NE(text.find(QStringLiteral("load unit %1").arg(le->GetId()).toStdString()), std::string::npos);
    // Without an active unit nothing is shown.
    Plan().m_nAktiveLadeeinheit = 0;
    boxes.Clear();
    view->ShowMaengel(nullptr);
    EXPECT_TRUE(boxes.Records().isEmpty());
}

TEST_F(LgSichgViewTest, ToolTipFollowsTheObjectUnderThePointer)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 0.4, 0.3, 1.2, 0.8, 0.6);
    tagLGINFO* b = Last("Crate", 3.0, 0.3, 1.0, 0.8, 0.4);
    b->m_nState |= tagLGINFO::kStateMarked;
    CLadeeinheit* le = Einheit({a}, false);
    // The view is drawn once before its regions are read.
    Bild();
    const QRect rcEinheit = view->GetEinheitRegionen().at(le);
    const QRect rcLadung = view->GetLadungRegionen().at(b);
    EXPECT_TRUE(view->ToolTipText(Client(rcEinheit.center())).contains(QStringLiteral("Load unit")));
    EXPECT_TRUE(view->ToolTipText(Client(rcLadung.center())).contains(QStringLiteral("Marked loads")));
    // A point 30 pixels beyond the load area's bottom-right corner hits nothing and gives an empty
    // tip.
    EXPECT_TRUE(view->ToolTipText(Client(view->GetLadeflaeche().bottomRight() + QPoint(30, 30))).isEmpty());
}

// The report picture of a unit that a report only reads shows the report's lashings, count and mark, the
// picture the calculation into the unit gives, and the unit keeps its record; the unit's own stored
// lashings (worked out where it stood before) would show another picture.
TEST_F(LgSichgViewTest, AReportPictureOfAUnitTheReportOnlyReadsShowsTheReportsLashings)
{
    Oeffne("LKW");
    CFahrzeug& f = Fahrzeug();
    // Lashing point pairs at 1.2, 1.6 and 2.0 m, where the pallet starting at 1.0 m stands.
    SetzeZurrpunktPaare(f, {1.2, 1.6, 2.0});
    tagLGINFO* a = Last("Pallet", 1.0, 0.85, 1.2, 0.8, 0.5);
    CLadeeinheit* le = Einheit({a}, true);
    CWizardParams& wp = le->m_Wizard;
    ASSERT_TRUE(SNormParams::GetStandard(0, &wp.m_Norm));
    wp.m_fReibungOhneMatte = 0.3f;
    wp.m_nVorspannkraft = 250;
    wp.m_nZurrkraft = 500;
    wp.m_nQuerQuelle = 0;
    // Calculated before, elsewhere: four lashings and no pairs beside it now.
    le->m_nZurrParam[0] = 4;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto bild = [&](const char* name) {
        return QImage(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".bmp")))
            .convertToFormat(QImage::Format_RGB32);
    };
    Plan().m_nAktiveLadeeinheit = le->GetId();
    // Made while the unit is active; it shows the stored lashings and serves at 641 as the picture
    // the report must not give.
    ASSERT_TRUE(
        view->RenderSnapshot(CQORLgSicherungView::SkizzenZoomIndex(3), dir.filePath("gespeichert.bmp")));
    Plan().m_nAktiveLadeeinheit = 0;
    // The page and its sketch, both under the same name.
    const auto bericht = [&](bool bEigen) {
        CLgspReport report(&doc);
        report.SetSketchRenderer(view->SkizzenRenderer());
        report.SetSkizzenOrdner(dir.path().toStdString());
        report.SetFahrzeug(&f);
        report.SetLadeeinheit(le);
        report.SetEigenesErgebnis(bEigen);
        report.SammleZurrpunktPaare();
        std::string html;
        EXPECT_TRUE(report.WriteHtml("skizze", false, 3, 800, false, &html));
        return std::make_pair(html, bild("skizze"));
    };
    // The vehicle's state as bytes, compared after the report to prove the unit was left alone.
    const std::vector<std::uint8_t> vorher = FahrzeugStand(f);
    const auto [htmlEigen, eigen] = bericht(true);
    EXPECT_TRUE(FahrzeugStand(f) == vorher) << "the report changed the unit";
    EXPECT_EQ(le->m_nZurrParam[0], 4);
    EXPECT_TRUE(le->m_ZPPtrTupel.empty());
    const auto [htmlEinheit, einheit] = bericht(false);
    // Only the calculation into the unit fills its pairs, which makes the equal results below
    // meaningful.
    ASSERT_FALSE(le->m_ZPPtrTupel.empty()) << "the calculation into the unit found the pairs beside it";
    EXPECT_EQ(htmlEigen, htmlEinheit);
    ASSERT_FALSE(eigen.isNull());
    EXPECT_TRUE(eigen == einheit) << "the report picture differs from the calculation's";
    EXPECT_FALSE(eigen == bild("gespeichert")) << "the case shows nothing the report worked out";
    Speichere(eigen, QStringLiteral("report_picture_own_result.png"));
}

// A report of one unit while the plan has another active draws its own unit as the active one, the
// picture the plan gives with that unit active, and leaves the plan's active unit, the vehicle's record
// and the document's mark as they were, during the drawing too.
TEST_F(LgSichgViewTest, AReportOfOneUnitLeavesThePlansActiveUnit)
{
    Oeffne("LKW");
    CFahrzeug& f = Fahrzeug();
    SetzeZurrpunktPaare(f, {1.2, 1.6, 3.2, 3.6});
    CLadeeinheit* a = Einheit({Last("Pallet A", 1.0, 0.85, 1.2, 0.8, 0.5)}, true);
    CLadeeinheit* b = Einheit({Last("Pallet B", 3.0, 0.3, 1.2, 0.8, 0.5)}, true);
    for (CLadeeinheit* le : {a, b}) {
        CWizardParams& wp = le->m_Wizard;
        ASSERT_TRUE(SNormParams::GetStandard(0, &wp.m_Norm));
        wp.m_fReibungOhneMatte = 0.3f;
        wp.m_nVorspannkraft = 250;
        wp.m_nZurrkraft = 500;
    }
    Plan().m_nAktiveLadeeinheit = a->GetId();
    // The vehicle's record and the document's changed flag before the report, both compared after
    // it.
    const std::vector<std::uint8_t> record = FahrzeugRecordBytes(&f);
    const bool bGeaendert = doc.IstGeaendert();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto bild = [&](const QString& name) {
        return QImage(dir.filePath(name + QStringLiteral(".bmp"))).convertToFormat(QImage::Format_RGB32);
    };

    CLgspReport report(&doc);
    report.SetEigenesErgebnis(true);
    report.SetSkizzenOrdner(dir.path().toStdString());
    int nAktivBeimZeichnen = -1;
    const CLgspReport::SketchRenderer renderer = view->SkizzenRenderer();
    // Wraps the view's renderer to record which unit the plan has active at the moment of drawing.
    report.SetSketchRenderer([&](const std::string& path, int n, CFahrzeug& fahrzeug, CLadeeinheit& einheit,
                                 const SicherungsErgebnis* pErgebnis) {
        nAktivBeimZeichnen = Plan().m_nAktiveLadeeinheit;
        return renderer(path, n, fahrzeug, einheit, pErgebnis);
    });
    report.SetFahrzeug(&f);
    report.SetLadeeinheit(b);
    report.SammleZurrpunktPaare();
    std::string html;
    ASSERT_TRUE(report.WriteHtml("b", false, 3, 800, false, &html));
    // The plan still had unit A active while the sketch was drawn.
    EXPECT_EQ(nAktivBeimZeichnen, a->GetId()) << "the report made its unit the plan's active one";
    EXPECT_EQ(Plan().m_nAktiveLadeeinheit, a->GetId());
    EXPECT_TRUE(FahrzeugRecordBytes(&f) == record);
    EXPECT_EQ(doc.IstGeaendert(), bGeaendert);

    // The same unit drawn with the plan's active unit set to it: the same picture; unit A's differs.
    const QImage berichtBild = bild(QStringLiteral("b"));
    ASSERT_FALSE(berichtBild.isNull());
    Plan().m_nAktiveLadeeinheit = b->GetId();
    // Unit B drawn with the plan's active unit set to B and the report's result; the report's
    // picture must match this one.
    ASSERT_TRUE(
        renderer(dir.filePath(QStringLiteral("b_aktiv.bmp")).toStdString(), 3, f, *b, report.GetErgebnis()));
    Plan().m_nAktiveLadeeinheit = a->GetId();
    // Unit A drawn with no result gives the picture that the report's picture must differ from.
    ASSERT_TRUE(renderer(dir.filePath(QStringLiteral("a.bmp")).toStdString(), 3, f, *a, nullptr));
    EXPECT_TRUE(berichtBild == bild(QStringLiteral("b_aktiv")));
    EXPECT_FALSE(berichtBild == bild(QStringLiteral("a")));
    Speichere(berichtBild, QStringLiteral("report_picture_of_an_inactive_unit.png"));
}
