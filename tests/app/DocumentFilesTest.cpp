// Opening, closing and coupling vehicles in the main window: the child window and its document, the
// file operations, the document commands and their states, on copies of the samples in a temporary
// folder.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/CQOR2StatusBar.h"
#include "app/CQORRibbonBar.h"
#include "app/MainRibbonLayout.h"
#include "app/OpenFileEvent.h"
#include "app/VehicleFileChecks.h"
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgDsr.h"
#include "catalogue/CDlgFileAction2.h"
#include "catalogue/CDlgKombiNeu.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CFileTreeCtrlFilter.h"
#include "catalogue/CHListbox.h"
#include "catalogue/CPlanEditDialogs.h"
#include "loadsecuring/CDlgEditLgsFsmExt.h"
#include "model/archive/ArchiveWriter.h"
#include "model/base/LockedFile.h"
#include "model/document/CQOR1Doc.h"
#include "model/files/CAppStateParams.h"
#include "model/files/CImpExp.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/HtmlText.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "model/vehicle/tagZLINFO.h"
#include "platform/CCmdUI.h"
#include "platform/ResourceModule.h"
#include "reports/CDlgDrucken2.h"
#include "reports/CDlgImport.h"
#include "tests/support/MarkenTestZugang.h"
#include "tests/support/ProgramSandbox.h"
#include "tests/support/RecordingCmdUI.h"
#include "tests/support/views/CPlaceholderView.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ProgramRun.h"
#include "ui/RegionalVersion.h"
#include "ui/ScriptedMessageBoxService.h"
#include "ui/SliderHint.h"
#include "view3d/CQOR3DView.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CQORMultiView.h"
#include "views/CTabbedViewView.h"
#include "views/ILastDlg.h"
#include "views/IPlanDialogs.h"
#include "views/IViewShell.h"
#include "views/RenderFlagEvent.h"
#include "views/SliderValueEvent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives an empty array when the file is missing or cannot be opened. A byte comparison against an
// earlier read therefore treats "gone" and "empty" alike, and the cases below that need to tell
// them apart use their own check.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is truncated before it is written, so shorter bytes never leave a tail of the old
// content. A fatal assertion in this void helper returns only from the helper, and the calling
// test goes on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs `act` on the modal dialog of class T once it shows (from within its own event loop); `done`
// tells whether it ran.
template <class T> void WhenModal(const std::function<void(T&)>& act, bool* done)
{
    // The timer is parented to the application so that it outlives the caller's frame. The dialog
    // it waits for only appears inside the command that opens it, and that command does not return
    // until the dialog's own event loop ends.
    auto* timer = new QTimer(qApp);
    // The timer polls every 10 ms. Each timeout comes from within whatever event loop is running,
    // including the modal dialog's own loop.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, done] {
        // While no modal widget is up, or the modal widget is of another class, the slot returns
        // and the timer keeps polling. If no T ever shows, `*done` stays false and the timer is
        // never stopped.
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The timer is stopped before `act` runs, so `act` runs only once even when it spins the
        // event loop by clicking buttons or opening further boxes.
        timer->stop();
        // Deletion is deferred, because the timer is still the sender of the signal being handled.
        timer->deleteLater();
        // KickIdle is called before `act` touches any control, the same order that Press follows.
        dialog->KickIdle();
        act(*dialog);
        *done = true;
    });
    timer->start();
}

// Clicks the control with numeric id `id` as a user would, so the dialog's own handlers run.
void Press(CDlgBase& dialog, int id)
{
    dialog.KickIdle();
    // A missing id, or a control that is not a button, does nothing here. A wrong id then shows up
    // only in the expectations that follow.
    if (auto* button = qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, id)))
        button->click();
}

// The names the report dialog's rows show for the document's towing vehicle and trailer (a long name
// stands whole in its tool tip).
std::pair<QString, QString> BerichtsZeilen(CQOR1Doc* doc)
{
    // The report dialog is built for the document's first vehicle and its trailer. InitDialog
    // fills the name rows that are read below.
    CDlgDrucken2 bericht(doc, doc->GetFirstFahrzeug(), doc->GetAnhaenger());
    bericht.InitDialog();
    // A row's tool tip is preferred over its label text, because a name too long for the row
    // stands whole only in the tip.
    const auto zeile = [&bericht](int id) {
        auto* label = qobject_cast<QLabel*>(ControlId::Find(&bericht, id));
        // A row id with no label in the dialog gives an empty name rather than failing.
        return label ? (label->toolTip().isEmpty() ? label->text() : label->toolTip()) : QString();
    };
    return {zeile(CDlgDrucken2::kIdNameVorn), zeile(CDlgDrucken2::kIdNameAnhaenger)};
}

// A loading-plan view that refuses to be left while `refuse` is set and counts the questions.
class LeaveView : public CPlaceholderView
{
public:
    // The view stands in for the plan tab. The factory in SetUp hands it the fixture's flag and
    // counter, so a test can switch refusal on and off while the window stays open.
    LeaveView(CQOR1Doc* doc, bool* refuse, int* asked)
        : CPlaceholderView(doc, 197, 2), m_refuse(refuse), m_asked(asked)
    {
    }
    // Counts every question, including those it allows, so `m_asked` tells how often closing or
    // switching consulted the views.
    bool CanLeave(VerlassenGrund, int, std::string* message) override
    {
        ++*m_asked;
        // The message is filled only when refusing, and only when the caller asked for one.
        if (*m_refuse && message)
            *message = "Finish the entry first.";
        // Returns `*m_refuse`, so `true` means "stay".
        return *m_refuse; // true refuses
    }

private:
    // Both pointers point into the fixture. TearDown destroys the application, and with it this
    // view, before the fixture's fields go.
    bool* m_refuse;
    int* m_asked;
};

// The sample vehicles, by the string id of their names.
constexpr quint32 kTruck = 260;
constexpr quint32 kTractor = 268;
constexpr quint32 kVan = 278;
constexpr quint32 kSemiTrailer = 281;
constexpr quint32 kDrawbarTrailer = 283;
constexpr quint32 kCentreAxleTrailer = 285;

// Each test starts a complete program in a sandbox and works on fresh copies of the sample
// vehicles in a "work" folder. Message boxes are recorded and answered from a script, never shown.
// The plan tab's view is replaced by LeaveView so that tests can make it refuse to be left.
class DocumentFilesTest : public ::testing::Test
{
protected:
    // Runs before each test; a failed sandbox preparation stops the test before any program
    // starts.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_sandbox.Prepare());
        m_program = m_sandbox.Folder();
        // The factory is consulted when a child window builds its views, which happens after
        // Start, so `m_app` is set by then. Every kind other than the plan goes to the program's
        // own MakeView with the application's 3D device.
        CChildFrame::SetViewFactory([this](int kind, CQOR1Doc* doc) -> CGetAnsView* {
            if (kind == CTabbedViewView::kPlan)
                return new LeaveView(doc, &m_refuse, &m_asked);
            return CChildFrame::MakeView(kind, doc, m_app->Device3D());
        });
    }

    // The order matters. The application and its windows go first, because their views hold
    // pointers into this fixture and were made by this factory. Only then is the factory cleared
    // and the user data folder restored.
    void TearDown() override
    {
        m_app.reset();
        CChildFrame::SetViewFactory({});
        m_sandbox.RestoreDataHome();
    }

    // Starts the program with `arguments` after its name and waits for the after-start message.
    void Start(const QStringList& arguments = {}, bool recentFile = true)
    {
        // Without the mark, the program behaves as at a first start, which opens the sample truck,
        // as the first test shows.
        if (recentFile)
            m_sandbox.MarkNotFirstStart();
        // The sandbox's options are extended, never replaced, so the arguments follow whatever the
        // sandbox already passes.
        CQOR2App::Options options = m_sandbox.Options();
        options.arguments += arguments;
        m_app = std::make_unique<CQOR2App>(options);
        // A failed start stops the test and prints the program's own start error.
        ASSERT_TRUE(m_app->InitInstance()) << m_app->StartError().toStdString();
        // Start returns only once the main frame reports that its after-start work is done. Before
        // that, a document opened from the command line or recent files may not exist yet.
        ASSERT_TRUE(ProcessUntil([&] { return Frame()->AfterStartDone(); }));
    }

    // The frame and the active document are read fresh on each call, because opening and closing
    // replace them.
    CMainFrame* Frame() const { return m_app->MainFrame(); }
    CQOR1Doc* Doc() const { return CMainFrame::GetActiveDoc(); }
    // Counts the MDI sub-windows, including one that is already closing but not yet deleted. That
    // is why some tests process events before counting.
    int ChildCount() const { return int(Frame()->MdiArea()->subWindowList().size()); }

    // The program's own sample vehicle (by the string id of its name), where its vehicle trees list it.
    QString ProgramSample(quint32 nameId) const
    {
        // Builds the path from the user root, a folder named by string 259, and the vehicle's name
        // from string `nameId`, with ".qor" appended. The result is the per-user copy made at
        // start, not the file in the program folder.
        return m_app->UserRoot() + QStringLiteral("Samples/vehicles/") +
               QString::fromStdString(LoadResString(259)) + QLatin1Char('/') +
               QString::fromStdString(LoadResString(nameId)) + QStringLiteral(".qor");
    }

    // New combination run as the user does: the two vehicles chosen in the form's trees, the coupling
    // distance typed (and the name, when given), OK pressed. The new file's path; empty when the form
    // did not end.
    QString NewCombinationByForm(const QString& truck, const QString& trailer, const QString& coupling,
                                 const QString& name = QString())
    {
        // The handler must be armed before the command, because the command runs the form modally
        // and returns only after it closes.
        bool done = false;
        QString newPath;
        WhenModal<CDlgKombiNeu>(
            [&](CDlgKombiNeu& dialog) {
                // The two trees select the vehicles by path, as a click in the tree would.
                dialog.ZugTree()->SelectPath(truck);
                dialog.AnhTree()->SelectPath(trailer);
                // The name is typed only when one is given, so the form's own proposal stands
                // otherwise.
                if (!name.isEmpty())
                    qobject_cast<QLineEdit*>(ControlId::Find(&dialog, CDlgKombiNeu::kIdName))->setText(name);
                qobject_cast<QLineEdit*>(ControlId::Find(&dialog, CDlgKombiNeu::kIdInteger))
                    ->setText(coupling);
                // The new path is read after OK, while the dialog object still exists inside the
                // modal loop.
                Press(dialog, CDlgBase::kIdOk);
                newPath = dialog.NewPath();
            },
            &done);
        EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdNeueKombination));
        // Returns an empty path when the form never appeared. The command's result is still
        // checked above.
        return done ? newPath : QString();
    }

    // A fresh copy of a sample vehicle (by the string id of its name) in the test's own folder.
    QString Sample(quint32 nameId, const QString& copyName = QString())
    {
        // Copies from the per-user sample into "work/<id or copyName>.qor", so a test never writes
        // to a sample.
        const QString source = ProgramSample(nameId);
        QDir().mkpath(m_sandbox.Path(QStringLiteral("work")));
        const QString target = m_sandbox.Path(QStringLiteral("work/") +
                                              (copyName.isEmpty() ? QString::number(nameId) : copyName) +
                                              QStringLiteral(".qor"));
        // QFile::copy does not overwrite, so a file, or a link, left from an earlier call under
        // the same name is removed first.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        // The copy is made owner read-write whatever the source's mode was, so the document gets
        // the file for writing unless a test changes that.
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }

    // `entry` picks the vehicle within a file of several: 0 is the first vehicle and 1 is the
    // trailer of a combination. Returns null when the file or the entry cannot be read.
    static std::unique_ptr<CFahrzeug> ReadBack(const QString& path, int entry = 0)
    {
        return LoadFahrzeugFromFile(fs::path(path.toStdString()), entry, nullptr, nullptr, false, nullptr);
    }

    // The sample truck and drawbar trailer written as the combination `name` in the test's folder by the
    // program's writer, its trailer the entry last worked on; `aendere` alters the root as a damaged
    // file holds it.
    QString SampleCombination(const QString& name, const std::function<void(CImpExp&)>& aendere = {})
    {
        // Each vehicle comes from its own fresh copy, so earlier writes in the same test do not
        // leak into the combination.
        const std::unique_ptr<CFahrzeug> zug = ReadBack(Sample(kTruck));
        const std::unique_ptr<CFahrzeug> anh = ReadBack(Sample(kDrawbarTrailer));
        EXPECT_TRUE(zug && anh);
        if (!zug || !anh)
            return {};
        // The writer fills in both indexes; -1 marks them as not yet assigned.
        int nZug = -1, nAnh = -1;
        const FahrzeugEintrag eintraege[] = {{zug.get(), &nZug, "truck"}, {anh.get(), &nAnh, "trailer"}};
        // The writer returns the file still held open. The optional damage is applied through this
        // same handle, so no other opener can come between the write and the change.
        std::unique_ptr<LockedFile> offen;
        EXPECT_TRUE(
            WriteFahrzeugeToFile(eintraege, fs::path(m_sandbox.Path(QStringLiteral("work")).toStdString()),
                                 name.toStdString(), &offen, CQOR1Doc::SchreibeStartWert({false, 1})));
        // Reads the root back, lets `aendere` alter it in memory, and writes the whole root over
        // the file. Without `aendere`, the file stays as the writer left it.
        if (offen && aendere) {
            CImpExp root;
            ReadImpExpFile(*offen, root);
            aendere(root);
            EXPECT_TRUE(offen->WriteAll(root.Store()));
        }
        // The result is the combination's path in "work".
        return m_sandbox.Path(QStringLiteral("work/") + name);
    }

    // The sandbox owns the program folder copy, the temporary user folders and the data home that
    // TearDown restores.
    ProgramSandbox m_sandbox;
    QString m_program; // the program folder
    // Records every message box the program raises, with its caption, text and buttons, and
    // answers from the queue filled by AddAnswer. Tests Clear it before each step they count.
    ScriptedMessageBoxService m_boxes;
    std::unique_ptr<CQOR2App> m_app;
    // These two fields are read and written through the pointers that each LeaveView holds.
    bool m_refuse = false;
    int m_asked = 0;
};

// Both starts skip the recent-file mark, so only the state that the program itself keeps between
// runs decides what opens.
TEST_F(DocumentFilesTest, AFirstStartShowsTheSampleTruckAndLaterStartsOpenNothing)
{
    Start({}, false);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(
        QString::fromStdString(Doc()->GetPathName()).endsWith(QStringLiteral("/Rigid truck 18 t.qor")));
    EXPECT_EQ(ChildCount(), 1);
    // A first start shows no message box.
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    // The status bar panes are filled by the command UI update, so the mass pane is read only
    // after it.
    Frame()->UpdateCommandUI();
    const QLabel* mass = Frame()->StatusBar()->Pane(CQOR2StatusBar::kMassPane);
    ASSERT_NE(mass, nullptr);
    EXPECT_FALSE(mass->text().isEmpty());

    // The picture of the main window with the truck open, kept for looking at.
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    // The picture is saved as a test artifact. The size check only shows that the whole window was
    // grabbed.
    const QImage picture = Frame()->grab().toImage();
    picture.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_window_truck.png"));
    EXPECT_EQ(picture.size(), Frame()->size());

    // The frame is closed and the application destroyed before the second start. That way the
    // first run's state, the recent files among it, is written out.
    Frame()->close();
    m_app.reset();
    // The truck is in the recent files now: the next start opens nothing.
    Start({}, false);
    EXPECT_EQ(Doc(), nullptr);
    EXPECT_EQ(ChildCount(), 0);
}

