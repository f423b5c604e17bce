// The status bar: mass panes, the state message's rules and its blinking.
#include "app/CQOR2StatusBar.h"

#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// A vehicle whose limit check and masses are set by the test.
class FixtureFahrzeug : public CFahrzeug
{
public:
    // The kind goes into m_nArt: Open passes 0 for a single truck, 4 for the tractor and 3 for its
    // trailer.
    explicit FixtureFahrzeug(int art) { m_nArt = art; }
    // The limit check ignores its argument and returns the test's bits; the default 1 is the
    // "nothing wrong" value that gives the green "[53]".
    int CheckGrenzwerte(bool) override { return bits; }
    // Masses are given in units the bar multiplies by 1000, so 11.5 shows as "vehicle 11500" and
    // 38.0 as "combination 38000".
    double GetGesamtmasse(bool bMitPartner) const override { return bMitPartner ? massWithPartner : mass; }
    int bits = 1;
    double mass = 0.0;
    double massWithPartner = 0.0;
};

// Each text id maps to a format that names its id in brackets, so a test can read off which
// message the bar picked and with which arguments.
class StatusBarTest : public testing::Test
{
protected:
    // m_texts is declared before m_scoped, so the table exists before it is handed on.
    StatusBarTest()
        : m_texts({{40, "load %.0f"},
                   {42, "combination %.0f"},
                   {43, "vehicle %.0f"},
                   {44, "TOWING"},
                   {45, "TRAILER"},
                   {46, "[46]%s"},
                   {47, "[47]%s"},
                   {48, "[48]%s"},
                   {49, "[49]%s"},
                   {50, "[50]%s"},
                   {51, "[51]%s"},
                   {52, "[52]%s%d"},
                   {53, "[53]"},
                   {320, "[320]%.0f"}}),
          m_scoped(&m_texts)
    {
        // With the timer stopped, blink steps advance only when a test calls OnTimer, which keeps
        // the blink sequence deterministic.
        m_bar.BlinkTimer().stop();
        // The lambda reads m_doc at each call, so a later Open is seen without rewiring; before
        // any Open it yields null, the empty-panes case.
        m_bar.SetDocumentSource([this] { return m_doc.get(); });
    }

    // A single truck, or a tractor (kind 4) with a semi-trailer when `combination`.
    void Open(bool combination)
    {
        // Each call replaces the previous document, so the rule loop starts every case from fresh
        // vehicles.
        m_doc = std::make_unique<CQOR1Doc>();
        m_front = new FixtureFahrzeug(combination ? 4 : 0);
        // These side percentages reappear in the side-difference texts: 5 gives "[52]5", and the
        // trailer's 10 gives "[52]TRAILER 10".
        m_front->m_nSeitenProzent = 5;
        if (!combination) {
            m_doc->SetFahrzeug(m_front);
            m_trailer = nullptr;
            return;
        }
        m_trailer = new FixtureFahrzeug(3);
        m_trailer->m_nSeitenProzent = 10;
        // After coupling, the document holds the trailer, so the trailer is the vehicle worked on
        // unless a test changes the active index.
        CFahrzeug::Koppeln(*m_front, *m_trailer);
        m_doc->SetFahrzeug(m_trailer);
    }

    CTableTextProvider m_texts;
    ScopedTextProvider m_scoped;
    std::unique_ptr<CQOR1Doc> m_doc;
    FixtureFahrzeug* m_front = nullptr;
    FixtureFahrzeug* m_trailer = nullptr;
    // Declared last, the bar is destroyed first, before the document its source lambda points
    // into.
    CQOR2StatusBar m_bar;
};

TEST_F(StatusBarTest, WithoutADocumentThePanesAreEmpty)
{
    m_bar.UpdatePanes();
    for (int pane : {CQOR2StatusBar::kMassPane, CQOR2StatusBar::kLoadPane})
        EXPECT_TRUE(m_bar.Pane(pane)->text().isEmpty()) << pane;
    EXPECT_TRUE(m_bar.StateText().isEmpty());
    EXPECT_FALSE(m_bar.IsBlinking());
    // With no message ever built, the style stays kStyleNone.
    EXPECT_EQ(m_bar.MessageStyle(), CQOR2StatusBar::kStyleNone);
}

