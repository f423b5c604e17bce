// The loading plan's commands, keys and private messages, sent to an offscreen view of the sample truck.
#include "ViewSeamFakes.h"
#include "ViewTestSupport.h"

#include "tests/support/views/StandInViews.h"
#include "views/Befehle.h"
#include "views/CPlanToolTip.h"
#include "views/CQOR1View.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"
#include "views/CViewDruck.h"
#include "views/CWndSliderFactory.h"
#include "views/CWndValueSlider.h"
#include "views/PlanAusrichtEvent.h"
#include "views/PlanMasseEvent.h"
#include "views/PlanReglerFigur.h"
#include "views/PositionsReglerEvent.h"
#include "views/SliderValueEvent.h"

#include "SampleVehicles.h"
#include "model/base/AngleMath.h"
#include "model/base/ProgramFolders.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/FsmAnlage.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/PlanGrid.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/HtmlText.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"
#include "platform/MenuResource.h"
#include "tests/support/LadungBau.h"
#include "tests/support/MarkenTestZugang.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/ZaehlenderHost.h"
#include "ui/CWndSlider.h"
#include "ui/CommandEvent.h"
#include "ui/NumberRefusal.h"
#include "ui/ProgramRun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The plan view with its questions and messages answered and recorded instead of shown.
class BefehlsView : public CQOR2View
{
public:
    using CQOR2View::CQOR2View;
    // Holds the text of each delete question, in the order asked. Tests clear it before a command,
    // then check both how many questions came and what they said.
    std::vector<std::string> fragen;
    // The answer FrageLoeschen returns: true stands for yes and lets the delete go ahead, false
    // keeps every load.
    bool bAntwort = true;
    // Copied into bNichtMehr on each question, as if the user had ticked the box that stops the
    // question coming again.
    bool bHaken = false;
    // Stop messages in the order they came. Tests check these for a refused turn or a refused
    // copy, and check that a placed copy left none.
    std::vector<std::string> stopps;
    // Messages about load units, such as the refusal to delete or edit an item that belongs to a
    // unit.
    std::vector<std::string> einheiten;

protected:
    // Records the question and answers it at once from bAntwort and bHaken, so the delete path
    // runs to its end with no dialog shown. The caption is ignored because the tests only compare
    // texts.
    bool FrageLoeschen(const std::string& /*caption*/, const std::string& text, bool& bNichtMehr) override
    {
        fragen.push_back(text);
        bNichtMehr = bHaken;
        return bAntwort;
    }
    // Records only the text, so a test can compare it with the expected formatted resource string.
    void MeldeStopp(const std::string& /*caption*/, const std::string& text) override
    {
        stopps.push_back(text);
    }
    // Kept apart from stopps, so a test can tell a load-unit refusal from a general stop message.
    void MeldeLadeeinheit(const std::string& /*caption*/, const std::string& text) override
    {
        einheiten.push_back(text);
    }
    // Info messages are dropped: the tests check nothing about them, and showing one would block
    // an offscreen run.
    void MeldeInfo(const std::string& /*caption*/, const std::string& /*text*/) override {}
    // Counted so that StripButtonsReachTheView can see that the help command reached the view as
    // an event.
    void ZeigeHilfe() override { ++nHilfe; }

public:
    int nHilfe = 0;
};

// Each test gets a new document holding the sample vehicle "LKW", a host that counts redraws, and
// a plan view of 1400 x 700 tied to this fixture's ProgramRun.
class PlanBefehleTest : public ::testing::Test
{
protected:
    // If the sample vehicle or its plan is missing, the assertions end SetUp before the view is
    // built, so no test runs against a null plan.
    void SetUp() override
    {
        auto f = LoadSampleVehicle("LKW");
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->GetQor());
        doc.SetHost(&host);
        // release() hands the vehicle to the document; from here on the document alone holds it.
        doc.SetFahrzeug(f.release());
        doc.OnDocumentOpened();
        view = std::make_unique<BefehlsView>(&doc);
        // Per-run answers, such as the delete question's tick box, are stored on this ProgramRun,
        // so each test starts with its own.
        view->SetProgramRun(&run);
        // Tests that draw with RenderPicture(QSize(1400, 700)) use the same size, so the pixel
        // rectangles they read match the widget.
        view->resize(1400, 700);
        // The application keeps the modifiers of the last key it saw: a plain key, so that a Shift sent
        // by an earlier test in this process does not skip this test's questions.
        Taste(Qt::Key_A);
    }

    // SetUp asserted that the plan exists, so dereferencing it here cannot hit a null pointer.
    CQOR& Plan() { return *doc.GetFahrzeug()->GetQor(); }

    // Places a load through SetzeLadung with a fixed 1.0 x 0.8 footprint at (x, y), mass t and
    // type code nTyp, then sets its number. The default -1 is the "without number" case of the
    // delete texts.
    tagLGINFO* Last(const char* name, double x, double y, double t, int nTyp = 0, int nNummer = -1)
    {
        // The returned pointer belongs to the plan; it stays valid only until the plan clears or
        // removes that load.
        tagLGINFO* p = SetzeLadung(Plan(), name, x, y, 1.0, 0.8, t, 0, nTyp);
        p->m_nNummer = nNummer;
        return p;
    }

    // Sends only the press, and sends it synchronously, so the view has handled the key when this
    // returns. No release follows.
    void Taste(int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, nKey, mods);
        QCoreApplication::sendEvent(view.get(), &e);
    }

    // Makes p the current load the way the pointer would: hover it, take the hover as current,
    // then drop the hover. Without the last step, code that looks at the hovered load would still
    // see p.
    void Aktuell(tagLGINFO* p)
    {
        view->SetHover(p);
        view->SetAktuellFromHover();
        view->SetHover(nullptr);
    }

    // Number of loads on the plan. The delete and copy tests compare it before and after a
    // command.
    size_t Anzahl() { return Plan().GetLgInfos().size(); }

    // English texts for every test. Expected strings such as "From the front:" and the W weight
    // key depend on this module.
    EnglishModule module;
    // nNeuGezeichnet counts the redraws the document asks for; tests read it before and after a
    // change to check for exactly one.
    ZaehlenderHost host;
    CQOR1Doc doc;
    ProgramRun run;
    // Declared last, so it is destroyed first, while the document, run and host it points at still
    // exist.
    std::unique_ptr<BefehlsView> view;
};

} // namespace

// Each case fills the plan with one unselected load plus selected loads of the given type codes.
// It runs the menu command answered no, then the Delete key answered yes, and checks the question
// text and the count after each.
TEST_F(PlanBefehleTest, DeleteAsksByTheSelectionAndDeletesOnlyOnYes)
{
    // One selection shape, with the question text it must produce.
    struct Fall
    {
        const char* name;
        std::vector<int> typen; // selected loads by type code
        int nNummer;
        std::function<std::string()> text;
    };
    // Text of type code 0, built once and used by the single-load cases whose question names the
    // load's type.
    const std::string typ0 = GetLadungTypText(0, 0);
    // Several loads, a mix with a form-fit item, all form-fit, and a single load with a number,
    // without one, or form-fit by name or by type: each picks its own resource text and arguments.
    const std::vector<Fall> faelle = {
        {"several loads", {0, 1, 2}, -1, [] { return FormatResChecked(33, {3}); }},
        {"form-fit among them", {0, 5}, -1, [] { return FormatResChecked(451, {2}); }},
        {"all form-fit", {5, 6}, -1, [] { return FormatResChecked(449, {2}); }},
        {"one with number",
         {0},
         4,
         [&] {
             // A single numbered load gives its name, its number (4 here) and its type text.
             return FormatResChecked(35, {std::string("L0"), 4, typ0});
         }},
        {"one without number",
         {0},
         -1,
         [&] {
             return FormatResChecked(34, {std::string("L0"), typ0});
         }},
        {"one user form-fit by name", {6}, -1, [] { return FormatResChecked(529, {std::string("L0")}); }},
        {"one form-fit by type", {5}, -1, [] { return FormatResChecked(529, {GetLadungTypText(5, 0)}); }},
    };
    // Each case clears the plan first, so loads from the previous case cannot change the selection
    // count.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Plan().m_LgInfos.clear();
        // Unselected at x = 7.0 and never deleted, which shows that a delete takes only the
        // selection.
        Last("Other", 7.0, 0.0, 0.3); // not selected, stays
        // Loads go 1.1 m apart (0.0, 1.1, 2.2), so the 1.0 m long loads do not overlap.
        for (size_t i = 0; i < fall.typen.size(); ++i)
            Last(("L" + std::to_string(i)).c_str(), 1.1 * static_cast<double>(i), 0.0, 0.5, fall.typen[i],
                 fall.nNummer)
                ->m_bSelected = 1;
        view->fragen.clear();
        // Answering no first checks that the question comes before anything is removed.
        view->bAntwort = false;
        view->OnBefehl(Befehle::kCmdLoeschen);
        ASSERT_EQ(view->fragen.size(), 1u);
        EXPECT_EQ(view->fragen[0], fall.text());
        // Every selected load plus "Other" is still there.
        EXPECT_EQ(Anzahl(), fall.typen.size() + 1) << "no keeps every load";
        view->bAntwort = true;
        // The key asks again, making two questions, and with yes deletes the selection, leaving
        // only "Other".
        Taste(Qt::Key_Delete);
        EXPECT_EQ(view->fragen.size(), 2u);
        EXPECT_EQ(Anzahl(), 1u);
    }
}

