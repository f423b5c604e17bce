// The small editing forms: their ranges and checks as tables, and each form driven through its fields.
#include "catalogue/CDlgAddZLs.h"
#include "catalogue/CDlgBemerkungenFhzg.h"
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgDsr.h"
#include "catalogue/CDlgEditGewicht.h"
#include "catalogue/CDlgKombiNeu.h"
#include "catalogue/CDlgLadung.h"
#include "catalogue/CDlgLgRename.h"
#include "catalogue/CDlgLgUeberstand.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CDlgTooltipAddMultiLg.h"
#include "catalogue/CDlgTooltipLgAusrichten.h"
#include "catalogue/CDlgZL.h"
#include "catalogue/FigurFeld.h"

#include "FormTestSupport.h"
#include "tests/support/GebundeneFelder.h"

#include "model/plan/NutzbareFlaeche.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "platform/ResourceModule.h"
#include "ui/CEditLast.h"
#include "ui/FieldRange.h"
#include "ui/NumberRefusal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QValidator>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

class SmallFormsTest : public FormTest
{
};

// A refused entry: the field keeps the text and holds no value from it, and the message names the range.
void ErwarteAbgelehnt(CEditLast* feld, const QString& text, const QString& bereich)
{
    EXPECT_TRUE(feld->IsRefused());
    EXPECT_EQ(feld->text(), text);
    // Only a substring of the message is checked, so the message may have more words around the
    // range. On a failure, the whole message is written to the test output.
    EXPECT_TRUE(feld->RefusalMessage().contains(bereich)) << feld->RefusalMessage().toStdString();
}

TEST_F(SmallFormsTest, OverhangRefusesWhatLiesBeyondItsBoundAndWarnsOfFourZerosOnlyWhenAsked)
{
    // One typed entry: the border whose field gets the text, the text itself, and the range the
    // refusal must quote.
    struct Fall
    {
        Rand feld;
        const char* text;
        const char* bereich; // null: taken
    };
    CDlgLgUeberstand dlg;
    // m_dWerte is scaled by 1000 in the fields: a front overhang of 0.5 shows as 500, which the
    // next check confirms.
    dlg.m_dWerte = {0.5, 0.0, 0.0, 0.0};
    dlg.InitDialog();
    EXPECT_EQ(dlg.Feld(Rand::kVorn)->GetFloat(), 500.0f);
    // Nothing is brought to the bound: an overhang beyond it, or below 0, is refused with the range and
    // the field keeps what it held.
    for (const Fall& f :
         {Fall{Rand::kVorn, "3000", "from 0 to 2000"}, Fall{Rand::kVorn, "-5", "from 0 to 2000"},
          Fall{Rand::kVorn, "1999", nullptr}, Fall{Rand::kHinten, "6000", "from 0 to 5000"},
          Fall{Rand::kSeiteB, "5001", "from 0 to 5000"}, Fall{Rand::kSeiteA, "6000", "from 0 to 5000"},
          Fall{Rand::kSeiteA, "5000", nullptr}}) {
        // Traces the border's number and the text, so a failing case can be told apart from the
        // others in the table.
        SCOPED_TRACE(std::to_string(static_cast<int>(f.feld)) + " " + f.text);
        // Kept so the test can show that a refusal leaves the held value exactly as it was.
        const float vorher = dlg.Feld(f.feld)->GetFloat();
        Tippe(&dlg, CDlgLgUeberstand::IdVon(f.feld), QString::fromLatin1(f.text));
        if (f.bereich) {
            ErwarteAbgelehnt(dlg.Feld(f.feld), QString::fromLatin1(f.text), QString::fromLatin1(f.bereich));
            EXPECT_EQ(dlg.Feld(f.feld)->Value().f, vorher);
            // Writes the held value back, so the refused text does not carry into the next case or
            // into the OK below.
            dlg.Feld(f.feld)->SetFloat(vorher);
        } else {
            // A taken entry is held as typed. For example, "1999" gives 1999.0 and "5000" gives
            // 5000.0, the top of side A's range.
            EXPECT_EQ(dlg.Feld(f.feld)->GetFloat(), QString::fromLatin1(f.text).toFloat());
        }
    }
    // The entries last taken were front 1999 and side A 5000. Every rear and side B entry was
    // refused, so those stay at 0.
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // OK divides by 1000: front 1999 becomes 1.999, and side A's 5000 becomes 5.0 at index 3.
    EXPECT_DOUBLE_EQ(dlg.m_dWerte[0], 1.999);
    EXPECT_DOUBLE_EQ(dlg.m_dWerte[3], 5.0);

    // A fresh form with all four overhangs at zero is tried twice. Without the warning flag, OK
    // accepts and shows no box. With the flag, OK shows exactly one box and the form is not
    // accepted.
    for (bool warnen : {false, true}) {
        SCOPED_TRACE(warnen);
        // The box record is emptied each pass, so the count checked below belongs to this form
        // only.
        boxes.Clear();
        CDlgLgUeberstand null;
        null.m_bNullWarnung = warnen;
        null.InitDialog();
        Befehl(&null, CDlgBase::kIdOk);
        EXPECT_EQ(null.result() == QDialog::Accepted, !warnen);
        ASSERT_EQ(boxes.Records().size(), warnen ? 1 : 0);
        if (warnen) {
            EXPECT_EQ(boxes.Records().back().caption, ResText(88));
            EXPECT_EQ(boxes.Records().back().text, ResText(87));
        }
    }
    // The static check reaches the same all-zero case without building a form. With the warning
    // asked for, the field it points at is side A's.
    const FormAblehnung a = CDlgLgUeberstand::Pruefe({0.0, 0.0, 0.0, 0.0}, true);
    EXPECT_EQ(a.nFeld, CDlgLgUeberstand::IdVon(Rand::kSeiteA));
}

// The field standing beside the label of the text in the form's row, or null.
CEditLast* FeldNebenLabel(QWidget* dialog, const QString& label)
{
    // Matches a label by its exact text. It then takes the first field whose rectangle covers the
    // point at the field's horizontal centre and the label's vertical centre, and that starts to
    // the right of the label. If several labels share the text, the first label with such a field
    // wins.
    for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->text() == label)
            for (CEditLast* feld : dialog->findChildren<CEditLast*>())
                if (feld->geometry().contains(feld->geometry().center().x(), l->geometry().center().y()) &&
                    feld->geometry().left() > l->geometry().left())
                    return feld;
    // Reached when no label has the text, or when no field stands to the right of any label that
    // does.
    return nullptr;
}

