// Start-up, after-start messages and shut-down of the application object on a fake program folder
// (two language modules and the samples), with settings and data folders in a temporary place.
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/FramePlacement.h"
#include "catalogue/CHlbAdapter.h"
#include "catalogue/CLaderampe3.h"
#include "catalogue/ProgramCatalogue.h"
#include "model/base/ProgramFolders.h"
#include "model/files/SIMPEXP_FZG.h"
#include "model/files/VehicleFiles.h"
#include "model/files/tagItemData.h"
#include "model/text/TextFormat.h"
#include "platform/ResourceModule.h"
#include "tests/support/ProgramSandbox.h"
#include "ui/ScriptedMessageBoxService.h"
#include "view3d/View3DDevice.h"
#include "views/IPlanDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include "ui/Render3DServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Processes events until `done` holds; gives up after a generous bound (a guard, not a timing test).
GlProbeResult ProbeWith(GlProbeResult::Status status)
{
    // Builds the GL probe answer the fake probe hands back, with the given status and a refresh
    // rate of 50, which the first test expects as a target frame time of 1/50 s.
    GlProbeResult result;
    result.status = status;
    result.refreshRate = 50.0;
    return result;
}

// Each test runs on a fresh sandbox: SetUp builds the program folder and redirects the data home,
// and TearDown puts the data home back, so settings and user folders never carry over between
// tests.
class AppStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sandbox must be ready before anything reads its folder; a fatal failure here ends
        // the test before the application object is made.
        ASSERT_NO_FATAL_FAILURE(m_sandbox.Prepare());
        m_program = m_sandbox.Folder();
        // A copy of the English module under the German code gives the program folder two language
        // modules, so Languages() lists DE and EN in the first test.
        ASSERT_TRUE(QFile::copy(m_program + QStringLiteral("Resource_EN.rcc"),
                                m_program + QStringLiteral("Resource_DE.rcc")));
        // The names the application object sets, so settings written before it exists land in its file.
        QCoreApplication::setOrganizationName(QStringLiteral("Korvelandt"));
        // QSettings made with the default constructor, as in UserValue and the tests, then opens
        // the same file the application object writes.
        QCoreApplication::setApplicationName(QStringLiteral("QOR"));
    }

    // Puts the data home back that Prepare redirected, so a later test or process sees the real
    // one.
    void TearDown() override { m_sandbox.RestoreDataHome(); }

    // Options for one start: the probe ignores the path it gets and always reports `gl`, and the
    // screen DPI is fixed, so a test picks the 3D case and whether the DPI note is due (only above
    // 96).
    CQOR2App::Options Options(GlProbeResult::Status gl = GlProbeResult::Status::Ok, int dpi = 96)
    {
        CQOR2App::Options options = m_sandbox.Options();
        options.probe = [gl](const QString&) { return ProbeWith(gl); };
        options.screenDpi = [dpi] { return dpi; };
        return options;
    }

    // The per-user root: the application data folder and the name of string 128.
    QString UserRoot() const
    {
        return m_sandbox.Path(QStringLiteral("data/Korvelandt/QOR/QOR Load Planning/"));
    }

    // Writes a file below the user root, making its folders first; the default content "x" is
    // enough for tests that only need the file to exist.
    void Touch(const QString& relative, const QByteArray& content = "x") const
    {
        const QString path = UserRoot() + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An ASSERT in a void helper only leaves this helper, so the calling test goes on even if
        // the file could not be opened.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Reads a key from the same user settings file the application object uses, through the names
    // set in SetUp.
    static QVariant UserValue(const QString& key) { return QSettings().value(key); }

    ProgramSandbox m_sandbox;
    QString m_program; // the program folder
    // Records every message box the application shows and gives the queued answers in order; tests
    // check its records to see which boxes came and with what text.
    ScriptedMessageBoxService m_boxes;
};