TEST_F(DocumentFilesTest, EachSampleOpensCaptionedByItsTitle)
{
    Start();
    // Each sample is opened in turn into the same program. Opening another file replaces the
    // window before.
    for (quint32 id : {kTruck, kTractor, kVan, kSemiTrailer, kDrawbarTrailer, kCentreAxleTrailer}) {
        SCOPED_TRACE(id);
        const QString path = Sample(id);
        // On failure, the last recorded message box is printed with the assertion, so the reason
        // shows in the log.
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false))
            << (m_boxes.Records().isEmpty() ? std::string() : m_boxes.Records().last().text.toStdString());
        ASSERT_NE(Doc(), nullptr);
        EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), path);
        // The window's caption is the document's title, not the file name.
        EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), QString::fromStdString(Doc()->GetTitel(false)));
        EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
        // Lets the previous window's deferred close finish, so exactly one sub-window remains to
        // be counted.
        QCoreApplication::processEvents();
        EXPECT_EQ(ChildCount(), 1); // the one before closed
    }
    EXPECT_TRUE(m_boxes.Records().isEmpty());
}

TEST_F(DocumentFilesTest, TheTemplateTabOfEachWindowDrawsItsSample)
{
    Start();
    for (quint32 id : {kTruck, kTractor, kVan, kSemiTrailer, kDrawbarTrailer, kCentreAxleTrailer}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Frame()->OpenFile(Sample(id), -1, false));
        auto* view = dynamic_cast<CQOR1View*>(
            Frame()->ActiveChild()->GetTabbedView()->GetView(CTabbedViewView::kTemplate));
        ASSERT_NE(view, nullptr);
        // The view draws into an 800 by 600 image, independent of its on-screen size.
        const QImage picture = view->RenderPicture(QSize(800, 600));
        ASSERT_NE(view->GetDIBFahrzeug(), nullptr);
        // The drawn vehicle is the document's own object, not a copy.
        EXPECT_EQ(view->GetDIBFahrzeug()->GetFahrzeug(), Doc()->GetFahrzeug());
        // Something besides white was drawn on the origin line.
        int dunkel = 0;
        // Counts pixels darker than mid-grey (qGray below 128) along one fixed row. A single dark
        // pixel is enough for the check.
        for (int x = 0; x < picture.width(); ++x)
            dunkel += qGray(picture.pixel(x, 313)) < 128 ? 1 : 0;
        EXPECT_GT(dunkel, 0);
        // Lets the window's views settle before the next file replaces it.
        QCoreApplication::processEvents();
    }
}

TEST_F(DocumentFilesTest, OpeningTheOpenFileKeepsItsWindow)
{
    Start();
    const QString path = Sample(kTruck);
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    CChildFrame* child = Frame()->ActiveChild();
    // The counter is reset so that reopening can be compared with zero questions. The expectations
    // below check the window rather than the count.
    m_asked = 0;
    // Both opening paths, the frame's and the application's, find the file already open and keep
    // its window.
    EXPECT_TRUE(Frame()->OpenFile(path, -1, false));
    EXPECT_TRUE(m_app->OpenDocumentFile(path));
    EXPECT_EQ(Frame()->ActiveChild(), child);
    // Gives 1 for the open file and 0 for a file no window holds.
    EXPECT_EQ(Frame()->IsFileOpen(path, 0), 1);
    EXPECT_EQ(Frame()->IsFileOpen(Sample(kVan), 0), 0);
}

TEST_F(DocumentFilesTest, TheOpenFileMessageOpensItsEntryAndTheWindowsCanBeWalked)
{
    Start();
    // -1 means no child window to walk.
    EXPECT_EQ(CMainFrame::GetFirstChildFramePosition(), -1);
    const QString path = Sample(kTruck);
    // Posted and then delivered at once, so the event goes through the frame's real event handler
    // without waiting for the loop. Its last argument opens the file as a single vehicle, which
    // the two checks below see.
    QCoreApplication::postEvent(Frame(), new OpenFileEvent(path, 0, true));
    QCoreApplication::sendPostedEvents(Frame());
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), path);
    EXPECT_TRUE(Doc()->m_bEinzelFahrzeug);
    EXPECT_TRUE(Frame()->IsEinzelFahrzeug());

    // The walk starts at 0. GetNextChildFrame returns the window at `pos` and advances `pos`,
    // which becomes -1 after the last window. Called again at -1, it returns null.
    int pos = CMainFrame::GetFirstChildFramePosition();
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(CMainFrame::GetNextChildFrame(pos), Frame()->ActiveChild());
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(CMainFrame::GetNextChildFrame(pos), nullptr);
    // After the only window closes, the walk is empty again.
    ASSERT_TRUE(Frame()->CloseActiveChild());
    EXPECT_EQ(CMainFrame::GetFirstChildFramePosition(), -1);
}

TEST_F(DocumentFilesTest, AnUnreadableFileGivesItsMessageAndLeavesNoWindowAndTheFileUnchanged)
{
    Start();
    const QString good = Sample(kTruck);
    // The good sample's bytes and its parsed vehicle are the material for the damaged cases.
    const QByteArray truck = ReadAll(good);
    std::unique_ptr<CFahrzeug> vehicle = ReadBack(good);
    ASSERT_NE(vehicle, nullptr);

    // The first version held one vehicle object and no file root.
    ArchiveWriter first;
    first.WriteObject(vehicle.get());
    // A root written by a later version of the program.
    ClassInfo newer = CImpExp::classInfo;
    newer.schema = CImpExp::kSchema + 1;
    ArchiveWriter later;
    // The newer class is written twice.
    later.WriteClass(newer);
    later.WriteClass(newer);
    const std::vector<std::uint8_t> firstBytes = first.TakeData();
    const std::vector<std::uint8_t> laterBytes = later.TakeData();

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* expected; // part of the message
    } cases[] = {
        {"truncated", truck.left(truck.size() / 2), "damaged"},
        {"empty", QByteArray(), "damaged"},
        {"first version",
         QByteArray(reinterpret_cast<const char*>(firstBytes.data()), qsizetype(firstBytes.size())),
         "first version"},
        {"newer", QByteArray(reinterpret_cast<const char*>(laterBytes.data()), qsizetype(laterBytes.size())),
         "file version 7"},
    };
    // Every case must fail to open, leave no window, give exactly one "Open vehicle" box naming
    // the path, and leave the file's bytes exactly as written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_sandbox.Path(QStringLiteral("work/%1.qor").arg(QLatin1String(c.name)));
        WriteAll(path, c.bytes);
        m_boxes.Clear();
        EXPECT_FALSE(Frame()->OpenFile(path, -1, false));
        // The failed window's deferred deletion runs before the count.
        QCoreApplication::processEvents();
        EXPECT_EQ(ChildCount(), 0);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records()[0].caption, QStringLiteral("Open vehicle"));
        EXPECT_TRUE(m_boxes.Records()[0].text.contains(path)) << m_boxes.Records()[0].text.toStdString();
        EXPECT_TRUE(m_boxes.Records()[0].text.contains(QLatin1String(c.expected)))
            << m_boxes.Records()[0].text.toStdString();
        // Opening must not repair or rewrite a file it could not read.
        EXPECT_EQ(ReadAll(path), c.bytes);
    }
    m_boxes.Clear();
    // A path that does not exist gets its own message rather than "damaged".
    EXPECT_FALSE(Frame()->OpenFile(m_sandbox.Path(QStringLiteral("work/missing.qor")), -1, false));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records()[0].text.contains(QStringLiteral("does not exist")));
}

TEST_F(DocumentFilesTest, ALoadNoLoadCanHaveIsLeftOutNamedAndKeptInTheFileUntilSaved)
{
    Start();
    // The sample truck with a pallet and an air bag whose mass was typed as 2,000,000 kg.
    std::unique_ptr<CFahrzeug> vehicle = ReadBack(Sample(kTruck));
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(vehicle->GetQor(), nullptr);
    // The pallet is type 0 with mass 0.5, and the air bag is type 5 with mass 2000. Per the
    // comment above, 2000 stands for 2,000,000 kg, so masses are held in tonnes and the pallet
    // weighs 500 kg.
    for (const auto& [name, typ, masse] : {std::tuple{"Pallet", 0, 0.5}, std::tuple{"Air bag", 5, 2000.0}}) {
        auto* lg = new tagLGINFO;
        lg->m_strName = name;
        lg->m_nTyp = typ;
        lg->m_dLaenge = 1.2;
        lg->m_dBreite = 0.8;
        lg->m_dHoehe = 1.0;
        lg->m_dMasse = lg->m_dSPMasse = masse;
        // The pallet stands at x 0.5 and the air bag at x 2.0.
        lg->m_dPosX = typ == 0 ? 0.5 : 2.0;
        lg->m_nNummer = 1;
        // The list takes ownership of each new record.
        vehicle->GetQor()->m_LgInfos.emplace_back(lg);
    }
    // The count includes the sample's own loads and the two added, so "one fewer" below means only
    // the air bag was left out.
    const std::size_t nLoads = vehicle->GetQor()->m_LgInfos.size();
    const QString folder = m_sandbox.Path(QStringLiteral("work"));
    {
        int index = -1;
        std::unique_ptr<LockedFile> file;
        // Written straight through the file writer under a fixed name in "work", so the file holds
        // both loads as they are.
        ASSERT_TRUE(WriteFahrzeugToFile(vehicle.get(), fs::path(folder.toStdString()), &index, "airbag.qor",
                                        &file, 0, ""));
    }
    const QString path = folder + QStringLiteral("/airbag.qor");
    const QByteArray written = ReadAll(path);

    m_boxes.Clear();
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    ASSERT_NE(Doc(), nullptr);
    // Opening drops the air bag and keeps the rest.
    EXPECT_EQ(Doc()->GetFahrzeug()->GetQor()->m_LgInfos.size(), nLoads - 1);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    const QString text = m_boxes.Records()[0].text;
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    // The box names the load left out in quotes, and only that one.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Air bag\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pallet"))) << text.toStdString();
    // Leaving a load out at opening does not mark the document as changed, so a plain close does
    // not write.
    EXPECT_FALSE(Doc()->IstGeaendert()) << "opening changed nothing";

    // Closed unchanged: the file is as it was.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    // Closed without changes, the file keeps the left-out load, byte for byte.
    EXPECT_EQ(ReadAll(path), written);
    EXPECT_EQ(m_boxes.Records().size(), 1);

    // Opened again, changed and closed: saved, the file holds what the plan held.
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    // Reopening gives the same box again, because the file still holds the load.
    EXPECT_EQ(m_boxes.Records().size(), 2);
    // Marks the vehicle as changed, so the close writes it.
    MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
    EXPECT_TRUE(Frame()->CloseActiveChild());
    std::unique_ptr<CFahrzeug> back = ReadBack(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetQor()->m_LgInfos.size(), nLoads - 1);
    // After this save, the file holds only the loads that the plan held, and no list of left-out
    // loads.
    EXPECT_TRUE(back->GetQor()->m_AusgelasseneLadungen.empty());
}

TEST_F(DocumentFilesTest, TheMessageOfLoadsLeftOutNamesTheFirstAndCountsTheOthers)
{
    Start();
    const QString folder = m_sandbox.Path(QStringLiteral("work"));
    struct Case
    {
        int count;
        int named;
        const char* more; // the words that count the loads not named, if any
    };
    // Read as {loads, index of the last named load, tail}. Up to 8 loads are all named. With 9
    // loads, 8 are named and "and 1 more" follows. With 2000 loads it is 8 named and 2000 - 8 =
    // 1992 more.
    const Case cases[] = {{1, 1, nullptr}, {8, 8, nullptr}, {9, 8, "and 1 more"}, {2000, 8, "and 1992 more"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The sample truck with loads whose mass was typed as 2,000,000 kg; the last name is far longer
        // than a line.
        std::unique_ptr<CFahrzeug> vehicle = ReadBack(Sample(kTruck));
        ASSERT_NE(vehicle, nullptr);
        ASSERT_NE(vehicle->GetQor(), nullptr);
        // The sample's own loads are cleared, so every load in the file is an air bag of mass
        // 2000.
        vehicle->GetQor()->m_LgInfos.clear();
        for (int i = 1; i <= c.count; ++i) {
            auto* lg = new tagLGINFO;
            lg->m_strName = "Air bag " + std::to_string(i);
            // The last load that the message names gets a 500-character tail, which tests that one
            // long name cannot stretch the message.
            if (i == c.named)
                lg->m_strName += " " + std::string(500, 'x');
            lg->m_nTyp = 5;
            lg->m_dLaenge = 1.2;
            lg->m_dBreite = 0.8;
            lg->m_dHoehe = 1.0;
            lg->m_dMasse = lg->m_dSPMasse = 2000.0;
            lg->m_dPosX = 2.0;
            // Each load gets its own number, matching its name's index.
            lg->m_nNummer = i;
            vehicle->GetQor()->m_LgInfos.emplace_back(lg);
        }
        const std::string name = "airbags" + std::to_string(c.count) + ".qor";
        {
            int index = -1;
            std::unique_ptr<LockedFile> file;
            ASSERT_TRUE(WriteFahrzeugToFile(vehicle.get(), fs::path(folder.toStdString()), &index, name,
                                            &file, 0, ""));
        }
        m_boxes.Clear();
        ASSERT_TRUE(Frame()->OpenFile(folder + QLatin1Char('/') + QString::fromStdString(name), -1, false));
        ASSERT_EQ(m_boxes.Records().size(), 1);
        const QString text = m_boxes.Records()[0].text;
        // Only the first nine loads are checked. Load i must appear quoted exactly when i is among
        // the named ones, so load 9 of the 9-load case must be absent.
        for (int i = 1; i <= c.count && i <= 9; ++i)
            EXPECT_EQ(text.contains(QStringLiteral("\"Air bag %1").arg(i)), i <= c.named) << i;
        // No run of 61 x's may appear, so the long name is shortened before that length.
        EXPECT_FALSE(text.contains(QString(61, QLatin1Char('x')))) << "a long name is cut short";
        if (c.more)
            EXPECT_TRUE(text.contains(QLatin1String(c.more))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QStringLiteral(" more"))) << text.toStdString();
        // Even 2000 loads produce a message under 1200 characters.
        EXPECT_LT(text.size(), 1200) << "a message of a few lines";
        // Each case closes its window before the next file is written under a new name.
        EXPECT_TRUE(Frame()->CloseActiveChild());
    }
}

