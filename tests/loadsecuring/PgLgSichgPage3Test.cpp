// The securing-choice page: the choices the unit's needs refuse, choosing again, and the proposal flag.
#include "FakeLgSicherungView.h"
#include "SicherungsTestSupport.h"

#include "loadsecuring/CPgLgSichgPage3.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/plan/CLadeeinheit.h"
#include "model/securing/SNormParams.h"
#include "model/securing/SicherungsBedarf.h"
#include "tests/support/ScopedLanguageModule.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a freshly built securing setup from SetUp. The view is owned through unique_ptr
// and the wizard is watched through QPointer, so TearDown and Open can delete the wizard whether
// or not it is still alive.
class Page3Test : public ::testing::Test
{
protected:
    void SetUp() override { m_aufbau = fahrzeugtest::BaueSicherungsaufbau(); }
    void TearDown() override
    {
        // QPointer::data() is null once the wizard is gone, so this delete is then a no-op. The
        // wizard is destroyed before the view it was given.
        delete m_wizard.data();
        m_view.reset();
    }
    // A wizard on the securing-choice page (index 5), with the friction given.
    // With bNeueSicht false the wizard opens on the view (and its program run) of before.
    CPgLgSichgPage3* Open(float fReibung = 0.3f, bool bNeueSicht = true)
    {
        // Open may be called several times in one test, so the previous wizard goes first. With
        // bNeueSicht false and a view already present, the old view is kept, and with it the
        // program run that remembers earlier answers.
        delete m_wizard.data();
        if (bNeueSicht || !m_view)
            m_view = std::make_unique<FakeLgSicherungView>(m_aufbau.pDoc.get());
        m_wizard = new CPshLgSichgWizard(403, m_view.get(), 0);
        m_wizard->SetView(m_view.get());
        EXPECT_TRUE(m_wizard->Create());
        m_wizard->show();
        // The friction and method are written into the wizard's params before the jump to index 5,
        // so the page starts from these values.
        m_wizard->GetParams().m_fReibungOhneMatte = fReibung;
        m_wizard->GetParams().m_nVerfahren = 1;
        // The first standard's coefficients, as the coefficients page sets them.
        m_wizard->GetParams().m_nNorm = 0;
        // EXPECT rather than ASSERT: a failed lookup is reported, but Open still returns the page
        // pointer.
        EXPECT_TRUE(SNormParams::GetStandard(0, &m_wizard->GetParams().m_Norm));
        EXPECT_TRUE(m_wizard->GoToPage(5));
        // The static_cast relies on index 5 holding a CPgLgSichgPage3.
        return static_cast<CPgLgSichgPage3*>(m_wizard->GetPage(5));
    }
    QAbstractButton* Knopf(int id)
    {
        // Returns null when the id names no button on page 5. The tests call click() on the result
        // without checking it.
        return qobject_cast<QAbstractButton*>(ControlId::Find(m_wizard->GetPage(5), id));
    }
    void Befehl(int id)
    {
        // sendEvent delivers the command synchronously. The page handles it before Befehl returns,
        // without any button being clicked.
        CommandEvent e{quint32(id)};
        QCoreApplication::sendEvent(m_wizard->GetPage(5), &e);
    }

    EnglishModule m_module;
    // Records every message box shown and hands out scripted answers queued with AddAnswer.
    ScriptedMessageBoxService m_boxes;
    fahrzeugtest::Sicherungsaufbau m_aufbau;
    std::unique_ptr<FakeLgSicherungView> m_view;
    QPointer<CPshLgSichgWizard> m_wizard;
};

} // namespace