// A start with no settings at all: defaults are written, the English module is loaded, the user
// folders and lock are made, and the frame shows only after the splash.
TEST_F(AppStartupTest, FirstStartWithoutSettingsPreparesEverything)
{
    CQOR2App app(Options());
    // StartError is streamed so a failed start shows its reason in the test output.
    ASSERT_TRUE(app.InitInstance()) << app.StartError().toStdString();

    EXPECT_EQ(UserValue(QStringLiteral("Settings/ver")).toString(), QStringLiteral("EU"));
    EXPECT_EQ(UserValue(QStringLiteral("Settings/lang")).toString(), QStringLiteral("EN"));
    EXPECT_EQ(app.LanguageCode(), QStringLiteral("EN"));
    // The two modules from SetUp, DE first.
    EXPECT_EQ(app.Languages(), (QStringList{QStringLiteral("DE"), QStringLiteral("EN")}));
    ASSERT_NE(ResourceModule::Current(), nullptr);
    EXPECT_EQ(ResourceModule::Current()->Code(), QStringLiteral("EN"));
    // The loaded language also reaches the vehicle import/export code through its static language
    // string.
    EXPECT_EQ(SIMPEXP_FZG::s_strSprache, "EN");
    EXPECT_EQ(GetProgramFolders().program, fs::path(m_program.toStdString()));

    const QString root = UserRoot();
    EXPECT_EQ(app.UserRoot(), root);
    // The six folders a first start makes below the user root; SCOPED_TRACE names the one that is
    // missing.
    for (const char* folder : {"vehicles/My vehicles", "combinations/My combinations", "load units",
                               "filler items (dunnage)", "Print", "Data"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(QFileInfo(root + QLatin1String(folder)).isDir());
    }
    // Holding the lock shows both as a file in the user root and as HoldsLock().
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("lock.tmp")));
    EXPECT_TRUE(app.HoldsLock());
    EXPECT_EQ(app.AppParamsPath(), root + QStringLiteral("AppParams.ser"));
    EXPECT_NE(app.AppStates().find("default"), app.AppStates().end());
    EXPECT_FALSE(app.Is3DUnavailable());
    EXPECT_DOUBLE_EQ(app.TargetFrameTime(), 1.0 / 50.0);
    // The catalogue picture list of the module holds 23 images, and the first one has index 0.
    EXPECT_EQ(app.CatalogueImages().Count(), 23);
    EXPECT_EQ(app.FirstCatalogueImage(), 0);
    // With the probe Ok and 96 DPI no box is due: no 3D message and no DPI note.
    EXPECT_TRUE(m_boxes.Records().isEmpty());

    // Hidden until the splash ends; then shown and the after-start message has run.
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_FALSE(app.MainFrame()->isVisible());
    // The after-start message runs only from the event loop, so events are processed until the
    // frame reports it done.
    ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.MainFrame()->windowTitle(), QStringLiteral("QOR Load Planning"));
    // The default place, made to fit the screen there is with the window's frame around it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins frame = app.MainFrame()->FrameMargins();
    // The frame margins are added so the whole window, title bar and borders included, must fit
    // the available area.
    const QRect outer = app.MainFrame()->geometry().marginsAdded(frame);
    EXPECT_TRUE(available.contains(outer)) << "frame outside the screen";
    EXPECT_LE(app.MainFrame()->width(), 1200);
    EXPECT_LE(app.MainFrame()->height(), 800);
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    // The picture of the started window is kept for a look by hand; the test does not compare it.
    app.MainFrame()->grab().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_window_start.png"));

    app.MainFrame()->close();
    // ExitInstance removes the lock file and unloads the language module, which the last two
    // checks rely on.
    app.ExitInstance();
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("lock.tmp")));
    EXPECT_EQ(ResourceModule::Current(), nullptr);
}

// The catalogue editor hooks and the loading ramp live as long as the application: both are there
// while it runs and gone once it has ended and been destroyed.
TEST_F(AppStartupTest, TheCatalogueEditorsWorkOnTheUsersFolders)
{
    {
        CQOR2App app(Options());
        ASSERT_TRUE(app.InitInstance()) << app.StartError().toStdString();
        EXPECT_TRUE(CHlbAdapter::HasFsmItemEditor());
        EXPECT_TRUE(bool(app.MainFrame()->Services().editLgsFsmExt));
        const fs::path root = UserRoot().toStdString();
        EXPECT_EQ(ProgramCatalogue::Folders().fsmItems, root / "filler items (dunnage)");
        EXPECT_EQ(ProgramCatalogue::Folders().pictures, GetProgramFolders().pictures);
        // The sample load units copied at start-up are the catalogue's standard entries.
        const std::shared_ptr<CHlbCatalogue> catalogue = ProgramCatalogue::Get();
        // Build fills the catalogue from its folders; Clear afterwards empties it so no entries
        // outlive this block.
        catalogue->Build();
        // Filter with 0 and an empty string is read here as all load units; each must be marked
        // standard, as the sample copies are.
        const auto units = catalogue->Filter(0, std::string());
        EXPECT_FALSE(units.empty());
        EXPECT_TRUE(std::all_of(units.begin(), units.end(), [](const auto& e) { return e->standard; }));
        catalogue->Clear();
        // The plan views get the real loading ramp.
        const std::unique_ptr<ILoadingRamp> ramp = IPlanDialogs::Of(&app.GetProgramRun()).CreateLoadingRamp();
        EXPECT_NE(dynamic_cast<CLaderampe3*>(ramp.get()), nullptr);
        app.ExitInstance();
    }
    EXPECT_FALSE(CHlbAdapter::HasFsmItemEditor());
    // A program run made after the application has gone gets a ramp that is not the real one.
    ProgramRun later;
    const std::unique_ptr<ILoadingRamp> none = IPlanDialogs::Of(&later).CreateLoadingRamp();
    EXPECT_EQ(dynamic_cast<CLaderampe3*>(none.get()), nullptr) << "the ramp went with the application";
}

// Values under the machine-wide key seed a user who has none yet: the version is taken over cut to
// six characters and the language chooses the module.
TEST_F(AppStartupTest, MachineKeyGivesTheDefaultsOfANewUser)
{
    {
        // The machine scope is written in its own block so the values are on disk before the
        // application reads them; its section is spelled in capitals, while the user copy is read
        // back under "Settings".
        QSettings machine(QSettings::SystemScope, QStringLiteral("Korvelandt"), QStringLiteral("QOR"));
        machine.setValue(QStringLiteral("SETTINGS/ver"), QStringLiteral("DE-2026x"));
        machine.setValue(QStringLiteral("SETTINGS/lang"), QStringLiteral("DE"));
    }
    CQOR2App app(Options());
    ASSERT_TRUE(app.InitInstance());
    // The machine's eight-character version string comes back as its first six characters.
    EXPECT_EQ(UserValue(QStringLiteral("Settings/ver")).toString(),
              QStringLiteral("DE-202")); // six characters
    EXPECT_EQ(UserValue(QStringLiteral("Settings/lang")).toString(), QStringLiteral("DE"));
    EXPECT_EQ(app.LanguageCode(), QStringLiteral("DE"));
    EXPECT_EQ(SIMPEXP_FZG::s_strSprache, "DE");
}