TEST_F(DocumentFilesTest, AVehicleAnotherProgramReplacedIsLeftAsItLeftItAtClose)
{
    Start();
    // A file of the user's own. The link case points at it, and it must never be overwritten.
    const QString own = m_sandbox.Path(QStringLiteral("own.txt"));
    struct Case
    {
        const char* name;
        std::function<void(const QString& path)> act;
    };
    const Case cases[] = {
        {"saved by rename",
         [](const QString& path) {
             // Another program writes a temporary file and renames it over the path, so the path
             // gets a new inode.
             WriteAll(path + QStringLiteral(".tmp"), "the other program's");
             fs::rename(fs::path((path + QStringLiteral(".tmp")).toStdString()),
                        fs::path(path.toStdString()));
         }},
        {"deleted", [](const QString& path) { QFile::remove(path); }},
        {"swapped for a link to a file of the user's",
         [&own](const QString& path) {
             QFile::remove(path);
             // The path becomes a symbolic link to the user's file.
             fs::create_symlink(fs::path(own.toStdString()), fs::path(path.toStdString()));
         }},
        // Its inode kept, as cp, a shell redirect or rsync --inplace leave it.
        {"rewritten in place", [](const QString& path) { WriteAll(path, "the other program's"); }},
    };
    // What the path holds: nothing, a link and its target's bytes, or a file's bytes.
    const auto stand = [](const QString& path) -> QByteArray {
        // symlink_status looks at the link itself, so a dangling or present link counts as
        // existing. A link yields "link to " followed by its target's bytes.
        const fs::path p(path.toStdString());
        if (!fs::exists(fs::symlink_status(p)))
            return QByteArray("none");
        return (fs::is_symlink(p) ? QByteArray("link to ") : QByteArray()) + ReadAll(path);
    };
    // Each replacement runs once with the document unchanged and once changed.
    for (bool changed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changed ? ", changed" : ", unchanged"));
            // The user's file is reset each time, so a write through the link would show.
            WriteAll(own, "the user's own");
            // The same name every time, so every case works on one path and Sample removes what
            // the previous case left.
            const QString path = Sample(kTruck, QStringLiteral("replaced"));
            ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
            if (changed) {
                Doc()->GetFahrzeug()->m_strBemerkung = "changed";
                MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
            }
            // The replacement happens while the window holds the file open.
            c.act(path);
            const QByteArray left = stand(path);
            m_boxes.Clear();
            // A change asks first; not replacing ends at the question what to do with the changes.
            m_boxes.AddAnswer(61454);
            m_boxes.AddAnswer(CChildFrame::kCloseWithoutSaving);
            EXPECT_TRUE(Frame()->CloseActiveChild());
            EXPECT_EQ(Doc(), nullptr);
            // Whatever the other program did stays: the closed window writes nothing to the path,
            // nor through a link.
            EXPECT_EQ(stand(path), left);
            EXPECT_EQ(ReadAll(own), QByteArray("the user's own"));
            // An unchanged document closes without any question, so the queued answers go unused.
            ASSERT_EQ(m_boxes.Records().size(), changed ? 2 : 0);
            if (changed) {
                EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("another program")));
                // The first answer is the one Return gives: the file as the other program left it.
                ASSERT_FALSE(m_boxes.Records()[0].html.buttons.isEmpty());
                // The first button's id is the answer queued first, the one the comment says
                // Return gives.
                EXPECT_EQ(m_boxes.Records()[0].html.buttons.first().first, 61454);
                // Not replacing is the planner's answer, not a failed write.
                EXPECT_TRUE(m_boxes.Records()[1].html.text.contains(QStringLiteral("were not saved")));
                // The second box says the changes were not saved, and it does not suggest a full
                // disk.
                EXPECT_FALSE(m_boxes.Records()[1].html.text.contains(QStringLiteral("disk may be full")));
            }
            // Removes what the case left, including a link, before the next round.
            QFile::remove(path);
        }
    }

    // The changes written over the link after the question: the link goes, the user's file stays.
    WriteAll(own, "the user's own");
    const QString path = Sample(kTruck, QStringLiteral("replaced"));
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    Doc()->GetFahrzeug()->m_strBemerkung = "changed";
    MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
    // cases[2] is the link replacement.
    cases[2].act(path);
    m_boxes.Clear();
    // With this answer, the close writes the changes. The checks below show the link replaced by a
    // regular file holding them, while the user's file stays.
    m_boxes.AddAnswer(61453);
    EXPECT_TRUE(Frame()->CloseActiveChild());
    // Only the one question is shown: the write succeeds, so no close question follows.
    EXPECT_EQ(m_boxes.Records().size(), 1);
    EXPECT_FALSE(fs::is_symlink(fs::path(path.toStdString())));
    // The path now holds a vehicle with the changed remark.
    std::unique_ptr<CFahrzeug> back = ReadBack(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strBemerkung, "changed");
    EXPECT_EQ(ReadAll(own), QByteArray("the user's own"));

    // Made read-only while open: a change is not written there, and the question is what to do with it.
    {
        const QString readOnly = Sample(kTruck, QStringLiteral("readonly"));
        ASSERT_TRUE(Frame()->OpenFile(readOnly, -1, false));
        Doc()->GetFahrzeug()->m_strBemerkung = "changed";
        MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
        // The mode is changed after opening, so the document believes it can write until it tries.
        ASSERT_TRUE(QFile(readOnly).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                   QFileDevice::ReadOther));
        const QByteArray before = ReadAll(readOnly);
        m_boxes.Clear();
        m_boxes.AddAnswer(CChildFrame::kCloseWithoutSaving);
        EXPECT_TRUE(Frame()->CloseActiveChild());
        ASSERT_EQ(m_boxes.Records().size(), 1);
        // The failed write is named, and the single queued answer closes without saving.
        EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("could not be saved")));
        EXPECT_EQ(ReadAll(readOnly), before);
        // Write permission is restored so later steps and cleanup can replace the file.
        QFile(readOnly).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // At exit the same: the window closes with the program, the link and the user's file stay.
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    cases[2].act(path);
    m_boxes.Clear();
    // Closing the main window closes the child as well. With no changes, nothing is asked or
    // written, and the link stays.
    Frame()->close();
    EXPECT_EQ(Doc(), nullptr);
    EXPECT_TRUE(fs::is_symlink(fs::path(path.toStdString())));
    EXPECT_EQ(ReadAll(own), QByteArray("the user's own"));
    EXPECT_TRUE(m_boxes.Records().isEmpty());
}

TEST_F(DocumentFilesTest, AChangeIsWrittenWhenTheWindowClosesAndThePathEntersTheRecentFiles)
{
    Start();
    const QString path = Sample(kTruck);
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    // The change is made in memory and marked, as an edit would mark it.
    Doc()->GetFahrzeug()->m_strBemerkung = "KV-QR 22";
    MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
    // A marked document is written by the close without a question, since the file is writable.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    EXPECT_EQ(Doc(), nullptr);
    std::unique_ptr<CFahrzeug> back = ReadBack(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strBemerkung, "KV-QR 22");
    // The closed file's path is first in the recent files.
    EXPECT_EQ(m_app->RecentFiles().value(0), path);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
}

TEST_F(DocumentFilesTest, ARefusingViewKeepsTheWindowAndNoSaveStillAsksTheViews)
{
    Start();
    const QString path = Sample(kTruck);
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    CChildFrame* child = Frame()->ActiveChild();
    Doc()->GetFahrzeug()->m_strBemerkung = "changed";
    MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
    const QByteArray before = ReadAll(path);

    // From here on, every question to the plan view is refused.
    m_refuse = true;
    m_asked = 0;
    // The close fails, the window stays, and nothing is written.
    EXPECT_FALSE(Frame()->CloseActiveChild());
    // The second argument asks to close without saving, and the views are still consulted.
    EXPECT_FALSE(child->CloseFromFrame(true, false)); // no-save asks the views too
    EXPECT_FALSE(m_app->OpenDocumentFile(Sample(kVan)) && Frame()->ActiveChild() != child);
    EXPECT_EQ(Frame()->ActiveChild(), child);
    // At least one question each for the frame's close, the child's close and the attempted open
    // of another file.
    EXPECT_GE(m_asked, 3);
    EXPECT_EQ(ReadAll(path), before);

    m_refuse = false;
    m_asked = 0;
    // With refusal off, the same no-save close succeeds after exactly one question.
    EXPECT_TRUE(child->CloseFromFrame(true, false));
    EXPECT_EQ(m_asked, 1);
    // The marked change was dropped, so the file keeps the bytes from before the edit.
    EXPECT_EQ(ReadAll(path), before); // closed without saving
    // Closing without saving still puts the path first in the recent files.
    EXPECT_EQ(m_app->RecentFiles().value(0), path);
}

// A file the document gets for reading only is named so at the opening, with the cause (another
// program holds it for writing, or it is read-only), and the caption says "(read-only)"; the close's
// question after the failed save names that cause rather than guessing among several.
TEST_F(DocumentFilesTest, AFileHeldForReadingOnlySaysWhyAtOpenAndAtClose)
{
    Start();
    const QString path = Sample(kTruck);
    struct Fall
    {
        const char* was;
        const char* grund; // as the note at the opening and the close's question name it
    };
    // Each cause is paired with the phrase that both the opening note and the close's question
    // must contain.
    const Fall faelle[] = {
        {"held by another writer", "is open for writing in another program"},
        {"read-only", "is read-only"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Compares the two string pointers, which match only for the first entry, since it is the
        // same array element.
        const bool bAnderswo = fall.grund == faelle[0].grund;
        std::unique_ptr<LockedFile> other;
        if (bAnderswo) {
            // A lock for reading and writing is held in `other` until the end of this iteration.
            // While it is held, the document can only read.
            other = LockedFile::Open(fs::path(path.toStdString()), LockedFile::Mode::ReadWrite);
            ASSERT_NE(other, nullptr);
        } else {
            // The other cause is a file mode without any write bit.
            QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ReadOther);
        }
        m_boxes.Clear();
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        // Exactly one note appears at the opening, naming the path and the cause.
        ASSERT_EQ(m_boxes.Records().size(), 1) << "nothing said at the opening";
        EXPECT_TRUE(m_boxes.Records()[0].ShownText().contains(path));
        EXPECT_TRUE(m_boxes.Records()[0].ShownText().contains(QString::fromLatin1(fall.grund)))
            << m_boxes.Records()[0].ShownText().toStdString();
        // The caption ends in " (read-only)" from the opening on.
        EXPECT_TRUE(Frame()->ActiveChild()->windowTitle().endsWith(QStringLiteral(" (read-only)")))
            << Frame()->ActiveChild()->windowTitle().toStdString();
        Doc()->GetFahrzeug()->m_strBemerkung = "changed";
        MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
        // The mark stays after a change, when the title is rebuilt with the changed flag.
        Doc()->UpdateFrameTitle();
        EXPECT_TRUE(Frame()->ActiveChild()->windowTitle().endsWith(QStringLiteral(" (read-only)")));
        const QByteArray before = ReadAll(path);

        m_boxes.Clear();
        // Cancel at the close's question keeps the window and its changes.
        m_boxes.AddAnswer(CChildFrame::kCancel);
        EXPECT_FALSE(Frame()->CloseActiveChild());
        ASSERT_EQ(m_boxes.Records().size(), 1);
        const QString frage = m_boxes.Records()[0].html.text;
        EXPECT_TRUE(frage.contains(QStringLiteral("could not be saved")));
        EXPECT_TRUE(frage.contains(QString::fromLatin1(fall.grund))) << frage.toStdString();
        // Because the cause is known, the question names it and does not guess with "may be".
        EXPECT_FALSE(frage.contains(QStringLiteral("may be"))) << frage.toStdString();
        EXPECT_NE(Doc(), nullptr);

        m_boxes.Clear();
        // Closing without saving leaves the file's bytes as they were before the change.
        m_boxes.AddAnswer(CChildFrame::kCloseWithoutSaving);
        EXPECT_TRUE(Frame()->CloseActiveChild());
        EXPECT_EQ(Doc(), nullptr);
        EXPECT_EQ(ReadAll(path), before);
        // Write permission is restored, so the second iteration and the final check start from a
        // writable file.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther);
    }

    // A writable file says nothing at the opening and carries no mark.
    m_boxes.Clear();
    // After the lock is released and the mode restored, opening says nothing and the title has no
    // mark.
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_FALSE(Frame()->ActiveChild()->windowTitle().contains(QStringLiteral("read-only")));
    ASSERT_TRUE(Frame()->CloseActiveChild());
}

TEST_F(DocumentFilesTest, AFileHeldByAnotherWriterAsksBeforeClosingWithoutItsChanges)
{
    Start();
    const QString path = Sample(kTruck);
    // Another program holds the file for writing: the document gets it for reading only.
    std::unique_ptr<LockedFile> other =
        LockedFile::Open(fs::path(path.toStdString()), LockedFile::Mode::ReadWrite);
    ASSERT_NE(other, nullptr);
    const QByteArray before = ReadAll(path);

    // Save as: a new file of another name takes the changes.
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    Doc()->GetFahrzeug()->m_strBemerkung = "saved elsewhere";
    MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
    const QString folder = m_sandbox.Path(QStringLiteral("other")) + QLatin1Char('/');
    QDir().mkpath(folder);
    // Save as is answered by this service with the "other" folder and the name "Copy", without
    // showing the file dialog.
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString&, QString& f, QString& n) {
        f = folder;
        n = QStringLiteral("Copy");
        return true;
    };
    m_boxes.Clear();
    // Save as is chosen at the close's question.
    m_boxes.AddAnswer(CChildFrame::kSaveAs);
    EXPECT_TRUE(Frame()->CloseActiveChild());
    // The copy holds the change, and the locked original keeps its bytes.
    std::unique_ptr<CFahrzeug> copy = ReadBack(folder + QStringLiteral("Copy.qor"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strBemerkung, "saved elsewhere");
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(DocumentFilesTest, APartnerIsCoupledSavedReopenedAndUncoupled)
{
    Start();
    const QString truckPath = Sample(kTruck);
    const QString trailerPath = Sample(kDrawbarTrailer);
    ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
    // Equipment of type 5 on the truck goes when a trailer is coupled.
    auto* item = new tagZLINFO;
    item->m_nTyp = 5;
    Doc()->GetFahrzeug()->AddZL(std::unique_ptr<tagZLINFO>(item));

    // A trailer that cannot be read leaves the truck alone.
    const QString broken = m_sandbox.Path(QStringLiteral("work/broken.qor"));
    // The first 40 bytes of the trailer's file make a file that cannot be read.
    WriteAll(broken, ReadAll(trailerPath).left(40));
    // The failed coupling leaves the truck as the single towing vehicle.
    EXPECT_FALSE(Frame()->LoadPartnerFromFile(broken));
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    EXPECT_EQ(Doc()->GetFahrzeug()->GetArt(), FahrzeugArt::kZugmaschine);
    // The box of the failed coupling is cleared, so the count below covers the successful one
    // only.
    m_boxes.Clear();

    // The trailer comes from its own file and is coupled behind the open truck.
    ASSERT_TRUE(Frame()->LoadPartnerFromFile(trailerPath));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    EXPECT_EQ(Doc()->GetAnhaenger()->GetArt(), FahrzeugArt::kAnhaenger);
    EXPECT_EQ(Doc()->GetFirstFahrzeug()->GetArt(), FahrzeugArt::kZugmaschine);
    // The type 5 equipment is gone from the towing vehicle.
    EXPECT_FALSE(Doc()->GetFirstFahrzeug()->HasZLTyp(5));
    // The coupling reports with exactly one box, captioned "Couple trailer".
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].caption, QStringLiteral("Couple trailer"));
    // The template tab shows the pair from now on: both vehicles and two axle-load pictures.
    auto* multi = dynamic_cast<CQORMultiView*>(
        Frame()->ActiveChild()->GetTabbedView()->GetView(CTabbedViewView::kTemplate));
    ASSERT_NE(multi, nullptr);
    EXPECT_TRUE(multi->HasTowingPair());
    // Rendering lays out the view's hot areas, so the rectangle for id 54 exists only after this
    // call.
    multi->RenderPicture(QSize(1600, 1000));
    EXPECT_FALSE(multi->GetHotRect(54).isEmpty());

    // Saved on closing: the truck's file becomes a combination that opens both vehicles.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    // Opening the truck's path now brings the trailer back with it.
    ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    EXPECT_EQ(Doc()->GetAnhaenger()->GetArt(), FahrzeugArt::kAnhaenger);
    // The query for entry 1 of the combination gives 2.
    EXPECT_EQ(Frame()->IsFileOpen(truckPath, 1), 2);

    // Uncoupled without saving: the truck alone, the file as it was.
    const QByteArray combined = ReadAll(truckPath);
    // Uncouples without saving: the truck stands alone and the file keeps both vehicles.
    EXPECT_TRUE(Frame()->RemovePartner(true));
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    EXPECT_EQ(Doc()->GetFahrzeug()->GetArt(), FahrzeugArt::kZugmaschine);
    EXPECT_EQ(ReadAll(truckPath), combined);
    // Opening only the first vehicle of a combination file.
    EXPECT_TRUE(Frame()->CloseActiveChild(true));
    // Opens only entry 0 of the combination, in single-vehicle mode.
    ASSERT_TRUE(Frame()->OpenFile(truckPath, 0, true));
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    EXPECT_TRUE(Frame()->IsEinzelFahrzeug());
}

