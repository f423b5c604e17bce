// The main window of the program started in process, with an OpenGL probe that answers from a script:
// the view group on the ribbon's tabs, the command-bar layout kept between runs, and 3D started from its
// settings after a start without it.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/CQORRibbonBar.h"
#include "app/CQORRibbonSystemPopupBar.h"
#include "app/MainRibbonLayout.h"
#include "app/RunningProgram.h"
#include "model/document/CQOR1Doc.h"
#include "platform/MenuResource.h"
#include "platform/SystemInfo.h"
#include "platform/ribbon/QuickAccessBar.h"
#include "platform/ribbon/RibbonCustomizeSheet.h"
#include "tests/support/ProgramSandbox.h"
#include "ui/Render3DServices.h"
#include "ui/ScriptedMessageBoxService.h"
#include "view3d/Render3DServiceProvider.h"
#include "view3d/Settings3DRecord.h"
#include "views/Befehle.h"
#include "views/CTabbedViewView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The program's 3D services with the settings dialog and the trial of a record answered from a script.
class ScriptedSettings3D : public IRender3DServices
{
public:
    // Wraps the real 3D services: the shown texture, model-cache and input calls go straight to
    // `real`, which must outlive the wrapper, while the settings dialog and the trial of a record
    // answer from the public fields below.
    explicit ScriptedSettings3D(IRender3DServices& real) : m_real(real) {}

    void InitTextureManager(int capacity) override { m_real.InitTextureManager(capacity); }
    int InitModellCache() override { return m_real.InitModellCache(); }
    int GetModell(int number) override { return m_real.GetModell(number); }
    int ReleaseModellCache() override { return m_real.ReleaseModellCache(); }
    int InitDirectInput(QWidget* window, unsigned flags) override
    {
        return m_real.InitDirectInput(window, flags);
    }
    void ReleaseDirectInput() override { m_real.ReleaseDirectInput(); }
    // Each opening is counted in `dialogs`; only an answer of 0 (OK in the cases below) writes
    // `chosen` into the caller's record, so a cancel (2) leaves the record as the program passed
    // it. The flag and the parent are ignored.
    int ShowD3DSettingsDialog(GlSettingsRecord* record, bool, QWidget*) override
    {
        ++dialogs;
        if (dialogAnswer == 0)
            *record = chosen;
        return dialogAnswer;
    }
    // The record is not looked at: the trial answers `tryWorks`, so a case can script a driver
    // that refuses the chosen settings.
    bool TrySettings3D(const GlSettingsRecord&) override { return tryWorks; }

    // What the scripted dialog hands back on OK; the cases where 3D starts compare the saved
    // record file with it.
    GlSettingsRecord chosen = GlSettings::Make(1280, 1024, 60, 4);
    int dialogAnswer = 0;
    bool tryWorks = true;
    int dialogs = 0;

private:
    IRender3DServices& m_real;
};

class RunningFrameTest : public ::testing::Test
{
protected:
    void SetUp() override { Prepare(); }

    // A fresh program folder, settings and data folders: the next start is a first one.
    void Prepare()
    {
        // A new sandbox gives new folders, so the next Start counts as a first one; Stop must run
        // before this, because it restores the data home through the current sandbox.
        m_sandbox = std::make_unique<ProgramSandbox>();
        ASSERT_NO_FATAL_FAILURE(m_sandbox->Prepare());
    }

    void TearDown() override { Stop(); }

    void Stop()
    {
        // The real services go back into the run before closing, so the exit does not reach a
        // ScriptedSettings3D that lived on a test's stack, for instance after an assertion left
        // the case loop early.
        if (m_program) {
            m_program->App().GetProgramRun().Install<IRender3DServices>(&m_program->Services3D());
            m_program->MainFrame()->close();
            m_program->Exit();
        }
        m_program.reset();
        // This runs on every Stop, so Restart has to call UseDataHome again before the next start
        // can see the folders and settings this run wrote.
        m_sandbox->RestoreDataHome();
    }

