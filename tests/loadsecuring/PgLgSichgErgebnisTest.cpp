// The lashing-devices page and the result page of the load-securing wizard over a truck with one
// pallet unit: the device list and entry, the checks before the result, the result against the
// calculation, and the working settings going back into the unit.
#include "FakeLgSicherungView.h"
#include "SicherungsTestSupport.h"
#include "ViewTestSupport.h"
#include "WizardTippen.h"

#include "loadsecuring/CPgLgSichgPage6.h"
#include "loadsecuring/CPgLgSichgPage8.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/CQORLgSicherungView.h"
#include "loadsecuring/LgSichgPageEvent.h"
#include "loadsecuring/ZurrmittelListe.h"
#include "model/base/LockedFile.h"
#include "model/base/ProgramFolders.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/CLgsMangel.h"
#include "model/securing/CLgspReport.h"
#include "model/securing/SNormParams.h"
#include "model/securing/SicherungsErgebnis.h"
#include "model/text/HtmlText.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/ZurrAusruestung.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MarkenTestZugang.h"
#include "tests/support/ZurrpunktBau.h"
#include "ui/CEditLast.h"
#include "ui/CRibBtn.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class ErgebnisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_a = fahrzeugtest::BaueSicherungsaufbau();
        ASSERT_TRUE(m_a.bNormGeladen);
        GurtDazu(*m_a.pFahrzeug);
        m_view = std::make_unique<FakeLgSicherungView>(m_a.pDoc.get());
    }
    // The vehicle's ratchet strap.
    static void GurtDazu(CFahrzeug& f)
    {
        auto* gurt = new CZurrmittel;
        gurt->m_strName = "Ratchet";
        gurt->m_dVorspannkraft = 400;
        gurt->m_dZurrkraft = 2000;
        gurt->m_nAnzahl = 8;
        f.m_ZurrmittelBenutzt.emplace_back(gurt);
    }
    void TearDown() override { delete m_wizard.data(); }

    CPshLgSichgWizard* Open(int nMode)
    {
        auto* wizard = new CPshLgSichgWizard(403, m_view.get(), 0);
        m_wizard = wizard;
        wizard->SetView(m_view.get());
        wizard->SetStartMode(nMode);
        EXPECT_TRUE(wizard->Create());
        wizard->show();
        return wizard;
    }
    CPgLgSichgPage6* Page6() const { return static_cast<CPgLgSichgPage6*>(m_wizard->GetPage(7)); }
    CPgLgSichgPage8* Page8() const { return static_cast<CPgLgSichgPage8*>(m_wizard->GetPage(8)); }

    static QString Artifact(const QString& name)
    {
        const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring");
        QDir().mkpath(dir);
        return dir + QLatin1Char('/') + name;
    }

    EnglishModule m_module;
    ScriptedMessageBoxService m_boxes;
    fahrzeugtest::Sicherungsaufbau m_a;
    std::unique_ptr<FakeLgSicherungView> m_view;
    QPointer<CPshLgSichgWizard> m_wizard;
};

// Lashing points on both sides beside the pallet (1.0 to 2.2 m from the front) and a rail on each side;
// the unit worked out earlier with four lashings and no pairs, and nothing of it marked.
void RuesteAus(fahrzeugtest::Sicherungsaufbau& a)
{
    SetzeZurrpunktPaare(*a.pFahrzeug, {1.2, 1.6, 2.0});
    for (bool bLinks : {false, true}) {
        auto* s = new CZurrschiene;
        s->m_nSeite = bLinks ? 2 : 0;
        s->m_dPosition = 0.05;
        a.pFahrzeug->m_Zurrschienen.emplace_back(s);
    }
    a.pEinheit->m_nZurrParam[0] = 4;
    a.pEinheit->m_bVorhanden = 1;
    DokumentBearbeitung(*a.pDoc).Geaendert(*a.pFahrzeug, Nachrechnung::kKeine);
    MarkenTestZugang::Setze(*a.pFahrzeug, false);
    MarkenTestZugang::Setze(*a.pPlan, false);
}

} // namespace