// Shift skips the question, and a ticked box records "don't ask again" even when the answer is no.
TEST_F(PlanBefehleTest, ShiftAndTheTickedBoxSkipTheQuestion)
{
    Last("A", 0.0, 0.0, 0.5)->m_bSelected = 1;
    // Shift+Delete deletes at once, with no question.
    Taste(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(view->fragen.empty());
    EXPECT_EQ(Anzahl(), 0u);

    // A plain key lets the application see Shift released again.
    Taste(Qt::Key_A);
    // Ticked but answered no: nothing deleted, and the question does not come again.
    Last("B", 0.0, 0.0, 0.5)->m_bSelected = 1;
    // Ticked and answered no: the first delete asks once and keeps the load, yet the tick is
    // stored. The second delete then asks nothing and removes the load.
    view->bHaken = true;
    view->bAntwort = false;
    view->OnBefehl(Befehle::kCmdLoeschenOhneMenue);
    EXPECT_EQ(view->fragen.size(), 1u);
    EXPECT_EQ(Anzahl(), 1u);
    view->OnBefehl(Befehle::kCmdLoeschenOhneMenue);
    EXPECT_EQ(view->fragen.size(), 1u);
    EXPECT_EQ(Anzahl(), 0u);
}

// The "don't ask again" tick is kept on the ProgramRun's answers. Every view on that run, even one
// made after the tick, stops asking, while a view on another run still asks.
TEST_F(PlanBefehleTest, TheTickedDeleteQuestionStaysOffForItsRunOnly)
{
    // Two runs of the program, each with a view; a view of the first run made later.
    ProgramRun erster, zweiter;
    // The fixture's view moves to the first run, so its tick is stored there.
    view->SetProgramRun(&erster);
    // A view on the second run, made before the tick, to show the tick does not reach it.
    BefehlsView andere(&doc);
    andere.SetProgramRun(&zweiter);
    view->bHaken = true;
    Last("A", 0.0, 0.0, 0.5)->m_bSelected = 1;
    view->OnBefehl(Befehle::kCmdLoeschenOhneMenue);
    ASSERT_EQ(view->fragen.size(), 1u);
    // The tick was written into the first run's answers and not into the second's.
    EXPECT_TRUE(erster.GetAntworten().bLoeschenNichtFragen);
    EXPECT_FALSE(zweiter.GetAntworten().bLoeschenNichtFragen);

    struct Fall
    {
        const char* name;
        BefehlsView* pView;
        bool bGefragt;
    };
    // Made after the tick on the first run, so it can only learn of the tick through the run.
    BefehlsView spaeter(&doc);
    spaeter.SetProgramRun(&erster);
    // Only the view on the other run asks. Each case still deletes, because bAntwort keeps its
    // default yes.
    const Fall faelle[] = {{"the same view", view.get(), false},
                           {"another view of the run", &spaeter, false},
                           {"a view of the next run", &andere, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Questions are counted from the view's own list, so earlier entries do not matter.
        const std::size_t vorher = fall.pView->fragen.size();
        Last("B", 0.0, 0.0, 0.5)->m_bSelected = 1;
        fall.pView->OnBefehl(Befehle::kCmdLoeschenOhneMenue);
        EXPECT_EQ(fall.pView->fragen.size(), vorher + (fall.bGefragt ? 1 : 0));
        EXPECT_EQ(Anzahl(), 0u);
    }
}

// A form-fit item that belongs to load unit 3 is neither deleted nor edited; each try brings a
// load-unit message naming the unit.
TEST_F(PlanBefehleTest, AFormFitItemOfALoadUnitIsNotDeleted)
{
    tagLGINFO* p = Last("Wedge", 0.0, 0.0, 0.1, LADUNGTYP_FSM_FIRST);
    // The unit id is what makes the item part of unit 3; the refusal text takes the same 3.
    p->SetLeId(3);
    p->m_bSelected = 1;
    view->SetHover(p);
    // Shift would skip the question, so a missing question here is no proof; the load-unit message
    // and the unchanged count show the refusal.
    Taste(Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(view->einheiten.size(), 1u);
    EXPECT_EQ(view->einheiten[0], FormatResChecked(621, {3}));
    EXPECT_EQ(Anzahl(), 1u);
    // Its edit is refused the same way.
    view->OnBefehl(Befehle::kCmdFsmBearbeiten);
    ASSERT_EQ(view->einheiten.size(), 2u);
    EXPECT_TRUE(view->stopps.empty());
    // Nothing selected: nothing asked, nothing deleted.
    view->SetHover(nullptr);
    p->m_bSelected = 0;
    Taste(Qt::Key_Delete);
    EXPECT_TRUE(view->fragen.empty());
    EXPECT_EQ(Anzahl(), 1u);
}

// The loads of a load unit move and go only with their unit: Delete (key and command) says so instead of
// doing nothing, and their menu opens with its commands off under a line that says why.
TEST_F(PlanBefehleTest, ALoadOfALoadUnitSaysWhyItIsNotDeletedAndHasItsMenu)
{
    // Two crates joined to unit 3 and one free load. Each link is set both ways: the unit lists
    // the load, and the load carries the unit's id.
    tagLGINFO* p = Last("Crate A", 3.0, 0.5, 0.75);
    tagLGINFO* q = Last("Crate B", 4.0, 0.5, 0.75);
    CLadeeinheit* le = Plan().InsertLadeeinheit(std::make_unique<CLadeeinheit>(3), 0);
    for (tagLGINFO* l : {p, q}) {
        le->AddLadung(l->m_strName.c_str(), l->m_nNummer, l);
        l->SetLeId(3);
    }
    Last("Free", 7.0, 0.5, 0.25);
    // Drawing fills GetGuiLg with each load's pixel rectangle; the press point below is taken from
    // it.
    view->RenderPicture(QSize(1400, 700));
    const QPoint aufP = view->GetGuiLg().at(p).rc.center();
    Taste(Qt::Key_A); // no Ctrl left over from earlier keys
    // A right click marks the whole unit, as a press does.
    view->GetGesten().RechtsDruecken(aufP, false);
    EXPECT_TRUE(le->IsLgMarkiert());
    EXPECT_TRUE(p->m_bSelected && q->m_bSelected);

    // The refusal text for unit 3, expected the same for every way of deleting below.
    const std::string grund = FormatResChecked(61642, {3});
    struct Fall
    {
        const char* name;
        std::function<void()> loesche;
    };
    // The key, Shift+key and the menu command all end in the same single load-unit message, ask
    // nothing and leave all three loads.
    const Fall faelle[] = {{"Delete key", [&] { Taste(Qt::Key_Delete); }},
                           {"Delete with Shift", [&] { Taste(Qt::Key_Delete, Qt::ShiftModifier); }},
                           {"Delete command", [&] { view->OnBefehl(Befehle::kCmdLoeschen); }}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        view->einheiten.clear();
        fall.loesche();
        ASSERT_EQ(view->einheiten.size(), 1u);
        EXPECT_EQ(view->einheiten[0], grund);
        EXPECT_TRUE(view->fragen.empty());
        EXPECT_EQ(Anzahl(), 3u);
    }

    // The menu over the unit's load starts with a disabled line naming the unit, then a separator.
    // Every editing command is listed but off, while the two display toggles stay on.
    std::unique_ptr<QMenu> m(view->KontextMenu(aufP));
    ASSERT_TRUE(m);
    const QList<QAction*> eintraege = m->actions();
    ASSERT_GE(eintraege.size(), 3);
    EXPECT_EQ(eintraege[0]->text().toStdString(), FormatResChecked(61643, {3}));
    EXPECT_FALSE(eintraege[0]->isEnabled());
    EXPECT_TRUE(eintraege[1]->isSeparator());
    // Each command must be present and disabled; an item missing from the menu fails the ASSERT
    // instead of passing unseen.
    for (int nId : {Befehle::kCmdKopieren, Befehle::kCmdLoeschen, Befehle::kCmdUmbenennen, Befehle::kCmdMasse,
                    Befehle::kCmdUmnummerieren, Befehle::kCmdMitteQuer, Befehle::kCmdAusrichten}) {
        SCOPED_TRACE(nId);
        ASSERT_NE(MenuResource::FindAction(m.get(), nId), nullptr);
        EXPECT_FALSE(MenuResource::FindAction(m.get(), nId)->isEnabled());
    }
    for (int nId : {Befehle::kCmdRichtungZeigen, Befehle::kCmdBeschriftungZeigen})
        EXPECT_TRUE(MenuResource::FindAction(m.get(), nId)->isEnabled()) << nId;
}

// Arrow keys move the selected load by a step set by the modifiers: 0.01 m plain, 0.1 m with
// Shift, 1.0 m with Shift+Ctrl, and 0.01 m with Ctrl alone while no load is current. Each press
// brings one redraw.
TEST_F(PlanBefehleTest, ArrowsMoveTheSelectionByTheirStep)
{
    struct Fall
    {
        int nKey;
        Qt::KeyboardModifiers mods;
        double dx, dy;
    };
    const Fall faelle[] = {
        {Qt::Key_Right, Qt::NoModifier, 0.01, 0.0},
        {Qt::Key_Left, Qt::NoModifier, -0.01, 0.0},
        {Qt::Key_Down, Qt::ShiftModifier, 0.0, 0.1},
        {Qt::Key_Up, Qt::ShiftModifier, 0.0, -0.1},
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, 1.0, 0.0},
        // Ctrl alone without a current load moves by one centimetre.
        {Qt::Key_Down, Qt::ControlModifier, 0.0, 0.01},
    };
    // Selected but not made current, which is the condition under which Ctrl+arrow moves the load
    // instead of changing its mass.
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    p->m_bSelected = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nKey);
        // Each case measures from where the previous one left the load, e.g. Right from 3.0 gives
        // 3.01, and Left brings it back to 3.0.
        const double x = p->m_dPosX, y = p->m_dPosY;
        const int n = host.nNeuGezeichnet;
        Taste(f.nKey, f.mods);
        EXPECT_NEAR(p->m_dPosX, x + f.dx, 1e-9);
        EXPECT_NEAR(p->m_dPosY, y + f.dy, 1e-9);
        // One redraw per key press, no more.
        EXPECT_EQ(host.nNeuGezeichnet, n + 1);
    }
}

// With a current load, Ctrl+Down adds 0.1 t and Ctrl+Up takes 0.1 t off, kept within 0.0 to 99.99.
// For example 99.95 + 0.1 stops at 99.99, and 0.05 - 0.1 stops at 0.0.
TEST_F(PlanBefehleTest, CtrlUpAndDownChangeTheCurrentLoadsMassWithinItsLimits)
{
    struct Fall
    {
        double t;
        int nKey;
        double erwartet;
    };
    const Fall faelle[] = {{99.95, Qt::Key_Down, 99.99}, {0.05, Qt::Key_Up, 0.0}, {1.0, Qt::Key_Down, 1.1}};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    // Being current is what turns Ctrl+Up and Ctrl+Down into mass keys; in the test above they
    // moved a load that was not current.
    Aktuell(p);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.t);
        p->m_dMasse = f.t;
        Taste(f.nKey, Qt::ControlModifier);
        EXPECT_NEAR(p->m_dMasse, f.erwartet, 1e-9);
        // The centre-of-gravity mass follows the load's mass in the same step.
        EXPECT_NEAR(p->m_dSPMasse, f.erwartet, 1e-9);
        EXPECT_DOUBLE_EQ(p->m_dPosX, 3.0) << "the load does not move";
    }
    // Ctrl+Right turns the current load.
    Taste(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(p->m_nDrehung, 90);
}

// The mass slider's value message takes 2.5 t. SetMasse refuses 120 t and writes the load's mass
// back into its argument for the slider to show, and a negative value changes nothing.
TEST_F(PlanBefehleTest, TheMassSliderMessageTakesOnlyAValueInRange)
{
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    Aktuell(p);
    // 2.5 lies in range, so the message sets the current load's mass.
    SliderValueEvent gut(0x8080, 2.5);
    QCoreApplication::sendEvent(view.get(), &gut);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 2.5);
    double zuViel = 120.0;
    // Refusing returns false, and the argument is overwritten with the mass still on the load
    // (2.5), not with the 120 offered.
    EXPECT_FALSE(view->SetMasse(zuViel));
    EXPECT_DOUBLE_EQ(zuViel, 2.5) << "the slider gets the load's mass back";
    // A negative mass sent as a message is dropped, and the load keeps 2.5.
    SliderValueEvent schlecht(0x8080, -1.0);
    QCoreApplication::sendEvent(view.get(), &schlecht);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 2.5);
}

// Each display command flips its option in the plan's display settings, which a CPlanAnzeige over
// the same plan reads back. The grid commands also switch the grid on, and an unknown id returns
// false.
TEST_F(PlanBefehleTest, DisplayCommandsWriteThePlansOptions)
{
    CPlanAnzeige anz(Plan());
    struct Fall
    {
        int nId;
        std::function<bool()> lesen;
    };
    const Fall toggles[] = {
        {Befehle::kCmdRichtungZeigen, [&] { return anz.GetRichtungZeigen(); }},
        {Befehle::kCmdZulBereich, [&] { return anz.GetZulBereich(); }},
        {Befehle::kCmdLadungenZeigen, [&] { return anz.GetLadungenZeigen(); }},
        {Befehle::kCmdNurUmrisse, [&] { return anz.GetNurUmrisse(); }},
        {Befehle::kCmdSchwerpunktZeigen, [&] { return anz.GetSchwerpunktZeigen(); }},
    };
    // Each toggle is sent twice, so it must flip and then come back to where it was, whatever the
    // starting value.
    for (const Fall& f : toggles) {
        SCOPED_TRACE(f.nId);
        const bool vorher = f.lesen();
        EXPECT_TRUE(view->OnBefehl(f.nId));
        EXPECT_EQ(f.lesen(), !vorher);
        view->OnBefehl(f.nId);
        EXPECT_EQ(f.lesen(), vorher);
    }
    // The centre of gravity's option is shown by the template view too: both views are drawn anew
    // through the document, which a display option does not mark.
    const int nVorher = host.nNeuGezeichnet;
    // Toggling the centre of gravity asks the document for one redraw, yet leaves the document
    // unchanged.
    view->OnBefehl(Befehle::kCmdSchwerpunktZeigen);
    EXPECT_EQ(host.nNeuGezeichnet, nVorher + 1);
    EXPECT_FALSE(doc.IstGeaendert());
    view->OnBefehl(Befehle::kCmdSchwerpunktZeigen);
    // The grid toggle sets its labels alike; labels on switch the grid on.
    anz.SetRasterZeigen(false);
    anz.SetRasterBeschriftung(true);
    view->OnBefehl(Befehle::kCmdRasterZeigen);
    EXPECT_TRUE(anz.GetRasterZeigen());
    EXPECT_TRUE(anz.GetRasterBeschriftung());
    view->OnBefehl(Befehle::kCmdRasterZeigen);
    EXPECT_FALSE(anz.GetRasterBeschriftung());
    view->OnBefehl(Befehle::kCmdRasterBeschriftung);
    EXPECT_TRUE(anz.GetRasterZeigen());
    // Origin sides and a preset, each showing the grid.
    anz.SetRasterZeigen(false);
    view->OnBefehl(Befehle::kCmdRasterSeiteBOhneMenue);
    EXPECT_EQ(anz.GetRasterSeite(), 2);
    EXPECT_TRUE(anz.GetRasterZeigen());
    view->OnBefehl(Befehle::kCmdRasterSeiteA);
    EXPECT_EQ(anz.GetRasterSeite(), 0);
    anz.SetRasterZeigen(false);
    // The preset stores a cell of 0.8 m by 1.2 m.
    view->OnBefehl(Befehle::kCmdRaster800x1200);
    EXPECT_DOUBLE_EQ(anz.GetRasterX(), 0.8);
    EXPECT_DOUBLE_EQ(anz.GetRasterY(), 1.2);
    EXPECT_TRUE(anz.GetRasterZeigen());
    // View toggles and an unknown id.
    const bool bRampe = view->m_bRampenModus;
    view->OnBefehl(Befehle::kCmdRampenModus);
    EXPECT_NE(view->m_bRampenModus, bRampe);
    constexpr int kKeinBefehl = 12345;
    // An id that no command handles returns false, so the caller can pass it on.
    EXPECT_FALSE(view->OnBefehl(kKeinBefehl));
}

// A 3.0 m beam cannot turn by 90 degrees on the vehicle's load area. The turn is refused with one
// stop message and the load keeps a rotation of 0, while a half turn is taken without a message.
TEST_F(PlanBefehleTest, ARefusedTurnTellsWhyAndLeavesTheLoad)
{
    // 3.0 m long across a 2.4 m wide area cannot turn.
    tagLGINFO* p = Last("Beam", 2.0, 0.0, 0.5);
    p->m_dLaenge = 3.0;
    p->m_bSelected = 1;
    view->OnBefehl(Befehle::kCmdRechtsDrehen);
    ASSERT_EQ(view->stopps.size(), 1u);
    // The message joins two resource texts, formatted as "$S $S".
    EXPECT_EQ(view->stopps[0], FormatS("$S $S", 2, 38u, 300u));
    EXPECT_EQ(p->m_nDrehung, 0);
    // Turning by 180 keeps it in place.
    view->OnBefehl(Befehle::kCmdHalbDrehen);
    // A 180 degree turn keeps the same footprint, so it needs no check and adds no message.
    EXPECT_EQ(view->stopps.size(), 1u);
}

// With no selection the alignment answer for side 0 is 0. Aligning side 0 to 0.5004 puts the load
// on the step at exactly 0.5, and centring across brings the answers for sides 1 and 3 within 10
// of each other.
TEST_F(PlanBefehleTest, AlignAndCentreAcrossMoveTheSelection)
{
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    EXPECT_EQ(view->AntwortAusrichten(0), 0) << "no selection";
    p->m_bSelected = 1;
    // 0.5004 lies off the 0.01 step and is placed at 0.5.
    view->AusrichtenAuf(0, 0.5004);
    EXPECT_NEAR(p->m_dPosX, 0.5, 1e-9);
    EXPECT_EQ(view->AntwortAusrichten(0), 501);
    view->OnBefehl(Befehle::kCmdMitteQuer);
    // Side A and side B now lie within a centimetre of each other.
    EXPECT_LE(std::abs(view->AntwortAusrichten(1) - view->AntwortAusrichten(3)), 10);
}