TEST_F(DocumentFilesTest, TheVehicleButtonsFollowTheDocument)
{
    Start();
    struct Case
    {
        const char* name;
        // A sample of 0 means no window at all. A partner of 0 means a single vehicle.
        quint32 sample;  // 0: no document
        quint32 partner; // 0: single vehicle
        bool bAktivZug;  // the towing vehicle worked on
        bool enable531, enable532;
        int check531, check532;
    };
    // The enable flags and check states are listed for the "towing vehicle worked on" and "trailer
    // worked on" commands. A check of 1 marks the vehicle being worked on.
    const Case cases[] = {
        {"no document", 0, 0, false, false, false, 0, 0},
        {"single truck", kTruck, 0, false, true, false, 1, 0},
        {"single trailer", kDrawbarTrailer, 0, false, false, true, 0, 1},
        {"combination, trailer worked on", kTruck, kDrawbarTrailer, false, true, true, 0, 1},
        {"combination, truck worked on", kTruck, kDrawbarTrailer, true, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts without a window, whatever the case before left open.
        ASSERT_TRUE(Frame()->CloseActiveChild(true));
        if (c.sample) {
            ASSERT_TRUE(Frame()->OpenFile(Sample(c.sample), 0, false));
            if (c.partner) {
                ASSERT_TRUE(Frame()->LoadPartnerFromFile(Sample(c.partner)));
            }
            if (c.bAktivZug) {
                // Switches the work to the towing vehicle. Without this, a coupled combination is
                // worked on at its trailer.
                ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdZugfahrzeugAktiv));
            }
        }
        for (const auto& [id, enable, check] :
             {std::tuple{Befehle::kCmdZugfahrzeugAktiv, c.enable531, c.check531},
              std::tuple{Befehle::kCmdAnhaengerAktiv, c.enable532, c.check532}}) {
            SCOPED_TRACE(id);
            RecordingCmdUI ui(true);
            ui.m_nID = id;
            // Update returns whether any handler took the command id.
            ASSERT_TRUE(Frame()->Commands().Update(ui));
            EXPECT_EQ(ui.enabled, enable);
            EXPECT_EQ(ui.check, check);
        }
    }
}

TEST_F(DocumentFilesTest, TheChecksAndNoticesFollowTheVehiclesAndTheirFlags)
{
    Start();
    // What each case changes on the opened fixture before the states are read.
    enum Aenderung
    {
        // The values are bits, so a case can combine several changes.
        kNichts = 0,
        kZugStatus = 1,          // the towing (or single) vehicle's status flag
        kAnhaengerPlan = 2,      // the trailer's plan flag
        kAnhaengerGeaendert = 4, // the trailer modified
        kUntertyp = 8,           // the front vehicle reports type 5
        kZugAktiv = 16,          // the towing vehicle worked on
    };
    struct Case
    {
        const char* name;
        quint32 sample;  // 0: no document
        quint32 partner; // 0: single vehicle
        bool bSingle;    // opened in single-vehicle mode
        int aenderung;
        bool e33070, e33071, e33080, e33081, e33110;
    };
    const Case cases[] = {
        {"no document", 0, 0, false, kNichts, false, false, false, false, false},
        {"single truck", kTruck, 0, false, kNichts, false, true, true, false, false},
        {"single truck with status", kTruck, 0, false, kZugStatus, true, true, true, false, false},
        {"single-vehicle mode with status", kTruck, 0, true, kZugStatus, false, true, true, false, false},
        {"truck of type 5", kTruck, 0, false, kUntertyp, false, true, false, false, false},
        {"tractor", kTractor, 0, false, kNichts, false, true, true, false, false},
        {"single trailer", kDrawbarTrailer, 0, false, kNichts, false, true, false, false, false},
        {"combination", kTruck, kDrawbarTrailer, false, kNichts, false, true, true, true, false},
        {"combination, trailer plan flagged", kTruck, kDrawbarTrailer, false, kAnhaengerPlan, true, true,
         true, true, true},
        {"combination, truck worked on, trailer modified", kTruck, kDrawbarTrailer, false,
         kZugAktiv | kAnhaengerGeaendert, false, true, true, false, true},
        {"combination, truck with status worked on", kTruck, kDrawbarTrailer, false, kZugAktiv | kZugStatus,
         true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Frame()->CloseActiveChild(true));
        if (c.sample) {
            ASSERT_TRUE(Frame()->OpenFile(Sample(c.sample), 0, c.bSingle));
            if (c.partner) {
                ASSERT_TRUE(Frame()->LoadPartnerFromFile(Sample(c.partner)));
            }
            CFahrzeug* pVorn = Doc()->GetFirstFahrzeug();
            CFahrzeug* pAnhaenger = Doc()->GetAnhaenger();
            // Clears the trailer's change mark, so every case starts as a saved combination, and
            // only kAnhaengerGeaendert sets it again.
            if (pAnhaenger)
                MarkenTestZugang::Setze(*pAnhaenger, false); // as if the combination were saved
            // Sets the front vehicle's status flag.
            if (c.aenderung & kZugStatus)
                pVorn->m_bMaskeHalten = 1;
            // Writing 1 into axle flag 9 makes the front vehicle report type 5, as the enum says.
            if (c.aenderung & kUntertyp)
                pVorn->m_nAchsFlags[9] = 1;
            if (c.aenderung & kAnhaengerPlan) {
                ASSERT_NE(pAnhaenger->GetQor(), nullptr);
                // The trailer's plan flag lives in its loading plan, which must exist for this
                // case.
                pAnhaenger->GetQor()->m_bStatusFlag = 1;
            }
            if (c.aenderung & kAnhaengerGeaendert)
                MarkenTestZugang::Setze(*pAnhaenger, true);
            if (c.aenderung & kZugAktiv) {
                ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdZugfahrzeugAktiv));
            }
        }
        // Each command id is paired with its expected enable state. The two trailer-worked-on
        // commands share one column.
        const std::pair<unsigned, bool> expected[] = {
            {Befehle::kCmdKupplungsPruefung, c.e33070},          {Befehle::kCmdFahrzeugPruefung, c.e33071},
            {Befehle::kCmdMotorfahrzeugVorn, c.e33080},          {Befehle::kCmdAnhaengerBearbeitet, c.e33081},
            {Befehle::kCmdAnhaengerBearbeitetHinweis, c.e33081}, {Befehle::kCmdAnhaengerGeaendert, c.e33110}};
        for (const auto& [id, enable] : expected) {
            SCOPED_TRACE(id);
            RecordingCmdUI ui(true);
            ui.m_nID = id;
            // Starting from the opposite state means a handler that does not touch `enabled` fails
            // the check.
            ui.enabled = !enable;
            ASSERT_TRUE(Frame()->Commands().Update(ui));
            EXPECT_EQ(ui.enabled, enable);
        }
    }
    // The withdrawn functions answer with their notice; the empty ones do nothing.
    m_boxes.Clear();
    // Each withdrawn command is handled and shows one notice with string 1401. The extra notice
    // command shows string 1402.
    for (int id : Befehle::kCmdZurueckgezogen)
        EXPECT_TRUE(Frame()->OnCommand(id));
    EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdZurueckgezogenHinweis));
    const qsizetype nZurueckgezogen = std::size(Befehle::kCmdZurueckgezogen);
    // Exactly one box per withdrawn command, plus one for the notice command.
    ASSERT_EQ(m_boxes.Records().size(), nZurueckgezogen + 1);
    EXPECT_EQ(m_boxes.Records()[0].text, QString::fromStdString(LoadResString(1401)));
    EXPECT_EQ(m_boxes.Records()[nZurueckgezogen].text, QString::fromStdString(LoadResString(1402)));
    m_boxes.Clear();
    // These commands are handled but do nothing visible: no box at all.
    for (int id : Befehle::kCmdOhneWirkung)
        EXPECT_TRUE(Frame()->OnCommand(id));
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    ASSERT_TRUE(Frame()->CloseActiveChild(true));
}

TEST_F(DocumentFilesTest, ACommandWhoseDialogIsMissingIsDisabled)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    DocumentServices& services = Frame()->Services();
    // Every service callback is replaced by an empty one. A command whose callback is empty is
    // then disabled, although a document is open.
    services = DocumentServices();
    const unsigned ids[] = {Befehle::kCmdOeffnenOhneMenue, Befehle::kCmdOeffnen,
                            Befehle::kCmdNeuesFahrzeug,    Befehle::kCmdNeueKombination,
                            Befehle::kCmdImport,           Befehle::kCmdExport,
                            Befehle::kCmdNutzbareLF,       Befehle::kCmdErweiterungen};
    for (unsigned id : ids) {
        SCOPED_TRACE(id);
        RecordingCmdUI ui(true);
        ui.m_nID = id;
        ASSERT_TRUE(Frame()->Commands().Update(ui));
        EXPECT_FALSE(ui.enabled);
    }
    int calls = 0;
    // Once a callback is set again, its command is enabled. `ui.enabled` starts false, so Update
    // must set it.
    services.open = [&](QWidget*, DocumentServices::OpenChoice&) { return ++calls, false; };
    services.newFahrzeug = [&](QWidget*, DocumentServices::NeuChoice&) { return ++calls, false; };
    services.newKombination = [&](QWidget*, DocumentServices::KombiChoice&) { return ++calls, false; };
    services.importFile = [&](QWidget*, const QString&) { ++calls; };
    services.exportDoc = [&](QWidget*, CQOR1Doc*) { ++calls; };
    services.nutzbareLF = [&](QWidget*, CQOR1Doc*) { ++calls; };
    services.editLgsFsmExt = [&](QWidget*, CQOR1Doc*) { ++calls; };
    for (unsigned id : ids) {
        SCOPED_TRACE(id);
        RecordingCmdUI ui(true);
        ui.m_nID = id;
        ui.enabled = false;
        ASSERT_TRUE(Frame()->Commands().Update(ui));
        EXPECT_TRUE(ui.enabled);
    }
}

TEST_F(DocumentFilesTest, TheCatalogueCommandOpensTheBrowserOnTheUsersCatalogue)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdErweiterungen;
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    // Stays -1 when the browser was never seen, so the check below fails in that case.
    int tiles = -1;
    // The browser runs modally: look at it once it is up, then close it.
    QTimer::singleShot(0, Frame(), [&] {
        auto* browser = dynamic_cast<CDlgEditLgsFsmExt*>(QApplication::activeModalWidget());
        if (!browser)
            return;
        tiles = browser->List()->GetItemCount();
        browser->reject();
    });
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdErweiterungen));
    // The sample load units copied at start-up are in the catalogue.
    EXPECT_GT(tiles, 0);
}

TEST_F(DocumentFilesTest, AnAxleIsAddedWhileTheVehicleViewIsShownAndWrittenOnClosing)
{
    Start();
    const QString path = Sample(kTruck);
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    // The axle count before the command is the base for the +1 checks, in memory and in the saved
    // file.
    const int before = Doc()->GetFahrzeug()->GetAchsanzahl();
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdAchseHinzufuegen;
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen));
    EXPECT_EQ(Doc()->GetFahrzeug()->GetAchsanzahl(), before + 1);
    // A caption ending in "*]" shows that the document is marked as changed.
    EXPECT_TRUE(Frame()->ActiveChild()->windowTitle().endsWith(QStringLiteral("*]")))
        << Frame()->ActiveChild()->windowTitle().toStdString();
    // Another tab: no vehicle view, no command.
    ASSERT_TRUE(Frame()->ActiveChild()->GetTabbedView()->SelectTab(1));
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_FALSE(ui.enabled);
    // The close writes the extra axle without a question.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    std::unique_ptr<CFahrzeug> back = ReadBack(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAchsanzahl(), before + 1);
}

TEST_F(DocumentFilesTest, ThePercentageComboShowsAndSetsTheSideDifference)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    auto* combo = qobject_cast<QComboBox*>(Frame()->Ribbon()->Control(Befehle::kCmdSeitenDifferenz));
    ASSERT_NE(combo, nullptr);
    CFahrzeug* v = Doc()->GetAktivFahrzeug(false);
    // The percent is mapped to the combo entry. Entry 0 is "n/a" and disables the combo, which
    // happens for 7 and 0 because they have no entry of their own.
    const struct
    {
        int nProzent;
        int nEntry; // 0: "n/a", disabled
    } cases[] = {{1, 1}, {5, 5}, {7, 0}, {10, 6}, {50, 12}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nProzent);
        // The value is set directly on the vehicle. Only the command UI update moves the combo to
        // match it.
        v->m_nSeitenProzent = c.nProzent;
        Frame()->UpdateCommandUI();
        EXPECT_EQ(combo->currentIndex(), c.nEntry);
        EXPECT_EQ(combo->isEnabled(), c.nEntry > 0);
    }
    v->m_nSeitenProzent = 4;
    // Choosing entry 9 sets 25 percent and marks the vehicle as changed.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 9)); // 25 %
    EXPECT_EQ(v->m_nSeitenProzent, 25);
    EXPECT_TRUE(v->IsModified());
    // Choosing "n/a" leaves the value at 25.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 0)); // "n/a" changes nothing
    EXPECT_EQ(v->m_nSeitenProzent, 25);

    // A semi-trailer tractor has no side difference of its own.
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTractor), 0, false));
    Frame()->UpdateCommandUI();
    EXPECT_FALSE(combo->isEnabled());
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 3));
    EXPECT_NE(Doc()->GetAktivFahrzeug(false)->m_nSeitenProzent, 3);
}

TEST_F(DocumentFilesTest, TheOpenCommandOpensWhatTheDialogChose)
{
    Start();
    const QString truck = Sample(kTruck);
    // The open service stands in for the file dialog and names the truck as the choice.
    Frame()->Services().open = [&](QWidget*, DocumentServices::OpenChoice& choice) {
        choice.path = truck;
        return true;
    };
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdOeffnen));
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), truck);
    // The close command removes the only window, so no document is left.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdSchliessen));
    EXPECT_EQ(Doc(), nullptr);
}

TEST_F(DocumentFilesTest, ACommandLinePathOpensAndAnExchangeFileGoesToTheImport)
{
    // Placed outside "work", straight in the sandbox.
    const QString dummy = m_sandbox.Path(QStringLiteral("truck.qor"));
    {
        // The sample comes from the program folder: the per-user copies are made at start.
        ASSERT_TRUE(QFile::copy(m_program + QStringLiteral("Samples/Vehicles/LKW.qor"), dummy));
        QFile(dummy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The path is passed as a command-line argument and opened during start. Nothing is left
    // pending afterwards.
    Start({dummy});
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), dummy);
    EXPECT_TRUE(m_app->PendingPath().isEmpty());
    // Closing the frame and destroying the application end the first run before the second starts.
    Frame()->close();
    m_app.reset();

    // An exchange file is handed to the import.
    const QString exchange = m_sandbox.Path(QStringLiteral("parcel.qorei"));
    // One byte is enough; the file is only listed by the import, not read here.
    WriteAll(exchange, "x");
    // The import dialog shows it as its only source.
    bool shown = false;
    QStringList listed;
    bool addingOff = false;
    // Armed before Start, because the import dialog comes up modally during the start itself.
    WhenModal<CDlgImport>(
        [&](CDlgImport& dialog) {
            for (const CDlgImport::Entry& entry : dialog.Entries())
                listed.append(entry.path);
            // The dialog's add-files control is disabled while it shows the handed-over file.
            addingOff = !ControlId::Find(&dialog, CDlgImport::kIdFiles)->isEnabled();
            // Cancel ends the import, so Start returns with no document.
            Press(dialog, CDlgBase::kIdCancel);
        },
        &shown);
    Start({exchange});
    EXPECT_TRUE(shown);
    EXPECT_EQ(listed, QStringList{exchange});
    EXPECT_TRUE(addingOff);
    EXPECT_EQ(Doc(), nullptr);
    QString imported;
    // With the import service replaced, handing the path over again reaches the service with the
    // same path.
    Frame()->Services().importFile = [&](QWidget*, const QString& path) { imported = path; };
    Frame()->OpenPendingPath(exchange);
    EXPECT_EQ(imported, exchange);
}

TEST_F(DocumentFilesTest, ADroppedFileOpens)
{
    Start();
    const QString truck = Sample(kTruck);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(truck)});
    // The drag must be accepted on enter, or the drop that follows would not be delivered to the
    // frame.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Frame(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drop only queues the opening, so events are processed until the document exists.
    ASSERT_TRUE(ProcessUntil([&] { return Doc() != nullptr; }));
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), truck);
}

