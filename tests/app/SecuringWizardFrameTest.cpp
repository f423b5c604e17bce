// The load-securing wizard in the running program: the main window it opens over, and every way the
// wizard ends gives the frame its commands and its close box back.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/CQORRibbonBar.h"
#include "app/RunningProgram.h"
#include "loadsecuring/CPgLgSichgPage8.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/CQORLgSicherungView.h"
#include "loadsecuring/ISecuringWizard.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/NutzflaechenBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/SicherungsStand.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/securing/CLgsMangel.h"
#include "model/securing/CLgspReport.h"
#include "model/securing/SicherungsErgebnis.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"
#include "platform/CCmdUI.h"
#include "reports/LgspsReport.h"
#include "tests/app/SampleTruckProgramTest.h"
#include "tests/support/FahrzeugStand.h"
#include "tests/support/MarkenTestZugang.h"
#include "tests/support/ProgramSandbox.h"
#include "tests/support/RecordingCmdUI.h"
#include "ui/CRibBtn.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/ProgramRun.h"
#include "ui/ScriptedMessageBoxService.h"
#include "ui/WindowHelpers.h"
#include "views/Befehle.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// New vehicle, new combination, Open, Close and Exit: what must never stay locked.
constexpr int kClose = Befehle::kCmdSchliessen;
constexpr int kFrameCommands[] = {Befehle::kCmdNeuesFahrzeug, Befehle::kCmdNeueKombination,
                                  Befehle::kCmdOeffnen, kClose, Befehle::kCmdBeenden};

class SecuringWizardFrameTest : public SampleTruckProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleTruckProgramTest::SetUp());
        m_truck = QString::fromStdString(CMainFrame::GetActiveDoc()->GetPathName());
        // The notes before securing were declined earlier in the run.
        ProgramRun::Antworten& antworten = m_program->App().GetProgramRun().GetAntworten();
        antworten.bSicherungsHinweisAus = true;
        antworten.bZurrmittelHinweisAus = true;
    }

    CMainFrame* Frame() const { return m_program->MainFrame(); }
    CTabbedViewView* Host() const
    {
        CChildFrame* child = Frame()->ActiveChild();
        return child ? child->GetTabbedView() : nullptr;
    }
    CQORLgSicherungView* View() const
    {
        CTabbedViewView* host = Host();
        return host ? dynamic_cast<CQORLgSicherungView*>(host->GetView(CTabbedViewView::kLgSicherung))
                    : nullptr;
    }
    CQOR* Plan() const { return CMainFrame::GetActiveDoc()->GetFahrzeug()->GetQor(); }

    // One Euro pallet on the plan, and the load-securing tab shown.
    void PalletOnThePlan()
    {
        auto* p = new tagLGINFO;
        p->m_strName = "Euro pallet";
        p->m_nNummer = static_cast<int>(Plan()->GetLgInfos().size()) + 1;
        p->m_dLaenge = 1.2;
        p->m_dBreite = 0.8;
        p->m_dHoehe = 1.0;
        p->m_dSPLaenge = 0.6;
        p->m_dSPBreite = 0.4;
        p->m_dSPHoehe = 0.5;
        p->m_dMasse = 0.5;
        p->m_dSPMasse = 0.5;
        p->m_dPosX = 0.5;
        p->m_dPosY = 0.3;
        Plan()->AddLgInfo(std::unique_ptr<tagLGINFO>(p), false);
        ShowSecuringTab();
    }
    // The vehicle saved with a secured unit that holds its only load, the pallet, and active.
    void SavedWithASecuredUnit()
    {
        PalletOnThePlan();
        QPointer<CPshLgSichgWizard> wizard = SecureLoads();
        ASSERT_TRUE(wizard);
        ASSERT_TRUE(wizard->Schliessen());
        Settle();
        ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
        Plan()->GetLadeeinheiten().front()->m_bVorhanden = 1;
        Plan()->m_nAktiveLadeeinheit = 0;
        MarkenTestZugang::Setze(*Plan(), true);
        ASSERT_EQ(CMainFrame::GetActiveDoc()->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    }
    void ShowSecuringTab()
    {
        CTabbedViewView* host = Host();
        ASSERT_TRUE(host);
        host->SelectTab(host->FindTabOfKind(CTabbedViewView::kLgSicherung));
        QCoreApplication::processEvents();
    }

    // "Secure loads" as the view's strip gives it; a unit already formed is taken up again on its result.
    CPshLgSichgWizard* SecureLoads()
    {
        m_boxes.Clear();
        m_boxes.AddAnswer(879);
        View()->OnBefehl(Befehle::kCmdSichern);
        QCoreApplication::processEvents();
        ISecuringWizard* link = View()->GetWizard();
        return link ? qobject_cast<CPshLgSichgWizard*>(link->Window()) : nullptr;
    }

    // The frame's and the views' answer for a command, as the ribbon's update pass gives it.
    bool Enabled(int id)
    {
        RecordingCmdUI ui;
        ui.m_nID = unsigned(id);
        if (!Frame()->Commands().Update(ui))
            ui.enabled = Frame()->Commands().HasHandler(unsigned(id));
        if (CTabbedViewView* host = Host())
            host->RouteCommand(id, &ui);
        return ui.enabled;
    }
    // Which of the frame's commands, its close box and its options button are held, by name.
    std::string Held()
    {
        std::string held;
        for (int id : kFrameCommands)
            if (!Enabled(id) && !(id == kClose && !CMainFrame::GetActiveDoc())) // nothing to close
                held += std::to_string(id) + " ";
        if (IsSysMenuCloseDisabled(Frame()))
            held += "close-box ";
        if (QWidget* options = Frame()->Ribbon()->Control(802); options && !options->isEnabled())
            held += "802 ";
        return held;
    }
    static bool AnyWizardShown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CPshLgSichgWizard*>(w) && w->isVisible())
                return true;
        return false;
    }
    // Lets the wizard's deferred steps run (its closing, its deletion).
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    ScriptedMessageBoxService m_boxes;
    QString m_truck;
};

