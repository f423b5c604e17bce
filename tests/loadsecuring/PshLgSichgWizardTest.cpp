// The load-securing wizard over a scripted view: its pages, strip, flow, frame commands and closing.
#include "FakeLgSicherungView.h"
#include "SicherungsTestSupport.h"
#include "ViewTestSupport.h"
#include "WizardTippen.h"

#include "loadsecuring/CPgLgSichgBase2.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/CWizardHeaderView.h"
#include "loadsecuring/LgSichgCmdUI.h"
#include "loadsecuring/LgSichgPageEvent.h"
#include "loadsecuring/LgSichgPlacement.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "ui/CEditLast.h"
#include "ui/CQorBrowser.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/Befehle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <array>
#include <tuple>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WizardTest : public ::testing::Test
{
protected:
    // A wizard over the view in the given start mode, created and shown.
    CPshLgSichgWizard* Open(int nMode, FakeLgSicherungView* pView = nullptr)
    {
        if (!pView)
            pView = &m_view;
        auto* wizard = new CPshLgSichgWizard(403, pView, 0);
        m_wizard = wizard;
        wizard->SetView(pView);
        wizard->SetStartMode(nMode);
        EXPECT_TRUE(wizard->Create());
        wizard->show();
        return wizard;
    }
    void TearDown() override { delete m_wizard.data(); }

    static QString Artifact(const QString& name)
    {
        const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name;
    }

    EnglishModule m_module;
    ScriptedMessageBoxService m_boxes;
    FakeLgSicherungView m_view;
    QPointer<CPshLgSichgWizard> m_wizard;
};

} // namespace

TEST(PshLgSichgWizard, StartModeKeepsTheModeValueAndTheFormedUnitFlagApart)
{
    struct Case
    {
        int nMode;
        int nValue;
        bool bFormedUnit;
    };
    EnglishModule module;
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{2, 2, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(c.nMode);
        FakeLgSicherungView view;
        CPshLgSichgWizard wizard(403, &view, 0);
        wizard.SetView(&view);
        wizard.SetStartMode(c.nMode);
        EXPECT_EQ(wizard.GetStartMode(), c.nValue);
        EXPECT_EQ(wizard.IsFormedUnitStart(), c.bFormedUnit);
        EXPECT_EQ(wizard.GetView(), &view);
    }
}

TEST_F(WizardTest, OpensWithNinePagesInWizardOrderHeaderHintPaneAndStrip)
{
    CPshLgSichgWizard* wizard = Open(0);
    const quint32 templates[] = {633, 634, 640, 641, 761, 635, 746, 642, 644};
    const quint32 headers[] = {682, 720, 717, 691, 718, 805, 810, 804, 723};
    ASSERT_EQ(wizard->PageCount(), CPshLgSichgWizard::kPageCount);
    for (int i = 0; i < CPshLgSichgWizard::kPageCount; ++i) {
        SCOPED_TRACE(i);
        CPgLgSichgBase2* page = wizard->GetPage(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->TemplateId(), templates[i]);
        EXPECT_TRUE(page->TemplateError().isEmpty()) << page->TemplateError().toStdString();
        EXPECT_EQ(wizard->PageIndexOf(page), i);
        EXPECT_EQ(page->GetView(), &m_view);
        quint32 nHeader = 0;
        page->GetHeaderBitmapId(&nHeader);
        EXPECT_EQ(nHeader, headers[i]);
    }
    EXPECT_EQ(wizard->ActiveIndex(), 0);
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Step 1 of 9: Load unit"));
    // The hint pane sits on the page where the template kept its place.
    CPgLgSichgBase2* first = wizard->GetPage(0);
    ASSERT_NE(wizard->Browser(), nullptr);
    EXPECT_EQ(wizard->Browser()->parentWidget(), first);
    EXPECT_EQ(wizard->Browser()->geometry(), first->HintRect());
    EXPECT_FALSE(first->HintRect().isEmpty());
    EXPECT_FALSE(first->HeaderPicture().isNull());
    ASSERT_NE(wizard->HeaderView(), nullptr);
    EXPECT_EQ(wizard->HeaderView()->height(), CPshLgSichgWizard::kHeaderHeight - 5);
    ASSERT_NE(wizard->ButtonStrip(), nullptr);
    EXPECT_EQ(wizard->ButtonStrip()->Id(), quint32(CPshLgSichgWizard::kStripId));
    for (int id : {12323, 12324, 705, 714, 770})
        EXPECT_TRUE(wizard->ButtonStrip()->HasButton(quint32(id))) << id;
    // The activation told the view (posted 0x804C with 1).
    QCoreApplication::sendPostedEvents(&m_view);
    ASSERT_FALSE(m_view.m_events.empty());
    EXPECT_EQ(m_view.m_events.back().nType, int(LgSichgViewEvent::kPageNoticeType));
    EXPECT_EQ(m_view.m_events.back().nWParam, 1);
    // The header shows the page's banner: not white in its middle.
    const QImage header = wizard->HeaderView()->Render();
    EXPECT_NE(header.pixel(header.width() / 2 - 210, header.height() / 2), qRgb(255, 255, 255));
    EXPECT_TRUE(wizard->grab().save(Artifact(QStringLiteral("wizard_first_page.png"))));
}