// The overhang typed under a border's label is the overhang of that border for the vehicle: a load may
// stand past that border by as much, and past no other.
TEST_F(SmallFormsTest, OverhangFormFilledByItsLabelsSetsTheBorderEachNames)
{
    struct Fall
    {
        const char* sprache;
        const char* label;
        // How far past the usable area's front, side A, rear and side B a load may stand, in mm, with
        // 400 under the label (the margin the border frees counts as well).
        int nVorn, nSeiteA, nHinten, nSeiteB;
    };
    const Fall faelle[] = {
        {"EN", "Front:", 400, 0, 0, 0},  {"EN", "Side A:", 0, 400, 0, 0},  {"EN", "Rear:", 0, 0, 400, 0},
        {"EN", "Side B:", 0, 0, 0, 400}, {"DE", "Vorn:", 400, 0, 0, 0},    {"DE", "Seite A:", 0, 400, 0, 0},
        {"DE", "Hinten:", 0, 0, 400, 0}, {"DE", "Seite B:", 0, 0, 0, 400},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.sprache) + " " + fall.label);
        // Loads the language module from the application's directory. The scoped object below
        // stays alive for the rest of the pass, so the form is built while that module is active.
        const std::unique_ptr<ResourceModule> modul = ResourceModule::Load(
            QString::fromLatin1(fall.sprache), QCoreApplication::applicationDirPath(), nullptr);
        ASSERT_TRUE(modul);
        const ScopedDialogTemplateModule aktiv(modul.get());
        CDlgLgUeberstand dlg;
        dlg.InitDialog();
        // The field is found by its place beside the translated label, not by its id. A label
        // shown in the wrong row therefore fails here.
        CEditLast* feld = FeldNebenLabel(&dlg, QString::fromUtf8(fall.label));
        ASSERT_NE(feld, nullptr);
        // The text is set directly and then committed, so the field holds 400 before OK reads it.
        feld->setText(QStringLiteral("400"));
        feld->CommitText(false);
        Befehl(&dlg, CDlgBase::kIdOk);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);

        std::unique_ptr<CFahrzeug> f = Beispiel(QStringLiteral("LKW"));
        ASSERT_TRUE(f);
        // Placing margins in metres: front 0.2, side A 0.05, rear 0.1, side B 0.05. These are the
        // extra 200, 50, 100 and 50 mm that the expectations below add to the typed 400.
        f->m_NutzLF.m_dRand[0] = 0.2;
        f->m_NutzLF.m_dRand[1] = 0.05;
        f->m_NutzLF.m_dRand[2] = 0.1;
        f->m_NutzLF.m_dRand[3] = 0.05;
        f->SetUeberstaende(nullptr, false);
        // The allowed area from the load area's front and side A (plan coordinates start at the placing
        // margins' corner, which a freed front or side A moves).
        const auto amFahrzeug = [&f] {
            const SErlaubteFlaeche a = GetErlaubteFlaeche(*f);
            const double x = f->GetRandabstand(0), y = f->GetRandabstand(1);
            return SErlaubteFlaeche{a.xmin + x, a.ymin + y, a.xmax + x, a.ymax + y};
        };
        const SErlaubteFlaeche vorher = amFahrzeug();
        // Copied into a plain array of four, which is what AenderUeberstaende is given.
        double werte[4] = {dlg.m_dWerte[0], dlg.m_dWerte[1], dlg.m_dWerte[2], dlg.m_dWerte[3]};
        ASSERT_TRUE(AenderUeberstaende(*f, werte, true));
        const SErlaubteFlaeche a = amFahrzeug();
        // Rounds metres to whole millimetres, so rounding noise in the differences cannot break
        // the equality checks.
        const auto mm = [](double d) { return static_cast<int>(std::lround(d * 1000.0)); };
        // Worked case, Front 400: the front edge moves out by 400 + 200 = 600 mm, and the other
        // three edges do not move. A zero border expects no shift at all.
        EXPECT_EQ(mm(vorher.xmin - a.xmin), fall.nVorn == 0 ? 0 : fall.nVorn + 200);
        EXPECT_EQ(mm(vorher.ymin - a.ymin), fall.nSeiteA == 0 ? 0 : fall.nSeiteA + 50);
        EXPECT_EQ(mm(a.xmax - vorher.xmax), fall.nHinten == 0 ? 0 : fall.nHinten + 100);
        EXPECT_EQ(mm(a.ymax - vorher.ymax), fall.nSeiteB == 0 ? 0 : fall.nSeiteB + 50);
    }
}