TEST_F(DocumentFilesTest, ANewCombinationNeverReplacesAnExistingFile)
{
    Start();
    const QString truck = Sample(kTruck);
    const QString trailer = Sample(kDrawbarTrailer);
    const QString target = m_sandbox.Path(QStringLiteral("combinations/Train.kmb"));
    // The coupling is given as 1500 and kept in metres: 1500 / 1000 = 1.5.
    EXPECT_TRUE(Frame()->NewKombination(truck, target, trailer, 1500.0));
    ASSERT_NE(Doc(), nullptr);
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    EXPECT_DOUBLE_EQ(Doc()->GetAnhaenger()->m_dKupplungswert[0], 1.5);
    // Each vehicle's row of the report dialog carries that vehicle's own name, not the combination's.
    EXPECT_EQ(BerichtsZeilen(Doc()),
              std::make_pair(QFileInfo(truck).completeBaseName(), QFileInfo(trailer).completeBaseName()));
    ASSERT_TRUE(Frame()->CloseActiveChild());
    const QByteArray made = ReadAll(target);
    ASSERT_FALSE(made.isEmpty());
    // Entry 1 of the new file is the trailer.
    std::unique_ptr<CFahrzeug> second = ReadBack(target, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetArt(), FahrzeugArt::kAnhaenger);

    m_boxes.Clear();
    // A second combination under the same target path fails. It shows one box starting with "The
    // combination could not be created", and the existing file's bytes stay.
    EXPECT_FALSE(Frame()->NewKombination(truck, target, trailer, 900.0));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records()[0].text.startsWith(QStringLiteral("The combination could not be created")));
    EXPECT_EQ(ReadAll(target), made);
}

// A combination's file keeps each vehicle's own name: opened again, and saved under another name and
// opened again, the report dialog's rows name the truck and the trailer, not the file; Save as proposes the
// combination's name.
TEST_F(DocumentFilesTest, TheVehiclesOfACombinationKeepTheirNamesWhenOpenedAgainAndSavedAs)
{
    Start();
    const QString truck = Sample(kTruck);
    const QString trailer = Sample(kDrawbarTrailer);
    const QString target = m_sandbox.Path(QStringLiteral("combinations/Train.kmb"));
    const QString folder = m_sandbox.Path(QStringLiteral("other")) + QLatin1Char('/');
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("Copy.kmb");
    // The combination is created and closed once, so both rounds below open it from its file.
    ASSERT_TRUE(Frame()->NewKombination(truck, target, trailer, 1500.0));
    ASSERT_TRUE(Frame()->CloseActiveChild());
    QString proposed;
    // Records the name that Save as proposes and answers with the "other" folder and the name
    // "Copy".
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString& preset, QString& f, QString& n) {
        proposed = preset;
        f = folder;
        n = QStringLiteral("Copy");
        return true;
    };
    // First the original is opened and saved as the copy, then the copy is opened. Both must still
    // show each vehicle's own name.
    for (const QString& path : {target, copy}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        ASSERT_NE(Doc(), nullptr);
        ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
        EXPECT_EQ(BerichtsZeilen(Doc()),
                  std::make_pair(QFileInfo(truck).completeBaseName(), QFileInfo(trailer).completeBaseName()));
        if (path == target) {
            // Saving with true goes through Save as. The proposal is the combination's name, and
            // the document moves to the copy's path.
            ASSERT_EQ(Doc()->SaveFahrzeugDateien(true), CQOR1Doc::kGespeichert);
            EXPECT_EQ(proposed, QStringLiteral("Train"));
            EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), copy);
        }
        ASSERT_TRUE(Frame()->CloseActiveChild());
    }
    // A file of one vehicle still names it after the file, whatever its record says.
    const QString renamed = m_sandbox.Path(QStringLiteral("work/Renamed.qor"));
    QDir().mkpath(QFileInfo(renamed).absolutePath());
    // A single-vehicle file under a new name.
    ASSERT_TRUE(QFile::copy(truck, renamed));
    ASSERT_TRUE(Frame()->OpenFile(renamed, -1, false));
    ASSERT_NE(Doc(), nullptr);
    // The vehicle takes the file's name, whatever name its record holds.
    EXPECT_EQ(Doc()->GetFirstFahrzeug()->m_strName, "Renamed");
    ASSERT_TRUE(Frame()->CloseActiveChild());
}

// New vehicle and New combination close the open window first: its changes are the user's to save or
// drop, and Cancel leaves the window, its changes and its file as they were.
TEST_F(DocumentFilesTest, NewVehicleAndNewCombinationAskBeforeClosingAChangedWindow)
{
    Start();
    int dialogs = 0;
    // Both stubs count their calls and create nothing. The count shows whether the command got
    // past closing the old window.
    Frame()->Services().newFahrzeug = [&](QWidget*, DocumentServices::NeuChoice&) {
        return ++dialogs, false;
    };
    Frame()->Services().newKombination = [&](QWidget*, DocumentServices::KombiChoice&) {
        return ++dialogs, false;
    };
    for (const int command : {Befehle::kCmdNeuesFahrzeug, Befehle::kCmdNeueKombination}) {
        SCOPED_TRACE(command);
        const QString path = Sample(kTruck);
        const QByteArray before = ReadAll(path);
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        CChildFrame* child = Frame()->ActiveChild();
        // A marked change that the question must protect.
        Doc()->GetFahrzeug()->m_strBemerkung = "loaded for the test";
        MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
        Doc()->UpdateFrameTitle();

        struct Case
        {
            const char* name;
            int answer;
            bool closes;
            bool saved;
        };
        const Case cases[] = {{"cancel", CChildFrame::kCancel, false, false},
                              {"close without saving", CChildFrame::kCloseWithoutSaving, true, false},
                              {"save and close", 1338, true, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // A case that closed the window needs it reopened and changed again before the next
            // case.
            if (!Doc()) {
                ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
                child = Frame()->ActiveChild();
                Doc()->GetFahrzeug()->m_strBemerkung = "loaded for the test";
                MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
                Doc()->UpdateFrameTitle();
            }
            m_boxes.Clear();
            m_boxes.AddAnswer(c.answer);
            dialogs = 0;
            ASSERT_TRUE(Frame()->OnCommand(command));
            // Exactly one question, and it says the changes are "not saved".
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("not saved")));
            // The new-vehicle or new-combination dialog runs only when the old window actually
            // closed.
            EXPECT_EQ(dialogs, c.closes ? 1 : 0);
            EXPECT_EQ(Doc() == nullptr, c.closes);
            if (!c.closes) {
                EXPECT_EQ(Frame()->ActiveChild(), child);
                EXPECT_EQ(Doc()->GetFahrzeug()->m_strBemerkung, "loaded for the test");
            }
            // The file holds the remark only after a save. Otherwise its bytes are those from
            // before the change.
            std::unique_ptr<CFahrzeug> back = ReadBack(path);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->m_strBemerkung == "loaded for the test", c.saved);
            if (!c.saved) {
                EXPECT_EQ(ReadAll(path), before);
            }
        }
        // Without changes the window closes without a question.
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        m_boxes.Clear();
        dialogs = 0;
        ASSERT_TRUE(Frame()->OnCommand(command));
        EXPECT_TRUE(m_boxes.Records().isEmpty());
        EXPECT_EQ(Doc(), nullptr);
        EXPECT_EQ(dialogs, 1);
    }
}

TEST_F(DocumentFilesTest, NewVehicleRunsItsFormsInTurn)
{
    // A German interface: a module for "DE" and the setting that chooses it.
    ASSERT_TRUE(QFile::copy(m_program + QStringLiteral("Resource_EN.rcc"),
                            m_program + QStringLiteral("Resource_DE.rcc")));
    // Sets the organisation and application names that QSettings uses to locate its store. The two
    // values written next are the regional version and the language that the start reads.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvelandt"));
    QCoreApplication::setApplicationName(QStringLiteral("QOR"));
    QSettings().setValue(QStringLiteral("Settings/ver"), QStringLiteral("EU"));
    QSettings().setValue(QStringLiteral("Settings/lang"), QStringLiteral("DE"));
    Start();
    // The setting was taken: the running language is DE.
    ASSERT_EQ(m_app->LanguageCode(), QStringLiteral("DE"));
    struct Fall
    {
        // The position in the form's list of kinds. It decides the kind and which forms follow.
        int eintrag; // entry of the kind list
        int art;
        std::vector<std::string> formen;
    };
    // A semi-trailer runs the data, radius and usable-area forms. A truck runs data and area. A
    // tractor runs only the data form.
    const Fall faelle[] = {
        {4, FahrzeugArt::kAuflieger, {"data", "dsr", "area"}},
        {0, FahrzeugArt::kZugmaschine, {"data", "area"}},
        {3, FahrzeugArt::kSattelzugmaschine, {"data"}},
    };
    // Closing a new vehicle saves it under a name of the test's folder.
    int gespeichert = 0;
    // Each save of a new vehicle goes to "work" under "neu1", "neu2" and so on, so the cases do
    // not overwrite each other.
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString&, QString& folder, QString& name) {
        folder = m_sandbox.Path(QStringLiteral("work")) + QLatin1Char('/');
        QDir().mkpath(folder);
        name = QStringLiteral("neu%1").arg(++gespeichert);
        return true;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        std::vector<std::string> formen;
        // Replaces the modal run of every plan dialog. The lambda initialises the dialog, fills
        // what its type needs, sends OK as a command event, and returns the result that OK
        // produced.
        Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
            if (auto* base = dynamic_cast<CDlgBase*>(&d))
                base->InitDialog();
            if (auto* daten = dynamic_cast<CDlgDataOnNewFzg*>(&d)) {
                formen.push_back("data");
                daten->WaehleEintrag(f.eintrag);
                qobject_cast<QLineEdit*>(ControlId::Find(daten, CDlgDataOnNewFzg::kIdName))
                    ->setText(QStringLiteral("Neu %1").arg(f.art));
                // The width must be entered while it is shown.
                daten->BreitenFeld()->setText(QStringLiteral("2500"));
                daten->BreitenFeld()->CommitText(false);
            } else if (auto* dsr = dynamic_cast<CDlgDsr*>(&d)) {
                formen.push_back("dsr");
                // A corner radius of 150 mm: the semi-trailer's diameter is 0.3 m.
                dsr->Feld(CDlgDsr::kIdRadius)->setText(QStringLiteral("150"));
                dsr->Verlassen(CDlgDsr::kIdRadius);
            } else if (auto* lf = dynamic_cast<CDlgNutzbareLF*>(&d)) {
                formen.push_back("area");
                // Front, side A, side B, rear as proposed: the same margin on both sides.
                for (const auto& [seite, mm] :
                     {std::pair{CDlgNutzbareLF::kVorn, 250.0f}, std::pair{CDlgNutzbareLF::kSeiteA, 150.0f},
                      std::pair{CDlgNutzbareLF::kSeiteB, 150.0f}, std::pair{CDlgNutzbareLF::kHinten, 50.0f}})
                    EXPECT_EQ(lf->Feld(CDlgNutzbareLF::kIdLaengen + seite)->GetFloat(), mm) << seite;
                auto* vorn = lf->Feld(CDlgNutzbareLF::kIdLaengen);
                // The front margin is changed to 400 mm, which the vehicle keeps as 0.4 m. Side B
                // stays at the proposed 0.15 m.
                vorn->setText(QStringLiteral("400"));
                vorn->CommitText(false);
            }
            CommandEvent ok{quint32(CDlgBase::kIdOk)};
            QCoreApplication::sendEvent(&d, &ok);
            return d.result();
        });
        ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
        EXPECT_EQ(formen, f.formen);
        ASSERT_NE(Doc(), nullptr);
        const CFahrzeug* v = Doc()->GetFirstFahrzeug();
        EXPECT_EQ(v->GetArt(), f.art);
        EXPECT_EQ(v->m_strName, "Neu " + std::to_string(f.art));
        // The tractor never sees the area form, so its front and side B margins stay 0.
        EXPECT_DOUBLE_EQ(v->m_NutzLF.m_dRand[0], f.art == FahrzeugArt::kSattelzugmaschine ? 0.0 : 0.4);
        EXPECT_DOUBLE_EQ(v->m_NutzLF.m_dRand[CDlgNutzbareLF::kSeiteB],
                         f.art == FahrzeugArt::kSattelzugmaschine ? 0.0 : 0.15);
        EXPECT_DOUBLE_EQ(CAuflieger::GetAufliegerMass(*v), f.art == FahrzeugArt::kAuflieger ? 0.3 : 0.0);
    }
    // Restores the normal modal run for later tests.
    Frame()->PlanDialogs().SetAusfuehren({});
}

// The new-vehicle forms run in turn: the first entry of the kind list chosen, the width typed (or the
// proposal taken when none is given), the margins' form confirmed as proposed.
void NeuesFahrzeugFormen(CPlanEditDialogs& dialogs, int eintrag, const QString& breite, double* pVorschlag)
{
    // The lambda captures by value, because it runs long after this helper returns. `pVorschlag`
    // must still point to a live variable when the command runs the form.
    dialogs.SetAusfuehren([=](QDialog& d) {
        if (auto* base = dynamic_cast<CDlgBase*>(&d))
            base->InitDialog();
        if (auto* daten = dynamic_cast<CDlgDataOnNewFzg*>(&d)) {
            daten->WaehleEintrag(eintrag);
            qobject_cast<QLineEdit*>(ControlId::Find(daten, CDlgDataOnNewFzg::kIdName))
                ->setText(QStringLiteral("Same"));
            if (pVorschlag)
                *pVorschlag = daten->BreitenFeld()->GetDouble();
            // An empty width leaves the proposal in the field, and OK takes it.
            if (!breite.isEmpty()) {
                daten->BreitenFeld()->setText(breite);
                daten->BreitenFeld()->CommitText(false);
            }
        }
        CommandEvent ok{quint32(CDlgBase::kIdOk)};
        QCoreApplication::sendEvent(&d, &ok);
        return d.result();
    });
}