TEST_F(WizardTest, ModeThreeOpensOnTheResultWithBackAndSaveDisabled)
{
    CPshLgSichgWizard* wizard = Open(3);
    EXPECT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
    EXPECT_EQ(wizard->GetReach(), 8);
    struct Case
    {
        int nId;
        bool bEnabled;
    };
    for (const Case& c :
         {Case{12323, false}, Case{714, false}, Case{770, true}, Case{705, true}, Case{12324, false}}) {
        SCOPED_TRACE(c.nId);
        EXPECT_EQ(wizard->IsButtonEnabled(c.nId), c.bEnabled);
    }
    EXPECT_TRUE(wizard->grab().save(Artifact(QStringLiteral("wizard_result_page.png"))));
}

TEST_F(WizardTest, StartPageAndReachByMode)
{
    struct Case
    {
        int nMode;
        int nPage;
        int nReach;
    };
    for (const Case& c : {Case{0, 0, -1}, Case{1, 0, -1}, Case{2, 1, 8}, Case{3, 8, 8}}) {
        SCOPED_TRACE(c.nMode);
        CPshLgSichgWizard* wizard = Open(c.nMode);
        EXPECT_EQ(wizard->ActiveIndex(), c.nPage);
        EXPECT_EQ(wizard->GetReach(), c.nReach);
        delete wizard;
    }
}

TEST_F(WizardTest, ClosingInModeTwoAsksAndUnmarksTheUnit)
{
    fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
    a.pEinheit->m_bVorhanden = 1;
    FakeLgSicherungView view(a.pDoc.get());
    CPshLgSichgWizard* wizard = Open(2, &view);
    CommandEvent close(705);
    // 708 keeps everything as it is.
    m_boxes.AddAnswer(708);
    QCoreApplication::sendEvent(wizard, &close);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].html.textId, 591);
    EXPECT_EQ(a.pEinheit->m_bVorhanden, 1);
    EXPECT_FALSE(a.pDoc->IstGeaendert());
    // 668 unmarks the unit, marks the document and saves; this document cannot be saved, so the
    // wizard says so and stays.
    m_boxes.Clear();
    m_boxes.AddAnswer(668);
    m_boxes.AddAnswer(668);
    QCoreApplication::sendEvent(wizard, &close);
    EXPECT_EQ(a.pEinheit->m_bVorhanden, 0);
    EXPECT_TRUE(a.pDoc->IstGeaendert());
    ASSERT_EQ(m_boxes.Records().size(), 2);
    EXPECT_TRUE(m_boxes.Records()[1].html.text.contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(WizardTest, ARelayedNoticeReachesTheActivePageLater)
{
    CPshLgSichgWizard* wizard = Open(0);
    wizard->GoToPage(2);
    // The notice travels posted; the stub page leaves it unhandled but must receive it as 0x803F.
    struct Spy : QObject
    {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == LgSichgPageEvent::kViewNotifyType ? 1 : 0;
            return false;
        }
    } spy;
    wizard->GetPage(2)->installEventFilter(&spy);
    LgSichgPageEvent relay(LgSichgPageEvent::kRelayType, 17, 4);
    QCoreApplication::sendEvent(wizard, &relay);
    EXPECT_EQ(spy.n, 0);
    QCoreApplication::sendPostedEvents(wizard->GetPage(2));
    EXPECT_EQ(spy.n, 1);
}

TEST_F(WizardTest, ButtonsFollowThePageAndTheReach)
{
    // The first page goes on only with a unit to secure: the sample plan's active unit.
    fahrzeugtest::Sicherungsaufbau aufbau = fahrzeugtest::BaueSicherungsaufbau();
    FakeLgSicherungView view(aufbau.pDoc.get());
    CPshLgSichgWizard* wizard = Open(0, &view);
    EXPECT_FALSE(wizard->IsButtonEnabled(12323)) << "no way back from the first page";
    EXPECT_TRUE(wizard->IsButtonEnabled(12324));
    EXPECT_FALSE(wizard->IsButtonEnabled(770));
    EXPECT_FALSE(wizard->IsButtonEnabled(714));
    CommandEvent next(12324);
    QCoreApplication::sendEvent(wizard, &next);
    EXPECT_EQ(wizard->ActiveIndex(), 1);
    EXPECT_TRUE(wizard->IsButtonEnabled(12323));
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Step 2 of 9: Blocking"));
    CommandEvent back(12323);
    QCoreApplication::sendEvent(wizard, &back);
    EXPECT_EQ(wizard->ActiveIndex(), 0);
    wizard->SetReach(8);
    EXPECT_TRUE(wizard->IsButtonEnabled(770));
    EXPECT_FALSE(wizard->IsButtonEnabled(714))
        << "\"Save and close\" is not in this edition: greyed at any reach";
    CommandEvent report(770);
    QCoreApplication::sendEvent(wizard, &report);
    EXPECT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
    delete wizard; // before the view it shows
}