// A way of ending the wizard, named for the test's trace.
struct Way
{
    const char* name;
    std::function<void(CPshLgSichgWizard*)> end;
};

// The wizard's own ways of closing: the strip's close button, Escape and the window's close box.
std::vector<Way> SchliessWege()
{
    return {
        {"the strip's close button",
         [](CPshLgSichgWizard* w) {
             CommandEvent close(CPshLgSichgWizard::kIdClose);
             QCoreApplication::sendEvent(w, &close);
         }},
        {"Escape", [](CPshLgSichgWizard* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"the window's close box",
         [](CPshLgSichgWizard* w) {
             QCloseEvent close;
             QCoreApplication::sendEvent(w->windowHandle(), &close);
         }},
    };
}

} // namespace

TEST_F(SecuringWizardFrameTest, TheWizardOpensOverAMaximisedMainWindowThatStaysMaximised)
{
    PalletOnThePlan();
    Frame()->showMaximized();
    ASSERT_TRUE(ProcessUntil([&] { return Frame()->isMaximized() && Frame()->isVisible(); }));
    const WId frameWindow = Frame()->winId();
    // The main window is never taken off the screen: mapped again, it would come back un-maximised and
    // above the wizard.
    struct HideCount : QObject
    {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Hide ? 1 : 0;
            return false;
        }
    } hides;
    Frame()->installEventFilter(&hides);
    CPshLgSichgWizard* wizard = SecureLoads();
    ASSERT_TRUE(wizard);
    Settle();
    // The main window keeps its state and its native window; the wizard is a dialog of the view, shown
    // for the main window and active.
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->winId(), frameWindow) << "the main window was made anew";
    EXPECT_EQ(hides.n, 0) << "the main window was hidden";
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_TRUE(wizard->isWindow());
    EXPECT_EQ(wizard->windowType(), Qt::Dialog);
    EXPECT_EQ(wizard->parentWidget(), View());
    ASSERT_TRUE(wizard->windowHandle());
    EXPECT_EQ(wizard->windowHandle()->transientParent(), Frame()->windowHandle());
    EXPECT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == wizard; }));
    EXPECT_TRUE(IsSysMenuCloseDisabled(Frame()));
    EXPECT_FALSE(Frame()->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Closed again, the main window is still maximised and has its close box.
    ASSERT_TRUE(wizard->Schliessen());
    Settle();
    EXPECT_TRUE(Frame()->isMaximized());
    EXPECT_EQ(Frame()->winId(), frameWindow);
    EXPECT_EQ(hides.n, 0);
    EXPECT_TRUE(Frame()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(Held(), "");
}

TEST_F(SecuringWizardFrameTest, EscapeClosesTheWizardAndSecureLoadsOpensItAgain)
{
    PalletOnThePlan();
    EXPECT_EQ(Held(), "");
    QPointer<CPshLgSichgWizard> wizard = SecureLoads();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->GetStartMode(), 0);
    EXPECT_TRUE(wizard->IsFormedUnitStart()) << "the single pallet forms its unit";
    EXPECT_EQ(Held(), "33124 644 33101 33112 57665 close-box 802 ");
    wizard->activateWindow();
    QTest::keyClick(wizard, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(wizard.isNull()) << "Escape closes the wizard";
    EXPECT_EQ(View()->GetWizard(), nullptr);
    EXPECT_EQ(Held(), "");
    // The unit formed for the pallet stays; "Secure loads" takes it up again.
    ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
    EXPECT_EQ(Plan()->GetLadeeinheiten().front()->m_bVorhanden, 1);
    wizard = SecureLoads();
    ASSERT_TRUE(wizard);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->GetStartMode(), 3);
    EXPECT_EQ(Held(), "33124 644 33101 33112 57665 close-box 802 ");
    ASSERT_TRUE(wizard->Schliessen());
    Settle();
    EXPECT_EQ(Held(), "");
}

