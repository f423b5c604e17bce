// The label layout shared by the plan, the securing sketch, the loading ramp and the charts: the free
// stretches of a row beside occupied boxes, a place of a length in them, the nearest place to a wish and
// a text whole or shortened to the room there.
#include "draw2d/BeschriftungsPlatz.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using BP = BeschriftungsPlatz;

// Writes each stretch as [nVon,nBis] with both ends inclusive. An empty list therefore gives an
// empty string, and each expected text reads like the row's own columns.
std::string Zeige(const std::vector<BP::Strecke>& frei)
{
    std::string s;
    for (const BP::Strecke& f : frei)
        s += "[" + std::to_string(f.nVon) + "," + std::to_string(f.nBis) + "]";
    return s;
}

// A text of 5 pixels a letter, shortened letter by letter from its end.
BP::Kuerzung Fuenfer(const QString& voll)
{
    // Keeps nLaenge / 5 letters from the start and answers them with their width. A room of 20
    // gives "Pall" at 20 pixels; a room of 4 gives "" at 0, which Lege has to treat as no place.
    return [voll](int nLaenge) {
        const QString kurz = voll.left(nLaenge / 5);
        return std::pair(kurz, 5 * static_cast<int>(kurz.size()));
    };
}

TEST(BeschriftungsPlatzTest, FreeStretchesOfARowBesideTheBoxes)
{
    const QRect zeile(10, 100, 91, 12); // columns 10..100, rows 100..111
    // The boxes 60..69 and 30..64 merge into 30..69, and the box from 95 is cut at the row's end
    // 100, leaving 10..29 and 70..94. A box over rows 80..99 ends just above row 100, and one from
    // row 112 starts below row 111. With bSenkrecht the stretches run down the rows, so the box
    // over rows 104..106 leaves 100..103 and 107..111.
    const struct
    {
        const char* name;
        std::vector<QRect> belegt;
        bool bSenkrecht;
        const char* frei;
    } faelle[] = {
        {"nothing in the way", {}, false, "[10,100]"},
        {"one box in the middle", {QRect(40, 98, 10, 10)}, false, "[10,39][50,100]"},
        {"overlapping boxes and one reaching past the end",
         {QRect(60, 100, 10, 5), QRect(30, 105, 35, 5), QRect(95, 100, 30, 12)},
         false,
         "[10,29][70,94]"},
        {"a box over the start", {QRect(0, 100, 15, 12)}, false, "[15,100]"},
        {"boxes above and below the row and an empty one take no room",
         {QRect(40, 80, 10, 20), QRect(40, 112, 10, 5), QRect()},
         false,
         "[10,100]"},
        {"a column from top to bottom", {QRect(0, 104, 200, 3)}, true, "[100,103][107,111]"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Zeige(BP::FreieStrecken(zeile, f.belegt, f.bSenkrecht)), f.frei);
    }
}

TEST(BeschriftungsPlatzTest, RightmostPlaceThatHoldsTheLength)
{
    const QRect zeile(0, 0, 100, 10);
    const std::vector<QRect> belegt = {QRect(20, 0, 10, 10), QRect(80, 0, 20, 10)};
    // Stretches 0..19, 30..79: the last that holds the length, at its end.
    EXPECT_EQ(BP::Hinten(zeile, 30, belegt), QRect(50, 0, 30, 10));
    // A length of exactly 50 fills the stretch 30..79 from end to end.
    EXPECT_EQ(BP::Hinten(zeile, 50, belegt), QRect(30, 0, 50, 10));
    EXPECT_EQ(BP::Hinten(zeile, 15, {}), QRect(85, 0, 15, 10));
    // 51 is one more than the widest stretch, 30..79, can hold, so a null rectangle comes back.
    EXPECT_TRUE(BP::Hinten(zeile, 51, belegt).isNull());
}

