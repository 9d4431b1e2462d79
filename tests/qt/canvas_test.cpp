// The canvas draws into its picture exactly what the engine asks: text cells filled with
// the brush, fonts of the right kind and size, one-pixel lines without their end point.

#include <QFontInfo>
#include <gtest/gtest.h>

#include "tests/qt/picture.h"
#include "ui/qt/font_resolution.h"
#include "ui/qt/image_canvas.h"

namespace {

class CanvasTest : public ::testing::Test {
protected:
    ImageCanvas canvas{QSize(200, 120), Color::Green};

    void useFont(const char* name, int size, bool bold, Color color, Color brush) {
        canvas.font.name = name;
        canvas.font.size = size;
        canvas.font.bold = bold;
        canvas.font.color = color;
        canvas.brushColor = brush;
    }
    std::optional<Color> at(int x, int y) const { return colorAt(canvas.image(), x, y); }
};

TEST_F(CanvasTest, TextFillsItsCellWithTheBrush) {
    useFont("lucida console", 30, true, Color::White, Color::Teal);
    canvas.textOut(10, 20, "\xC6");  // Ж
    const int width = canvas.currentMetrics().horizontalAdvance(QChar(0x416));
    EXPECT_EQ(width, 24);  // the console font's cell: 0.6 em wide, one em high
    EXPECT_EQ(canvas.currentCellMetrics().height, 40);
    EXPECT_EQ(at(10, 20), Color::Teal);
    EXPECT_EQ(at(10 + width - 1, 20 + 39), Color::Teal);
    EXPECT_EQ(at(10 + width, 20), Color::Green);
    EXPECT_EQ(at(10, 20 + 40), Color::Green);
    EXPECT_EQ(at(9, 20), Color::Green);
    EXPECT_GT(countPixels(canvas.image(), QRect(10, 20, width, 40), Color::White), 50);
}

// The grid's rows are 42 pixels apart with cells one em high: letters with a breve or a
// tail must stay inside the two-pixel gap between rows, or they would touch the next cell.
TEST_F(CanvasTest, GridLettersStayInsideTheirCellAndTheGap) {
    useFont("lucida console", 30, true, Color::White, Color::Teal);
    for (const char* letter : {"\xC9", "\xC4", "\xD9", "\xD6"}) {  // Й Д Щ Ц
        SCOPED_TRACE(letter);
        canvas.brushColor = Color::Green;
        canvas.penColor = Color::Green;
        canvas.rectangle(0, 0, 200, 120);
        canvas.brushColor = Color::Teal;
        canvas.textOut(50, 40, letter);
        const QRect inked = boundsOfNot(canvas.image(), {Color::Green, Color::Teal});
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_GE(inked.top(), 40 - 2);
        EXPECT_LE(inked.bottom(), 40 + 40 + 1);
        EXPECT_GE(inked.left(), 50);
        EXPECT_LT(inked.right(), 50 + 24);
    }
}

TEST(FontResolution, DesignNamesResolveToInstalledFontsOfTheirKind) {
    struct Case {
        const char* name;
        int size;
        bool bold;
        bool fixedPitch;
        int pixels;
    };
    const Case cases[] = {
        {"lucida console", 30, true, true, 40},  {"lucida console", 18, true, true, 24},
        {"lucida console", 11, false, true, 15}, {"courier new", 16, true, true, 21},
        {"MS Sans Serif", 8, false, false, 11},  {"MS Sans Serif", 12, true, false, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.size));
        Font font;
        font.name = c.name;
        font.size = c.size;
        font.bold = c.bold;
        const QFontInfo info(qtFontOf(font));
        EXPECT_EQ(info.family(), installedFamilyFor(c.name));
        EXPECT_EQ(info.fixedPitch(), c.fixedPitch);
        EXPECT_EQ(info.pixelSize(), c.pixels);
        EXPECT_EQ(info.bold(), c.bold);
    }
    // Substitutes are registered too, so a font asked for by the design name matches them.
    QFont byName(QStringLiteral("lucida console"));
    EXPECT_TRUE(QFontInfo(byName).fixedPitch());
}

TEST_F(CanvasTest, LinesAreOnePixelWideAndLeaveOutTheirEndPoint) {
    canvas.penColor = Color::White;
    canvas.moveTo(5, 5);
    canvas.lineTo(15, 5);
    canvas.lineTo(15, 10);
    canvas.moveTo(30, 30);
    canvas.lineTo(40, 40);
    for (int x = 5; x < 15; ++x) EXPECT_EQ(at(x, 5), Color::White) << x;
    for (int y = 5; y < 10; ++y) EXPECT_EQ(at(15, y), Color::White) << y;
    EXPECT_EQ(at(15, 10), Color::Green);
    EXPECT_EQ(at(10, 4), Color::Green);
    EXPECT_EQ(at(10, 6), Color::Green);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(at(30 + i, 30 + i), Color::White) << i;
    EXPECT_EQ(at(40, 40), Color::Green);
    // No smoothing: only the two colours.
    EXPECT_EQ(countPixels(canvas.image(), canvas.image().rect(), Color::White) +
                  countPixels(canvas.image(), canvas.image().rect(), Color::Green),
              200 * 120);
}

TEST_F(CanvasTest, RectangleFillsWithTheBrushAndOutlinesWithThePen) {
    canvas.brushColor = Color::Teal;
    canvas.penColor = Color::Red;
    canvas.rectangle(10, 10, 20, 16);
    EXPECT_EQ(at(10, 10), Color::Red);
    EXPECT_EQ(at(19, 15), Color::Red);
    EXPECT_EQ(at(15, 10), Color::Red);
    EXPECT_EQ(at(15, 12), Color::Teal);
    EXPECT_EQ(at(20, 12), Color::Green);
    EXPECT_EQ(at(15, 16), Color::Green);
    // A rectangle reaching past the picture is cut at its edge.
    canvas.rectangle(150, 100, 900, 900);
    EXPECT_EQ(at(199, 119), Color::Teal);
}

TEST_F(CanvasTest, EveryDrawingOperationIsReported) {
    int drawn = 0;
    canvas.setDrawnCallback([&drawn] { ++drawn; });
    canvas.textOut(0, 0, "A");
    canvas.rectangle(0, 0, 5, 5);
    canvas.moveTo(1, 1);
    canvas.lineTo(4, 4);
    EXPECT_EQ(drawn, 3);  // moving the pen draws nothing
}

}  // namespace