TEST_F(ErgebnisTest, DevicePageListsTheVehicleDevicesAndTakesTheChosenOne)
{
    CPshLgSichgWizard* wizard = Open(2);
    ASSERT_TRUE(wizard->GoToPage(7));
    CPgLgSichgPage6* page = Page6();
    QTreeWidget* l = page->Liste();
    ASSERT_NE(l, nullptr);
    const int nZeilen = static_cast<int>(m_a.pFahrzeug->m_ZurrmittelKatalog.size() +
                                         m_a.pFahrzeug->m_ZurrmittelBenutzt.size());
    ASSERT_EQ(l->topLevelItemCount(), nZeilen);
    QTreeWidgetItem* ratsche = nullptr;
    for (int r = 0; r < nZeilen; ++r)
        if (l->topLevelItem(r)->text(1) == QStringLiteral("Ratchet"))
            ratsche = l->topLevelItem(r);
    ASSERT_NE(ratsche, nullptr);
    // The entry shows the working settings.
    EXPECT_EQ(page->Edit(CPgLgSichgPage6::kZurrkraftId)->GetIntOr(-1), 500);
    EXPECT_EQ(page->Edit(CPgLgSichgPage6::kVorspannId)->GetIntOr(-1), 250);
    wizard->grab().save(Artifact(QStringLiteral("page6.png")));

    // The columns hold the device's tension force STF and then its lashing capacity LC, under those
    // headers.
    EXPECT_EQ(l->headerItem()->text(2), QStringLiteral("STF\n[daN]"));
    EXPECT_EQ(l->headerItem()->text(3), QStringLiteral("LC\n[daN]"));
    EXPECT_EQ(ratsche->text(2), QStringLiteral("400"));
    EXPECT_EQ(ratsche->text(3), QStringLiteral("2000"));

    // Choosing the row takes the device into the working settings, not into the unit.
    l->setCurrentItem(ratsche);
    EXPECT_EQ(wizard->GetParams().m_nZurrkraft, 2000);
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 400);
    EXPECT_EQ(wizard->GetParams().m_strText, "Ratchet");
    EXPECT_EQ(page->Edit(CPgLgSichgPage6::kZurrkraftId)->GetIntOr(-1), 2000);
    EXPECT_EQ(page->Edit(CPgLgSichgPage6::kVorspannId)->GetIntOr(-1), 400);
    EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nZurrkraft, 500);
    // Entering the page again finds the same row for the entry.
    l->setCurrentItem(nullptr);
    page->OnSetActive();
    EXPECT_EQ(l->currentItem() ? l->currentItem()->text(1) : QString(), QStringLiteral("Ratchet"));

    // A typed value above the bound of a device's tension force is refused with the range and changes
    // nothing; one inside is taken as typed (also above the 9999 an earlier page cut it to), and the row
    // no longer matches.
    CEditLast* e = page->Edit(CPgLgSichgPage6::kVorspannId);
    e->setText(QStringLiteral("100000"));
    m_boxes.Clear();
    EXPECT_FALSE(e->CommitText(true));
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 400);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records()[0].html.text.contains(QStringLiteral("from 0 to 99999.")));
    e->setText(QStringLiteral("12000"));
    EXPECT_TRUE(e->CommitText(true));
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 12000);
    EXPECT_EQ(e->GetIntOr(-1), 12000);
    EXPECT_EQ(l->currentItem(), nullptr);

    // The device editor added a device: notification 51 rebuilds the list.
    CZurrmittel kette;
    kette.m_nTyp = 1;
    kette.m_strName = "Chain";
    kette.m_dVorspannkraft = 500;
    kette.m_dZurrkraft = 4000;
    ZurrAusruestung::AddZurrmittel(*m_a.pFahrzeug, kette, true);
    EXPECT_TRUE(wizard->OnViewNotify(LgSichgMeldung::kZurrmittelGeaendert, {}));
    EXPECT_EQ(l->topLevelItemCount(), nZeilen + 1);

    // A device of 12,000 daN tension force, as the device editor takes it, is picked as it is: the
    // field and the settings the result is calculated with hold 12000, not a figure cut to a limit.
    CZurrmittel schwer;
    schwer.m_nTyp = 1;
    schwer.m_strName = "Heavy chain";
    schwer.m_dVorspannkraft = 12000;
    schwer.m_dZurrkraft = 20000;
    ZurrAusruestung::AddZurrmittel(*m_a.pFahrzeug, schwer, true);
    EXPECT_TRUE(wizard->OnViewNotify(LgSichgMeldung::kZurrmittelGeaendert, {}));
    QTreeWidgetItem* schwerZeile = nullptr;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1) == QStringLiteral("Heavy chain"))
            schwerZeile = l->topLevelItem(r);
    ASSERT_NE(schwerZeile, nullptr);
    EXPECT_EQ(schwerZeile->text(2), QStringLiteral("12000"));
    l->setCurrentItem(schwerZeile);
    schwerZeile->setSelected(true);
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 12000);
    EXPECT_EQ(wizard->GetParams().m_nZurrkraft, 20000);
    EXPECT_EQ(page->Edit(CPgLgSichgPage6::kVorspannId)->text(), QStringLiteral("12000"));
    EXPECT_TRUE(page->Edit(CPgLgSichgPage6::kVorspannId)->CommitText(true)) << "the figure shown is taken";
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 12000);
    m_a.pFahrzeug->m_ZurrmittelBenutzt.pop_back();
    EXPECT_TRUE(wizard->OnViewNotify(LgSichgMeldung::kZurrmittelGeaendert, {}));
    // Sorting by the count column twice is ascending again.
    page->KopfKlick(4);
    page->KopfKlick(4);
    page->KopfKlick(4);
    EXPECT_TRUE(page->SortAufsteigend());
    EXPECT_EQ(l->topLevelItem(nZeilen)->text(4), QStringLiteral("~"));
}

// In German, at the page's size, every device's name stands whole in its column, the standard devices'
// with their mark too: the figure columns are no wider than their figures and their units' line.
TEST_F(ErgebnisTest, DevicePageShowsTheNamesWholeInGerman)
{
    const ScopedLanguageModule deutsch(QStringLiteral("DE"));
    ASSERT_TRUE(deutsch.Module());
    // The standard devices take their names from the language when the vehicle is made.
    m_view.reset();
    m_a = fahrzeugtest::BaueSicherungsaufbau();
    ASSERT_TRUE(m_a.bNormGeladen);
    m_view = std::make_unique<FakeLgSicherungView>(m_a.pDoc.get());
    CPshLgSichgWizard* wizard = Open(2);
    ASSERT_TRUE(wizard->GoToPage(7));
    QTreeWidget* l = Page6()->Liste();
    ASSERT_NE(l, nullptr);
    QCoreApplication::processEvents();
    wizard->grab().save(Artifact(QStringLiteral("page6_de.png")));
    ASSERT_EQ(l->topLevelItemCount(), static_cast<int>(m_a.pFahrzeug->m_ZurrmittelKatalog.size()));
    const QFontMetrics fm(l->font());
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        const QString name = l->topLevelItem(r)->text(1);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(name.endsWith(QStringLiteral(" (Standard)")));
        EXPECT_LE(fm.horizontalAdvance(name) + 8, l->columnWidth(1));
    }
    // Closed while the German texts are still there.
    delete m_wizard.data();
}