// The sheet is placed again on every page: the unit the first page forms at the load area's rear is kept
// in sight beside it, where the load area alone put it at first.
TEST_F(WizardTest, TheSheetAndTheDrawingFollowTheUnitFromPageToPage)
{
    fahrzeugtest::Sicherungsaufbau aufbau = fahrzeugtest::BaueSicherungsaufbau();
    FakeLgSicherungView view(aufbau.pDoc.get());
    view.m_rcClient = QRect(0, 60, 800, 500);
    view.m_rcLadeflaeche = QRect(60, 120, 730, 120);
    CPshLgSichgWizard* wizard = Open(0, &view);
    ASSERT_FALSE(view.m_versaetze.empty());
    const std::size_t nVorher = view.m_versaetze.size();
    view.m_rcEinheit = QRect(700, 120, 80, 120);
    CommandEvent next(12324);
    QCoreApplication::sendEvent(wizard, &next);
    ASSERT_EQ(wizard->ActiveIndex(), 1);
    ASSERT_GT(view.m_versaetze.size(), nVorher) << "not placed again on the new page";
    const QRect einheit = view.m_rcEinheit.translated(view.m_versaetze.back());
    EXPECT_FALSE(wizard->frameGeometry().intersects(einheit))
        << "sheet " << wizard->frameGeometry().x() << "+" << wizard->frameGeometry().width() << ", unit "
        << einheit.x() << "+" << einheit.width();
    EXPECT_GE(einheit.left(), view.m_rcClient.left());
    EXPECT_LE(einheit.right(), view.m_rcClient.right());
    delete wizard; // before the view it shows
}

TEST_F(WizardTest, GoToPageRefusesWhatLiesOutsideAndCountsNewPages)
{
    CPshLgSichgWizard* wizard = Open(0);
    struct Case
    {
        int nTarget;
        bool bShown;
        int nActive;
    };
    for (const Case& c : {Case{-1, false, 0}, Case{9, false, 0}, Case{0, true, 0}, Case{3, true, 3},
                          Case{1, true, 1}, Case{3, true, 3}}) {
        SCOPED_TRACE(c.nTarget);
        EXPECT_EQ(wizard->GoToPage(c.nTarget), c.bShown);
        EXPECT_EQ(wizard->ActiveIndex(), c.nActive);
    }
    // Page 3 was entered twice but counted once; after a restart at 3 it counts again.
    EXPECT_EQ(wizard->GetPage(3)->VisitCount(), 1);
    EXPECT_EQ(wizard->GetPage(2)->VisitCount(), 0) << "never shown";
    wizard->GoToPage(1);
    wizard->SetReach(-4);
    wizard->GoToPage(3);
    EXPECT_EQ(wizard->GetPage(3)->VisitCount(), 2);
}

TEST_F(WizardTest, MethodChangeOnTheResultPageMovesBack)
{
    struct Case
    {
        int nVerfahren;
        int nActive;
        int nReach;
    };
    for (const Case& c : {Case{1, 5, 4}, Case{0, 7, 6}}) {
        SCOPED_TRACE(c.nVerfahren);
        CPshLgSichgWizard* wizard = Open(3);
        wizard->GetParams().m_nVerfahren = c.nVerfahren;
        const int nRepaints = m_view.Count("RepaintView");
        EXPECT_TRUE(wizard->OnViewNotify(LgSichgMeldung::kVerfahrenGeaendert, {}));
        EXPECT_EQ(wizard->ActiveIndex(), c.nActive);
        EXPECT_EQ(wizard->GetReach(), c.nReach + (c.nActive > c.nReach ? 1 : 0));
        // The lashing-devices page repaints the view itself when it becomes active.
        EXPECT_EQ(m_view.Count("RepaintView"), nRepaints + 1 + (c.nActive == 7 ? 1 : 0));
        delete wizard;
    }
}

