// The program's samples in the per-user "Samples/" folder: a window on one never writes into it; a
// change goes under another name or is dropped by the planner's choice, and the next start finds the
// sample as the program made it.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "app/DocumentServices.h"
#include "app/VehicleFileChecks.h"
#include "model/document/CQOR1Doc.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "tests/support/MarkenTestZugang.h"
#include "tests/support/ProgramSandbox.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/Befehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<CFahrzeug> ReadBack(const QString& path)
{
    return LoadFahrzeugFromFile(std::filesystem::path(path.toStdString()), 0, nullptr, nullptr, false,
                                nullptr);
}

class SampleFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_sandbox.Prepare()); }

    void TearDown() override
    {
        Stop();
        m_sandbox.RestoreDataHome();
    }

    void Start()
    {
        m_app = std::make_unique<CQOR2App>(m_sandbox.Options());
        ASSERT_TRUE(m_app->InitInstance()) << m_app->StartError().toStdString();
        ASSERT_TRUE(ProcessUntil([&] { return Frame()->AfterStartDone(); }));
    }

    void Stop()
    {
        if (m_app)
            Frame()->close();
        m_app.reset();
    }

    CMainFrame* Frame() const { return m_app->MainFrame(); }
    CQOR1Doc* Doc() const { return CMainFrame::GetActiveDoc(); }
    QString SampleTruck() const
    {
        return m_app->UserRoot() + QStringLiteral("Samples/vehicles/Sample vehicles/Rigid truck 18 t.qor");
    }

    ProgramSandbox m_sandbox;
    ScriptedMessageBoxService m_boxes;
    std::unique_ptr<CQOR2App> m_app;
};

TEST_F(SampleFilesTest, TheFirstStartsSampleClosesUnchangedWithoutAQuestionAndKeepsItsBytes)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Doc(), nullptr) << "the first start shows the sample truck";
    ASSERT_EQ(QString::fromStdString(Doc()->GetPathName()), SampleTruck());
    const QByteArray before = ReadAll(SampleTruck());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(Frame()->CloseActiveChild());
    EXPECT_EQ(Doc(), nullptr);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(ReadAll(SampleTruck()), before);
}

// A sample that cannot be copied (here the program folder's truck is no file; on a full disk the copy
// breaks off) leaves no file in its place: the first start opens nothing rather than a broken copy, and a
// message says why the samples are missing. The other samples are copied as ever.
TEST_F(SampleFilesTest, ASampleThatCannotBeCopiedIsNotOpenedAtTheFirstStartAndAMessageSaysWhy)
{
    const std::filesystem::path truck =
        (m_sandbox.Folder() + QStringLiteral("Samples/Vehicles/LKW.qor")).toStdString();
    std::filesystem::remove(truck);
    std::filesystem::create_directory(truck);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Doc(), nullptr) << "nothing opens in place of the missing sample";
    EXPECT_FALSE(QFileInfo::exists(SampleTruck()));
    EXPECT_EQ(QDir(m_app->UserRoot() + QStringLiteral("Samples/vehicles/Sample vehicles"))
                  .entryList({QStringLiteral("*.qor")}, QDir::Files)
                  .size(),
              5);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records().front().text.contains(m_app->UserRoot() + QStringLiteral("Samples")))
        << m_boxes.Records().front().text.toStdString();
}