// The language is chosen as the wanted code if a module has it, else English, else the first
// module; the cases also show that a lower-case "de" finds the DE module.
TEST_F(AppStartupTest, LanguageFallsBackToEnglishThenToTheFirstModule)
{
    struct Case
    {
        const char* wanted;
        QStringList modules;
        const char* chosen;
    };
    // Worked cases: FR with DE and EN gives EN; FR with DE and IT gives DE; EN with only IT gives
    // IT.
    const Case cases[] = {
        {"DE", {"DE", "EN"}, "DE"}, {"FR", {"DE", "EN"}, "EN"}, {"FR", {"DE", "IT"}, "DE"},
        {"de", {"DE", "EN"}, "DE"}, {"EN", {"IT"}, "IT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted + std::string(" of ") + c.modules.join(QLatin1Char(',')).toStdString());
        QDir program(m_program);
        // Resets the program folder to the English module alone, then copies it under each code of
        // the case, so every case starts from the same set.
        for (const QString& file : program.entryList({QStringLiteral("Resource_*.rcc")}))
            if (file != QStringLiteral("Resource_EN.rcc"))
                program.remove(file);
        for (const QString& code : c.modules)
            QFile::copy(m_program + QStringLiteral("Resource_EN.rcc"),
                        m_program + QStringLiteral("Resource_%1.rcc").arg(code));
        // English is removed after the copies when the case has no EN module, since the copies
        // were made from it.
        if (!c.modules.contains(QStringLiteral("EN")))
            program.remove(QStringLiteral("Resource_EN.rcc"));
        {
            // The wanted language is written to the user settings in a closed block so the
            // application reads it at start.
            QSettings settings;
            settings.setValue(QStringLiteral("Settings/ver"), QStringLiteral("EU"));
            settings.setValue(QStringLiteral("Settings/lang"), QString::fromLatin1(c.wanted));
        }
        {
            // The application is destroyed at the end of its block, before the modules are changed
            // for the next case.
            CQOR2App app(Options());
            ASSERT_TRUE(app.InitInstance()) << app.StartError().toStdString();
            EXPECT_EQ(app.LanguageCode(), QLatin1String(c.chosen));
        }
        // Brings the English module back from the build folder when a case removed it, as the next
        // case copies from it.
        if (!QFile::exists(m_program + QStringLiteral("Resource_EN.rcc")))
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource_EN.rcc"),
                        m_program + QStringLiteral("Resource_EN.rcc"));
    }
}

TEST_F(AppStartupTest, NumbersKeepTheirPointsOnADesktopWithDecimalCommas)
{
    // The application object takes the desktop's numeric locale for the C library; a German desktop's
    // where the machine has it, else another that is not "C" (glibc always has C.UTF-8).
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* desktop = nullptr;
    // Tries German names first, where numbers use a decimal comma; the first one setlocale accepts
    // stays set as the desktop locale.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "C.UTF-8", "C.utf8"})
        if ((desktop = std::setlocale(LC_NUMERIC, name)) != nullptr)
            break;
    ASSERT_NE(desktop, nullptr);
    {
        CQOR2App app(Options());
        ASSERT_TRUE(app.InitInstance()) << app.StartError().toStdString();
        // After start the C library's numeric locale is back to "C", whatever the desktop set.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        // What the status bar and the messages format and what the readers read back.
        EXPECT_EQ(FormatChecked("(%.1f %%)", {95.5}), "(95.5 %)");
        EXPECT_DOUBLE_EQ(std::strtod("12.500", nullptr), 12.5);
        app.ExitInstance();
    }
    // Restores the numeric locale found at the start so later tests run as before.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Every way the only module can be missing or unreadable makes InitInstance fail with a message
// that names the file and says what is wrong, with no frame made and no module left loaded.
TEST_F(AppStartupTest, MissingOrDamagedModuleEndsStartUpNamingTheFile)
{
    QDir program(m_program);
    // With the German copy gone the English module is the only one, so a damaged one cannot be
    // avoided by choosing another language.
    program.remove(QStringLiteral("Resource_DE.rcc"));
    const QString module = m_program + QStringLiteral("Resource_EN.rcc");
    // The built module is the source of good bytes that each case cuts or changes.
    QFile built(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource_EN.rcc"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray bytes = built.readAll();
    // Replaces the module with the given bytes; removing it first also gets rid of a named pipe
    // left by an earlier case.
    const auto put = [&module](const QByteArray& content) {
        QFile::remove(module);
        QFile file(module);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // A damaged module must end the start with the message, never crash or hang it.
    QByteArray cycle = bytes;
    // The big-endian word at byte 8 of the module is taken as the offset of its tree; zeroing the
    // word 10 bytes into the first entry makes that entry list entry 0, itself, as its children.
    const qsizetype tree = qsizetype(qFromBigEndian<quint32>(bytes.constData() + 8));
    qToBigEndian<quint32>(0, cycle.data() + tree + 10); // the root holds itself
    struct Case
    {
        const char* name;
        std::function<void()> make;
        const char* says;
    };
    // Case order matters only in that each case overwrites what the one before left; "missing"
    // alone expects "was not found".
    const Case cases[] = {
        {"missing", [&] { QFile::remove(module); }, "was not found"},
        {"empty", [&] { put(QByteArray()); }, "is damaged or cannot be read"},
        {"200 bytes", [&] { put(bytes.left(200)); }, "is damaged or cannot be read"},
        {"cut short", [&] { put(bytes.left(bytes.size() - 10)); }, "is damaged or cannot be read"},
        {"root holds itself", [&] { put(cycle); }, "is damaged or cannot be read"},
        {"named pipe",
         [&] {
             QFile::remove(module);
             // A named pipe under the module's name would block a plain read with no writer; the
             // start must still end with the damaged message.
             ASSERT_EQ(::mkfifo(module.toLocal8Bit().constData(), 0600), 0);
         },
         "is damaged or cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        CQOR2App app(Options());
        // Each start fails, and the error carries both the file name and the case's wording.
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(app.StartError().contains(QStringLiteral("Resource_EN.rcc")))
            << app.StartError().toStdString();
        EXPECT_TRUE(app.StartError().contains(QLatin1String(c.says))) << app.StartError().toStdString();
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(ResourceModule::Current(), nullptr);
    }
    // Removes what the last case left, the named pipe, from the program folder.
    QFile::remove(module);
}

// At start, files outside the language folder are moved into it; a vehicles folder with two
// subfolders beside the files stops the start with an error box instead.
TEST_F(AppStartupTest, StrayFilesMoveIntoTheLanguageFolderAndTwoSubfoldersStopTheStart)
{
    // A file in a subfolder with another name, a loose file in vehicles and a loose file in
    // combinations.
    Touch(QStringLiteral("vehicles/Fahrzeuge/truck.qor"));
    Touch(QStringLiteral("vehicles/loose.qor"));
    Touch(QStringLiteral("combinations/pair.kmb"));
    {
        CQOR2App app(Options());
        ASSERT_TRUE(app.InitInstance());
        // Both the file from the subfolder and the loose one end up in "My vehicles", and the
        // loose one is gone from its old place.
        EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("vehicles/My vehicles/truck.qor")));
        EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("vehicles/My vehicles/loose.qor")));
        EXPECT_FALSE(QFile::exists(UserRoot() + QStringLiteral("vehicles/loose.qor")));
        EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("combinations/My combinations/pair.kmb")));
    }

    // Another foreign subfolder after the first start makes the case the start refuses.
    Touch(QStringLiteral("vehicles/Véhicules/b.qor"));
    CQOR2App app(Options());
    EXPECT_FALSE(app.InitInstance());
    // Exactly one box: an error naming the vehicles folder and the count 2.
    ASSERT_EQ(m_boxes.Records().size(), 1);
    const auto& box = m_boxes.Records().first();
    EXPECT_EQ(box.caption, QStringLiteral("Error"));
    EXPECT_TRUE(box.text.contains(UserRoot() + QStringLiteral("vehicles"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral(" 2 "))) << box.text.toStdString();
    EXPECT_EQ(box.icon, IMessageBoxService::Icon::Error);
    // Nothing is moved when the start is refused.
    EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("vehicles/Véhicules/b.qor")));
}

