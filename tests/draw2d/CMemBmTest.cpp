// The memory picture: loading by number, copies, raster operations, stretching and the key colour.
#include "draw2d/CMemBm.h"

#include "tests/support/ScopedLanguageModule.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A 4 x 2 picture: red, green, blue, white on top; black, grey, yellow, white below.
QImage Pattern()
{
    // Seven distinct colours, with white twice in the right column. The cases below rely on these
    // exact values, so changing a pixel changes the expected counts and colours.
    QImage image(4, 2, QImage::Format_RGB32);
    const QRgb pixels[2][4] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)},
                               {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 0), qRgb(255, 255, 255)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, pixels[y][x]);
    return image;
}

QImage Canvas(QSize size, QRgb fill)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Paints on its own copy of target, so one canvas such as white serves every case unchanged.
template <typename Paint> QImage PaintOn(QImage target, Paint paint)
{
    QPainter painter(&target);
    paint(painter);
    return target;
}

// Number of distinct colours in a picture.
int Colours(const QImage& image)
{
    // A QSet keeps each value once. The stretched pattern keeps 7 values when pixels are only
    // picked, and gains more when they are blended.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Each test builds a fresh m_loaded as a full 4 x 2 SRCCOPY copy of the pattern, so no case sees
// what another case drew with it.
class CMemBmTest : public ::testing::Test
{
protected:
    CMemBmTest()
    {
        m_pattern = Pattern();
        EXPECT_TRUE(m_loaded.CreateFromDC(&m_pattern, 0, 0, 4, 2, SRCCOPY));
    }
    EnglishModule m_module;
    QImage m_pattern;
    CMemBm m_loaded;
};

struct Case
{
    const char* name;
    // Returning an AssertionResult lets each failure carry its own message, while SCOPED_TRACE
    // adds the case's name.
    std::function<::testing::AssertionResult()> check;
};

::testing::AssertionResult Same(const QImage& a, const QImage& b)
{
    // Both sides are converted to RGB32 first, so a difference in format alone does not count.
    if (a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pictures differ";
}

TEST_F(CMemBmTest, BehavesAsItsStatesAndOperationsPromise)
{
    // The loading case reads the size of the module's bitmap 542, so a missing module stops the
    // test here.
    ASSERT_NE(m_module.Module(), nullptr);
    // 12 x 6 is the 4 x 2 pattern stretched three times, and it also holds a Draw at (3, 2), which
    // ends at (6, 3).
    const QImage white = Canvas(QSize(12, 6), qRgb(255, 255, 255));
    const Case cases[] = {
        {"loading by number gives the module's picture, a second load keeps it",
         [&] {
             CMemBm bm;
             if (!bm.LoadBitmap(542))
                 return ::testing::AssertionFailure() << "542 did not load";
             const QImage first = bm.GetImage();
             // A second LoadBitmap on a loaded object must still answer true but keep the first
             // picture, whose size must match the module's bitmap 542.
             if (!bm.LoadBitmap(3500) || bm.GetImage() != first ||
                 bm.GetSize() != m_module.Module()->Bitmap(542).size())
                 return ::testing::AssertionFailure() << "second load changed the picture";
             return ::testing::AssertionSuccess();
         }},
        {"a missing number answers false, stays empty and draws nothing",
         [&] {
             CMemBm bm;
             if (bm.LoadBitmap(987654) || bm.IsLoaded() || bm.GetSize() != QSize(0, 0))
                 return ::testing::AssertionFailure() << "not empty";
             if (bm.GetPixel(0, 0) != CLR_INVALID)
                 return ::testing::AssertionFailure() << "pixel of an empty picture";
             // All three kinds of draw on the empty picture must leave the white canvas exactly as
             // it was.
             return Same(PaintOn(white,
                                 [&](QPainter& p) {
                                     bm.Draw(p, 0, 0, SRCCOPY);
                                     bm.StretchDraw(p, 0, 0, 8, 4, SRCCOPY, COLORONCOLOR);
                                     bm.DrawTransparent(p, 0, 0, 4, 2, RGB(255, 255, 255));
                                 }),
                         white);
         }},
        {"stretching to the picture's own size is Draw",
         [&] {
             // At 4 x 2 there is nothing to scale, so even HALFTONE must give exactly Draw's
             // pixels.
             return Same(
                 PaintOn(white, [&](QPainter& p) { m_loaded.StretchDraw(p, 3, 2, 4, 2, SRCCOPY, HALFTONE); }),
                 PaintOn(white, [&](QPainter& p) { m_loaded.Draw(p, 3, 2, SRCCOPY); }));
         }},
        {"COLORONCOLOR picks pixels and leaves the painter's smoothing as it was",
         [&] {
             QImage target = white;
             QPainter p(&target);
             p.setRenderHint(QPainter::SmoothPixmapTransform, true);
             // At three times the size with pixels picked, (0, 0) takes the red corner, (11, 5)
             // takes the white one, and only the pattern's 7 colours appear. The smoothing hint
             // was switched on before the call and must still be on after it.
             m_loaded.StretchDraw(p, 0, 0, 12, 6, SRCCOPY, COLORONCOLOR);
             if (!p.testRenderHint(QPainter::SmoothPixmapTransform))
                 return ::testing::AssertionFailure() << "smoothing changed";
             p.end();
             if (Colours(target) != 7 || target.pixel(0, 0) != qRgb(255, 0, 0) ||
                 target.pixel(11, 5) != qRgb(255, 255, 255))
                 return ::testing::AssertionFailure() << Colours(target) << " colours";
             return ::testing::AssertionSuccess();
         }},
        {"HALFTONE smooths and leaves the painter's smoothing off",
         [&] {
             QImage target = white;
             QPainter p(&target);
             // A fresh painter has smoothing off. HALFTONE must leave it off after its draw, and
             // its blending yields colours the pattern lacks.
             m_loaded.StretchDraw(p, 0, 0, 12, 6, SRCCOPY, HALFTONE);
             if (p.testRenderHint(QPainter::SmoothPixmapTransform))
                 return ::testing::AssertionFailure() << "smoothing left on";
             p.end();
             return Colours(target) > 7 ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << "no blended colours";
         }},
        {"a copy is independent of its destroyed source",
         [&] {
             auto source = std::make_unique<CMemBm>();
             source->CreateFromDC(&m_pattern, 0, 0, 4, 2, SRCCOPY);
             // The copy is taken before the source is destroyed and freed, so matching the pattern
             // afterwards shows that the copy holds pixels of its own.
             CMemBm copy(*source, SRCCOPY);
             source->Destroy();
             source.reset();
             if (!copy.IsLoaded() || copy.GetSize() != QSize(4, 2))
                 return ::testing::AssertionFailure() << "copy not loaded";
             return Same(copy.GetImage(), m_pattern);
         }},
        {"destroying a fresh object answers false and leaves it empty",
         [&] {
             CMemBm bm;
             if (bm.Destroy() || bm.IsLoaded() || bm.GetWidth() != 0)
                 return ::testing::AssertionFailure();
             CMemBm loaded(m_loaded, SRCCOPY);
             // Destroy answers true only for a loaded object: true once for the copy, then false.
             if (!loaded.Destroy() || loaded.IsLoaded() || loaded.Destroy())
                 return ::testing::AssertionFailure() << "second destroy";
             return ::testing::AssertionSuccess();
         }},
        {"pixels come in the platform's colour order",
         [&] {
             // Pixels come as 0x00BBGGRR, so red (255, 0, 0) reads 0x0000FF and blue reads
             // 0xFF0000. Column 4 of a width of 4, and column -1, both lie outside the picture.
             if (m_loaded.GetPixel(0, 0) != 0x0000FF || m_loaded.GetPixel(2, 0) != 0xFF0000 ||
                 m_loaded.GetPixel(4, 0) != CLR_INVALID || m_loaded.GetPixel(-1, 0) != CLR_INVALID)
                 return ::testing::AssertionFailure();
             return ::testing::AssertionSuccess();
         }},
        {"SRCAND keeps only what both pictures hold",
         [&] {
             // A bitwise AND with cyan (0, 255, 255): red gives black, green stays green and white
             // gives cyan.
             const QImage target = PaintOn(Canvas(QSize(4, 2), qRgb(0, 255, 255)),
                                           [&](QPainter& p) { m_loaded.Draw(p, 0, 0, SRCAND); });
             if (target.pixel(0, 0) != qRgb(0, 0, 0) || target.pixel(1, 0) != qRgb(0, 255, 0) ||
                 target.pixel(3, 1) != qRgb(0, 255, 255))
                 return ::testing::AssertionFailure();
             return ::testing::AssertionSuccess();
         }},
        {"the key colour is left out of a transparent draw, also when stretched",
         [&] {
             const QImage target = PaintOn(Canvas(QSize(8, 4), qRgb(10, 20, 30)), [&](QPainter& p) {
                 // The key colour is the white of (3, 0). Doubled to 8 x 4, columns 6 and 7 come
                 // from column 3, which is white in both rows, so the background stays there.
                 // Meanwhile (1, 1) shows red from (0, 0), and (0, 3) shows black from (0, 1).
                 m_loaded.DrawTransparent(p, 0, 0, 8, 4, m_loaded.GetPixel(3, 0));
             });
             if (target.pixel(7, 0) != qRgb(10, 20, 30) || target.pixel(7, 3) != qRgb(10, 20, 30) ||
                 target.pixel(1, 1) != qRgb(255, 0, 0) || target.pixel(0, 3) != qRgb(0, 0, 0))
                 return ::testing::AssertionFailure();
             return ::testing::AssertionSuccess();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.check());
    }
}

TEST_F(CMemBmTest, CopyFromAPictureAnswersWhatTheCopyDid)
{
    struct Copy
    {
        const char* name;
        int x, y, cx, cy;
        std::uint32_t rop;
        bool ok;
    };
    // Each rectangle is x, y, width, height in the 4 x 2 pattern. In the failing rows, 2 + 3
    // passes the width of 4, -1 starts outside, zero or negative sizes are refused, and so is an
    // unknown raster operation.
    const Copy copies[] = {
        {"whole", 0, 0, 4, 2, SRCCOPY, true},
        {"part", 1, 1, 2, 1, SRCCOPY, true},
        {"reaching beyond the right edge", 2, 0, 3, 2, SRCCOPY, false},
        {"starting left of the picture", -1, 0, 2, 2, SRCCOPY, false},
        {"empty width", 0, 0, 0, 2, SRCCOPY, false},
        {"negative height", 0, 0, 2, -2, SRCCOPY, false},
        {"unknown raster operation", 0, 0, 2, 2, 0x12345678, false},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(c.name);
        CMemBm bm;
        EXPECT_EQ(bm.CreateFromDC(&m_pattern, c.x, c.y, c.cx, c.cy, c.rop), c.ok);
        EXPECT_EQ(bm.IsLoaded(), c.ok);
        // A failed copy leaves the object unloaded at 0 x 0.
        EXPECT_EQ(bm.GetSize(), c.ok ? QSize(c.cx, c.cy) : QSize(0, 0));
    }
    CMemBm part;
    ASSERT_TRUE(part.CreateFromDC(&m_pattern, 1, 1, 2, 1, SRCCOPY));
    // The 2 x 1 part starts at (1, 1), so it holds grey and then yellow.
    EXPECT_EQ(part.GetPixel(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(part.GetPixel(1, 0), RGB(255, 255, 0));
    // An inverted copy, and an empty source that copies nothing.
    CMemBm inverted;
    ASSERT_TRUE(inverted.CreateFromDC(&m_pattern, 0, 0, 4, 2, NOTSRCCOPY));
    // NOTSRCCOPY inverts each channel, so red becomes (0, 255, 255).
    EXPECT_EQ(inverted.GetPixel(0, 0), RGB(0, 255, 255));
    CMemBm empty, fromEmpty;
    // An empty CMemBm and a null QImage both give nothing to copy.
    EXPECT_FALSE(fromEmpty.CreateCopy(empty, SRCCOPY));
    const QImage none;
    EXPECT_FALSE(fromEmpty.CreateFromDC(&none, 0, 0, 1, 1, SRCCOPY));
    // A loaded object is not loaded again.
    EXPECT_TRUE(part.CreateFromDC(&m_pattern, 0, 0, 4, 2, SRCCOPY));
    // The call answered true, yet the size stays the 2 x 1 of the first copy.
    EXPECT_EQ(part.GetSize(), QSize(2, 1));
}

} // namespace