TEST(BeschriftungsPlatzTest, NearestPlaceToTheWishBesideTheBoxes)
{
    // Two rows, y 0..9 and y 20..29. The wish lies in the first; the second gives a place only in
    // the case where the first is full.
    const std::vector<QRect> zeilen = {QRect(0, 0, 200, 10), QRect(0, 20, 200, 10)};
    // The box 40..54 overlaps the wish 50..69. Right of it the place starts at 55, a shift of 5,
    // against a shift of 30 to 20..39 on its left, so it goes right. The box 65..79 mirrors this
    // and sends it left to 45. A box over 0..199 x 0..29 covers both rows, so no place is found.
    const struct
    {
        const char* name;
        QRect wunsch;
        std::vector<QRect> belegt;
        QRect platz;
    } faelle[] = {
        {"free where wished", QRect(50, 0, 20, 10), {}, QRect(50, 0, 20, 10)},
        {"pushed right of a box it would touch",
         QRect(50, 0, 20, 10),
         {QRect(40, 0, 15, 10)},
         QRect(55, 0, 20, 10)},
        {"pushed left where that is nearer",
         QRect(50, 0, 20, 10),
         {QRect(65, 0, 15, 10)},
         QRect(45, 0, 20, 10)},
        {"into the next row where its own is full",
         QRect(50, 0, 20, 10),
         {QRect(0, 0, 200, 10)},
         QRect(50, 20, 20, 10)},
        {"no room in any row", QRect(50, 0, 20, 10), {QRect(0, 0, 200, 30)}, QRect()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BP::Naechste(zeilen, f.wunsch, f.belegt), f.platz);
    }
}

TEST(BeschriftungsPlatzTest, TextWholeInTheFirstRoomElseShortenedToTheLargest)
{
    const QString voll = QStringLiteral("Pallet"); // 30 pixels
    const QRect zeile(0, 0, 100, 10), unten(0, 10, 100, 10);
    // Boxes 10..19 and 45..49 leave 0..9, 20..44 and 50..99; only the last holds 30, so the text
    // starts at 50. Boxes at 15, 45 and 75 leave rooms of 15, 20 and 20, none of which holds 30,
    // so the first room of 20, at 25, gets Fuenfer's 4 letters. The column's free part 0..79 takes
    // the text at its bottom, rows 50..79. A room of 0..3 gives no letter and so no place.
    const struct
    {
        const char* name;
        std::vector<QRect> zeilen;
        std::vector<QRect> belegt;
        bool bSenkrecht;
        QRect platz;
        const char* text;
    } faelle[] = {
        {"whole at the start", {zeile}, {}, false, QRect(0, 0, 30, 10), "Pallet"},
        {"whole in the first room that holds it",
         {zeile},
         {QRect(10, 0, 10, 10), QRect(45, 0, 5, 10)},
         false,
         QRect(50, 0, 30, 10),
         "Pallet"},
        {"shortened to the largest room, the first of equal ones",
         {zeile},
         {QRect(15, 0, 10, 10), QRect(45, 0, 10, 10), QRect(75, 0, 25, 10)},
         false,
         QRect(25, 0, 20, 10),
         "Pall"},
        {"whole in the next row rather than shortened in the first",
         {zeile, unten},
         {QRect(20, 0, 60, 10)},
         false,
         QRect(0, 10, 30, 10),
         "Pallet"},
        {"up a column from its bottom",
         {QRect(0, 0, 10, 100)},
         {QRect(0, 80, 10, 20)},
         true,
         QRect(0, 50, 10, 30),
         "Pallet"},
        {"nothing free", {zeile}, {QRect(0, 0, 100, 10)}, false, QRect(), ""},
        {"too little room for a letter", {zeile}, {QRect(4, 0, 96, 10)}, false, QRect(), ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The arguments are the rows, the boxes, the text, its full width of 30 pixels, how to
        // shorten it and the direction.
        const BP::Text t = BP::Lege(f.zeilen, f.belegt, voll, 30, Fuenfer(voll), f.bSenkrecht);
        EXPECT_EQ(t.rc, f.platz);
        EXPECT_EQ(t.text, QString::fromUtf8(f.text));
    }
    // Without a shortening a text is placed whole or not at all.
    EXPECT_TRUE(BP::Lege({zeile}, {QRect(20, 0, 60, 10)}, voll, 30, nullptr).rc.isNull());
}

} // namespace