TEST_F(WizardTest, FrameCommandsAreDisabledWhileTheWizardIsOpen)
{
    CPshLgSichgWizard* wizard = Open(0);
    struct Case
    {
        int nCommand;
        int nPage;
        bool bHandled;
    };
    const Case cases[] = {
        {Befehle::kCmdDateiSchliessen, 0, true},
        {Befehle::kCmdDruckerEinrichten, 0, true},
        {Befehle::kCmdBeenden, 3, true},
        {Befehle::kCmdOeffnen, 0, true},
        {Befehle::kCmdSchliessen, 0, true},
        {Befehle::kCmdNeuesFahrzeug, 0, true},
        {Befehle::kCmdNutzbareLF, 0, true},
        {Befehle::kCmdZurrschienen, 0, true},
        {Befehle::kCmdZurrpunkte, 0, true},
        {Befehle::kCmdZurrmittel, 0, true},
        {Befehle::kCmdNeueKombination, 0, true},
        {Befehle::kCmdSeitenDifferenz, 0, true},
        {Befehle::kCmdFahrzeugPruefung, 0, true},
        {Befehle::kCmdErweiterungen, 0, true},
        {Befehle::kCmdAnsichtDrucken, 0, true},
        {Befehle::kCmdZuletztGeoeffnet, 0, true},
        {Befehle::kCmdZuletztGeoeffnetLetzte, 0, true},
        {Befehle::kCmdZuletztGeoeffnet - 1, 0, false},
        {Befehle::kCmdZuletztGeoeffnetLetzte + 1, 0, false},
        {Befehle::kCmdKupplungsPruefung, 0, false},
        {Befehle::kCmdKupplungsPruefung, 1, false},
        {Befehle::kCmdKupplungsPruefung, 2, true},
        {Befehle::kCmdKupplungsPruefung, 8, true},
        {57601, 0, false},
        {Befehle::kCmdSichern, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nCommand) + " on page " + std::to_string(c.nPage));
        ASSERT_TRUE(wizard->GoToPage(c.nPage));
        LgSichgCmdUI cmdUI{static_cast<unsigned>(c.nCommand)};
        EXPECT_EQ(wizard->OnUpdateFrameCmdUI(c.nCommand, &cmdUI), c.bHandled);
        if (c.bHandled) {
            ASSERT_TRUE(cmdUI.m_enabled.has_value());
            EXPECT_FALSE(*cmdUI.m_enabled);
        } else {
            EXPECT_FALSE(cmdUI.m_enabled.has_value());
        }
    }
}

TEST_F(WizardTest, CloseEscapeAndTheCloseBoxEndTheWizardAlikeInEveryMode)
{
    // The unit formed from a single load (mode 1) is kept with its settings as in a plain start; only
    // the plan's secured unit (mode 2) asks first while its result was not shown, and "Back" keeps the
    // wizard on the screen. After the result every mode keeps the settings worked out.
    enum Weg
    {
        kKnopf,
        kEscape,
        kSchliessfeld
    };
    struct Case
    {
        Weg weg;
        int nMode;
        bool bErgebnis;
        bool bFrage;
    };
    std::vector<Case> cases;
    for (Weg weg : {kKnopf, kEscape, kSchliessfeld})
        for (int nMode : {0, 1, 2, 3})
            for (bool bErgebnis : {true, false})
                if (bErgebnis || nMode != 3) // mode 3 opens on its result
                    cases.push_back({weg, nMode, bErgebnis, nMode == 2 && !bErgebnis});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weg) + " in mode " + std::to_string(c.nMode) +
                     (c.bErgebnis ? " after the result" : " before the result"));
        fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
        a.pEinheit->m_bVorhanden = 1;
        a.pEinheit->m_Wizard.m_nQuerQuelle = -1;
        FakeLgSicherungView view(a.pDoc.get());
        CPshLgSichgWizard* wizard = Open(c.nMode, &view);
        // Settings of the wizard's own, and the result shown with them or not.
        if (c.bErgebnis)
            wizard->SetErgebnisGezeigt();
        wizard->GetParams().m_nQuerQuelle = 1;
        m_boxes.Clear();
        m_boxes.AddAnswer(708);
        view.m_events.clear();
        switch (c.weg) {
        case kKnopf: {
            CommandEvent close(CPshLgSichgWizard::kIdClose);
            QCoreApplication::sendEvent(wizard, &close);
            break;
        }
        case kEscape:
            QTest::keyClick(wizard, Qt::Key_Escape);
            break;
        case kSchliessfeld: {
            QCloseEvent close;
            QCoreApplication::sendEvent(wizard->windowHandle(), &close);
            break;
        }
        }
        QCoreApplication::sendPostedEvents(wizard);
        EXPECT_EQ(m_boxes.Records().size(), c.bFrage ? 1 : 0);
        if (c.bFrage && !m_boxes.Records().isEmpty()) {
            EXPECT_EQ(m_boxes.Records()[0].html.textId, 591);
        }
        EXPECT_EQ(a.pEinheit->m_bVorhanden, 1);
        bool bGeschlossen = false;
        for (const auto& e : view.m_events) {
            EXPECT_NE(e.nType, int(LgSichgViewEvent::kHiddenType));
            bGeschlossen = bGeschlossen || e.nType == int(LgSichgViewEvent::kClosedType);
        }
        EXPECT_EQ(bGeschlossen, !c.bFrage);
        EXPECT_EQ(a.pEinheit->m_Wizard.m_nQuerQuelle, c.bErgebnis ? 1 : -1) << "the unit keeps the settings";
        EXPECT_EQ(a.pDoc->IstGeaendert(), c.bErgebnis) << "the unit's settings marked";
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.bFrage) {
            ASSERT_FALSE(m_wizard.isNull());
            EXPECT_TRUE(wizard->isVisible()) << "kept after the question";
        } else {
            EXPECT_TRUE(m_wizard.isNull()) << "the wizard went";
        }
        delete m_wizard.data(); // before its view
    }
}