TEST_F(ErgebnisTest, DevicePageTakesADeviceOnlyWhenTheUserChoosesOne)
{
    CPshLgSichgWizard* wizard = Open(2);
    ASSERT_TRUE(wizard->GoToPage(7));
    QTreeWidget* l = Page6()->Liste();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->currentItem(), nullptr); // the unit's 500/250 matches no device
    const CWizardParams vorher = wizard->GetParams();

    // The list gets the focus (a click into the page, Tab): Qt makes its first row current.
    QApplication::setActiveWindow(wizard);
    l->setFocus(Qt::TabFocusReason);
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(l, &fokus);
    ASSERT_NE(l->currentItem(), nullptr);
    EXPECT_EQ(wizard->GetParams().m_nZurrkraft, vorher.m_nZurrkraft);
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, vorher.m_nVorspannkraft);
    EXPECT_EQ(wizard->GetParams().m_strText, vorher.m_strText);

    // A click on a row takes that row's device.
    QTreeWidgetItem* ratsche = nullptr;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1) == QStringLiteral("Ratchet"))
            ratsche = l->topLevelItem(r);
    ASSERT_NE(ratsche, nullptr);
    l->scrollToItem(ratsche);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(ratsche).center());
    EXPECT_EQ(wizard->GetParams().m_nZurrkraft, 2000);
    EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, 400);
    EXPECT_EQ(wizard->GetParams().m_strText, "Ratchet");
}

// The entry below the list says which device was chosen: its kind among the three a device may have,
// and its count at hand as the list's count column gives it ("~" for none given).
TEST_F(ErgebnisTest, DevicePageShowsTheChosenDeviceKindAndCount)
{
    struct Fall
    {
        const char* name;
        int nTyp;
        int nAnzahl;
        int nRadio;
        const char* anzahl;
    };
    const Fall faelle[] = {
        {"Wire rope 8 mm", 2, 1, CPgLgSichgPage6::kDrahtseilId, "1"},
        {"Chain G8", 1, 12, CPgLgSichgPage6::kKetteId, "12"},
        {"Strap 50", 0, 0, CPgLgSichgPage6::kGurtId, "~"},
    };
    for (const Fall& f : faelle) {
        CZurrmittel z;
        z.m_nTyp = f.nTyp;
        z.m_strName = f.name;
        z.m_dVorspannkraft = 300;
        z.m_dZurrkraft = 1500;
        z.m_nAnzahl = f.nAnzahl;
        ZurrAusruestung::AddZurrmittel(*m_a.pFahrzeug, z, true);
    }
    CPshLgSichgWizard* wizard = Open(2);
    ASSERT_TRUE(wizard->GoToPage(7));
    CPgLgSichgPage6* page = Page6();
    QTreeWidget* l = page->Liste();
    ASSERT_NE(l, nullptr);
    auto angekreuzt = [page] {
        std::vector<int> ids;
        for (int id : CPgLgSichgPage6::kArtIds)
            if (auto* b = page->findChild<QAbstractButton*>(ControlId::ObjectName(id)); b && b->isChecked())
                ids.push_back(id);
        return ids;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTreeWidgetItem* zeile = nullptr;
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            if (l->topLevelItem(r)->text(1) == QString::fromLatin1(f.name))
                zeile = l->topLevelItem(r);
        ASSERT_NE(zeile, nullptr);
        l->setCurrentItem(zeile);
        zeile->setSelected(true);
        EXPECT_EQ(wizard->GetParams().m_nZurrmittelTyp, f.nTyp);
        EXPECT_EQ(angekreuzt(), std::vector<int>{f.nRadio});
        EXPECT_EQ(page->Edit(CPgLgSichgPage6::kAnzahlId)->text(), QString::fromLatin1(f.anzahl));
        EXPECT_EQ(zeile->text(4), QString::fromLatin1(f.anzahl)) << "as the list says";
        // Shown again when the page is entered anew.
        page->OnSetActive();
        EXPECT_EQ(angekreuzt(), std::vector<int>{f.nRadio});
        EXPECT_EQ(page->Edit(CPgLgSichgPage6::kAnzahlId)->text(), QString::fromLatin1(f.anzahl));
    }

    // Choosing the wire rope's button makes the entry a wire rope.
    auto* seil = page->findChild<QAbstractButton*>(ControlId::ObjectName(CPgLgSichgPage6::kDrahtseilId));
    ASSERT_NE(seil, nullptr);
    QTest::mouseClick(seil, Qt::LeftButton);
    EXPECT_EQ(wizard->GetParams().m_nZurrmittelTyp, 2);
    EXPECT_EQ(angekreuzt(), std::vector<int>{CPgLgSichgPage6::kDrahtseilId});
    EXPECT_EQ(l->currentItem(), nullptr) << "the strap's row no longer matches";
    // A kind no button stands for checks none, rather than one it is not.
    wizard->GetParams().m_nZurrmittelTyp = 7;
    page->OnSetActive();
    EXPECT_TRUE(angekreuzt().empty());
}