    // Starts the program the way main() does; the probe answers `probes` in turn (the last one again
    // when they run out) and notes the record file it was handed.
    void Start(std::deque<GlProbeResult::Status> probes, bool firstStart = true)
    {
        // The probe takes its answers from the front of the deque but keeps the last one: with
        // {NoContext, Ok} the first probe answers NoContext and every later probe answers Ok.
        m_probes = std::move(probes);
        CQOR2App::Options options = m_sandbox->Options();
        options.probe = [this](const QString& recordFile) {
            GlProbeResult result;
            result.status = m_probes.front();
            if (m_probes.size() > 1)
                m_probes.pop_front();
            result.refreshRate = 50.0;
            // Whether a saved record existed when the probe ran; each file handed over is kept in
            // `m_probed`, so its size counts the probes.
            result.fromSavedRecord = QFile::exists(recordFile);
            m_probed.push_back(recordFile);
            return result;
        };
        ASSERT_NO_FATAL_FAILURE(StartProgramAndWait(options, m_program));
        QCoreApplication::processEvents(); // 0x8099 follows the after-start message
        // A restart does not read the truck again, so `m_truck` keeps the path taken at the first
        // start.
        if (!firstStart)
            return;
        // The first start shows the sample truck.
        ASSERT_NE(CMainFrame::GetActiveDoc(), nullptr);
        // The sample truck's path; the 3D cases compare it to check that a window closed for the
        // restart comes back with the same file.
        m_truck = QString::fromStdString(CMainFrame::GetActiveDoc()->GetPathName());
    }

    // Closes the program as the user does and starts it again on the same folders.
    void Restart()
    {
        Stop();
        m_sandbox->UseDataHome();
        // The restart passes false because it does not read the sample truck path again.
        Start({GlProbeResult::Status::Ok}, false);
    }

    CMainFrame* Frame() const { return m_program->MainFrame(); }
    CTabbedViewView* Host() const { return Frame()->ActiveChild()->GetTabbedView(); }
    // The group is looked up on each call, so this tells whether the ribbon shows it at that
    // moment.
    bool HasViewGroup() const { return Frame()->Ribbon()->Group(MainRibbonLayout::kViewGroup) != nullptr; }
    QString RecordFile() const { return GetUserDataPath(QStringLiteral("Direct3D.tbc")); }

    // Held by pointer so that Prepare can swap in fresh folders between the cases of one test.
    std::unique_ptr<ProgramSandbox> m_sandbox;
    // Answers are queued with AddAnswer, and its Records are compared with the boxes each step
    // expects.
    ScriptedMessageBoxService m_boxes;
    std::unique_ptr<RunningProgram> m_program;
    std::deque<GlProbeResult::Status> m_probes;
    std::vector<QString> m_probed;
    QString m_truck;
};

} // namespace

TEST_F(RunningFrameTest, TheViewGroupFollowsTheDividedViewOnTheTabThatOwnsIt)
{
    Start({GlProbeResult::Status::Ok});
    QTabBar* tabs = Frame()->Ribbon()->Tabs();
    // Adding a tab leaves the current ribbon tab where it was, which the next assertion relies on.
    const int second = Frame()->Ribbon()->AddTab(QStringLiteral("Second"));
    ASSERT_EQ(tabs->currentIndex(), MainRibbonLayout::kViewGroupTab);
    const int split = Host()->FindTabOfKind(CTabbedViewView::kSplitterTabKind);
    const int plan = Host()->FindTabOfKind(CTabbedViewView::kPlan);
    ASSERT_GE(split, 0);
    ASSERT_GE(plan, 0);

    // Each row changes at most one of the ribbon tab and the view tab (-1 leaves it) and then
    // checks the group. The group shows only while the divided view is selected and the owning
    // ribbon tab is current; for example, the last row expects false because the plan tab is still
    // selected.
    struct Step
    {
        const char* what;
        int ribbonTab; // -1: the ribbon stays
        int viewTab;   // -1: the child stays
        bool group;
    };
    const Step steps[] = {
        {"the divided view", -1, split, true},
        {"another ribbon tab", second, -1, false},
        {"back to the owning tab", MainRibbonLayout::kViewGroupTab, -1, true},
        {"another ribbon tab again", second, -1, false},
        {"the plan while the other tab shows", -1, plan, false},
        {"the divided view while the other tab shows", -1, split, false},
        {"back to the owning tab", MainRibbonLayout::kViewGroupTab, -1, true},
        {"the plan", -1, plan, false},
        {"to the other tab and back with the plan shown", second, -1, false},
        {"back to the owning tab, the plan shown", MainRibbonLayout::kViewGroupTab, -1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.ribbonTab >= 0)
            tabs->setCurrentIndex(s.ribbonTab);
        // An assertion rather than an expectation, because after a failed selection the later rows
        // would check the wrong view.
        if (s.viewTab >= 0) {
            ASSERT_TRUE(Host()->SelectTab(s.viewTab));
        }
        EXPECT_EQ(HasViewGroup(), s.group);
    }
}