// Every field of the overhang form, the usable-area form and the align popup takes the range of the
// figure it is bound to from that figure's one description, border by border.
TEST_F(SmallFormsTest, EveryFormFieldTakesTheRangeOfItsFiguresDescription)
{
    // A field with no range, or a missing field, gives (-1, -1). In a failure, such a field shows
    // up as that pair.
    const auto bereich = [](const CEditLast* feld) {
        const std::optional<NumberRange> r = feld ? feld->Range() : std::nullopt;
        return r ? std::make_pair(r->first, r->second) : std::make_pair(-1.0, -1.0);
    };
    const auto erwartet = [](Figur e, Rand r) {
        // Described with no vehicle for one border. Only the minimum and maximum of its range are
        // compared.
        const WertBereich b = BeschreibeFigur(e, nullptr, r).bereich;
        return std::make_pair(b.dMin, b.dMax);
    };
    CDlgLgUeberstand ueber;
    ueber.InitDialog();
    CDlgNutzbareLF nutz;
    nutz.InitDialog();
    // Overhang fields are looked up by border. The usable-area form's fields are found by a
    // group's first id plus the border's index: three groups of four fields.
    for (Rand r : kAlleRaender) {
        SCOPED_TRACE(static_cast<int>(r));
        EXPECT_EQ(bereich(ueber.Feld(r)), erwartet(Figur::kUeberstand, r));
        const int k = static_cast<int>(r);
        EXPECT_EQ(bereich(nutz.Feld(CDlgNutzbareLF::kIdLaengen + k)), erwartet(Figur::kNutzbareLFRand, r));
        EXPECT_EQ(bereich(nutz.Feld(CDlgNutzbareLF::kIdRaster + k)), erwartet(Figur::kNutzbareLFRaster, r));
        EXPECT_EQ(bereich(nutz.Feld(CDlgNutzbareLF::kIdWerte + k)), erwartet(Figur::kNutzbareLFUnnutzbar, r));
    }
    QWidget besitzer;
    CDlgTooltipLgAusrichten ausrichten(&besitzer, nullptr);
    // The align popup has a single distance field. It is compared with its figure's description at
    // the front border.
    EXPECT_EQ(bereich(ausrichten.AbstandFeld()), erwartet(Figur::kAusrichtAbstand, Rand::kVorn));
    // Each figure is named by a text of both language modules.
    for (const char* sprache : {"EN", "DE"}) {
        const std::unique_ptr<ResourceModule> modul = ResourceModule::Load(
            QString::fromLatin1(sprache), QCoreApplication::applicationDirPath(), nullptr);
        ASSERT_TRUE(modul);
        const ScopedDialogTemplateModule aktiv(modul.get());
        // In each language, every figure's name text must load and not be empty. Where the
        // description gives a unit U, the name must contain "(U)".
        for (Figur e : kAlleFiguren) {
            SCOPED_TRACE(std::string(sprache) + " " + std::to_string(static_cast<int>(e)));
            const FigurBeschreibung b = BeschreibeFigur(e, nullptr);
            const std::string name = LoadResString(b.nName);
            EXPECT_FALSE(name.empty());
            if (*b.pEinheit) {
                EXPECT_NE(name.find(std::string("(") + b.pEinheit + ")"), std::string::npos) << name;
            }
        }
    }
}

// Every number field of the vehicle's and the plan's forms, of the new combination's form and of the
// load-unit editor is bound to a figure and takes its range from that figure's description: a field
// bound to none, or with a range of its own, fails here. A plain line edit is a number field unless its
// form keeps a name or a folder in it. The form-fit item editor's fields are walked with its own tests.
TEST_F(SmallFormsTest, EveryNumberFieldOfTheFormsIsBoundToADescribedFigure)
{
    QWidget besitzer;
    CDlgLgUeberstand ueber;
    CDlgNutzbareLF nutz;
    CDlgZL zl;
    CDlgDataOnNewFzg neu;
    CDlgEditGewicht masse;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The combination form is built over folders below a temporary directory. QTemporaryDir
    // removes that directory when the test ends.
    CDlgKombiNeu kombi(VehicleFolders::Below(ordner.path() + QLatin1Char('/')));
    tagItemData einheit;
    const std::filesystem::path basis = ordner.path().toStdString();
    // The load-unit editor gets its four catalogue folders under the same temporary directory.
    CDlgLadung ladung(einheit, 1, CatalogueFolders{basis / "lu", basis / "fsm", basis / "pic", basis / "s"});
    // Only the forms built on CDlgBase are initialised here. The two popups are used as
    // constructed.
    for (CDlgBase* dlg : std::initializer_list<CDlgBase*>{&ueber, &nutz, &zl, &neu, &masse, &kombi, &ladung})
        dlg->InitDialog();
    CDlgTooltipLgAusrichten ausrichten(&besitzer, nullptr);
    CDlgTooltipAddMultiLg mehrere(&besitzer, nullptr);
    // These line edits hold names or a folder, so the walk must skip them and not treat them as
    // number fields.
    QList<const QWidget*> textFelder;
    for (int id :
         {CDlgKombiNeu::kIdZugName, CDlgKombiNeu::kIdAnhName, CDlgKombiNeu::kIdName, CDlgKombiNeu::kIdFolder})
        textFelder.append(ControlId::Find(&kombi, id));
    textFelder.append(ladung.Field(CDlgLadung::kIdName));
    textFelder.append(ControlId::Find(&neu, CDlgDataOnNewFzg::kIdName));
    // The same counter goes to every walk. The check at the end guards against a walk that quietly
    // finds no fields.
    int nFelder = 0;
    for (QWidget* form : std::initializer_list<QWidget*>{&ueber, &nutz, &zl, &neu, &masse, &ausrichten,
                                                         &mehrere, &kombi, &ladung}) {
        PruefeGebundeneFelder(*form, textFelder, nFelder);
        // A fatal assertion inside the helper only returns from the helper, so the test checks for
        // it and stops here itself.
        if (HasFatalFailure())
            return;
    }
    // 34 is a floor, not an exact count, so adding a bound field to a form does not break this
    // test.
    EXPECT_GE(nFelder, 34) << "the walk reached the forms' fields";
}