// Each case picks a friction and, optionally, blocked lengthwise directions, then chooses a radio
// and tries to go on. The expected text id (or 0) says whether the move is refused.
TEST_F(Page3Test, ChoicesAlongOneAxisAreRefusedWhenTheOtherAxisNeedsSecuring)
{
    // The pallet's needs: friction 0.3 leaves every direction to the lashings; 0.6 only forward (0.8 g);
    // 0.3 with both lengthwise directions blocked only the sides.
    struct Case
    {
        const char* name;
        float fReibung;
        bool bLaengsBlockiert;
        int nWahl;
        int nText; // 0: accepted
    };
    // Worked example: the first case uses friction 0.6, so only forward needs securing. Choice 3
    // is therefore refused with text 554. Choices 0 to 2 pass even when every direction needs
    // securing.
    const Case cases[] = {
        {"sideways only, lengthwise need", 0.6f, false, 3, 554},
        {"sideways only, every need", 0.3f, false, 3, 554},
        {"sideways only, lateral need", 0.3f, true, 3, 0},
        {"lengthwise only, lateral need", 0.3f, true, 4, 555},
        {"lengthwise only, lengthwise need", 0.6f, false, 4, 0},
        {"lengthwise only, every need", 0.3f, false, 4, 555},
        {"diagonal, every need", 0.3f, false, 0, 0},
        {"crossed, every need", 0.3f, false, 1, 0},
        {"outward, every need", 0.3f, false, 2, 0},
        {"sideways only, no need", 0.95f, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPgLgSichgPage3* page = Open(c.fReibung);
        // Directions 0 and 2 are given m_nArt 1 and a capacity of 100000. As the case comment
        // says, this leaves only the sides needing lashings.
        if (c.bLaengsBlockiert)
            for (int d : {0, 2}) {
                m_wizard->GetParams().m_FS[d].m_nArt = 1;
                m_wizard->GetParams().m_FS[d].m_nKapazitaet = 100000;
            }
        // This guards the table itself: a 554 case must really have a lengthwise need, and a 555
        // case a crosswise one. A wrong entry then fails here instead of passing for the wrong
        // reason.
        const int nMaske = m_wizard->GetMaske();
        if (c.nText == 554) {
            ASSERT_NE(nMaske & SicherungsBedarf::kLaengs, 0);
        }
        if (c.nText == 555) {
            ASSERT_NE(nMaske & SicherungsBedarf::kQuer, 0);
        }
        Knopf(CPgLgSichgPage3::kIdWahl[std::size_t(c.nWahl)])->click();
        EXPECT_EQ(page->Wahl(), c.nWahl);
        // Cleared so that only the message raised by this GoToPage is counted.
        m_boxes.Clear();
        const bool bWeiter = m_wizard->GoToPage(6);
        if (c.nText) {
            EXPECT_FALSE(bWeiter);
            EXPECT_EQ(m_wizard->ActiveIndex(), 5);
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_EQ(m_boxes.Records().front().html.textId, c.nText);
            // Going back is never refused.
            m_boxes.Clear();
            EXPECT_TRUE(m_wizard->GoToPage(4));
            EXPECT_TRUE(m_boxes.Records().isEmpty());
        } else {
            EXPECT_TRUE(bWeiter);
            EXPECT_EQ(m_wizard->ActiveIndex(), 6);
        }
    }
}

// Checks the page's start state, that a radio click writes the choice to the params and posts a
// notice to the view, and that the proposal box toggles the wizard's flag.
TEST_F(Page3Test, ARadioSetsTheChoiceAndTellsTheView)
{
    CPgLgSichgPage3* page = Open();
    EXPECT_EQ(page->Wahl(), 0);
    EXPECT_TRUE(Knopf(CPgLgSichgPage3::kIdWahl[0])->isChecked());
    // Start mode 0: the lashing points are proposed.
    EXPECT_TRUE(page->Vorschlagen());
    EXPECT_TRUE(m_wizard->IsZurrpunkteVorschlagen());
    EXPECT_TRUE(
        m_wizard->grab().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/wizard_page3.png")));
    // Notices posted while opening are delivered and then dropped, so the checks below see only
    // what the click posted.
    QCoreApplication::sendPostedEvents();
    m_view->m_events.clear();
    Knopf(CPgLgSichgPage3::kIdWahl[4])->click();
    EXPECT_EQ(m_wizard->GetParams().m_nDetailWert, 4);
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(m_view->m_events.empty());
    EXPECT_EQ(m_view->m_events.back().nType, int(LgSichgViewEvent::kPageNoticeType));
    // The posted notice carries 0 as its wParam and the chosen radio, here 4, as its lParam.
    EXPECT_EQ(m_view->m_events.back().nWParam, 0);
    EXPECT_EQ(m_view->m_events.back().nLParam, 4);
    EXPECT_TRUE(m_wizard->grab().save(
        QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/wizard_page3_choice4.png")));
    Knopf(CPgLgSichgPage3::kIdVorschlagen)->click();
    EXPECT_FALSE(m_wizard->IsZurrpunkteVorschlagen());
}

TEST_F(Page3Test, ChoosingAgainAsksOnceAndRestartsTheReach)
{
    // Friction 0.95 leaves no need, as in the table above, so the walk to index 6 is not refused.
    CPgLgSichgPage3* page = Open(0.95f);
    // The proposal is switched off first, so that a confirmed re-choice can be seen switching it
    // back on.
    Knopf(CPgLgSichgPage3::kIdVorschlagen)->click();
    ASSERT_FALSE(page->Vorschlagen());
    ASSERT_TRUE(m_wizard->GoToPage(6));
    ASSERT_TRUE(m_wizard->GoToPage(5));
    ASSERT_EQ(m_wizard->GetReach(), 6);
    // Refused: nothing changes, and the question comes again next time.
    m_boxes.AddAnswer(705);
    Befehl(CPgLgSichgPage3::kIdNeuWaehlen);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records().front().html.textId, 542);
    EXPECT_EQ(m_wizard->GetReach(), 6);
    // Confirmed: the reach restarts here, and the page proposes points again.
    m_boxes.Clear();
    // With answer 668, the reach drops back to 5, the current page.
    m_boxes.AddAnswer(668);
    Befehl(CPgLgSichgPage3::kIdNeuWaehlen);
    EXPECT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_wizard->GetReach(), 5);
    EXPECT_TRUE(page->Vorschlagen());
    EXPECT_TRUE(Knopf(CPgLgSichgPage3::kIdVorschlagen)->isChecked());
    // Not asked again in this run.
    ASSERT_TRUE(m_wizard->GoToPage(6));
    ASSERT_TRUE(m_wizard->GoToPage(5));
    m_boxes.Clear();
    // The confirmation is remembered, so no box is shown this time.
    Befehl(CPgLgSichgPage3::kIdNeuWaehlen);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(m_wizard->GetReach(), 5);
    EXPECT_TRUE(m_view->m_run.GetAntworten().bNeuWaehlenBestaetigt) << "kept in the view's run";
    // The wizard opened again in the same run does not ask; in the next run it asks again.
    for (const bool bNaechsterLauf : {false, true}) {
        SCOPED_TRACE(bNaechsterLauf ? "next run" : "same run");
        Open(0.95f, bNaechsterLauf);
        Knopf(CPgLgSichgPage3::kIdVorschlagen)->click();
        ASSERT_TRUE(m_wizard->GoToPage(6));
        ASSERT_TRUE(m_wizard->GoToPage(5));
        m_boxes.Clear();
        m_boxes.AddAnswer(705);
        Befehl(CPgLgSichgPage3::kIdNeuWaehlen);
        // Only the new run asks again; the 705 answer then leaves everything as it was.
        EXPECT_EQ(m_boxes.Records().size(), bNaechsterLauf ? 1 : 0);
    }
}
