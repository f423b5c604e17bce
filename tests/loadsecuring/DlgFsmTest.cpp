// The FSM item editor: the checks in order, the name look-up, placed mode through the plan, pictures.
#include "loadsecuring/CDlgFSM.h"
#include "loadsecuring/LgsFsmEditors.h"
#include "model/base/LockedFile.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/FsmEditing.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/tagLGINFO.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ProgramRun.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/IPlanDialogs.h"
#include "views/PlanDialogWerte.h"

#include "FahrzeugTestSupport.h"

#include "../ui/UiTestModule.h"
#include "tests/support/GebundeneFelder.h"
#include "tests/support/LadungBau.h"
#include "tests/support/ScopedLanguageModule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

QString Text(std::uint32_t id)
{
    // Loads resource string id as a QString, so captions and message texts are compared without
    // writing them out.
    return QString::fromStdString(LoadResString(id));
}

// Each test gets its own temporary folder; the destructor clears the runner and the editors that
// tests install, then removes the folder.
class DlgFsmTest : public testing::Test
{
protected:
    DlgFsmTest() : m_templates(UiTestModule())
    {
        std::random_device rd;
        root = fs::temp_directory_path() / ("qor_dlgfsm_" + std::to_string(rd()));
        fs::create_directories(root);
    }
    ~DlgFsmTest() override
    {
        LgsFsmEditors::SetRunner(nullptr);
        LgsFsmEditors::Uninstall();
        fs::remove_all(root);
    }

    // A catalogue entry with every value the checks accept.
    static void Fill(CDlgFSM& dialog, int modus, int typ)
    {
        FsmEditorWerte& w = dialog.m_werte;
        // Mode and type come from the caller. The sizes are stored values, a field showing 1000
        // times them, so length 0.2 shows as 200.
        w.nModus = modus;
        w.nTyp = typ;
        w.strName = "Keil";
        w.dLaenge = 0.2;
        w.dBreite = 0.3;
        w.dHoehe = 0.4;
        w.dMasse = 0.005;
        w.strText = "Holz";
    }
    static void Placed(CDlgFSM& dialog)
    {
        // Side 3, contact 1 and 4 cells are set as found and as chosen alike, so the cell field
        // starts at 4 whichever of the two it picks.
        Fill(dialog, 0, 6);
        FsmEditorWerte& w = dialog.m_werte;
        w.bPlatziert = true;
        w.nSeite = 3;
        w.nKontakt = 1;
        w.nZellen = 4;
        w.nKatSeite = 3;
        w.nKatKontakt = 1;
        w.nKatZellen = 4;
    }
    static void Press(QObject* dialog, int id)
    {
        CommandEvent command(static_cast<quint32>(id));
        QCoreApplication::sendEvent(dialog, &command);
    }
    static bool Enabled(CDlgFSM& dialog, int id)
    {
        QWidget* w = dialog.findChild<QWidget*>(ControlId::ObjectName(id));
        // Also false when no child carries the control's object name.
        return w && w->isEnabled();
    }

    fs::path root;
    ProgramRun run;
    ScriptedMessageBoxService boxes;

private:
    ScopedDialogTemplateModule m_templates;
};