TEST_F(WizardTest, RefusedViewActionsTellTheUser)
{
    CPshLgSichgWizard* wizard = Open(0);
    wizard->GoToPage(2);
    for (int nStatus : {2, 1}) {
        SCOPED_TRACE(nStatus);
        m_boxes.Clear();
        wizard->SetStateWord(nStatus);
        QString message;
        EXPECT_NE(
            wizard->QueryViewAction(LgSichgAktion::kProgrammBeenden, std::intptr_t(0), &message, 0, nullptr),
            0);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        const QString text = m_boxes.Records()[0].html.text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("This cannot be done while load securing is open.")));
        EXPECT_EQ(text.contains(QStringLiteral("Finish or close")), nStatus == 1);
    }
    // The stub pages have no opinion: the view's default stands at state word 0.
    m_boxes.Clear();
    wizard->SetStateWord(0);
    EXPECT_EQ(
        wizard->QueryViewAction(LgSichgAktion::kFahrzeugWechseln, std::intptr_t(0), nullptr, 7, nullptr), 7);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
}

TEST_F(WizardTest, SaveAndCloseKeepsTheWizardWhenTheFilesWereNotSaved)
{
    // A new document without a file name and without a window to ask for one cannot be saved.
    fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
    FakeLgSicherungView view(a.pDoc.get());
    CPshLgSichgWizard* wizard = Open(0, &view);
    EXPECT_FALSE(wizard->CloseWizard(714));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("could not be saved")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_wizard.isNull());
    EXPECT_TRUE(wizard->isVisible());
    for (const auto& e : view.m_events)
        EXPECT_NE(e.nType, int(LgSichgViewEvent::kClosedType));

    // Closing without saving tells the view and goes.
    EXPECT_TRUE(wizard->CloseWizard(705));
    ASSERT_FALSE(view.m_events.empty());
    EXPECT_EQ(view.m_events.back().nType, int(LgSichgViewEvent::kClosedType));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_wizard.isNull());
}

TEST_F(WizardTest, AUnitOutOfThePlanGoesBackOnCloseAndOnDestruction)
{
    for (bool bClose : {true, false}) {
        SCOPED_TRACE(bClose ? "closed" : "destroyed");
        fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
        tagLGINFO* lg = a.pPlan->GetLgInfos().front();
        a.pEinheit->SetLgFlagBits(a.pEinheit->GetId());
        FakeLgSicherungView view(a.pDoc.get());
        CPshLgSichgWizard* wizard = Open(0, &view);
        // The view writes its file: the active unit leaves the plan meanwhile.
        EXPECT_TRUE(wizard->OnViewNotify(LgSichgMeldung::kDateiWirdGeschrieben, {}));
        EXPECT_TRUE(a.pPlan->GetLadeeinheiten().empty());
        EXPECT_EQ(lg->GetLeId(), 0);
        EXPECT_TRUE(wizard->HasSavedUnit());
        if (bClose) {
            EXPECT_TRUE(wizard->close());
            EXPECT_FALSE(wizard->HasSavedUnit());
            EXPECT_FALSE(wizard->OnViewNotify(LgSichgMeldung::kDateiGeschrieben, {}))
                << "nothing left to put back";
        }
        delete wizard;
        ASSERT_EQ(a.pPlan->GetLadeeinheiten().size(), 1u);
        EXPECT_EQ(a.pPlan->GetLadeeinheiten().front(), a.pEinheit);
        EXPECT_EQ(lg->GetLeId(), a.pEinheit->GetId());
    }
}