TEST_F(DocumentFilesTest, NewVehicleGetsTheWidthTypedAndTheSampleWidthWhenTheProposalIsTaken)
{
    Start();
    QString ordner;
    // The folder is read at close time. The loop sets `ordner` just before each close.
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString&, QString& folder, QString& name) {
        folder = ordner;
        QDir().mkpath(folder);
        name = QStringLiteral("Same");
        return true;
    };
    struct Fall
    {
        int eintrag;
        int art;
        const char* beispiel;
        const char* breite;
    };
    // The kind-list entry, the kind it must create, the sample file whose width is proposed, and
    // the width to type in millimetres.
    const Fall faelle[] = {
        {0, FahrzeugArt::kZugmaschine, "LKW", "2000"},         {1, FahrzeugArt::kAnhaenger, "GDA", "2300"},
        {2, FahrzeugArt::kStarrdeichsel, "SDA", "1000"},       {4, FahrzeugArt::kAuflieger, "SAH", "2550"},
        {5, FahrzeugArt::kZugmaschineUntertyp, "KEP", "5000"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beispiel);
        const std::unique_ptr<CFahrzeug> beispiel =
            ReadBack(m_program + QStringLiteral("Samples/Vehicles/") + QLatin1String(f.beispiel) + ".qor");
        ASSERT_NE(beispiel, nullptr);
        // The sample's load-area width in millimetres, rounded to whole millimetres: 2.55 m gives
        // 2550.
        const double dBeispielMm = std::round(double(beispiel->GetLFBreite()) * 1000.0);

        // The width typed is the load area's, and the usable area lies within it by the margins.
        double vorschlag = 0.0;
        NeuesFahrzeugFormen(Frame()->PlanDialogs(), f.eintrag, QString::fromLatin1(f.breite), &vorschlag);
        ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
        EXPECT_EQ(vorschlag, dBeispielMm) << "the field proposes the sample's own width";
        ASSERT_NE(Doc(), nullptr);
        const CFahrzeug* v = Doc()->GetFirstFahrzeug();
        ASSERT_EQ(v->GetFahrzeugTyp(), f.art);
        // The typed millimetres in metres: "2300" gives 2.3.
        const double dBreite = QString::fromLatin1(f.breite).toDouble() / 1000.0;
        EXPECT_FLOAT_EQ(v->GetLFBreite(), float(dBreite));
        double dNutzbar = 0.0;
        ASSERT_TRUE(v->GetNutzbareLF(nullptr, &dNutzbar));
        // The usable width is the typed width less margins 1 and 3, the two sides.
        EXPECT_NEAR(dNutzbar, dBreite - v->m_NutzLF.m_dRand[1] - v->m_NutzLF.m_dRand[3], 1e-6);
        EXPECT_LT(dNutzbar, dBreite);
        // A new folder per kind, so the saved file can be read back from a known path.
        ordner = m_sandbox.Path(QStringLiteral("typed%1").arg(++n));
        ASSERT_TRUE(Frame()->CloseActiveChild());
        const std::unique_ptr<CFahrzeug> gespeichert = ReadBack(ordner + QStringLiteral("/Same.qor"));
        ASSERT_NE(gespeichert, nullptr);
        EXPECT_FLOAT_EQ(gespeichert->GetLFBreite(), float(dBreite));

        // Taking the proposal gives the vehicle the sample made before the width was used: the same
        // bytes as a new vehicle whose width is left to the sample.
        // Both are saved under the same path, which the file holds.
        ordner = m_sandbox.Path(QStringLiteral("proposal%1").arg(n));
        QByteArray dateien[2];
        // Round 0 takes the form's proposal with no width typed. Round 1 runs the real new-vehicle
        // service with the same forms still installed and then clears the chosen width to 0, which
        // leaves the width to the sample.
        for (int weg = 0; weg < 2; ++weg) {
            // Any file from the previous round is removed, so each round writes a new file under
            // the same path.
            QFile::remove(ordner + QStringLiteral("/Same.qor"));
            if (weg == 0) {
                NeuesFahrzeugFormen(Frame()->PlanDialogs(), f.eintrag, QString(), nullptr);
            } else {
                // The real service is kept and restored after the one command, so later rounds and
                // tests use it unwrapped.
                auto echt = Frame()->Services().newFahrzeug;
                Frame()->Services().newFahrzeug = [echt](QWidget* parent,
                                                         DocumentServices::NeuChoice& choice) {
                    const bool ok = echt(parent, choice);
                    choice.dLFBreite = 0.0;
                    return ok;
                };
                ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
                Frame()->Services().newFahrzeug = echt;
            }
            if (weg == 0) {
                ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
            }
            ASSERT_NE(Doc(), nullptr);
            // Both ways give the sample's own load-area width.
            EXPECT_EQ(Doc()->GetFirstFahrzeug()->GetLFBreite(), beispiel->GetLFBreite());
            ASSERT_TRUE(Frame()->CloseActiveChild());
            dateien[weg] = ReadAll(ordner + QStringLiteral("/Same.qor"));
            ASSERT_FALSE(dateien[weg].isEmpty());
        }
        // Saved under the same path, which the file holds, the two files must match byte for byte.
        EXPECT_EQ(dateien[0], dateien[1]);
    }
    Frame()->PlanDialogs().SetAusfuehren({});
}

TEST_F(DocumentFilesTest, AFileTheUserMayNotReadIsNotCalledDamaged)
{
    Start();
    // A folder everyone may enter, and in it a file no one but root may read.
    QTemporaryDir ordner(QStringLiteral("/tmp/qor-leserecht-XXXXXX"));
    ASSERT_TRUE(ordner.isValid());
    // The owner may list and write the folder, while group and others may enter it but not list
    // it.
    QFile(ordner.path())
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ExeGroup | QFileDevice::ExeOther);
    const QString gesperrt = ordner.filePath(QStringLiteral("locked.qor"));
    ASSERT_TRUE(QFile::copy(m_program + QStringLiteral("Samples/Vehicles/LKW.qor"), gesperrt));
    // The file's only permission is the owner's write, so no ordinary user can read it.
    ASSERT_TRUE(QFile(gesperrt).setPermissions(QFileDevice::WriteOwner));
    const QString beschaedigt = ordner.filePath(QStringLiteral("damaged.qor"));
    // A readable file whose bytes are no vehicle.
    WriteAll(beschaedigt, QByteArray("not a vehicle file"));

    // Root reads every file: the check runs as a user without rights for as long as it takes.
    constexpr uid_t kNiemand = 65534;
    const bool root = ::geteuid() == 0;
    // Root reads any file, so a root run drops its effective uid to kNiemand for the one check. An
    // ordinary user lacks read rights on the file anyway.
    const bool gewechselt = root && ::seteuid(kNiemand) == 0;
    const QString textGesperrt = VehicleFileChecks::OpenErrorText(gesperrt);
    if (gewechselt) {
        // Root is restored right after the check, before any assertion could leave the rest of the
        // run without it.
        ASSERT_EQ(::seteuid(0), 0);
    }
    // Dropping rights worked exactly when the run had them.
    ASSERT_EQ(gewechselt, root);
    const QString textBeschaedigt = VehicleFileChecks::OpenErrorText(beschaedigt);

    // The unreadable file gets the text of string 61500, not the damaged file's text of string
    // 61001.
    EXPECT_EQ(textGesperrt, QString::fromStdString(FormatResChecked(61500, {gesperrt.toStdString()})));
    EXPECT_EQ(textBeschaedigt, QString::fromStdString(FormatResChecked(61001, {beschaedigt.toStdString()})));
}

// A combination whose trailer entry points at no record opens its towing vehicle alone and names the
// entry that could not be read; closed without a change, the file keeps its bytes.
TEST_F(DocumentFilesTest, AnUnreadableTrailerEntryIsNamedAndAPlainCloseKeepsTheFile)
{
    Start();
    // Entry 1 of the directory, the trailer, points at record 5.
    const QString path = SampleCombination(QStringLiteral("damaged trailer.kmb"),
                                           [](CImpExp& root) { root.m_Verzeichnis[1]->m_nIndex = 5; });
    // The towing vehicle's remark as written, to compare with after a declined save.
    const std::string bemerkung = ReadBack(path)->m_strBemerkung;
    const QByteArray vorher = ReadAll(path);
    m_boxes.Clear();
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    // The box's text is string 61455 with the entry number "1" and the path.
    EXPECT_EQ(m_boxes.Records()[0].text,
              QString::fromStdString(FormatResChecked(61455, {"1", path.toStdString()})));
    EXPECT_TRUE(Frame()->CloseActiveChild());
    EXPECT_EQ(ReadAll(path), vorher);

    // A change of the towing vehicle: the close asks before it saves it alone. Declined, the file stays
    // as it was; agreed, the change is in the file.
    for (const int antwort : {61458, 61457}) {
        SCOPED_TRACE(antwort);
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        Doc()->GetFahrzeug()->m_strBemerkung = "changed";
        MarkenTestZugang::Setze(*Doc()->GetFahrzeug(), true);
        m_boxes.Clear();
        m_boxes.AddAnswer(antwort);
        // The second answer is used only when the close goes on to ask about the unsaved changes,
        // which happens after the decline.
        m_boxes.AddAnswer(CChildFrame::kCloseWithoutSaving);
        EXPECT_TRUE(Frame()->CloseActiveChild());
        ASSERT_GE(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records()[0].ShownText(),
                  QString::fromStdString(FormatResChecked(61456, {EscapeHtml(path.toStdString()), "1"})));
        const std::unique_ptr<CFahrzeug> zurueck = ReadBack(path);
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(zurueck->m_strBemerkung, antwort == 61457 ? std::string("changed") : bemerkung);
        if (antwort == 61458) {
            EXPECT_EQ(ReadAll(path), vorher);
            // Declined is not a failed write: the close's question says the changes were not saved,
            // not that the file may be read-only or the disk full.
            ASSERT_EQ(m_boxes.Records().size(), 2);
            // The second box is the "not saved" text, also with the path escaped.
            EXPECT_EQ(m_boxes.Records()[1].ShownText(),
                      QString::fromStdString(FormatResChecked(CChildFrame::kTextNichtGespeichert,
                                                              {EscapeHtml(path.toStdString())})));
        }
    }
}

// The combination limit, a figure of the towing vehicle, typed on the template tab while the trailer is
// worked on: the edit marks the trailer, and the close writes the towing vehicle all the same.
TEST_F(DocumentFilesTest, TheCombinationLimitTypedWhileTheTrailerIsWorkedOnIsInTheFileAfterClose)
{
    Start();
    const QString path = SampleCombination(QStringLiteral("combination.kmb"));
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    // A freshly written combination opens with its trailer worked on.
    ASSERT_EQ(Doc()->GetAktivIndex(), CQOR1Doc::kAktivAnhaenger);
    // The limit belongs to the first vehicle, read through its axle-9 empty load.
    const double dVorher = Doc()->GetFirstFahrzeug()->GetAchse9Leerlast();
    auto* vorlage = dynamic_cast<CQOR1View*>(
        Frame()->ActiveChild()->GetTabbedView()->GetView(CTabbedViewView::kTemplate));
    ASSERT_NE(vorlage, nullptr);
    // The id of the slider whose value event is sent to the template view.
    constexpr int kKombiGrenze = 0x8084;
    // Raises the limit by 4 over its current value.
    SliderValueEvent wert(kKombiGrenze, dVorher + 4.0);
    QCoreApplication::sendEvent(vorlage, &wert);
    // The first vehicle changes although the trailer is the one worked on, and the document counts
    // as changed.
    ASSERT_EQ(Doc()->GetFirstFahrzeug()->GetAchse9Leerlast(), dVorher + 4.0);
    ASSERT_TRUE(Doc()->IstGeaendert());
    EXPECT_TRUE(Frame()->CloseActiveChild());

    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    // After the close and reopening, the file holds the raised limit.
    EXPECT_EQ(Doc()->GetFirstFahrzeug()->GetAchse9Leerlast(), dVorher + 4.0);
}

TEST_F(DocumentFilesTest, UsableAreaCommandWritesBothRecordsAndKeepsLoadsInPlace)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    CFahrzeug* v = Doc()->GetAktivFahrzeug(true);
    ASSERT_TRUE(v && v->GetQor());
    // Sides that differ, one of them not a whole millimetre: the form shows each as it is.
    v->m_NutzLF.m_dRand[CDlgNutzbareLF::kSeiteA] = 0.1;
    v->m_NutzLF.m_dRand[CDlgNutzbareLF::kSeiteB] = 0.2504;
    // A copy of the margins, for the unchanged rounds to compare with.
    const SNutzbareLF alt = v->m_NutzLF;
    const double vorn = alt.m_dRand[0];
    auto* lg = new tagLGINFO;
    lg->m_strName = "Box";
    lg->m_dLaenge = lg->m_dBreite = lg->m_dHoehe = 1.0;
    lg->m_dMasse = lg->m_dSPMasse = 0.5;
    lg->m_dPosX = 2.0;
    // A 1 m box at x 2.0, the load whose position the change must shift.
    v->GetQor()->AddLgInfo(std::unique_ptr<tagLGINFO>(lg), false);
    enum Weg
    {
        kAbbruch,
        kWieGezeigt,
        kGeaendert
    };
    // The form is cancelled, confirmed as shown, or changed and confirmed.
    for (Weg weg : {kAbbruch, kWieGezeigt, kGeaendert}) {
        SCOPED_TRACE(weg);
        // Marks are cleared, so IsModified reflects this round alone.
        Doc()->LoescheMarken();
        Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
            auto& lf = dynamic_cast<CDlgNutzbareLF&>(d);
            lf.InitDialog();
            EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteA)->text(),
                      QStringLiteral("100"));
            EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteB)->text(),
                      QStringLiteral("250"));
            if (weg == kGeaendert) {
                // Types a field and commits it, as leaving the field would.
                const auto tippe = [&](int id, const QString& text) {
                    CEditLast* feld = lf.Feld(id);
                    feld->setText(text);
                    feld->CommitText(false);
                };
                // The front margin grows by 300 mm.
                tippe(CDlgNutzbareLF::kIdLaengen, QString::number(vorn * 1000.0 + 300.0));
                tippe(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteA, QStringLiteral("150"));
                tippe(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteB, QStringLiteral("150"));
                // Raster 4 on side B.
                tippe(CDlgNutzbareLF::kIdRaster + CDlgNutzbareLF::kSeiteB, QStringLiteral("4"));
            }
            CommandEvent befehl{quint32(weg == kAbbruch ? CDlgBase::kIdCancel : CDlgBase::kIdOk)};
            QCoreApplication::sendEvent(&d, &befehl);
            return d.result();
        });
        ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNutzbareLF));
        // Only a real change marks the document. OK with the values as shown leaves it clean.
        EXPECT_EQ(Doc()->IsModified(), weg == kGeaendert);
        if (weg != kGeaendert) {
            // Cancel and an unchanged OK both keep the margins and the box's position.
            EXPECT_TRUE(v->m_NutzLF == alt);
            EXPECT_EQ(lg->m_dPosX, 2.0);
            continue;
        }
        // The vehicle's margin query and its usable-area record agree on all four sides.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v->GetRandabstand(i), v->m_NutzLF.m_dRand[i]) << i;
        EXPECT_NEAR(v->m_NutzLF.m_dRand[0], vorn + 0.3, 1e-6);
        EXPECT_DOUBLE_EQ(v->m_NutzLF.m_dRand[CDlgNutzbareLF::kSeiteA], 0.15);
        EXPECT_DOUBLE_EQ(v->m_NutzLF.m_dRand[CDlgNutzbareLF::kSeiteB], 0.15);
        // The rear margin and the rear raster keep their old values.
        EXPECT_DOUBLE_EQ(v->m_NutzLF.m_dRand[CDlgNutzbareLF::kHinten], alt.m_dRand[CDlgNutzbareLF::kHinten]);
        EXPECT_EQ(v->m_NutzLF.m_nRaster[CDlgNutzbareLF::kSeiteB], 4);
        EXPECT_EQ(v->m_NutzLF.m_nRaster[CDlgNutzbareLF::kHinten], alt.m_nRaster[CDlgNutzbareLF::kHinten]);
        // The plan takes the width less both side margins.
        double dBreite = 0.0;
        ASSERT_TRUE(v->GetNutzbareLF(nullptr, &dBreite));
        // The plan's usable width is the load-area width less 0.15 + 0.15 = 0.3 m.
        EXPECT_NEAR(dBreite, double(v->GetLFBreite()) - 0.3, 1e-6);
        // The box's x goes from 2.0 to 1.7, less the 0.3 m by which the front margin grew.
        EXPECT_NEAR(lg->m_dPosX, 1.7, 1e-6);
    }
    Frame()->PlanDialogs().SetAusfuehren({});
}

TEST_F(DocumentFilesTest, LoadDialogOpensHidesWithItsTabAndClosesFromTheView)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    CTabbedViewView* host = Frame()->ActiveChild()->GetTabbedView();
    ASSERT_TRUE(host);
    // Tab 0 holds the template view that owns the load dialog.
    ASSERT_TRUE(host->SelectTab(0));
    auto* vorlage = host->FindView<CQOR1View>();
    ASSERT_TRUE(vorlage);
    IViewShell& shell = IViewShell::Of(&Frame()->GetProgramRun());
    EXPECT_EQ(shell.GetLoadDialog(), nullptr);
    // The view's command opens the dialog and registers it with the program run's shell.
    ASSERT_TRUE(vorlage->OnBefehl(Befehle::kCmdLastDlgVorlage));
    // QPointer becomes null when the dialog is deleted, which the later checks rely on.
    QPointer<QWidget> dlg = shell.GetLoadDialog();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    // Another tab hides it, the vehicle's tab shows it again.
    ASSERT_TRUE(host->SelectTab(1));
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->isVisible());
    ASSERT_TRUE(host->SelectTab(0));
    EXPECT_TRUE(dlg->isVisible());
    // The view's command switches it off: it goes, and a closed document takes an open one along.
    ASSERT_TRUE(vorlage->OnBefehl(Befehle::kCmdLastDlgVorlage));
    EXPECT_FALSE(dlg);
    EXPECT_EQ(shell.GetLoadDialog(), nullptr);
    ASSERT_TRUE(vorlage->OnBefehl(Befehle::kCmdLastDlgVorlage));
    dlg = shell.GetLoadDialog();
    ASSERT_TRUE(dlg);
    // Closing the window takes an open dialog with it.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdSchliessen));
    // Deferred deletions run now, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg);
}

} // namespace