TEST_F(DlgFsmTest, RefusesInOrderStoresWhatItReadAndFocusesTheField)
{
    // fieldId names the field given the case's text. textId is the resource string the single
    // message must contain, or 0 when the save is accepted.
    struct Case
    {
        const char* what;
        bool placed;
        int typ;
        int fieldId;
        std::optional<QString> text; // nullopt empties the field
        int textId;                  // 0: accepted
    };
    // Width 0 and height 0 of type 5 are taken, while an empty width and height 0 of type 6 are
    // refused. Side and cells are only checked for placed items.
    const Case cases[] = {
        {"empty name", false, 6, 1014, std::nullopt, 219},
        {"length 0", false, 6, 1041, QStringLiteral("0"), 469},
        {"empty length", false, 6, 1041, std::nullopt, 469},
        {"width 0", false, 6, 1015, QStringLiteral("0"), 0},
        {"empty width", false, 6, 1015, std::nullopt, 470},
        {"height 0", false, 6, 1043, QStringLiteral("0"), 471},
        {"height 0 of type 5", false, 5, 1043, QStringLiteral("0"), 0},
        {"empty mass", false, 6, 1018, std::nullopt, 141},
        {"side none", true, 6, 1305, QStringLiteral("0"), 570},
        {"no cells", true, 6, 1150, std::nullopt, 448},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        CDlgFSM dialog;
        if (c.placed)
            Placed(dialog);
        else
            Fill(dialog, 0, c.typ);
        dialog.show();
        // Field 1305 is a combo box; index 0 is the case's "side none".
        if (c.fieldId == 1305)
            dialog.findChild<QComboBox*>(QStringLiteral("id_1305"))->setCurrentIndex(0);
        else
            dialog.Edit(c.fieldId)->SetText(c.text);
        // The earlier fields were read and kept even when a later one refuses.
        dialog.Edit(1014)->SetText(c.fieldId == 1014 ? c.text : QStringLiteral("Wedge"));
        dialog.Edit(1041)->SetText(c.fieldId == 1041 ? c.text : QStringLiteral("250"));
        Press(&dialog, 714);
        if (c.textId == 0) {
            // When accepted, the dialog ends with result 714 and no message is shown.
            EXPECT_EQ(dialog.result(), 714);
            EXPECT_TRUE(boxes.Records().isEmpty());
            continue;
        }
        EXPECT_NE(dialog.result(), 714);
        ASSERT_EQ(boxes.Records().size(), 1);
        // A refusal shows exactly one message, with caption string 273, and moves the focus to the
        // refused field.
        EXPECT_EQ(boxes.Records()[0].html.caption, Text(273));
        EXPECT_TRUE(boxes.Records()[0].html.text.contains(Text(static_cast<std::uint32_t>(c.textId))));
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>(ControlId::ObjectName(c.fieldId)));
        if (c.fieldId != 1014) {
            EXPECT_EQ(dialog.m_werte.strName, "Wedge");
        }
        if (c.fieldId != 1014 && c.fieldId != 1041) {
            // 250 typed into the length field is stored as 250 / 1000 = 0.25.
            EXPECT_DOUBLE_EQ(dialog.m_werte.dLaenge, 0.25);
        }
    }
}

// The editor takes no size or mass beyond its bounds (which lie inside what the file readers take, so a
// saved item never makes its file damaged): typed, the entry is refused when the editor is saved, with
// the range, and the typed text stays; a value that reached a field otherwise is refused by the save's
// check with a message naming the bounds. Nothing is stored from either.
TEST_F(DlgFsmTest, SizesAndMassBeyondTheBoundsAreRefusedNamingThem)
{
    struct Case
    {
        int fieldId;
        const char* text;
        bool typed;
        const char* named; // what the message must name
    };
    // Typed values are refused by the field itself with "from ... to ...". Values set through
    // SetText pass the field and reach the save's check, whose message says "between ... and ..."
    // with the unit.
    const Case cases[] = {
        {1018, "2000000", true, "from 0 to 99990"},    {1041, "25001", true, "from 1 to 25000"},
        {1015, "5001", true, "from 0 to 5000"},        {1043, "5001", true, "from 0 to 5000"},
        {1018, "-1", true, "from 0 to 99990"},         {1018, "2000000", false, "between 0 and 99990 kg"},
        {1041, "30000", false, "between 1 and 25000"}, {1043, "5001", false, "between 0 and 5000 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fieldId) + " " + c.text + (c.typed ? " typed" : " set"));
        boxes.Clear();
        CDlgFSM dialog;
        Fill(dialog, 0, 6);
        dialog.show();
        dialog.activateWindow();
        // Every other field holds a value the editor takes.
        dialog.Edit(1014)->SetText(QStringLiteral("Wedge"));
        for (const auto& [id, wert] :
             {std::pair{1041, "250"}, std::pair{1015, "300"}, std::pair{1043, "400"}, std::pair{1018, "5"}})
            dialog.Edit(id)->SetText(QString::fromLatin1(wert));
        CEditLast* field = dialog.Edit(c.fieldId);
        // The keys must replace the old text, so the field gets the focus and its text is
        // selected; processEvents lets the focus change take effect first.
        if (c.typed) {
            field->setFocus();
            QCoreApplication::processEvents();
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(c.text));
        } else {
            field->SetText(QString::fromLatin1(c.text));
        }
        Press(&dialog, 714);
        EXPECT_NE(dialog.result(), 714);
        ASSERT_EQ(boxes.Records().size(), 1);
        const QString message = boxes.Records()[0].html.text;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.named))) << message.toStdString();
        if (c.typed) {
            EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
        }
        EXPECT_EQ(dialog.focusWidget(), field);
        // The mass stays at Fill's 0.005: no refusal stores anything, even when the refused field
        // is not the mass.
        EXPECT_DOUBLE_EQ(dialog.m_werte.dMasse, 0.005);
    }
}