TEST_F(SmallFormsTest, MassFormRefusesWhatLiesOutsideItsLimitsAndAnEmptyField)
{
    {
        // The plan's dialog for several loads takes the one bound of a load's mass.
        CDlgEditGewicht dlg;
        dlg.m_dMasse = 1.2;
        dlg.InitDialog();
        // With no limits set, 40001 is taken, and so is the bound 99990 itself, which shows the
        // bound is inclusive.
        for (const char* text : {"99990", "40001"}) {
            SCOPED_TRACE(text);
            Tippe(&dlg, CDlgEditGewicht::kIdMasse, QString::fromLatin1(text));
            EXPECT_FALSE(dlg.Feld()->IsRefused());
            EXPECT_EQ(dlg.Feld()->GetDouble(), QString::fromLatin1(text).toDouble());
        }
        // One above the bound is refused with the field's full range.
        Tippe(&dlg, CDlgEditGewicht::kIdMasse, QStringLiteral("99991"));
        ErwarteAbgelehnt(dlg.Feld(), QStringLiteral("99991"), QStringLiteral("from 0 to 99990"));
    }
    CDlgEditGewicht dlg;
    dlg.m_dMasse = 1.2;
    // The mass and its limits are scaled by 1000 in the field: limits of 0.5 and 2.0 read as 500
    // and 2000, and the mass 1.2 shows as 1200.
    dlg.m_dUntergrenze = 0.5;
    dlg.m_dObergrenze = 2.0;
    dlg.InitDialog();
    EXPECT_EQ(dlg.Feld()->text(), QStringLiteral("1200"));
    // Nothing is clamped: a mass outside is refused and the text stays for correction.
    for (const char* text : {"100", "5000", "750.5"}) {
        SCOPED_TRACE(text);
        Tippe(&dlg, CDlgEditGewicht::kIdMasse, QString::fromLatin1(text));
        ErwarteAbgelehnt(dlg.Feld(), QString::fromLatin1(text), QStringLiteral("from 500 to 2000"));
    }
    boxes.Clear();
    // OK while the field holds the refused 750.5 must leave the form open.
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_NE(dlg.result(), QDialog::Accepted) << "a refused entry is not taken";
    Tippe(&dlg, CDlgEditGewicht::kIdMasse, QStringLiteral("750"));
    EXPECT_EQ(dlg.Feld()->GetDouble(), 750.0);
    boxes.Clear();
    // Empties the field to reach the empty-field check on OK. That check shows one error box
    // rather than a refusal in the field.
    dlg.Feld()->SetText(std::nullopt);
    Befehl(&dlg, CDlgBase::kIdOk);
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().caption, ResText(263));
    EXPECT_EQ(boxes.Records().back().text, ResText(253) + QLatin1Char('!'));
    EXPECT_EQ(boxes.Records().back().icon, IMessageBoxService::Icon::Error);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    Tippe(&dlg, CDlgEditGewicht::kIdMasse, QStringLiteral("900"));
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // 900 in the field comes back as 0.9 in m_dMasse.
    EXPECT_DOUBLE_EQ(dlg.m_dMasse, 0.9);
}

TEST_F(SmallFormsTest, NamesOfBlanksAreRefusedAndPathCharactersKeptOut)
{
    struct Fall
    {
        const char* name;
        bool gut;
    };
    // Empty names and names of only spaces or tabs fail both checks. A name with spaces around it
    // passes.
    const Fall faelle[] = {{"", false}, {"   ", false}, {"\t ", false}, {" Box 1 ", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString name = QString::fromLatin1(f.name);
        // The new-vehicle check is called with the same two flags in every case.
        EXPECT_EQ(!CDlgLgRename::Pruefe(name).Abgelehnt(), f.gut);
        EXPECT_EQ(!CDlgDataOnNewFzg::Pruefe(name, false, true).Abgelehnt(), f.gut);
    }
    // The two forms refuse an empty name with different texts. Only the rename form's text ends
    // with "!".
    EXPECT_EQ(CDlgLgRename::Pruefe(QString()).text, ResText(79) + QLatin1Char('!'));
    EXPECT_EQ(CDlgDataOnNewFzg::Pruefe(QString(), false, true).text, ResText(262));

    CDlgLgRename rename;
    rename.m_strName = QStringLiteral("Palette");
    rename.InitDialog();
    EXPECT_EQ(rename.windowTitle(), ResText(33075) + QStringLiteral(": ") + ResText(33079));
    EXPECT_EQ(rename.Feld()->text(), QStringLiteral("Palette"));
    // A name that is blank after trimming makes OK show one error box and leaves the form open.
    rename.Feld()->setText(QStringLiteral("  "));
    Befehl(&rename, CDlgBase::kIdOk);
    EXPECT_NE(rename.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().icon, IMessageBoxService::Icon::Error);
    rename.Feld()->setText(QStringLiteral(" Kiste "));
    Befehl(&rename, CDlgBase::kIdOk);
    EXPECT_EQ(rename.result(), QDialog::Accepted);
    // Outer spaces are trimmed before the name is stored: " Kiste " is kept as "Kiste".
    EXPECT_EQ(rename.m_strName, QStringLiteral("Kiste"));

    CDlgDataOnNewFzg neu;
    neu.InitDialog();
    // Control 1014 is the new-vehicle form's name line; the name typed there comes back in
    // m_strName in a later test.
    for (QLineEdit* feld : {rename.Feld(), qobject_cast<QLineEdit*>(ControlId::Find(&neu, 1014))}) {
        ASSERT_NE(feld->validator(), nullptr);
        QString text = QStringLiteral("a\\b|c?d");
        // fixup removes the backslash, the bar and the question mark: "a\\b|c?d" becomes "abcd".
        feld->validator()->fixup(text);
        EXPECT_EQ(text, QStringLiteral("abcd"));
    }
}

TEST_F(SmallFormsTest, ReturnInTheMassAndRenameFieldsIsOk)
{
    // Neither form has a default button in its strip: Return in the field takes the entry as OK does,
    // and a refused entry keeps the form open.
    CDlgEditGewicht masse;
    masse.m_dMasse = 1.2;
    masse.m_dObergrenze = 2.0;
    masse.InitDialog();
    masse.show();
    // Return on the unchanged field showing 1200 accepts the form and keeps the mass at 1.2.
    QTest::keyClick(masse.Feld(), Qt::Key_Return);
    EXPECT_EQ(masse.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(masse.m_dMasse, 1.2);

    CDlgEditGewicht zuViel;
    zuViel.m_dObergrenze = 2.0;
    zuViel.InitDialog();
    zuViel.show();
    // 2500 is above the upper bound of 2000, so Return leaves the form unaccepted and still
    // visible.
    zuViel.Feld()->setText(QStringLiteral("2500"));
    QTest::keyClick(zuViel.Feld(), Qt::Key_Return);
    EXPECT_NE(zuViel.result(), QDialog::Accepted);
    EXPECT_TRUE(zuViel.isVisible());
    zuViel.Feld()->setText(QStringLiteral("1750"));
    // Keypad Enter is taken the same way as Return: 1750 in the field gives 1.75.
    QTest::keyClick(zuViel.Feld(), Qt::Key_Enter);
    EXPECT_EQ(zuViel.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(zuViel.m_dMasse, 1.75);

    CDlgLgRename rename;
    rename.m_strName = QStringLiteral("Palette");
    rename.InitDialog();
    rename.show();
    // A blank name on Return keeps the rename form open, as OK does.
    rename.Feld()->setText(QStringLiteral("  "));
    QTest::keyClick(rename.Feld(), Qt::Key_Return);
    EXPECT_NE(rename.result(), QDialog::Accepted);
    EXPECT_TRUE(rename.isVisible());
    rename.Feld()->setText(QStringLiteral("Kiste"));
    QTest::keyClick(rename.Feld(), Qt::Key_Return);
    EXPECT_EQ(rename.result(), QDialog::Accepted);
    EXPECT_EQ(rename.m_strName, QStringLiteral("Kiste"));
}

TEST_F(SmallFormsTest, KindListKeepsItsOrderAndSetsTheForm)
{
    // Per list row: the id of its text, the kind it stores, the kind's width proposal, whether the
    // width field shows, and whether the two variant buttons show.
    struct Fall
    {
        quint32 text;
        int art;
        double vorgabe;
        bool breite;
        bool varianten;
    };
    // The row order is not the kind order: row 3 stores kind 4 and row 4 stores kind 3, so the
    // form must read a row's kind from its item data. Only kind 5 proposes 2000; the others
    // propose 2550.
    const Fall faelle[] = {
        {265, 0, 2550.0, true, false}, {242, 1, 2550.0, true, true},  {241, 2, 2550.0, true, false},
        {293, 4, 2550.0, false, true}, {243, 3, 2550.0, true, false}, {266, 5, 2000.0, true, false},
    };
    CDlgDataOnNewFzg dlg;
    dlg.InitDialog();
    ASSERT_EQ(dlg.Liste()->count(), 6);
    EXPECT_EQ(dlg.Liste()->currentIndex(), 0);
    for (int i = 0; i < 6; ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg.Liste()->itemText(i), ResText(f.text));
        EXPECT_EQ(dlg.Liste()->itemData(i).toInt(), f.art);
        const CDlgDataOnNewFzg::SZustand z = CDlgDataOnNewFzg::Zustand(f.art);
        EXPECT_EQ(z.dBreiteVorgabe, f.vorgabe);
        // Choosing a row sets m_nArt to the kind stored in the row, not to the row's index.
        dlg.WaehleEintrag(i);
        EXPECT_EQ(dlg.m_nArt, f.art);
        EXPECT_EQ(dlg.BreitenFeld()->isVisibleTo(&dlg), f.breite);
        EXPECT_EQ(ControlId::Find(&dlg, CDlgDataOnNewFzg::kIdBreiteText)->isEnabled(), f.breite);
        for (int id : {CDlgDataOnNewFzg::kIdVariante1, CDlgDataOnNewFzg::kIdVariante2})
            EXPECT_EQ(ControlId::Find(&dlg, id)->isVisibleTo(&dlg), f.varianten);
        EXPECT_EQ(dlg.windowTitle(), ResText(264) + QStringLiteral(": ") + ResText(f.text));
        // Without a sample to ask, an empty width goes back to the kind's own proposal.
        Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QString());
        // Row 3 hides the width field, so its value is not checked after the empty entry.
        if (f.breite) {
            EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), f.vorgabe);
        }
    }
}