TEST_F(ErgebnisTest, DevicePageChecksTheValuesBeforeTheResult)
{
    // The lashing capacity (1130) is the first field, the tension force (1243) the second, and box
    // 1097 lets the detailed method go on without a lashing capacity.
    struct Fall
    {
        const char* name;
        int nVerfahren;
        int nZurrkraft;
        int nVorspann;
        bool bOhne;
        int nAntwort;   // answer to the question, 0: none scripted
        int nErwartet;  // Validate's answer
        quint32 nFrage; // question or message text (0: none)
        int nFokus;     // field with the focus after a refusal
        bool bOhneDanach;
    };
    const Fall faelle[] = {
        {"detailed, LC missing, 668", 1, 0, 250, false, 668, -2, 560, CPgLgSichgPage6::kZurrkraftId, false},
        {"detailed, LC missing, 798", 1, 0, 250, false, 798, 8, 560, 0, true},
        {"detailed, LC missing, box set", 1, 0, 250, true, 0, 8, 0, 0, true},
        {"detailed, LC there", 1, 500, 0, false, 0, 8, 0, 0, false},
        {"simple, LC missing", 0, 0, 250, false, 0, -2, 456, CPgLgSichgPage6::kZurrkraftId, false},
        {"simple, STF missing", 0, 500, 0, false, 0, -2, 458, CPgLgSichgPage6::kVorspannId, false},
        {"simple, both there", 0, 500, 250, false, 0, 8, 0, 0, false},
    };
    CPshLgSichgWizard* wizard = Open(2);
    ASSERT_TRUE(wizard->GoToPage(7));
    CPgLgSichgPage6* page = Page6();
    auto* ohne = page->findChild<QAbstractButton*>(ControlId::ObjectName(CPgLgSichgPage6::kOhneZurrkraftId));
    ASSERT_NE(ohne, nullptr);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        m_boxes.Clear();
        CWizardParams& wp = wizard->GetParams();
        wp.m_nVerfahren = f.nVerfahren;
        wp.m_nZurrkraft = f.nZurrkraft;
        wp.m_nVorspannkraft = f.nVorspann;
        ohne->setChecked(f.bOhne);
        if (f.nAntwort)
            m_boxes.AddAnswer(f.nAntwort);
        EXPECT_EQ(page->Validate(8), f.nErwartet);
        // Going back is never checked.
        EXPECT_EQ(page->Validate(6), 6);
        if (f.nFrage == 0) {
            EXPECT_TRUE(m_boxes.Records().isEmpty());
        } else {
            ASSERT_EQ(m_boxes.Records().size(), 1);
            const auto& r = m_boxes.Records()[0];
            if (f.nFrage == 560)
                EXPECT_EQ(r.html.textId, 560);
            else
                EXPECT_TRUE(r.html.text.contains(QString::fromStdString(LoadResString(f.nFrage))));
        }
        if (f.nFokus) {
            EXPECT_EQ(page->focusWidget(), page->Edit(f.nFokus));
        }
        EXPECT_EQ(ohne->isChecked(), f.bOhneDanach);
    }
}

// An entry typed into the tension force and the page left at once by its own buttons (the field never
// lost the focus to Tab) is checked as leaving the field checks it: a refused entry keeps the page, the
// typed text and the working settings, and its message names the range; an emptied field is refused
// too. In both languages.
TEST_F(ErgebnisTest, DevicePageChecksATypedEntryWhenLeftByItsButtons)
{
    struct Fall
    {
        const char* typed;
        bool bBereich; // refused by the field, with its range; otherwise the page's "STF missing" with
                       // the range the page needs
        bool bGenommen = false; // the field took it (0), the page refuses to go on with it
    };
    const Fall faelle[] = {{"260.7", true},    {"250,5", true}, {"2,5x", true},    {"-5", true},
                           {"99999999", true}, {"", false},     {"0", false, true}};
    const std::pair<int, const char*> knoepfe[] = {{CPshLgSichgWizard::kIdNext, "Next"},
                                                   {CPshLgSichgWizard::kIdBack, "Back"},
                                                   {CPshLgSichgWizard::kIdReport, "Result"}};
    for (const char* sprache : {"EN", "DE"}) {
        ScopedLanguageModule modul(QString::fromLatin1(sprache));
        ASSERT_NE(modul.Module(), nullptr);
        const bool de = QLatin1String(sprache) == QLatin1String("DE");
        for (const Fall& f : faelle) {
            for (const auto& [nKnopf, knopf] : knoepfe) {
                SCOPED_TRACE(std::string(sprache) + " \"" + f.typed + "\" " + knopf);
                CPshLgSichgWizard* wizard = Open(2);
                ASSERT_TRUE(wizard->GoToPage(7));
                wizard->GetParams().m_nVerfahren = 0;
                CEditLast* e = Page6()->Edit(CPgLgSichgPage6::kVorspannId);
                ASSERT_EQ(e->GetIntOr(-1), 250);
                wizardtest::Tippe(wizard, e, QString::fromLatin1(f.typed));
                m_boxes.Clear();
                wizardtest::Druecke(wizard, int(nKnopf));
                // Back is checked only for what the field refuses; the page's own check is for going on.
                if (!f.bBereich && nKnopf == CPshLgSichgWizard::kIdBack) {
                    EXPECT_EQ(wizard->ActiveIndex(), 6);
                    delete wizard;
                    continue;
                }
                EXPECT_EQ(wizard->ActiveIndex(), 7) << "the page stays";
                // A typed 0 is the field's empty value (no force): it shows as the empty field it
                // stands for, and the page's refusal names the range it needs.
                EXPECT_EQ(e->text(), f.bGenommen ? QString() : QString::fromLatin1(f.typed))
                    << "the typed text stays";
                EXPECT_EQ(wizard->GetParams().m_nVorspannkraft, f.bGenommen ? 0 : 250)
                    << "the settings keep their value";
                ASSERT_EQ(m_boxes.Records().size(), 1) << "told once";
                const QString text = m_boxes.Records()[0].html.text;
                if (f.bBereich)
                    EXPECT_TRUE(text.contains(de ? QStringLiteral("von 0 bis 99999 ")
                                                 : QStringLiteral("from 0 to 99999.")))
                        << text.toStdString();
                else
                    EXPECT_TRUE(text.contains(QString::fromStdString(LoadResString(458))) &&
                                text.contains(de ? QStringLiteral("von 1 bis 99999 ")
                                                 : QStringLiteral("from 1 to 99999.")))
                        << text.toStdString();
                EXPECT_EQ(Page6()->focusWidget(), e);
                delete wizard;
            }
        }
    }
}