// Every number field of the editor is bound by name to the figure it edits and takes that figure's
// range, in both modes; the walk stops at a field bound to none or with a range of its own. The fields
// that show what the plan found are typed into by nobody.
TEST_F(DlgFsmTest, EveryNumberFieldIsBoundToItsDescribedFigure)
{
    // The five number fields and the figure each must be bound to: length, width, height, mass and
    // cells.
    const std::pair<int, Figur> felder[] = {{1041, Figur::kFsmLaenge},
                                            {1015, Figur::kFsmBreite},
                                            {1043, Figur::kFsmHoehe},
                                            {1018, Figur::kFsmMasse},
                                            {1150, Figur::kFsmZellen}};
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed" : "entry");
        CDlgFSM dialog;
        if (placed)
            Placed(dialog);
        else
            Fill(dialog, 0, 6);
        dialog.InitDialog();
        int nFelder = 0;
        // PruefeGebundeneFelder counts the fields it checks into nFelder. A fatal failure inside
        // it returns only from the helper, so HasFatalFailure ends the test here.
        PruefeGebundeneFelder(dialog, {dialog.findChild<QLineEdit*>(QStringLiteral("id_1050"))}, nFelder);
        if (HasFatalFailure())
            return;
        // Five fields in both modes, the cell field counted in entry mode as well.
        EXPECT_EQ(nFelder, static_cast<int>(std::size(felder)));
        for (const auto& [id, figur] : felder) {
            const std::optional<FeldBindung> bindung = GebundeneFigur(*dialog.Edit(id));
            ASSERT_TRUE(bindung) << id;
            EXPECT_EQ(bindung->eFigur, figur) << id;
        }
    }
}

// A typed figure is taken at its bounds and refused past them, as letters and a decimal are (in German
// with its decimal comma), the text kept and the message naming the whole numbers the field takes. A
// length or a cell count of 0 is none: the field refuses it as it refuses a figure past its bounds, with
// the bounds the save's check names.
TEST_F(DlgFsmTest, TypedFiguresAreTakenAtTheirBoundsAndRefusedPastThem)
{
    struct Fall
    {
        const char* sprache;
        int id;
        const char* text;
        const char* named; // nullptr: taken
    };
    // Length and cells start at 1, width and mass at 0, height is taken at 1 and 5000. Letters and
    // decimals are refused like a figure past the bounds.
    const Fall faelle[] = {
        {"EN", 1041, "1", nullptr},
        {"EN", 1041, "25000", nullptr},
        {"EN", 1041, "0", "from 1 to 25000"},
        {"EN", 1041, "25001", "from 1 to 25000"},
        {"EN", 1041, "12a", "from 1 to 25000"},
        {"EN", 1015, "0", nullptr},
        {"EN", 1015, "5000", nullptr},
        {"EN", 1015, "-1", "from 0 to 5000"},
        {"EN", 1015, "5001", "from 0 to 5000"},
        {"EN", 1043, "1", nullptr},
        {"EN", 1043, "5000", nullptr},
        {"EN", 1043, "5001", "from 0 to 5000"},
        {"EN", 1018, "0", nullptr},
        {"EN", 1018, "99990", nullptr},
        {"EN", 1018, "99991", "from 0 to 99990"},
        {"EN", 1018, "250.5", "from 0 to 99990"},
        {"EN", 1150, "1", nullptr},
        {"EN", 1150, "999", nullptr},
        {"EN", 1150, "0", "from 1 to 999"},
        {"EN", 1150, "1000", "from 1 to 999"},
        {"DE", 1041, "250,5", "von 1 bis 25000"},
        {"DE", 1018, "99991", "von 0 bis 99990"},
        {"DE", 1150, "0", "von 1 bis 999"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + std::to_string(f.id) + " " + f.text);
        // The language holds until the end of the pass, so each DE case sees German messages.
        const ScopedLanguageModule sprache(QString::fromLatin1(f.sprache));
        boxes.Clear();
        CDlgFSM dialog;
        Placed(dialog);
        dialog.InitDialog();
        CEditLast* field = dialog.Edit(f.id);
        ASSERT_NE(field, nullptr);
        const QString text = QString::fromLatin1(f.text);
        field->setText(text);
        // Commits the text just set; IsRefused then tells whether the field turned it down.
        field->CommitText(false);
        EXPECT_EQ(field->IsRefused(), f.named != nullptr);
        if (f.named) {
            EXPECT_EQ(field->text(), text);
            EXPECT_TRUE(field->RefusalMessage().contains(QString::fromUtf8(f.named)))
                << field->RefusalMessage().toStdString();
        } else {
            // A taken text reads back as the same number, so "99990" gives 99990.
            EXPECT_EQ(field->GetDouble(), text.toDouble());
        }
    }
}