TEST_F(SmallFormsTest, NewVehicleWidthIsRefusedOutsideItsRangeAndCheckedOnlyWhileShown)
{
    CDlgDataOnNewFzg dlg;
    dlg.InitDialog();
    // Refused: a negative width, widths below 1000, a width above 5000, and a fraction written
    // with either decimal sign. At start, row 0 is chosen and its width field is shown.
    for (const char* text : {"-2550", "800", "999", "5001", "2480.5", "2480,5"}) {
        SCOPED_TRACE(text);
        Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QString::fromLatin1(text));
        ErwarteAbgelehnt(dlg.BreitenFeld(), QString::fromLatin1(text), QStringLiteral("from 1000 to 5000"));
    }
    // Both ends of the range are inclusive.
    for (const char* text : {"1000", "5000", "2000"}) {
        SCOPED_TRACE(text);
        Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QString::fromLatin1(text));
        EXPECT_FALSE(dlg.BreitenFeld()->IsRefused());
        EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), QString::fromLatin1(text).toDouble());
    }
    // A name is given first, so the name check cannot be what stops the OK below.
    qobject_cast<QLineEdit*>(ControlId::Find(&dlg, 1014))->setText(QStringLiteral("Neu"));
    // A refused width stops OK with its message; the width typed is the one given back.
    Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QStringLiteral("800"));
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Records().size(), 1);
    // This box carries its message as HTML, and the message quotes the width field's range.
    EXPECT_TRUE(boxes.Records().back().html.text.contains(QStringLiteral("from 1000 to 5000")));
    Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QStringLiteral("2000"));
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // 2000 in the field is stored as 2.0.
    EXPECT_DOUBLE_EQ(dlg.m_dBreite, 2.0);

    // A truck with an empty width is refused with text 564.
    boxes.Clear();
    // Clears the Accepted result left by the last OK, so the check below sees whether this OK
    // accepts.
    dlg.setResult(0);
    dlg.BreitenFeld()->SetText(std::nullopt);
    Befehl(&dlg, CDlgBase::kIdOk);
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().text, ResText(564));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // A tractor has no width field, so what was typed for another kind does not matter, refused or not;
    // its second variant is taken.
    Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QStringLiteral("-2550"));
    dlg.WaehleEintrag(3);
    qobject_cast<QRadioButton*>(ControlId::Find(&dlg, CDlgDataOnNewFzg::kIdVariante2))->setChecked(true);
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nArt, FahrzeugArt::kSattelzugmaschine);
    EXPECT_EQ(dlg.m_nVariante, 2);
    // For a kind without a width field, m_dBreite is given back as 0.
    EXPECT_EQ(dlg.m_dBreite, 0.0);
    EXPECT_EQ(dlg.m_strName, QStringLiteral("Neu"));
}