TEST_F(SecuringWizardFrameTest, NoWayOfEndingTheWizardLeavesTheFrameHeld)
{
    PalletOnThePlan();
    std::vector<Way> ways = SchliessWege();
    ways.insert(ways.end(),
                {
                    {"discarded and saved",
                     [this](CPshLgSichgWizard* w) {
                         // The plan's only unit is worked on as secured (mode 2): its Close asks, "Discard"
                         // saves.
                         ASSERT_EQ(w->GetStartMode(), 2);
                         m_boxes.Clear();
                         m_boxes.AddAnswer(668);
                         CommandEvent close(CPshLgSichgWizard::kIdClose);
                         QCoreApplication::sendEvent(w, &close);
                     }},
                    {"another tab, then Escape",
                     [&](CPshLgSichgWizard* w) {
                         // Another tab leaves the wizard on the screen, still holding the frame.
                         Host()->SelectTab(Host()->FindTabOfKind(CTabbedViewView::kTemplate));
                         QCoreApplication::processEvents();
                         EXPECT_TRUE(w->isVisible());
                         EXPECT_NE(Held(), "");
                         QTest::keyClick(w, Qt::Key_Escape);
                     }},
                    {"the view told its trailer went",
                     [this](CPshLgSichgWizard*) { View()->OnFrameNotify(DokumentMeldung::kAbgekoppelt, 3); }},
                    {"the document's window gone",
                     [this](CPshLgSichgWizard* w) {
                         // Closing the document is refused while the wizard is open, which stays on the
                         // screen.
                         EXPECT_FALSE(Frame()->CloseActiveChild());
                         EXPECT_TRUE(w->isVisible());
                         EXPECT_NE(Held(), "");
                         // The window going regardless takes the view and its wizard along.
                         delete Frame()->ActiveChild();
                     }},
                });
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!CMainFrame::GetActiveDoc()) {
            ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
        }
        ShowSecuringTab();
        if (std::string(way.name) == "discarded and saved") {
            // Every load in the unit and none active: the wizard starts on the secured unit.
            Plan()->m_nAktiveLadeeinheit = 0;
            for (CLadeeinheit* le : Plan()->GetLadeeinheiten())
                le->m_bVorhanden = 1;
        }
        QPointer<CPshLgSichgWizard> wizard = SecureLoads();
        ASSERT_TRUE(wizard);
        ASSERT_TRUE(wizard->isVisible());
        EXPECT_NE(Held(), "");
        way.end(wizard);
        Settle();
        // Whatever the frame still holds, a wizard is there to end it.
        EXPECT_TRUE(wizard.isNull());
        EXPECT_FALSE(AnyWizardShown());
        EXPECT_EQ(Held(), "");
    }
}