// A catalogue entry typed with each figure at its bounds is saved, read back from its file and shown by
// the editor again with the same figures, which a second save keeps.
TEST_F(DlgFsmTest, AnEntryAtItsBoundsIsSavedAndReopenedWithTheSameFigures)
{
    struct Satz
    {
        int typ;
        const char* felder[4]; // length, width, height, mass as typed
    };
    // The lowest and highest figures of type 6, and type 5 with height 0, which type 5 takes.
    const Satz saetze[] = {
        {6, {"1", "0", "1", "0"}},
        {6, {"25000", "5000", "5000", "99990"}},
        {5, {"1", "0", "0", "0"}}, // the program's own type has no height
    };
    const int ids[] = {1041, 1015, 1043, 1018};
    // The picture writer writes nothing and reports success.
    const PictureWriter writer = [](const ItemPicture&, const fs::path&) { return true; };
    int n = 0;
    for (const Satz& satz : saetze) {
        const std::string name = "Keil" + std::to_string(++n);
        SCOPED_TRACE(name);
        CDlgFSM dialog;
        // Mode 1 with a path function under root: the save looks the name up and leaves the path
        // in m_ergebnisPfad, where the item is then saved.
        dialog.m_werte.nModus = 1;
        dialog.m_werte.nTyp = satz.typ;
        dialog.m_fnItemPfad = [this](const std::string& s) { return FsmItemPath(root, s); };
        dialog.show();
        dialog.Edit(1014)->SetText(QString::fromStdString(name));
        for (int i = 0; i < 4; ++i) {
            CEditLast* field = dialog.Edit(ids[i]);
            field->setText(QString::fromLatin1(satz.felder[i]));
            ASSERT_TRUE(field->CommitText(false)) << ids[i];
        }
        Press(&dialog, 714);
        ASSERT_EQ(dialog.result(), 714);
        ASSERT_FALSE(dialog.m_ergebnisPfad.empty());
        tagItemData item;
        item.m_nArt = satz.typ;
        FsmWerteInItem(dialog.m_werte, item);
        const double werte[] = {item.m_dLaenge, item.m_dBreite, item.m_dHoehe, item.m_dMasse};
        for (int i = 0; i < 4; ++i) {
            // Each stored figure is the typed one divided by 1000, so 25000 gives 25 and 99990
            // gives 99.99; the check demands exact equality.
            EXPECT_EQ(werte[i], std::stod(satz.felder[i]) / 1000.0) << ids[i];
        }
        fs::create_directories(dialog.m_ergebnisPfad.parent_path());
        ASSERT_TRUE(SaveFsmItem(item, {}, dialog.m_ergebnisPfad, false, root / "pic", writer));

        tagItemData gelesen;
        ASSERT_TRUE(LoadItemDataFile(dialog.m_ergebnisPfad, gelesen));
        const double wieder[] = {gelesen.m_dLaenge, gelesen.m_dBreite, gelesen.m_dHoehe, gelesen.m_dMasse};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(wieder[i], werte[i]) << ids[i];
        }
        EXPECT_EQ(gelesen.m_nArt, satz.typ);
        EXPECT_EQ(gelesen.m_strName, name);

        // A second editor, in mode 0, shows the entry read back; saved again it must give the same
        // four figures.
        CDlgFSM editor;
        FsmItemInWerte(gelesen, editor.m_werte);
        editor.m_werte.nModus = 0;
        editor.show();
        for (int i = 0; i < 4; ++i) {
            // A height of 0 shows as the empty height it stands for.
            const bool leer = ids[i] == 1043 && werte[i] == 0.0;
            EXPECT_EQ(editor.Edit(ids[i])->text(),
                      leer ? QStringLiteral("?") : QString::fromLatin1(satz.felder[i]))
                << ids[i];
        }
        Press(&editor, 714);
        ASSERT_EQ(editor.result(), 714);
        EXPECT_TRUE(boxes.Records().isEmpty());
        tagItemData nochmals = gelesen;
        FsmWerteInItem(editor.m_werte, nochmals);
        const double zweite[] = {nochmals.m_dLaenge, nochmals.m_dBreite, nochmals.m_dHoehe,
                                 nochmals.m_dMasse};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(zweite[i], werte[i]) << ids[i];
        }
    }
}