TEST_F(SmallFormsTest, NewVehicleWidthProposesTheSampleWidthOfTheKindAndVariant)
{
    std::vector<std::pair<int, int>> gefragt;
    CDlgDataOnNewFzg dlg;
    // Records each question and answers by kind: nothing for one kind, 700 (outside the range) for
    // another, and otherwise a width with a fraction. For example, kind 1 with variant 1 gives
    // 2000 + 100 + 10 + 0.4 = 2110.4.
    dlg.SetBreitenVorschlag([&](int nArt, int nVariante) -> std::optional<double> {
        gefragt.emplace_back(nArt, nVariante);
        if (nArt == FahrzeugArt::kAuflieger)
            return std::nullopt; // a sample that cannot be read
        if (nArt == FahrzeugArt::kStarrdeichsel)
            return 700.0; // no width the form takes
        return 2000.0 + 100.0 * nArt + 10.0 * nVariante + 0.4;
    });
    dlg.InitDialog();
    // Row 0 stores kind 0 and variant 1 is checked at start, so the answer is 2010.4. It is shown
    // as 2010 and held as 2010 too.
    EXPECT_EQ(dlg.BreitenFeld()->text(), QStringLiteral("2010")) << "whole millimetres, as the field shows";
    EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), 2010.0);
    struct Fall
    {
        int eintrag;
        double mm;
    };
    // Truck, drawbar trailer, rigid-drawbar trailer (its own default), semi-trailer (its own default), van.
    for (const Fall& f :
         {Fall{1, 2110.0}, Fall{2, 2550.0}, Fall{4, 2550.0}, Fall{5, 2510.0}, Fall{0, 2010.0}}) {
        SCOPED_TRACE(f.eintrag);
        // 3000 is typed before each choice, so the value checked comes from choosing the row, not
        // from the previous pass.
        Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QStringLiteral("3000"));
        dlg.WaehleEintrag(f.eintrag);
        EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), f.mm);
        // An empty entry goes back to the proposal.
        Tippe(&dlg, CDlgDataOnNewFzg::kIdBreite, QString());
        EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), f.mm);
    }
    // The drawbar trailer's second variant is another sample.
    dlg.WaehleEintrag(1);
    // Checking variant 2 asks again: kind 1 with variant 2 gives 2120.4, held as 2120.
    qobject_cast<QRadioButton*>(ControlId::Find(&dlg, CDlgDataOnNewFzg::kIdVariante2))->setChecked(true);
    EXPECT_EQ(dlg.BreitenFeld()->GetDouble(), 2120.0);
    // The tractor's field is hidden: its sample is not asked.
    gefragt.clear();
    dlg.WaehleEintrag(3);
    EXPECT_TRUE(gefragt.empty());
}

TEST_F(SmallFormsTest, CornerDiameterAndRadiusFollowEachOther)
{
    CDlgDsr dlg;
    dlg.InitDialog();
    Tippe(&dlg, CDlgDsr::kIdDurchmesser, QStringLiteral("500"));
    // Leaving the diameter field sets the radius: a diameter of 500 gives a radius of 250.
    dlg.Verlassen(CDlgDsr::kIdDurchmesser);
    EXPECT_EQ(dlg.Feld(CDlgDsr::kIdRadius)->text(), QStringLiteral("250"));
    // What a field does not take is refused with the whole millimetres it takes, and the other field
    // keeps its value.
    struct Abgelehnt
    {
        int feld;
        const char* text;
        const char* meldung;
    };
    // The messages quote diameter 0 to 500 and radius 0 to 250. A fraction's message first quotes
    // the typed text inside curly quotes.
    for (const Abgelehnt& a :
         {Abgelehnt{CDlgDsr::kIdDurchmesser, "600", "Enter a whole number from 0 to 500."},
          Abgelehnt{CDlgDsr::kIdRadius, "250.5",
                    "\u201c250.5\u201d is not a whole number. Enter a whole number from 0 to 250."},
          Abgelehnt{CDlgDsr::kIdRadius, "-1", "Enter a whole number from 0 to 250."}}) {
        SCOPED_TRACE(a.text);
        // The other field of the pair, whose text must not change when this field refuses an
        // entry.
        const int anderes = a.feld == CDlgDsr::kIdDurchmesser ? CDlgDsr::kIdRadius : CDlgDsr::kIdDurchmesser;
        const QString vorher = dlg.Feld(anderes)->text();
        Tippe(&dlg, a.feld, QString::fromLatin1(a.text));
        dlg.Verlassen(a.feld);
        EXPECT_TRUE(dlg.Feld(a.feld)->IsRefused());
        EXPECT_EQ(dlg.Feld(a.feld)->text(), QString::fromLatin1(a.text));
        EXPECT_TRUE(dlg.Feld(a.feld)->RefusalMessage().contains(QString::fromUtf8(a.meldung)))
            << dlg.Feld(a.feld)->RefusalMessage().toStdString();
        EXPECT_EQ(dlg.Feld(anderes)->text(), vorher);
    }
    // Leaving the radius field sets the diameter to twice the radius: 101 gives 202.
    Tippe(&dlg, CDlgDsr::kIdRadius, QStringLiteral("101"));
    dlg.Verlassen(CDlgDsr::kIdRadius);
    EXPECT_EQ(dlg.Feld(CDlgDsr::kIdDurchmesser)->GetInt(), 202);
    // An empty source sets the other to 0.
    dlg.Feld(CDlgDsr::kIdDurchmesser)->setText(QString());
    dlg.Verlassen(CDlgDsr::kIdDurchmesser);
    EXPECT_EQ(dlg.Feld(CDlgDsr::kIdRadius)->GetInt(), 0);

    struct Fall
    {
        bool keine;
        std::optional<int> erste;
        std::optional<int> zweite;
        int ergebnis;
    };
    // Ergebnis gives 0 when keine is set. Otherwise it gives the first figure as it is, or twice
    // the second when the first is absent (120 gives 240). With neither figure it gives 0, and a
    // first figure of 0 gives 0 even when a second is present.
    const Fall faelle[] = {{true, 300, 150, 0},
                           {false, 300, 150, 300},
                           {false, std::nullopt, 120, 240},
                           {false, std::nullopt, std::nullopt, 0},
                           {false, 0, 120, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        EXPECT_EQ(CDlgDsr::Ergebnis(f.keine, f.erste, f.zweite), f.ergebnis);
    }
    // With the diameter empty and a radius of 40, OK stores 2 × 40 = 80 in m_nErgebnis.
    dlg.Feld(CDlgDsr::kIdDurchmesser)->setText(QString());
    Tippe(&dlg, CDlgDsr::kIdRadius, QStringLiteral("40"));
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nErgebnis, 80);
}

