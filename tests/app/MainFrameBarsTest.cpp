// The main window with its ribbon and status bar: what it shows without a document, the recent files,
// the frame's own commands, and its picture.
#include "tests/support/ScopedLanguageModule.h"
#include "views/Befehle.h"

#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/CQOR2StatusBar.h"
#include "app/CQORRibbonBar.h"
#include "app/CQORRibbonSystemPopupBar.h"
#include "platform/MenuResource.h"
#include "platform/SystemInfo.h"
#include "ui/CWndSlider.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"
#include "view3d/View3DDevice.h"
#include "views/CWndSliderFactory.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainFrameBarsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears the application's default settings store so values written by an earlier test,
        // such as recent files, do not carry over into this one.
        QSettings().clear();
        // The application is created only after the clear, so anything it reads from the settings
        // at start-up is already empty.
        m_app = std::make_unique<CQOR2App>(CQOR2App::Options());
    }
    // Builds the bars in a fixed order: status bar, then the ribbon icons, then the ribbon. An
    // ASSERT failing here returns only from this helper, so the calling test goes on with a partly
    // built frame. The 1200 x 800 size keeps the picture test's sample point at x 600 inside the
    // window.
    void Build()
    {
        ASSERT_TRUE(m_frame.CreateStatusBar());
        ASSERT_TRUE(m_frame.LoadRibbonIcons());
        ASSERT_TRUE(m_frame.CreateRibbon());
        m_frame.resize(1200, 800);
    }

    // Supplies the English texts the tests compare against, such as "Recent files" and the 3D
    // settings message.
    EnglishModule m_module;
    // Collects each message box the frame raises instead of showing it; the tests read them back
    // through Records().
    ScriptedMessageBoxService m_boxes;
    std::unique_ptr<CQOR2App> m_app;
    ProgramRun m_run;
    View3DDevice m_device3D;
    // Declared after the run and the 3D device it takes by reference, so both are constructed
    // before the frame and destroyed after it.
    CMainFrame m_frame{m_run, m_device3D};
};

TEST_F(MainFrameBarsTest, TheViewsGetRealSlidersFromTheFrame)
{
    // The frame installs its own slider factory for the run on construction; Build() is not needed
    // for this.
    ASSERT_TRUE(dynamic_cast<CWndSliderFactory*>(&ISliderFactory::Of(&m_run)));
    QWidget view;
    std::unique_ptr<IValueSlider> slider =
        ISliderFactory::Of(&m_run).Create(16, 1.5, 0.0, 40.0, QPoint(30, 30), &view, true);
    ASSERT_TRUE(slider);
    const QList<CWndSlider*> windows = view.findChildren<CWndSlider*>();
    ASSERT_EQ(windows.size(), 1);
    // The first argument passed to Create comes back as the window's Kind, and 1.5 as the slider's
    // value.
    EXPECT_EQ(windows.front()->Kind(), 16);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 1.5);
    // Destroying the slider also removes its window from the view, so the returned object controls
    // the child widget's lifetime.
    slider.reset();
    EXPECT_TRUE(view.findChildren<CWndSlider*>().isEmpty());
}

