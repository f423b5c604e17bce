// The coefficients page: the standard offered by language, the limits of committed values, the user's
// set across standards and its file.
#include "FakeLgSicherungView.h"
#include "WizardTippen.h"

#include "loadsecuring/CPgLgSichgPage4.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/base/LockedFile.h"
#include "model/files/CustomNormParamsFile.h"
#include "tests/support/ScopedLanguageModule.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// How a typed entry leaves its field: Return, Tab, or one of the wizard's buttons.
enum class Weg
{
    kReturn,
    kTab,
    // This and the two values below leave the field by pressing one of the wizard's buttons
    // instead of a key.
    kNext,
    kBack,
    kResult,
};

// Gives each way a name for the SCOPED_TRACE messages. Every value other than the first four falls
// to "Result".
const char* WegName(Weg weg)
{
    switch (weg) {
    case Weg::kReturn:
        return "Return";
    case Weg::kTab:
        return "Tab";
    case Weg::kNext:
        return "Next";
    case Weg::kBack:
        return "Back";
    default:
        return "Result";
    }
}

// The standards, including the user's set and its file path, live in the fixture view's program
// run. Every test therefore sees only what it put there itself.
class Page4Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The user's set is saved into the temporary directory, which is removed with m_dir. The
        // language code starts empty so that each Open decides it.
        Normen().strDateiPfad = m_dir.filePath(QStringLiteral("CustomNormParams.ser"));
        Normen().strSprachCode.clear();
    }
    void TearDown() override
    {
        delete m_wizard.data();
        // SetWriteFault is called without an object. Any fault a test left behind is cleared here
        // so that it cannot reach later tests.
        LockedFile::SetWriteFault(std::nullopt);
        Normen().strDateiPfad.clear();
        Normen().strSprachCode.clear();
    }
    // Opens a wizard on the coefficients page (index 2) under the language code given, from `view`
    // (the fixture's when null).
    CPgLgSichgPage4* Open(const QString& code, FakeLgSicherungView* view = nullptr)
    {
        if (view == nullptr)
            view = &m_view;
        view->m_run.GetNormen().strSprachCode = code;
        m_wizard = new CPshLgSichgWizard(403, view, 0);
        m_wizard->SetView(view);
        m_wizard->SetStartMode(0);
        EXPECT_TRUE(m_wizard->Create());
        m_wizard->show();
        EXPECT_TRUE(m_wizard->GoToPage(2));
        return static_cast<CPgLgSichgPage4*>(m_wizard->GetPage(2));
    }
    // The standards the wizard keeps in the view's program run.
    ProgramRun::Normen& Normen() { return m_view.m_run.GetNormen(); }
    static CEditLast* Feld(CPgLgSichgPage4* page, int i)
    {
        // kFelder maps a coefficient index to its control id. Index i is the coefficient cI, as
        // the trace messages write it.
        return qobject_cast<CEditLast*>(ControlId::Find(page, CPgLgSichgPage4::kFelder[i]));
    }
    // Types `text` into the field key by key and leaves it `weg`.
    void Verlasse(CEditLast* e, const QString& text, Weg weg)
    {
        // Types text into the field key by key, then leaves the field by the chosen way.
        wizardtest::Tippe(m_wizard, e, text);
        // Cleared after typing and before leaving, so that only messages caused by leaving the
        // field are counted.
        m_boxes.Clear();
        if (weg == Weg::kReturn || weg == Weg::kTab)
            QTest::keyClick(e, weg == Weg::kReturn ? Qt::Key_Return : Qt::Key_Tab);
        else
            wizardtest::Druecke(m_wizard, weg == Weg::kNext   ? CPshLgSichgWizard::kIdNext
                                          : weg == Weg::kBack ? CPshLgSichgWizard::kIdBack
                                                              : CPshLgSichgWizard::kIdReport);
        // Several passes of the event loop let any work posted while leaving the field run before
        // the test looks at the result.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // This helper skips keys and focus: it sets the text and commits it at once. Unlike Verlasse,
    // it does not clear the message records.
    static void Tippe(CPgLgSichgPage4* page, int i, const QString& text)
    {
        CEditLast* edit = Feld(page, i);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        edit->CommitText(true);
    }

    // Declared first, so the directory and its files are destroyed last, after every other member.
    QTemporaryDir m_dir;
    EnglishModule m_module;
    ScriptedMessageBoxService m_boxes;
    // A value member: every Open without its own view reuses it, and its run carries the standards
    // from one wizard to the next.
    FakeLgSicherungView m_view;
    QPointer<CPshLgSichgWizard> m_wizard;
};

} // namespace

