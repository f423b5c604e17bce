// The loading ramp under a plan view stand-in: layout, turning, the block, button 402, the drags onto the
// plan, the keyboard, and an entry that leaves the catalogue while it stands on the ramp.
#include "StripTestSupport.h"

#include "catalogue/CDlgTooltipAddMultiLg.h"
#include "catalogue/CHListbox.h"
#include "catalogue/CHlbAdapter.h"
#include "catalogue/CLaderampe3.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CPlanPlatzierung.h"
#include "model/plan/CQOR.h"
#include "model/plan/SLadungVorlage.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CLadeflaechenPlatzierung.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/CEditLast.h"
#include "ui/CRibBtn.h"
#include "ui/CRibBtnContainer.h"
#include "views/Befehle.h"
#include "views/IRampenView.h"

#include "../ui/UiTestModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

// Screenshots from the block test land here; the macro is pasted next to the literal, so it has to
// expand to a string literal.
const QString kArtefakte = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue");

// Loads "<titel>.qor" from the Vehicles folder under QOR_SAMPLES_DIR. The result goes back
// unchecked; Aufbauen asserts the fixture's vehicle is non-null before using it.
std::unique_ptr<CFahrzeug> Beispiel(const std::string& titel)
{
    const fs::path samples = QOR_SAMPLES_DIR;
    return LoadFahrzeugFromFile(samples / "Vehicles" / (titel + ".qor"), 0, nullptr, nullptr, false, nullptr);
}

// A plan view that answers from a sample vehicle at a zoom and records what the ramp asks of it.
class FakeRampenView : public QWidget, public IRampenView
{
public:
    // One record per RampenZiehenStart call, holding the arguments as they were passed, so tests
    // can compare the point, rotation, mass and grab offset.
    struct Start
    {
        std::string name;
        QPoint pt;
        int nDrehung;
        double dMasse;
        QPoint griff;
    };
    // One record per RampenMehrere call. The fields are in a different order from the call, which
    // passes the rotation last.
    struct Mehrere
    {
        std::string name;
        int n;
        double dMasse;
        int nDrehung;
    };

    // Stays null in the no-vehicle setup. RampenPlan then returns null and RampenLegeAb records a
    // drop without adding it to any plan.
    CFahrzeug* pFahrzeug = nullptr;
    // Scale shared by RampenPixel and RampenMeter. Aufbauen overwrites it for each build.
    double dZoom = 1.5;
    QPoint scroll{0, 0};
    // Plan origin in view pixels. Aufbauen hands it to CalcExtent, and the ramp's rectangle starts
    // at its x.
    QPoint ursprung{100, 40};
    // Returned by RampenFsmBearbeiten. The form-fit test sets it per case to tell the ramp how the
    // editor ended.
    int nFsmAntwort = 714;
    std::vector<Start> starts;
    // Each point is in view coordinates, which is why tests compare them with a ramp point plus
    // rampe->pos().
    std::vector<QPoint> zuege, loslassen, zurueck;
    std::vector<Mehrere> mehrere;
    // Each form-fit outline, with the free place when the ramp reported one; nullopt means the
    // outline came without a place.
    std::vector<std::pair<QRect, std::optional<QRect>>> umrisse;
    // Counts the calls with a null outline, i.e. each time the ramp takes the outline away.
    int nUmrissWeg = 0;
    int nFsmAufrufe = 0;
    std::vector<std::string> abgelegt;
    std::vector<bool> ohnePlatz;
    int nFokus = 0;

    QWidget* RampenFlaeche() override { return this; }
    CFahrzeug* RampenFahrzeug() override { return pFahrzeug; }
    CQOR* RampenPlan() override { return pFahrzeug ? pFahrzeug->GetQor() : nullptr; }
    // Floors metres times zoom times 97. The tiny epsilon keeps a product that should be whole
    // from flooring one pixel short. At zoom 1.5: 1.2 m gives 174.6, so 174; 0.8 m gives 116.4, so
    // 116.
    int RampenPixel(double m) override { return static_cast<int>(std::floor(m * dZoom * 97 + 0.000001)); }
    // Inverse without rounding, so it does not undo RampenPixel exactly: 145 px at zoom 1.5 gives
    // 0.9966 m.
    double RampenMeter(int n) override { return n / dZoom / 97; }
    QPoint RampenScroll() override { return scroll; }
    QPoint RampenUrsprung() override { return ursprung; }
    // Always accepts the start, so the ramp hands the drag over on the first attempt.
    bool RampenZiehenStart(const SLadungVorlage& item, QPoint pt, int nRotation, double dMasse,
                           QPoint griff) override
    {
        starts.push_back({item.strName, pt, nRotation, dMasse, griff});
        return true;
    }
    void RampenZiehen(QPoint pt) override { zuege.push_back(pt); }
    void RampenLoslassen(QPoint pt) override { loslassen.push_back(pt); }
    void RampenZurueck(QPoint pt) override { zurueck.push_back(pt); }
    // Answers that all n copies were added.
    int RampenMehrere(const SLadungVorlage& item, int n, double dMasse, int nRotation) override
    {
        mehrere.push_back({item.strName, n, dMasse, nRotation});
        return n;
    }
    void RampenFsmUmriss(const QRect* pUmriss, const QRect* pPlatz) override
    {
        if (!pUmriss) {
            ++nUmrissWeg;
            return;
        }
        umrisse.emplace_back(*pUmriss, pPlatz ? std::optional<QRect>(*pPlatz) : std::nullopt);
    }
    int RampenFsmBearbeiten(tagLGINFO* /*pLg*/) override
    {
        ++nFsmAufrufe;
        return nFsmAntwort;
    }
    // Reads the name before the record is moved into the plan. Without a vehicle the drop is only
    // recorded.
    void RampenLegeAb(std::unique_ptr<tagLGINFO> pLg) override
    {
        abgelegt.push_back(pLg->m_strName);
        if (CQOR* q = RampenPlan())
            q->AddLgInfo(std::move(pLg), true);
    }
    void RampenOhnePlatz(bool bFsm) override { ohnePlatz.push_back(bFsm); }
    void RampenFokus() override { ++nFokus; }
};