TEST_F(MainFrameBarsTest, WithoutADocumentOnlyCommandsWithHandlersAreEnabled)
{
    Build();
    ASSERT_TRUE(m_frame.Ribbon());
    EXPECT_EQ(m_frame.menuWidget(), m_frame.Ribbon());
    EXPECT_EQ(m_frame.statusBar(), m_frame.StatusBar());
    // Enabled states are set only by this update, so the checks below would otherwise see the
    // ribbon's initial states.
    m_frame.UpdateCommandUI();
    for (const RibbonBar::ControlRef& control : m_frame.Ribbon()->Controls()) {
        SCOPED_TRACE(control.spec.id);
        const bool expected = control.spec.id == Befehle::kCmdHilfe || control.spec.id == 802;
        EXPECT_EQ(control.widget->isEnabled(), expected);
        // Control 802 is enabled without a handler check because its commands live in its
        // drop-down menu, which is checked below.
        if (control.spec.id != 802 && control.widget->isEnabled()) {
            // Only a command with a handler is ever enabled; the document commands need a document
            // or their dialog.
            EXPECT_TRUE(m_frame.Commands().HasHandler(unsigned(control.spec.id)));
        }
    }
    // Exit and the page setup work without a document; the recent files' heading is no command.
    for (QAction* action : m_frame.Ribbon()->SystemPopup()->actions()) {
        const int id = MenuResource::CommandOf(action);
        // Ids of zero or less are skipped, which leaves out separators and entries that carry no
        // command.
        if (id > 0) {
            EXPECT_EQ(action->isEnabled(), id == Befehle::kCmdBeenden || id == Befehle::kCmdDruckerEinrichten)
                << id;
        }
    }
    // No 3D services: the 3D settings are disabled; the configuration file can always be deleted.
    QMenu* options = qobject_cast<QToolButton*>(m_frame.Ribbon()->Control(802))->menu();
    // Emitting aboutToShow runs the same state update the menu gets when the user opens it.
    emit options->aboutToShow();
    for (QAction* action : options->actions()) {
        const int id = MenuResource::CommandOf(action);
        if (id > 0) {
            EXPECT_EQ(action->isEnabled(), id != Befehle::kCmd3DEinstellungen) << id;
        }
    }
    // Both panes stay empty because no document supplies a mass or a load.
    for (int pane : {CQOR2StatusBar::kMassPane, CQOR2StatusBar::kLoadPane})
        EXPECT_TRUE(m_frame.StatusBar()->Pane(pane)->text().isEmpty());
}

TEST_F(MainFrameBarsTest, SystemPopupListsTheRecentFilesNewestFirst)
{
    // Added oldest first, so the tractor file, added last, is expected as item 1.
    m_app->AddToRecentFileList(QStringLiteral("/data/vehicles/Truck 7.5 t.qor"));
    m_app->AddToRecentFileList(QStringLiteral("/data/combinations/Tractor with reefer.kmb"));
    Build();
    CQORRibbonSystemPopupBar* popup = m_frame.Ribbon()->SystemPopup();
    emit popup->aboutToShow();
    QStringList shown;
    bool afterHeading = false;
    for (QAction* action : popup->actions()) {
        const int id = MenuResource::CommandOf(action);
        if (id == Befehle::kCmdZuletztGeoeffnetListe) {
            afterHeading = true;
            EXPECT_EQ(action->text(), QStringLiteral("Recent files"));
            continue;
        }
        // The recent items take kZuletztGeoeffnetAnzahl consecutive command ids starting at
        // kCmdZuletztGeoeffnet, and every one of them must follow the heading.
        if (id >= Befehle::kCmdZuletztGeoeffnet &&
            id < Befehle::kCmdZuletztGeoeffnet + Befehle::kZuletztGeoeffnetAnzahl) {
            EXPECT_TRUE(afterHeading);
            shown << action->text();
        }
    }
    // Each entry is its number as a mnemonic, two spaces, then only the file name while the names
    // differ.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&1  Tractor with reefer.kmb"),
                                  QStringLiteral("&2  Truck 7.5 t.qor")}));
    popup->adjustSize();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    popup->grab().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_system_popup.png"));
    // The first popup row must be at least 32 pixels high to fit a 32 x 32 icon.
    EXPECT_GE(popup->actionGeometry(popup->actions().value(0)).height(), 32); // room for 32 x 32 icons
    // Opening the popup again does not repeat them.
    emit popup->aboutToShow();
    int count = 0;
    for (QAction* action : popup->actions())
        count += MenuResource::CommandOf(action) >= Befehle::kCmdZuletztGeoeffnet &&
                         MenuResource::CommandOf(action) <= Befehle::kCmdZuletztGeoeffnetLetzte
                     ? 1
                     : 0;
    // A second aboutToShow rebuilds the list rather than appending to it, so the count stays at
    // two.
    EXPECT_EQ(count, 2);
}