// A form-fit item on the plan of each vehicle kind, given its mass and its cells at their bounds through
// the editor, is saved with its vehicle and comes back with the same figures, the same place and the
// same axle loads.
TEST_F(DlgFsmTest, APlacedItemAtItsBoundsIsSavedAndReopenedOnEachVehicleKind)
{
    using fahrzeugtest::Daten;
    const std::pair<const char*, Daten> arten[] = {
        {"rigid truck", {0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0, 2.5f, 20, 25}},
        {"drawbar trailer", {1, {{1.0, 2.0, 9.0}, {5.0, 2.0, 9.0}}, 18.0, 7.0, 2.5f, 0, 0}},
        {"rigid-drawbar trailer",
         {2, {{2.0, 0.5, 1.5}, {5.0, 1.5, 9.0}, {1.0, 1.5, 9.0}}, 18.0, 6.0, 2.5f, 0, 0}},
        {"semi-trailer",
         {3,
          {{1.5, 2.5, 12.0}, {6.0, 1.5, 8.0}, {1.31, 1.5, 8.0}, {1.31, 1.5, 8.0}},
          36.0,
          13.6,
          2.48f,
          0,
          0}},
    };
    // Mass 0 with 1 cell, then mass 99990 with 999 cells: the lower and upper bounds of both
    // fields.
    const std::pair<const char*, const char*> grenzen[] = {{"0", "1"}, {"99990", "999"}};
    LgsFsmEditors::Install(run);
    for (const auto& [art, daten] : arten) {
        for (const auto& [masse, zellen] : grenzen) {
            SCOPED_TRACE(std::string(art) + " " + masse + " kg, " + zellen + " cells");
            std::unique_ptr<CFahrzeug> f = fahrzeugtest::Erzeuge(daten);
            CQOR* q = fahrzeugtest::GibLast(*f, 2.0, 3.0, 1.25);
            tagLGINFO* fsm = SetzeFuellmittel(*q, 0.0, 0.05, 6);

            // Structured bindings cannot be captured by a lambda before C++20, so masse and zellen
            // are copied in under their own names.
            LgsFsmEditors::SetRunner([&, masse = masse, zellen = zellen](CDlgFSM& dialog) {
                dialog.InitDialog();
                for (const auto& [id, text] : {std::pair{1018, masse}, std::pair{1150, zellen}}) {
                    CEditLast* field = dialog.Edit(id);
                    field->setText(QString::fromLatin1(text));
                    EXPECT_TRUE(field->CommitText(false)) << id;
                }
                Press(&dialog, 714);
                return dialog.result();
            });
            // The item's values are read from the plan, edited through EditFsm, which hands the
            // editor to the runner above, and written back to the item.
            IPlanDialogs::FsmValues werte = PlanDialogWerte::FsmWerte(*fsm, f.get(), q);
            ASSERT_TRUE(IPlanDialogs::Of(nullptr).EditFsm(nullptr, werte));
            PlanDialogWerte::UebernimmFsm(*fsm, werte);
            // A typed 99990 arrives as 99.99 in the item, and the cell count arrives as typed.
            EXPECT_EQ(fsm->m_dMasse, std::stod(masse) / 1000.0);
            EXPECT_EQ(fsm->m_nZusatzInt, std::stoi(zellen));
            q->UpdateSchwerpunkt();
            fahrzeugtest::Berechne(*f);
            const std::vector<double> vorher = fahrzeugtest::Ergebnis(*f);

            // Each kind and mass bound gets its own folder under root.
            const fs::path ordner = root / art / masse;
            fs::create_directories(ordner);
            int index = -1;
            std::unique_ptr<LockedFile> datei;
            ASSERT_TRUE(WriteFahrzeugToFile(f.get(), ordner, &index, "fsm.qor", &datei, 0, "fsm"));
            // The write hands back the file as a LockedFile; reset destroys it before the file is
            // loaded again.
            datei.reset();
            std::unique_ptr<CFahrzeug> wieder =
                LoadFahrzeugFromFile(ordner / "fsm.qor", 0, nullptr, nullptr, false, nullptr);
            ASSERT_TRUE(wieder);
            ASSERT_TRUE(wieder->GetQor());
            wieder->GetQor()->UpdateSchwerpunkt();
            fahrzeugtest::Berechne(*wieder);
            // The axle loads computed before saving must equal those of the loaded vehicle.
            EXPECT_ERGEBNIS_GLEICH(vorher, fahrzeugtest::Ergebnis(*wieder), "the axle loads");
            std::vector<const tagLGINFO*> a, b;
            // GetLgInfos is called on a const CQOR through std::as_const, so the items are only
            // read.
            for (const tagLGINFO* lg : std::as_const(*q).GetLgInfos())
                a.push_back(lg);
            for (const tagLGINFO* lg : std::as_const(*wieder->GetQor()).GetLgInfos())
                b.push_back(lg);
            ASSERT_EQ(a.size(), b.size());
            // Items are compared pairwise in their order; positions and sizes must come back
            // exactly equal.
            for (std::size_t i = 0; i < a.size(); ++i) {
                const tagLGINFO& x = *a[i];
                const tagLGINFO& y = *b[i];
                SCOPED_TRACE(x.m_strName);
                EXPECT_EQ(y.m_strName, x.m_strName);
                EXPECT_EQ(y.m_nTyp, x.m_nTyp);
                EXPECT_EQ(y.m_dMasse, x.m_dMasse);
                EXPECT_EQ(y.m_nZusatzInt, x.m_nZusatzInt);
                EXPECT_EQ(y.m_nState, x.m_nState);
                EXPECT_EQ(y.m_strZusatzText, x.m_strZusatzText);
                for (const auto& [u, v] :
                     {std::pair{x.m_dPosX, y.m_dPosX}, std::pair{x.m_dPosY, y.m_dPosY},
                      std::pair{x.m_dLaenge, y.m_dLaenge}, std::pair{x.m_dBreite, y.m_dBreite},
                      std::pair{x.m_dHoehe, y.m_dHoehe}})
                    EXPECT_EQ(v, u);
            }
        }
    }
}