// The load tool tip fills every marker of its template and escapes the name and the remark, so
// markup in them shows as text. It shows distances in mm and masses in kg: 1.234 m gives 1234 and
// 0.75 t gives 750.
TEST_F(PlanBefehleTest, ToolTipFillsEveryMarkerEscaped)
{
    tagLGINFO* p = Last("Box <b>&\"", 1.234, 0.5, 0.75);
    p->m_strText = "<script>x</script>";
    const std::string html = CPlanToolTip::Html(view->GetHtmlVorlageLg(), *p, doc.GetFahrzeug());
    // "<!--$" starts each marker, so finding none shows that all were filled.
    EXPECT_EQ(html.find("<!--$"), std::string::npos) << html;
    EXPECT_NE(html.find(EscapeHtml("Box <b>&\"")), std::string::npos);
    // The raw "<b>&" must not appear: only its escaped form may.
    EXPECT_EQ(html.find("<b>&"), std::string::npos);
    EXPECT_NE(html.find(EscapeHtml("<script>x</script>")), std::string::npos);
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("From the front: 1234 "), std::string::npos) << "distance from the front in mm";
    EXPECT_NE(html.find("Mass: 750 "), std::string::npos) << "mass in kg";

    // A special item fills its own markers; an empty remark keeps its marker.
    tagLGINFO* s = Last("Wedge", 3.0, 0.0, 0.1, LADUNGTYP_FSM_USER);
    const std::string fsm = CPlanToolTip::Html(view->GetHtmlVorlageFsm(), *s, doc.GetFahrzeug());
    const size_t bem = fsm.find("<!--$");
    ASSERT_NE(bem, std::string::npos);
    // The 9 characters compared are exactly "<!--$Bem ".
    EXPECT_EQ(fsm.compare(bem, 9, "<!--$Bem "), 0) << fsm;
    EXPECT_EQ(fsm.find("<!--$", bem + 1), std::string::npos);
    const std::string vorlage = view->GetHtmlVorlageFsm();
    EXPECT_EQ(fsm.substr(bem), vorlage.substr(vorlage.find("<!--$Bem")));

    // Kept for people to look at.
    QTextDocument d;
    d.setHtml(QString::fromStdString(html));
    d.setTextWidth(350);
    QImage img(d.size().toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    d.drawContents(&painter);
    painter.end();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/views"));
    EXPECT_TRUE(img.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/views/plan_tooltip.png")));
}

// A standard pallet's picture, found under the samples folder, appears in the tool tip as a file:
// image. Qt's text renderer draws it within its fitted box under the name row.
TEST_F(PlanBefehleTest, ToolTipShowsThePictureOfTheLoadsType)
{
    // The standard pictures lie beside the program, under Samples.
    struct Ordner
    {
        // RAII guard: the constructor points the program folder at the parent of the samples
        // folder, and the destructor puts back the folders saved here, even when an ASSERT ends
        // the test early.
        const ProgramFolders alt = GetProgramFolders();
        Ordner()
        {
            ProgramFolders neu = alt;
            neu.program = std::filesystem::path(QOR_SAMPLES_DIR).parent_path();
            SetProgramFolders(neu);
        }
        ~Ordner() { SetProgramFolders(alt); }
    } ordner;
    tagLGINFO* p = Last("Pallet", 1.0, 0.5, 0.4);
    std::string pfad;
    int w = 0, h = 0;
    // A width above 0 shows that the picture file was found and read. The path is printed when it
    // was not.
    p->GetBildDatei(pfad, &w, &h);
    ASSERT_GT(w, 0) << pfad;
    const std::string html = CPlanToolTip::Html(view->GetHtmlVorlageLg(), *p, doc.GetFahrzeug());
    ASSERT_NE(html.find("<img src=\"file:"), std::string::npos) << html;

    // Qt's text renderer, which the tool tip uses, loads the local file: the picture's cell is not blank.
    QTextDocument d;
    d.setHtml(QString::fromStdString(html));
    d.setTextWidth(350);
    QImage img(d.size().toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    d.drawContents(&painter);
    painter.end();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/views"));
    EXPECT_TRUE(img.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/views/plan_tooltip_picture.png")));
    int w2 = 0, h2 = 0;
    // The size the picture is fitted to inside the tool tip's box, with its aspect kept. The row
    // must be at least this tall.
    FitSizeKeepAspect(w, h, CPlanToolTip::kBildBreite, CPlanToolTip::kBildHoehe, true, w2, h2);
    EXPECT_GE(img.height(), h2) << "the row holds the picture";
    // Below the name row the first column holds the picture alone, fitted into its box: coloured pixels
    // (the text is black on grey or white) only there, and more than a broken-picture sign has.
    const auto farbig = [](QRgb c) { return qRed(c) != qGreen(c) || qGreen(c) != qBlue(c); };
    int nBild = 0, nDaneben = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (farbig(img.pixel(x, y)))
                ++(x < w2 + 6 && y < h2 + 40 ? nBild : nDaneben);
    // More than a quarter of the box coloured rules out a small broken-picture sign.
    EXPECT_GT(nBild, w2 * h2 / 4);
    EXPECT_EQ(nDaneben, 0) << "the picture keeps to its box";
}

// BildTag fits the picture into the tool tip's box and writes the path as an encoded file URL. For
// example, 250 x 80 is scaled to 125 x 40 to meet the 40 px height, 50 x 20 is not enlarged, and a
// zero width gives no tag.
TEST(PlanToolTip, PictureFitsTheBoxAsAFileUrl)
{
    struct Fall
    {
        int w, h;
        const char* hw;
    };
    const Fall faelle[] = {
        {250, 80, "height=\"40\" width=\"125\""}, {50, 20, "height=\"20\" width=\"50\""}, {0, 20, nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.w);
        // The path holds a space, a quote and angle brackets, which would end the src attribute
        // early if written raw.
        const std::string tag = CPlanToolTip::BildTag("/pics/a b\"><x.png", f.w, f.h);
        if (!f.hw) {
            EXPECT_TRUE(tag.empty());
            continue;
        }
        EXPECT_NE(tag.find(f.hw), std::string::npos) << tag;
        // Space, quote, > and < come out as %20, %22, %3E and %3C, and the tag must start with
        // this src.
        EXPECT_EQ(tag.rfind("<img src=\"file:///pics/a%20b%22%3E%3Cx.png\"", 0), 0u) << tag;
    }
}

// The plan's tool tip: over a load its HTML, over the centre-of-gravity marker on a load the marker's
// text, over a part of the load area with neither none; none either while a press is held.
TEST_F(PlanBefehleTest, ToolTipShowsTheLoadElseTheToolAreaUnderThePointer)
{
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.75);
    // The marker is drawn only while the display shows the centre of gravity, and its place comes
    // from the updated centre of gravity.
    CPlanAnzeige(Plan()).SetSchwerpunktZeigen(true);
    Plan().UpdateSchwerpunkt();
    view->RenderPicture(QSize(1400, 700));
    const auto it = view->GetGuiLg().find(p);
    ASSERT_NE(it, view->GetGuiLg().end());
    const QRect rcLadung = it->second.rc;
    const QRect rcMarke = view->m_treffer.rcSchwerpunkt;
    const auto& tools = view->GetTools();
    ASSERT_TRUE(tools.count(CQOR2View::kToolSchwerpunkt));
    const CQOR2View::SToolArea& marke = tools.at(CQOR2View::kToolSchwerpunkt);
    ASSERT_FALSE(marke.text.isEmpty());
    // Preconditions for the points used below: the marker overlaps the load and lies within the
    // centre-of-gravity rectangle, so a point on the marker is also on the load.
    ASSERT_TRUE(rcLadung.intersects(marke.rc) && rcMarke.contains(marke.rc.center()));
    // Hides any open tip and waits up to 5 s for it to go, so a tip left from the previous point
    // cannot be read as this point's answer. It then sends a ToolTip help event to the viewport.
    const auto tipp = [&](QPoint pt) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        QHelpEvent e(QEvent::ToolTip, pt, view->viewport()->mapToGlobal(pt));
        QCoreApplication::sendEvent(view->viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A corner of the load, off the marker.
    const QPoint ecke = rcLadung.topLeft() + QPoint(2, 2);
    ASSERT_FALSE(rcMarke.contains(ecke));
    EXPECT_EQ(tipp(ecke).toStdString(), view->ToolTipHtml(p));
    EXPECT_EQ(tipp(marke.rc.center()), marke.text);
    // The load area beyond the load, where no tool area lies.
    const QPoint leer(view->m_treffer.rcLadeflaeche.right() - 3, view->m_treffer.rcLadeflaeche.top() + 3);
    ASSERT_FALSE(rcLadung.contains(leer));
    for (const auto& [nId, tool] : tools)
        ASSERT_FALSE(tool.rc.contains(leer) && !tool.text.isEmpty()) << nId;
    EXPECT_TRUE(tipp(leer).isEmpty());
    // A press held on the plan (a rubber band from the empty load area) shows none over the load.
    const QPointF druckPunkt(leer);
    QMouseEvent druck(QEvent::MouseButtonPress, druckPunkt, view->viewport()->mapToGlobal(druckPunkt),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &druck);
    ASSERT_TRUE(view->IsBlockiert());
    EXPECT_TRUE(tipp(ecke).isEmpty());
    QMouseEvent los(QEvent::MouseButtonRelease, druckPunkt, view->viewport()->mapToGlobal(druckPunkt),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &los);
    EXPECT_FALSE(view->IsBlockiert());
}

// The context menu reads the plan's state back each time it is built: the grid preset, the side
// and the toggles over the empty area, and a load's mass and name over a selected load. Ctrl held
// gives no menu.
TEST_F(PlanBefehleTest, ContextMenuShowsThePlansStateReadBackFromTheMenu)
{
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.75);
    tagLGINFO* r = Last("Rest", 6.0, 0.5, 0.25);
    view->RenderPicture(QSize(1400, 700));
    const QPoint leer(view->m_treffer.rcLadeflaeche.left() + 5, view->m_treffer.rcLadeflaeche.top() + 5);
    // A plain key clears any Ctrl left from an earlier test, since Ctrl held gives no menu.
    Taste(Qt::Key_A); // no Ctrl left over from earlier keys
    QString fehler;
    // Loads the menu resource the context menu is built from; on failure its error text is
    // printed.
    ASSERT_TRUE(MenuResource::Load(245, &fehler)) << fehler.toStdString();
    ASSERT_FALSE(view->m_treffer.rcLadeflaeche.isEmpty());
    const QPoint aufP = view->GetGuiLg().at(p).rc.center();
    CPlanAnzeige anz(Plan());

    // Cell presets: 800 x 1200 is marked only within 0.001 of 0.8 x 1.2.
    struct Fall
    {
        double x, y;
        bool b33340;
    };
    // The 800 x 1200 preset is ticked within 0.001 on each axis: 0.8009 x 1.1991 is off by 0.0009
    // and ticked, 0.802 is off by 0.002 and not. The swapped 1.2 x 0.8 ticks the other preset.
    const Fall faelle[] = {{0.8, 1.2, true}, {0.8009, 1.1991, true}, {0.802, 1.2, false}, {1.2, 0.8, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        anz.SetRasterX(f.x);
        anz.SetRasterY(f.y);
        std::unique_ptr<QMenu> m(view->KontextMenu(leer));
        ASSERT_TRUE(m);
        EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdRaster800x1200)->isChecked(), f.b33340);
        EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdRaster1200x800)->isChecked(), f.x == 1.2);
    }
    // With the grid hidden and side 2 stored, the menu shows the grid unticked and side B ticked.
    // The grid submenu's title is formatted from two resource texts.
    anz.SetRasterZeigen(false);
    anz.SetRasterSeite(2);
    anz.SetLadungenZeigen(true);
    {
        std::unique_ptr<QMenu> m(view->KontextMenu(leer));
        ASSERT_TRUE(m);
        EXPECT_TRUE(MenuResource::FindAction(m.get(), Befehle::kCmdLadungenZeigen)->isChecked());
        EXPECT_TRUE(MenuResource::FindAction(m.get(), Befehle::kCmdSchwerpunktZeigen)->isEnabled());
        EXPECT_FALSE(MenuResource::FindAction(m.get(), Befehle::kCmdRasterZeigen)->isChecked());
        EXPECT_FALSE(MenuResource::FindAction(m.get(), Befehle::kCmdRasterSeiteA)->isChecked());
        EXPECT_TRUE(MenuResource::FindAction(m.get(), Befehle::kCmdRasterSeiteB)->isChecked());
        EXPECT_EQ(qobject_cast<QMenu*>(MenuResource::FindAction(m.get(), Befehle::kCmdRasterZeigen)->parent())
                      ->title()
                      .toStdString(),
                  FormatS("$S ($S)", 2, 28u, 29u));
    }

    // Over a load: only a selected one has a menu; one selected names it, several are a selection.
    EXPECT_EQ(view->KontextMenu(aufP), nullptr);
    p->m_bSelected = 1;
    {
        std::unique_ptr<QMenu> m(view->KontextMenu(aufP));
        ASSERT_TRUE(m);
        // With one load selected, the mass item shows 0.75 t as 750 and the renumber item names
        // "Box". That load becomes the context load.
        EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdMasse)->text().toStdString(),
                  FormatResChecked(32, {750.0}));
        EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdUmnummerieren)->text().toStdString(),
                  FormatResChecked(31, {std::string("Box")}));
        EXPECT_TRUE(MenuResource::FindAction(m.get(), Befehle::kCmdUmnummerieren)->isEnabled());
        EXPECT_EQ(view->GetKontext(), p);
    }
    // With a second load selected, the copy item speaks of a selection and renumbering is off.
    r->m_bSelected = 1;
    {
        std::unique_ptr<QMenu> m(view->KontextMenu(aufP));
        ASSERT_TRUE(m);
        EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdKopieren)->text().toStdString(),
                  FormatS("$S: $S", 2, 33075u, 33076u));
        EXPECT_FALSE(MenuResource::FindAction(m.get(), Befehle::kCmdUmnummerieren)->isEnabled());
    }
    // Ctrl held: no menu.
    Taste(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(view->KontextMenu(leer), nullptr);
    Taste(Qt::Key_A);
    std::unique_ptr<QMenu> m(view->KontextMenu(leer));
    EXPECT_TRUE(m);
}

// Status 0 is red and status 2 has its own colour; every other value checked (1, 7 and -1) shares
// the colour of status 1.
TEST(PlanRegler, StatusColours)
{
    const std::pair<int, COLORREF> faelle[] = {{0, RGB(255, 0, 0)},
                                               {1, RGB(193, 250, 137)},
                                               {2, RGB(249, 241, 136)},
                                               {7, RGB(193, 250, 137)},
                                               {-1, RGB(193, 250, 137)}};
    for (const auto& [n, farbe] : faelle) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CQOR2View::GetStatusFarbe(n), farbe);
    }
}