TEST_F(StatusBarTest, MassPanesShowTheVehicleOrTheCombinationInKilograms)
{
    Open(false);
    m_front->mass = 11.5;
    m_front->SetQor(new CQOR(m_front, -1, "plan"));
    // 4.25 in the plan shows as "load 4250" in the load pane.
    m_front->GetQor()->m_dMasse = 4.25;
    m_bar.UpdatePanes();
    EXPECT_EQ(m_bar.Pane(CQOR2StatusBar::kMassPane)->text(), QStringLiteral("vehicle 11500"));
    EXPECT_EQ(m_bar.Pane(CQOR2StatusBar::kLoadPane)->text(), QStringLiteral("load 4250"));

    // A combination shows the towing vehicle's mass with its partner; a tractor's plan carries no load.
    Open(true);
    // The mass pane uses the towing vehicle's mass with its partner, and the load pane takes the
    // trailer's plan: 20.0 gives "load 20000", and the tractor's 3.0 is not added.
    m_front->massWithPartner = 38.0;
    m_trailer->SetQor(new CQOR(m_trailer, -1, "plan"));
    m_trailer->GetQor()->m_dMasse = 20.0;
    m_front->SetQor(new CQOR(m_front, -1, "plan"));
    m_front->GetQor()->m_dMasse = 3.0;
    m_bar.UpdatePanes();
    EXPECT_EQ(m_bar.Pane(CQOR2StatusBar::kMassPane)->text(), QStringLiteral("combination 38000"));
    EXPECT_EQ(m_bar.Pane(CQOR2StatusBar::kLoadPane)->text(), QStringLiteral("load 20000"));
}

TEST_F(StatusBarTest, TheFirstRuleThatHoldsGivesTextColourBlinkAndAlarm)
{
    struct Case
    {
        const char* name;
        bool combination;
        int bits;
        bool overloaded;
        const char* text;
        QColor colour;
        bool blink;
        bool alarm;
    };
    const QColor red(255, 0, 0), pink(255, 0, 128), orange(255, 128, 64), violet(243, 58, 243),
        yellow(245, 251, 55), green(193, 250, 137);
    // The cases fix a precedence: 0x2 before 0x8, 0x8 before 0x10, 0x10 before 0x100, 0x100 before
    // 0x80. Only "in order" does not blink; only the load and total-mass rules raise the alarm.
    const Case cases[] = {
        {"nothing wrong", false, 1, false, "[53]", green, false, false},
        {"not computable", false, 0x2, false, "[46]", red, true, false},
        {"not computable beats axle load", false, 0x2 | 0x8, false, "[46]", red, true, false},
        {"axle load", false, 0x8 | 0x10, false, "[47]", pink, true, true},
        {"support load", false, 0x2000, false, "[48]", pink, true, true},
        {"fifth-wheel load", false, 0x4000 | 0x100, false, "[49]", pink, true, true},
        {"minimum share", false, 0x10 | 0x100, false, "[50]", orange, true, false},
        {"total mass", false, 0x100 | 0x80, false, "[51]", violet, true, true},
        {"side difference of the truck", false, 0x80, false, "[52]5", yellow, true, false},
        {"combination overloaded", true, 0x8 | 0x40000, true, "[320]40000", pink, true, true},
        {"towing vehicle's fault", true, 0x8 | 0x40000, false, "[47]TOWING ", pink, true, true},
        {"trailer's side difference", true, 0x80 | 0x20000, false, "[52]TRAILER 10", yellow, true, false},
        {"combination in order", true, 1, false, "[53]", green, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.combination);
        FixtureFahrzeug* worked = c.combination ? m_trailer : m_front;
        worked->bits = c.bits;
        if (c.combination) {
            // Axle slot 9's empty load of 40.0 acts as the combination's limit: 40.5 exceeds it
            // and gives "[320]40000", the limit in kilograms, while 39.5 passes on to the worked
            // vehicle's own bits.
            m_front->m_Achsen[9].dLeerlast = 40.0;
            m_front->massWithPartner = c.overloaded ? 40.5 : 39.5;
        }
        m_bar.BuildStateMessage(0);
        EXPECT_EQ(m_bar.StateText(), QString::fromUtf8(c.text));
        EXPECT_EQ(m_bar.StateColour(), c.colour);
        EXPECT_EQ(m_bar.IsBlinking(), c.blink);
        EXPECT_EQ(m_bar.Alarm(), c.alarm);
        // The bits are reported as the check returned them, whichever rule won.
        EXPECT_EQ(m_bar.StateBits(), c.bits);
        // The pane holds rich text, so the message is looked for in its HTML-escaped form.
        EXPECT_TRUE(m_bar.Pane(CQOR2StatusBar::kStatePane)
                        ->text()
                        .contains(QString::fromUtf8(c.text).toHtmlEscaped()));
    }
    // After the loop, the last built message leaves the style at kStyleMessage.
    EXPECT_EQ(m_bar.MessageStyle(), CQOR2StatusBar::kStyleMessage);
}