TEST_F(Page4Test, TheLanguageDecidesTheFirstStandard)
{
    struct Case
    {
        const char* code;
        int nNorm;
        bool bRadio0;
    };
    // Lower-case "de" gives standard 0 just like "DE", so the code is compared without regard to
    // case. EN and FR both start on standard 1.
    for (const Case& c :
         {Case{"DE", 0, true}, Case{"de", 0, true}, Case{"EN", 1, false}, Case{"FR", 1, false}}) {
        SCOPED_TRACE(c.code);
        CPgLgSichgPage4* page = Open(QString::fromLatin1(c.code));
        EXPECT_EQ(m_wizard->GetParams().m_nNorm, c.nNorm);
        // The control with id 1262 is visible only where standard 0 is offered.
        EXPECT_EQ(ControlId::Find(page, 1262)->isVisible(), c.bRadio0);
        // Where standard 0 is not offered, switching to it leaves m_nNorm unchanged.
        page->WechsleNorm(0);
        EXPECT_EQ(m_wizard->GetParams().m_nNorm, c.nNorm) << "the first standard only where it is offered";
        // Each language gets a fresh wizard through the next Open.
        delete m_wizard.data();
    }
}

// Every field of the user's set refuses a typed coefficient outside its range, however the field is
// left: the message names the range in the language's figures, the typed text stays for correction, and
// neither the working set nor the user's set changes. A figure inside the range is kept exactly.
TEST_F(Page4Test, TypedCoefficientsOutsideTheirRangeAreRefusedNamingIt)
{
    struct Fall
    {
        int nFeld;
        const char* en; // the range as the English message names it
        const char* de;
        std::vector<const char*> aussen; // typed with a point; German with a comma
        std::vector<const char*> innen;
    };
    // Each entry is a field index, its range in both languages, and texts typed outside and inside
    // that range. For example, field 5 refuses 0.99 and 2.5 but keeps 1 and 2. Field 8 starts at
    // 0, so -0.01 is refused while 0 is kept. Fields 4 and 9 are absent because they take no
    // typing (see the editable-fields test).
    const std::vector<Fall> felder = {
        {0, "from 0.10 to 1.00", "von 0,10 bis 1,00", {"0.05", "1.01"}, {"0.1", "1"}},
        {1, "from 0.10 to 1.00", "von 0,10 bis 1,00", {"0"}, {"0.65"}},
        {2, "from 0.10 to 1.00", "von 0,10 bis 1,00", {"2"}, {"0.35"}},
        {3, "from 0.10 to 1.00", "von 0,10 bis 1,00", {"1.5"}, {"0.7"}},
        {5, "from 1.00 to 2.00", "von 1,00 bis 2,00", {"0.99", "2.5"}, {"1", "2"}},
        {6, "from 1.00 to 10.00", "von 1,00 bis 10,00", {"0.5", "10.01"}, {"10"}},
        {7, "from 1.00 to 10.00", "von 1,00 bis 10,00", {"0.99"}, {"1.4"}},
        {8, "from 0.00 to 10.00", "von 0,00 bis 10,00", {"-0.01", "11"}, {"0"}},
    };
    // What every field refuses besides: a decimal far out, letters, a negative, 20 digits.
    const std::vector<const char*> immer = {"300.5", "12ab", "-5", "99999999999999999999"};
    const Weg wege[] = {Weg::kReturn, Weg::kTab, Weg::kNext, Weg::kBack, Weg::kResult};
    for (const char* sprache : {"EN", "DE"}) {
        const bool de = QLatin1String(sprache) == QLatin1String("DE");
        ScopedLanguageModule modul(QString::fromLatin1(sprache));
        ASSERT_NE(modul.Module(), nullptr);
        // German typing swaps the point for a comma, so "0.05" is typed as "0,05" and the range is
        // expected as "0,10".
        auto getippt = [de](const char* text) {
            QString t = QString::fromLatin1(text);
            return de ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
        };
        for (const Fall& f : felder) {
            CPgLgSichgPage4* page = Open(QString::fromLatin1(sprache));
            // Standard 2 is the user's set, the only one whose fields are enabled.
            ASSERT_TRUE(page->WechsleNorm(2));
            CEditLast* e = Feld(page, f.nFeld);
            ASSERT_TRUE(e->isEnabled());
            std::vector<const char*> aussen = f.aussen;
            // Each field tries its own outside values plus the common ones, each left in all five
            // ways.
            aussen.insert(aussen.end(), immer.begin(), immer.end());
            for (const char* typed : aussen)
                for (Weg weg : wege) {
                    SCOPED_TRACE(std::string(sprache) + " c" + std::to_string(f.nFeld) + " \"" + typed +
                                 "\" " + WegName(weg));
                    // Both the working value and the user's set are recorded before each try, so
                    // any change caused by the refusal would show.
                    const float fVorher = m_wizard->GetParams().m_Norm.m_fKoeff[f.nFeld];
                    const float fEigenerVorher = Normen().eigenerSatz->m_fKoeff[f.nFeld];
                    Verlasse(e, getippt(typed), weg);
                    EXPECT_EQ(m_wizard->ActiveIndex(), 2) << "the page stays";
                    EXPECT_TRUE(e->IsRefused());
                    EXPECT_EQ(e->text(), getippt(typed)) << "the typed text stays";
                    EXPECT_FLOAT_EQ(m_wizard->GetParams().m_Norm.m_fKoeff[f.nFeld], fVorher);
                    EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[f.nFeld], fEigenerVorher);
                    ASSERT_EQ(m_boxes.Records().size(), 1) << "told once";
                    const QString text = m_boxes.Records().front().html.text;
                    EXPECT_TRUE(text.contains(QString::fromUtf8(de ? f.de : f.en))) << text.toStdString();
                    // The message must also contain the field's own label text, read from its
                    // caption control.
                    EXPECT_TRUE(text.contains(ControlId::Find(page, CPgLgSichgPage4::kBeschriftungen[f.nFeld])
                                                  ->property("text")
                                                  .toString()))
                        << "the field is named: " << text.toStdString();
                    // Put back for the next entry.
                    e->SetFloat(fVorher);
                }
            // Inside values are left by Tab or Next only. Next succeeds and leaves index 2, so the
            // next round first returns to the page.
            for (const char* typed : f.innen)
                for (Weg weg : {Weg::kTab, Weg::kNext}) {
                    SCOPED_TRACE(std::string(sprache) + " c" + std::to_string(f.nFeld) + " \"" + typed +
                                 "\" " + WegName(weg));
                    if (m_wizard->ActiveIndex() != 2) {
                        ASSERT_TRUE(m_wizard->GoToPage(2));
                    }
                    Verlasse(e, getippt(typed), weg);
                    EXPECT_TRUE(m_boxes.Records().isEmpty());
                    // std::stof reads the point form from the table, so the expected value is the
                    // same in both languages. For example, "0,65" typed in German still expects
                    // 0.65f.
                    const float fGetippt = std::stof(typed);
                    EXPECT_FLOAT_EQ(m_wizard->GetParams().m_Norm.m_fKoeff[f.nFeld], fGetippt);
                    EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[f.nFeld], fGetippt);
                }
            // Each field gets a fresh wizard, so a refused entry cannot carry over to the next
            // field.
            delete m_wizard.data();
        }
    }
}

