// The method page: what the lashings go to, the questions about missing equipment, and the check
// before the attachment points are placed automatically.
#include "FakeLgSicherungView.h"
#include "SicherungsTestSupport.h"
#include "WizardTippen.h"

#include "loadsecuring/CPgLgSichgPage11.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "tests/support/ScopedLanguageModule.h"
#include "ui/CEditLast.h"
#include "ui/CQorBrowser.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A view that also counts the commands it is sent.
class CommandView : public FakeLgSicherungView
{
public:
    using FakeLgSicherungView::FakeLgSicherungView;
    // Ids of the command events the view received, in arrival order; the missing-equipment test
    // expects exactly one.
    std::vector<quint32> m_commands;

protected:
    // Command events are recorded and swallowed here (true is returned, so the base view never
    // sees them); every other event goes on to the fake view unchanged.
    bool event(QEvent* e) override
    {
        if (e->type() == CommandEvent::EventType()) {
            m_commands.push_back(static_cast<CommandEvent*>(e)->Id());
            return true;
        }
        return FakeLgSicherungView::event(e);
    }
};

// Each test builds the sample plan, adds vehicle points or rails, then opens a wizard on the
// method page; the wizard and view are rebuilt per case in the looping tests.
class Page11Test : public ::testing::Test
{
protected:
    // Every test starts from a fresh plan; tests that loop over cases call Neu again so equipment
    // added for one case does not carry into the next.
    void SetUp() override { Neu(); }
    // A fresh sample plan.
    void Neu() { m_aufbau = fahrzeugtest::BaueSicherungsaufbau(); }
    // The wizard was handed the view's raw pointer, so it is deleted while the view still exists.
    // If the wizard already deleted itself, the QPointer reads null and the delete does nothing.
    void TearDown() override
    {
        delete m_wizard.data();
        m_view.reset();
    }
    // Vehicle lashing points at the given distances from the front, on the right side.
    void Punkte(const std::vector<double>& xs)
    {
        // The flags hold kVonVorn without kLinks, so every point lies on the right side, 5 cm in
        // from it; no number is assigned.
        for (double x : xs) {
            auto* p = new CZurrpunkt(0);
            p->m_nFlags = CZurrpunkt::kVonVorn;
            p->m_dAbstandLaengs = x;
            p->m_dAbstandQuer = 0.05;
            m_aufbau.pFahrzeug->m_Zurrpunkte.emplace_back(p);
        }
    }
    // Lashing rails on the given sides (0 or 2) at the given distances from that side.
    void Schienen(const std::vector<std::pair<int, double>>& rails)
    {
        // Each pair is (side, distance from that side in metres); no permitted force or further
        // values are set, unlike the lashing-points page's rails.
        for (auto [nSeite, d] : rails) {
            auto* s = new CZurrschiene;
            s->m_nSeite = nSeite;
            s->m_dPosition = d;
            m_aufbau.pFahrzeug->m_Zurrschienen.emplace_back(s);
        }
    }
    // A wizard on the method page (index 4).
    CPgLgSichgPage11* Open()
    {
        // A new view per call; any previous wizard must already be deleted, since this overwrites
        // m_wizard without deleting it.
        m_view = std::make_unique<CommandView>(m_aufbau.pDoc.get());
        m_wizard = new CPshLgSichgWizard(403, m_view.get(), 0);
        m_wizard->SetView(m_view.get());
        EXPECT_TRUE(m_wizard->Create());
        m_wizard->show();
        m_wizard->GetParams().m_fReibungOhneMatte = 0.3f;
        // A friction of 0.3 is set before the jump so the page is entered with it in place.
        EXPECT_TRUE(m_wizard->GoToPage(4));
        return static_cast<CPgLgSichgPage11*>(m_wizard->GetPage(4));
    }
    // Types `text` into the field key by key and leaves it by Return (nKnopf 0) or the wizard's button.
    void Verlasse(CEditLast* e, const QString& text, int nKnopf)
    {
        // The box records are cleared after typing and before leaving, so only messages raised by
        // leaving the field are counted.
        wizardtest::Tippe(m_wizard, e, text);
        m_boxes.Clear();
        if (nKnopf == 0)
            QTest::keyClick(e, Qt::Key_Return);
        else
            wizardtest::Druecke(m_wizard, nKnopf);
        // Several passes let events posted while leaving (a queued commit, a message, a page
        // change) run before the caller checks the result.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static QAbstractButton* Knopf(CPgLgSichgPage11* page, int id)
    {
        return qobject_cast<QAbstractButton*>(ControlId::Find(page, id));
    }

    // The English module is the default language; tests that need German open their own
    // ScopedLanguageModule on top.
    EnglishModule m_module;
    // Records every message box shown instead of showing it, and returns answers queued with
    // AddAnswer.
    ScriptedMessageBoxService m_boxes;
    fahrzeugtest::Sicherungsaufbau m_aufbau;
    std::unique_ptr<CommandView> m_view;
    // A QPointer, so a wizard that closes and deletes itself is seen as null rather than left
    // dangling.
    QPointer<CPshLgSichgWizard> m_wizard;
};

} // namespace