TEST_F(DlgFsmTest, LooksUpTheAdaptersPathForNewCopiedAndRenamedEntriesOnly)
{
    const fs::path existing = root / "own" / "Keil.fsm";
    fs::create_directories(existing.parent_path());
    // An existing Keil.fsm makes any look-up of Keil find a file.
    std::ofstream(existing) << "x";
    struct Case
    {
        int modus;
        const char* name;
        bool lookedUp;
        bool saved;
    };
    // Mode 0 with the name kept is not looked up, while mode 0 renamed and modes 1 and 2 are. In
    // modes 1 and 2 the existing Keil is refused with string 679 naming it, while Neu is saved.
    const Case cases[] = {
        {0, "Keil", false, true}, // unchanged name: not looked up, even though the file exists
        {0, "Keil2", true, true}, {0, "Keil", false, true}, {1, "Keil", true, false},
        {2, "Keil", true, false}, {1, "Neu", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modus) + c.name);
        boxes.Clear();
        CDlgFSM dialog;
        Fill(dialog, c.modus, 6);
        int lookUps = 0;
        // Counts its calls and maps a name to own/<name>.fsm under root.
        dialog.m_fnItemPfad = [&](const std::string& name) {
            ++lookUps;
            return root / "own" / (name + ".fsm");
        };
        dialog.show();
        // A new entry starts with empty fields.
        for (const auto& [id, text] : {std::pair{1041, "200"}, {1015, "300"}, {1043, "400"}, {1018, "5"}})
            dialog.Edit(id)->SetText(QString::fromLatin1(text));
        dialog.Edit(1014)->SetText(QString::fromUtf8(c.name));
        Press(&dialog, 714);
        EXPECT_EQ(lookUps > 0, c.lookedUp);
        EXPECT_EQ(dialog.result() == 714, c.saved);
        if (!c.saved) {
            ASSERT_EQ(boxes.Records().size(), 1);
            EXPECT_EQ(boxes.Records()[0].text,
                      Text(679).replace(QStringLiteral("%s"), QString::fromUtf8(c.name)));
            EXPECT_EQ(dialog.focusWidget(), dialog.Edit(1014));
        } else {
            // m_ergebnisPfad is filled only when the path was looked up. bNameGeaendert is set
            // only in mode 0 with a name other than Keil.
            EXPECT_EQ(dialog.m_ergebnisPfad.empty(), !c.lookedUp);
            EXPECT_EQ(dialog.m_werte.bNameGeaendert, c.modus == 0 && std::string(c.name) != "Keil");
        }
    }
}