// The first standard's c5 is typed from 1.5: below it is refused, not raised.
TEST_F(Page4Test, TheFirstStandardsTransmissionFactorIsRefusedBelowItsRange)
{
    // Under DE the wizard starts on standard 0, whose c5 range begins at 1.50. A 1.2 is therefore
    // refused rather than raised to the lower limit.
    CPgLgSichgPage4* page = Open(QStringLiteral("DE"));
    ASSERT_EQ(m_wizard->GetParams().m_nNorm, 0);
    const float fVorher = m_wizard->GetParams().m_Norm.m_fKoeff[5];
    Tippe(page, 5, QStringLiteral("1.2"));
    EXPECT_TRUE(Feld(page, 5)->IsRefused());
    EXPECT_EQ(Feld(page, 5)->text(), QStringLiteral("1.2"));
    EXPECT_FLOAT_EQ(m_wizard->GetParams().m_Norm.m_fKoeff[5], fVorher);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records().front().html.text.contains(QStringLiteral("from 1.50 to 2.00")));
    Tippe(page, 5, QStringLiteral("1.5"));
    EXPECT_FALSE(Feld(page, 5)->IsRefused());
    EXPECT_FLOAT_EQ(m_wizard->GetParams().m_Norm.m_fKoeff[5], 1.5f);
    Normen().fNorm0C5 = 1.5f;
}