// On first entry the option follows the equipment: points win when both exist (0), rails alone
// give 1, nothing gives -1, and Next is then refused with message 501 while the page stays at
// index 4.
TEST_F(Page11Test, TheFirstEntryChoosesWhatTheVehicleOffers)
{
    struct Case
    {
        const char* name;
        bool bPunkte, bSchienen;
        int nOption;
    };
    for (const Case& c : {Case{"points and rails", true, true, 0}, Case{"rails only", false, true, 1},
                          Case{"nothing", false, false, -1}}) {
        SCOPED_TRACE(c.name);
        Neu();
        if (c.bPunkte)
            Punkte({1.0, 2.2});
        if (c.bSchienen)
            Schienen({{0, 0.05}, {2, 0.05}});
        CPgLgSichgPage11* page = Open();
        EXPECT_EQ(page->Option(), c.nOption);
        EXPECT_EQ(Knopf(page, CPgLgSichgPage11::kIdPunkte)->isChecked(), c.nOption == 0);
        EXPECT_EQ(Knopf(page, CPgLgSichgPage11::kIdSchienen)->isChecked(), c.nOption == 1);
        EXPECT_TRUE(Knopf(page, CPgLgSichgPage11::kIdAutomatisch)->isChecked());
        if (c.nOption == 0) {
            EXPECT_TRUE(m_wizard->grab().save(
                QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/wizard_page11.png")));
        }
        m_boxes.Clear();
        // When the move is allowed, the chosen option is passed into the wizard's parameters as
        // the transverse source.
        const bool bWeiter = m_wizard->GoToPage(5);
        if (c.nOption < 0) {
            EXPECT_FALSE(bWeiter);
            EXPECT_EQ(m_wizard->ActiveIndex(), 4);
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_EQ(m_boxes.Records().front().html.textId, 501);
        } else {
            EXPECT_TRUE(bWeiter);
            EXPECT_EQ(m_wizard->GetParams().m_nQuerQuelle, c.nOption);
        }
        // Deleted inside the loop, wizard before view, because the next case opens a new pair.
        delete m_wizard.data();
        m_view.reset();
    }
}

// Automatic placement is checked on Next: with enough equipment beside the pallet the wizard lands
// on page 7, past the pages for placement by hand; otherwise it stays on 4 with one message.
TEST_F(Page11Test, AutomaticPlacementNeedsEquipmentThatReachesTheUnit)
{
    // The pallet stands at x 1.0..2.2, y 0.85..1.65 of the load area.
    struct Case
    {
        const char* name;
        std::vector<double> punkte;
        std::vector<std::pair<int, double>> schienen;
        bool bAutomatisch;
        // The page index reached after Next, or -1 when the move is refused and the wizard stays
        // on page 4.
        int nLanding; // -1: refused
        int nText;
    };
    // With the pallet at x 1.0..2.2, points at 1.0 and 2.0 both lie along it, whereas 0.5 and 2.0
    // give only one: refused with 552 when automatic, but going to page 5 by hand.
    const Case cases[] = {
        {"points along the unit", {1.0, 2.0, 5.0}, {}, true, 7, 0},
        {"one point along the unit", {0.5, 2.0}, {}, true, -1, 552},
        {"one point along, placement by hand", {0.5, 2.0}, {}, false, 5, 0},
        {"rails on both sides", {}, {{0, 0.05}, {2, 0.05}}, true, 7, 0},
        {"a rail under the unit", {}, {{0, 1.0}, {2, 0.05}}, true, -1, 884},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Neu();
        Punkte(c.punkte);
        Schienen(c.schienen);
        CPgLgSichgPage11* page = Open();
        // Set directly instead of clicked, so no other handler of the button runs before Next.
        Knopf(page, CPgLgSichgPage11::kIdAutomatisch)->setChecked(c.bAutomatisch);
        m_boxes.Clear();
        m_wizard->GoToPage(5);
        EXPECT_EQ(m_wizard->ActiveIndex(), c.nLanding < 0 ? 4 : c.nLanding);
        // A zero text id means no box at all may be shown.
        if (c.nText != 0) {
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_EQ(m_boxes.Records().front().html.textId, c.nText);
        } else {
            EXPECT_TRUE(m_boxes.Records().isEmpty());
        }
        delete m_wizard.data();
        m_view.reset();
    }
}

// With no points or rails on the vehicle, ticking either target asks once, with a check box in the
// box; the text id names which equipment is missing.
TEST_F(Page11Test, MissingEquipmentIsAskedFor)
{
    struct Case
    {
        const char* name;
        int nBox;
        int nAntwort;
        int nText;
    };
    // The answer ids are those the scripted box returns; the case names give their meaning here.
    for (const Case& c : {Case{"points, declined", CPgLgSichgPage11::kIdPunkte, 12323, 540},
                          Case{"rails, declined", CPgLgSichgPage11::kIdSchienen, 12323, 541},
                          Case{"points, add them", CPgLgSichgPage11::kIdPunkte, 705, 540}}) {
        SCOPED_TRACE(c.name);
        Neu();
        CPgLgSichgPage11* page = Open();
        m_boxes.Clear();
        m_boxes.AddAnswer(c.nAntwort);
        Knopf(page, c.nBox)->click();
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records().front().html.textId, c.nText);
        EXPECT_TRUE(m_boxes.Records().front().html.checkBox);
        if (c.nAntwort == 705) {
            // Let the wizard's deferred deletion run so the QPointer turns null before it is
            // checked.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(m_wizard.isNull()) << "the wizard closes";
            ASSERT_FALSE(m_view->m_events.empty());
            // The view's first recorded event is the close notice, and the only command it
            // receives is 397.
            EXPECT_EQ(m_view->m_events.front().nType, int(LgSichgViewEvent::kClosedType));
            EXPECT_EQ(m_view->m_commands, std::vector<quint32>{397});
        } else {
            // After declining, the box is unticked again and no option is chosen.
            EXPECT_FALSE(Knopf(page, c.nBox)->isChecked());
            EXPECT_EQ(page->Option(), -1);
        }
        delete m_wizard.data();
        m_view.reset();
    }
}

// Offsets typed within the unit are kept as typed, and the side view and the unit's attachment
// point follow the height.
TEST_F(Page11Test, TheCornersOffsetsStayOnTheUnit)
{
    Punkte({1.0, 2.2});
    CPgLgSichgPage11* page = Open();
    // The pallet is 1.2 m long, 0.8 m wide and 1.0 m high.
    struct Case
    {
        int nFeld;
        const char* typed;
        float fErgebnis;
    };
    // Lengthwise runs 0..600, crosswise 0..400 and height 0..1000 mm for a 1.2 x 0.8 x 1.0 m
    // pallet; each case sits at or inside a bound.
    for (const Case& c :
         {Case{CPgLgSichgPage11::kIdLaengs, "600", 600.0f}, Case{CPgLgSichgPage11::kIdLaengs, "150", 150.0f},
          Case{CPgLgSichgPage11::kIdQuer, "400", 400.0f}, Case{CPgLgSichgPage11::kIdQuer, "0", 0.0f},
          Case{CPgLgSichgPage11::kIdHoehe, "1000", 1000.0f},
          Case{CPgLgSichgPage11::kIdHoehe, "700", 700.0f}}) {
        SCOPED_TRACE(std::to_string(c.nFeld) + " " + c.typed);
        auto* edit = qobject_cast<CEditLast*>(ControlId::Find(page, c.nFeld));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(c.typed));
        edit->CommitText(true);
        EXPECT_FLOAT_EQ(edit->GetFloat(), c.fErgebnis);
    }
    // The side view 1287 shows the attachment point at its height: lower for a lower point.
    auto markerHoehe = [page] {
        QWidget* seite = ControlId::Find(page, CPgLgSichgPage11::kIdSeitenansicht);
        if (!seite)
            return -1.0;
        const QImage bild = seite->grab().toImage();
        double summe = 0.0;
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (c.red() > 240 && std::abs(c.green() - 200) < 12 && c.blue() < 30) {
                    summe += y;
                    ++n;
                }
            }
        return n > 0 ? summe / n : -1.0;
    };
    const double dBei700 = markerHoehe();
    ASSERT_GT(dBei700, 0.0);
    auto* hoehe = qobject_cast<CEditLast*>(ControlId::Find(page, CPgLgSichgPage11::kIdHoehe));
    hoehe->setText(QStringLiteral("200"));
    hoehe->CommitText(true);
    // Height 200 mm must move the marker more than 10 pixels down from where it stood at 700.
    EXPECT_GT(markerHoehe(), dBei700 + 10.0) << "the marker moved down";
    hoehe->setText(QStringLiteral("700"));
    hoehe->CommitText(true);
    // Back at 700 the marker returns to within half a pixel of its earlier place.
    EXPECT_NEAR(markerHoehe(), dBei700, 0.5);
    // Corner 0 keeps 150 / 0 / 700 mm (0.3 m below the top); another corner shows its own values.
    const CAnschlagpunkt* pPunkt = m_aufbau.pEinheit->GetAnschlagpunkt(0);
    ASSERT_NE(pPunkt, nullptr);
    // 150 mm typed is kept as 0.15 m; the height is stored from the top, so 700 mm on a 1.0 m
    // pallet gives 0.3.
    EXPECT_NEAR(pPunkt->m_dVersatz1, 0.15, 1e-6);
    EXPECT_NEAR(pPunkt->m_dVersatz3, 0.3, 1e-6);
    Knopf(page, CPgLgSichgPage11::kIdEcke0 + 3)->click();
    EXPECT_EQ(page->Ecke(), 3);
    // Choosing corner 3 is passed to the unit's securing mode; corner 3 has its own offsets, so
    // its lengthwise field reads 0.
    EXPECT_EQ(m_aufbau.pEinheit->GetSichgModus(nullptr), 3);
    EXPECT_FLOAT_EQ(qobject_cast<CEditLast*>(ControlId::Find(page, CPgLgSichgPage11::kIdLaengs))->GetFloat(),
                    0.0f);
    Knopf(page, CPgLgSichgPage11::kIdDetail)->click();
    // The method buttons form a group apart from the corner buttons, so choosing a method leaves
    // the corner ticked.
    EXPECT_TRUE(Knopf(page, CPgLgSichgPage11::kIdEcke0 + 3)->isChecked()) << "two radio groups";
    EXPECT_TRUE(m_wizard->grab().save(
        QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/wizard_page11_detailed.png")));
}

// An offset beyond the unit is refused with the range the unit gives, however the field is left: the
// message names the field and the range in the language's figures, the typed text stays, and the
// attachment point keeps its place. A figure on the unit is kept exactly, also when the page's own check
// keeps the page.
TEST_F(Page11Test, TypedOffsetsBeyondTheUnitAreRefusedNamingTheRange)
{
    // One point along the unit: going on is refused by the page's own check ("fewer than two ...").
    Punkte({0.5, 2.0});
    // Per field: the range text with %1 for the language's word between the bounds, values beyond
    // the unit, and values on it.
    struct Fall
    {
        int nFeld;
        const char* bereich; // the same figures in both languages
        std::vector<const char*> aussen;
        std::vector<const char*> innen;
    };
    // The pallet is 1.2 m long, 0.8 m wide and 1.0 m high.
    const std::vector<Fall> felder = {
        {CPgLgSichgPage11::kIdLaengs, "0 %1 600", {"601", "900"}, {"600", "0", "150"}},
        {CPgLgSichgPage11::kIdQuer, "0 %1 400", {"401"}, {"400", "35"}},
        {CPgLgSichgPage11::kIdHoehe, "0 %1 1000", {"1001", "1500"}, {"1000", "700"}},
    };
    // Refused in every field: a decimal, letters, a negative figure and one too large for the
    // number type.
    const std::vector<const char*> immer = {"300.5", "12ab", "-5", "99999999999999999999"};
    // Each way to leave a field: Return, or the wizard's Next, Back or Result button.
    const std::pair<int, const char*> wege[] = {{0, "Return"},
                                                {CPshLgSichgWizard::kIdNext, "Next"},
                                                {CPshLgSichgWizard::kIdBack, "Back"},
                                                {CPshLgSichgWizard::kIdReport, "Result"}};
    for (const char* sprache : {"EN", "DE"}) {
        const bool de = QLatin1String(sprache) == QLatin1String("DE");
        ScopedLanguageModule modul(QString::fromLatin1(sprache));
        ASSERT_NE(modul.Module(), nullptr);
        CPgLgSichgPage11* page = Open();
        // KickIdle is run before the fields' enabled state is asserted below.
        page->KickIdle();
        const CAnschlagpunkt* pPunkt = m_aufbau.pEinheit->GetAnschlagpunkt(0);
        ASSERT_NE(pPunkt, nullptr);
        // A snapshot of all three offsets, compared before and after each refused entry.
        auto versatz = [pPunkt] {
            return std::make_tuple(pPunkt->m_dVersatz1, pPunkt->m_dVersatz2, pPunkt->m_dVersatz3);
        };
        for (const Fall& f : felder) {
            auto* e = qobject_cast<CEditLast*>(ControlId::Find(page, f.nFeld));
            ASSERT_NE(e, nullptr);
            ASSERT_TRUE(e->isEnabled());
            const QString bereich =
                QString::fromLatin1(f.bereich).arg(de ? QStringLiteral("bis") : QStringLiteral("to"));
            // The field's label lies at the same id distance from its field as 1393 does from the
            // lengthwise field; its text is what the message must name, HTML-escaped.
            const QString name = ControlId::Find(page, f.nFeld + (1393 - CPgLgSichgPage11::kIdLaengs))
                                     ->property("text")
                                     .toString();
            std::vector<const char*> aussen = f.aussen;
            aussen.insert(aussen.end(), immer.begin(), immer.end());
            for (const char* typed : aussen)
                for (const auto& [nKnopf, weg] : wege) {
                    SCOPED_TRACE(std::string(sprache) + " " + std::to_string(f.nFeld) + " \"" + typed +
                                 "\" " + weg);
                    // Keep the offsets and the field's value to check against and to restore
                    // afterwards.
                    const auto vorher = versatz();
                    const EditValue wert = e->Value();
                    Verlasse(e, QString::fromLatin1(typed), nKnopf);
                    EXPECT_EQ(m_wizard->ActiveIndex(), 4) << "the page stays";
                    EXPECT_TRUE(e->IsRefused());
                    EXPECT_EQ(e->text(), QString::fromLatin1(typed)) << "the typed text stays";
                    EXPECT_EQ(versatz(), vorher) << "the attachment point keeps its place";
                    ASSERT_EQ(m_boxes.Records().size(), 1) << "told once";
                    const QString text = m_boxes.Records().front().html.text;
                    EXPECT_TRUE(text.contains(bereich)) << text.toStdString();
                    EXPECT_TRUE(text.contains(name.toHtmlEscaped())) << text.toStdString();
                    // Restore the earlier value so the next case starts from a figure the field
                    // accepts.
                    e->SetFloat(wert.f);
                }
            for (const char* typed : f.innen)
                for (const auto& [nKnopf, weg] : wege) {
                    // Only Return and Next are tried for accepted figures; Back and Result are
                    // left out here.
                    if (nKnopf == CPshLgSichgWizard::kIdBack || nKnopf == CPshLgSichgWizard::kIdReport)
                        continue;
                    SCOPED_TRACE(std::string(sprache) + " " + std::to_string(f.nFeld) + " \"" + typed +
                                 "\" " + weg);
                    ASSERT_EQ(m_wizard->ActiveIndex(), 4);
                    Verlasse(e, QString::fromLatin1(typed), nKnopf);
                    // Next is kept by the page's own check: the entry stays as typed all the same.
                    EXPECT_EQ(m_wizard->ActiveIndex(), 4);
                    EXPECT_FALSE(e->IsRefused());
                    EXPECT_EQ(e->text(), QString::fromLatin1(typed));
                    // Fields are in millimetres and offsets in metres; the height is stored from
                    // the top, so it is compared as 1.0 minus the third offset, e.g. 700 gives 0.7
                    // = 1.0 - 0.3.
                    const double d = std::stod(typed) / 1000.0;
                    const double dKept = f.nFeld == CPgLgSichgPage11::kIdLaengs ? std::get<0>(versatz())
                                         : f.nFeld == CPgLgSichgPage11::kIdQuer
                                             ? std::get<1>(versatz())
                                             : 1.0 - std::get<2>(versatz());
                    EXPECT_NEAR(dKept, d, 1e-9);
                }
        }
        // One wizard per language; the view is reused and replaced by the next Open.
        delete m_wizard.data();
    }
}

// The corner is the wizard's word, which the lashing-points page shares; the unit's sub-index is kept.
TEST_F(Page11Test, TheCornerIsTheWizardsWord)
{
    // The corner chosen on this page is the wizard's, and a corner set elsewhere is shown here on
    // return along with the unit's sub-index.
    Punkte({1.0, 2.2});
    CPgLgSichgPage11* page = Open();
    EXPECT_EQ(m_wizard->GetEcke(), 0);
    Knopf(page, CPgLgSichgPage11::kIdEcke0 + 2)->click();
    EXPECT_EQ(m_wizard->GetEcke(), 2);
    // Elsewhere the corner became 1 with the unit's second attachment point.
    ASSERT_TRUE(m_wizard->GoToPage(3));
    // Corner 1 and sub-index 1 are set while page 3 is active, as another page would set them.
    m_wizard->SetEcke(1);
    m_aufbau.pEinheit->SetSichgModus(1, 1);
    ASSERT_TRUE(m_wizard->GoToPage(4));
    EXPECT_EQ(page->Ecke(), 1);
    EXPECT_TRUE(Knopf(page, CPgLgSichgPage11::kIdEcke0 + 1)->isChecked());
    EXPECT_EQ(m_wizard->GetEckeSub(), 1);
    int nMarke = 0;
    // While this page is active the unit reports mark 2 through its out-parameter, but returning
    // to the page keeps the wizard's sub-index at 1.
    EXPECT_EQ(m_aufbau.pEinheit->GetSichgModus(&nMarke), 1);
    EXPECT_EQ(nMarke, 2) << "the view marks the attachment point";
    // Coming back keeps the sub-index, not this page's mark.
    ASSERT_TRUE(m_wizard->GoToPage(3));
    ASSERT_TRUE(m_wizard->GoToPage(4));
    EXPECT_EQ(m_wizard->GetEckeSub(), 1);
}

// The hint is built for the method ticked: its paragraph is the one without a class value, and the
// pane shows only that paragraph.
TEST_F(Page11Test, TheHintFollowsTheMethodAndTheTarget)
{
    Schienen({{0, 0.05}, {2, 0.05}});
    CPgLgSichgPage11* page = Open();
    struct Case
    {
        bool bDetail;
        const char* sichtbar;
    };
    for (const Case& c :
         {Case{false, "Top-over lashing</b> presses"}, Case{true, "Direct lashing</b> ties"}}) {
        SCOPED_TRACE(c.bDetail);
        Knopf(page, c.bDetail ? CPgLgSichgPage11::kIdDetail : CPgLgSichgPage11::kIdEinfach)->click();
        QString html;
        page->BuildHintHtml(0, &html);
        // The apostrophe may appear escaped or plain, depending on how the hint HTML is built.
        EXPECT_TRUE(html.contains(QStringLiteral("<b>The vehicle&#39;s lashing rails</b>")) ||
                    html.contains(QStringLiteral("<b>The vehicle's lashing rails</b>")))
            << html.toStdString();
        const qsizetype at = html.indexOf(QLatin1String(c.sichtbar));
        ASSERT_GE(at, 0);
        // The nearest class attribute before the chosen paragraph's text must be the empty one.
        EXPECT_EQ(html.lastIndexOf(QStringLiteral("class=\"\""), at),
                  html.lastIndexOf(QStringLiteral("class="), at))
            << "the paragraph of the chosen method is shown";
        // No comment beginning with <!--$ is left in the built HTML.
        EXPECT_FALSE(html.contains(QStringLiteral("<!--$")));
        // The pane shows that paragraph only: the other one is left out.
        auto* pane = page->findChild<CQorBrowser*>();
        ASSERT_NE(pane, nullptr);
        const QString shown = pane->toPlainText();
        EXPECT_EQ(shown.contains(QStringLiteral("Direct lashing ties")), c.bDetail) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Top-over lashing presses")), !c.bDetail)
            << shown.toStdString();
    }
}

// A wizard reopened on a secured unit reaches the method page without entering it anew: the page takes
// the method and the target from the wizard, and its hint names the target it ticks.
TEST_F(Page11Test, TheReopenedPageNamesTheTargetItTicks)
{
    // The wizard is built by hand instead of via Open, so the method and target are in the
    // parameters before the page is reached.
    Punkte({1.0, 2.2});
    Schienen({{0, 0.05}, {2, 0.05}});
    m_view = std::make_unique<CommandView>(m_aufbau.pDoc.get());
    m_wizard = new CPshLgSichgWizard(403, m_view.get(), 0);
    m_wizard->SetView(m_view.get());
    ASSERT_TRUE(m_wizard->Create());
    m_wizard->show();
    m_wizard->GetParams().m_fReibungOhneMatte = 0.3f;
    m_wizard->GetParams().m_nQuerQuelle = 1;
    m_wizard->GetParams().m_nVerfahren = 1;
    // With the reach at the last page, the jump to page 4 needs no entry step, so the page must
    // take its state from the parameters (VisitCount stays 0).
    m_wizard->SetReach(CPshLgSichgWizard::kPageCount - 1);
    ASSERT_TRUE(m_wizard->GoToPage(4));
    auto* page = static_cast<CPgLgSichgPage11*>(m_wizard->GetPage(4));
    EXPECT_EQ(page->VisitCount(), 0) << "not entered anew";
    ASSERT_TRUE(Knopf(page, CPgLgSichgPage11::kIdSchienen)->isChecked());
    EXPECT_TRUE(Knopf(page, CPgLgSichgPage11::kIdDetail)->isChecked());
    auto* pane = page->findChild<CQorBrowser*>();
    ASSERT_NE(pane, nullptr);
    const QString shown = pane->toPlainText();
    // The pane names the rails because the parameters chose source 1, the same target the Schienen
    // box shows ticked.
    EXPECT_TRUE(shown.contains(QStringLiteral("The lashings go to The vehicle's lashing rails.")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Direct lashing ties"))) << shown.toStdString();
}