TEST_F(DocumentFilesTest, OpenShowsTheVehicleFolderAndOpensTheChosenFile)
{
    Start();
    // The user's vehicle folder named by string 229. The open dialog starts there.
    const QString my =
        m_app->UserRoot() + QStringLiteral("vehicles/") + QString::fromStdString(LoadResString(229));
    const QString path = my + QStringLiteral("/Trailer.qor");
    // A copy of the trailer placed in that folder for the dialog's tree to find.
    ASSERT_TRUE(QFile::copy(Sample(kDrawbarTrailer), path));
    QString startedIn;
    bool done = false;
    WhenModal<CDlgFileAction2>(
        [&](CDlgFileAction2& dialog) {
            // The folder selected when the dialog comes up, read before anything is chosen.
            startedIn = dialog.Tree()->GetSelectedPath();
            dialog.Tree()->SelectPath(path);
            Press(dialog, CDlgBase::kIdOk);
        },
        &done);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdOeffnen));
    EXPECT_TRUE(done);
    EXPECT_EQ(startedIn, my);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), path);
}

TEST_F(DocumentFilesTest, ACombinationChosenInTheOpenDialogOpensWithItsTrailer)
{
    Start();
    const QString target = m_app->UserRoot() + QStringLiteral("combinations/Train.kmb");
    // A combination in the user's "combinations" folder, closed again before the dialog opens it.
    ASSERT_TRUE(Frame()->NewKombination(Sample(kTruck), target, Sample(kDrawbarTrailer), 1500.0));
    ASSERT_TRUE(Frame()->CloseActiveChild());
    bool done = false;
    WhenModal<CDlgFileAction2>(
        [&](CDlgFileAction2& dialog) {
            // The combination button switches the dialog's tree to combinations before the path is
            // selected.
            Press(dialog, CDlgFileAction2::kIdKombination);
            dialog.Tree()->SelectPath(target);
            Press(dialog, CDlgBase::kIdOk);
        },
        &done);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdOeffnen));
    EXPECT_TRUE(done);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), target);
    // The combination chosen in the dialog opens both vehicles.
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr) << "the trailer opens with the towing vehicle";
    EXPECT_EQ(Doc()->GetAnhaenger()->GetArt(), FahrzeugArt::kAnhaenger);
}

TEST_F(DocumentFilesTest, AnUnnamedVehicleIsSavedWhereTheUserChose)
{
    Start();
    // The new-vehicle service is answered with kind 0 and the name "Fresh", without showing forms.
    Frame()->Services().newFahrzeug = [](QWidget*, DocumentServices::NeuChoice& choice) {
        choice.nArt = 0;
        choice.name = QStringLiteral("Fresh");
        return true;
    };
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
    ASSERT_NE(Doc(), nullptr);
    // A new vehicle has no path until it is saved.
    EXPECT_TRUE(Doc()->GetPathName().empty());
    const QString folder = m_app->UserRoot() + QStringLiteral("vehicles/Fleet");
    QDir().mkpath(folder);
    bool done = false;
    // The close of a file-less vehicle shows the file dialog in new-name mode. The folder and name
    // are chosen there.
    WhenModal<CDlgFileAction2>(
        [&](CDlgFileAction2& dialog) {
            EXPECT_EQ(dialog.Mode(), CDlgFileAction2::kNewName);
            dialog.Tree()->SelectPath(folder);
            qobject_cast<QLineEdit*>(ControlId::Find(&dialog, CDlgFileAction2::kIdName))
                ->setText(QStringLiteral("Fresh truck"));
            Press(dialog, CDlgBase::kIdOk);
        },
        &done);
    m_boxes.Clear();
    EXPECT_TRUE(Frame()->CloseActiveChild());
    EXPECT_TRUE(done);
    // The file is named after the name typed, in the folder selected.
    std::unique_ptr<CFahrzeug> saved = ReadBack(folder + QStringLiteral("/Fresh truck.qor"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetArt(), 0);
}

TEST_F(DocumentFilesTest, ANewCombinationOfSampleVehiclesOpens)
{
    Start();
    // Both vehicles are the per-user samples themselves, not copies.
    const QString truck = ProgramSample(kTruck);
    const QString trailer = ProgramSample(kDrawbarTrailer);
    const QByteArray truckBefore = ReadAll(truck);
    // The coupling distance is typed as "900".
    const QString newPath = NewCombinationByForm(truck, trailer, QStringLiteral("900"));
    ASSERT_FALSE(newPath.isEmpty());
    // The new file is placed in the user's combinations folder.
    EXPECT_TRUE(newPath.startsWith(m_app->UserRoot() + QStringLiteral("combinations/")));
    EXPECT_TRUE(QFile::exists(newPath));
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), newPath);
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    // The distance is kept in metres: 900 / 1000 = 0.9.
    EXPECT_DOUBLE_EQ(Doc()->GetAnhaenger()->m_dKupplungswert[0], 0.9);
    // Building a combination does not write to the sample it came from.
    EXPECT_EQ(ReadAll(truck), truckBefore) << "the sample stays as it was";
}

// The coupling distance typed in millimetres at either end of its figure's range is what the trailer of
// the new combination keeps, in metres; the combination's file, saved and opened again, holds each
// vehicle's record as the new combination made it (the distance itself only holds while the window is
// open: the file has no field for it).
TEST_F(DocumentFilesTest, ANewCombinationsCouplingDistanceAtItsBoundsIsKeptAndItsVehiclesComeBack)
{
    Start();
    const QString truck = ProgramSample(kTruck);
    const QString trailer = ProgramSample(kDrawbarTrailer);
    // The allowed range of the coupling figure, described in millimetres as the next check
    // confirms.
    const WertBereich bereich = BeschreibeFigur(Figur::kKombiKupplung, nullptr).bereich;
    EXPECT_STREQ(BeschreibeFigur(Figur::kKombiKupplung, nullptr).pEinheit, "mm");
    for (const double dMm : {bereich.dMin, bereich.dMax}) {
        SCOPED_TRACE(dMm);
        const QString newPath =
            NewCombinationByForm(truck, trailer, QString::number(dMm), QStringLiteral("Train %1").arg(dMm));
        ASSERT_FALSE(newPath.isEmpty());
        ASSERT_NE(Doc(), nullptr);
        ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
        // The distance typed in millimetres is kept in metres.
        EXPECT_DOUBLE_EQ(Doc()->GetAnhaenger()->m_dKupplungswert[0], dMm / 1000.0);
        // The records as the new combination made them, to compare with after the file is
        // reopened.
        const std::vector<std::uint8_t> zug = FahrzeugRecordBytes(Doc()->GetFirstFahrzeug());
        const std::vector<std::uint8_t> anh = FahrzeugRecordBytes(Doc()->GetAnhaenger());
        ASSERT_TRUE(Frame()->CloseActiveChild());
        ASSERT_TRUE(Frame()->OpenFile(newPath, -1, false));
        ASSERT_NE(Doc(), nullptr);
        ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
        EXPECT_EQ(FahrzeugRecordBytes(Doc()->GetFirstFahrzeug()), zug);
        EXPECT_EQ(FahrzeugRecordBytes(Doc()->GetAnhaenger()), anh);
        ASSERT_TRUE(Frame()->CloseActiveChild());
    }
}

// --- the window's views: the tab kept per file, dragging a view, the 3D render flag, axle commands ----

TEST_F(DocumentFilesTest, TheTabKeptInTheFilesApplicationStateShowsOnOpening)
{
    Start();
    const QString path = Sample(kTruck, QStringLiteral("kept"));
    // The tab indexes of the window's host.
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    // The tab indexes of the plan and the split view, read from the window's host. The cases use
    // them as saved states.
    const int nPlanTab = Frame()->ActiveChild()->GetTabbedView()->FindTabOfKind(CTabbedViewView::kPlan);
    const int nSplitTab =
        Frame()->ActiveChild()->GetTabbedView()->FindTabOfKind(CTabbedViewView::kSplitterTabKind);
    // The split view must exist for its cases.
    ASSERT_GE(nSplitTab, 0);
    struct Fall
    {
        const char* name;
        int nTab; // -1: no state of the file's own
        int nZeile;
        int nErwarteterTab; // the kind shown (4: the split view)
        int nAktuelleZeile; // -1: the current view is the template view of row 0
    };
    // Each case gives the saved tab index (-1 for no state), the saved row, the tab kind that must
    // show, and the pane that must be current (-1 for the template view of row 0).
    const Fall faelle[] = {
        {"no state of its own: the default's first tab", -1, 0, CTabbedViewView::kTemplate, -1},
        {"the plan tab", nPlanTab, 0, CTabbedViewView::kPlan, -1},
        {"the split view, lower row current", nSplitTab, 1, CTabbedViewView::kSplitterTabKind, 1},
        {"the split view, upper row current", nSplitTab, 0, CTabbedViewView::kSplitterTabKind, 0},
        {"a tab that does not exist stays on the first", 9, 0, CTabbedViewView::kTemplate, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The state is keyed by the file's base name. Each case starts without one.
        m_app->AppStates().erase("kept");
        if (f.nTab >= 0) {
            auto state = std::make_unique<CAppStateParams>();
            // The saved tab index goes into slot 0 and the row into slot 1.
            state->m_nWert[0] = f.nTab;
            state->m_nWert[1] = f.nZeile;
            m_app->AppStates()["kept"] = std::move(state);
        }
        // The state is read at opening, so the window is closed and reopened. The first round
        // closes the window opened above.
        ASSERT_TRUE(Frame()->CloseActiveChild());
        // The closed window's deferred deletion runs before the reopening.
        QCoreApplication::processEvents();
        ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
        CChildFrame* child = Frame()->ActiveChild();
        CTabbedViewView* host = child->GetTabbedView();
        EXPECT_EQ(host->GetTabKind(host->GetSelectedTab()), f.nErwarteterTab);
        // The current view is the saved pane when one was given, else row 0's view.
        CGetAnsView* erwartet =
            f.nAktuelleZeile < 0 ? host->GetRowView(0) : host->GetPaneView(f.nAktuelleZeile);
        EXPECT_EQ(child->GetCurrentView(), erwartet);
    }
}

TEST_F(DocumentFilesTest, DraggingAViewOntoTheOtherPaneExchangesTheTwo)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    CChildFrame* child = Frame()->ActiveChild();
    CTabbedViewView* host = child->GetTabbedView();
    // The split view must be selected and laid out before the panes have their places.
    ASSERT_TRUE(host->SelectTab(host->FindTabOfKind(CTabbedViewView::kSplitterTabKind)));
    QCoreApplication::processEvents();
    CGetAnsView* oben = host->GetPaneView(0);
    CGetAnsView* unten = host->GetPaneView(1);
    ASSERT_TRUE(oben && unten);
    // The centre of a widget in global coordinates, where the drag moves and releases.
    const auto mitte = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };

    // Released over itself: nothing moves.
    child->BeginViewDrag(oben);
    EXPECT_TRUE(child->IsViewDragging());
    child->ViewDragMove(mitte(oben));
    EXPECT_EQ(child->GetDropTarget(), nullptr);
    child->ViewDragRelease(mitte(oben));
    EXPECT_FALSE(child->IsViewDragging());
    EXPECT_EQ(host->GetPaneView(0), oben);
    EXPECT_EQ(host->GetPaneView(1), unten);

    // Over the other pane it becomes the target; released there, the two change places.
    child->BeginViewDrag(oben);
    // Over the other pane, that pane is the target. Back over the dragged view, there is no
    // target.
    child->ViewDragMove(mitte(unten));
    EXPECT_EQ(child->GetDropTarget(), unten);
    child->ViewDragMove(mitte(oben));
    EXPECT_EQ(child->GetDropTarget(), nullptr) << "back over the dragged view: no target";
    child->ViewDragMove(mitte(unten));
    // Released over the other pane, the two views change panes.
    child->ViewDragRelease(mitte(unten));
    EXPECT_FALSE(child->IsViewDragging());
    EXPECT_EQ(host->GetPaneView(0), unten);
    EXPECT_EQ(host->GetPaneView(1), oben);
    // The drag releases its mouse grab when it ends.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(DocumentFilesTest, TheThreeDViewsRenderFlagTwoFollowsItsActivation)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    CTabbedViewView* host = Frame()->ActiveChild()->GetTabbedView();
    auto* view3d = dynamic_cast<CQOR3DView*>(host->GetView(CTabbedViewView::k3D));
    ASSERT_NE(view3d, nullptr);
    // Activation goes through posted events, so they are delivered before the flag is read.
    host->SetActiveView(view3d);
    QCoreApplication::sendPostedEvents();
    // Render flag 2 is set while the 3D view is active and cleared when another view becomes
    // active.
    EXPECT_TRUE(view3d->NeedsRenderFlag(2));
    host->SetActiveView(host->GetTemplateView());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(view3d->NeedsRenderFlag(2));
    // The message for a view that is gone by then does nothing.
    QCoreApplication::postEvent(Frame()->ActiveChild(), new RenderFlagEvent(true, nullptr));
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(view3d->NeedsRenderFlag(2));
}

namespace {

// Selects axle record `index` of the template view with a right click on its drawing.
CQOR1View* WaehleAchse(CChildFrame* child, int index)
{
    auto* view = dynamic_cast<CQOR1View*>(child->GetTabbedView()->GetTemplateView());
    if (!view)
        return nullptr;
    // Draws once, so that each axle's rectangle `m_rc` exists before the click.
    view->RenderFrame();
    const auto& achsen = view->GetDIBFahrzeug()->GetAchsen();
    // An index past the drawn axles gives null without clicking.
    if (index >= int(achsen.size()))
        return nullptr;
    // A right click at the centre of the axle's rectangle selects that axle in the view.
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier,
                      achsen[static_cast<std::size_t>(index)].m_rc.center());
    return view;
}

} // namespace

TEST_F(DocumentFilesTest, TheSelectedAxleIsRemovedAfterTheQuestionWhenTheRulesAllowIt)
{
    Start();
    const QString path = Sample(kDrawbarTrailer);
    ASSERT_TRUE(Frame()->OpenFile(path, -1, false));
    CFahrzeug* v = Doc()->GetFahrzeug();
    // Four axle records counted apart from their groups, so any but the first may go.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen));
    const int vorher = v->GetAchsanzahl();
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdAchseEntfernen;

    // Nothing selected, or the first axle: not offered.
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_FALSE(ui.enabled);
    // Selecting the first axle does not enable removal.
    CQOR1View* view = WaehleAchse(Frame()->ActiveChild(), 0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsAchseSelected());
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_FALSE(ui.enabled) << "the first axle is never offered";

    // The third record is selected, and removal is offered.
    ASSERT_NE(WaehleAchse(Frame()->ActiveChild(), 2), nullptr);
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    // No keeps the axle.
    m_boxes.Clear();
    // No keeps the axle, after one question with the text of string 148.
    m_boxes.AddAnswer(IMessageBoxService::kNo);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseEntfernen));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records().front().text, QString::fromStdString(LoadResString(148)));
    EXPECT_EQ(v->GetAchsanzahl(), vorher);
    // Yes removes it, clears the selection and marks the document; no note outside German.
    m_boxes.Clear();
    // Yes removes the axle, clears the selection and marks the document. In English there is only
    // the question, no further note.
    m_boxes.AddAnswer(IMessageBoxService::kYes);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseEntfernen));
    EXPECT_EQ(v->GetAchsanzahl(), vorher - 1);
    EXPECT_FALSE(view->IsAchseSelected());
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(m_boxes.Records().size(), 1);
    // The close writes the shorter axle list.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    std::unique_ptr<CFahrzeug> back = ReadBack(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAchsanzahl(), vorher - 1);
}