TEST_F(ErgebnisTest, ResultPageShowsTheCalculationOfTheWorkingSettings)
{
    struct Fall
    {
        int nVerfahren;
        int nNorm;
    };
    CPshLgSichgWizard* wizard = Open(3);
    ASSERT_EQ(wizard->ActiveIndex(), 8);
    const CWizardParams vorher = m_a.pEinheit->m_Wizard;
    for (const Fall& f : {Fall{0, 0}, Fall{1, 0}, Fall{0, 1}, Fall{1, 1}, Fall{0, 2}, Fall{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "method " << f.nVerfahren << " set " << f.nNorm);
        CWizardParams& wp = wizard->GetParams();
        wp.m_nVerfahren = f.nVerfahren;
        wp.m_nNorm = f.nNorm;
        ASSERT_TRUE(SNormParams::GetStandard(f.nNorm, &wp.m_Norm));
        Page8()->RefreshHint(0);
        const QString shown = Page8()->HintHtml();
        // The same calculation on a copy of the working settings.
        CWizardParams kopie = wp;
        CLgspReport report(m_a.pDoc.get());
        report.SetFahrzeug(m_a.pFahrzeug);
        report.SetLadeeinheit(m_a.pEinheit);
        report.SetWizardParams(&kopie);
        std::string html;
        ASSERT_TRUE(report.WriteHtml("lgsp", false, 1, 400, true, &html));
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.toStdString(), html);
        // The unit keeps its own settings.
        EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nVerfahren, vorher.m_nVerfahren);
        EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nNorm, vorher.m_nNorm);
    }
    wizard->grab().save(Artifact(QStringLiteral("page8.png")));
}

// The unit's distances in the result, and so in the report, are measured from the edges of the usable
// load area, not from those of the load area: the table's head says so, in each language and method.
TEST_F(ErgebnisTest, ResultNamesTheEdgesItsDistancesAreMeasuredFrom)
{
    // Margins of 250 mm at the front and 150 mm at side A; the pallet (1200 x 800 mm) stands 1000 mm
    // behind the usable area's front and 850 mm from its side A.
    SNutzbareLF& lf = m_a.pFahrzeug->m_NutzLF;
    lf.m_dRand[0] = 0.25;
    lf.m_dRand[1] = 0.15;
    const QString abstaende = QStringLiteral("<td class=\"zahl\">1000</td><td class=\"zahl\">4750</td>"
                                             "<td class=\"zahl\">850</td><td class=\"zahl\">700</td>");
    for (const auto& [sprache, kopf] :
         {std::pair{"EN", "<th>Distance from the usable load area's edge</th>"},
          std::pair{"DE", "<th>Abstand vom Rand der nutzbaren Ladefläche</th>"}}) {
        ScopedLanguageModule modul(QString::fromLatin1(sprache));
        ASSERT_NE(modul.Module(), nullptr);
        CPshLgSichgWizard* wizard = Open(3);
        ASSERT_EQ(wizard->ActiveIndex(), 8);
        for (int nVerfahren : {0, 1}) {
            SCOPED_TRACE(testing::Message() << sprache << " method " << nVerfahren);
            wizard->GetParams().m_nVerfahren = nVerfahren;
            Page8()->RefreshHint(0);
            const QString shown = Page8()->HintHtml();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(kopf))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(abstaende)) << shown.toStdString();
        }
        delete wizard;
    }
}

TEST_F(ErgebnisTest, Message0x8044ShowsTheReportUnderItsTitle)
{
    CPshLgSichgWizard* wizard = Open(3);
    ASSERT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
    // A unit named by a load whose name holds markup: the title shows it as text.
    ASSERT_FALSE(m_a.pEinheit->GetLadungen().empty());
    tagLGINFO* pLadung = m_a.pEinheit->GetLadungen().front();
    ASSERT_NE(pLadung, nullptr);
    pLadung->m_strName = "Crate <A&B>";
    m_boxes.Clear();
    LgSichgPageEvent zeige(LgSichgPageEvent::kShowReportType);
    QCoreApplication::sendEvent(Page8(), &zeige);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    const auto& box = m_boxes.Records().front();
    ASSERT_TRUE(box.isHtml);
    EXPECT_EQ(box.html.captionId, 273);
    ASSERT_EQ(box.html.buttons.size(), 1);
    EXPECT_EQ(box.html.buttons.front().first, 668);
    Page8()->RefreshHint(0);
    const std::string titel = Page8()->BerichtTitel();
    EXPECT_NE(titel.find("Crate <A&B>"), std::string::npos) << titel;
    EXPECT_TRUE(box.html.text.startsWith(QStringLiteral("<h1>Load securing ")))
        << box.html.text.toStdString();
    EXPECT_NE(box.html.text.indexOf(QStringLiteral("Crate &lt;A&amp;B&gt;")), -1);
    const QString erwartet = QStringLiteral("<h1>") + QString::fromStdString(EscapeHtml(titel)) +
                             QStringLiteral("</h1>") + Page8()->HintHtml();
    EXPECT_EQ(box.html.text, erwartet);
}