// Each test gets a fresh temporary catalogue with two load units, a shared catalogue over it and
// the sample truck. A test must call Aufbauen before touching view or rampe, which start out null.
class LaderampeTest : public ::testing::Test
{
protected:
    LaderampeTest() : m_module(UiTestModule())
    {
        std::random_device rd;
        // A random suffix keeps the folders of separate runs apart.
        root = fs::temp_directory_path() / ("qor_rampe_" + std::to_string(rd()));
        folders = {root / "lu", root / "fsm", root / "pic", root / "samples"};
        for (const fs::path& p : {folders.loadUnits, folders.fsmItems, folders.pictures, folders.samples})
            fs::create_directories(p);
        // The centre of gravity off the middle, so each turn puts the marker elsewhere.
        Schreibe("Euro pallet", 1.2, 0.8, 0.025, 0.4, 0.3);
        // The box's centre of gravity sits in its middle, so only the pallet shows the rotation of
        // the mark.
        Schreibe("Box", 1.0, 1.0, 0.5, 0.5, 0.5);
        // Built over the folders once both files exist; Waehle later finds both names in the
        // ramp's list.
        catalogue = std::make_shared<CHlbCatalogue>(folders);
        fahrzeug = Beispiel("LKW");
    }
    // The ramp goes before the view it is a child of, then the temporary tree is removed.
    ~LaderampeTest() override
    {
        rampe.reset();
        view.reset();
        fs::remove_all(root);
    }

    // Writes one load unit file. The height is fixed at 0.144 and t is the mass as the ramp shows
    // it in thousands of kg: 0.025 becomes "25kg" on the button, 0.5 becomes "500kg".
    void Schreibe(const std::string& name, double l, double b, double t, double sx, double sy)
    {
        tagItemData item;
        // Category 0 is what the ramp lists under load units; the last-but-one test expects 0
        // after switching back to them.
        item.m_nArt = 0;
        item.m_strName = name;
        item.m_dLaenge = l;
        item.m_dBreite = b;
        item.m_dHoehe = 0.144;
        item.m_dSPLaenge = sx;
        item.m_dSPBreite = sy;
        item.m_dMasse = t;
        // ASSERT works here because the helper returns void; a failure only ends this helper, not
        // the calling constructor.
        ASSERT_TRUE(SaveItemDataFile(folders.loadUnits / (name + ".lgs"), item));
    }

    // The ramp under the plan of the view at `dZoom`, shown.
    void Aufbauen(double dZoom = 1.5, bool bFahrzeug = true)
    {
        ASSERT_TRUE(fahrzeug);
        // The ramp is a child of the view: it goes first.
        rampe.reset();
        // Assigning the new view destroys the previous one, after its ramp has already been reset
        // above.
        view = std::make_unique<FakeRampenView>();
        view->pFahrzeug = bFahrzeug ? fahrzeug.get() : nullptr;
        view->dZoom = dZoom;
        // The band's geometry is derived from this size: it is 153 high at the bottom of the
        // 1300-pixel height.
        view->resize(1500, 1300);
        rampe = std::make_unique<CLaderampe3>(catalogue);
        ASSERT_TRUE(rampe->Create(view.get(), 100, 25, 160));
        // Without a vehicle the ramp is created but never measured, placed or shown.
        if (!bFahrzeug)
            return;
        ASSERT_TRUE(rampe->CalcExtent(view->ursprung.x(), view->ursprung.y()));
        // Puts the ramp 2 pixels below the load area's lower edge in view pixels. A 2.4 m wide
        // area at zoom 1.5 would give 349 + 40 + 2 = 391.
        rampe->Reposition(view->RampenPixel(fahrzeug->GetLFBreite()) + view->ursprung.y() + 2);
        rampe->Show(true);
        view->show();
        // Every test starts with the pallet on the ramp, which is where the "25kg" captions and
        // the 1.2 x 0.8 block come from.
        Waehle("Euro pallet");
    }

    // Finds the row by the entry name in the item's owner data and selects it through the adapter.
    // It fails the test when the name is missing.
    void Waehle(const std::string& name)
    {
        CHListbox* liste = rampe->Liste();
        for (int i = 0; i < liste->GetItemCount(); ++i)
            if (static_cast<const sHLBItemData*>(liste->GetItem(i)->ownerData)->item.m_strName == name) {
                rampe->Adapter()->SelectItem(i, false);
                // A selection made while the strip scrolls is carried out from the event loop.
                if (liste->HasDeferredSelection())
                    liste->PerformDeferredSelection();
                return;
            }
        FAIL() << name;
    }

    // Sends a synthetic mouse event straight to the ramp, with pt in ramp coordinates. A move
    // carries no button of its own. A press or release carries the left button, and after a
    // release no button is held, as Qt reports it.
    void Maus(QEvent::Type t, QPoint pt, Qt::MouseButtons gedrueckt = Qt::LeftButton)
    {
        const Qt::MouseButton knopf = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        if (t == QEvent::MouseButtonRelease)
            gedrueckt = Qt::NoButton;
        QMouseEvent e(t, QPointF(pt), QPointF(rampe->mapToGlobal(pt)), knopf, gedrueckt, Qt::NoModifier);
        QApplication::sendEvent(rampe.get(), &e);
    }
    void Druecken(QPoint pt) { Maus(QEvent::MouseButtonPress, pt); }
    void Ziehen(QPoint pt) { Maus(QEvent::MouseMove, pt); }
    // A move with no button held, for hovering over the marks.
    void Schweben(QPoint pt) { Maus(QEvent::MouseMove, pt, Qt::NoButton); }
    void Loslassen(QPoint pt) { Maus(QEvent::MouseButtonRelease, pt); }

    // Same flooring as the view, so expected rectangles match the ramp's own pixel values.
    int Pixel(double m) const { return view->RampenPixel(m); }
    // A point of the view in the ramp's pixels.
    QPoint AufRampe(QPoint ptView) const { return ptView - rampe->pos(); }

    fs::path root;
    CatalogueFolders folders;
    std::shared_ptr<CHlbCatalogue> catalogue;
    std::unique_ptr<CFahrzeug> fahrzeug;
    std::unique_ptr<FakeRampenView> view;
    std::unique_ptr<CLaderampe3> rampe;

private:
    ScopedDialogTemplateModule m_module;
};

// Without a vehicle there is nothing to measure, so CalcExtent fails and leaves no reposition
// pending.
TEST_F(LaderampeTest, WithoutAVehicleThereIsNoExtent)
{
    Aufbauen(1.5, false);
    EXPECT_FALSE(rampe->CalcExtent(-1, -1));
    EXPECT_FALSE(rampe->IsRepositionPending());
}