// A refused entry keeps the user's set and its file as they were: switching the standard and saving
// both wait for the entry's correction.
TEST_F(Page4Test, ARefusedEntryIsNeitherSavedNorLostByASwitch)
{
    // Saves 0.65 first, so the file has known bytes to compare against later.
    CPgLgSichgPage4* page = Open(QStringLiteral("EN"));
    ASSERT_TRUE(page->WechsleNorm(2));
    Tippe(page, 1, QStringLiteral("0.65"));
    ASSERT_TRUE(page->SpeichereEigenenSatz());
    const QByteArray gespeichert = [&] {
        QFile file(Normen().strDateiPfad);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(gespeichert.isEmpty());
    // An out-of-range entry makes the field refused while the committed 0.65 stays in the user's
    // set.
    Tippe(page, 1, QStringLiteral("300.5"));
    ASSERT_TRUE(Feld(page, 1)->IsRefused());
    m_boxes.Clear();
    // Saving while a field is refused fails, repeats the refusal message, and leaves both the set
    // and the file's bytes as they were.
    EXPECT_FALSE(page->SpeichereEigenenSatz());
    EXPECT_EQ(m_boxes.Records().size(), 1) << "the refusal is told again";
    EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[1], 0.65f);
    QFile file(Normen().strDateiPfad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), gespeichert);
    // The switch to standard 1 is refused: the standard stays 2, its radio stays checked, and the
    // typed text is kept for correction.
    EXPECT_FALSE(page->WechsleNorm(1));
    EXPECT_EQ(m_wizard->GetParams().m_nNorm, 2);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(page, CPgLgSichgPage4::kRadios[2]))->isChecked());
    EXPECT_EQ(Feld(page, 1)->text(), QStringLiteral("300.5"));
    EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[1], 0.65f);
}