namespace {

// What the pages write into the unit: the attachment points' offsets and the lashing points of the
// corners.
using EinheitStand = std::array<std::tuple<double, double, double, const CZurrpunkt*, const CZurrpunkt*>, 4>;

EinheitStand StandVon(const CLadeeinheit& einheit)
{
    EinheitStand stand{};
    for (int nEcke = 0; nEcke < 4; ++nEcke) {
        const CAnschlagpunkt* p = einheit.GetAnschlagpunkt(nEcke);
        stand[std::size_t(nEcke)] = {p ? p->m_dVersatz1 : -1.0, p ? p->m_dVersatz2 : -1.0,
                                     p ? p->m_dVersatz3 : -1.0, einheit.GetZurrpunkt(nEcke, 0),
                                     einheit.GetZurrpunkt(nEcke, 1)};
    }
    return stand;
}

} // namespace

// A wizard destroyed while a field of its page holds a typed entry with the focus: the field commits on
// leaving as the window goes down, and its page must neither reach the wizard (no longer one by then;
// the sanitizer reports such a call) nor write the entry anywhere.
TEST_F(WizardTest, AWizardDestroyedWhileAFieldHoldsATypedEntryCommitsNothing)
{
    QStringList geprueft;
    for (int nSeite = 0; nSeite < CPshLgSichgWizard::kPageCount; ++nSeite) {
        SCOPED_TRACE(nSeite);
        fahrzeugtest::Sicherungsaufbau a = fahrzeugtest::BaueSicherungsaufbau();
        ASSERT_NE(a.pEinheit, nullptr);
        FakeLgSicherungView view(a.pDoc.get());
        CPshLgSichgWizard* wizard = Open(2, &view);
        wizard->GetParams().m_fReibungOhneMatte = 0.3f;
        wizard->GoToPage(nSeite);
        QCoreApplication::processEvents();
        CPgLgSichgBase2* page = wizard->GetPage(wizard->ActiveIndex());
        CEditLast* feld = nullptr;
        for (CEditLast* e : page->findChildren<CEditLast*>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                feld = e;
                break;
            }
        if (!feld) {
            delete wizard;
            continue;
        }
        wizardtest::Tippe(wizard, feld, QStringLiteral("70"));
        ASSERT_TRUE(feld->hasFocus());
        const EinheitStand vorher = StandVon(*a.pEinheit);
        geprueft << QStringLiteral("%1/%2").arg(wizard->ActiveIndex()).arg(feld->objectName());
        delete wizard;
        EXPECT_EQ(StandVon(*a.pEinheit), vorher) << "the entry reached the unit";
    }
    // The method page's offsets are among the fields tried.
    EXPECT_TRUE(geprueft.contains(QStringLiteral("4/id_1284")))
        << geprueft.join(QLatin1Char(' ')).toStdString();
}