TEST_F(SecuringWizardFrameTest, AReopenedSecuredUnitKeepsItsRecalculatedSecuringHoweverTheWizardCloses)
{
    ASSERT_NO_FATAL_FAILURE(SavedWithASecuredUnit());
    QPointer<CPshLgSichgWizard> wizard;

    const std::vector<Way> ways = SchliessWege();
    int nZurrkraft = 1200;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Reopened; "Secure loads" with no unit active takes up the secured unit on its second page.
        ASSERT_TRUE(Frame()->CloseActiveChild());
        ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
        ShowSecuringTab();
        ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
        CLadeeinheit* le = Plan()->GetLadeeinheiten().front();
        ASSERT_EQ(le->m_bVorhanden, 1);
        ASSERT_EQ(Plan()->m_nAktiveLadeeinheit, 0);
        QFile datei(m_truck);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray gespeichert = datei.readAll();
        datei.close();

        wizard = SecureLoads();
        ASSERT_TRUE(wizard);
        ASSERT_EQ(wizard->GetStartMode(), 2);
        EXPECT_EQ(wizard->ActiveIndex(), 1);
        // A setting changed, then the result page by its button.
        nZurrkraft += 11;
        wizard->GetParams().m_nZurrkraft = nZurrkraft;
        {
            CommandEvent ergebnis(CPshLgSichgWizard::kIdReport);
            QCoreApplication::sendEvent(wizard, &ergebnis);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
        const CRibBtn* schliessen = wizard->ButtonStrip()->FindButton(CPshLgSichgWizard::kIdClose);
        ASSERT_TRUE(schliessen);
        EXPECT_EQ(schliessen->Caption().toStdString(), LoadResString(440))
            << "after the result the button closes and keeps";

        m_boxes.Clear();
        way.end(wizard);
        Settle();
        EXPECT_TRUE(m_boxes.Records().isEmpty()) << "closing after the result asks nothing";
        EXPECT_TRUE(wizard.isNull());
        EXPECT_EQ(Held(), "");
        ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
        le = Plan()->GetLadeeinheiten().front();
        EXPECT_EQ(le->m_bVorhanden, 1) << "the unit is still secured";
        EXPECT_EQ(le->m_Wizard.m_nZurrkraft, nZurrkraft) << "the unit keeps the recalculated settings";
        EXPECT_TRUE(CMainFrame::GetActiveDoc()->IsModified());
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), gespeichert) << "closing the wizard wrote the file";
        datei.close();

        // Saved when the planner asks, the file holds them.
        ASSERT_EQ(CMainFrame::GetActiveDoc()->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
        ASSERT_TRUE(Frame()->CloseActiveChild());
        ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
        ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
        EXPECT_EQ(Plan()->GetLadeeinheiten().front()->m_bVorhanden, 1);
        EXPECT_EQ(Plan()->GetLadeeinheiten().front()->m_Wizard.m_nZurrkraft, nZurrkraft);
    }
}