// Every slider the plan opens (a load's place along and across, from either grid side, the load area's
// width, a load's mass) edits a described figure and takes its range from the description; the plan opens
// a slider of each kind that has a plan figure, and of no other.
TEST_F(PlanBefehleTest, EveryPlanSliderTakesTheRangeOfItsFiguresDescription)
{
    // Records the kind, minimum and maximum of the last slider opened, in place of a real window.
    ScriptedSliderFactory regler{run};
    CFahrzeug& f = *doc.GetFahrzeug();
    tagLGINFO* p = Last("Pallet", 3.0, 0.5, 0.5);
    Aktuell(p);
    std::set<int> geoeffnet;
    // Checks the slider just opened against its figure's described range, records its kind, and
    // then closes it both ways: by the closing message and by the view.
    const auto pruefe = [&](int nSeite) {
        SCOPED_TRACE("kind " + std::to_string(regler.m_nLastKind) + " grid side " + std::to_string(nSeite));
        ASSERT_TRUE(view->GetRegler() || view->GetReglerX());
        const std::optional<FigurAmFahrzeug> figur = PlanReglerFigur(regler.m_nLastKind, {&f, p, nSeite});
        ASSERT_TRUE(figur) << "a slider bound to no figure";
        const WertBereich b = PlanReglerBereich(*figur);
        EXPECT_DOUBLE_EQ(regler.m_dLastMin, b.dMin);
        EXPECT_DOUBLE_EQ(regler.m_dLastMax, b.dMax);
        geoeffnet.insert(regler.m_nLastKind);
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(view.get(), &zu);
        view->SchliesseRegler();
    };
    for (int nSeite : {0, 2}) {
        CPlanAnzeige(Plan()).SetRasterSeite(nSeite);
        // Along uses the load's x; across uses the view's y for the current grid side, which
        // differs from the stored y on side 2.
        const double x = p->m_dPosX, y = view->GetAuswahlY();
        view->ShowPositionsSlider(&x, nullptr, 1);
        pruefe(nSeite);
        view->ShowPositionsSlider(nullptr, &y, 2);
        pruefe(nSeite);
    }
    view->ShowBreitenSlider();
    pruefe(0);
    view->ZeigeMassenRegler(p, p->m_dMasse);
    pruefe(0);
    // A kind with a figure that the plan never opened, or an opened kind without a figure, fails
    // here.
    for (int nKind = 0; nKind <= 20; ++nKind) {
        SCOPED_TRACE(nKind);
        EXPECT_EQ(PlanReglerFigur(nKind, {&f, p, 0}).has_value(), geoeffnet.count(nKind) == 1);
    }
}