TEST_F(RunningFrameTest, WithoutADocumentTheRibbonTabsLeaveTheViewGroupAlone)
{
    Start({GlProbeResult::Status::Ok});
    const int second = Frame()->Ribbon()->AddTab(QStringLiteral("Second"));
    ASSERT_TRUE(Frame()->CloseActiveChild(true));
    // Lets the close finish before the group is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(HasViewGroup());
    Frame()->Ribbon()->Tabs()->setCurrentIndex(second);
    // Leaving the owning tab and coming back must not bring the group back without a child window.
    Frame()->Ribbon()->Tabs()->setCurrentIndex(MainRibbonLayout::kViewGroupTab);
    EXPECT_FALSE(HasViewGroup());
}

TEST_F(RunningFrameTest, TheMinimisedRibbonIsKeptUntilTheNextStart)
{
    Start({GlProbeResult::Status::Ok});
    EXPECT_FALSE(Frame()->Ribbon()->IsMinimized());
    // A double-click on the first tab toggles the minimised state; each Restart then shows the
    // state the run before it left, first minimised, then restored.
    emit Frame()->Ribbon()->Tabs()->tabBarDoubleClicked(0);
    ASSERT_TRUE(Frame()->Ribbon()->IsMinimized());
    Restart();
    EXPECT_TRUE(Frame()->Ribbon()->IsMinimized());
    emit Frame()->Ribbon()->Tabs()->tabBarDoubleClicked(0);
    Restart();
    EXPECT_FALSE(Frame()->Ribbon()->IsMinimized());
}

TEST_F(RunningFrameTest, ADamagedOrForeignSavedLayoutStartsWithTheDefaults)
{
    // Each value goes where the layout is kept; for every one of them the next start must use the
    // defaults: not minimised, an empty quick access bar, the default keys with Ctrl+O for
    // opening.
    const QVariant faelle[] = {
        QByteArray("\x51\x52\x4c"),                                 // cut short
        QByteArray(64, '\xff'),                                     // damaged
        QVariant(QStringLiteral("<CommandBars minimized=\"1\"/>")), // another program's text
        QVariant(1),                                                // a number
        QVariant(QStringList{QStringLiteral("1"), QStringLiteral("2")}),
    };
    Start({GlProbeResult::Status::Ok});
    for (const QVariant& saved : faelle) {
        SCOPED_TRACE(saved.toString().toStdString());
        // The ribbon is minimised first, so a start that ignored the bad value and kept the last
        // saved layout would show up as minimised.
        emit Frame()->Ribbon()->Tabs()->tabBarDoubleClicked(0);
        ASSERT_TRUE(Frame()->Ribbon()->IsMinimized());
        Stop();
        // Written after Stop, so the closing program cannot overwrite the value before the next
        // start reads it.
        QSettings().setValue(QStringLiteral("CommandBars/Layout"), saved);
        m_sandbox->UseDataHome();
        Start({GlProbeResult::Status::Ok}, false);
        EXPECT_FALSE(Frame()->Ribbon()->IsMinimized());
        EXPECT_TRUE(Frame()->Ribbon()->QuickAccessCommands().isEmpty());
        EXPECT_TRUE(Frame()->Ribbon()->Keys().IsDefault());
        EXPECT_EQ(Frame()->Ribbon()->Keys().CommandOf(QKeySequence(Qt::CTRL | Qt::Key_O)),
                  Befehle::kCmdOeffnen);
    }
}