// Uncoupling needs the combination written first: on a sample it asks the sample's question, offering
// another name (and no closing); Cancel leaves the trailer coupled, Save as writes the combination under
// the planner's name and uncouples. The sample is never written.
TEST_F(SampleFilesTest, UncouplingATrailerFromASampleAsksForAnotherNameAndNeverWritesTheSample)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Doc(), nullptr);
    const QByteArray before = ReadAll(SampleTruck());
    const QString trailer = m_app->UserRoot() + QStringLiteral("Samples/vehicles/Sample vehicles/") +
                            QString::fromStdString(LoadResString(283)) + QStringLiteral(".qor");
    ASSERT_TRUE(Frame()->LoadPartnerFromFile(trailer));
    ASSERT_NE(Doc()->GetAnhaenger(), nullptr);
    const QString folder = m_app->UserRoot() + QStringLiteral("combinations/") +
                           QString::fromStdString(LoadResString(640)) + QLatin1Char('/');
    Frame()->Services().askSaveName = [folder](QWidget*, bool, const QString&, QString& f, QString& n) {
        f = folder;
        n = QStringLiteral("My train");
        return true;
    };
    for (const int antwort : {CChildFrame::kCancelSchritt, CChildFrame::kSaveAs}) {
        SCOPED_TRACE(antwort);
        m_boxes.Clear();
        m_boxes.AddAnswer(antwort);
        EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdAbkoppeln));
        ASSERT_EQ(m_boxes.Records().size(), 1);
        const IMessageBoxService::HtmlBox& box = m_boxes.Records()[0].html;
        EXPECT_TRUE(box.text.contains(QStringLiteral("samples"))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("Rigid truck 18 t.qor"))) << box.text.toStdString();
        EXPECT_EQ(box.buttons,
                  (QList<QPair<int, int>>{{CChildFrame::kSaveAs, CChildFrame::kSaveAs},
                                          {CChildFrame::kCancelSchritt, CChildFrame::kCancelSchritt}}));
        EXPECT_EQ(ReadAll(SampleTruck()), before);
        if (antwort == CChildFrame::kCancelSchritt) {
            EXPECT_NE(Doc()->GetAnhaenger(), nullptr) << "Cancel leaves the trailer coupled";
        }
    }
    EXPECT_EQ(Doc()->GetAnhaenger(), nullptr);
    const std::unique_ptr<CFahrzeug> saved = ReadBack(folder + QStringLiteral("My train.kmb"));
    EXPECT_NE(saved, nullptr) << "the combination is written under the planner's name";
}

TEST_F(SampleFilesTest, AChangedSampleIsSavedUnderAnotherNameOrDroppedButNeverWrittenIntoTheSample)
{
    struct Fall
    {
        const char* name;
        bool bPlan;   // the change is in the plan, else in the vehicle
        int nAntwort; // the answer to the close's question
        bool bNeu;    // closed by New vehicle (which then is cancelled), else by Close
    };
    const Fall faelle[] = {
        {"vehicle, closed without saving", false, CChildFrame::kCloseWithoutSaving, false},
        {"plan, saved as", true, CChildFrame::kSaveAs, false},
        {"New vehicle: vehicle, closed without saving", false, CChildFrame::kCloseWithoutSaving, true},
        {"New vehicle: plan, saved as", true, CChildFrame::kSaveAs, true},
        // Last: the next start finds this change in the planner's copy.
        {"vehicle, saved as", false, CChildFrame::kSaveAs, false},
    };
    ASSERT_NO_FATAL_FAILURE(Start());
    int nNeu = 0;
    Frame()->Services().newFahrzeug = [&](QWidget*, DocumentServices::NeuChoice&) { return ++nNeu, false; };
    const QByteArray before = ReadAll(SampleTruck());
    // The user's own vehicle folder, as the name dialog offers it.
    const QString folder = m_app->UserRoot() + QStringLiteral("vehicles/") +
                           QString::fromStdString(LoadResString(229)) + QLatin1Char('/');
    QString vorschlag;
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString& preset, QString& f, QString& n) {
        vorschlag = preset;
        f = folder;
        n = QStringLiteral("My truck");
        return true;
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(folder + QStringLiteral("My truck.qor"));
        // Opened as the first start, the Open dialog and the recent files open it.
        if (!Doc()) {
            ASSERT_TRUE(Frame()->OpenFile(SampleTruck(), -1, false));
        }
        CFahrzeug* f = Doc()->GetFahrzeug();
        if (fall.bPlan) {
            auto last = std::make_unique<tagLGINFO>();
            last->m_strName = "Box planned on the sample";
            last->m_dLaenge = 1.2;
            last->m_dBreite = 0.8;
            last->m_dHoehe = 1.0;
            last->m_dSPLaenge = 0.6;
            last->m_dSPBreite = 0.4;
            last->m_dMasse = last->m_dSPMasse = 0.5;
            last->m_dPosX = 1.0;
            last->m_dPosY = 0.2;
            f->GetQor()->AddLgInfo(std::move(last), false);
            MarkenTestZugang::Setze(*f->GetQor(), true);
        } else {
            f->SetZulGesamtgewicht(19.0);
            MarkenTestZugang::Setze(*f, true);
        }
        m_boxes.Clear();
        m_boxes.AddAnswer(fall.nAntwort);
        // One question, the sample's, whichever door closes it.
        nNeu = 0;
        EXPECT_TRUE(fall.bNeu ? Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug) : Frame()->CloseActiveChild());
        EXPECT_EQ(nNeu, fall.bNeu ? 1 : 0);
        EXPECT_EQ(Doc(), nullptr);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        const QString text = m_boxes.Records()[0].html.text;
        EXPECT_TRUE(text.contains(QStringLiteral("samples"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Rigid truck 18 t.qor"))) << text.toStdString();
        EXPECT_EQ(ReadAll(SampleTruck()), before);
        const std::unique_ptr<CFahrzeug> copy = ReadBack(folder + QStringLiteral("My truck.qor"));
        if (fall.nAntwort != CChildFrame::kSaveAs) {
            EXPECT_EQ(copy, nullptr);
            continue;
        }
        EXPECT_EQ(vorschlag, QStringLiteral("Rigid truck 18 t"));
        ASSERT_NE(copy, nullptr);
        if (fall.bPlan) {
            ASSERT_NE(copy->GetQor(), nullptr);
            int nGefunden = 0;
            for (const tagLGINFO* p : copy->GetQor()->GetLgInfos())
                nGefunden += p->m_strName == "Box planned on the sample" ? 1 : 0;
            EXPECT_EQ(nGefunden, 1);
        } else {
            EXPECT_DOUBLE_EQ(copy->m_dZulGesamtgewicht, 19.0);
        }
    }

    // The next start: the sample is as the program made it, the planner's copy holds the change.
    Stop();
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::unique_ptr<CFahrzeug> sample = ReadBack(SampleTruck());
    ASSERT_NE(sample, nullptr);
    EXPECT_DOUBLE_EQ(sample->m_dZulGesamtgewicht, 18.0);
    EXPECT_EQ(ReadAll(SampleTruck()), before);
    const std::unique_ptr<CFahrzeug> copy = ReadBack(folder + QStringLiteral("My truck.qor"));
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->m_dZulGesamtgewicht, 19.0);
}