TEST_F(LaderampeTest, LengthAndHeightFollowTheZoomAndTheControlsTheirRectangles)
{
    const double L = fahrzeug->GetLFLaenge();
    for (double dZoom : {0.25, 1.0, 1.5}) {
        SCOPED_TRACE(dZoom);
        // Builds the ramp afresh for each zoom, so nothing from the previous zoom carries over.
        Aufbauen(dZoom);
        // The ramp height comes from the float 3.4f, and the cast copies its float precision. That
        // gives 329 at zoom 1.0, 494 at 1.5 and 82 at 0.25 (82.45 floored).
        const int nHoehe = static_cast<int>(std::floor(static_cast<double>(3.4f) * dZoom * 97 + 0.000001));
        EXPECT_EQ(rampe->GetRampenLaenge(), static_cast<int>(std::floor(L * dZoom * 97 + 0.000001)));
        EXPECT_EQ(rampe->GetRampenHoehe(), nHoehe);
        EXPECT_EQ(rampe->GetRampenRect(), QRect(view->ursprung.x(), 0, rampe->GetRampenLaenge(), nHoehe));
        EXPECT_EQ(rampe->height(), nHoehe);
        // The width covers the margin left of the plan origin plus the ramp length.
        EXPECT_EQ(rampe->width(), view->ursprung.x() + rampe->GetRampenLaenge());
        EXPECT_FALSE(rampe->IsRepositionPending());
        EXPECT_EQ(rampe->y(), Pixel(fahrzeug->GetLFBreite()) + view->ursprung.y() + 2);
    }
    // The panel and the strip lie in the band along the bottom of the view, as wide as the view; the
    // panel's rectangles move by 16 less the first offset.
    rampe->SetOffsets(6, 0);
    QWidget* band = rampe->Leiste();
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    // With the 1500 x 1300 view this is QRect(0, 1147, 1500, 153).
    EXPECT_EQ(band->geometry(), QRect(0, view->height() - 153, view->width(), 153));
    struct Fall
    {
        int nId;
        QRect rc;
    };
    // Where the texts fit the table's rectangles, the table's rectangles.
    for (const Fall& f : {Fall{1348, QRect(18, 8, 94, 16)}, Fall{1349, QRect(18, 28, 132, 16)},
                          Fall{1343, QRect(63, 54, 60, 24)}, Fall{1342, QRect(126, 54, 28, 21)},
                          Fall{1345, QRect(63, 83, 60, 24)}, Fall{1344, QRect(18, 115, 103, 17)}}) {
        SCOPED_TRACE(f.nId);
        QWidget* w = rampe->Control(f.nId);
        EXPECT_EQ(w->parentWidget(), band);
        EXPECT_EQ(rampe->ControlRect(f.nId), w->geometry());
        // Exact geometry is checked only where the size hint fits the table width and only for
        // controls other than 1343, 1342 and 1345. For those three, the top edge and a minimum
        // width are all that is checked.
        if (w->sizeHint().width() <= f.rc.width() && f.nId != 1343 && f.nId != 1342 && f.nId != 1345) {
            EXPECT_EQ(w->geometry(), f.rc);
        }
        EXPECT_EQ(w->geometry().top(), f.rc.top());
        // A control may grow beyond the table's width to fit its text, but never shrinks below the
        // smaller of the two widths.
        EXPECT_GE(w->width(), std::min(f.rc.width(), w->sizeHint().width()));
    }
    // The strip fills the band right of the panel.
    const QRect liste = rampe->Control(1341)->geometry();
    EXPECT_EQ(liste.top(), 0);
    EXPECT_EQ(liste.height(), 153);
    EXPECT_EQ(liste.right(), band->width() - 1);
    EXPECT_GE(liste.left(), 175);
    // Strip 445 right of the search field, strip 444 right of the radio buttons, both in the panel.
    EXPECT_EQ(rampe->StreifenMehrere()->x(), rampe->ControlRect(1345).right() + 3);
    EXPECT_EQ(rampe->StreifenEditor()->parentWidget(), band);
    EXPECT_GT(rampe->StreifenEditor()->x(), rampe->ControlRect(1349).right());
    // Neither button strip reaches into the list's columns.
    for (CRibBtnContainer* strip : {rampe->StreifenEditor(), rampe->StreifenMehrere()})
        EXPECT_LE(strip->geometry().right(), liste.left());
}

TEST_F(LaderampeTest, TurningByTheCornerMarksGoesByQuadrants)
{
    Aufbauen();
    struct Fall
    {
        const char* name;
        int nStart;
        std::vector<int> viertel; // quadrants the mouse passes through
        int nDrehung;
    };
    // Quadrants are numbered clockwise from the top left, matching the ecken array. Each step
    // clockwise adds 90 and each step back subtracts 90, modulo 360.
    const Fall faelle[] = {
        {"one quadrant clockwise", 0, {1}, 90},
        {"two quadrants at once", 0, {2}, 180},
        {"back and forth", 0, {1, 0}, 0},
        {"one quadrant back", 0, {3}, 270},
        {"a whole round", 0, {1, 2, 3, 0}, 0},
        {"from 270 on by one", 270, {1}, 0},
        {"from the bottom right corner", 0, {3, 0}, 180},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        rampe->SetDrehung(f.nStart);
        // The last case grabs the bottom-right mark (corner 2). Passing through 3 and then 0 is
        // two steps clockwise: 0 + 180.
        const int nEcke = f.name == std::string("from the bottom right corner") ? 2 : 0;
        const QPoint marke = rampe->GetMarke(nEcke).center();
        Schweben(marke);
        ASSERT_TRUE(rampe->MarkenSichtbar());
        const QRect rc = rampe->GetBlockRect();
        // The pivot is halfway across, and lies (h + w) / 4 below the top. For the pallet at zoom
        // 1.5 that is (116 + 174) / 4 = 72, rather than h / 2 = 58, so the points 30 pixels off it
        // fall clearly into the four quadrants.
        const QPoint mitte(rc.left() + rc.width() / 2, rc.top() + (rc.height() + rc.width()) / 4);
        Druecken(marke);
        EXPECT_TRUE(rampe->MarkenGedrueckt());
        EXPECT_EQ(rampe->GetCursorId(), CLaderampe3::kCursorDrehen);
        const QPoint ecken[4] = {mitte + QPoint(-30, -30), mitte + QPoint(30, -30), mitte + QPoint(30, 30),
                                 mitte + QPoint(-30, 30)};
        for (int q : f.viertel) {
            Ziehen(ecken[q]);
            // The angle stays in 0..359 after each step as well as at the end.
            EXPECT_GE(rampe->GetDrehung(), 0);
            EXPECT_LT(rampe->GetDrehung(), 360);
        }
        Loslassen(ecken[f.viertel.back()]);
        EXPECT_EQ(rampe->GetDrehung(), f.nDrehung);
        EXPECT_FALSE(rampe->MarkenGedrueckt());
        // Hovering away hides the marks, so the next case starts from a clean state.
        Schweben(QPoint(2, 2));
    }
    // The arithmetic alone, for quadrants the mouse cannot reach in one step.
    EXPECT_EQ(CLaderampe3::Gedreht(90, 3, 0), 360 - 180);
    // From 0 to 3 is one step back: 0 - 90 wraps to 270.
    EXPECT_EQ(CLaderampe3::Gedreht(0, 0, 3), 270);
}