// The sheet beside the load area where there is room, else beside the unit, else at the window's edge
// with the view's drawing moved so the unit lies beside it; always within the window's free area.
TEST(LgSichgPlacement, TheSheetLeavesTheUnitInSight)
{
    struct Case
    {
        const char* name;
        QRect bereich, ladeflaeche, einheit;
        QSize sheet;
        QRect blatt;
        QPoint verschiebung;
    };
    const QRect ansicht(0, 100, 1920, 900);
    const QSize sheet(700, 650);
    const Case cases[] = {
        // 1920 x 1080 maximised: the load area at the top left, room beside it on the right.
        {"right of the load area",
         {0, 0, 1920, 1040},
         {60, 180, 1100, 250},
         {300, 200, 120, 80},
         sheet,
         {1190, 180, 700, 650},
         {}},
        {"left of the load area",
         {0, 0, 1920, 1040},
         {760, 180, 1100, 250},
         {900, 200, 120, 80},
         sheet,
         {30, 180, 700, 650},
         {}},
        {"below the load area",
         {0, 0, 1400, 1040},
         {60, 120, 1300, 250},
         {300, 150, 120, 80},
         {700, 600},
         {60, 400, 700, 600},
         {}},
        // 1280 x 720: the load area fills the width; the sheet goes beside the unit.
        {"right of the unit",
         {0, 0, 1280, 690},
         {60, 150, 1200, 300},
         {200, 200, 150, 100},
         {700, 600},
         {380, 90, 700, 600},
         {}},
        {"left of the unit",
         {0, 0, 1280, 690},
         {60, 150, 1200, 300},
         {1000, 200, 150, 100},
         {700, 600},
         {270, 90, 700, 600},
         {}},
        // A unit in the middle: the sheet at the nearer edge, the drawing moves the unit beside it.
        {"the drawing moves left",
         {0, 0, 1280, 690},
         {60, 150, 1200, 300},
         {500, 200, 200, 100},
         {700, 600},
         {580, 90, 700, 600},
         {-150, 0}},
        {"the drawing moves right",
         {0, 0, 1280, 690},
         {60, 150, 1200, 300},
         {580, 200, 200, 100},
         {700, 600},
         {0, 90, 700, 600},
         {150, 0}},
        // 1024 x 768: the load area wider than the view and the unit at its rear beyond the view's right
        // edge; a sheet beside a unit out of sight would not do: the drawing brings it in.
        {"a unit beyond the view's right edge",
         {0, 0, 1024, 768},
         {60, 150, 1100, 250},
         {1040, 150, 80, 250},
         {562, 545},
         {0, 100, 562, 545},
         {-96, 0}},
        {"a sheet larger than the window is made as large as the window",
         {0, 0, 600, 500},
         {60, 150, 500, 300},
         {100, 200, 100, 100},
         {700, 600},
         {0, 0, 600, 500},
         {-100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LgSichgPlacement::Lage lage;
        lage.bereich = c.bereich;
        lage.ansicht = ansicht.intersected(c.bereich);
        lage.ladeflaeche = c.ladeflaeche;
        lage.einheit = c.einheit;
        const LgSichgPlacement::Ergebnis e = LgSichgPlacement::Platziere(lage, c.sheet);
        EXPECT_EQ(e.blatt, c.blatt);
        EXPECT_EQ(e.verschiebung, c.verschiebung);
        // The unit, moved as the view moves it, is not under the sheet and lies within the view.
        if (c.blatt.width() < c.bereich.width()) {
            const QRect einheit = c.einheit.translated(e.verschiebung);
            EXPECT_FALSE(e.blatt.intersects(einheit));
            EXPECT_GE(einheit.left(), lage.ansicht.left());
            EXPECT_LE(einheit.right(), lage.ansicht.right());
        }
    }
}

// The sheet fits the screen and leaves the status bar's verdict in sight: it stands above the main window's
// status bar, made lower where the window is not high enough for it; a sheet larger than the main window
// stands on the screen's free area, above the bar where that leaves it room.
TEST(LgSichgPlacement, TheSheetFitsTheScreenAndLeavesTheStatusBarFree)
{
    struct Case
    {
        const char* name;
        QRect bereich, statusLeiste;
        QSize sheet;
        QRect bildschirm; // the screen's free area (empty: unknown)
        QSize groesse;    // the sheet's size as placed
    };
    const Case cases[] = {
        // 1024 x 768, the wizard beside a two-pallet plan (measured through the window).
        {"1024 x 768", {0, 0, 1024, 768}, {5, 744, 1016, 18}, {562, 545}, {0, 0, 1024, 768}, {562, 545}},
        {"1280 x 720", {0, 0, 1280, 720}, {1, 696, 1278, 18}, {562, 545}, {0, 0, 1280, 720}, {562, 545}},
        {"1024 x 768 under a panel: the sheet made lower",
         {0, 0, 1024, 578},
         {5, 554, 1016, 18},
         {562, 590},
         {0, 0, 1024, 578},
         {562, 554}},
        {"a sheet higher than the main window stands on the screen",
         {0, 0, 1024, 500},
         {5, 480, 1016, 18},
         {562, 590},
         {0, 0, 1024, 768},
         {562, 590}},
        {"a sheet higher than the screen made as high as it",
         {0, 0, 1024, 500},
         {5, 480, 1016, 18},
         {562, 900},
         {0, 0, 1024, 768},
         {562, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LgSichgPlacement::Lage lage;
        lage.bereich = c.bereich;
        lage.bildschirm = c.bildschirm;
        lage.ansicht = QRect(5, 197, c.bereich.width() - 10, c.statusLeiste.top() - 197);
        lage.ladeflaeche = QRect(67, 297, 341, 118);
        lage.einheit = QRect(95, 307, 58, 38);
        lage.statusLeiste = c.statusLeiste;
        const QRect blatt = LgSichgPlacement::Platziere(lage, c.sheet).blatt;
        EXPECT_EQ(blatt.size(), c.groesse);
        EXPECT_TRUE(c.bildschirm.contains(blatt)) << blatt.top() << " " << blatt.bottom();
        if (c.bereich.contains(blatt)) {
            EXPECT_FALSE(blatt.intersects(c.statusLeiste)) << blatt.top() << " " << blatt.bottom();
            EXPECT_FALSE(blatt.intersects(lage.einheit));
        }
    }
}

// The first placement counts a frame larger than the window manager's (its title bar 10 pixels lower): once
// shown with its real frame, the sheet stays where it stands on the following steps instead of moving down
// by the difference onto the status bar's edge; a sheet no longer within its room, or over what it leaves
// in sight, or far from its place, is placed anew.
TEST(LgSichgPlacement, AShownSheetStaysWhereItStandsOnTheNextStep)
{
    LgSichgPlacement::Lage lage;
    lage.bereich = QRect(0, 0, 1024, 768);
    lage.bildschirm = lage.bereich;
    lage.ansicht = QRect(5, 197, 1014, 544);
    lage.ladeflaeche = QRect(67, 297, 341, 118);
    lage.einheit = QRect(106, 318, 60, 40);
    lage.statusLeiste = QRect(5, 742, 1016, 18);
    const QSize angenommen(562, 555), echt(562, 545);
    const QRect erstes = LgSichgPlacement::Platziere(lage, angenommen).blatt;
    ASSERT_EQ(erstes.bottom(), 741);
    const QRect neu = LgSichgPlacement::Platziere(lage, echt).blatt;
    ASSERT_EQ(neu.bottom(), 741);
    struct Case
    {
        const char* name;
        QRect jetzt;
        QRect erwartet;
    };
    const Case cases[] = {
        {"shown with its real frame: stays", QRect(erstes.topLeft(), echt), QRect(erstes.topLeft(), echt)},
        {"not shown yet", QRect(), neu},
        {"reaching onto the status bar", QRect(erstes.topLeft() + QPoint(0, 20), echt), neu},
        {"over the load area's gap", QRect(erstes.topLeft() - QPoint(20, 0), echt), neu},
        {"far from its place", QRect(QPoint(erstes.left(), 100), echt), neu},
        {"of another size", QRect(erstes.topLeft(), QSize(562, 540)), neu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lage.blattJetzt = c.jetzt;
        const LgSichgPlacement::Ergebnis e = LgSichgPlacement::Platziere(lage, echt);
        EXPECT_EQ(e.blatt, c.erwartet);
        EXPECT_FALSE(e.blatt.intersects(lage.statusLeiste));
        EXPECT_EQ(e.verschiebung, QPoint());
    }
}

// The sheet is placed by its size with the window frame. Until the sheet is first mapped (also while it
// is being shown) the window system reports no frame: the main window's frame stands in, at least a title
// bar of 30 pixels, so that a sheet at the bottom of the free area does not reach below it.
TEST(LgSichgPlacement, TheSheetCountsAFrameBeforeTheWindowSystemKnowsIt)
{
    struct Case
    {
        const char* name;
        QRect fenster, rahmen, haupt, hauptRahmen;
        QSize groesse;
    };
    const QRect fenster(300, 100, 560, 600);
    const Case cases[] = {
        {"the frame known", fenster, QRect(297, 72, 566, 631), QRect(1, 24, 1278, 660),
         QRect(0, 0, 1280, 685), QSize(566, 631)},
        {"a main window with a low title bar", fenster, fenster, QRect(1, 24, 1278, 660),
         QRect(0, 0, 1280, 685), QSize(562, 631)},
        {"a main window with a high title bar and wide edges", fenster, fenster, QRect(4, 40, 1272, 640),
         QRect(0, 0, 1280, 684), QSize(568, 644)},
        {"no main window", fenster, fenster, QRect(), QRect(), QSize(562, 631)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LgSichgPlacement::MitRahmen(c.fenster, c.rahmen, c.haupt, c.hauptRahmen), c.groesse);
    }
    // A sheet of the 1280 x 720 screen's free area's height less its frame stays inside it.
    LgSichgPlacement::Lage lage;
    lage.bereich = QRect(0, 0, 1280, 690);
    lage.ansicht = QRect(0, 150, 1280, 520);
    lage.ladeflaeche = QRect(60, 200, 1200, 300);
    const QSize groesse = LgSichgPlacement::MitRahmen(QRect(0, 0, 600, 650), QRect(0, 0, 600, 650),
                                                      QRect(1, 24, 1278, 640), QRect(0, 0, 1280, 665));
    EXPECT_TRUE(lage.bereich.contains(LgSichgPlacement::Platziere(lage, groesse).blatt));
    EXPECT_EQ(LgSichgPlacement::Platziere(lage, groesse).blatt.bottom(), lage.bereich.bottom());
}

// A small window manager writes the title in a bold sans font somewhat wider than this one and keeps
// room for the window's icon and buttons (measured: a 560 px wide window shows about 450 px of title):
// every step's title, the result's with either method, fits whole into the narrowest wizard's title
// bar in both languages.
TEST(PshLgSichgWizard, EveryStepTitleFitsTheTitleBarOfTheNarrowestWizard)
{
    const QFontMetrics titleFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
    const int kFreeWidth = 560 - 140;
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("DE")}) {
        SCOPED_TRACE(code.toStdString());
        const ScopedLanguageModule module(code);
        ASSERT_TRUE(module.Module());
        std::vector<std::string> titles;
        for (const quint32 id : {428u, 429u, 488u, 445u, 431u, 432u, 489u, 499u})
            titles.push_back(FormatResChecked(id, {9, 9}));
        for (const quint32 method : {465u, 466u})
            titles.push_back(FormatResChecked(446, {9, 9, LoadResString(method), 99}));
        for (const std::string& title : titles)
            EXPECT_LE(titleFont.horizontalAdvance(QString::fromStdString(title)), kFreeWidth) << title;
    }
}