// Each side has its own row in each group: a stored vehicle whose sides differ is shown and given back as
// it is, a field left as shown keeps its value to the last digit, and a typed figure goes to its own side.
TEST_F(SmallFormsTest, UsableAreaShowsAndTakesEachSideAsItIs)
{
    using D = CDlgNutzbareLF;
    // Side A's margin of 0.1004 shows as 100. It must still come back as 0.1004 when that field is
    // left untouched.
    const D::Werte gespeichert{{0.25, 0.1004, 0.05, 0.3}, {1, 2, 3, 4}, {0.0f, 0.3f, 0.7f, 0.9f}};
    // Front, side A, side B, rear from the top: each field's row in the form.
    const int seiten[] = {D::kVorn, D::kSeiteA, D::kSeiteB, D::kHinten};
    struct Fall
    {
        const char* was;
        int nFeld; // the field typed into (0: none)
        const char* text;
        std::size_t nSeite; // the value it changes
    };
    // The stored arrays run front, side A, rear, side B, so side B is index 3 and the rear is
    // index 2. The form, though, lists side B above the rear.
    for (const Fall& f :
         {Fall{"as shown", 0, "", 0}, Fall{"side B's margin", D::kIdLaengen + D::kSeiteB, "150", 3},
          Fall{"rear's grid", D::kIdRaster + D::kHinten, "7", 2},
          Fall{"side A's unusable length", D::kIdWerte + D::kSeiteA, "400", 1}}) {
        SCOPED_TRACE(f.was);
        D dlg;
        dlg.m_Werte = gespeichert;
        dlg.InitDialog();
        int yVorher = -1;
        for (int k = 0; k < 4; ++k) {
            const auto i = std::size_t(seiten[k]);
            SCOPED_TRACE(i);
            CEditLast* rand = dlg.Feld(D::kIdLaengen + seiten[k]);
            ASSERT_TRUE(rand && dlg.Feld(D::kIdRaster + seiten[k]) && dlg.Feld(D::kIdWerte + seiten[k]));
            // Each margin field must sit lower than the one before, in the order of seiten.
            EXPECT_GT(rand->y(), yVorher);
            yVorher = rand->y();
            // Margins show as rounded whole millimetres: 0.25 gives 250, and 0.1004 gives 100.
            EXPECT_EQ(rand->text(), QString::number(std::lround(gespeichert.dLaengen[i] * 1000.0)));
            EXPECT_EQ(dlg.Feld(D::kIdRaster + seiten[k])->GetInt(), gespeichert.nRaster[i]);
            EXPECT_FLOAT_EQ(dlg.Feld(D::kIdWerte + seiten[k])->GetFloat(), gespeichert.fWerte[i] * 1000.0f);
        }
        if (f.nFeld != 0)
            Tippe(&dlg, f.nFeld, QString::fromLatin1(f.text));
        Befehl(&dlg, CDlgBase::kIdOk);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // Only the typed value may differ from the stored set: 150 becomes 0.15, 7 stays 7, and
        // 400 becomes 0.4f.
        D::Werte erwartet = gespeichert;
        if (f.nFeld == D::kIdLaengen + D::kSeiteB)
            erwartet.dLaengen[f.nSeite] = 0.15;
        else if (f.nFeld == D::kIdRaster + D::kHinten)
            erwartet.nRaster[f.nSeite] = 7;
        else if (f.nFeld != 0)
            erwartet.fWerte[f.nSeite] = 0.4f;
        // Exact equality, so an untouched field must not be rounded on its way back.
        EXPECT_EQ(dlg.m_Werte.dLaengen, erwartet.dLaengen);
        EXPECT_EQ(dlg.m_Werte.nRaster, erwartet.nRaster);
        EXPECT_EQ(dlg.m_Werte.fWerte, erwartet.fWerte);
    }
}

TEST_F(SmallFormsTest, UsableAreaLocksAndHidesByRule)
{
    auto lkw = Beispiel(QStringLiteral("LKW"));
    auto kep = Beispiel(QStringLiteral("KEP"));
    ASSERT_TRUE(lkw && kep);
    // The van case relies on this sample answering IsArt5.
    ASSERT_TRUE(kep->IsArt5());
    struct Fall
    {
        const char* was;
        bool ohneInfo;
        const CFahrzeug* aktiv;
        bool verborgen;
    };
    // The info button is hidden for the van sample and when asked not to show it. It is shown for
    // the truck, and also when no active vehicle is given.
    for (const Fall& f : {Fall{"truck", false, lkw.get(), false}, Fall{"van", false, kep.get(), true},
                          Fall{"asked", true, lkw.get(), true}, Fall{"no window", false, nullptr, false}}) {
        SCOPED_TRACE(f.was);
        CDlgNutzbareLF dlg;
        dlg.m_bOhneInfo = f.ohneInfo;
        dlg.m_pAktivFahrzeug = f.aktiv;
        dlg.InitDialog();
        EXPECT_EQ(ControlId::Find(&dlg, CDlgNutzbareLF::kIdInfo)->isVisibleTo(&dlg), !f.verborgen);
    }

    CDlgNutzbareLF dlg;
    dlg.m_Werte.dLaengen = {0.25, 0.15, 0.05, 0.05};
    dlg.m_Werte.nRaster = {1, 2, 3, 9};
    // With m_bErsteGesperrt set, all four margin fields are disabled but still show their values.
    // The grid fields stay editable.
    dlg.m_bErsteGesperrt = true;
    dlg.InitDialog();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(dlg.Feld(CDlgNutzbareLF::kIdLaengen + i)->isEnabled());
    EXPECT_TRUE(dlg.Feld(CDlgNutzbareLF::kIdRaster)->isEnabled());
    EXPECT_EQ(dlg.Feld(CDlgNutzbareLF::kIdLaengen)->text(), QStringLiteral("250"));
    Tippe(&dlg, CDlgNutzbareLF::kIdRaster + 2, QStringLiteral("5"));
    Tippe(&dlg, CDlgNutzbareLF::kIdWerte + 1, QStringLiteral("400"));
    // The info command shows one HTML box with its own caption and text ids. The OK after it must
    // still be accepted.
    Befehl(&dlg, CDlgNutzbareLF::kIdInfo);
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().html.textId, 711);
    EXPECT_EQ(boxes.Records().back().html.captionId, 273);
    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_Werte.nRaster[2], 5);
    // Side B's grid of 9 was not typed over and stays 9. The locked rear margin comes back
    // unchanged as 0.05.
    EXPECT_EQ(dlg.m_Werte.nRaster[3], 9);
    EXPECT_DOUBLE_EQ(dlg.m_Werte.dLaengen[2], 0.05);
    EXPECT_FLOAT_EQ(dlg.m_Werte.fWerte[1], 0.4f);

    dlg.show();
    // Writes a picture of the form to the test artifact folder. The test only requires that the
    // save succeeds.
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue"));
    EXPECT_TRUE(
        dlg.grab().toImage().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue/usable_area.png")));
}