TEST_F(LaderampeTest, MarksShowOnlyOnTheCornersOfTheGrownBlock)
{
    Aufbauen();
    // The block at rotation 0, as Aufbauen leaves it.
    const QRect rc = rampe->GetBlockRect();
    struct Fall
    {
        const char* name;
        QPoint pt;
        bool bMarken;
    };
    // The cases bound the marks. One pixel outside the corner is not a mark, two outside is, and
    // eleven outside at the top right still is. Thirteen to the left, or halfway along the top
    // edge, is not.
    for (const Fall& f :
         {Fall{"top-left mark", rc.topLeft() + QPoint(-2, -2), true},
          Fall{"bottom-right mark", rc.bottomRight() + QPoint(3, 3), true},
          Fall{"outer corner of the top-right mark", QPoint(rc.right() + 11, rc.top() - 11), true},
          Fall{"inside the block's corner", rc.topLeft() + QPoint(1, 1), false},
          Fall{"the grown pixel itself", rc.topLeft() + QPoint(-1, -1), false},
          Fall{"beside the mark", QPoint(rc.left() - 13, rc.top() - 5), false},
          Fall{"middle of the top edge", QPoint(rc.center().x(), rc.top() - 5), false}}) {
        SCOPED_TRACE(f.name);
        Schweben(f.pt);
        EXPECT_EQ(rampe->MarkenSichtbar(), f.bMarken);
    }
}