// Each start copies the samples from the program folder over the user's copies under their names
// in the language, and removes files in the sample folder that are not among them.
TEST_F(AppStartupTest, SamplesAreRebuiltUnderTheirNamesAtEachStart)
{
    // A user change to a sample is overwritten by the copy from the program folder.
    Touch(QStringLiteral("Samples/vehicles/Sample vehicles/Rigid truck 18 t.qor"), "changed by the user");
    Touch(QStringLiteral("Samples/old sample.qor"));
    CQOR2App app(Options());
    ASSERT_TRUE(app.InitInstance());
    const QString vehicles = UserRoot() + QStringLiteral("Samples/vehicles/Sample vehicles/");
    // Each program sample and the name it gets in English below the user's sample folders.
    const struct
    {
        const char* source;
        QString target;
    } copies[] = {
        {"Vehicles/LKW.qor", vehicles + QStringLiteral("Rigid truck 18 t.qor")},
        {"Vehicles/SZM.qor", vehicles + QStringLiteral("Semi-trailer tractor.qor")},
        {"Vehicles/KEP.qor", vehicles + QStringLiteral("Van 3.5 t.qor")},
        {"Vehicles/SAH.qor", vehicles + QStringLiteral("Semi-trailer 13.6 m.qor")},
        {"Vehicles/GDA.qor", vehicles + QStringLiteral("Drawbar trailer.qor")},
        {"Vehicles/SDA.qor", vehicles + QStringLiteral("Rigid-drawbar trailer.qor")},
        {"Load units/EP.lgs", UserRoot() + QStringLiteral("Samples/load units/Euro pallet.lgs")},
        {"Load units/IP.lgs", UserRoot() + QStringLiteral("Samples/load units/Industrial pallet.lgs")},
        {"Load units/GB.lgs", UserRoot() + QStringLiteral("Samples/load units/Mesh box pallet.lgs")},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.source);
        QFile source(m_program + QStringLiteral("Samples/") + QLatin1String(copy.source));
        QFile target(copy.target);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        // Byte-for-byte equal, so the changed truck file was replaced.
        EXPECT_EQ(source.readAll(), target.readAll());
    }
    // A file in the sample folder that matches no sample is removed at start.
    EXPECT_FALSE(QFile::exists(UserRoot() + QStringLiteral("Samples/old sample.qor")));
}