TEST_F(DlgFsmTest, PlacedModeThroughThePlanSeam)
{
    LgsFsmEditors::Install(run);
    IPlanDialogs::FsmValues values;
    values.nTyp = 6;
    values.strName = "Keil";
    values.dLaenge = 0.2;
    values.dBreite = 2.4;
    values.dHoehe = 0.5;
    values.dMasse = 0.01;
    values.nSeite = 0;
    values.nKontakt = 1;
    values.nZellen = 0;
    values.nKatSeite = 3;
    values.nKatKontakt = 1;
    values.nKatZellen = 6;
    // The item's rectangle; with the dialog to its right, the left edge comes to 100 + 40 = 140.
    values.rcAnker = QRect(100, 300, 40, 20);

    // Cancelled: nothing comes back, though the fields were changed.
    LgsFsmEditors::SetRunner([&](CDlgFSM& dialog) {
        dialog.InitDialog();
        dialog.KickIdle();
        // Name, the three size fields and controls 1343 and 1344 are disabled. Side, cells and
        // 1306 stay enabled, 1307 does not, and the fields showing found values are read-only.
        for (int id : {1014, 1041, 1015, 1043, 1343, 1344})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        for (int id : {1305, 1150, 1306})
            EXPECT_TRUE(Enabled(dialog, id)) << id;
        EXPECT_FALSE(Enabled(dialog, 1307));
        for (int id : {1131, 1135, 1136})
            EXPECT_TRUE(dialog.Edit(id)->isReadOnly()) << id;
        EXPECT_EQ(dialog.windowTitle(), Text(683));
        EXPECT_EQ(dialog.Edit(1135)->text(), Text(526).replace(QStringLiteral("%s"), Text(426)));
        // Beside the item: to its right, bottom edges aligned (or pushed down to the screen's top).
        EXPECT_EQ(dialog.x(), 140);
        dialog.findChild<QComboBox*>(QStringLiteral("id_1305"))->setCurrentIndex(2);
        dialog.Edit(1150)->SetInt(3);
        // The cancel question is answered kIdCancel, which discards, so EditFsm returns false and
        // side and cells come back unchanged.
        boxes.AddAnswer(CDlgBase::kIdCancel);
        dialog.reject();
        return dialog.result();
    });
    IPlanDialogs::FsmValues before = values;
    EXPECT_FALSE(IPlanDialogs::Of(nullptr).EditFsm(nullptr, values));
    EXPECT_EQ(values.nSeite, before.nSeite);
    EXPECT_EQ(values.nZellen, before.nZellen);

    // Taken on 714: button 1323 puts the found side and cells into the chosen ones.
    LgsFsmEditors::SetRunner([&](CDlgFSM& dialog) {
        dialog.InitDialog();
        // 1323 copies found side 3 and cells 6 into the chosen ones; mass 12 becomes 12 / 1000 =
        // 0.012.
        Press(&dialog, 1323);
        dialog.Edit(1018)->SetText(QStringLiteral("12"));
        Press(&dialog, 714);
        return dialog.result();
    });
    EXPECT_TRUE(IPlanDialogs::Of(nullptr).EditFsm(nullptr, values));
    EXPECT_EQ(values.nSeite, 3);
    EXPECT_EQ(values.nZellen, 6);
    EXPECT_EQ(values.nKontakt, 1);
    EXPECT_DOUBLE_EQ(values.dMasse, 0.012);
    EXPECT_EQ(values.strName, "Keil");
}

TEST_F(DlgFsmTest, CellFieldStartsByTheFoundAndChosenValues)
{
    struct Case
    {
        int katSeite, seite, katKontakt, kontakt;
        int shown;
    };
    // Chosen cells 2, found cells 7.
    const Case cases[] = {
        {3, 1, 1, 1, 2}, // another side found: the chosen cells
        {3, 3, 1, 1, 7}, // same side, same contact kind: the found cells
        {3, 3, 2, 1, 2}, // same side, another contact kind: the chosen cells
    };
    for (const Case& c : cases) {
        // The label, contact kind times 10 plus side, gives 11, 13 and 23, one per case.
        SCOPED_TRACE(c.katKontakt * 10 + c.seite);
        CDlgFSM dialog;
        Placed(dialog);
        dialog.m_werte.nKatSeite = c.katSeite;
        dialog.m_werte.nSeite = c.seite;
        dialog.m_werte.nKatKontakt = c.katKontakt;
        dialog.m_werte.nKontakt = c.kontakt;
        dialog.m_werte.nZellen = 2;
        dialog.m_werte.nKatZellen = 7;
        dialog.InitDialog();
        EXPECT_EQ(dialog.Edit(1150)->GetInt(), c.shown);
    }
}

TEST_F(DlgFsmTest, CancelInPlacedModeAsksUntilSwitchedOff)
{
    struct Step
    {
        int answer;
        bool tick;
        bool asked;
        bool closed;
    };
    // Keep editing, then discard ticking "do not ask again", then no question at all.
    const Step steps[] = {{CDlgBase::kIdOk, false, true, false},
                          {CDlgBase::kIdCancel, true, true, true},
                          {CDlgBase::kIdOk, false, false, true}};
    CDlgFSM dialog;
    Placed(dialog);
    dialog.show();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.answer);
        boxes.Clear();
        boxes.AddAnswer(s.answer, s.tick);
        // Shown again before each press, since the previous step may have closed the dialog.
        dialog.show();
        Press(&dialog, CDlgBase::kIdCancel);
        EXPECT_EQ(boxes.Records().size(), s.asked ? 1 : 0);
        if (s.asked) {
            // The question is text 696 with a check box; discarding with it ticked switches the
            // question off, so the third press closes at once.
            EXPECT_EQ(boxes.Records()[0].html.textId, 696);
            EXPECT_TRUE(boxes.Records()[0].html.checkBox);
        }
        EXPECT_EQ(!dialog.isVisible(), s.closed);
    }
    // Outside placed mode Cancel closes at once.
    boxes.Clear();
    CDlgFSM entry;
    Fill(entry, 0, 6);
    entry.show();
    Press(&entry, CDlgBase::kIdCancel);
    EXPECT_TRUE(boxes.Records().isEmpty());
    EXPECT_FALSE(entry.isVisible());
}