// The along slider (kind 12) moves the current load and colours its field by the placement status:
// free at 1.5 gives status 1, and on a hidden load gives status 0. Closing with a refused place
// switches the conflict display on, and on grid side 2 the across slider counts from side B.
TEST_F(PlanBefehleTest, PositionSlidersMoveTheCurrentLoadAndColourByTheResult)
{
    ScriptedSliderFactory regler{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    // The hidden load at x = 6.0 still blocks its place, even though the display below shows no
    // loads.
    tagLGINFO* versteckt = Last("Hidden", 6.0, 0.0, 0.5);
    CPlanAnzeige(Plan()).SetLadungenZeigen(false);
    Aktuell(p);
    const double x = p->m_dPosX, y = view->GetAuswahlY();
    view->ShowPositionsSlider(&x, &y, 1);
    ASSERT_TRUE(view->GetReglerX());
    EXPECT_EQ(regler.m_nLastKind, 12);
    auto* sx = regler.m_pLast;

    // A value message with the x slider's sender id, as the kind-12 slider sends.
    SliderValueEvent frei(0x807B, 1.5);
    QCoreApplication::sendEvent(view.get(), &frei);
    EXPECT_DOUBLE_EQ(p->m_dPosX, 1.5);
    EXPECT_EQ(sx->m_colour, CQOR2View::GetStatusFarbe(1));
    // On top of a load the plan does not show: still refused.
    SliderValueEvent belegt(0x807B, versteckt->m_dPosX);
    QCoreApplication::sendEvent(view.get(), &belegt);
    EXPECT_EQ(view->GetGestenZustand().nPlatzStatus, 0);
    EXPECT_EQ(sx->m_colour, CQOR2View::GetStatusFarbe(0));

    // Closing with a refused position switches the conflict display on.
    CPlanAnzeige(Plan()).SetAnzeigeBeiKonflikt(false);
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
    EXPECT_FALSE(view->GetReglerX());
    EXPECT_TRUE(CPlanAnzeige(Plan()).GetAnzeigeBeiKonflikt());

    // Grid side 2: the y slider shows and takes the distance from side B.
    CPlanAnzeige(Plan()).SetRasterSeite(2);
    const CFahrzeug& f = *doc.GetFahrzeug();
    // The across width used from side B; the expected values below are computed from it.
    const double W = f.GetLFBreite() - f.GetRandabstand(5);
    p->m_dPosX = 3.0;
    p->m_dPosY = 0.5;
    // From side B the shown y is W - y - 0.8 (the load's width across), so y = 0.5 shows W - 1.3.
    EXPECT_NEAR(view->GetAuswahlY(), W - 0.5 - 0.8, 1e-6);
    const double yb = view->GetAuswahlY();
    view->ShowPositionsSlider(nullptr, &yb, 2);
    EXPECT_EQ(regler.m_nLastKind, 13);
    // Typing 0.2 from side B stores y = W - 0.2 - 0.8, and the view shows 0.2 back.
    SliderValueEvent yEv(0x807C, 0.2);
    QCoreApplication::sendEvent(view.get(), &yEv);
    EXPECT_NEAR(p->m_dPosY, W - 0.2 - 0.8, 1e-6);
    EXPECT_NEAR(view->GetAuswahlY(), 0.2, 1e-6);
}

// A figure typed into a position slider puts the load on the step of a load's place, the nearest, and
// the slider shows where it then stands, along and across, from either side the grid counts from.
TEST_F(PlanBefehleTest, PositionSlidersPutTheLoadOnItsStepAndShowItBack)
{
    ScriptedSliderFactory regler{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    Aktuell(p);
    const CFahrzeug& f = *doc.GetFahrzeug();
    struct Fall
    {
        int nSeite;
        bool bX;
        double dGetippt, dGezeigt;
    };
    for (const Fall& fall : {Fall{0, true, 1.234, 1.23}, Fall{0, true, 1.235, 1.24}, Fall{0, true, 1.2, 1.2},
                             Fall{0, false, 0.456, 0.46}, Fall{2, false, 0.234, 0.23}}) {
        SCOPED_TRACE(std::to_string(fall.nSeite) + (fall.bX ? " along " : " across ") +
                     std::to_string(fall.dGetippt));
        CPlanAnzeige(Plan()).SetRasterSeite(fall.nSeite);
        // Reset each case, so a rounding in the last case does not carry into this one.
        p->m_dPosX = 3.0;
        p->m_dPosY = 0.5;
        const double x = p->m_dPosX, y = view->GetAuswahlY();
        view->ShowPositionsSlider(fall.bX ? &x : nullptr, fall.bX ? nullptr : &y, fall.bX ? 1 : 2);
        const IValueSlider* s = fall.bX ? view->GetReglerX() : view->GetRegler();
        ASSERT_TRUE(s);
        SliderValueEvent getippt(fall.bX ? 0x807B : 0x807C, fall.dGetippt);
        QCoreApplication::sendEvent(view.get(), &getippt);
        // Exact equality: the stored position must already lie on the step, not just near it.
        EXPECT_EQ(p->m_dPosX, PlanLageAufSchritt(p->m_dPosX));
        EXPECT_EQ(p->m_dPosY, PlanLageAufSchritt(p->m_dPosY));
        // What the load stands at, as the slider counts it: x along, or y from the active grid
        // side.
        const double dSteht = fall.bX ? p->m_dPosX : PlanYVonSeite(f, fall.nSeite, p->m_dPosY, p->GetDimY());
        EXPECT_NEAR(dSteht, fall.dGezeigt, 1e-6);
        EXPECT_NEAR(s->GetValue(), dSteht, 1e-12);
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(view.get(), &zu);
    }
}

// The width slider (kind 14) keeps the width between 1.0 and 5.0: 6.0 becomes 5.0 and 0.5 becomes
// 1.0. Setting the width it already has returns false and draws nothing.
TEST_F(PlanBefehleTest, WidthSliderClampsAndRecalculatesOncePerChange)
{
    ScriptedSliderFactory regler{run};
    view->OnBefehl(Befehle::kCmdLadeflaechenBreite);
    EXPECT_EQ(regler.m_nLastKind, 14);
    CFahrzeug& f = *doc.GetFahrzeug();
    struct Fall
    {
        double w, erwartet;
    };
    // Cases run in order, so 2.45 is the width left for the no-change check below.
    for (const Fall& fall : {Fall{6.0, 5.0}, Fall{4.5, 4.5}, Fall{0.5, 1.0}, Fall{2.45, 2.45}}) {
        SCOPED_TRACE(fall.w);
        SliderValueEvent e(0x807E, fall.w);
        QCoreApplication::sendEvent(view.get(), &e);
        EXPECT_NEAR(f.GetLFBreite(), fall.erwartet, 1e-6);
    }
    const int n = host.nNeuGezeichnet;
    EXPECT_FALSE(view->SetLadeflaechenBreite(2.45));
    EXPECT_EQ(host.nNeuGezeichnet, n);

    // Grid side 2: widening by 0.1 m moves every load 0.1 m across.
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    CPlanAnzeige(Plan()).SetRasterSeite(2);
    EXPECT_TRUE(view->SetLadeflaechenBreite(2.55));
    EXPECT_NEAR(p->m_dPosY, 0.6, 1e-6);
    EXPECT_EQ(host.nNeuGezeichnet, n + 1);
}

// A width is compared with the width of the vehicle being changed. 2.3 set on the fixture's
// vehicle is still a change for a second vehicle loaded from the same sample, and only a repeat on
// that vehicle is refused.
TEST_F(PlanBefehleTest, TheSameWidthIsComparedWithEachVehiclesOwn)
{
    // A width set on one vehicle is still a change for another one.
    ASSERT_TRUE(view->SetLadeflaechenBreite(2.3));
    auto f = LoadSampleVehicle("LKW");
    // The sample's width, a float, must not already be 2.3f, or the first set on it would not be a
    // change.
    ASSERT_TRUE(f && f->GetLFBreite() != 2.3f);
    ZaehlenderHost andererHost;
    CQOR1Doc andere;
    andere.SetHost(&andererHost);
    andere.SetFahrzeug(f.release());
    andere.OnDocumentOpened();
    BefehlsView zweite(&andere);
    const int n = andererHost.nNeuGezeichnet;
    // The first set changes the second vehicle, with one redraw on its own host.
    EXPECT_TRUE(zweite.SetLadeflaechenBreite(2.3));
    EXPECT_NEAR(andere.GetFahrzeug()->GetLFBreite(), 2.3, 1e-6);
    EXPECT_EQ(andererHost.nNeuGezeichnet, n + 1);
    // The repeat is not a change and draws nothing.
    EXPECT_FALSE(zweite.SetLadeflaechenBreite(2.3));
    EXPECT_EQ(andererHost.nNeuGezeichnet, n + 1);
}

namespace {

// Counts the paints of a widget.
class PaintZaehler : public QObject
{
public:
    int n = 0;

protected:
    // Counts a paint and passes the event on through the base class, so the widget still paints.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return QObject::eventFilter(o, e);
    }
};

} // namespace

// On a semitrailer, a width set through the hidden plan view makes the template view, shown on its
// own tab, paint again.
TEST(PlanBreite, ASemitrailersTemplateViewRepaintsWithTheNewWidth)
{
    EnglishModule module;
    ProgramRun run;
    ScriptedViewShell shell{run};
    ScriptedSliderFactory regler{run};
    CQOR1Doc doc;
    doc.SetFahrzeug(LoadSampleVehicle("SAH").release());
    doc.OnDocumentOpened();
    ASSERT_EQ(doc.GetFahrzeug()->GetArt(), FahrzeugArt::kAuflieger);
    CQOR1View* vorlage = nullptr;
    CQOR2View* plan = nullptr;
    CTabbedViewView host(&doc, [&](int kind, CQOR1Doc* pDoc) -> CGetAnsView* {
        if (kind == CTabbedViewView::kTemplate)
            return vorlage = new CQOR1View(pDoc);
        if (kind == CTabbedViewView::kPlan)
            return plan = new CQOR2View(pDoc);
        return MakeStandInView(kind, pDoc);
    });
    shell.m_pHost = &host;
    host.SetProgramRun(&run);
    host.resize(1200, 900);
    host.show();
    ASSERT_TRUE(vorlage && plan);
    // The template view shown on its own tab, the plan view hidden behind it.
    ASSERT_TRUE(host.SelectTab(host.FindTabOfKind(CTabbedViewView::kTemplate)));
    // Paints from the first show are handled before the counter goes in, so only later paints are
    // counted.
    QCoreApplication::processEvents();
    PaintZaehler zaehler;
    vorlage->viewport()->installEventFilter(&zaehler);
    ASSERT_TRUE(plan->SetLadeflaechenBreite(2.3));
    QCoreApplication::processEvents();
    EXPECT_GT(zaehler.n, 0);
    EXPECT_NEAR(doc.GetFahrzeug()->GetLFBreite(), 2.3, 1e-6);
}

// A mass message posted for a load that is removed before delivery opens nothing. The same message
// for a present load opens the mass slider (kind 16) with PlanMasseFuerRegler of the value.
TEST_F(PlanBefehleTest, MassSliderMessageForADeletedLoadDoesNothing)
{
    ScriptedSliderFactory regler{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    tagLGINFO* weg = Last("Gone", 6.0, 0.5, 0.5);
    // Posted, not sent, so the load is gone by the time the view handles the message.
    QCoreApplication::postEvent(view.get(), new PlanMasseEvent(weg, 2.0));
    Plan().RemoveLgInfo(weg);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_FALSE(view->GetRegler());

    QCoreApplication::postEvent(view.get(), new PlanMasseEvent(p, 1.23456));
    QCoreApplication::sendPostedEvents(view.get());
    ASSERT_TRUE(view->GetRegler());
    EXPECT_EQ(regler.m_nLastKind, 16);
    EXPECT_DOUBLE_EQ(view->GetRegler()->GetValue(), PlanMasseFuerRegler(1.23456));
}

// For one selected load the mass command opens the slider. With two selected the W key posts the
// edit, and the weight dialog sets both loads once the posted event is handled. A cancelled dialog
// changes nothing.
TEST_F(PlanBefehleTest, MassEditUsesTheSliderForOneLoadAndTheDialogForSeveral)
{
    ScriptedSliderFactory regler{run};
    ScriptedPlanDialogs dialoge{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    tagLGINFO* r = Last("Rest", 6.0, 0.5, 0.25);
    p->m_bSelected = 1;
    view->OnBefehl(Befehle::kCmdMasse);
    ASSERT_TRUE(view->GetRegler());
    EXPECT_EQ(regler.m_nLastKind, 16);
    EXPECT_EQ(dialoge.m_nOpened, 0);
    view->SchliesseRegler();

    r->m_bSelected = 1;
    dialoge.m_dGewicht = 1.75;
    // The weight key of the English module posts the mass edit.
    Taste(Qt::Key_G);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(dialoge.m_nOpened, 0);
    Taste(Qt::Key_W);
    // W only posts the edit, so the dialog opens once sendPostedEvents has run.
    EXPECT_EQ(dialoge.m_nOpened, 0);
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(dialoge.m_nOpened, 1);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 1.75);
    // The dialog's 1.75 reaches both loads' masses and their centre-of-gravity masses.
    EXPECT_DOUBLE_EQ(r->m_dSPMasse, 1.75);
    dialoge.m_bCancel = true;
    view->OnBefehl(Befehle::kCmdMasse);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 1.75);
}

namespace {

// Installs the program's real slider factory for one test.
class EchteRegler
{
public:
    explicit EchteRegler(ProgramRun& run) : m_installation(run, m_factory) {}
    EchteRegler(const EchteRegler&) = delete;
    EchteRegler& operator=(const EchteRegler&) = delete;

    // The widget behind a real slider; a null or scripted slider gives nullptr, which the tests'
    // ASSERTs catch.
    static CWndSlider* Fenster(IValueSlider* pRegler)
    {
        auto* p = dynamic_cast<CWndValueSlider*>(pRegler);
        return p ? p->Window() : nullptr;
    }

private:
    // Declared before m_installation, so it is built before the installation refers to it and
    // destroyed after the installation ends.
    CWndSliderFactory m_factory;
    ServiceInstallation<ISliderFactory> m_installation;
};

} // namespace

// Text typed into a real field: the width in mm (3000 gives 3.0 m) and the mass in kg (2500 gives
// 2.5 t). A figure out of range is refused and leaves the field open until Esc.
TEST_F(PlanBefehleTest, AValueTypedIntoARealSliderReachesTheView)
{
    EchteRegler regler{run};
    view->show();
    CFahrzeug& f = *doc.GetFahrzeug();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    struct Fall
    {
        const char* name;
        int nBefehl;
        const char* text;
        std::function<double()> gelesen;
        double erwartet;
        bool bAbgelehnt; // the field stays open with its note until Esc
    };
    // The refused cases follow the good ones, so the value they must leave is the one just set.
    const Fall faelle[] = {
        {"width in mm", Befehle::kCmdLadeflaechenBreite, "3000", [&] { return f.GetLFBreite(); }, 3.0, false},
        {"width out of range is refused", Befehle::kCmdLadeflaechenBreite, "9000",
         [&] { return f.GetLFBreite(); }, 3.0, true},
        {"mass in kg", Befehle::kCmdMasse, "2500", [&] { return p->m_dMasse; }, 2.5, false},
        {"mass out of range is refused", Befehle::kCmdMasse, "100000", [&] { return p->m_dMasse; }, 2.5,
         true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        p->m_bSelected = 1;
        Aktuell(p);
        view->OnBefehl(fall.nBefehl);
        CWndSlider* s = EchteRegler::Fenster(view->GetRegler());
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->isVisible());
        // The field is a child of the view, so findChildren below can confirm that it was
        // destroyed.
        EXPECT_EQ(s->parentWidget(), view.get());
        s->Edit()->setText(QString::fromLatin1(fall.text));
        // Every field is typed into: Return applies a good entry and closes the field; a refused one
        // stays until Esc drops it, which closes the field through the view's closing handler.
        QTest::keyPress(s->Edit(), Qt::Key_Return); // no release: a closed field is gone
        EXPECT_NEAR(fall.gelesen(), fall.erwartet, 1e-9);
        // After Return, a field is still open only when its entry was refused.
        EXPECT_EQ(view->GetRegler() != nullptr, fall.bAbgelehnt);
        if (fall.bAbgelehnt)
            QTest::keyPress(s->Edit(), Qt::Key_Escape);
        EXPECT_FALSE(view->GetRegler());
        // No slider widget is left behind under the view, whichever way the field closed.
        EXPECT_TRUE(view->findChildren<CWndSlider*>().isEmpty());
    }
}

// A position typed for a load goes only where a drag can put it: the whole load on the area it may stand
// on. A figure past the vehicle's edge (a pallet at -800 across) is refused naming the range, and the load
// stays.
TEST_F(PlanBefehleTest, APositionTypedPastTheVehiclesEdgeIsRefusedNamingTheRange)
{
    CFahrzeug& f = *doc.GetFahrzeug();
    tagLGINFO* p = Last("Pallet", 3.0, 0.5, 0.5); // 1.0 long, 0.8 across
    Aktuell(p);
    // The usable length and width after the borders, which the expected ranges are built from.
    const double L = f.GetLFLaenge() - f.GetRandabstand(0) - f.GetRandabstand(2);
    const double W = f.GetLFBreite() - f.GetRandabstand(1) - f.GetRandabstand(3);
    ASSERT_GT(W, 1.0);
    {
        ScriptedSliderFactory regler{run};
        struct Fall
        {
            const char* name;
            int nSeite;
            bool bX;
            double dMin, dMax;
        };
        const Fall faelle[] = {{"along", 0, true, 0.0, L - 1.0},
                               {"across from side A", 0, false, 0.0, W - 0.8},
                               {"across from side B", 2, false, 0.0, W - 0.8}};
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            CPlanAnzeige(Plan()).SetRasterSeite(fall.nSeite);
            const double x = p->m_dPosX, y = view->GetAuswahlY();
            view->ShowPositionsSlider(fall.bX ? &x : nullptr, fall.bX ? nullptr : &y, fall.bX ? 1 : 2);
            EXPECT_NEAR(regler.m_dLastMin, fall.dMin, 1e-9);
            EXPECT_NEAR(regler.m_dLastMax, fall.dMax, 1e-9);
            SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
            QCoreApplication::sendEvent(view.get(), &zu);
        }
        // An overhang widens the area as it widens a drag's.
        CPlanAnzeige(Plan()).SetRasterSeite(0);
        // A 0.2 m overhang on side A; it is set back to 0.0 after the check so the real-field part
        // sees the plain area.
        f.m_Ueberstand.m_dWert[3] = 0.2; // side A
        const double y = view->GetAuswahlY();
        view->ShowPositionsSlider(nullptr, &y, 2);
        // Side A's border plus the overhang may be used, so the minimum drops from 0 to -(border +
        // 0.2).
        EXPECT_NEAR(regler.m_dLastMin, -(f.GetRandabstand(1) + 0.2), 1e-9);
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(view.get(), &zu);
        f.m_Ueberstand.m_dWert[3] = 0.0;
    }

    // Typed into the real field: refused with the range in whole millimetres, the load where it was.
    EchteRegler regler{run};
    view->show();
    const double y = view->GetAuswahlY();
    view->ShowPositionsSlider(nullptr, &y, 2);
    CWndSlider* s = EchteRegler::Fenster(view->GetRegler());
    ASSERT_TRUE(s);
    s->Edit()->setText(QStringLiteral("-800"));
    QTest::keyPress(s->Edit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(p->m_dPosY, 0.5);
    ASSERT_TRUE(view->GetRegler()) << "a refused figure keeps the field open";
    // The expected range text: 0 to (W - 0.8) * 1000, as whole millimetres.
    const QString bereich = NumberRangeText(true, WholeNumberRange(0.0, (W - 0.8) * 1000.0), 0);
    EXPECT_TRUE(s->RefusalMessage().startsWith(QStringLiteral("-800")) &&
                s->RefusalMessage().endsWith(bereich))
        << s->RefusalMessage().toStdString() << " / " << bereich.toStdString();
    QTest::keyPress(s->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(view->GetRegler());
}

// The x and y buttons appear only with a current load. They are drawn outside the load area, lined
// up with the load's front and upper edge. Each opens a real field with the keyboard focus, Tab
// moves between the two fields and applies each entry, and Return applies and closes both.
TEST_F(PlanBefehleTest, TheDrawnPositionButtonsOpenSlidersThatTakeTheKeyboard)
{
    EchteRegler regler{run};
    view->show();
    view->activateWindow();
    QCoreApplication::processEvents();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    view->RenderFrame();
    // Before any load is current, neither button has a rectangle.
    EXPECT_TRUE(view->m_treffer.rcBtnX.isEmpty() && view->m_treffer.rcBtnY.isEmpty())
        << "no current load, no buttons";
    Aktuell(p);
    view->RenderFrame();
    const QRect last = view->GetGuiLg().at(p).rc, la = view->m_treffer.rcLadeflaeche;
    // Outside the load area, where no load covers them, lined up with the load's front and upper edge.
    EXPECT_EQ(view->m_treffer.rcBtnX.left(), last.left());
    // The x button lies above the load area and the y button to its left, both within the widget.
    EXPECT_LT(view->m_treffer.rcBtnX.bottom(), la.top());
    EXPECT_EQ(view->m_treffer.rcBtnY.top(), last.top());
    EXPECT_LT(view->m_treffer.rcBtnY.right(), la.left());
    EXPECT_GE(view->m_treffer.rcBtnY.left(), 0);
    EXPECT_GE(view->m_treffer.rcBtnX.top(), 0);

    // A click on the x button: the slider opens over it and the typed value goes into its edit.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->m_treffer.rcBtnX.center());
    CWndSlider* sx = EchteRegler::Fenster(view->GetReglerX());
    ASSERT_TRUE(sx);
    ASSERT_EQ(QApplication::focusWidget(), sx->Edit());
    QTest::keyClicks(sx->Edit(), QStringLiteral("2500"));
    // Tab applies it, opens the y slider beside it and goes on into that one.
    QTest::keyClick(sx->Edit(), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(p->m_dPosX, 2.5);
    CWndSlider* sy = EchteRegler::Fenster(view->GetRegler());
    ASSERT_TRUE(sy);
    EXPECT_EQ(EchteRegler::Fenster(view->GetReglerX()), sx);
    ASSERT_EQ(QApplication::focusWidget(), sy->Edit());
    QTest::keyClicks(sy->Edit(), QStringLiteral("300"));
    // Tab back into the x slider opens nothing more.
    QTest::keyClick(sy->Edit(), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(p->m_dPosY, 0.3);
    EXPECT_EQ(QApplication::focusWidget(), sx->Edit());
    EXPECT_EQ(CWndSlider::OpenCount(), 2);
    // Return applies what was typed and closes the fields: the user is done with them.
    QTest::keyClicks(sx->Edit(), QStringLiteral("1750"));
    // Return applies 1750 mm as 1.75 m and closes both fields, not only the one typed into.
    QTest::keyPress(sx->Edit(), Qt::Key_Return); // no release: the window is gone
    EXPECT_DOUBLE_EQ(p->m_dPosX, 1.75);
    EXPECT_FALSE(view->GetReglerX());
    EXPECT_FALSE(view->GetRegler());
    EXPECT_EQ(CWndSlider::OpenCount(), 0);
}

// An open position field stays at its button when its load moves, and closes when its load is no
// longer the current one.
TEST_F(PlanBefehleTest, APositionFieldFollowsItsLoadOrCloses)
{
    EchteRegler regler{run};
    view->show();
    view->activateWindow();
    QCoreApplication::processEvents();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    Aktuell(p);
    view->RenderFrame();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->m_treffer.rcBtnX.center());
    CWndSlider* sx = EchteRegler::Fenster(view->GetReglerX());
    ASSERT_TRUE(sx);
    // The field's top left sits 2 px left of and 1 px above the button's top left, with the point
    // mapped from viewport to view coordinates.
    const auto amKnopf = [&] {
        return sx->geometry().topLeft() ==
               view->viewport()->mapTo(view.get(), view->m_treffer.rcBtnX.topLeft() + QPoint(-2, -1));
    };
    EXPECT_TRUE(amKnopf());
    const int xVorher = view->m_treffer.rcBtnX.left();
    // The arrow keys in the field move the load by a step of its digit; the field goes along.
    sx->Edit()->setSelection(0, 1);
    QTest::keyClick(sx->Edit(), Qt::Key_Up);
    EXPECT_GT(p->m_dPosX, 3.0);
    view->RenderFrame();
    QCoreApplication::processEvents();
    EXPECT_GT(view->m_treffer.rcBtnX.left(), xVorher);
    EXPECT_TRUE(amKnopf());
    // Without a current load there is no button, and the field closes.
    view->ClearAktuell(true);
    view->RenderFrame();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->GetReglerX());
    EXPECT_EQ(CWndSlider::OpenCount(), 0);
}

// The mass command gives the keyboard focus to the new mass field, so typing 750 and pressing
// Return sets 0.75 t.
TEST_F(PlanBefehleTest, TheMassCommandGivesTheKeyboardToTheMassSlider)
{
    EchteRegler regler{run};
    view->show();
    view->activateWindow();
    QCoreApplication::processEvents();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    p->m_bSelected = 1;
    Aktuell(p);
    view->OnBefehl(Befehle::kCmdMasse);
    CWndSlider* s = EchteRegler::Fenster(view->GetRegler());
    ASSERT_TRUE(s);
    ASSERT_EQ(QApplication::focusWidget(), s->Edit());
    QTest::keyClicks(s->Edit(), QStringLiteral("750"));
    QTest::keyPress(s->Edit(), Qt::Key_Return); // no release: the window is gone
    EXPECT_DOUBLE_EQ(p->m_dMasse, 0.75);
    EXPECT_FALSE(view->GetRegler());
}

// The plan's fields typed into and closed by Return (the mass field of the mass key, the position fields
// of the buttons beside the current load) keep a refused entry with its note under the field, in either
// language, until it is corrected (then Return takes it and closes the field) or dropped with Esc.
TEST_F(PlanBefehleTest, APlanFieldKeepsARefusedEntryWithItsNoteUntilCorrectedOrDropped)
{
    EchteRegler regler{run};
    view->show();
    view->activateWindow();
    QCoreApplication::processEvents();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    struct Sprache
    {
        const char* code;
        Qt::Key masseTaste;
        // The note given for the text "7,5x".
        const char* keineZahl;  // the note on "7,5x"
        const char* keineGanze; // the note on a decimal
        // A decimal written with the language's own separator, so it reads as a number but is
        // refused for not being whole.
        QString dezimal;
    };
    const Sprache sprachen[] = {
        {"EN", Qt::Key_W, "\u201c7,5x\u201d cannot be read as a number.",
         "is not a whole number. Enter a whole number from", QStringLiteral("2500.5")},
        {"DE", Qt::Key_G, "\u201e7,5x\u201c ist keine g\u00fcltige Zahl.",
         "ist keine ganze Zahl. Geben Sie eine ganze Zahl von", QStringLiteral("2500,5")},
    };
    // The field under test: mass, along or across.
    enum class Feld
    {
        Masse,
        X,
        Y
    };
    struct Fall
    {
        const char* name;
        Feld feld;
        const char* gut;
        std::function<double()> wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {"mass", Feld::Masse, "750", [&] { return p->m_dMasse; }, 0.75},
        {"along", Feld::X, "2500", [&] { return p->m_dPosX; }, 2.5},
        {"across", Feld::Y, "300", [&] { return p->m_dPosY; }, 0.3},
    };
    for (const Sprache& sprache : sprachen) {
        SCOPED_TRACE(sprache.code);
        // The module is switched for this loop pass only, and the notes and the mass key follow
        // it.
        const ScopedLanguageModule modul(QString::fromLatin1(sprache.code));
        ASSERT_TRUE(modul.Module());
        for (const Fall& fall : faelle) {
            for (bool bEsc : {false, true}) {
                SCOPED_TRACE(std::string(fall.name) + (bEsc ? ", dropped with Esc" : ", corrected"));
                // Every pass starts from the same load state, so no pass depends on how the
                // previous one ended.
                p->m_dMasse = p->m_dSPMasse = 0.5;
                p->m_dPosX = 3.0;
                p->m_dPosY = 0.5;
                p->m_bSelected = 1;
                Aktuell(p);
                view->RenderFrame();
                IValueSlider* pFeld = nullptr;
                if (fall.feld == Feld::Masse) {
                    // The language's weight key opens the mass field once its posted event is
                    // handled.
                    Taste(sprache.masseTaste);
                    QCoreApplication::sendPostedEvents(view.get());
                    pFeld = view->GetRegler();
                } else {
                    const QRect knopf =
                        fall.feld == Feld::X ? view->m_treffer.rcBtnX : view->m_treffer.rcBtnY;
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, knopf.center());
                    pFeld = fall.feld == Feld::X ? view->GetReglerX() : view->GetRegler();
                }
                // QPointer turns null when the field's widget is destroyed, so EXPECT_FALSE(s)
                // below shows that the field closed.
                QPointer<CWndSlider> s = EchteRegler::Fenster(pFeld);
                ASSERT_TRUE(s);
                ASSERT_EQ(QApplication::focusWidget(), s->Edit());
                const double vorher = fall.wert();
                for (const QString& falsch : {QStringLiteral("7,5x"), sprache.dezimal}) {
                    s->Edit()->selectAll();
                    QTest::keyClicks(s->Edit(), falsch);
                    QTest::keyPress(s->Edit(), Qt::Key_Return); // no release: a closed field is gone
                    ASSERT_TRUE(s) << "the field stays open";
                    EXPECT_EQ(s->Edit()->text(), falsch) << "with the typed text";
                    EXPECT_DOUBLE_EQ(fall.wert(), vorher) << "nothing taken";
                    EXPECT_EQ(QApplication::focusWidget(), s->Edit());
                    ASSERT_TRUE(s->RefusalNote()) << "the note shows";
                    const QString note = s->RefusalNote()->text();
                    EXPECT_TRUE(note.contains(QString::fromUtf8(
                        falsch == sprache.dezimal ? sprache.keineGanze : sprache.keineZahl)))
                        << note.toStdString();
                }
                if (bEsc) {
                    QTest::keyPress(s->Edit(), Qt::Key_Escape);
                    EXPECT_FALSE(s);
                    EXPECT_DOUBLE_EQ(fall.wert(), vorher);
                } else {
                    s->Edit()->selectAll();
                    QTest::keyClicks(s->Edit(), QString::fromLatin1(fall.gut));
                    // The note goes as soon as the text is corrected, before Return.
                    EXPECT_FALSE(s->RefusalNote()) << "the note goes as the text is corrected";
                    QTest::keyPress(s->Edit(), Qt::Key_Return);
                    EXPECT_FALSE(s) << "Return takes a good entry and closes the field";
                    EXPECT_NEAR(fall.wert(), fall.erwartet, 1e-9);
                }
                EXPECT_EQ(CWndSlider::OpenCount(), 0);
                // Closes anything still open, so the next pass opens a new field.
                view->SchliesseRegler();
            }
        }
    }
}

// Esc and the view's own closing drop the typed text, while a press elsewhere in the view and
// Close apply it: 1250 kg becomes 1.25 t.
TEST_F(PlanBefehleTest, ARealSliderClosesApplyingOnlyWhereItShould)
{
    EchteRegler regler{run};
    view->show();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    enum class Weg
    {
        Esc,
        DruckDaneben,
        Close,
        ViewSchliesst
    };
    struct Fall
    {
        const char* name;
        Weg weg;
        double erwartet;
    };
    for (const Fall& fall : {Fall{"Esc drops the text", Weg::Esc, 0.5},
                             Fall{"a press elsewhere applies it", Weg::DruckDaneben, 1.25},
                             Fall{"Close applies it", Weg::Close, 1.25},
                             Fall{"the view closing drops it", Weg::ViewSchliesst, 0.5}}) {
        SCOPED_TRACE(fall.name);
        p->m_dMasse = p->m_dSPMasse = 0.5;
        p->m_bSelected = 1;
        Aktuell(p);
        view->OnBefehl(Befehle::kCmdMasse);
        CWndSlider* s = EchteRegler::Fenster(view->GetRegler());
        ASSERT_TRUE(s);
        s->Edit()->setText(QStringLiteral("1250"));
        switch (fall.weg) {
        case Weg::Esc:
            QTest::keyPress(s->Edit(), Qt::Key_Escape);
            break;
        case Weg::DruckDaneben:
            // A click in the view's viewport away from the field, which applies the entry.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
            break;
        case Weg::Close:
            view->GetRegler()->Close();
            break;
        case Weg::ViewSchliesst:
            view->SchliesseRegler();
            break;
        }
        EXPECT_DOUBLE_EQ(p->m_dMasse, fall.erwartet);
        EXPECT_FALSE(view->GetRegler());
        EXPECT_EQ(CWndSlider::OpenCount(), 0);
    }
}

// Two real fields opened together sit at their buttons and share one size. The placement colour
// set on a field is returned, values show in mm, and deleting the view removes both fields.
TEST_F(PlanBefehleTest, RealSlidersShowThePlacementColourAndGoWithTheView)
{
    EchteRegler regler{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    Aktuell(p);
    // Buttons placed by hand, so the expected window places can be computed from known rectangles.
    view->m_treffer.rcBtnX = QRect(300, 100, 24, 14);
    view->m_treffer.rcBtnY = QRect(200, 300, 24, 14);
    const double x = p->m_dPosX, y = view->GetAuswahlY();
    view->ShowPositionsSlider(&x, &y, 3);
    CWndSlider* sx = EchteRegler::Fenster(view->GetReglerX());
    CWndSlider* sy = EchteRegler::Fenster(view->GetRegler());
    ASSERT_TRUE(sx && sy);
    EXPECT_EQ(CWndSlider::OpenCount(), 2);
    // Each window sits at its button, its size kept.
    const QSize gross = sx->size();
    // The x field goes 2 px left of and 1 px above its button: (300, 100) gives (298, 99).
    EXPECT_EQ(sx->geometry().topLeft(), view->viewport()->mapTo(view.get(), QPoint(298, 99)));
    // The y field's top right meets its button's right edge 200 + 24 - 1 = 223, one pixel above
    // its top at 299.
    EXPECT_EQ(sy->geometry().topRight(), view->viewport()->mapTo(view.get(), QPoint(223, 299)));
    EXPECT_EQ(sy->size(), gross);
    const COLORREF frei = CQOR2View::GetStatusFarbe(view->GetGestenZustand().nPlatzStatus);
    EXPECT_EQ(view->GetReglerX()->SetEditBkColor(frei), frei);
    EXPECT_DOUBLE_EQ(view->GetReglerX()->GetValue(), 3.0);
    view->GetReglerX()->SetValue(2.0);
    // 2.0 m shows as 2000 in the field.
    EXPECT_EQ(sx->Edit()->text(), QStringLiteral("2000"));
    // The view goes with both sliders open: nothing is left behind or freed twice.
    view.reset();
    EXPECT_EQ(CWndSlider::OpenCount(), 0);
}

namespace {

// Offers what the view puts in and answers with the test's values, or cancels.
class FsmDialoge : public IPlanDialogs
{
public:
    // The installation ties this object to the run as its plan dialogs for as long as the object
    // lives.
    explicit FsmDialoge(ProgramRun& run) : m_installation(run, *this) {}
    bool EditFsm(QWidget*, FsmValues& values) override
    {
        angeboten = values;
        if (!bOk)
            return false;
        values = antwort;
        return true;
    }
    bool bOk = true;
    FsmValues angeboten, antwort;

private:
    ServiceInstallation<IPlanDialogs> m_installation;
};

} // namespace

// The form-fit edit offers where the item rests and what it currently holds. A cancel changes
// nothing, and OK takes every value back into the item with one redraw.
TEST_F(PlanBefehleTest, FormFitEditOffersWhereItLiesAndTakesBackOnlyOnOk)
{
    FsmDialoge dialoge{run};
    // A wedge 0.01 m from the front, which the edit finds resting against the front wall.
    tagLGINFO* p = Last("Wedge", 0.01, 0.0, 0.05, LADUNGTYP_FSM_FIRST);
    p->m_dLaenge = 0.2;
    p->m_dBreite = 2.4;
    p->m_strZusatzText = "old";
    dialoge.antwort.strName = "New wedge";
    dialoge.antwort.dHoehe = 0.7;
    dialoge.antwort.dMasse = 0.08;
    dialoge.antwort.strText = "new";
    dialoge.antwort.nZellen = 5;
    dialoge.antwort.nSeite = 1;
    dialoge.antwort.nKontakt = 2;

    dialoge.bOk = false;
    view->SetHover(p);
    view->OnBefehl(Befehle::kCmdFsmBearbeiten);
    // Resting on the front wall: side 3 against the boundary found, the height of that side offered;
    // the chosen side, contact kind and cells are still the item's own.
    EXPECT_EQ(dialoge.angeboten.nKatSeite, 3);
    EXPECT_EQ(dialoge.angeboten.nKatKontakt, 1);
    int nAnzahl = 0, nBelegt = -1;
    GetFsmRaster(*view->GetFahrzeug(), *p, 3, &nAnzahl, &nBelegt);
    EXPECT_EQ(dialoge.angeboten.nKatZellen, nBelegt);
    EXPECT_EQ(dialoge.angeboten.nSeite, 0);
    EXPECT_EQ(dialoge.angeboten.nKontakt, 0);
    EXPECT_EQ(dialoge.angeboten.nZellen, 0);
    EXPECT_FALSE(dialoge.angeboten.rcAnker.isEmpty());
    // 1.2 is compared as float widened to double, since that is how the offered height comes out.
    EXPECT_DOUBLE_EQ(dialoge.angeboten.dHoehe, static_cast<double>(1.2f));
    EXPECT_EQ(dialoge.angeboten.strText, "old");
    EXPECT_EQ(p->m_strName, "Wedge");
    EXPECT_EQ(p->m_strZusatzText, "old");

    dialoge.bOk = true;
    const int n = host.nNeuGezeichnet;
    view->OnBefehl(Befehle::kCmdFsmBearbeiten);
    EXPECT_EQ(p->m_strName, "New wedge");
    EXPECT_DOUBLE_EQ(p->m_dHoehe, 0.7);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 0.08);
    EXPECT_EQ(p->m_strZusatzText, "new");
    // The dialog's 5 cells land in m_nZusatzInt.
    EXPECT_EQ(p->m_nZusatzInt, 5);
    EXPECT_EQ(p->GetFsmSeite(), 1);
    // The contact kind is kept in bits 12 to 14 of m_nState.
    EXPECT_EQ((p->m_nState >> 12) & 7, 2);
    EXPECT_EQ(host.nNeuGezeichnet, n + 1);
}

namespace {

// Records the caption the document gives its window.
class TitelHost : public DocumentHost
{
public:
    void SetFrameTitle(const std::string& title) override { letzterTitel = title; }
    std::string letzterTitel;
};

// Records the name the view offers and always answers OK with the test's name.
class NamensDialoge : public IPlanDialogs
{
public:
    explicit NamensDialoge(ProgramRun& run) : m_installation(run, *this) {}
    bool EditName(QWidget*, std::string& name) override
    {
        angeboten = name;
        name = antwort;
        return true;
    }
    std::string angeboten, antwort;

private:
    ServiceInstallation<IPlanDialogs> m_installation;
};

} // namespace

// Renaming two loads to "Drum", a name one other load already has, numbers that load first: the
// existing Drum gets 1 and the renamed ones 2 and 3. The selection is cleared, and the caption
// shows the change at once.
TEST_F(PlanBefehleTest, RenameToANameBorneOnceNumbersThatLoadFirst)
{
    NamensDialoge dialoge{run};
    tagLGINFO* einzeln = Last("Drum", 0.0, 0.0, 0.2);
    tagLGINFO* a = Last("Box", 2.0, 0.0, 0.2);
    tagLGINFO* b = Last("Box", 4.0, 0.0, 0.2);
    a->m_bSelected = b->m_bSelected = 1;
    dialoge.antwort = "Drum";
    // The document writes its caption through TitelHost only during the command; the counting host
    // comes back afterwards.
    TitelHost titel;
    doc.SetHost(&titel);
    view->OnBefehl(Befehle::kCmdUmbenennen);
    doc.SetHost(&host);
    // The caption marks the change at once.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(titel.letzterTitel.find("*]"), std::string::npos) << titel.letzterTitel;
    // With both selected loads named "Box", the dialog is offered "Box".
    EXPECT_EQ(dialoge.angeboten, "Box");
    EXPECT_EQ(einzeln->m_nNummer, 1);
    EXPECT_EQ(a->m_strName, "Drum");
    EXPECT_EQ(a->m_nNummer, 2);
    EXPECT_EQ(b->m_nNummer, 3);
    EXPECT_EQ(Plan().CountSelectedLgInfo(true), 0);

    // Renumbering from the right-clicked load: the loads of its name count from 1 again.
    a->m_nNummer = 7;
    view->SetKontext(b);
    view->OnBefehl(Befehle::kCmdUmnummerieren);
    EXPECT_EQ(einzeln->m_nNummer, 1);
    EXPECT_EQ(a->m_nNummer, 2);
    EXPECT_EQ(b->m_nNummer, 3);
}

namespace {

// Records what the document tells its window: the views' updates, the redraws and the caption.
class MeldeHost : public DocumentHost
{
public:
    void UpdateAllViews(UpdateHinweis eHinweis, bool) override { hints.push_back(eHinweis); }
    void RedrawViews() override { ++nNeuZeichnen; }
    void SetFrameTitle(const std::string& title) override { letzterTitel = title; }
    // How many times one hint was sent since the list was last cleared.
    int Anzahl(UpdateHinweis eHinweis) const { return int(std::count(hints.begin(), hints.end(), eHinweis)); }
    std::vector<UpdateHinweis> hints;
    int nNeuZeichnen = 0;
    std::string letzterTitel;
};

// The name and weight forms, answering what the test set.
class FormDialoge : public IPlanDialogs
{
public:
    explicit FormDialoge(ProgramRun& run) : m_installation(run, *this) {}
    bool EditName(QWidget*, std::string& name) override
    {
        name = strName;
        return true;
    }
    bool EditGewicht(QWidget*, double& dTonnen) override
    {
        dTonnen = dGewicht;
        return true;
    }
    std::string strName;
    double dGewicht = 0.0;

private:
    ServiceInstallation<IPlanDialogs> m_installation;
};

} // namespace

// Deleting, renaming and weighing the selection, by each way to the edit, leave the same plan, mark the
// plan and the document, put the caption's mark and tell every view of one recalculation; a form left
// as it was marks and tells nothing.
TEST_F(PlanBefehleTest, EachFormEditOfTheLoadsMarksAndTellsTheSameOnEveryWay)
{
    FormDialoge dialoge{run};
    MeldeHost melde;
    doc.SetHost(&melde);
    tagLGINFO* a = nullptr;
    tagLGINFO* b = nullptr;
    // One text per plan state: name, number and mass of each load, in plan order, so two ways can
    // be compared as strings.
    const auto namen = [&] {
        std::string s;
        for (const tagLGINFO* p : Plan().GetLgInfos())
            s += p->m_strName + std::to_string(p->m_nNummer) + "/" + std::to_string(p->m_dMasse) + " ";
        return s;
    };
    const auto beideGewaehlt = [&] { a->m_bSelected = b->m_bSelected = 1; };
    struct Weg
    {
        const char* name;
        const char* art; // ways of one kind leave the same plan
        std::function<void()> tun;
    };
    // Three ways to delete, one to rename and two to set the mass of several loads; the kind names
    // which results must be equal.
    const std::vector<Weg> wege = {
        {"delete by the menu", "delete", [&] { view->OnBefehl(Befehle::kCmdLoeschen); }},
        {"delete by the ribbon", "delete", [&] { view->OnBefehl(Befehle::kCmdLoeschenOhneMenue); }},
        {"delete by the Delete key", "delete", [&] { Taste(Qt::Key_Delete); }},
        {"rename by the menu", "rename", [&] { view->OnBefehl(Befehle::kCmdUmbenennen); }},
        {"mass of several by the menu", "mass", [&] { view->OnBefehl(Befehle::kCmdMasse); }},
        {"mass of several by the weight key", "mass",
         [&] {
             Taste(Qt::Key_W);
             QCoreApplication::sendPostedEvents(view.get());
         }},
    };
    std::map<std::string, std::string> ergebnis;
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        Plan().m_LgInfos.clear();
        Last("Drum", 0.0, 0.0, 0.2);
        a = Last("Box", 2.0, 0.0, 0.2, 0, 1);
        b = Last("Box", 4.0, 0.0, 0.2, 0, 2);
        beideGewaehlt();
        dialoge.strName = "Crate";
        dialoge.dGewicht = 1.5;
        view->bAntwort = true;
        // Clears the plan's and the document's changed marks, so each way has to set them itself.
        MarkenTestZugang::Setze(Plan(), false);
        doc.LoescheMarken();
        melde.hints.clear();
        melde.nNeuZeichnen = 0;
        melde.letzterTitel.clear();
        weg.tun();
        const std::string plan = namen();
        // The plan before the edit; the edit must leave a different one.
        EXPECT_NE(plan, "Drum-1/0.200000 Box1/0.200000 Box2/0.200000 ");
        if (ergebnis.count(weg.art)) {
            EXPECT_EQ(plan, ergebnis[weg.art]);
        }
        ergebnis[weg.art] = plan;
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(Plan().IsModified());
        EXPECT_NE(melde.letzterTitel.find(" *]"), std::string::npos) << melde.letzterTitel;
        EXPECT_EQ(melde.Anzahl(UpdateHinweis::kNeuBerechnet), 1);
        EXPECT_GE(melde.nNeuZeichnen + melde.Anzahl(UpdateHinweis::kNeuZeichnen), 1);
    }
    // Deleting both boxes leaves the Drum, whose number is then 0.
    EXPECT_EQ(ergebnis["delete"], "Drum0/0.200000 ");
    EXPECT_EQ(ergebnis["mass"], "Drum-1/0.200000 Box1/1.500000 Box2/1.500000 ");

    // The same name and the same mass change nothing.
    for (const auto& tun : std::vector<std::function<void()>>{[&] {
                                                                  dialoge.strName = "Box";
                                                                  view->OnBefehl(Befehle::kCmdUmbenennen);
                                                              },
                                                              [&] {
                                                                  beideGewaehlt();
                                                                  dialoge.dGewicht = 1.5;
                                                                  view->OnBefehl(Befehle::kCmdMasse);
                                                              }}) {
        Plan().m_LgInfos.clear();
        Last("Drum", 0.0, 0.0, 0.2);
        a = Last("Box", 2.0, 0.0, 1.5, 0, 1);
        b = Last("Box", 4.0, 0.0, 1.5, 0, 2);
        beideGewaehlt();
        MarkenTestZugang::Setze(Plan(), false);
        doc.LoescheMarken();
        melde.hints.clear();
        melde.nNeuZeichnen = 0;
        melde.letzterTitel.clear();
        tun();
        EXPECT_EQ(namen(), "Drum-1/0.200000 Box1/1.500000 Box2/1.500000 ");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_FALSE(Plan().IsModified());
        EXPECT_TRUE(melde.hints.empty());
        EXPECT_EQ(melde.nNeuZeichnen, 0);
        EXPECT_TRUE(melde.letzterTitel.empty());
    }
    doc.SetHost(&host);
}