// A German start copies the sample load units under German names with German remarks, which the loads
// placed from them and the reports carry.
TEST_F(AppStartupTest, GermanSamplesCarryGermanRemarks)
{
    // The German module itself, not the English one the other tests start under the German code: the
    // copies' names and remarks are its texts.
    const QString german = m_program + QStringLiteral("Resource_DE.rcc");
    // The German copy of SetUp is the English module under another code; it is swapped for the
    // built German module.
    ASSERT_TRUE(QFile::remove(german));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Resource_DE.rcc"), german));
    {
        // Version and language are written before the start so the German module is chosen.
        QSettings settings;
        settings.setValue(QStringLiteral("Settings/ver"), QStringLiteral("DE"));
        settings.setValue(QStringLiteral("Settings/lang"), QStringLiteral("DE"));
    }
    CQOR2App app(Options());
    ASSERT_TRUE(app.InitInstance()) << app.StartError().toStdString();
    ASSERT_EQ(app.LanguageCode(), QStringLiteral("DE"));
    const struct
    {
        const char* file;
        const char* remark;
    } samples[] = {
        {"Europalette.lgs", "Europalette 1200 x 800"},
        {"Industriepalette.lgs", "Industriepalette 1200 x 1000"},
        {"Gitterboxpalette.lgs", "Gitterboxpalette 1240 x 835 x 970"},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.file);
        // Below the German user root (the folder of the German name of the program).
        const QString path =
            app.UserRoot() + QStringLiteral("Samples/load units/") + QString::fromUtf8(sample.file);
        tagItemData item;
        // Each German sample file must load as item data, and its remark must be the German text.
        ASSERT_TRUE(LoadItemDataFile(std::filesystem::path(path.toStdString()), item));
        EXPECT_EQ(item.m_strText, sample.remark);
    }
}

// A second start while the first runs still succeeds but takes no lock and moves or removes none
// of the first one's files; its end leaves the first's lock in place.
TEST_F(AppStartupTest, ASecondInstanceLeavesTheFirstOnesFilesAlone)
{
    CQOR2App first(Options());
    ASSERT_TRUE(first.InitInstance());
    ASSERT_TRUE(first.HoldsLock());
    EXPECT_EQ(CQOR2App::Instance(), &first);
    EXPECT_EQ(CMainFrame::Instance(), first.MainFrame());
    // Files a second start would move or remove if it tidied the folders.
    Touch(QStringLiteral("Samples/load units/open by the first.lgs"));
    Touch(QStringLiteral("vehicles/loose.qor"));
    {
        CQOR2App second(Options());
        ASSERT_TRUE(second.InitInstance()) << "a second instance still starts";
        EXPECT_FALSE(second.HoldsLock());
        // The application in use is the one made last of those still there.
        EXPECT_EQ(CQOR2App::Instance(), &second);
        EXPECT_EQ(CMainFrame::Instance(), second.MainFrame());
        second.ExitInstance();
    }
    // With the second destroyed, Instance() is the first again.
    EXPECT_EQ(CQOR2App::Instance(), &first);
    EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("Samples/load units/open by the first.lgs")));
    EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("vehicles/loose.qor")));
    EXPECT_TRUE(QFile::exists(UserRoot() + QStringLiteral("lock.tmp")));
    first.ExitInstance();
    // Only the holder's ExitInstance removes the lock file.
    EXPECT_FALSE(QFile::exists(UserRoot() + QStringLiteral("lock.tmp")));
}

// A lock file naming a process that has exited is taken over at start rather than treated as held.
TEST_F(AppStartupTest, ALockLeftByAProcessThatIsGoneIsTakenOver)
{
    QProcess gone;
    // Starting a short command and waiting for it to end gives a process id with no running
    // process behind it.
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    // The lock file names that process id, then a name and an empty line.
    Touch(QStringLiteral("lock.tmp"), QByteArray::number(pid) + "\nqor\n\n");

    CQOR2App app(Options());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.HoldsLock());
    app.ExitInstance();
    EXPECT_FALSE(QFile::exists(UserRoot() + QStringLiteral("lock.tmp")));
}

// 3D services that do nothing, for the frame's question whether to open the 3D settings.
class NoOp3DServices : public IRender3DServices
{
public:
    // Every call does nothing and returns 0; the test only needs the services to be installed.
    void InitTextureManager(int) override {}
    int InitModellCache() override { return 0; }
    int GetModell(int) override { return 0; }
    int ReleaseModellCache() override { return 0; }
    int InitDirectInput(QWidget*, unsigned) override { return 0; }
    void ReleaseDirectInput() override {}
};

// Without an OpenGL context the 3D flag is set and a box says so during start; the DPI note then
// comes from the after-start message, and the 3D question follows it and is asked only when 3D
// services are installed.
TEST_F(AppStartupTest, WithoutOpenGLTheFlagIsSetAndTheQuestionComesAfterTheAfterStartMessage)
{
    // Answers are given in the order the boxes come: the 3D box, the DPI note, then the 3D
    // question.
    m_boxes.AddAnswer(IMessageBoxService::kOk);
    m_boxes.AddAnswer(IMessageBoxService::kOk, false); // the DPI note, not ticked
    m_boxes.AddAnswer(IMessageBoxService::kNo);
    // 120 DPI lies above 96, so the DPI note is due.
    CQOR2App app(Options(GlProbeResult::Status::NoContext, 120));
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.Is3DUnavailable());
    // Only the 3D box comes during InitInstance; the DPI note waits for the event loop.
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].caption, QStringLiteral("3D view not available"));
    EXPECT_TRUE(
        m_boxes.Records()[0].text.contains(QStringLiteral(".\n\nThe program runs without the 3D view.")));

    ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
    QCoreApplication::processEvents(); // 0x8099 comes after 0x809B
    ASSERT_EQ(m_boxes.Records().size(), 2);
    EXPECT_TRUE(m_boxes.Records()[1].isHtml); // 0x809B: the DPI note
    // The note is shown from text 150 of the module.
    EXPECT_EQ(m_boxes.Records()[1].html.textId, 150);
    // Without the 3D view's services there are no 3D settings to offer: 0x8099 asks nothing. With them
    // it asks whether to open them.
    NoOp3DServices services;
    // Installed for this one synchronous send only, then removed, because `services` is a local
    // object destroyed before the application.
    app.GetProgramRun().Install<IRender3DServices>(&services);
    QEvent unavailable(QEvent::Type(0x8099));
    QCoreApplication::sendEvent(app.MainFrame(), &unavailable);
    app.GetProgramRun().Install<IRender3DServices>(nullptr);
    // With services present the message asks, Yes or No, and the queued No is its answer.
    ASSERT_EQ(m_boxes.Records().size(), 3);
    EXPECT_EQ(m_boxes.Records()[2].caption, QStringLiteral("3D view not available")); // 0x8099
    EXPECT_EQ(m_boxes.Records()[2].buttons, IMessageBoxService::Buttons::YesNo);
    EXPECT_TRUE(app.MainFrame()->AfterStartDone());
}