TEST_F(ErgebnisTest, ClosingAfterTheResultKeepsTheWorkingSettingsInTheUnit)
{
    struct Fall
    {
        const char* name;
        bool bErgebnis;
        bool bUebernommen;
    };
    for (const Fall& f : {Fall{"result shown", true, true}, Fall{"closed before the result", false, false}}) {
        SCOPED_TRACE(f.name);
        SetUp();
        CPshLgSichgWizard* wizard = Open(0);
        wizard->GetParams().m_nZurrkraft = 1234;
        if (f.bErgebnis)
            wizard->SetErgebnisGezeigt();
        EXPECT_TRUE(wizard->CloseWizard(705));
        EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nZurrkraft, f.bUebernommen ? 1234 : 500);
        EXPECT_EQ(m_a.pDoc->IstGeaendert(), f.bUebernommen);
        delete m_wizard.data();
    }
}

TEST_F(ErgebnisTest, SettingsOfTheResultAreInTheVehicleFileAfterClosing)
{
    // Through the pages to the result, a setting changed on the way, then Close: the saved vehicle file
    // holds the unit with the settings worked out.
    CPshLgSichgWizard* wizard = Open(2);
    wizard->GetParams().m_nZurrkraft = 1234;
    wizard->GetParams().m_nVerfahren = 1;
    ASSERT_TRUE(wizard->GoToPage(7));
    ASSERT_TRUE(wizard->GoToPage(CPshLgSichgWizard::kResultPage));
    EXPECT_FALSE(Page8()->HintHtml().isEmpty());
    EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nZurrkraft, 500) << "the unit changes only on closing";
    EXPECT_TRUE(wizard->CloseWizard(705));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int nIndex = -1;
    std::unique_ptr<LockedFile> datei;
    ASSERT_TRUE(WriteFahrzeugToFile(m_a.pFahrzeug, dir.path().toStdString(), &nIndex, "truck.qor", &datei, 0,
                                    "truck"));
    const std::filesystem::path pfad = datei->GetPath();
    datei.reset();
    std::unique_ptr<CFahrzeug> gelesen = LoadFahrzeugFromFile(pfad, 0, nullptr, nullptr, false, nullptr);
    ASSERT_NE(gelesen, nullptr);
    ASSERT_NE(gelesen->GetQor(), nullptr);
    ASSERT_EQ(gelesen->GetQor()->GetLadeeinheiten().size(), 1u);
    const CWizardParams& wp = gelesen->GetQor()->GetLadeeinheiten().front()->m_Wizard;
    EXPECT_EQ(wp.m_nZurrkraft, 1234);
    EXPECT_EQ(wp.m_nVerfahren, 1);
}

TEST_F(ErgebnisTest, TheSecuredUnitIsDiscardedOnlyBeforeItsResultAndKeptAfterIt)
{
    // Reopened on the plan's secured unit (mode 2): until the result the close button discards after a
    // question; once the result was shown it closes as in every other mode, keeps the settings worked
    // out and writes nothing (this document cannot be saved: a save would be told).
    struct Fall
    {
        const char* name;
        bool bErgebnis;
    };
    for (const Fall& f : {Fall{"before the result", false}, Fall{"after the result", true}}) {
        SCOPED_TRACE(f.name);
        SetUp();
        m_a.pEinheit->m_bVorhanden = 1;
        CPshLgSichgWizard* wizard = Open(2);
        const CRibBtn* knopf = wizard->ButtonStrip()->FindButton(CPshLgSichgWizard::kIdClose);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(knopf->Caption().toStdString(), LoadResString(579));
        wizard->GetParams().m_nZurrkraft = 1234;
        if (f.bErgebnis) {
            ASSERT_TRUE(wizard->GoToPage(CPshLgSichgWizard::kResultPage));
            EXPECT_TRUE(wizard->IsErgebnisGezeigt());
        }
        EXPECT_EQ(knopf->Caption().toStdString(), LoadResString(f.bErgebnis ? 440 : 579));
        m_boxes.Clear();
        m_boxes.AddAnswer(668); // discard, when asked
        m_boxes.AddAnswer(668); // the save message
        CommandEvent close(CPshLgSichgWizard::kIdClose);
        QCoreApplication::sendEvent(wizard, &close);
        if (f.bErgebnis) {
            EXPECT_TRUE(m_boxes.Records().isEmpty());
            EXPECT_EQ(m_a.pEinheit->m_bVorhanden, 1);
            EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nZurrkraft, 1234);
        } else {
            ASSERT_EQ(m_boxes.Records().size(), 2);
            EXPECT_EQ(m_boxes.Records()[0].html.textId, 591);
            EXPECT_EQ(m_a.pEinheit->m_bVorhanden, 0);
            EXPECT_EQ(m_a.pEinheit->m_Wizard.m_nZurrkraft, 500) << "a discarded securing keeps nothing";
        }
        delete m_wizard.data();
    }
}