TEST_F(DocumentFilesTest, TheGroupFlagOfTheSelectedAxleIsToggledAndShown)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), -1, false));
    CFahrzeug* v = Doc()->GetFahrzeug();
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdAchsGruppe;
    // Another tab: no template view, indeterminate and disabled.
    ASSERT_TRUE(Frame()->ActiveChild()->GetTabbedView()->SelectTab(1));
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_FALSE(ui.enabled);
    EXPECT_EQ(ui.check, 2);
    ASSERT_TRUE(Frame()->ActiveChild()->GetTabbedView()->SelectTab(0));
    ASSERT_TRUE(
        Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen)); // a third axle, so the second may be grouped
    CQOR1View* view = WaehleAchse(Frame()->ActiveChild(), 1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsAchseSelected());
    const int nAchse = view->GetHitAchse();
    // The axle's flag before toggling. The check state is 1 when it is non-zero.
    const int alt = v->m_nAchsFlags[nAchse];
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.check, alt != 0 ? 1 : 0);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchsGruppe));
    // The command flips the flag between zero and non-zero, the check follows it, and the document
    // is marked.
    EXPECT_EQ(v->m_nAchsFlags[nAchse] != 0, alt == 0);
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_EQ(ui.check, alt == 0 ? 1 : 0);
    EXPECT_TRUE(Doc()->IsModified());
}

// The note on German regulations follows the regional version "ver" of the settings, not the language.
TEST_F(DocumentFilesTest, TheAxleNoteFollowsTheRegionalVersionOncePerRunUnlessTicked)
{
    Start();
    // A German module: the English texts under the German code.
    const QString folder = m_sandbox.Path(QStringLiteral("de"));
    QDir().mkpath(folder);
    // The English module copied under the German code, in a folder of its own.
    ASSERT_TRUE(QFile::copy(m_program + QStringLiteral("Resource_EN.rcc"),
                            folder + QStringLiteral("/Resource_DE.rcc")));
    QString error;
    std::unique_ptr<ResourceModule> de = ResourceModule::Load(QStringLiteral("DE"), folder, &error);
    ASSERT_TRUE(de) << error.toStdString();
    // The module in use is kept, so the interface can be switched back after the German step.
    const ResourceModule* vorher = ResourceModule::Current();
    // The note is the slider hint's box; its document button is tested with the slider.
    int nBoxen = 0;
    const SliderHint::Services alt = SliderHint::SetServices({{},
                                                              [&](bool* checked) {
                                                                  ++nBoxen;
                                                                  *checked = true;
                                                                  return 668;
                                                              },
                                                              {},
                                                              {}});
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), -1, false));
    m_boxes.Clear();
    ProgramRun& run = m_app->GetProgramRun();
    EXPECT_EQ(RegionalVersion::Current(), QStringLiteral("EU")) << "a fresh user's regional version";
    // A German interface with the regional version "EU": no note.
    ResourceModule::SetCurrent(de.get());
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen));
    EXPECT_EQ(nBoxen, 0);
    // An English interface with the regional version "DE": the note.
    ResourceModule::SetCurrent(vorher);
    // Set in lower case, the regional version "de" still brings the note in an English interface,
    // once.
    RegionalVersion::Set(QStringLiteral("de"));
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen));
    EXPECT_EQ(nBoxen, 1);
    // The ticked box is kept in the program run's answers, so it holds for the rest of the run.
    EXPECT_TRUE(run.GetAntworten().bSliderHinweisAus) << "the ticked box is remembered for the run";
    // The note goes through the slider hint's box, not the message box service.
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    // The hint's services and the regional version are put back for later tests.
    SliderHint::SetServices(alt);
    RegionalVersion::Set(QStringLiteral("EU"));
}

TEST_F(DocumentFilesTest, TheLoadPositionCommandOpensAndClosesTheDialogOfTheTemplateTab)
{
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), -1, false));
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdLastDlg;
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    // A closed dialog shows check 0.
    EXPECT_EQ(ui.check, 0);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdLastDlg));
    // The opened dialog belongs to the window's template view.
    ILastDlg* dlg = IPlanDialogs::Of(&Frame()->GetProgramRun()).GetLastDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetOwnerView(), Frame()->ActiveChild()->GetTabbedView()->GetTemplateView());
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_EQ(ui.check, 1);
    // Open, it stays available on another tab (to close it); closed, it needs the template tab.
    ASSERT_TRUE(Frame()->ActiveChild()->GetTabbedView()->SelectTab(1));
    // An open dialog keeps the command enabled on another tab, so that it can be closed there.
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdLastDlg));
    EXPECT_EQ(IPlanDialogs::Of(&Frame()->GetProgramRun()).GetLastDlg(), nullptr);
    // Once closed, the command needs the template tab again.
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_FALSE(ui.enabled);
    // The dialog goes with the window whose view it belongs to.
    ASSERT_TRUE(Frame()->ActiveChild()->GetTabbedView()->SelectTab(0));
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdLastDlg));
    ASSERT_NE(IPlanDialogs::Of(&Frame()->GetProgramRun()).GetLastDlg(), nullptr);
    // The dialog is deleted with the window whose view owns it, once deferred deletions have run.
    EXPECT_TRUE(Frame()->CloseActiveChild());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(IPlanDialogs::Of(&Frame()->GetProgramRun()).GetLastDlg(), nullptr);
}

TEST_F(DocumentFilesTest, TheReportCommandOpensTheReportDialogAndRunWritesTheReports)
{
    // The program's own views: the report pictures come from the template and loading-plan views.
    CChildFrame::SetViewFactory({});
    Start();
    ASSERT_TRUE(Frame()->OpenFile(Sample(kTruck), 0, false));
    RecordingCmdUI ui(true);
    ui.m_nID = Befehle::kCmdBericht;
    ASSERT_TRUE(Frame()->Commands().Update(ui));
    EXPECT_TRUE(ui.enabled);
    QStringList reports;
    quint32 templateId = 0;
    bool done = false;
    WhenModal<CDlgDrucken2>(
        [&](CDlgDrucken2& dialog) {
            templateId = dialog.TemplateId();
            // The export is replaced, so the report's HTML paths are captured instead of shown.
            dialog.SetExport([&](CQOR1Doc*, const QStringList& html, const QString&, QWidget*) {
                reports = html;
                return true;
            });
            QWidget* run = ControlId::Find(&dialog, CDlgDrucken2::kIdRun);
            ASSERT_NE(run, nullptr);
            // Run is clicked with the mouse at the button's centre.
            QTest::mouseClick(run, Qt::LeftButton, {}, run->rect().center());
        },
        &done);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdBericht));
    EXPECT_TRUE(done);
    EXPECT_EQ(templateId, CDlgDrucken2::kTemplateId);
    // On failure, the last box's text is printed.
    EXPECT_TRUE(m_boxes.Records().isEmpty())
        << (m_boxes.Records().isEmpty() ? std::string() : m_boxes.Records().last().text.toStdString());
    // The load-plan report of the truck, written into the user's report folder with its pictures.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("/Print/Load-plan report '"))) << reports[0].toStdString();
    EXPECT_TRUE(QFile::exists(reports[0]));
    EXPECT_TRUE(QFile::exists(QFileInfo(reports[0]).dir().filePath(QStringLiteral("Fahrzeug_SUP.bmp"))));
}

TEST_F(DocumentFilesTest, UncouplingSavesTheCombinationAndLeavesTheTowingVehicleWithoutAFile)
{
    Start();
    const QString truckPath = Sample(kTruck);
    ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
    // The close saves the truck's file as a combination. Reopening gives the truck with its
    // trailer.
    ASSERT_TRUE(Frame()->LoadPartnerFromFile(Sample(kDrawbarTrailer)));
    ASSERT_TRUE(Frame()->CloseActiveChild());
    ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);

    // A trailer change that cannot be written keeps the trailer coupled and says so, offering another
    // name; Cancel leaves everything as it is.
    {
        ASSERT_TRUE(Frame()->CloseActiveChild());
        // The file is locked by another writer, so the reopened document can only read it.
        std::unique_ptr<LockedFile> other =
            LockedFile::Open(fs::path(truckPath.toStdString()), LockedFile::Mode::ReadWrite);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
        Doc()->GetAnhaenger()->m_strBemerkung = "not written";
        MarkenTestZugang::Setze(*Doc()->GetAnhaenger(), true);
        const QByteArray before = ReadAll(truckPath);
        m_boxes.Clear();
        // The queued answer cancels at the "could not be saved" question.
        m_boxes.AddAnswer(CChildFrame::kCancelSchritt);
        // The uncouple command is handled but does not finish: the trailer stays coupled and the
        // file keeps its bytes.
        EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdAbkoppeln));
        ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("could not be saved")))
            << m_boxes.Records()[0].html.text.toStdString();
        EXPECT_EQ(ReadAll(truckPath), before);
        // Closed with true before the lock is released at the end of the block.
        ASSERT_TRUE(Frame()->CloseActiveChild(true));
    }

    // Uncoupled while the truck is worked on with an axle selected: the trailer's change is written
    // first, then the truck stands alone, worked on as the document's vehicle, without a file.
    ASSERT_TRUE(Frame()->OpenFile(truckPath, -1, false));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    Doc()->GetAnhaenger()->m_strBemerkung = "KV-AH 7";
    MarkenTestZugang::Setze(*Doc()->GetAnhaenger(), true);
    // The work moves to the towing vehicle before the axle is selected.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdZugfahrzeugAktiv));
    ASSERT_EQ(Doc()->GetAktivIndex(), CQOR1Doc::kAktivZugfahrzeug);
    CQOR1View* view = WaehleAchse(Frame()->ActiveChild(), 1);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsAchseSelected());
    m_boxes.Clear();
    // Uncoupling writes the trailer's change into the combination without a box. The selected axle
    // is cleared, and the truck remains alone.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdAbkoppeln));
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    ASSERT_NE(Doc()->GetFahrzeug(), nullptr);
    EXPECT_EQ(Doc()->GetFahrzeug()->GetArt(), FahrzeugArt::kZugmaschine);
    // After uncoupling, the document's active index and its trailer index are these values.
    EXPECT_EQ(Doc()->GetAktivIndex(), CQOR1Doc::kAktivAnhaenger);
    EXPECT_EQ(Doc()->GetAnhaengerIndex(), -2);
    // The lone truck has no file, so the window is no longer registered for the combination's
    // path.
    EXPECT_TRUE(Doc()->GetPathName().empty());
    EXPECT_FALSE(view->IsAchseSelected());
    EXPECT_EQ(Frame()->IsFileOpen(truckPath, 0), 0);
    EXPECT_EQ(Frame()->ActiveChild()->windowTitle(), QString::fromStdString(Doc()->GetTitel(false)));
    // Entry 1 of the combination holds the trailer's written change.
    std::unique_ptr<CFahrzeug> written = ReadBack(truckPath, 1);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->m_strBemerkung, "KV-AH 7");

    // Closing asks for the lone truck's own name; the combination's file keeps both vehicles.
    const QString folder = m_sandbox.Path(QStringLiteral("alone")) + QLatin1Char('/');
    QDir().mkpath(folder);
    int asked = 0;
    // The close asks once for the truck's own name, not as a combination, and saves it in "alone".
    Frame()->Services().askSaveName = [&](QWidget*, bool bKombination, const QString&, QString& f,
                                          QString& n) {
        ++asked;
        EXPECT_FALSE(bKombination);
        f = folder;
        n = QStringLiteral("Truck alone");
        return true;
    };
    const QByteArray combination = ReadAll(truckPath);
    ASSERT_TRUE(Frame()->CloseActiveChild());
    EXPECT_EQ(asked, 1);
    EXPECT_NE(ReadBack(folder + QStringLiteral("Truck alone.qor")), nullptr);
    // Saving the lone truck does not touch the combination's file.
    EXPECT_EQ(ReadAll(truckPath), combination);
    ASSERT_TRUE(Frame()->OpenFile(truckPath, 0, false));
    // Entry 1 of the combination is coupled again as the partner and carries the written remark.
    ASSERT_TRUE(Frame()->LoadPartnerEntry(truckPath, 1));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    EXPECT_EQ(Doc()->GetAnhaenger()->m_strBemerkung, "KV-AH 7");
    // The partner that is coupled already is not exchanged: the document keeps its file.
    CFahrzeug* pAnhaenger = Doc()->GetAnhaenger();
    // Loading the same partner entry again keeps the coupled object and the document's path.
    EXPECT_TRUE(Frame()->LoadPartnerEntry(truckPath, 1));
    EXPECT_EQ(Doc()->GetAnhaenger(), pAnhaenger);
    EXPECT_EQ(QString::fromStdString(Doc()->GetPathName()), truckPath);
}

// Export hands over the vehicle's file. A vehicle never saved has none: the planner is asked to save it
// first and it is exported once saved; declined, nothing is exported; a failed save is named.
TEST_F(DocumentFilesTest, ExportOfAVehicleNeverSavedOffersToSaveItFirst)
{
    Start();
    // A new vehicle of kind 0 named "Fresh", made without forms and without a file.
    Frame()->Services().newFahrzeug = [](QWidget*, DocumentServices::NeuChoice& choice) {
        choice.nArt = 0;
        choice.name = QStringLiteral("Fresh");
        return true;
    };
    std::vector<std::string> exportiert;
    // The export stub records the path of each document it gets.
    Frame()->Services().exportDoc = [&](QWidget*, CQOR1Doc* doc) {
        exportiert.push_back(doc->GetPathName());
    };
    QString ordner;
    // The save goes to whatever folder the current case puts in `ordner`.
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString&, QString& f, QString& n) {
        f = ordner;
        n = QStringLiteral("Fresh truck");
        return true;
    };
    struct Fall
    {
        const char* name;
        int nAntwort;
        QString ordner; // where the save goes
        bool bExportiert;
        QString meldung; // a second box after the question, empty for none
    };
    const QString gut = m_sandbox.Path(QStringLiteral("export")) + QLatin1Char('/');
    QDir().mkpath(gut);
    // A folder under a folder that does not exist, so the save fails.
    const QString fehlt = m_sandbox.Path(QStringLiteral("no such folder")) + QStringLiteral("/below/");
    // Only whether `meldung` is empty matters. The expected second text is built from string 61641
    // with the title.
    const Fall faelle[] = {
        {"declined", IMessageBoxService::kNo, gut, false, QString()},
        {"the save fails", IMessageBoxService::kYes, fehlt, false, QStringLiteral("61641")},
        {"saved, then exported", IMessageBoxService::kYes, gut, true, QString()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case closes the previous window without a question and makes a fresh unsaved
        // vehicle.
        ASSERT_TRUE(Frame()->CloseActiveChild(true));
        ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
        ASSERT_NE(Doc(), nullptr);
        ASSERT_TRUE(Doc()->GetPathName().empty());
        const std::string titel = Doc()->GetTitel(false);
        // The question is string 61640 with the vehicle's title.
        const QString frage = QString::fromStdString(FormatResChecked(61640, {titel}));
        ordner = fall.ordner;
        exportiert.clear();
        m_boxes.Clear();
        // Yes saves before exporting. No ends the export without saving.
        m_boxes.AddAnswer(fall.nAntwort);
        ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdExport));
        ASSERT_GE(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records()[0].ShownText(), frage);
        if (fall.meldung.isEmpty()) {
            EXPECT_EQ(m_boxes.Records().size(), 1);
        } else {
            ASSERT_EQ(m_boxes.Records().size(), 2);
            EXPECT_EQ(m_boxes.Records()[1].ShownText(),
                      QString::fromStdString(FormatResChecked(61641, {titel})));
        }
        if (fall.bExportiert) {
            ASSERT_EQ(exportiert.size(), 1u);
            // The export gets the path the vehicle was just saved to.
            EXPECT_EQ(QString::fromStdString(exportiert[0]), gut + QStringLiteral("Fresh truck.qor"));
        } else {
            EXPECT_TRUE(exportiert.empty());
        }
    }
    // Saved once, it is exported at once, without a question.
    m_boxes.Clear();
    exportiert.clear();
    // After the last case saved it, the vehicle has a path, so the export runs without any box.
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdExport));
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(exportiert.size(), 1u);
    ASSERT_TRUE(Frame()->CloseActiveChild(true));
}