// With no splash picture the frame shows itself from the event loop and both messages still
// arrive, the after-start one first.
TEST_F(AppStartupTest, WithoutASplashTheFrameShowsItselfAndStillPostsBothMessagesInOrder)
{
    // Records the order in which the frame receives the after-start and 3D messages.
    class Recorder : public QObject
    {
    public:
        QList<int> types;
        // Only records the two message types and returns false, so the frame still handles each
        // event.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Type(0x809B) || event->type() == QEvent::Type(0x8099))
                types.append(event->type());
            return false;
        }
    } recorder;
    m_boxes.AddAnswer(IMessageBoxService::kOk);
    m_boxes.AddAnswer(IMessageBoxService::kNo);
    CQOR2App::Options options = Options(GlProbeResult::Status::NoContext);
    // Bitmap 4 does not exist in the module, so no splash is made.
    options.splashBitmap = 4; // the module has no such picture
    // A minute's splash time would keep the frame hidden past the wait bound, so seeing it shown
    // proves no splash held it back.
    options.splashMs = 60000; // would hold the frame back if a splash were shown
    CQOR2App app(options);
    ASSERT_TRUE(app.InitInstance());
    // The filter is installed after InitInstance but before the event loop runs, so the posted
    // messages are still seen.
    app.MainFrame()->installEventFilter(&recorder);
    EXPECT_EQ(app.MainFrame()->findChild<QWidget*>(QStringLiteral("SplashScreen")), nullptr);
    EXPECT_FALSE(app.MainFrame()->isVisible()); // it shows itself once the event loop runs
    ASSERT_TRUE(ProcessUntil([&] { return recorder.types.size() >= 2; }));
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(recorder.types, (QList<int>{0x809B, 0x8099}));
}

// A path given on the command line is kept as pending until the after-start message hands it to
// the frame, then cleared.
TEST_F(AppStartupTest, APathOnTheCommandLineIsPendingUntilTheAfterStartMessage)
{
    CQOR2App::Options options = Options();
    // The first argument is the program name; the second is the path.
    options.arguments = {QStringLiteral("qor"), m_sandbox.Path(QStringLiteral("truck.qor"))};
    CQOR2App app(options);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.PendingPath(), m_sandbox.Path(QStringLiteral("truck.qor")));
    ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
    EXPECT_TRUE(app.PendingPath().isEmpty()); // handed to the frame once
}

// A probe that finds no screen ends the start with a non-empty error.
TEST_F(AppStartupTest, NoScreenEndsStartUp)
{
    CQOR2App app(Options(GlProbeResult::Status::NoScreen));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_FALSE(app.StartError().isEmpty());
}

