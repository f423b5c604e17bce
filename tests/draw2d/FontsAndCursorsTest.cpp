// The font table's faces and sizes, the cursors by number, and the committed view pictures.
#include "ViewPicturePainter.h"

#include "draw2d/FontTable.h"
#include "draw2d/ViewCursors.h"

#include "tests/support/ScopedLanguageModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests the font table, the numbered view cursors and the committed view pictures against the
// installed fonts and a loaded English module. The font tests use FontTable alone: FaceOf sorts a
// face name into one of its faces, and MakeFont builds a QFont whose resolved family, pixel size,
// weight and slant are checked. ModuleTest holds an EnglishModule for the length of each test, so
// cursor loading and item paths resolve against it. The cursor and picture tests also write images
// under the test artifact directory for people to inspect, and a picture that differs from what
// ViewPicturePainter draws is saved there next to the failure.
TEST(FontTableTest, FaceNamesMapToInstalledFamilies)
{
    struct Case
    {
        const char* face;
        FontTable::Face expected;
    };
    // An empty face name falls back to the sans face, and a lowercase generic name such as
    // "narrow" is matched as well as full family names.
    const Case cases[] = {
        {"Segoe UI", FontTable::Sans},         {"Arial", FontTable::Sans},
        {"MS Sans Serif", FontTable::Sans},    {"Tahoma", FontTable::Sans},
        {"Arial Narrow", FontTable::Narrow},   {"narrow", FontTable::Narrow},
        {"Times New Roman", FontTable::Serif}, {"Courier New", FontTable::Fixed},
        {"Consolas", FontTable::Fixed},        {"", FontTable::Sans},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(FontTable::FaceOf(c.face), c.expected);
        // The family resolves to itself: the font is installed, not replaced by a fallback.
        const QFont font = FontTable::MakeFont(c.face, -12);
        EXPECT_EQ(QFontInfo(font).family(), FontTable::Family(c.expected));
    }
    // Checking fixedPitch tests the fixed face beyond its family name, at a height the loop does
    // not use.
    EXPECT_TRUE(QFontInfo(FontTable::MakeFont("Courier New", -11)).fixedPitch());
}

TEST(FontTableTest, HeightsBecomePixelSizes)
{
    // A negative height is taken as a pixel size, so −11 gives 11; zero gives a default of 12
    // pixels.
    EXPECT_EQ(FontTable::MakeFont("Segoe UI", -11).pixelSize(), 11);
    EXPECT_EQ(FontTable::MakeFont("Segoe UI", 0).pixelSize(), 12);
    // Positive values are cell heights: in every face the font's line height must lie within one
    // pixel of the cell, so 33 allows 32 to 34.
    for (int cell : {12, 16, 20, 33}) {
        SCOPED_TRACE(cell);
        for (const char* face : {"Arial", "Arial Narrow", "Times New Roman", "Courier New"}) {
            SCOPED_TRACE(face);
            EXPECT_NEAR(QFontMetrics(FontTable::MakeFont(face, cell)).height(), cell, 1);
        }
    }
    // Weight 700 comes back as QFont::Bold, and the fourth argument sets italic.
    const QFont bold = FontTable::MakeFont("Arial", -14, 700, true);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_TRUE(bold.italic());
    // The narrow face is narrower than the sans at the same size.
    EXPECT_LT(
        QFontMetrics(FontTable::MakeFont("Arial Narrow", -20))
            .horizontalAdvance(QStringLiteral("Payload 1250 kg")),
        QFontMetrics(FontTable::MakeFont("Arial", -20)).horizontalAdvance(QStringLiteral("Payload 1250 kg")));
}

class ModuleTest : public ::testing::Test
{
protected:
    EnglishModule m_module;
};

TEST_F(ModuleTest, CursorsByNumberCarryTheirPictureAndHotSpot)
{
    ASSERT_NE(m_module.Module(), nullptr);
    // The cursor list and the painter's list must agree, so a cursor added to only one of them
    // fails here.
    EXPECT_EQ(ViewCursors::Ids(), ViewPicturePainter::CursorIds());
    for (int id : ViewCursors::Ids()) {
        SCOPED_TRACE(id);
        const QPoint spot = *ViewCursors::HotSpot(id);
        const QCursor cursor = ViewCursors::Load(id);
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), spot);
        const QImage picture = cursor.pixmap().toImage();
        ASSERT_EQ(picture.size(), QSize(32, 32));
        // The hot spot lies on the drawing, not on the transparent background around it.
        EXPECT_GT(qAlpha(picture.pixel(spot)), 0);
    }
    // A sheet of every cursor, enlarged, with its hot spot marked, for people to look at.
    const QList<int> ids = ViewCursors::Ids();
    // Each cursor takes a 72-pixel column after an 8-pixel margin. Its 32-pixel image is drawn
    // into 64 pixels, doubling it, so the hot spot is marked at twice its coordinates: (5, 3)
    // lands at (18 + i·72, 14).
    QImage sheet(static_cast<int>(ids.size()) * 72 + 8, 80, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 210, 220));
    {
        QPainter p(&sheet);
        for (int i = 0; i < ids.size(); ++i) {
            const QCursor cursor = ViewCursors::Load(ids[i]);
            p.drawImage(QRect(8 + i * 72, 8, 64, 64), cursor.pixmap().toImage());
            p.fillRect(QRect(8 + i * 72 + cursor.hotSpot().x() * 2, 8 + cursor.hotSpot().y() * 2, 2, 2),
                       Qt::magenta);
        }
    }
    const QString out = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/draw2d");
    QDir().mkpath(out);
    EXPECT_TRUE(sheet.save(out + QStringLiteral("/cursors.png")));
    EXPECT_TRUE(ViewPicturePainter::TabIcons().scaled(320, 64).save(out + QStringLiteral("/tab_icons.png")));

    // Id 1 has no hot spot, and loading it gives the plain arrow shape instead of a bitmap cursor.
    EXPECT_FALSE(ViewCursors::HotSpot(1));
    EXPECT_EQ(ViewCursors::Load(1).shape(), Qt::ArrowCursor);
}

TEST_F(ModuleTest, CommittedViewPicturesAreWhatTheGeneratorDraws)
{
    ASSERT_NE(m_module.Module(), nullptr);
    const QString out = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/draw2d");
    QDir().mkpath(out);
    for (const QString& path : ViewPicturePainter::Paths()) {
        SCOPED_TRACE(path.toStdString());
        // Both images are converted to ARGB32 so that pixel() returns comparable values whatever
        // format the painter or the stored file uses.
        const QImage drawn = ViewPicturePainter::Draw(path).convertToFormat(QImage::Format_ARGB32);
        const QImage stored =
            QImage(m_module.Module()->ItemPath(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(stored.isNull()) << "run qor_view_pictures resources/en";
        ASSERT_EQ(stored.size(), drawn.size());
        // worst is the largest difference in any one channel over all pixels; a difference above 8
        // anywhere fails the picture.
        int worst = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = stored.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 8) << "the committed picture is out of date: run qor_view_pictures resources/en";
        // The drawn picture is saved with the slashes in its path turned into underscores, so
        // "a/b.png" is written as "a_b.png" in the artifact folder.
        if (worst > 8)
            drawn.save(out + QLatin1Char('/') + QString(path).replace(QLatin1Char('/'), QLatin1Char('_')));
    }
}

} // namespace
