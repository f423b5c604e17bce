// The FSM item editor without a window: which names are looked up, and saving an entry to its file.
#include "model/files/FsmEditing.h"
#include "model/files/VehicleFiles.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/FigurBeschreibung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(FsmEditing, NamesLookedUpByModeAndChange)
{
    struct Case
    {
        int modus;
        bool platziert;
        const char* name;
        bool pruefen;
    };
    const Case cases[] = {
        {0, false, "Keil", false}, // an edited entry that keeps its name
        {0, false, "Kiel", true},  {1, false, "Keil", true},
        {2, false, "Keil", true},  {0, true, "Kiel", false}, // placed mode never renames a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FsmEditorWerte werte;
        werte.nModus = c.modus;
        werte.bPlatziert = c.platziert;
        werte.strStartName = "Keil";
        werte.strName = c.name;
        EXPECT_EQ(FsmNameZuPruefen(werte), c.pruefen);
    }
}

TEST(FsmEditing, RenamedEntryIsWrittenWhereThePathSaysAndTheOldFileGoes)
{
    CTableTextProvider texts({{518, "own"}});
    ScopedTextProvider scope(&texts);
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("qor_fsm_" + std::to_string(rd()));
    const fs::path fsm = root / "fsm";
    EXPECT_EQ(FsmItemPath(fsm, "Keil"), fsm / "own" / "Keil.fsm");

    tagItemData item;
    item.m_nArt = 6;
    item.m_strName = "Keil";
    item.m_dLaenge = 0.2;
    const PictureWriter writer = [](const ItemPicture&, const fs::path& path) {
        std::ofstream(path) << "png";
        return true;
    };
    ASSERT_TRUE(SaveFsmItem(item, {}, FsmItemPath(fsm, "Keil"), false, root / "pic", writer));
    ASSERT_TRUE(fs::exists(fsm / "own" / "Keil.fsm"));

    // Edited in place: the same file. Renamed: the new one is written, then the old one removed.
    item.m_dHoehe = 0.5;
    ASSERT_TRUE(SaveFsmItem(item, fsm / "own" / "Keil.fsm", {}, false, root / "pic", writer));
    item.m_strName = "Kiel";
    ASSERT_TRUE(
        SaveFsmItem(item, fsm / "own" / "Keil.fsm", FsmItemPath(fsm, "Kiel"), false, root / "pic", writer));
    EXPECT_FALSE(fs::exists(fsm / "own" / "Keil.fsm"));
    tagItemData read;
    ASSERT_TRUE(LoadItemDataFile(fsm / "own" / "Kiel.fsm", read));
    EXPECT_EQ(read.m_nArt, 6);
    EXPECT_DOUBLE_EQ(read.m_dHoehe, 0.5);

    // Nowhere to write: refused, nothing touched.
    EXPECT_FALSE(SaveFsmItem(item, {}, {}, false, root / "pic", writer));
    fs::remove_all(root);
}

// Each size and the mass are taken at the bounds of their figure's description and refused past them
// with a message naming those bounds, storing nothing of the value; an empty field, and a length or a
// height of 0 (which the fields count as empty), is asked for with its own message.
// What a form holds that every check of the sizes and the mass takes: a wedge of 200 x 300 x 400 mm and 5 kg.
FsmEingabe GueltigeEingabe()
{
    FsmEingabe e;
    e.strName = "Keil";
    e.dLaengeMm = 200.0;
    e.dBreiteMm = 300.0;
    e.dHoeheMm = 400.0;
    e.dMasseKg = 5.0;
    return e;
}