// The DPI note shows only above 96 DPI; ticking its check box writes notiDPI as 1 and no later
// start shows the note.
TEST_F(AppStartupTest, TheDpiNoteShowsOnlyAbove96DpiAndNeverAfterItsCheckBox)
{
    struct Case
    {
        int dpi;
        bool tick;
        bool shown;
        int notiAfter;
    };
    // Run in order: the ticked box of the third start silences the fourth.
    const Case cases[] = {
        {96, false, false, 0}, {120, false, true, 0}, {144, true, true, 1}, {144, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Records and answers are reset for each start, so the count checked covers that start
        // only.
        m_boxes.Clear();
        // The answer is the one button's id, with the box ticked or not.
        m_boxes.AddAnswer(668, c.tick);
        CQOR2App app(Options(GlProbeResult::Status::Ok, c.dpi));
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
        EXPECT_EQ(m_boxes.Records().size(), c.shown ? 1 : 0);
        if (c.shown) {
            const auto& box = m_boxes.Records().first().html;
            EXPECT_EQ(box.captionId, 273);
            EXPECT_EQ(box.iconId, 814);
            EXPECT_TRUE(box.checkBox);
            EXPECT_EQ(box.buttons, (QList<QPair<int, int>>{{668, 668}}));
        }
        // The setting is written only by the ticked box, so it stays 0 until the third case.
        EXPECT_EQ(UserValue(QStringLiteral("Settings/notiDPI")).toInt(), c.notiAfter);
        // Closing the frame ends this start before the next case makes another application.
        app.MainFrame()->close();
    }
}

// Closing the frame saves its normal rectangle whether it was normal, maximised or minimised, with
// the state kept in separate flags.
TEST_F(AppStartupTest, ThePlacementIsTheRestoredRectangleOfTheLastClose)
{
    ProgramRun lauf;
    View3DDevice geraet;
    struct Case
    {
        const char* name;
        Qt::WindowState state;
        int maximize;
        int minimize;
    };
    const Case cases[] = {{"normal", Qt::WindowNoState, 0, 0},
                          {"maximised", Qt::WindowMaximized, 1, 0},
                          {"minimised", Qt::WindowMinimized, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a saved section, reading gives the default place 40, 30 with size 1200 x 800.
        QSettings().remove(QStringLiteral("Hauptfenster"));
        {
            CMainFrame frame(lauf, geraet);
            QSettings settings;
            const FramePlacement::Params params = FramePlacement::Read(settings);
            EXPECT_EQ(params.geometry, FramePlacement::SavedRect(40, 30, 1200, 800));
        }
        const QRect placed(70, 60, 900, 640);
        {
            CMainFrame frame(lauf, geraet);
            frame.setGeometry(placed);
            frame.show();
            // The state is set after show so the normal rectangle is the one placed before it.
            frame.setWindowState(c.state);
            // Lets the state change take effect before the close saves it.
            QCoreApplication::processEvents();
            frame.close();
        }
        QSettings settings;
        // Reading back gives the placed rectangle in every case, not the maximised or minimised
        // one.
        EXPECT_EQ(FramePlacement::Read(settings).geometry, FramePlacement::SavedRect(placed));
        EXPECT_EQ(settings.value(QStringLiteral("Hauptfenster/maximize")).toInt(), c.maximize);
        EXPECT_EQ(settings.value(QStringLiteral("Hauptfenster/minimize")).toInt(), c.minimize);
    }
}

// Reachable moves or shrinks a saved rectangle so the window and its frame lie on a screen, given
// each screen's available area and the frame margins.
TEST_F(AppStartupTest, APlacementOffEveryScreenOrTooSmallIsBroughtBack)
{
    const QList<QRect> one{QRect(0, 0, 1920, 1080)};
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QList<QRect> small{QRect(0, 0, 1024, 768)};
    const QList<QRect> wide{QRect(0, 0, 1280, 720)};
    // A panel along the top: the available area starts below it.
    const QList<QRect> panel{QRect(0, 28, 1024, 740)};
    const QMargins none;
    // Borders of 2 and a title bar of 26 pixels.
    const QMargins frame(2, 28, 2, 2);
    struct Case
    {
        const char* what;
        QRect saved;
        QList<QRect> screens;
        QMargins frame;
        QRect used;
    };
    // Worked cases: 1500, 700 with 900 x 640 on 1920 x 1080 is pushed left to 1020 and up to 440;
    // 1800 with 800 wide overlaps the second screen most, so it moves to 1920; off every screen
    // gives the default place 40, 30 with the size kept.
    const Case cases[] = {
        {"kept", QRect(70, 60, 900, 640), one, none, QRect(70, 60, 900, 640)},
        {"its screen is gone", QRect(5000, 4000, 900, 640), one, none, QRect(40, 30, 900, 640)},
        {"too small to be found", QRect(70, 60, 10, 10), one, none, QRect(70, 60, 1200, 800)},
        {"on the second screen", QRect(2000, 100, 900, 640), two, none, QRect(2000, 100, 900, 640)},
        {"the second screen is gone", QRect(2000, 100, 900, 640), one, none, QRect(40, 30, 900, 640)},
        {"half over the right edge", QRect(1500, 700, 900, 640), one, none, QRect(1020, 440, 900, 640)},
        {"above the top", QRect(100, -300, 900, 640), one, none, QRect(100, 0, 900, 640)},
        {"larger than the screen now", QRect(10, 10, 1900, 1060), small, none, QRect(0, 0, 1024, 768)},
        {"default size on a small screen", QRect(40, 30, 1200, 800), small, none, QRect(0, 0, 1024, 768)},
        {"mostly on the second screen", QRect(1800, 50, 800, 600), two, none, QRect(1920, 50, 800, 600)},
        // With the frame: the title bar and the borders stay on the screen too.
        {"framed, kept", QRect(70, 60, 900, 640), one, frame, QRect(70, 60, 900, 640)},
        {"framed, default on 1280 x 720", QRect(40, 30, 1200, 800), wide, frame, QRect(40, 28, 1200, 690)},
        {"framed, default on 1024 x 768", QRect(40, 30, 1200, 800), small, frame, QRect(2, 28, 1020, 738)},
        {"framed, under a panel", QRect(40, 30, 1200, 800), panel, frame, QRect(2, 56, 1020, 710)},
        {"framed, title bar above the top", QRect(100, 10, 900, 640), one, frame, QRect(100, 28, 900, 640)},
        {"framed, off every screen", QRect(5000, 4000, 900, 640), one, frame, QRect(40, 30, 900, 640)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect used = FramePlacement::Reachable(c.saved, c.screens, c.frame);
        EXPECT_EQ(used, c.used);
        // The whole window, frame included, lies on one of the screens.
        const QRect outer = used.marginsAdded(c.frame);
        // Checks the result's frame lies wholly inside one screen, not spread over two.
        EXPECT_TRUE(std::any_of(c.screens.begin(), c.screens.end(),
                                [&](const QRect& screen) { return screen.contains(outer); }));
    }
}

// Values for place and size as the settings hold them, of any size, sign or type, come back as a
// rectangle on the screen after reading and fitting.
TEST_F(AppStartupTest, APlacementOfAnySizeInTheSettingsIsFittedToTheScreenAsRead)
{
    // Numbers another program (or a damaged settings file) left there: near and beyond what a QRect
    // holds, of either sign, or no number at all. Each is fitted to the screen as read, and the program
    // starts with its window on the screen.
    const QList<QRect> wide{QRect(0, 0, 1280, 720)};
    const QMargins frame(2, 28, 2, 2);
    struct Case
    {
        const char* what;
        QVariant x, y, cx, cy;
        QRect used;
    };
    // On 1280 x 720 with the frame a huge size fits to 1276 x 690 at 2, 28; a place of -2^31 or a
    // non-number falls back to 40 or 30; a width of -2^31 makes the size 1200 x 800, fitted to
    // 1200 x 690.
    const Case cases[] = {
        {"size near 2^31", 40, 30, 2147483000, 2147483000, QRect(2, 28, 1276, 690)},
        {"size 2^31 - 1", 40, 30, 2147483647, 2147483647, QRect(2, 28, 1276, 690)},
        {"place and size near 2^31", 2147483000, 2147483000, 2147483000, 2147483000, QRect(2, 28, 1276, 690)},
        {"place near -2^31, size near 2^31", -2147483000, -2147483000, 2147483000, 2147483000,
         QRect(2, 28, 1276, 690)},
        {"place -2^31", -2147483647 - 1, 30, 900, 640, QRect(40, 30, 900, 640)},
        {"beyond 64 bits", QStringLiteral("99999999999999999999"), 30, 900, 640, QRect(40, 30, 900, 640)},
        {"far beyond 2^31", 40, 30, QStringLiteral("9000000000000000000"), 640, QRect(2, 30, 1276, 640)},
        {"size -2^31", 40, 30, -2147483647 - 1, 640, QRect(40, 28, 1200, 690)},
        {"no number", QStringLiteral("wide"), 30, QStringLiteral("tall"), 640, QRect(40, 30, 1200, 640)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings settings;
        // The section is emptied first so no key of an earlier case stays.
        settings.remove(QStringLiteral("Hauptfenster"));
        settings.setValue(QStringLiteral("Hauptfenster/x"), c.x);
        settings.setValue(QStringLiteral("Hauptfenster/y"), c.y);
        settings.setValue(QStringLiteral("Hauptfenster/cx"), c.cx);
        settings.setValue(QStringLiteral("Hauptfenster/cy"), c.cy);
        const QRect used = FramePlacement::Reachable(FramePlacement::Read(settings).geometry, wide, frame);
        EXPECT_EQ(used, c.used);
    }

    // The program itself, started over the largest of them: its window lies on the screen.
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Hauptfenster/x"), 2147483000);
        settings.setValue(QStringLiteral("Hauptfenster/y"), 2147483000);
        settings.setValue(QStringLiteral("Hauptfenster/cx"), 2147483647);
        settings.setValue(QStringLiteral("Hauptfenster/cy"), 2147483647);
        settings.setValue(QStringLiteral("Hauptfenster/maximize"), 0);
    }
    CQOR2App app(Options());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(app.MainFrame()->geometry()))
        << app.MainFrame()->geometry().x() << "," << app.MainFrame()->geometry().y() << " "
        << app.MainFrame()->geometry().width() << "x" << app.MainFrame()->geometry().height();
    app.MainFrame()->close();
}

// A frame closed maximised reopens maximised with its normal rectangle where it was placed; one
// closed normal reopens at that place.
TEST_F(AppStartupTest, AWindowClosedMaximisedReopensMaximisedOverItsRestoredPlace)
{
    ProgramRun lauf;
    View3DDevice geraet;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Low enough for a title bar above it: a place the fitting to the screen keeps.
    const QRect placed(screen.x() + 10, screen.y() + 40, screen.width() - 40, screen.height() / 2);
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised);
        QSettings().remove(QStringLiteral("Hauptfenster"));
        {
            CMainFrame frame(lauf, geraet);
            frame.setGeometry(placed);
            frame.show();
            if (maximised)
                frame.setWindowState(Qt::WindowMaximized);
            QCoreApplication::processEvents();
            frame.close();
        }
        CQOR2App app(Options());
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(ProcessUntil([&] { return app.MainFrame()->AfterStartDone(); }));
        CMainFrame* frame = app.MainFrame();
        EXPECT_EQ(frame->isMaximized(), maximised);
        EXPECT_FALSE(frame->isMinimized());
        // When maximised the placed rectangle is the normal geometry, not the shown one.
        EXPECT_EQ(maximised ? frame->normalGeometry() : frame->geometry(), placed);
        frame->close();
    }
}