// Which paths are the program's samples: inside either samples folder however the path is written or
// linked, never a folder merely named alike.
TEST(SampleFilePaths, InsideASamplesFolderHoweverWrittenOrLinked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/user/Samples/vehicles"));
    QDir().mkpath(root + QStringLiteral("/program/Samples/Vehicles"));
    QDir().mkpath(root + QStringLiteral("/user/Samples old"));
    QDir().mkpath(root + QStringLiteral("/user/vehicles"));
    for (const char* datei : {"/user/Samples/vehicles/Truck.qor", "/program/Samples/Vehicles/LKW.qor",
                              "/user/Samples old/Truck.qor", "/user/vehicles/Truck.qor"}) {
        QFile f(root + QLatin1String(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/user/Samples/vehicles/Truck.qor"),
                            root + QStringLiteral("/user/vehicles/Link.qor")));
    const QStringList ordner = {root + QStringLiteral("/user/Samples"),
                                root + QStringLiteral("/program/Samples")};
    const std::pair<const char*, bool> faelle[] = {
        {"/user/Samples/vehicles/Truck.qor", true},
        {"/program/Samples/Vehicles/LKW.qor", true},
        {"/user/vehicles/../Samples/vehicles/Truck.qor", true},
        {"/user/vehicles/Link.qor", true},
        {"/user/Samples/vehicles/New.qor", true}, // not there yet
        {"/user/Samples old/Truck.qor", false},
        {"/user/vehicles/Truck.qor", false},
        {"/user/Samples", false},
    };
    for (const auto& [pfad, bBeispiel] : faelle) {
        SCOPED_TRACE(pfad);
        EXPECT_EQ(VehicleFileChecks::IstBeispielDatei(root + QLatin1String(pfad), ordner), bBeispiel);
    }
    EXPECT_FALSE(VehicleFileChecks::IstBeispielDatei(QString(), ordner));
}

} // namespace