// Tab switches the plan between the truck and its drawbar trailer and a second Tab goes back,
// while on a semitrailer tractor with its semitrailer Tab keeps the same vehicle.
TEST(PlanTab, TabSwitchesBetweenTruckAndDrawbarTrailerOnly)
{
    EnglishModule module;
    const auto laden = [](const char* t) { return LoadSampleVehicle(t); };
    struct Fall
    {
        const char* zug;
        const char* anh;
        bool bWechsel;
    };
    for (const Fall& fall : {Fall{"LKW", "GDA", true}, Fall{"SZM", "SAH", false}}) {
        SCOPED_TRACE(fall.anh);
        auto z = laden(fall.zug);
        auto a = laden(fall.anh);
        ASSERT_TRUE(z && a);
        CoupleInFront(*a, std::move(z)); // the document owns both
        CQOR1Doc doc;
        doc.SetFahrzeug(a.release());
        doc.OnDocumentOpened();
        CQOR2View view(&doc);
        const CFahrzeug* vorher = view.GetFahrzeug();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &tab);
        EXPECT_EQ(view.GetFahrzeug() != vorher, fall.bWechsel);
        QCoreApplication::sendEvent(&view, &tab);
        EXPECT_EQ(view.GetFahrzeug(), vorher);
    }
}