TEST_F(RunningFrameTest, QuickAccessAndKeysChosenInTheCustomiseSheetWorkAndSurviveARestart)
{
    const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    int opened = 0;
    // The runner takes the place of the sheet's modal run and returns its result; the lambda
    // captures locals, so it is cleared at the end of the test.
    CMainFrame::SetCustomizeRunner([&](RibbonCustomizeSheet& sheet) {
        ++opened;
        EXPECT_EQ(sheet.Pages()->currentIndex(), RibbonCustomizeSheet::kOptionsPage);
        QStringList names;
        for (const RibbonCustomizeSheet::Category& category : sheet.Categories())
            names << category.name;
        // The popups of the main menu, then the ribbon's groups ("File" is both).
        EXPECT_EQ(names, (QStringList{QStringLiteral("File"), QStringLiteral("Options"),
                                      QStringLiteral("Work on"), QStringLiteral("Vehicle"),
                                      QStringLiteral("Views"), QStringLiteral("All commands")}));
        const QList<int> all = sheet.Categories().constLast().commands;
        for (int id : {Befehle::kCmdOeffnen, Befehle::kCmdBeenden, Befehle::kCmd3DEinstellungenLoeschen,
                       Befehle::kCmdAnpassen, Befehle::kCmdHilfe, Befehle::kCmdZugfahrzeugAktiv,
                       Befehle::kCmdAchseHinzufuegen, Befehle::kCmdVorlageZeigen})
            EXPECT_TRUE(all.contains(id)) << id;
        for (int id : {Befehle::kCmdSeitenDifferenz, 802, Befehle::kCmdZuletztGeoeffnetListe,
                       1400}) // the combo, a pure popup, a heading, a language
            EXPECT_FALSE(all.contains(id)) << id;
        // The second opening, from the quick access menu, only checks the lists and rejects, so
        // the choices made at the first opening stay in force.
        if (opened > 1)
            return int(QDialog::Rejected);
        sheet.AddToQuickAccess(Befehle::kCmdOeffnen);
        sheet.AddToQuickAccess(Befehle::kCmd3DEinstellungenLoeschen);
        // The category index is found by its name, so the keyboard page lists the Options commands
        // that the next line selects from.
        sheet.SelectCategory(RibbonCustomizeSheet::kKeyboardPage,
                             int(names.indexOf(QStringLiteral("Options"))));
        sheet.SelectCommand(RibbonCustomizeSheet::kKeyboardPage, Befehle::kCmd3DEinstellungenLoeschen);
        sheet.SetPendingKey(key);
        EXPECT_TRUE(sheet.AssignPendingKey());
        // This box puts the quick access bar below the ribbon, which IsQuickAccessBelow checks
        // later.
        sheet.findChild<QCheckBox*>(QStringLiteral("optionBelow"))->click();
        sheet.findChild<QPushButton*>(QStringLiteral("customizeOk"))->click();
        return sheet.result();
    });
    Start({GlProbeResult::Status::Ok});
    CQORRibbonBar* ribbon = Frame()->Ribbon();

    // The sheet is reached from the options popup and from the quick access toolbar's menu.
    QAction* fromOptions = nullptr;
    for (QAction* action : MainRibbonLayout::OptionsPopup(ribbon)->actions()) {
        if (MenuResource::CommandOf(action) == Befehle::kCmdAnpassen)
            fromOptions = action;
    }
    ASSERT_NE(fromOptions, nullptr);
    fromOptions->trigger();
    ASSERT_EQ(opened, 1);
    // The last item of the quick access menu opens the sheet for the second time.
    ribbon->QuickAccess()->Menu()->actions().constLast()->trigger();
    EXPECT_EQ(opened, 2);

    // The choices are at work in the window: the bar's buttons run their commands, the key its own.
    EXPECT_EQ(ribbon->QuickAccessCommands(),
              (QList<int>{Befehle::kCmdOeffnen, Befehle::kCmd3DEinstellungenLoeschen}));
    EXPECT_TRUE(ribbon->IsQuickAccessBelow());
    // Writes a record file, so the command has something to delete, then presses the chosen key;
    // the window must be active for the key to reach it. The boxes are cleared just before, so
    // exactly one box is counted for the key.
    auto deleteByKey = [&] {
        QFile record(RecordFile());
        QDir().mkpath(QFileInfo(RecordFile()).path());
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(QByteArray(72, '\0'));
        record.close();
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        m_boxes.Clear();
        QTest::keyClick(Frame(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(QFile::exists(RecordFile()));
        EXPECT_EQ(m_boxes.Records().size(), 1);
    };
    deleteByKey();
    Frame()->UpdateCommandUI();
    // After an update pass, the Open button on the quick access bar is still enabled.
    EXPECT_TRUE(ribbon->QuickAccess()->Button(Befehle::kCmdOeffnen)->isEnabled());

    Restart();
    ribbon = Frame()->Ribbon();
    EXPECT_EQ(ribbon->QuickAccessCommands(),
              (QList<int>{Befehle::kCmdOeffnen, Befehle::kCmd3DEinstellungenLoeschen}));
    EXPECT_TRUE(ribbon->IsQuickAccessBelow());
    EXPECT_EQ(ribbon->Keys().CommandOf(key), Befehle::kCmd3DEinstellungenLoeschen);
    deleteByKey();
    // Cleared because the runner is set on CMainFrame itself and captures this test's locals.
    CMainFrame::SetCustomizeRunner({});
}

TEST_F(RunningFrameTest, AKeyRunsItsCommandOnlyWhileTheCommandIsEnabled)
{
    Start({GlProbeResult::Status::Ok});
    ASSERT_NE(CMainFrame::GetActiveDoc(), nullptr);
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    // Ctrl+W closes the open vehicle; without one it is disabled and does nothing.
    QTest::keyClick(Frame(), Qt::Key_W, Qt::ControlModifier);
    // Waits until the key has closed the document.
    ASSERT_TRUE(ProcessUntil([&] { return CMainFrame::GetActiveDoc() == nullptr; }));
    // False because the close command is disabled once no document is open.
    EXPECT_FALSE(Frame()->RunKeyCommand(Befehle::kCmdSchliessen));
    // The system popup shows the keys of the key table.
    KeyBindings keys = Frame()->Ribbon()->Keys();
    ASSERT_TRUE(keys.Unbind(Befehle::kCmdSchliessen, QKeySequence(Qt::CTRL | Qt::Key_W)));
    keys.Bind(Befehle::kCmdSchliessen, QKeySequence(Qt::Key_F9));
    ASSERT_TRUE(Frame()->Ribbon()->SetKeyBindings(keys.Bindings()));
    int shown = 0;
    for (QAction* action : Frame()->Ribbon()->SystemPopup()->actions()) {
        if (MenuResource::CommandOf(action) == Befehle::kCmdSchliessen) {
            EXPECT_EQ(action->text(), QStringLiteral("Close\tF9"));
            ++shown;
        }
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(RunningFrameTest, EveryKeyOfTheKeyTableBelongsToOneActionOfTheWindow)
{
    // Two actions of the window with one key make it ambiguous, and then neither runs: the menus'
    // items, the child window's system menu and the key table must not share keys.
    Start({GlProbeResult::Status::Ok});
    ASSERT_NE(Frame()->ActiveChild(), nullptr);
    QList<QAction*> actions = Frame()->findChildren<QAction*>();
    // Menu actions are added one by one, so the actions of every menu are counted along with the
    // frame's own.
    for (QMenu* menu : Frame()->findChildren<QMenu*>())
        actions += menu->actions();
    std::map<QString, std::set<QAction*>> owners;
    for (QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts())
            owners[key.toString(QKeySequence::PortableText)].insert(action);
    }
    const QList<KeyBindings::Binding>& table = Frame()->Ribbon()->Keys().Bindings();
    // At least 6 bindings, so an empty table cannot pass the loop trivially.
    ASSERT_GE(table.size(), 6);
    for (const KeyBindings::Binding& binding : table) {
        const QString key = binding.key.toString(QKeySequence::PortableText);
        SCOPED_TRACE(key.toStdString());
        // `operator[]` makes an empty set for a key no action holds, so an unowned table key fails
        // with 0, and a shared one with 2 or more.
        EXPECT_EQ(owners[key].size(), 1u);
    }
}

TEST_F(RunningFrameTest, TheSettingsStart3DAtOnceAfterAStartWithoutIt)
{
    // In each case the first start finds no 3D (the first probe answers NoContext); the settings
    // are then opened by the command or by event 0x8099, and the fields state what must follow.
    struct Fall
    {
        const char* what;
        bool message8099;   // through the question of 0x8099, else the command kCmd3DEinstellungen
        int dialogAnswer;   // 0 OK, 2 Cancel
        bool tryWorks;      // the trial of the chosen settings
        int question;       // answer to closing the open window
        bool secondProbeOk; // the probe with the chosen record
        bool started;
        bool closed; // the window was closed (and opened again)
        int probes;  // how often the probe ran in all
    };
    const Fall faelle[] = {
        {"the command, all agreed", false, 0, true, IMessageBoxService::kYes, true, true, true, 2},
        {"the question of 0x8099, all agreed", true, 0, true, IMessageBoxService::kYes, true, true, true, 2},
        {"the settings cancelled", false, 2, true, IMessageBoxService::kYes, true, false, false, 1},
        {"settings the driver refuses", false, 0, false, IMessageBoxService::kYes, true, false, false, 1},
        {"closing the window refused", false, 0, true, IMessageBoxService::kNo, true, false, false, 1},
        {"no context with the chosen settings", false, 0, true, IMessageBoxService::kYes, false, false, true,
         2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        m_boxes.Clear();
        // The two answers used up by the start; the assertion below checks that both were used.
        m_boxes.AddAnswer(IMessageBoxService::kOk); // 3D not available at start
        m_boxes.AddAnswer(IMessageBoxService::kNo); // 0x8099: not now
        Start({GlProbeResult::Status::NoContext,
               f.secondProbeOk ? GlProbeResult::Status::Ok : GlProbeResult::Status::NoContext});
        ASSERT_TRUE(m_program->App().Is3DUnavailable());
        ASSERT_EQ(m_boxes.Records().size(), 2);
        ASSERT_FALSE(QFile::exists(RecordFile()));

        // Installed into the run, so the program's settings dialog and trial take the scripted
        // answers of this case.
        ScriptedSettings3D services(m_program->Services3D());
        services.dialogAnswer = f.dialogAnswer;
        services.tryWorks = f.tryWorks;
        m_program->App().GetProgramRun().Install<IRender3DServices>(&services);
        // A QPointer turns null if the child is deleted, which tells whether the window was closed
        // and opened again.
        const QPointer<CChildFrame> before = Frame()->ActiveChild();
        m_boxes.Clear();
        // On the event path one more question comes first and is answered yes; `f.question` then
        // answers the close of the open window.
        if (f.message8099)
            m_boxes.AddAnswer(IMessageBoxService::kYes);
        m_boxes.AddAnswer(f.question);
        if (f.message8099) {
            QEvent unavailable(QEvent::Type(0x8099));
            // sendEvent delivers the event at once, so it runs before processEvents below.
            QCoreApplication::sendEvent(Frame(), &unavailable);
        } else {
            ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmd3DEinstellungen));
        }
        QCoreApplication::processEvents();

        EXPECT_EQ(services.dialogs, 1);
        // The probe runs a second time only once the window was closed for the restart; for
        // example, with "no context with the chosen settings" it runs twice, the second probe
        // answers NoContext, 3D stays off and no record is kept.
        EXPECT_EQ(int(m_probed.size()), f.probes);
        EXPECT_EQ(m_program->App().Is3DUnavailable(), !f.started);
        // The chosen settings are kept only when 3D started with them.
        GlSettingsRecord saved{};
        EXPECT_EQ(Settings3DRecord::Load(RecordFile(), &saved), f.started);
        if (f.started) {
            EXPECT_EQ(saved, services.chosen);
        }
        // The window closed for the restart comes back with the same file; otherwise it stayed.
        ASSERT_NE(CMainFrame::GetActiveDoc(), nullptr);
        EXPECT_EQ(QString::fromStdString(CMainFrame::GetActiveDoc()->GetPathName()), m_truck);
        // Closed means the pointer went null or another child is now active.
        EXPECT_EQ(before.isNull() || before != Frame()->ActiveChild(), f.closed);

        QStringList captions;
        for (const auto& r : m_boxes.Records())
            captions << r.caption;
        QStringList expected;
        if (f.message8099)
            expected << QStringLiteral("3D view not available");
        // The expected captions follow from the fields; for example, "the settings cancelled" has
        // dialog answer 2 and nothing closed, so it expects no box at all.
        if (f.dialogAnswer == 0 && f.tryWorks)
            expected << QStringLiteral("Start the 3D view");
        if (f.closed)
            expected << (f.started ? QStringLiteral("3D settings") : QStringLiteral("3D view not available"));
        EXPECT_EQ(captions, expected);

        // The real services go back before `services` goes out of scope; Stop, clearing the probe
        // list and Prepare make the next case a first start again.
        m_program->App().GetProgramRun().Install<IRender3DServices>(&m_program->Services3D());
        Stop();
        m_probed.clear();
        Prepare();
    }
}