// Discarding the plan's secured unit saves the vehicle file before the wizard closes. A save the planner
// declines keeps the wizard open with no further message; a failed write keeps it open and says so; a
// save that goes through closes it.
TEST_F(SecuringWizardFrameTest, ADiscardWhoseSaveIsDeclinedOrFailsKeepsTheWizardOpen)
{
    ASSERT_NO_FATAL_FAILURE(SavedWithASecuredUnit());
    ASSERT_TRUE(Frame()->CloseActiveChild());
    ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
    ShowSecuringTab();
    QPointer<CPshLgSichgWizard> wizard = SecureLoads();
    ASSERT_TRUE(wizard);
    ASSERT_EQ(wizard->GetStartMode(), 2);

    const auto lies = [this] {
        QFile datei(m_truck);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("none");
    };
    constexpr int kVerwerfen = 668, kOk = 668, kNichtErsetzen = 61454, kErsetzen = 61453;
    const QFileDevice::Permissions rechte = QFile(m_truck).permissions();
    struct Fall
    {
        const char* name;
        std::function<void()> vorher; // what happens to the file while the wizard is open
        int nAntwort;                 // the answer to the save's own box
        const char* erwartet;         // a piece of that box's text
        bool bOffen;                  // the wizard stays open
    };
    const Fall faelle[] = {
        {"made read-only: the write fails",
         [&] { ASSERT_TRUE(QFile(m_truck).setPermissions(QFileDevice::ReadOwner)); }, kOk,
         "could not be saved", true},
        {"rewritten by another program: the planner keeps its file",
         [&] {
             ASSERT_TRUE(QFile(m_truck).setPermissions(rechte));
             QFile datei(m_truck);
             ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
             datei.write("the other program's");
         },
         kNichtErsetzen, "another program", true},
        {"the planner replaces it", [] {}, kErsetzen, "another program", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(fall.vorher());
        const QByteArray vorher = lies();
        m_boxes.Clear();
        m_boxes.AddAnswer(kVerwerfen);
        m_boxes.AddAnswer(fall.nAntwort);
        CommandEvent close(CPshLgSichgWizard::kIdClose);
        QCoreApplication::sendEvent(wizard, &close);
        Settle();
        // The discard question, then the save's own box; a declined save adds no box of a failed write.
        ASSERT_EQ(m_boxes.Records().size(), 2);
        EXPECT_TRUE(m_boxes.Records()[1].ShownText().contains(QString::fromLatin1(fall.erwartet)));
        EXPECT_EQ(wizard.isNull(), !fall.bOffen);
        if (fall.bOffen) {
            EXPECT_EQ(lies(), vorher) << "the file stays as it was";
            EXPECT_TRUE(AnyWizardShown());
        } else {
            EXPECT_NE(lies(), vorher);
            EXPECT_EQ(Held(), "");
        }
    }
}

// A unit dissolved gives its loads back as plain loads: in no unit, no longer marked for the unit they
// formed, and drawn in the securing view as they were before they were marked (no hatching, a thin
// frame).
TEST_F(SecuringWizardFrameTest, TheLoadOfADissolvedUnitIsDrawnAsAPlainLoadAgain)
{
    PalletOnThePlan();
    tagLGINFO* palette = nullptr;
    for (tagLGINFO* lg : Plan()->GetLgInfos())
        palette = lg;
    ASSERT_NE(palette, nullptr);
    // The pallet's box in the view's picture, with a pixel around it.
    const auto bild = [&] {
        const QImage ganz = View()->RenderPicture(View()->size());
        return ganz.copy(View()->LadungRechteck(*palette).adjusted(-1, -1, 1, 1));
    };
    const QImage vorher = bild();
    ASSERT_FALSE(vorher.isNull());

    // Marked as a click in the view marks it, secured as a unit of its own, the wizard closed.
    palette->m_nState |= tagLGINFO::kStateMarked;
    QPointer<CPshLgSichgWizard> wizard = SecureLoads();
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(wizard->Schliessen());
    Settle();
    ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
    const int nId = Plan()->GetLadeeinheiten().front()->GetId();
    ASSERT_EQ(palette->GetLeId(), nId);
    EXPECT_NE(bild(), vorher) << "the unit's load is drawn as such";

    // The unit active (as a click on it makes it), then dissolved.
    Plan()->m_nAktiveLadeeinheit = nId;
    m_boxes.Clear();
    m_boxes.AddAnswer(668);
    ASSERT_TRUE(View()->OnBefehl(Befehle::kCmdEinheitAufloesen));
    Settle();
    ASSERT_EQ(m_boxes.Records().size(), 1) << "the question before dissolving";
    EXPECT_TRUE(Plan()->GetLadeeinheiten().empty());
    EXPECT_EQ(palette->GetLeId(), 0);
    EXPECT_EQ(palette->m_nState & tagLGINFO::kStateMarked, 0);
    EXPECT_EQ(bild(), vorher) << "drawn as before it was marked";
}

// A secured unit's verdict follows where its pallet stands, in the model, on the plan and in the securing
// view, through every way the load area's borders move under it (a margin, an overhang, the plan's width
// handle, the length) and from the moment its file opens; the defect is never written into the unit. A
// securing report printed with no edit around it leaves what the file keeps: no mark, and Close writes
// nothing.
TEST_F(SecuringWizardFrameTest, AUnitsVerdictFollowsWhereItsPalletStandsAndAReportWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(SavedWithASecuredUnit());
    CQOR1Doc* doc = CMainFrame::GetActiveDoc();
    CFahrzeug* f = doc->GetFahrzeug();
    CLadeeinheit* le = Plan()->GetLadeeinheiten().front();
    const SicherungsStand vorher = GetSicherungsStand(*le, *f);
    ASSERT_NE(vorher, SicherungsStand::kMaengel);
    const std::size_t nMaengel = le->m_Maengel.size();
    const auto pruefe = [&](SicherungsStand erwartet) {
        CQOR2View* plan = Host()->FindView<CQOR2View>();
        ASSERT_TRUE(plan);
        EXPECT_EQ(GetSicherungsStand(*le, *f), erwartet);
        plan->RenderPicture(QSize(1400, 700));
        ASSERT_EQ(plan->GetZeichnung().einheitMarken.count(le), 1u);
        EXPECT_EQ(plan->GetZeichnung().einheitMarken.at(le).stand, erwartet) << "the plan's mark";
        EXPECT_EQ(View()->EinheitKennzeichen(*le), erwartet) << "the securing view's mark";
        EXPECT_EQ(le->m_Maengel.size(), nMaengel) << "the unit keeps what its calculation found";
        if (erwartet == SicherungsStand::kMaengel) {
            const std::vector<CLgsMangel> maengel = GetAktuelleMaengel(*le, *f);
            ASSERT_FALSE(maengel.empty());
            const std::string text = maengel.back().GetHtml();
            EXPECT_NE(text.find("Euro pallet"), std::string::npos) << text;
        }
    };
    const SNutzbareLF alt = f->m_NutzLF;
    SNutzbareLF breit = alt;
    breit.m_dRand[1] += 0.5; // side A's margin over the pallet, 0.3 m from it
    const double dBreite = f->GetLFBreite(), dLaenge = f->GetLFLaenge();
    // The overhangs (front, rear, side B, side A) as the plan view's form takes them: one at side A frees
    // that border of its margin.
    double ueberstaende[4] = {};
    std::copy(std::begin(f->m_Ueberstand.m_dWert), std::end(f->m_Ueberstand.m_dWert), ueberstaende);
    const bool bUeberstaende =
        std::any_of(std::begin(ueberstaende), std::end(ueberstaende), [](double d) { return d != 0.0; });
    const double ueberstandA[4] = {ueberstaende[0], ueberstaende[1], ueberstaende[2], 0.2};
    struct Fall
    {
        const char* name;
        std::function<void()> bearbeite;
        bool bAusserhalb;
    };
    // The pallet stands 0.5 to 1.7 m from the front and 0.3 to 1.1 m from side A's margin.
    const Fall faelle[] = {
        {"side A's margin over the pallet", [&] { EXPECT_TRUE(BearbeiteNutzbareLF(*doc, *f, breit)); }, true},
        {"an overhang at side A, which frees that margin",
         [&] { EXPECT_TRUE(BearbeiteUeberstaende(*doc, *f, ueberstandA, true)); }, false},
        {"the overhang taken away",
         [&] { EXPECT_TRUE(BearbeiteUeberstaende(*doc, *f, ueberstaende, bUeberstaende)); }, true},
        {"the margin given back", [&] { EXPECT_TRUE(BearbeiteNutzbareLF(*doc, *f, alt)); }, false},
        {"the plan's width handle under the pallet",
         [&] { EXPECT_TRUE(Host()->FindView<CQOR2View>()->SetLadeflaechenBreite(1.0)); }, true},
        {"the width given back",
         [&] { EXPECT_TRUE(Host()->FindView<CQOR2View>()->SetLadeflaechenBreite(dBreite)); }, false},
        {"the load area shortened under the pallet", [&] { f->SetLFLaenge(1.5); }, true},
        {"the length given back", [&] { f->SetLFLaenge(dLaenge); }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        m_boxes.Clear();
        fall.bearbeite();
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(pruefe(fall.bAusserhalb ? SicherungsStand::kMaengel : vorher));
    }

    // Saved with the pallet in side A's margin, and opened again: the defect shows from the start.
    m_boxes.Clear();
    ASSERT_TRUE(BearbeiteNutzbareLF(*doc, *f, breit));
    ASSERT_EQ(doc->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    ASSERT_TRUE(Frame()->CloseActiveChild());
    ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
    ShowSecuringTab();
    doc = CMainFrame::GetActiveDoc();
    f = doc->GetFahrzeug();
    ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
    le = Plan()->GetLadeeinheiten().front();
    ASSERT_NO_FATAL_FAILURE(pruefe(SicherungsStand::kMaengel));

    // The securing report, printed with no edit: it names the defect and leaves the vehicle as it was.
    QFile datei(m_truck);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray gespeichert = datei.readAll();
    datei.close();
    const std::vector<std::uint8_t> stand = FahrzeugStand(*f);
    ASSERT_FALSE(doc->IsModified());
    std::string html;
    ASSERT_TRUE(LgspsReport::BuildLgspsReport(doc, "r", true, false, false, 3, 800, &html, {}, {}));
    EXPECT_NE(html.find(LoadResString(61720)), std::string::npos) << "the report lists the defect";
    EXPECT_TRUE(FahrzeugStand(*f) == stand) << "the report changed the vehicle";
    EXPECT_FALSE(doc->IsModified());
    m_boxes.Clear();
    ASSERT_TRUE(Frame()->CloseActiveChild());
    EXPECT_TRUE(m_boxes.Records().isEmpty()) << "Close asks nothing";
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), gespeichert) << "Close wrote the file";
}

// The wizard taken up on the saved secured unit and led to its result page with another device force:
// while the result shows, the unit, the document's mark and the securing view are as the file left them.
// A wizard that goes without keeping (its view lets it go) leaves them so; one closed after the result
// keeps the result shown, marks the document, and the view shows the figures the page showed, which a
// save and a reopen bring back.
TEST_F(SecuringWizardFrameTest, TheResultPageChangesNothingUntilTheWizardKeepsItsResult)
{
    ASSERT_NO_FATAL_FAILURE(SavedWithASecuredUnit());
    ASSERT_TRUE(Frame()->CloseActiveChild());
    ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
    ShowSecuringTab();
    CQOR1Doc* doc = CMainFrame::GetActiveDoc();
    CFahrzeug* f = doc->GetFahrzeug();
    ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
    CLadeeinheit* le = Plan()->GetLadeeinheiten().front();
    const std::vector<std::uint8_t> gespeichert = FahrzeugRecordBytes(f);
    const int nGespeichert = le->GetZurrParameter(nullptr, nullptr, nullptr);
    ASSERT_FALSE(doc->IsModified());
    // The wizard takes the unit up as the plan's active one; the view so, without a wizard.
    Plan()->m_nAktiveLadeeinheit = le->GetId();
    const QImage bildGespeichert = View()->RenderPicture(View()->size());
    const SicherungsStand standGespeichert = View()->EinheitKennzeichen(*le);
    Plan()->m_nAktiveLadeeinheit = 0;

    // To the result page with a weaker pre-tension, which needs more lashings.
    const auto zumErgebnis = [&]() -> CPshLgSichgWizard* {
        Plan()->m_nAktiveLadeeinheit = 0;
        CPshLgSichgWizard* wizard = SecureLoads();
        EXPECT_TRUE(wizard);
        if (!wizard)
            return nullptr;
        EXPECT_EQ(wizard->GetStartMode(), 2);
        wizard->GetParams().m_nVorspannkraft = 100;
        CommandEvent ergebnis(CPshLgSichgWizard::kIdReport);
        QCoreApplication::sendEvent(wizard, &ergebnis);
        QCoreApplication::processEvents();
        EXPECT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
        EXPECT_TRUE(FahrzeugRecordBytes(f) == gespeichert) << "the result page changed the unit";
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(le->GetZurrParameter(nullptr, nullptr, nullptr), nGespeichert);
        return wizard;
    };

    QPointer<CPshLgSichgWizard> wizard = zumErgebnis();
    ASSERT_TRUE(wizard);
    View()->OnFrameNotify(DokumentMeldung::kAbgekoppelt, FahrzeugArt::kAuflieger);
    Settle();
    ASSERT_TRUE(wizard.isNull());
    EXPECT_TRUE(FahrzeugRecordBytes(f) == gespeichert) << "a wizard gone unkept changed the unit";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(View()->RenderPicture(View()->size()) == bildGespeichert) << "the view shows another unit";
    EXPECT_EQ(View()->EinheitKennzeichen(*le), standGespeichert);

    wizard = zumErgebnis();
    ASSERT_TRUE(wizard);
    auto* seite = static_cast<CPgLgSichgPage8*>(wizard->GetPage(CPshLgSichgWizard::kResultPage));
    ASSERT_TRUE(seite && seite->Report() && seite->Report()->GetErgebnis());
    const int nGezeigt = seite->Report()->GetErgebnis()->GetZurrParameter(nullptr, nullptr, nullptr);
    ASSERT_GT(nGezeigt, nGespeichert) << "the case needs more lashings than the file holds";
    const SicherungsStand standGezeigt = GetSicherungsStand(*le, *f, *seite->Report()->GetErgebnis());
    CommandEvent schliessen(CPshLgSichgWizard::kIdClose);
    QCoreApplication::sendEvent(wizard, &schliessen);
    Settle();
    ASSERT_TRUE(wizard.isNull());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(le->GetZurrParameter(nullptr, nullptr, nullptr), nGezeigt);
    EXPECT_EQ(le->m_Wizard.m_nVorspannkraft, 100);
    EXPECT_EQ(View()->EinheitKennzeichen(*le), standGezeigt) << "the view's mark is not the page's verdict";
    const std::vector<std::uint8_t> behalten = FahrzeugRecordBytes(f);
    double dVorn = 0.0, dHinten = 0.0;
    f->CalcAchslastenBeladen(&dVorn, &dHinten);
    const tagLGINFO& palette = *Plan()->GetLgInfos().front();
    const double dPalette[2] = {palette.m_dPosX, palette.m_dPosY};
    EXPECT_FALSE(View()->RenderPicture(View()->size()) == bildGespeichert)
        << "the view shows the old lashings";

    ASSERT_EQ(doc->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    ASSERT_TRUE(Frame()->CloseActiveChild());
    ASSERT_TRUE(Frame()->OpenFile(m_truck, -1, false));
    ASSERT_EQ(Plan()->GetLadeeinheiten().size(), 1u);
    EXPECT_TRUE(FahrzeugRecordBytes(CMainFrame::GetActiveDoc()->GetFahrzeug()) == behalten);
    EXPECT_EQ(Plan()->GetLadeeinheiten().front()->GetZurrParameter(nullptr, nullptr, nullptr), nGezeigt);
    double dVornGelesen = 0.0, dHintenGelesen = 0.0;
    CMainFrame::GetActiveDoc()->GetFahrzeug()->CalcAchslastenBeladen(&dVornGelesen, &dHintenGelesen);
    EXPECT_GT(dVorn + dHinten, 0.0);
    EXPECT_DOUBLE_EQ(dVornGelesen, dVorn);
    EXPECT_DOUBLE_EQ(dHintenGelesen, dHinten);
    EXPECT_DOUBLE_EQ(Plan()->GetLgInfos().front()->m_dPosX, dPalette[0]);
    EXPECT_DOUBLE_EQ(Plan()->GetLgInfos().front()->m_dPosY, dPalette[1]);
}

// While the wizard is shown the view draws its plan for the wizard; when the wizard goes, the view is drawn
// anew, also when the unit kept nothing new and so no edit tells the views.
TEST_F(SecuringWizardFrameTest, TheViewIsDrawnAnewWhenTheWizardGoes)
{
    ASSERT_NO_FATAL_FAILURE(SavedWithASecuredUnit());
    CQOR1Doc* doc = CMainFrame::GetActiveDoc();
    const auto zumErgebnis = [&]() -> CPshLgSichgWizard* {
        Plan()->m_nAktiveLadeeinheit = 0;
        CPshLgSichgWizard* w = SecureLoads();
        if (!w)
            return nullptr;
        CommandEvent ergebnis(CPshLgSichgWizard::kIdReport);
        QCoreApplication::sendEvent(w, &ergebnis);
        Settle();
        EXPECT_EQ(w->ActiveIndex(), CPshLgSichgWizard::kResultPage);
        return w;
    };
    // Kept once and saved, so that the second run works out what the unit holds.
    QPointer<CPshLgSichgWizard> wizard = zumErgebnis();
    ASSERT_TRUE(wizard);
    ASSERT_TRUE(wizard->Schliessen());
    Settle();
    ASSERT_EQ(doc->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    wizard = zumErgebnis();
    ASSERT_TRUE(wizard);

    struct Zaehler : QObject
    {
        int nGemalt = 0;
        bool eventFilter(QObject* /*o*/, QEvent* e) override
        {
            nGemalt += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } zaehler;
    View()->viewport()->installEventFilter(&zaehler);
    CommandEvent schliessen(CPshLgSichgWizard::kIdClose);
    QCoreApplication::sendEvent(wizard, &schliessen);
    Settle();
    View()->viewport()->removeEventFilter(&zaehler);
    ASSERT_TRUE(wizard.isNull());
    EXPECT_FALSE(doc->IsModified()) << "the unit kept what it held";
    EXPECT_GT(zaehler.nGemalt, 0) << "the view still shows the wizard's drawing";
}