TEST_F(LaderampeTest, TheBlockTurnsWithItsFrontAndCentreOfGravity)
{
    Aufbauen();
    const QRect ramp = rampe->GetRampenRect();
    struct Fall
    {
        int nGrad;
        double w, h;                    // metres along and across
        double sx, sy;                  // centre of gravity from the top-left corner, as the plan has it
        QPoint (*spitze)(const QRect&); // the point of the front triangle
    };
    // The pallet's stored centre (0.4, 0.3) shows as (0.4, 0.5) at 0°, with y counted from the far
    // side: 0.8 - 0.3. At 180° it becomes (1.2 - 0.4, 0.3). At 90° and 270° it is the same pair,
    // turned to fit the 0.8 x 1.2 block.
    const Fall faelle[] = {
        {0, 1.2, 0.8, 0.4, 0.5, [](const QRect& r) { return QPoint(r.left(), r.top() + r.height() / 2); }},
        {90, 0.8, 1.2, 0.3, 0.4, [](const QRect& r) { return QPoint(r.left() + r.width() / 2, r.top()); }},
        {180, 1.2, 0.8, 0.8, 0.3,
         [](const QRect& r) { return QPoint(r.left() + r.width(), r.top() + r.height() / 2); }},
        {270, 0.8, 1.2, 0.5, 0.8,
         [](const QRect& r) { return QPoint(r.left() + r.width() / 2, r.top() + r.height()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nGrad);
        rampe->SetDrehung(f.nGrad);
        const QRect rc = rampe->GetBlockRect();
        EXPECT_EQ(rc.size(), QSize(Pixel(f.w), Pixel(f.h)));
        EXPECT_EQ(rc.top(), CLaderampe3::kBlockOben);
        // The block is centred along the ramp, with integer division dropping any odd pixel on the
        // right.
        EXPECT_EQ(rc.left(), ramp.left() + (ramp.width() - rc.width()) / 2);
        // Each coordinate is floored separately, as the ramp does, so a combined rounding would
        // not match.
        EXPECT_EQ(rampe->GetSchwerpunktPunkt(), rc.topLeft() + QPoint(Pixel(f.sx), Pixel(f.sy)));
        const QPolygon dreieck = rampe->GetFrontDreieck();
        ASSERT_EQ(dreieck.size(), 3);
        EXPECT_EQ(dreieck[0], f.spitze(rc));
        // One side of the triangle's bounding box is 8 and the other 10, so the sum is 18
        // whichever way the block points.
        EXPECT_EQ(dreieck.boundingRect().width() + dreieck.boundingRect().height(), 8 + 8 + 2);
        // The block's fill and the triangle show in the picture.
        const QImage bild = rampe->Bild();
        // This sample point lies right of centre and two thirds down, where it shows the block's
        // fill.
        EXPECT_EQ(bild.pixel(rc.center().x() + 1, rc.top() + 2 * rc.height() / 3),
                  QColor(0xCA, 0xCD, 0x54).rgb());
        const QPoint innen = dreieck.boundingRect().center();
        EXPECT_EQ(bild.pixel(innen), QColor(Qt::black).rgb());
        QDir().mkpath(kArtefakte);
        rampe->grab().save(kArtefakte + QStringLiteral("/ramp_%1.png").arg(f.nGrad));
    }
    // The marks as they show, and a form-fit block.
    rampe->SetDrehung(0);
    // Hovering over mark 1 makes the marks part of the saved picture.
    Schweben(rampe->GetMarke(1).center());
    rampe->grab().save(kArtefakte + QStringLiteral("/ramp_marks.png"));
    // Switching to the form-fit category puts a form-fit entry on the ramp; the checks that follow
    // need m_nArt >= 5.
    rampe->OnBefehl(CLaderampe3::kIdFsm);
    ASSERT_NE(rampe->GetEintrag(), nullptr);
    ASSERT_GE(rampe->GetEintrag()->item.m_nArt, 5);
    const QRect fsm = rampe->GetBlockRect();
    // The form-fit block is 30 x 45 pixels at this zoom, unrelated to the load unit's metres.
    EXPECT_EQ(fsm.size(), QSize(30, 45));
    EXPECT_EQ(rampe->Bild().pixel(fsm.center()), QColor(0x14, 0x89, 0x7A).rgb());
    rampe->grab().save(kArtefakte + QStringLiteral("/ramp_fsm.png"));
}

// The block's mark of the centre of gravity lies where the plan has the centre of gravity of the load
// dropped from it at the same rotation (a load whose centre of gravity is off its middle both ways).
TEST_F(LaderampeTest, TheCentreOfGravityMarkLiesWhereThePlanHasItAfterTheDrop)
{
    Aufbauen();
    for (int r : {0, 90, 180, 270}) {
        SCOPED_TRACE(r);
        rampe->SetDrehung(r);
        // A fresh 10 x 2.4 trailer with an empty plan for each rotation, so the plan's centre of
        // gravity is that of the one load alone.
        CFahrzeug f;
        f.m_nArt = FahrzeugArt::kAnhaenger;
        f.m_dLFLaenge = 10.0;
        f.m_fLFBreite = 2.4f;
        f.SetQor(new CQOR(&f, 0, "Plan"));
        // The load is made from the ramp's current entry at the same rotation, with the pallet's
        // 0.025 mass.
        std::unique_ptr<tagLGINFO> lg = CPlanPlatzierung::NeueLadung(rampe->Vorlage(), r, 0.025);
        // Placed at the origin, so the plan's centre of gravity equals the offset inside the load
        // that the block's mark should show.
        lg->m_dPosX = 0.0;
        lg->m_dPosY = 0.0;
        f.GetQor()->AddLgInfo(std::move(lg), false);
        double m = 0, x = 0, y = 0, z = 0;
        // Only x and y are compared; the mass and height outputs go unused.
        f.GetQor()->CalcSchwerpunkt(&m, &x, &y, &z);
        EXPECT_EQ(rampe->GetSchwerpunktPunkt(), rampe->GetBlockRect().topLeft() + QPoint(Pixel(x), Pixel(y)));
    }
}

TEST_F(LaderampeTest, ButtonAddSeveralShowsCountAndMass)
{
    Aufbauen();
    CRibBtnContainer* streifen = rampe->StreifenMehrere();
    // Captions are written only on refresh, so the check comes after this call.
    rampe->AktualisiereKnoepfe();
    // Count 1 and 0.025 shown as 25 kg.
    EXPECT_EQ(rampe->MehrereText(), QStringLiteral("1x\n25kg"));
    EXPECT_EQ(streifen->FindButton(Befehle::kCmdMehrereHinzufuegen)->Caption(), QStringLiteral("1x\n25kg"));
    EXPECT_TRUE(streifen->IsButtonEnabled(Befehle::kCmdMehrereHinzufuegen));
    // With no editor opener installed, the catalogue button stays disabled.
    EXPECT_FALSE(rampe->StreifenEditor()->IsButtonEnabled(Befehle::kCmdRampenKatalog))
        << "no item browser installed";
    // Any opener enables it. The opener is static, so resetting it to null keeps later tests from
    // inheriting it.
    CLaderampe3::SetEditorOeffner([](QWidget*, QPoint, int, const QString&) {});
    rampe->AktualisiereKnoepfe();
    EXPECT_TRUE(rampe->StreifenEditor()->IsButtonEnabled(Befehle::kCmdRampenKatalog));
    CLaderampe3::SetEditorOeffner(nullptr);

    // Row -1 clears the selection; the block and the mass on the button go with it.
    rampe->Adapter()->SelectItem(-1, false);
    if (rampe->Liste()->HasDeferredSelection())
        rampe->Liste()->PerformDeferredSelection();
    rampe->AktualisiereKnoepfe();
    EXPECT_EQ(rampe->GetEintrag(), nullptr);
    EXPECT_TRUE(rampe->GetBlockRect().isEmpty());
    EXPECT_EQ(streifen->FindButton(Befehle::kCmdMehrereHinzufuegen)->Caption(), QStringLiteral("1x\n???"));
    EXPECT_FALSE(streifen->IsButtonEnabled(Befehle::kCmdMehrereHinzufuegen));

    // The popup closing with a count rewrites the button.
    Waehle("Box");
    // The popup stands in place of strip 445 while it is open.
    rampe->OnBefehl(Befehle::kCmdMehrereHinzufuegen);
    CDlgTooltipAddMultiLg* popup = rampe->Popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(streifen->isVisible());
    popup->AnzahlFeld()->setText(QStringLiteral("7"));
    // Count 7 with the box gives "7x\n500kg". The mass shown is that of one copy, not 7 x 500.
    popup->HidePopup();
    EXPECT_EQ(streifen->FindButton(Befehle::kCmdMehrereHinzufuegen)->Caption(), QStringLiteral("7x\n500kg"));
    // Strip 445 reappears only once the posted events are handled.
    QCoreApplication::sendPostedEvents(rampe.get());
    EXPECT_TRUE(streifen->isVisible()) << "strip 445 comes back when the popup closes";

    // Adding asks the view for the copies with the block's rotation, then gives it the focus.
    rampe->SetDrehung(90);
    rampe->OnBefehl(Befehle::kCmdMehrereHinzufuegen);
    // The count field keeps 7 from before. A mass of 120 entered in kg reaches the view as 0.12.
    popup->MasseFeld()->setText(QStringLiteral("120"));
    popup->Hinzufuegen();
    ASSERT_EQ(view->mehrere.size(), 1u);
    EXPECT_EQ(view->mehrere[0].name, "Box");
    EXPECT_EQ(view->mehrere[0].n, 7);
    EXPECT_DOUBLE_EQ(view->mehrere[0].dMasse, 0.12);
    EXPECT_EQ(view->mehrere[0].nDrehung, 90);
    EXPECT_EQ(view->nFokus, 1);
    // Category FSM: no button.
    rampe->OnBefehl(CLaderampe3::kIdFsm);
    rampe->AktualisiereKnoepfe();
    EXPECT_FALSE(streifen->IsButtonEnabled(Befehle::kCmdMehrereHinzufuegen));
}

TEST_F(LaderampeTest, ButtonAddSeveralShowsWhatWasLastAddedUntilAnotherTileIsChosen)
{
    Aufbauen();
    Waehle("Box");
    CRibBtnContainer* streifen = rampe->StreifenMehrere();
    CDlgTooltipAddMultiLg* popup = rampe->Popup();
    // Reads the caption fresh each time, since the ramp rewrites it.
    auto knopf = [&] { return streifen->FindButton(Befehle::kCmdMehrereHinzufuegen)->Caption(); };
    // An earlier count, reported by the popup closing.
    rampe->OnBefehl(Befehle::kCmdMehrereHinzufuegen);
    popup->AnzahlFeld()->setText(QStringLiteral("12"));
    popup->HidePopup();
    ASSERT_EQ(knopf(), QStringLiteral("12x\n500kg"));

    // 4 copies of 650 kg added with the panel's button, the panel then left with Esc (which reports no
    // count) or closed: the button shows the copies and mass just added either way.
    for (bool bEsc : {true, false}) {
        SCOPED_TRACE(bEsc ? "Esc" : "closed");
        rampe->OnBefehl(Befehle::kCmdMehrereHinzufuegen);
        // A different count in each round shows that each round's own addition is what the caption
        // reports.
        popup->AnzahlFeld()->setText(bEsc ? QStringLiteral("4") : QStringLiteral("5"));
        popup->MasseFeld()->setText(QStringLiteral("650"));
        // Adds 650 kg copies through the popup's own button before the popup is left.
        popup->HinzufuegenKnopf()->click();
        if (bEsc)
            popup->reject();
        else
            popup->HidePopup();
        EXPECT_EQ(knopf(), bEsc ? QStringLiteral("4x\n650kg") : QStringLiteral("5x\n650kg"));
        EXPECT_EQ(rampe->MehrereText(), knopf());
    }
    // Both additions reached the view, the second with 650 kg as 0.65.
    ASSERT_EQ(view->mehrere.size(), 2u);
    EXPECT_DOUBLE_EQ(view->mehrere[1].dMasse, 0.65);

    // Another tile: its own mass again, the count kept.
    Waehle("Euro pallet");
    // The count 5 from the last round stays, and the mass goes back to the pallet's 25 kg.
    EXPECT_EQ(knopf(), QStringLiteral("5x\n25kg"));
}

TEST_F(LaderampeTest, ALoadUnitGoesToThePlanAboveTheLineAndComesBack)
{
    Aufbauen();
    rampe->SetDrehung(90);
    const QRect rc = rampe->GetBlockRect();
    // Grab offset inside the block; the view later receives it unchanged as (10, 20).
    const QPoint griff(10, 20);
    const QPoint start = rc.topLeft() + griff;
    // The flag is clear before the press and set once the block moves, even while it is still on
    // the ramp.
    ASSERT_FALSE(fahrzeug->IsLadungBewegt());
    Druecken(start);
    EXPECT_TRUE(rampe->LadungZiehen());
    EXPECT_EQ(rampe->GetCursorId(), CLaderampe3::kCursorZiehen);
    // Up to 3 pixels above the ramp the block stays on it (the mouse is `griff` below the block's top).
    for (int nTop : {30, 0, -2, -3})
        Ziehen(QPoint(start.x() + 30, griff.y() + nTop));
    EXPECT_TRUE(view->starts.empty());
    EXPECT_TRUE(fahrzeug->IsLadungBewegt());
    // At 4 pixels the view takes it, once, with the record, rotation, mass and grab offset.
    const QPoint ueber(start.x() + 30, griff.y() - 4);
    Ziehen(ueber);
    ASSERT_EQ(view->starts.size(), 1u);
    EXPECT_EQ(view->starts[0].name, "Euro pallet");
    // The view receives the point in its own coordinates: the ramp point plus the ramp's position.
    EXPECT_EQ(view->starts[0].pt, ueber + rampe->pos());
    EXPECT_EQ(view->starts[0].nDrehung, 90);
    EXPECT_DOUBLE_EQ(view->starts[0].dMasse, 0.025);
    EXPECT_EQ(view->starts[0].griff, griff);
    EXPECT_TRUE(rampe->ImView());
    const QPoint imPlan(start.x() + 80, -60);
    // Further moves over the plan go to RampenZiehen; the start is not repeated.
    Ziehen(imPlan);
    EXPECT_EQ(view->starts.size(), 1u);
    ASSERT_FALSE(view->zuege.empty());
    EXPECT_EQ(view->zuege.back(), imPlan + rampe->pos());
    // Back onto the ramp: taken back, and a release there places nothing.
    Ziehen(QPoint(start.x() + 20, griff.y() + 5));
    ASSERT_EQ(view->zurueck.size(), 1u);
    EXPECT_FALSE(rampe->ImView());
    Loslassen(QPoint(start.x() + 20, griff.y() + 5));
    EXPECT_TRUE(view->loslassen.empty());
    EXPECT_FALSE(rampe->LadungZiehen());

    // Again, and released over the plan: the view completes the drop and takes the keys (the mass key
    // of the dropped load must not go into the ramp's search field).
    view->nFokus = 0;
    Druecken(start);
    Ziehen(ueber);
    Ziehen(imPlan);
    Loslassen(imPlan);
    EXPECT_EQ(view->starts.size(), 2u);
    ASSERT_EQ(view->loslassen.size(), 1u);
    EXPECT_EQ(view->loslassen[0], imPlan + rampe->pos());
    EXPECT_EQ(view->nFokus, 1);
    EXPECT_FALSE(rampe->LadungZiehen());
    // Cursor id 0 once the drag is over.
    EXPECT_EQ(rampe->GetCursorId(), 0);
}

TEST_F(LaderampeTest, TheBlockStaysOnTheRampWhileDraggedAlongIt)
{
    Aufbauen();
    const QRect rc = rampe->GetBlockRect();
    const QRect ramp = rampe->GetRampenRect();
    const QPoint griff(5, 5);
    // Picture before the drag; the outline's pixels are compared against it as inverted.
    const QImage ohne = rampe->Bild();
    Druecken(rc.topLeft() + griff);
    struct Fall
    {
        const char* name;
        QPoint maus;
        QPoint ecke; // where the dragged outline's top-left lands
    };
    // The mouse holds the block at (5, 5). Far left and far right clamp its edges to the ramp's
    // ends, with the top at 50 - 5 = 45. Far down keeps x at 300 - 5 and clamps the block's bottom
    // to the ramp's height.
    for (const Fall& f : {Fall{"far left", QPoint(-500, 50), QPoint(ramp.left(), 45)},
                          Fall{"far right", QPoint(5000, 50), QPoint(ramp.right() + 1 - rc.width(), 45)},
                          Fall{"far down", QPoint(ramp.left() + 300, 5000),
                               QPoint(ramp.left() + 295, ramp.height() - rc.height())}}) {
        SCOPED_TRACE(f.name);
        Ziehen(f.maus);
        EXPECT_TRUE(view->starts.empty());
        // The outline's corner is drawn inverted over the ramp.
        EXPECT_EQ(rampe->Bild().pixel(f.ecke) & 0xFFFFFFu, ~ohne.pixel(f.ecke) & 0xFFFFFFu);
    }
    // Released on the ramp, so nothing is placed and the view gets no release.
    Loslassen(QPoint(ramp.left() + 300, 50));
    EXPECT_TRUE(view->loslassen.empty());
}

TEST_F(LaderampeTest, AFormFitItemIsPlacedOnlyOnAFreePlace)
{
    Aufbauen();
    CQOR* plan = fahrzeug->GetQor();
    ASSERT_NE(plan, nullptr);
    // A pallet across the load area leaves a place in front of it.
    auto* palette = new tagLGINFO;
    palette->m_strName = "Pallet";
    palette->m_nTyp = 0;
    palette->m_dLaenge = 1.2;
    palette->m_dBreite = fahrzeug->GetLFBreite();
    palette->m_dHoehe = 1.0;
    palette->m_dPosX = 2.0;
    plan->AddLgInfo(std::unique_ptr<tagLGINFO>(palette), false);
    rampe->OnBefehl(CLaderampe3::kIdFsm);
    // Exactly 5 here, which the new record's m_nTyp is checked against below.
    ASSERT_EQ(rampe->GetEintrag()->item.m_nArt, 5);

    double x = 0, y = 0, l = 0, b = 0;
    // x, y, l and b become the place expected at (1.7, 1.0); -1 would mean none was found.
    ASSERT_NE(CLadeflaechenPlatzierung(*fahrzeug).FindLgPosition(1.7, 1.0, &x, &y, &l, &b), -1)
        << "the test needs a free place";
    // The plan origin in view pixels after scrolling; with no scroll that is (100, 40).
    const QPoint o = view->ursprung - view->scroll;
    struct Fall
    {
        const char* name;
        double mx, my; // metres where the outline's centre goes
        int nAntwort;
        bool bNeu;
        bool bOhnePlatz; // refused with the reason: over the load area where no place is free
    };
    const size_t n = plan->GetLgInfos().size();
    // The editor-cancel case and the new-item case share the spot at (1.7, 1.0) and differ only in
    // the editor's answer.
    for (const Fall& f : {Fall{"on the ramp, outside the usable area", -1.0, -1.0, 714, false, false},
                          Fall{"on the pallet", 2.5, 1.0, 714, false, true},
                          Fall{"cancelled in the editor", 1.7, 1.0, 705, false, false},
                          Fall{"on the free place", 1.7, 1.0, 714, true, false}}) {
        SCOPED_TRACE(f.name);
        // Each case starts with empty recorders and its own editor answer.
        view->ohnePlatz.clear();
        view->nFsmAufrufe = 0;
        view->nFsmAntwort = f.nAntwort;
        view->umrisse.clear();
        view->abgelegt.clear();
        view->nFokus = 0;
        const QRect rc = rampe->GetBlockRect();
        const QPoint griff(15, 22);
        Druecken(rc.topLeft() + griff);
        EXPECT_TRUE(rampe->FsmZiehen());
        // The ramp case aims 200 pixels into the ramp and 80 down. The others turn metres into
        // view pixels: 1.7 and 1.0 at zoom 1.5 give (100 + 247, 40 + 145) = (347, 185).
        const QPoint ziel = f.mx < 0 ? rampe->pos() + QPoint(rampe->GetRampenRect().left() + 200, 80)
                                     : QPoint(o.x() + Pixel(f.mx), o.y() + Pixel(f.my));
        // Maus takes ramp coordinates, so the view point is turned back.
        Ziehen(AufRampe(ziel));
        ASSERT_FALSE(view->umrisse.empty());
        const bool bPlatz = view->umrisse.back().second.has_value();
        // A place is offered wherever one is free, before the editor's answer plays any part, so
        // both cases at the free spot show it.
        EXPECT_EQ(bPlatz, f.nAntwort == 705 || f.bNeu);
        if (bPlatz) {
            // The place is drawn at the FindLgPosition result, each metre value floored to pixels.
            EXPECT_EQ(*view->umrisse.back().second,
                      QRect(o.x() + Pixel(x), o.y() + Pixel(y), Pixel(l), Pixel(b)));
        }
        Loslassen(AufRampe(ziel));
        EXPECT_GE(view->nUmrissWeg, 1);
        EXPECT_FALSE(rampe->FsmZiehen());
        // The editor is asked only when a place was shown.
        EXPECT_EQ(view->nFsmAufrufe, bPlatz ? 1 : 0);
        // The plan grows by one only when the editor accepts; answer 705 leaves it as it was.
        EXPECT_EQ(plan->GetLgInfos().size(), n + (f.bNeu ? 1 : 0));
        EXPECT_EQ(view->ohnePlatz, f.bOhnePlatz ? std::vector<bool>{true} : std::vector<bool>{});
        if (f.bNeu) {
            // The new record carries the form-fit type, the LoadResString(447) name and the
            // position and size FindLgPosition found.
            tagLGINFO* neu = plan->GetAktuell();
            ASSERT_NE(neu, nullptr);
            EXPECT_EQ(neu->m_nTyp, 5);
            EXPECT_EQ(neu->m_strName, LoadResString(447));
            EXPECT_DOUBLE_EQ(neu->m_dPosX, x);
            EXPECT_DOUBLE_EQ(neu->m_dLaenge, l);
            EXPECT_DOUBLE_EQ(neu->m_dBreite, b);
            EXPECT_EQ(view->abgelegt, std::vector<std::string>{LoadResString(447)});
            EXPECT_EQ(view->nFokus, 1) << "the keys go to the plan and its new item";
        } else {
            EXPECT_TRUE(view->abgelegt.empty());
        }
    }
}

TEST_F(LaderampeTest, TabRunsThroughTheFixedOrderVisitingOnlyTheCheckedRadio)
{
    Aufbauen();
    std::vector<std::pair<QString, QString>> editorAufrufe;
    // Records the category and search text the ramp passes, instead of opening an editor.
    CLaderampe3::SetEditorOeffner([&](QWidget*, QPoint, int nKategorie, const QString& suche) {
        editorAufrufe.emplace_back(QString::number(nKategorie), suche);
    });
    rampe->AktualisiereKnoepfe();
    // The window must be active for setFocus and Tab to move the focus.
    view->activateWindow();
    // Maps the focused widget to its id in the tab order. It also matches children, because the
    // list takes focus through its canvas.
    auto fokusId = [&]() {
        QWidget* f = view->focusWidget();
        for (int id : CLaderampe3::TabReihe()) {
            QWidget* w = rampe->Control(id);
            if (w && f && (w == f || w->isAncestorOf(f)))
                return id;
        }
        return -1;
    };
    struct Fall
    {
        const char* name;
        bool bFsm;
        int nVon;
        bool bZurueck;
        int nNach;
    };
    for (const Fall& f :
         {Fall{"list on to the checked radio", false, 1341, false, 1348},
          Fall{"load units skip the FSM radio", false, 1348, false, 1343},
          Fall{"filter to clear", false, 1343, false, 1342},
          Fall{"clear to search", false, 1342, false, 1345},
          Fall{"search to view mode", false, 1345, false, 1344},
          Fall{"view mode to the editor button", false, 1344, false, Befehle::kCmdRampenKatalog},
          Fall{"editor button round to the list", false, Befehle::kCmdRampenKatalog, false, 1341},
          Fall{"list back round to the editor button", false, 1341, true, Befehle::kCmdRampenKatalog},
          Fall{"filter back to the checked FSM radio", true, 1343, true, 1349},
          Fall{"FSM radio back skips load units", true, 1349, true, 1341},
          Fall{"list on to the FSM radio", true, 1341, false, 1349}}) {
        SCOPED_TRACE(f.name);
        // The category decides which radio is checked, and only that radio is in the tab order.
        rampe->OnBefehl(f.bFsm ? CLaderampe3::kIdFsm : CLaderampe3::kIdLadeeinheiten);
        // The editor button takes focus through its strip and the list through its canvas; every
        // other control directly.
        if (f.nVon == Befehle::kCmdRampenKatalog)
            rampe->StreifenEditor()->SetButtonFocus(Befehle::kCmdRampenKatalog);
        else if (f.nVon == 1341)
            rampe->Liste()->Canvas()->setFocus();
        else
            rampe->Control(f.nVon)->setFocus();
        ASSERT_EQ(fokusId(), f.nVon);
        QTest::keyClick(view->focusWidget(), Qt::Key_Tab, f.bZurueck ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(fokusId(), f.nNach);
        // A line edit that takes the focus by Tab and holds text has all of it selected.
        if (auto* edit = qobject_cast<QLineEdit*>(view->focusWidget()); edit && !edit->text().isEmpty()) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }

    // Up and Down switch the radio buttons, and the strip follows.
    rampe->OnBefehl(CLaderampe3::kIdLadeeinheiten);
    rampe->Control(1348)->setFocus();
    // Down moves the check to the next radio and switches the list to form-fit entries.
    QTest::keyClick(rampe->Control(1348), Qt::Key_Down);
    EXPECT_TRUE(static_cast<QRadioButton*>(rampe->Control(1349))->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(rampe->Control(1348))->isChecked());
    EXPECT_EQ(fokusId(), 1349);
    EXPECT_GE(rampe->GetEintrag()->item.m_nArt, 5);
    QTest::keyClick(rampe->Control(1349), Qt::Key_Up);
    EXPECT_TRUE(static_cast<QRadioButton*>(rampe->Control(1348))->isChecked());

    // Enter on the editor button opens the editor with the strip's filter; on the clear button it clears.
    rampe->Adapter()->SetFilter(0, QStringLiteral("Eu"), true);
    // The editor gets the category as "0" and the strip's search "Eu".
    QTest::keyClick(rampe->Control(Befehle::kCmdRampenKatalog), Qt::Key_Return);
    ASSERT_EQ(editorAufrufe.size(), 1u);
    EXPECT_EQ(editorAufrufe[0], std::make_pair(QStringLiteral("0"), QStringLiteral("Eu")));
    EXPECT_TRUE(rampe->Control(1341)->isVisible()) << "the panel is back after the editor";
    QTest::keyClick(rampe->Control(1342), Qt::Key_Return);
    QString suche;
    // A null first pointer skips the category; only the search text is read.
    rampe->Adapter()->GetFilter(nullptr, &suche);
    EXPECT_TRUE(suche.isEmpty());
    // Without an item browser the disabled editor button is passed over.
    CLaderampe3::SetEditorOeffner(nullptr);
    rampe->AktualisiereKnoepfe();
    rampe->Control(1344)->setFocus();
    QTest::keyClick(rampe->Control(1344), Qt::Key_Tab);
    EXPECT_EQ(fokusId(), 1341);
}

TEST_F(LaderampeTest, LoadUnitsWhileShownAreNotRefilled)
{
    Aufbauen();
    // The same row pointer after selecting the category already shown proves the list was not
    // rebuilt.
    HListboxItem* vorher = rampe->Liste()->GetItem(0);
    rampe->OnBefehl(CLaderampe3::kIdLadeeinheiten);
    EXPECT_EQ(rampe->Liste()->GetItem(0), vorher);
    rampe->OnBefehl(CLaderampe3::kIdFsm);
    // Choosing the form-fit category twice leaves its radio checked.
    rampe->OnBefehl(CLaderampe3::kIdFsm);
    EXPECT_TRUE(static_cast<QRadioButton*>(rampe->Control(1349))->isChecked());
    rampe->OnBefehl(CLaderampe3::kIdLadeeinheiten);
    EXPECT_TRUE(static_cast<QRadioButton*>(rampe->Control(1348))->isChecked());
    // Back under load units the entry is category 0 again.
    EXPECT_EQ(rampe->GetEintrag()->item.m_nArt, 0);
}

TEST_F(LaderampeTest, AnEntryDeletedThroughAnotherStripLeavesTheRamp)
{
    Aufbauen();
    const sHLBItemData* palette = rampe->GetEintrag();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->item.m_strName, "Euro pallet");
    // The path is copied before deletion, since the entry itself may be freed.
    const fs::path datei = palette->path;
    // A second strip on the same catalogue deletes the entry the ramp holds.
    StripWindow zweite(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    // Confirms every deletion without a dialog.
    adapter.SetConfirmDelete([](const QString&, const QString&) { return true; });
    adapter.Attach(zweite.list);
    // Matches by owner data pointer, since both strips show the same catalogue entries.
    for (int i = 0; i < zweite.list->GetItemCount(); ++i)
        if (zweite.list->GetItem(i)->ownerData == palette)
            adapter.SelectItem(i, false);
    ASSERT_EQ(adapter.SelectedEntry(), palette);
    ASSERT_TRUE(adapter.DeleteSelectedItem());
    EXPECT_FALSE(fs::exists(datei));
    // Compares pointers only; the old pointer is never dereferenced.
    EXPECT_NE(rampe->GetEintrag(), palette);
    if (rampe->GetEintrag()) {
        // Whatever entry the ramp holds now is one its own adapter still shows.
        EXPECT_TRUE(rampe->Adapter()->Shows(rampe->GetEintrag()));
    }
    // Painting and pressing where the block stood touch nothing freed.
    rampe->Bild();
    // Presses where the block stood at rotation 0; nothing is dragged to the view.
    Druecken(QPoint(rampe->GetRampenRect().center().x(), 20));
    Loslassen(QPoint(rampe->GetRampenRect().center().x(), 20));
    EXPECT_TRUE(view->starts.empty());

    // Filtered out by this strip's own filter: no block either.
    Waehle("Box");
    // No catalogue entry's name passes the filter "zzz", so the ramp is left with no entry and an
    // empty block.
    rampe->Adapter()->SetFilter(0, QStringLiteral("zzz"), true);
    EXPECT_EQ(rampe->GetEintrag(), nullptr);
    EXPECT_TRUE(rampe->GetBlockRect().isEmpty());
}

} // namespace