namespace {

// Records the distance each alignment popup is opened with.
class AusrichtDialoge : public IPlanDialogs
{
public:
    explicit AusrichtDialoge(ProgramRun& run) : m_installation(run, *this) {}
    void ShowAlignPopup(QWidget*, QPoint, double dDistance) override { abstaende.push_back(dDistance); }
    std::vector<double> abstaende;

private:
    ServiceInstallation<IPlanDialogs> m_installation;
};

} // namespace

// The alignment command opens its popup even with no selection, giving -1.0, and gives the
// selected load's x of 3.0 once there is one. The popup's message then moves the selection to the
// chosen side's distance.
TEST_F(PlanBefehleTest, AlignPopupGetsTheDistanceAndItsMessageMovesTheSelection)
{
    AusrichtDialoge dialoge{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.5);
    view->OnBefehl(Befehle::kCmdAusrichten);
    p->m_bSelected = 1;
    view->OnBefehl(Befehle::kCmdAusrichten);
    ASSERT_EQ(dialoge.abstaende.size(), 2u);
    EXPECT_DOUBLE_EQ(dialoge.abstaende[0], -1.0);
    EXPECT_NEAR(dialoge.abstaende[1], 3.0, 1e-9);

    struct Fall
    {
        int nSeite;
        double dWert;
        double x, y;
    };
    // Side 1 to 0.1 m from side A; side 0 to 2.0 m from the front; side 9 does nothing.
    for (const Fall& f : {Fall{1, 0.1, 3.0, 0.1}, Fall{0, 2.0, 2.0, 0.1}, Fall{9, 1.0, 2.0, 0.1}}) {
        SCOPED_TRACE(f.nSeite);
        PlanAusrichtEvent e(f.nSeite, f.dWert);
        QCoreApplication::sendEvent(view.get(), &e);
        EXPECT_NEAR(p->m_dPosX, f.x, 1e-9);
        EXPECT_NEAR(p->m_dPosY, f.y, 1e-9);
    }
}

// Commands sent as CommandEvents, as the strip's buttons send them, reach the same handlers as
// OnBefehl: help is counted and the ramp mode flips.
TEST_F(PlanBefehleTest, StripButtonsReachTheView)
{
    CommandEvent hilfe(Befehle::kCmdAnsichtHilfe);
    QCoreApplication::sendEvent(view.get(), &hilfe);
    EXPECT_EQ(view->nHilfe, 1);
    const bool bRampe = view->m_bRampenModus;
    CommandEvent rampe(Befehle::kCmdRampe);
    QCoreApplication::sendEvent(view.get(), &rampe);
    EXPECT_NE(view->m_bRampenModus, bRampe);
}

// The usable-area dialog is shown the stored values and its result is taken whole or not at all.
// Cancel, no change, or a negative length leave the area untouched and the document unmarked; grid
// counts alone or a new front border are taken and mark it.
TEST_F(PlanBefehleTest, UsableAreaDialogTakesEveryChangeAndNothingAsShown)
{
    ScriptedPlanDialogs dialogs{run};
    CFahrzeug& f = *doc.GetFahrzeug();
    const SNutzbareLF alt = f.m_NutzLF;
    struct Fall
    {
        const char* was;
        bool bAbbruch;
        double dVorn;
        // A negative front length comes with changed grid counts, so the refusal shows that even
        // the valid counts are dropped along with it.
        int nRasterDazu; // added to each grid count
        bool bUebernommen;
    };
    const Fall faelle[] = {{"cancelled", true, alt.m_dRand[0] + 0.2, 0, false},
                           {"as shown", false, alt.m_dRand[0], 0, false},
                           {"not a length", false, -0.5, 1, false},
                           {"grid counts only", false, alt.m_dRand[0], 1, true},
                           {"front border", false, alt.m_dRand[0] + 0.2, 0, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Each case starts from the stored area with the document unmarked, so IsModified shows
        // only this case's effect.
        doc.LoescheMarken();
        f.SetNutzbareLF(alt);
        dialogs.m_bCancel = fall.bAbbruch;
        for (int i = 0; i < 4; ++i) {
            dialogs.m_nutzLF.dLaengen[i] = alt.m_dRand[i];
            dialogs.m_nutzLF.fWerte[i] = alt.m_fWert[i];
            dialogs.m_nutzLF.nWerte[i] = alt.m_nRaster[i] + fall.nRasterDazu;
        }
        dialogs.m_nutzLF.dLaengen[0] = fall.dVorn;
        EXPECT_TRUE(view->OnBefehl(Befehle::kCmdNutzbareLFPlan));
        // The dialog is always shown the stored front border, never the case's value.
        EXPECT_DOUBLE_EQ(dialogs.m_nutzLFGezeigt.dLaengen[0], alt.m_dRand[0]);
        EXPECT_EQ(doc.IsModified(), fall.bUebernommen);
        if (fall.bUebernommen) {
            EXPECT_DOUBLE_EQ(f.m_NutzLF.m_dRand[0], fall.dVorn);
            EXPECT_DOUBLE_EQ(f.GetRandabstand(0), fall.dVorn);
            EXPECT_EQ(f.m_NutzLF.m_nRaster[3], alt.m_nRaster[3] + fall.nRasterDazu);
            // The plan places by the grid counts typed, not by those read from the file.
            EXPECT_EQ(f.GetRasterAnzahl(4), alt.m_nRaster[3] + fall.nRasterDazu);
        } else {
            EXPECT_TRUE(f.m_NutzLF == alt);
        }
    }
}

// An overhang frees the border on its side, setting it to 0, while the stored usable area stays as
// it was and every load keeps its place on the vehicle. Turning the overhangs off restores the
// stored borders.
TEST_F(PlanBefehleTest, OverhangsFreeTheirBordersAndNoLoadMovesOnTheVehicle)
{
    ScriptedPlanDialogs dialogs{run};
    CFahrzeug& f = *doc.GetFahrzeug();
    for (int i = 0; i < 4; ++i)
        f.m_NutzLF.m_dRand[i] = 0.05 * (i + 1);
    tagLGINFO* p = Last("A", 1.0, 0.5, 1.0);
    CPlanAnzeige(Plan()).SetRasterSeite(2);
    struct Fall
    {
        int nFlag;
        double werte[4];
        double raender[4]; // the current borders afterwards
    };
    // The cases show the two orders: the overhang values go front, rear, side B, side A, and the
    // borders go front, side A, rear, side B. For example, the value at index 2 frees border 3.
    const Fall faelle[] = {
        {1, {0.3, 0.0, 0.2, 0.0}, {0.0, 0.1, 0.15, 0.0}},  // front and side B freed
        {1, {0.0, 0.4, 0.0, 0.1}, {0.05, 0.0, 0.0, 0.2}},  // rear and side A freed
        {0, {0.3, 0.3, 0.3, 0.3}, {0.05, 0.1, 0.15, 0.2}}, // flag off: base borders, no overhang
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nFlag * 100 + fall.raender[0] * 10);
        // Where the load stands on the vehicle.
        const double x = p->m_dPosX + f.GetRandabstand(0), y = p->m_dPosY + f.GetRandabstand(1);
        dialogs.m_nUeberstandFlag = fall.nFlag;
        for (int i = 0; i < 4; ++i)
            dialogs.m_dUeberstand[i] = fall.werte[i];
        EXPECT_TRUE(view->OnBefehl(Befehle::kCmdUeberstand));
        // The placing borders follow from the stored usable area, which the overhangs leave as it is.
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(f.GetRandabstand(i), fall.raender[i]) << i;
            EXPECT_DOUBLE_EQ(f.m_NutzLF.m_dRand[i], 0.05 * (i + 1)) << i;
        }
        EXPECT_EQ(f.HasUeberstand(), fall.nFlag != 0);
        EXPECT_NEAR(p->m_dPosX + f.GetRandabstand(0), x, 1e-12);
        EXPECT_NEAR(p->m_dPosY + f.GetRandabstand(1), y, 1e-12);
        EXPECT_TRUE(doc.IsModified());
    }
}