TEST_F(Page4Test, TheEditedFirstStandardLastsForTheRunAndStaysInIt)
{
    SNormParams set0;
    ASSERT_TRUE(SNormParams::GetStandard(0, &set0));
    // Ensures the built-in c5 differs from 1.75, so reading 1.75 back can only come from the edit.
    ASSERT_NE(set0.m_fKoeff[5], 1.75f);
    CPgLgSichgPage4* page = Open(QStringLiteral("DE"));
    ASSERT_EQ(m_wizard->GetParams().m_nNorm, 0);
    Tippe(page, 5, QStringLiteral("1.75"));
    // The wizard is deleted, but the edited c5 survives in the view's run (fNorm0C5).
    delete m_wizard.data();

    // The next wizard of the run starts from the edited value.
    page = Open(QStringLiteral("DE"));
    EXPECT_FLOAT_EQ(Feld(page, 5)->GetFloat(), 1.75f);
    EXPECT_FLOAT_EQ(m_wizard->GetParams().m_Norm.m_fKoeff[5], 1.75f);
    delete m_wizard.data();

    // A wizard of another run has the built-in value, and its edits stay there.
    FakeLgSicherungView other;
    other.m_run.GetNormen().strDateiPfad = Normen().strDateiPfad;
    page = Open(QStringLiteral("DE"), &other);
    EXPECT_FLOAT_EQ(Feld(page, 5)->GetFloat(), set0.m_fKoeff[5]);
    Tippe(page, 5, QStringLiteral("1.9"));
    delete m_wizard.data();
    // Each run keeps its own edited c5: 1.75 here, and 1.9 in the other run.
    EXPECT_FLOAT_EQ(Normen().fNorm0C5.value_or(0.0f), 1.75f);
    EXPECT_FLOAT_EQ(other.m_run.GetNormen().fNorm0C5.value_or(0.0f), 1.9f);
}

TEST_F(Page4Test, FieldsAreEditableOnlyInTheUsersSetAndItsTypingSurvivesASwitch)
{
    // The fields say whether they are typed in as the page shows and as the standard changes, not only
    // at the next idle pass.
    CPgLgSichgPage4* page = Open(QStringLiteral("EN"));
    EXPECT_FALSE(Feld(page, 0)->isEnabled());
    page->WechsleNorm(2);
    EXPECT_TRUE(Feld(page, 0)->isEnabled());
    page->WechsleNorm(1);
    EXPECT_FALSE(Feld(page, 0)->isEnabled());
    page->WechsleNorm(2);
    // Under the user's set, c4 is read-only as well as disabled.
    EXPECT_TRUE(Feld(page, 4)->isReadOnly());
    // c4 and c9 take no typing under any standard: they are greyed as their neighbours are.
    for (int nNorm : {1, 2}) {
        page->WechsleNorm(nNorm);
        for (int i : {4, 9})
            EXPECT_FALSE(Feld(page, i)->isEnabled()) << "c" << i << " under standard " << nNorm;
    }
    // The built-in set has no c4 and c9: they say so.
    page->WechsleNorm(1);
    // Standard 1 has a value for c4 (0.6), while the user's set shows "n/a" for both c4 and c9.
    EXPECT_FLOAT_EQ(Feld(page, 4)->GetFloat(), 0.6f);
    for (int i : {4, 9}) {
        page->WechsleNorm(2);
        EXPECT_EQ(Feld(page, i)->text(), QStringLiteral("n/a")) << "c" << i;
    }
    // 0.7 typed into the user's set is kept when switching to standard 1 and back, while standard
    // 1 shows its own 0.8.
    Tippe(page, 0, QStringLiteral("0.7"));
    page->WechsleNorm(1);
    EXPECT_FLOAT_EQ(Feld(page, 0)->GetFloat(), 0.8f) << "the second standard's own value";
    page->WechsleNorm(2);
    EXPECT_FLOAT_EQ(Feld(page, 0)->GetFloat(), 0.7f);
}

