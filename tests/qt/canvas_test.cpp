// The canvas draws into its picture exactly what the engine asks: text cells filled with
// the brush, fonts of the right kind and size, one-pixel lines without their end point.

#include <QFontInfo>
#include <gtest/gtest.h>

#include "tests/qt/picture.h"
#include "tests/support/test_text.h"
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
    canvas.textOut(10, 20, win("Ж"));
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

// A cell's ink must stay inside the rectangle its brush fills: the next drawing of the cell
// covers only that rectangle, so ink outside it would outlive the letter. The letters keep
// the full font: Й keeps its whole breve, the others their full height. Both at the
// window's own resolution and at twice it.
TEST(CanvasCells, EveryLetterInEveryCellStyleStaysInsideItsCell) {
    struct Style {
        Color text, brush;
    };
    for (const qreal ratio : {1.0, 2.0})
        for (const Style style : {Style{Color::White, Color::Teal}, Style{Color::Yellow, Color::Purple}})
            for (int code = 0xC0; code <= 0xDF; ++code) {  // А to Я
                const char letter[] = {static_cast<char>(code), '\0'};
                SCOPED_TRACE(qtStringOf(letter).toStdString() + " at ratio " + std::to_string(ratio));
                ImageCanvas canvas(QSize(120, 120), Color::Green);
                canvas.setDevicePixelRatio(ratio);
                canvas.erase(Color::Green);
                canvas.font = {.name = "lucida console", .size = 30, .bold = true, .color = style.text};
                canvas.brushColor = style.brush;
                canvas.textOut(50, 40, letter);
                const QRect cell(QPointF(50 * ratio, 40 * ratio).toPoint(), (QSizeF(24, 40) * ratio).toSize());
                EXPECT_EQ(boundsOfNot(canvas.image(), {Color::Green}), cell);
                const QRect ink = boundsOfNot(canvas.image().copy(cell), {style.brush});
                const QRect fullInk = canvas.currentMetrics().tightBoundingRect(qtStringOf(letter));
                EXPECT_NEAR(ink.height(), fullInk.height() * ratio, ratio);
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

// At twice the resolution a pixel of the client area is a block of two by two.
TEST_F(CanvasTest, LinesAndRectanglesCoverWholeBlocksAtTwiceTheResolution) {
    canvas.setDevicePixelRatio(2);
    canvas.erase(Color::Green);
    EXPECT_EQ(canvas.image().size(), QSize(400, 240));
    canvas.penColor = Color::White;
    canvas.moveTo(5, 5);
    canvas.lineTo(15, 5);
    canvas.brushColor = Color::Teal;
    canvas.penColor = Color::Red;
    canvas.rectangle(10, 10, 20, 16);
    EXPECT_EQ(boundsOfNot(canvas.image().copy(0, 0, 400, 18), {Color::Green}), QRect(10, 10, 20, 2));
    for (const QPoint device : {QPoint(20, 20), QPoint(21, 21), QPoint(39, 31)}) EXPECT_EQ(at(device.x(), device.y()), Color::Red);
    EXPECT_EQ(at(22, 22), Color::Teal);
    EXPECT_EQ(at(40, 22), Color::Green);
    // A line running off the client area sets its last pixel's whole block and nothing beyond.
    canvas.penColor = Color::White;
    canvas.moveTo(199, 119);
    canvas.lineTo(205, 119);
    EXPECT_EQ(at(399, 239), Color::White);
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