TEST(FsmEditing, SizesAndMassAreTakenAtTheirFiguresBoundsAndRefusedPastThem)
{
    CTableTextProvider texts{{{290, "The length must lie between %d and %d mm"},
                              {99, "The width must lie between %d and %d mm"},
                              {340, "The height must lie between %d and %d mm"},
                              {291, "The mass must lie between %d and %d kg"}}};
    ScopedTextProvider scope(&texts);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every field holding a value the check takes but `feld`, which holds `wert`.
    const auto eingabeMit = [](FsmFeld feld, std::optional<double> wert) {
        FsmEingabe e = GueltigeEingabe();
        std::optional<double>* felder[] = {&e.dLaengeMm, &e.dBreiteMm, &e.dHoeheMm, &e.dMasseKg};
        *felder[feld - kFsmFeldLaenge] = wert;
        return e;
    };
    const std::string laenge = "The length must lie between 1 and 25000 mm.";
    const std::string breite = "The width must lie between 0 and 5000 mm.";
    const std::string hoehe = "The height must lie between 0 and 5000 mm.";
    const std::string masse = "The mass must lie between 0 and 99990 kg.";
    struct Case
    {
        FsmFeld feld;
        std::optional<double> wert;
        int typ;
        int textId; // 0: taken
        std::string message;
    };
    const Case cases[] = {
        {kFsmFeldLaenge, 1.0, 6, 0, ""},
        {kFsmFeldLaenge, 25000.0, 6, 0, ""},
        {kFsmFeldLaenge, 25001.0, 6, 290, laenge},
        {kFsmFeldLaenge, -1.0, 6, 290, laenge},
        {kFsmFeldLaenge, 0.0, 6, 469, ""},
        {kFsmFeldLaenge, std::nullopt, 6, 469, ""},
        {kFsmFeldBreite, 0.0, 6, 0, ""},
        {kFsmFeldBreite, 5000.0, 6, 0, ""},
        {kFsmFeldBreite, 5001.0, 6, 99, breite},
        {kFsmFeldBreite, -1.0, 6, 99, breite},
        {kFsmFeldBreite, std::nullopt, 6, 470, ""},
        {kFsmFeldHoehe, 5000.0, 6, 0, ""},
        {kFsmFeldHoehe, 5001.0, 6, 340, hoehe},
        {kFsmFeldHoehe, -1.0, 5, 340, hoehe},
        {kFsmFeldHoehe, 0.0, 6, 471, ""},
        {kFsmFeldHoehe, std::nullopt, 6, 471, ""},
        {kFsmFeldHoehe, 0.0, 5, 0, ""},
        {kFsmFeldHoehe, std::nullopt, 5, 0, ""},
        {kFsmFeldMasse, 0.0, 6, 0, ""},
        {kFsmFeldMasse, 99990.0, 6, 0, ""},
        {kFsmFeldMasse, 99991.0, 6, 291, masse},
        {kFsmFeldMasse, nan, 6, 291, masse},
        {kFsmFeldMasse, std::nullopt, 6, 141, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.feld) + " " + (c.wert ? std::to_string(*c.wert) : "empty"));
        FsmEditorWerte werte;
        werte.nTyp = c.typ;
        werte.dLaenge = werte.dBreite = werte.dHoehe = werte.dMasse = 7.0;
        const FsmAblehnung a = ValidateFsm(eingabeMit(c.feld, c.wert), werte);
        EXPECT_EQ(a.textId, c.textId);
        EXPECT_EQ(a.feld, c.textId == 0 ? kFsmFeldKeines : c.feld);
        EXPECT_EQ(a.text, c.message);
        const double gespeichert[] = {werte.dLaenge, werte.dBreite, werte.dHoehe, werte.dMasse};
        const double wert = gespeichert[c.feld - kFsmFeldLaenge];
        if (c.textId == 0) {
            EXPECT_DOUBLE_EQ(wert, c.wert.value_or(0.0) / 1000.0);
        } else if (!c.message.empty()) {
            EXPECT_EQ(wert, 7.0) << "nothing is stored of a value past the bounds";
        }
    }
    // The bounds are the descriptions' own: the largest of each figure is taken, the next refused.
    for (FsmFeld feld : {kFsmFeldLaenge, kFsmFeldBreite, kFsmFeldHoehe, kFsmFeldMasse}) {
        const std::optional<Figur> figur = FsmFeldFigur(feld);
        ASSERT_TRUE(figur);
        const double dMax = BeschreibeFigur(*figur, nullptr).bereich.dMax;
        for (const double wert : {dMax, dMax + 1.0}) {
            FsmEditorWerte werte;
            werte.nTyp = 6;
            EXPECT_EQ(ValidateFsm(eingabeMit(feld, wert), werte).feld, wert > dMax ? feld : kFsmFeldKeines)
                << feld;
        }
    }
    EXPECT_FALSE(FsmFeldFigur(kFsmFeldName));
    EXPECT_EQ(FsmFeldFigur(kFsmFeldZellen), Figur::kFsmZellen);
}

// A placed item's side and cell count are asked for only where the planner can choose them: a side or
// a count the editor shows but holds (a locked item, the side of an edited item of the program's own
// type) stays as the plan found it, also when that is none, instead of a refusal nobody can mend.
TEST(FsmEditing, APlacedItemIsAskedOnlyForTheSideAndCellsThePlannerCanChoose)
{
    FsmEingabe e = GueltigeEingabe();
    struct Case
    {
        const char* name;
        int modus;
        int typ;
        bool gesperrt;
        int seite;
        int zellen;
        int textId; // 0: taken
    };
    const Case cases[] = {
        {"edited, own type, no side found", 0, 5, false, 0, 3, 0},
        {"edited, own type, a side found", 0, 5, false, 2, 3, 0},
        {"edited, own type, no cells", 0, 5, false, 0, 0, 448},
        {"edited, other type, no side", 0, 6, false, 0, 3, 570},
        {"new, own type, no side", 1, 5, false, 0, 3, 570},
        {"locked, no side, no cells", 0, 6, true, 0, 0, 0},
        {"locked, own type, no side", 0, 5, true, 0, 0, 0},
        {"free, side, no cells", 0, 6, false, 1, 0, 448},
        {"free, side and cells", 0, 6, false, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FsmEditorWerte werte;
        werte.bPlatziert = true;
        werte.nModus = c.modus;
        werte.nTyp = c.typ;
        werte.bGesperrt = c.gesperrt;
        e.nSeiteIndex = c.seite;
        e.nZellen = c.zellen;
        const FsmAblehnung a = ValidateFsm(e, werte);
        EXPECT_EQ(a.textId, c.textId);
        // What is asked for is what the editor lets the planner change.
        if (c.textId == 570) {
            EXPECT_TRUE(FsmSeiteWaehlbar(werte));
        }
        if (c.textId == 448) {
            EXPECT_TRUE(FsmZellenWaehlbar(werte));
        }
        if (c.textId == 0) {
            EXPECT_EQ(werte.nSeite, c.seite) << "the side stays as the plan found it";
            EXPECT_EQ(werte.nZellen, c.zellen);
        }
    }
}

} // namespace