// Each of the 14 step commands stores its step in the plan without marking the document. The
// context menu's step submenu then shows that step in its title and ticks only that item, and a
// step not in the list ticks the first.
TEST_F(PlanBefehleTest, GridStepCommandsStoreTheStepAndTheMenuMarksIt)
{
    Last("Box", 3.0, 0.5, 0.75);
    view->RenderPicture(QSize(1400, 700));
    const QPoint leer(view->m_treffer.rcLadeflaeche.left() + 5, view->m_treffer.rcLadeflaeche.top() + 5);
    Taste(Qt::Key_A);
    QString fehler;
    ASSERT_TRUE(MenuResource::Load(245, &fehler)) << fehler.toStdString();
    const int schritte[] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50, 75, 100};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(schritte[i]);
        doc.LoescheMarken();
        // The step commands are consecutive ids from kCmdRasterSchritt, in the order of schritte.
        ASSERT_TRUE(view->OnBefehl(Befehle::kCmdRasterSchritt + i));
        EXPECT_EQ(Plan().m_nRasterSchritt, schritte[i]);
        EXPECT_FALSE(doc.IsModified()) << "no file keeps the grid step: it is no change";
        std::unique_ptr<QMenu> m(view->KontextMenu(leer));
        ASSERT_TRUE(m);
        QMenu* popup =
            qobject_cast<QMenu*>(MenuResource::FindAction(m.get(), Befehle::kCmdRasterSchritt)->parent());
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isEnabled());
        EXPECT_EQ(popup->title().toStdString(), FormatResChecked(27, {schritte[i]}));
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(MenuResource::FindAction(m.get(), Befehle::kCmdRasterSchritt + k)->isChecked(), k == i)
                << k;
    }
    // A step without an item marks the first.
    Plan().m_nRasterSchritt = 7;
    std::unique_ptr<QMenu> m(view->KontextMenu(leer));
    ASSERT_TRUE(m);
    EXPECT_TRUE(MenuResource::FindAction(m.get(), Befehle::kCmdRasterSchritt)->isChecked());
}

// Copy starts a copy drag by a posted event at the selection's centre, and the next click places
// the copy where the pointer is. The source stays put, and without a selection nothing starts.
TEST_F(PlanBefehleTest, CopyCommandStartsACopyDragThatTheNextClickPlaces)
{
    view->show();
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.75);
    p->m_bSelected = 1;
    Aktuell(p);
    view->RenderPicture(view->viewport()->size());
    const QPoint mitte = view->GetAuswahlMittelpunkt();
    EXPECT_EQ(mitte, view->GetGuiLg().at(p).rc.center());
    ASSERT_TRUE(view->OnBefehl(Befehle::kCmdKopieren));
    // The drag starts only once the posted move event is handled.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(view->GetGesten().IsAktiv()) << "the posted move started the drag";
    EXPECT_TRUE(view->GetGesten().IsKopie());
    // Two metres further back, where the area is free, the click places the copy.
    const QPoint ziel = mitte + QPoint(view->MetresToPixels(2.0), 0);
    QMouseEvent bewegt(QEvent::MouseMove, QPointF(ziel), view->viewport()->mapToGlobal(QPointF(ziel)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &bewegt);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ziel);
    EXPECT_FALSE(view->GetGesten().IsAktiv());
    ASSERT_EQ(Anzahl(), 2u);
    EXPECT_DOUBLE_EQ(p->m_dPosX, 3.0) << "the source stays";
    double xKopie = 0.0;
    for (tagLGINFO* q : Plan().GetLgInfos())
        if (q != p)
            xKopie = q->m_dPosX;
    // The 0.1 tolerance allows for rounding the pointer position to pixels and placing on the
    // step.
    EXPECT_NEAR(xKopie, 5.0, 0.1);

    EXPECT_TRUE(view->stopps.empty()) << "a copy placed needs no word";

    // Without a selection there is nothing to copy.
    for (tagLGINFO* q : Plan().GetLgInfos())
        q->m_bSelected = 0;
    view->ClearAktuell(true);
    view->OnBefehl(Befehle::kCmdKopieren);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(view->GetGesten().IsAktiv());
}

// When the copy has no free place at the click, no copy is made, the drag ends and one stop
// message gives the reason: one text for a single load, another for several.
TEST_F(PlanBefehleTest, ACopyClickedWhereItHasNoRoomIsRefusedWithTheReason)
{
    view->show();
    const CFahrzeug* f = doc.GetFahrzeug();
    const double L = f->GetLFLaenge(), W = f->GetLFBreite();
    // The loads cover most of the load area: their copy fits nowhere beside them.
    struct Fall
    {
        const char* name;
        int nLasten;
        quint32 nText;
    };
    for (const Fall& fall : {Fall{"one load", 1, 61573u}, Fall{"several loads", 2, 61574u}}) {
        SCOPED_TRACE(fall.name);
        Plan().m_LgInfos.clear();
        view->stopps.clear();
        // The loads fill 90% of the length from 0.05 L onward, e.g. two loads of 0.45 L each. Each
        // is 0.01 shorter than its slot and as wide as the area, so no free place is left.
        const double dLaenge = 0.9 * L / fall.nLasten;
        for (int i = 0; i < fall.nLasten; ++i) {
            tagLGINFO* p = Last(("L" + std::to_string(i)).c_str(), 0.05 * L + i * dLaenge, 0.0, 0.5);
            p->m_dLaenge = dLaenge - 0.01;
            p->m_dBreite = W;
            p->m_dSPLaenge = p->m_dLaenge / 2.0;
            p->m_dSPBreite = W / 2.0;
            p->m_bSelected = 1;
        }
        view->RenderPicture(view->viewport()->size());
        const QPoint mitte = view->GetAuswahlMittelpunkt();
        ASSERT_TRUE(view->OnBefehl(Befehle::kCmdKopieren));
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(view->GetGesten().IsKopie());
        const QPoint ziel = mitte + QPoint(view->MetresToPixels(0.3), 0);
        QMouseEvent bewegt(QEvent::MouseMove, QPointF(ziel), view->viewport()->mapToGlobal(QPointF(ziel)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &bewegt);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, ziel);
        EXPECT_FALSE(view->GetGesten().IsAktiv());
        EXPECT_EQ(Anzahl(), size_t(fall.nLasten)) << "no copy was made";
        ASSERT_EQ(view->stopps.size(), 1u);
        EXPECT_EQ(view->stopps[0], FormatS("$S $S", 2, fall.nText, 300u));
    }
}

// Without the direct flag, printing asks the dialog for page 1 to 1, and a cancel prints nothing.
// With flag bit 1 no dialog is shown and the plan goes straight to the printer; each printed PDF
// must exist and start with "%PDF".
TEST_F(PlanBefehleTest, PrintingAsksForPageOneUnlessTheDocumentPrintsDirectly)
{
    Last("Box", 3.0, 0.5, 0.75);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::pair<int, int>> gefragt;
    bool bOk = true;
    QString ziel;
    // Stands in for the print dialog: it records the page range asked for, sends the output to the
    // case's PDF and answers bOk.
    CViewDruck::SetDialogHook([&](QPrinter& printer, int nVon, int nBis) {
        gefragt.emplace_back(nVon, nBis);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ziel);
        return bOk;
    });
    struct Fall
    {
        const char* name;
        int nFlags;
        bool bOk;
        bool bGefragt;
        bool bGedruckt;
    };
    const Fall faelle[] = {
        {"dialog with page 1, printed", 0, true, true, true},
        {"dialog cancelled", 0, false, true, false},
        {"direct: no dialog", 1, true, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gefragt.clear();
        bOk = f.bOk;
        doc.m_nDruckFlags = f.nFlags;
        ziel = dir.filePath(QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        // With the direct flag no dialog runs, so the test sets the PDF output itself.
        if (f.nFlags & 1) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(ziel);
        }
        const bool bBereit = view->GetDruck().OnPreparePrinting(printer);
        EXPECT_EQ(bBereit, f.bOk);
        EXPECT_EQ(gefragt.size(), f.bGefragt ? 1u : 0u);
        if (f.bGefragt && !gefragt.empty()) {
            EXPECT_EQ(gefragt.front(), std::make_pair(1, 1));
        }
        if (bBereit) {
            EXPECT_TRUE(view->GetDruck().PrintPlan(printer));
        }
        QFile pdf(ziel);
        EXPECT_EQ(pdf.exists(), f.bGedruckt);
        if (pdf.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(pdf.read(4) == "%PDF");
        }
    }
    // The print command itself: the dialog's answer decides.
    doc.m_nDruckFlags = 0;
    bOk = true;
    ziel = dir.filePath(QStringLiteral("command.pdf"));
    view->OnBefehl(Befehle::kCmdDrucken);
    EXPECT_TRUE(QFile::exists(ziel));
    // Clears the hook, so later tests get the real dialog path again.
    CViewDruck::SetDialogHook({});
}

// The template view asks for pages 1 to 2 only when the document's flags hold 2, and otherwise for
// 1 to 1. The printer always ends on page 1, a cancel sets the document's abort mark, and the
// ruler flag follows preview.
TEST_F(PlanBefehleTest, TheTemplateViewOffersTwoPagesOnlyWhenTheDocumentAsksForThem)
{
    CQOR1View vorlage(&doc);
    std::vector<std::pair<int, int>> gefragt;
    bool bOk = true;
    CViewDruck::SetDialogHook([&](QPrinter&, int nVon, int nBis) {
        gefragt.emplace_back(nVon, nBis);
        return bOk;
    });
    struct Fall
    {
        int nFlags;
        bool bVorschau, bOk;
        int nBis;
    };
    for (const Fall& f : {Fall{0, false, true, 1}, Fall{2, true, true, 2}, Fall{2, false, false, 2}}) {
        SCOPED_TRACE(f.nFlags * 10 + (f.bOk ? 1 : 0));
        gefragt.clear();
        bOk = f.bOk;
        doc.m_nDruckFlags = f.nFlags;
        // Reset each case, so the abort mark checked below comes from this preparation only.
        doc.m_bDruckAbgebrochen = false;
        QPrinter printer;
        EXPECT_EQ(vorlage.OnPreparePrinting(printer, f.bVorschau), f.bOk);
        ASSERT_EQ(gefragt.size(), 1u);
        EXPECT_EQ(gefragt.front(), std::make_pair(1, f.nBis));
        EXPECT_EQ(printer.toPage(), 1) << "one page is printed";
        EXPECT_EQ(doc.m_bDruckAbgebrochen, !f.bOk);
        EXPECT_EQ(vorlage.GetRulerFlag(), f.bVorschau);
    }
    CViewDruck::SetDialogHook({});
}

// A position message opens the x and y sliders with its values, and a second one reuses the open
// sliders with new values. Tab passes the focus between x (kind 12) and y (kind 13) only, and a
// tab message with no window does nothing.
TEST_F(PlanBefehleTest, PositionSlidersOpenByMessageAndPassTheFocusOnTab)
{
    ScriptedSliderFactory regler{run};
    tagLGINFO* p = Last("Box", 3.0, 0.5, 0.75);
    Aktuell(p);
    QCoreApplication::postEvent(view.get(), new PositionsReglerEvent(2.0, 0.3));
    QCoreApplication::sendPostedEvents(view.get());
    // dynamic_cast yields nullptr if the view built anything other than the scripted sliders, and
    // the ASSERT then stops the test.
    auto* x = dynamic_cast<ScriptedSlider*>(view->GetReglerX());
    auto* y = dynamic_cast<ScriptedSlider*>(view->GetRegler());
    ASSERT_TRUE(x && y);
    EXPECT_DOUBLE_EQ(x->GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(y->GetValue(), 0.3);
    // Open already: the same sliders take the new values.
    QCoreApplication::postEvent(view.get(), new PositionsReglerEvent(4.0, 0.5));
    QCoreApplication::sendPostedEvents(view.get());
    EXPECT_EQ(view->GetReglerX(), x);
    EXPECT_EQ(view->GetRegler(), y);
    EXPECT_DOUBLE_EQ(x->GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(y->GetValue(), 0.5);

    // Tab: from x to y and back; a width slider and an unknown sender keep the focus where it is.
    struct Fall
    {
        const char* name;
        const QObject* sender;
        int nArt;
        int nFokusX, nFokusY;
    };
    QObject fremd;
    // Only the right sender with its own kind moves the focus: a known sender with the width kind
    // 14, or an unknown sender with kind 12, leaves it where it is.
    const Fall faelle[] = {
        {"x slider", &x->m_sender, 12, 0, 1},
        {"y slider", &y->m_sender, 13, 1, 0},
        {"width slider", &y->m_sender, 14, 0, 0},
        {"someone else", &fremd, 12, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Focus counters are reset each case, so each case counts only its own call.
        x->m_nFocus = y->m_nFocus = 0;
        view->TabZwischenReglern(f.sender, f.nArt);
        EXPECT_EQ(x->m_nFocus, f.nFokusX);
        EXPECT_EQ(y->m_nFocus, f.nFokusY);
    }
    // The slider's own message with no window does nothing.
    SliderEvent tab(SliderEvent::kTabType, nullptr);
    QCoreApplication::sendEvent(view.get(), &tab);
    EXPECT_EQ(x->m_nFocus + y->m_nFocus, 0);
}