TEST_F(Page4Test, TheUsersSetSurvivesARestartAndAFailedSaveLosesNothing)
{
    CPgLgSichgPage4* page = Open(QStringLiteral("EN"));
    page->WechsleNorm(2);
    Tippe(page, 1, QStringLiteral("0.65"));
    // A committed edit marks the user's set as changed, and a successful save clears the mark.
    ASSERT_TRUE(Normen().bEigenerSatzGeaendert);
    EXPECT_TRUE(page->SpeichereEigenenSatz());
    EXPECT_FALSE(Normen().bEigenerSatzGeaendert);
    const std::filesystem::path path = Normen().strDateiPfad.toStdString();
    // The size of the good file, compared after the failed save to show the old file was kept.
    const auto saved = std::filesystem::file_size(path);

    // A failed save says so, keeps the mark and the old file.
    Tippe(page, 1, QStringLiteral("0.75"));
    // The write fault is installed only around this one save and removed right after it, so later
    // writes are not affected.
    LockedFile::SetWriteFault(LockedFile::WriteFault{4, LockedFile::WriteFault::Action::Fail, {}});
    EXPECT_FALSE(page->SpeichereEigenenSatz());
    LockedFile::SetWriteFault(std::nullopt);
    EXPECT_TRUE(Normen().bEigenerSatzGeaendert);
    ASSERT_FALSE(m_boxes.Records().isEmpty());
    EXPECT_TRUE(m_boxes.Records().back().html.text.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(std::filesystem::file_size(path), saved);

    // The next run reads what was saved.
    Normen().eigenerSatz = SNormParams();
    page->OnFirstActivate();
    EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[1], 0.65f);
    EXPECT_TRUE(
        m_wizard->grab().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/wizard_page4.png")));
}

TEST_F(Page4Test, ADamagedFileGivesTheFirstSetWithANoticeAndStaysAsItIs)
{
    // Thirteen fixed bytes are written to the file. The test needs only that the page cannot read
    // them and leaves them untouched.
    const QByteArray damaged("\xFF\xFF\x03\x00\x0BSNormPar", 13);
    {
        QFile file(Normen().strDateiPfad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // A user's set already in the run, with c0 at 0.3, must give way to standard 0's values once
    // reading fails.
    SNormParams vorher;
    vorher.m_fKoeff[0] = 0.3f;
    Normen().eigenerSatz = vorher;
    CPgLgSichgPage4* page = Open(QStringLiteral("EN"));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_TRUE(m_boxes.Records().front().html.text.contains(QStringLiteral("could not be read")));
    SNormParams set0;
    ASSERT_TRUE(SNormParams::GetStandard(0, &set0));
    for (int i = 0; i < SNormParams::kAnzahl; ++i)
        EXPECT_FLOAT_EQ(Normen().eigenerSatz->m_fKoeff[i], set0.m_fKoeff[i]) << "c" << i;
    // The fallback set is not marked as changed, and at the end the file still holds exactly the
    // damaged bytes.
    EXPECT_FALSE(Normen().bEigenerSatzGeaendert);
    page->WechsleNorm(2);
    EXPECT_FLOAT_EQ(Feld(page, 3)->GetFloat(), set0.m_fKoeff[3]);
    QFile file(Normen().strDateiPfad);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(Page4Test, TheHintTellsHowToKeepTheUsersSetOnlyWhileItIsChosen)
{
    CPgLgSichgPage4* page = Open(QStringLiteral("EN"));
    // Going back to standard 1 checks that the block is hidden again after having been shown.
    for (int nNorm : {1, 2, 1}) {
        SCOPED_TRACE(nNorm);
        page->WechsleNorm(nNorm);
        const QString html = page->HintHtml();
        EXPECT_TRUE(html.contains(QStringLiteral("Standard and coefficients")));
        // No "<!--$" remains: every template placeholder has been replaced.
        EXPECT_FALSE(html.contains(QStringLiteral("<!--$"))) << html.toStdString();
        const int own = html.indexOf(QStringLiteral("Your own set"));
        ASSERT_GT(own, 0);
        // The last div opening before "Your own set" is the block holding it. Its first 32
        // characters include the class attribute, which contains "invisible" under every standard
        // except 2.
        const int block = html.lastIndexOf(QStringLiteral("<div class=\""), own);
        EXPECT_EQ(html.mid(block, 32).contains(QStringLiteral("invisible")), nNorm != 2);
    }
}