// The result page works the securing out without changing the unit: the unit gets the result only when
// the wizard keeps it, in one edit that marks the document, and then holds what the calculation straight
// into the unit gives (the vehicle's file record byte for byte), which a save brings back. A wizard that
// goes without keeping (its view goes with it) leaves the unit as it was and the document unmarked.
TEST_F(ErgebnisTest, TheResultPageChangesTheUnitOnlyWhenTheWizardKeepsIt)
{
    struct Fall
    {
        const char* name;
        int nVerfahren;
        int nQuerQuelle;
        bool bBehalten;
    };
    const Fall faelle[] = {
        {"over the unit to the lashing points, kept", 0, 0, true},
        {"over the unit to the lashing points, gone unkept", 0, 0, false},
        {"over the unit to the rails, kept", 0, 1, true},
        {"over the unit to the rails, gone unkept", 0, 1, false},
        {"direct lashing, kept", 1, 0, true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        RuesteAus(m_a);
        const std::vector<std::uint8_t> vorher = FahrzeugRecordBytes(m_a.pFahrzeug);
        ASSERT_FALSE(m_a.pDoc->IstGeaendert());
        CPshLgSichgWizard* wizard = Open(2);
        CWizardParams& wp = wizard->GetParams();
        wp.m_nVerfahren = f.nVerfahren;
        wp.m_nQuerQuelle = f.nQuerQuelle;
        wp.m_nVorspannkraft = 300;
        ASSERT_TRUE(wizard->GoToPage(7));
        ASSERT_TRUE(wizard->GoToPage(CPshLgSichgWizard::kResultPage));
        Page8()->RefreshHint(0);
        ASSERT_FALSE(Page8()->HintHtml().isEmpty());
        EXPECT_TRUE(FahrzeugRecordBytes(m_a.pFahrzeug) == vorher) << "the result page changed the unit";
        EXPECT_FALSE(m_a.pDoc->IstGeaendert());
        const SicherungsErgebnis* pGezeigt = Page8()->Report()->GetErgebnis();
        ASSERT_NE(pGezeigt, nullptr) << "the page works into a result of its own";
        int nPaareGezeigt = 0;
        const int nGezeigt = pGezeigt->GetZurrParameter(nullptr, nullptr, &nPaareGezeigt);

        // The same settings worked out straight into the unit of a vehicle built alike.
        fahrzeugtest::Sicherungsaufbau b = fahrzeugtest::BaueSicherungsaufbau();
        GurtDazu(*b.pFahrzeug);
        RuesteAus(b);
        CWizardParams kopie = wp;
        {
            CLgspReport report(b.pDoc.get());
            report.SetFahrzeug(b.pFahrzeug);
            report.SetLadeeinheit(b.pEinheit);
            report.SetWizardParams(&kopie);
            report.SammleZurrpunktPaare();
            ASSERT_TRUE(report.CalcLgsWerte());
            report.FindMaengel();
        }
        b.pEinheit->m_Wizard = kopie;
        b.pEinheit->m_Wizard.m_nNummer = b.pEinheit->GetId();
        const std::vector<std::uint8_t> berechnet = FahrzeugRecordBytes(b.pFahrzeug);
        ASSERT_FALSE(berechnet == vorher) << "the case works out nothing new";

        if (!f.bBehalten) {
            delete m_wizard.data();
            EXPECT_TRUE(FahrzeugRecordBytes(m_a.pFahrzeug) == vorher)
                << "a wizard gone unkept changed the unit";
            EXPECT_FALSE(m_a.pDoc->IstGeaendert());
            continue;
        }
        EXPECT_TRUE(wizard->CloseWizard(CPshLgSichgWizard::kIdClose));
        EXPECT_TRUE(m_a.pDoc->IstGeaendert());
        EXPECT_TRUE(FahrzeugRecordBytes(m_a.pFahrzeug) == berechnet)
            << "the kept unit is not the calculation's";
        int nPaare = 0;
        EXPECT_EQ(m_a.pEinheit->GetZurrParameter(nullptr, nullptr, &nPaare), nGezeigt);
        EXPECT_EQ(nPaare, nPaareGezeigt);

        // Saved, the vehicle worked out straight into its unit saved before as the same file (which names
        // its folder): the same bytes. Read again, every figure comes back (the axle loads are the sample
        // truck's, in the program's test).
        const QString ordner = dir.filePath(QString::number(&f - faelle));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const auto speichere = [&](CFahrzeug* pFahrzeug) {
            int nIndex = -1;
            std::unique_ptr<LockedFile> datei;
            EXPECT_TRUE(WriteFahrzeugToFile(pFahrzeug, ordner.toStdString(), &nIndex, "truck.qor", &datei, 0,
                                            "truck"));
            return datei ? datei->GetPath() : std::filesystem::path();
        };
        const std::filesystem::path pfadBerechnet = speichere(b.pFahrzeug);
        ASSERT_FALSE(pfadBerechnet.empty());
        const std::vector<std::uint8_t> dateiBerechnet = ReadBytes(pfadBerechnet);
        ASSERT_TRUE(std::filesystem::remove(pfadBerechnet));
        const std::filesystem::path pfad = speichere(m_a.pFahrzeug);
        ASSERT_EQ(pfad, pfadBerechnet);
        EXPECT_TRUE(ReadBytes(pfad) == dateiBerechnet) << "the file holds another unit than before";
        std::unique_ptr<CFahrzeug> gelesen = LoadFahrzeugFromFile(pfad, 0, nullptr, nullptr, false, nullptr);
        ASSERT_NE(gelesen, nullptr);
        ASSERT_NE(gelesen->GetQor(), nullptr);
        ASSERT_EQ(gelesen->GetQor()->GetLadeeinheiten().size(), 1u);
        const CLadeeinheit& le = *gelesen->GetQor()->GetLadeeinheiten().front();
        int nPaareGelesen = 0;
        EXPECT_EQ(le.GetZurrParameter(nullptr, nullptr, &nPaareGelesen), nGezeigt);
        EXPECT_EQ(nPaareGelesen, nPaareGezeigt);
        ASSERT_EQ(le.m_ZPPtrTupel.size(), m_a.pEinheit->m_ZPPtrTupel.size());
        for (std::size_t i = 0; i < le.m_ZPPtrTupel.size(); ++i) {
            const sZPPtrTupel& a = *le.m_ZPPtrTupel[i];
            const sZPPtrTupel& e = *m_a.pEinheit->m_ZPPtrTupel[i];
            EXPECT_EQ(a.m_nAktiv, e.m_nAktiv);
            ASSERT_TRUE(a.IsVollstaendig() && e.IsVollstaendig());
            EXPECT_DOUBLE_EQ(a.m_pZP1->m_dAbstandLaengs, e.m_pZP1->m_dAbstandLaengs);
            EXPECT_DOUBLE_EQ(a.m_pZP2->m_dAbstandQuer, e.m_pZP2->m_dAbstandQuer);
        }
        std::vector<int> codes, codesGelesen;
        for (const auto& m : m_a.pEinheit->m_Maengel)
            codes.push_back(m->m_nCode);
        for (const auto& m : le.m_Maengel)
            codesGelesen.push_back(m->m_nCode);
        EXPECT_EQ(codesGelesen, codes);
        const tagLGINFO& lg = *gelesen->GetQor()->GetLgInfos().front();
        EXPECT_DOUBLE_EQ(lg.m_dPosX, 1.0);
        EXPECT_DOUBLE_EQ(lg.m_dPosY, 0.85);
        delete m_wizard.data();
    }
}

TEST_F(ErgebnisTest, ResultPageOverTheRealViewEmbedsTheSketch)
{
    QTemporaryDir bilder;
    ASSERT_TRUE(bilder.isValid());
    const ProgramFolders vorher = GetProgramFolders();
    SetProgramFolders({vorher.program, bilder.path().toStdString()});
    {
        CQORLgSicherungView view(m_a.pDoc.get());
        view.resize(1200, 600);
        auto* wizard = new CPshLgSichgWizard(403, &view, 0);
        m_wizard = wizard;
        wizard->SetView(&view);
        wizard->SetStartMode(2);
        ASSERT_TRUE(wizard->Create());
        wizard->show();
        ASSERT_TRUE(wizard->GoToPage(CPshLgSichgWizard::kResultPage));
        const QString html = Page8()->HintHtml();
        const QString bmp = bilder.filePath(QStringLiteral("lgsp.bmp"));
        EXPECT_TRUE(QFile::exists(bmp));
        EXPECT_TRUE(html.contains(QStringLiteral("lgsp.bmp"))) << html.toStdString();
        EXPECT_EQ(QImage(bmp).size(), view.LetzteSnapshotGroesse());
        wizard->grab().save(Artifact(QStringLiteral("page8_sketch.png")));
        QImage(bmp).save(Artifact(QStringLiteral("page8_sketch_picture.png")));
        delete wizard;
    }
    SetProgramFolders(vorher);
}

TEST_F(ErgebnisTest, ReportCommandOnTheResultPageWritesTheReportAndHandsItToThePdfExport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Fall
    {
        const char* name;
        bool bBlockiert;
    };
    for (const Fall& f : {Fall{"written and exported", false}, Fall{"folder blocked by a file", true}}) {
        SCOPED_TRACE(f.name);
        m_boxes.Clear();
        CPshLgSichgWizard* wizard = Open(3);
        ASSERT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
        const QString ordner =
            dir.filePath(f.bBlockiert ? QStringLiteral("blocked") : QStringLiteral("Print"));
        if (f.bBlockiert) {
            QFile datei(ordner);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        Page8()->SetBerichtOrdner(ordner.toStdString());
        QStringList exportiert;
        Page8()->SetExport(
            [&](CQOR1Doc* pDoc, const QStringList& html, const QString& berichtOrdner, QWidget*) {
                EXPECT_EQ(pDoc, m_a.pDoc.get());
                EXPECT_EQ(berichtOrdner, ordner);
                exportiert = html;
                return true;
            });
        CommandEvent bericht(CPshLgSichgWizard::kIdReport);
        QCoreApplication::sendEvent(wizard, &bericht);
        EXPECT_EQ(wizard->ActiveIndex(), CPshLgSichgWizard::kResultPage);
        const std::string name = Page8()->BerichtName();
        EXPECT_EQ(name.rfind("Load securing '", 0), 0u) << name;
        EXPECT_NE(name.find("' Load unit [" + std::to_string(m_a.pEinheit->GetId()) + "]"), std::string::npos)
            << name;
        if (f.bBlockiert) {
            EXPECT_TRUE(exportiert.isEmpty());
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_TRUE(m_boxes.Records()[0].text.contains(QString::fromStdString(name)));
        } else {
            ASSERT_EQ(exportiert.size(), 1);
            EXPECT_EQ(exportiert[0],
                      ordner + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".html"));
            QFile datei(exportiert[0]);
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            const QByteArray html = datei.readAll();
            // The whole page of the working settings' result.
            EXPECT_TRUE(html.contains("<html") || html.contains("<HTML")) << html.left(200).toStdString();
            EXPECT_TRUE(m_boxes.Records().isEmpty());
        }
        delete m_wizard.data();
    }
}