// The recent file list keeps at most eight entries, newest first; a path added again moves to the
// front without a duplicate, and an empty path is ignored.
TEST_F(AppStartupTest, TheRecentFileListKeepsTheEightNewestFirst)
{
    // InitInstance is not called; adding to the list works on the application object alone.
    CQOR2App app(Options());
    for (int i = 1; i <= 10; ++i)
        app.AddToRecentFileList(QStringLiteral("/trucks/%1.qor").arg(i));
    app.AddToRecentFileList(QStringLiteral("/trucks/5.qor")); // again: to the front, once
    app.AddToRecentFileList(QString());                       // ignored
    // After 1 to 10 the list is 10 down to 3; adding 5 again moves it to the front and drops the
    // gap, so 2 and 1 stay out.
    const QStringList expected = {"/trucks/5.qor", "/trucks/10.qor", "/trucks/9.qor", "/trucks/8.qor",
                                  "/trucks/7.qor", "/trucks/6.qor",  "/trucks/4.qor", "/trucks/3.qor"};
    EXPECT_EQ(app.RecentFiles(), expected);
    // Written at once: a fresh reader sees it.
    QSettings settings;
    // The first entry is in the settings already, read by a new QSettings without the application
    // writing on exit.
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
              QStringLiteral("/trucks/5.qor"));
}

} // namespace