TEST_F(StatusBarTest, ATractorWorkedOnInACombinationIsNotReportedAsUncomputable)
{
    Open(true);
    // With the tractor active, its 0x2 bit is not reported, and the next rule, minimum share from
    // 0x10, gives "[50]".
    m_doc->SetAktivIndex(CQOR1Doc::kAktivZugfahrzeug, false, false);
    ASSERT_EQ(m_doc->GetAktivFahrzeug(false), m_front);
    m_front->bits = 0x2 | 0x10;
    m_front->m_Achsen[9].dLeerlast = 40.0;
    m_bar.BuildStateMessage(0);
    EXPECT_EQ(m_bar.StateText(), QStringLiteral("[50]"));
}

TEST_F(StatusBarTest, MessageBlinksEightStepsShownAndTwoHidden)
{
    Open(false);
    m_front->bits = 0x8;
    m_bar.BuildStateMessage(0);
    ASSERT_TRUE(m_bar.IsBlinking());
    QLabel* pane = m_bar.Pane(CQOR2StatusBar::kStatePane);
    std::string seen;
    // Twenty 100 ms steps cover two blink cycles of ten.
    for (int step = 0; step < 20; ++step) {
        m_bar.OnTimer();
        seen += pane->text().contains(QStringLiteral("[47]")) ? 'S' : '-';
    }
    // 100 ms steps: shown 800 ms, hidden 200 ms.
    EXPECT_EQ(seen, "SSSSSSS--SSSSSSSS--S");

    // Mode 1 builds the same message without blinking: it stays shown.
    m_bar.BuildStateMessage(1);
    EXPECT_FALSE(m_bar.IsBlinking());
    for (int step = 0; step < 10; ++step) {
        m_bar.OnTimer();
        EXPECT_TRUE(pane->text().contains(QStringLiteral("[47]")));
    }
}

TEST_F(StatusBarTest, SuspendedBuildingKeepsTheMessageUntilResumed)
{
    Open(false);
    m_front->bits = 0x8;
    m_bar.BuildStateMessage(0);
    // Mode 3 suspends building, so the following mode 0 call keeps "[47]" although the bits
    // changed.
    m_bar.BuildStateMessage(3);
    m_front->bits = 1;
    m_bar.BuildStateMessage(0);
    EXPECT_EQ(m_bar.StateText(), QStringLiteral("[47]"));
    m_bar.BuildStateMessage(1); // an explicit build still runs
    EXPECT_EQ(m_bar.StateText(), QStringLiteral("[53]"));
    m_front->bits = 0x100;
    // After mode 2, a mode 0 call builds again and picks up bits 0x100 as "[51]".
    m_bar.BuildStateMessage(2);
    m_bar.BuildStateMessage(0);
    EXPECT_EQ(m_bar.StateText(), QStringLiteral("[51]"));
}

// Every message reads on its colour: its text keeps a contrast of at least 4.5 to 1 to the pane behind it,
// the alarms' magenta and violet among them; where the message's dark blue reads (the green "in order",
// the yellow) it stays.
TEST_F(StatusBarTest, EveryMessageReadsOnItsColour)
{
    // This is the message's usual dark blue text; the test expects it wherever it already reaches
    // the 4.5 ratio against the background.
    const QColor blue(0x36, 0x5f, 0x91);
    const struct
    {
        const char* name;
        int bits;
    } cases[] = {{"in order", 1},
                 {"not computable", 0x2},
                 {"axle load", 0x8},
                 {"minimum share", 0x10 | 0x100},
                 {"total mass", 0x80 | 0x100},
                 {"side difference", 0x80}};
    QLabel* pane = m_bar.Pane(CQOR2StatusBar::kStatePane);
    // The pane gets a real size so that grab yields an image with pixels to check.
    pane->resize(420, 24);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(false);
        m_front->bits = c.bits;
        m_bar.BuildStateMessage(1);
        const QColor grund = m_bar.StateColour();
        const QColor text = CQOR2StatusBar::TextColour(grund);
        EXPECT_GE(CQOR2StatusBar::Contrast(text, grund), 4.5) << text.name().toStdString();
        EXPECT_TRUE(pane->text().contains(QStringLiteral("color:") + text.name()))
            << pane->text().toStdString();
        if (CQOR2StatusBar::Contrast(blue, grund) >= 4.5) {
            EXPECT_EQ(text, blue);
        }
        // The drawn pane: the letters' cores stand out from the background that fills it.
        const QImage bild = pane->grab().toImage();
        ASSERT_FALSE(bild.isNull());
        // The search starts at 1.0, the ratio of a colour to itself, so a pane drawn only in its
        // background colour stays at 1 and fails the check.
        double dBest = 1.0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                dBest = std::max(dBest, CQOR2StatusBar::Contrast(bild.pixelColor(x, y), grund));
        EXPECT_GE(dBest, 4.5);
    }
}

} // namespace