TEST_F(DlgFsmTest, TheTickedCancelQuestionOfPlacedItemsHoldsForItsRunOnly)
{
    IPlanDialogs::FsmValues values;
    values.nTyp = 6;
    values.strName = "Keil";
    values.dLaenge = 0.2;
    values.dBreite = 2.4;
    values.dHoehe = 0.5;
    values.dMasse = 0.01;
    // Every editor is cancelled; the question is answered "discard" with its box ticked.
    LgsFsmEditors::SetRunner([&](CDlgFSM& dialog) {
        dialog.InitDialog();
        boxes.AddAnswer(CDlgBase::kIdCancel, true);
        dialog.reject();
        return dialog.result();
    });
    // A second ProgramRun, to show that the ticked answer is kept in the run that got it and not
    // in later runs.
    ProgramRun naechster;
    const struct
    {
        const char* name;
        ProgramRun* pRun;
        int nFragen;
    } faelle[] = {{"first editor of the run", &run, 1},
                  {"next editor of the run", &run, 0},
                  {"first editor of the next run", &naechster, 1}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LgsFsmEditors::Install(*fall.pRun);
        boxes.Clear();
        EXPECT_FALSE(IPlanDialogs::Of(nullptr).EditFsm(nullptr, values));
        EXPECT_EQ(boxes.Records().size(), fall.nFragen);
    }
    // The tick is kept in the first run's answers.
    EXPECT_TRUE(run.GetAntworten().bFsmAbbruchFrageAus);
}

TEST_F(DlgFsmTest, PicturesFitTheFrameAndABadFileKeepsTheOldOne)
{
    const QString big = QString::fromStdString((root / "big.png").string());
    QImage large(1000, 400, QImage::Format_RGB32);
    large.fill(QColor(200, 80, 40));
    ASSERT_TRUE(large.save(big, "PNG"));
    const QString bad = QString::fromStdString((root / "bad.png").string());
    // A file named .png whose content is not a valid picture.
    std::ofstream(bad.toStdString()) << "\x89PNG broken";

    CDlgFSM dialog;
    Fill(dialog, 0, 6);
    QImage old(50, 50, QImage::Format_RGB32);
    old.fill(Qt::green);
    dialog.SetBild(old, QStringLiteral("old.png"));
    dialog.InitDialog();

    // The failed load keeps the old picture and path, marks nothing changed and shows message
    // 1347.
    EXPECT_FALSE(dialog.LoadPictureFile(bad));
    EXPECT_EQ(dialog.Bild(), old);
    EXPECT_EQ(dialog.BildPfad(), QStringLiteral("old.png"));
    EXPECT_FALSE(dialog.BildGeaendert());
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records()[0].text, Text(1347));

    ASSERT_TRUE(dialog.LoadPictureFile(big));
    // 1000x400 scaled to width 172 by 0.172 gives 172x68.8, kept as 68.
    EXPECT_EQ(dialog.Bild().size(), QSize(172, 68));
    EXPECT_EQ(dialog.BildPfad(), big);
    EXPECT_TRUE(dialog.BildGeaendert());

    CDlgFSM other;
    Fill(other, 0, 6);
    other.SetBild(old, QStringLiteral("old.png"));
    other.InitDialog();
    // 1344 removes the picture, leaving no picture or path but the change marked, while the editor
    // still has its standard picture.
    Press(&other, 1344);
    EXPECT_TRUE(other.Bild().isNull());
    EXPECT_TRUE(other.BildPfad().isEmpty());
    EXPECT_TRUE(other.BildGeaendert());
    EXPECT_FALSE(other.StandardBild().isNull());
}

TEST_F(DlgFsmTest, PicturesOfBothModes)
{
    const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR);
    QDir().mkpath(dir);
    CDlgFSM entry;
    Fill(entry, 0, 6);
    QImage picture(160, 100, QImage::Format_RGB32);
    picture.fill(QColor(230, 210, 170));
    {
        // The painter lives in its own scope, so painting has ended before the picture goes to
        // SetBild.
        QPainter p(&picture);
        p.setBrush(QColor(160, 110, 60));
        p.drawPolygon(QPolygon({{10, 90}, {150, 90}, {150, 20}}));
    }
    entry.SetBild(picture, QStringLiteral("wedge.png"));
    entry.show();
    entry.KickIdle();
    EXPECT_TRUE(entry.grab().save(dir + QStringLiteral("/fsm_editor_entry.png")));

    CDlgFSM placed;
    Placed(placed);
    // Found cells 6 and nKraft 2000 give the placed editor values to show in its picture.
    placed.m_werte.nKatZellen = 6;
    placed.m_werte.nKraft = 2000;
    placed.show();
    placed.KickIdle();
    EXPECT_TRUE(placed.grab().save(dir + QStringLiteral("/fsm_editor_placed.png")));
}

} // namespace