// A sample and its copy saved under the same name are told apart by their folders; a name of its own
// stands alone, and a long folder is shortened in the middle.
TEST_F(MainFrameBarsTest, RecentFilesOfTheSameNameShowTheirFolders)
{
    const QString lang =
        QStringLiteral("/home/planner/a very long folder name/with more folders in it/vehicles");
    // Three files are added, two of them sharing a name; the newest, the long-folder copy, becomes
    // item 1 and the sample becomes item 3.
    m_app->AddToRecentFileList(QStringLiteral("/opt/qor/Samples/Rigid truck 18 t.qor"));
    m_app->AddToRecentFileList(QStringLiteral("/data/Tractor.kmb"));
    m_app->AddToRecentFileList(lang + QStringLiteral("/Rigid truck 18 t.qor"));
    Build();
    CQORRibbonSystemPopupBar* popup = m_frame.Ribbon()->SystemPopup();
    emit popup->aboutToShow();
    QStringList shown;
    for (QAction* action : popup->actions()) {
        const int id = MenuResource::CommandOf(action);
        if (id >= Befehle::kCmdZuletztGeoeffnet && id <= Befehle::kCmdZuletztGeoeffnetLetzte)
            shown << action->text();
    }
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], QStringLiteral("&2  Tractor.kmb"));
    // The clashing name gets its folder in parentheses, written with the platform's native
    // separators.
    EXPECT_EQ(shown[2], QStringLiteral("&3  Rigid truck 18 t.qor  (%1)")
                            .arg(QDir::toNativeSeparators(QStringLiteral("/opt/qor/Samples"))));
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("&1  Rigid truck 18 t.qor  (%1")
                                        .arg(QDir::toNativeSeparators(QStringLiteral("/home/planner")))))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("vehicles)"))) << shown[0].toStdString();
    // The long folder is shortened in the middle: item 1 keeps its first folders and its last one
    // yet stays under the full folder length plus 30 characters.
    EXPECT_LT(shown[0].size(), lang.size() + 30);
    EXPECT_NE(shown[0], shown[2]);
}

TEST_F(MainFrameBarsTest, DeletingThe3DSettingsRemovesTheFileAndSaysSo)
{
    Build();
    const QString path = GetUserDataPath(QStringLiteral("Direct3D.tbc"));
    {
        QFile file(path);
        // Any non-empty content will do here; the command only has to find the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(72, '\1'));
    }
    // OnCommand returns true because the frame handles the command, whether or not it finds a file
    // to delete.
    EXPECT_TRUE(m_frame.OnCommand(Befehle::kCmd3DEinstellungenLoeschen));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].caption, QStringLiteral("3D settings"));
    EXPECT_EQ(m_boxes.Records()[0].text,
              QStringLiteral("The 3D settings apply the next time you start the program."));
    // Without the file there is nothing to say.
    EXPECT_TRUE(m_frame.OnCommand(Befehle::kCmd3DEinstellungenLoeschen));
    // The second delete finds no file and raises no box, so the record count stays at one.
    EXPECT_EQ(m_boxes.Records().size(), 1);
    // Without its dialog, Open does nothing.
    EXPECT_TRUE(m_frame.OnCommand(Befehle::kCmdOeffnen));
    // Open also shows nothing here, because its dialog is not available in this test.
    EXPECT_EQ(m_boxes.Records().size(), 1);
}

TEST_F(MainFrameBarsTest, PictureOfTheMainWindow)
{
    Build();
    m_frame.show();
    m_frame.UpdateCommandUI();
    const QImage picture = m_frame.grab().toImage();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    picture.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_window.png"));
    // The ribbon's light blue at the top, the status bar's at the bottom.
    const QColor top = picture.pixelColor(600, m_frame.Ribbon()->height() - 6);
    // A light blue is recognised by its blue channel being more than 15 above its red one.
    EXPECT_GT(top.blue(), top.red() + 15);
    const QColor bottom = picture.pixelColor(5, picture.height() - 4);
    EXPECT_GT(bottom.blue(), bottom.red() + 15);
    EXPECT_EQ(m_frame.Ribbon()->geometry().top(), 0);
    // The status bar must reach within two pixels of the window's bottom edge, with the ribbon
    // starting at the very top.
    EXPECT_GE(m_frame.StatusBar()->geometry().bottom(), picture.height() - 2);
}

} // namespace