// Each of the twelve fields takes the bound of its group and names it when it refuses a figure: the
// margins and the unusable lengths whole millimetres, the grid whole counts; the highest figure of
// each is taken and kept.
TEST_F(SmallFormsTest, UsableAreaFieldsNameTheirRangeWhenRefused)
{
    struct Gruppe
    {
        const char* name;
        int nErstes;
        const char* bereich;
        const char* hoechster;
    };
    // Margins and unusable lengths take 0 to 5000 and the grid takes 0 to 99. Each group's entries
    // include one above its top: 5001 or 100.
    for (const Gruppe& g : {Gruppe{"margins", CDlgNutzbareLF::kIdLaengen, "from 0 to 5000", "5000"},
                            Gruppe{"grid", CDlgNutzbareLF::kIdRaster, "from 0 to 99", "99"},
                            Gruppe{"unusable", CDlgNutzbareLF::kIdWerte, "from 0 to 5000", "5000"}}) {
        CDlgNutzbareLF dlg;
        dlg.m_Werte.dLaengen = {0.25, 0.15, 0.05, 0.05};
        dlg.InitDialog();
        for (int i = 0; i < 4; ++i) {
            const QString hoechster = QString::fromLatin1(g.hoechster);
            for (const QString& text :
                 {QStringLiteral("250.5"), QStringLiteral("250,5"), QStringLiteral("-5"),
                  QStringLiteral("-1"), QString::number(hoechster.toInt() + 1), QStringLiteral("99999")}) {
                SCOPED_TRACE(std::string(g.name) + " " + std::to_string(i) + " " + text.toStdString());
                Tippe(&dlg, g.nErstes + i, text);
                ErwarteAbgelehnt(dlg.Feld(g.nErstes + i), text, QString::fromLatin1(g.bereich));
            }
            // The top of the range is typed last in each field and taken. OK then stores 5000 as
            // 5.0, and the grid as 99.
            Tippe(&dlg, g.nErstes + i, hoechster);
        }
        Befehl(&dlg, CDlgBase::kIdOk);
        SCOPED_TRACE(g.name);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        for (std::size_t k = 0; k < 4; ++k) {
            if (g.nErstes == CDlgNutzbareLF::kIdLaengen)
                EXPECT_DOUBLE_EQ(dlg.m_Werte.dLaengen[k], 5.0);
            else if (g.nErstes == CDlgNutzbareLF::kIdRaster)
                EXPECT_EQ(dlg.m_Werte.nRaster[k], 99);
            else
                EXPECT_FLOAT_EQ(dlg.m_Werte.fWerte[k], 5.0f);
        }
    }
}

TEST_F(SmallFormsTest, PlacementChoicesPerPairWithTheirPicture)
{
    CDlgAddZLs neu;
    EXPECT_EQ(neu.m_nWahl1, -1);
    EXPECT_EQ(neu.m_nWahl2, -1);
    // A new form's choices start at -1. Vorbereiten(false) then checks the first button of each
    // pair, 1033 and 1035.
    neu.Vorbereiten(false);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(&neu, 1033))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(&neu, 1035))->isChecked());
    EXPECT_EQ(neu.GezeigtesBild(), 222u);
    struct Schritt
    {
        int klick;
        quint32 bild;
    };
    // In these steps, the picture follows only the first pair: 1034 shows 223 and 1033 shows 222.
    // Clicking 1036 in the second pair leaves the picture as it is.
    for (const Schritt& s :
         {Schritt{1034, 223}, Schritt{1036, 223}, Schritt{1033, 222}, Schritt{1034, 223}}) {
        SCOPED_TRACE(s.klick);
        neu.Klick(s.klick);
        EXPECT_EQ(neu.GezeigtesBild(), s.bild);
    }
    // The pairs are separate groups.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(&neu, 1036))->isChecked());
    // Button 1 accepts the form. With 1034 and 1036 checked, each choice is stored as 1, the
    // second button of its pair.
    qobject_cast<QAbstractButton*>(ControlId::Find(&neu, 1))->click();
    EXPECT_EQ(neu.result(), QDialog::Accepted);
    EXPECT_EQ(neu.m_nWahl1, 1);
    EXPECT_EQ(neu.m_nWahl2, 1);

    CDlgAddZLs bearbeiten;
    bearbeiten.m_nWahl1 = 1;
    bearbeiten.m_nWahl2 = 0;
    // Stored choices 1 and 0 check 1034 and 1035, so the picture is 223. After Vorbereiten(true),
    // button 1 carries text 68.
    bearbeiten.Vorbereiten(true);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(&bearbeiten, 1034))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(ControlId::Find(&bearbeiten, 1035))->isChecked());
    EXPECT_EQ(bearbeiten.GezeigtesBild(), 223u);
    EXPECT_EQ(TextVon(&bearbeiten, 1), ResText(68));
}

TEST_F(SmallFormsTest, RemarksMarkAnEdit)
{
    CDlgBemerkungenFhzg dlg(QStringLiteral("Remarks on LKW"), QStringLiteral("old"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Remarks on LKW"));
    EXPECT_EQ(dlg.Text(), QStringLiteral("old"));
    EXPECT_FALSE(dlg.m_bGeaendert);
    // Appending to the text raises m_bGeaendert, while the text the form was built with leaves it
    // unset.
    dlg.Feld()->appendPlainText(QStringLiteral("new line"));
    EXPECT_TRUE(dlg.m_bGeaendert);
}

} // namespace
