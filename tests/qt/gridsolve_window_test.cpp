// gridsolve's window driven through Qt events: keys, clicks, what it shows, its errors.

#include <gtest/gtest.h>

#include "apps/gridsolve/settings.h"
#include "tests/qt/picture.h"
#include "tests/qt/window_support.h"
#include "tests/support/full_device.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "ui/qt/application.h"

namespace {

class GridsolveWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК", "КОТЫ"}));
        window = openWindow(gridsolveSettings(), errors.reporter());
    }
    State& state() { return window->state(); }
    char cell(int row, int column) { return state().Board.cell(row, column); }

    TempDir dir;
    ErrorLog errors;
    std::unique_ptr<FormWindow> window;
};

TEST_F(GridsolveWindow, OpensFixedAtItsPlaceOnGreen) {
    EXPECT_EQ(window->windowTitle(), "Gridsolve");
    EXPECT_EQ(window->pos(), QPoint(618, 0));
    EXPECT_EQ(window->size(), QSize(606, 511));
    expectNoMaximiseButton(*window);
    EXPECT_EQ(colorAt(window->shownPicture(), 600, 505), Color::Green);
    EXPECT_FALSE(applicationIcon().isNull());
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(GridsolveWindow, ArrowKeysMoveTheCursorAndWrapAround) {
    struct Step {
        Qt::Key key;
        int presses;
        int row, column;
    };
    const Step steps[] = {
        {Qt::Key_Left, 1, 2, 6}, {Qt::Key_Right, 1, 2, 2}, {Qt::Key_Right, 4, 2, 6},
        {Qt::Key_Up, 1, 6, 6},   {Qt::Key_Down, 1, 2, 6},  {Qt::Key_Down, 3, 5, 6},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.presses; ++i) typeKey(*window, step.key);
        EXPECT_EQ(state().cursorRow, step.row);
        EXPECT_EQ(state().cursorCol, step.column);
    }
}

TEST_F(GridsolveWindow, TypedLettersOfBothLayoutsGoIntoTheCursorCell) {
    struct Case {
        Qt::Key key;
        const char* utf8Text;
        char letter;  // Windows-1251; 0 when the cell stays as it was
    };
    const Case cases[] = {
        {Qt::Key_R, "r", win("К")[0]},
        {Qt::Key_Q, "Q", win("Й")[0]},
        {Qt::Key(0x0419), "й", win("Й")[0]},
        {Qt::Key(0x042F), "Я", win("Я")[0]},
        {Qt::Key_BracketLeft, "[", win("Х")[0]},
        {Qt::Key_BraceLeft, "{", 0},
        {Qt::Key_1, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8Text);
        typeKey(*window, Qt::Key_Backspace, "\b");
        typeKey(*window, c.key, QString::fromUtf8(c.utf8Text));
        EXPECT_EQ(cell(2, 2), c.letter == 0 ? ' ' : c.letter);
        EXPECT_EQ(state().cursorCol, 2);
    }
    // The letter is shown at once, yellow on purple under the cursor.
    typeKey(*window, Qt::Key_R, "r");
    const QImage shown = window->shownPicture();
    EXPECT_GT(countPixels(shown, QRect(14, 99, 24, 40), Color::Yellow), 30);
    EXPECT_GT(countPixels(shown, QRect(14, 99, 24, 40), Color::Purple), 300);
}

TEST_F(GridsolveWindow, MainRowDigitsChooseTheLengthAndKeypadDigitsDoNot) {
    auto redIn = [this](int length) {
        return countPixels(window->shownPicture(), QRect(246, 52 * length - 46, 14, 21), Color::Red);
    };
    EXPECT_GT(redIn(5), 0);
    typeKey(*window, Qt::Key_3, "3", Qt::KeypadModifier);
    EXPECT_EQ(state().lengthSetting, 5);
    typeKey(*window, Qt::Key_3, "3");
    EXPECT_EQ(state().lengthSetting, 3);
    EXPECT_GT(redIn(3), 0);
    EXPECT_EQ(redIn(5), 0);
}

TEST_F(GridsolveWindow, ClicksPickAndPlaceLettersWithinTheRegions) {
    clickAt(*window, {13, 360});  // А on the letter keyboard
    EXPECT_EQ(state().pickedLetter, win("А")[0]);
    clickAt(*window, {100, 100});
    EXPECT_EQ(state().cursorRow, 2);
    EXPECT_EQ(state().cursorCol, 4);
    EXPECT_EQ(cell(2, 4), win("А")[0]);
    clickAt(*window, {200, 460});  // Я
    EXPECT_EQ(state().pickedLetter, win("Я")[0]);

    clickAt(*window, {205, 309}, Qt::RightButton);
    EXPECT_EQ(state().cursorRow, 6);
    EXPECT_EQ(state().cursorCol, 6);
    EXPECT_EQ(cell(6, 6), win("Я")[0]);  // the pending letter wins over the right button's blank
    clickAt(*window, {210, 200});  // right of the grid: nothing
    EXPECT_EQ(state().cursorRow, 6);
    EXPECT_EQ(state().cursorCol, 6);
    clickAt(*window, {250, 20});  // above the word-length column's frame: length 2
    EXPECT_EQ(state().lengthSetting, 2);
    clickAt(*window, {250, 455});  // below its last cell: nothing
    EXPECT_EQ(state().lengthSetting, 2);
}

TEST_F(GridsolveWindow, SpaceSavesTheBoardSweepsAndShowsTheWords) {
    typeKey(*window, Qt::Key_R, "r");  // К at (2, 2)
    typeKey(*window, Qt::Key_Right);
    typeKey(*window, Qt::Key_J, "j");  // О
    typeKey(*window, Qt::Key_Right);
    typeKey(*window, Qt::Key_N, "n");  // Т
    typeKey(*window, Qt::Key_4, "4");
    typeKey(*window, Qt::Key_Space, " ");
    EXPECT_EQ(dir.read("MORVI6_1.TXT").substr(9, 9), wordFile({"+КОТ  +"}));
    ASSERT_GE(state().shownCount, 1);
    EXPECT_EQ(state().PatternList[1].str(), cp1251::fromUtf8("КОТы"));
    // Red on white beside the grid, at the first result's place.
    const QImage shown = window->shownPicture();
    EXPECT_GT(countPixels(shown, QRect(302, 21, 48, 21), Color::Red), 20);
    EXPECT_GT(countPixels(shown, QRect(302, 21, 48, 21), Color::White), 20);
    EXPECT_TRUE(errors.messages.isEmpty());
}

// The engine's drawing is shown as drawn; only an exposure erases the window and draws
// it anew from the state.
TEST_F(GridsolveWindow, ShowsWhatTheEngineDrewAndRedrawsFromTheStateOnlyWhenExposed) {
    const QRect progressField(88, 325, 72, 24);
    const QImage before = window->shownPicture().copy(progressField);
    state().progressText = "77";
    state().canvas->brushColor = Color::Red;
    state().canvas->rectangle(580, 480, 600, 500);  // drawing that no redraw repeats
    typeKey(*window, Qt::Key_Right);
    EXPECT_EQ(state().cursorCol, 3);
    QImage shown = window->shownPicture();
    EXPECT_EQ(shown, window->canvasImage());
    EXPECT_EQ(shown.copy(progressField), before);
    EXPECT_EQ(colorAt(shown, 590, 490), Color::Red);

    window->hide();
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->shownPicture().copy(progressField) != before; }));
    shown = window->shownPicture();
    EXPECT_NE(shown.copy(progressField), before);
    EXPECT_EQ(colorAt(shown, 590, 490), Color::Green);
    EXPECT_EQ(colorAt(shown, 14 + 42 + 2, 99 + 2), Color::Purple);  // the cursor, now at (2, 3)
}

TEST_F(GridsolveWindow, AFailingCommandIsReportedAndTheWindowGoesOn) {
    std::filesystem::create_directory(dir.path() / "MORVI6_1.TXT");  // the board file cannot be written
    typeKey(*window, Qt::Key_Space, " ");
    EXPECT_EQ(errors.messages, QStringList{"File access denied: MORVI6_1.TXT"});
    EXPECT_EQ(state().shownCount, 0);
    typeKey(*window, Qt::Key_R, "r");
    EXPECT_EQ(cell(2, 2), win("К")[0]);
}

// The disk fills up while the board is saved: the box names the file, the earlier
// board file stays, and the window goes on.
TEST_F(GridsolveWindow, ASaveOnAFullDiskIsReportedAndKeepsTheEarlierBoard) {
    dir.write("MORVI6_1.TXT", "earlier\r\n");
    {
        FullDevice device(0);
        typeKey(*window, Qt::Key_0, "0");  // save the board for octoseek
    }
    EXPECT_EQ(errors.messages, QStringList{"I/O error 101: MORVI6_1.TXT"});
    EXPECT_EQ(dir.read("MORVI6_1.TXT"), "earlier\r\n");
    typeKey(*window, Qt::Key_R, "r");
    EXPECT_EQ(cell(2, 2), win("К")[0]);
}

TEST_F(GridsolveWindow, EscEndsTheProgramAtOnce) {
    typeKey(*window, Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(window->programEnded());
    EXPECT_FALSE(window->isVisible());
    typeKey(*window, Qt::Key_Right);
    EXPECT_EQ(state().cursorCol, 2);
}

// On a screen at twice the resolution the picture has twice the pixels each way, while
// clicks and the engine's coordinates stay those of the client area.
TEST(GridsolveAtTwiceTheResolution, DrawsAtTheScreensRatioWithTheSameCoordinates) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ОН"}));
    ProgramSettings settings = gridsolveSettings();
    settings.windowLeft = 1920 + 100;  // on the second screen
    auto window = openWindow(settings);
    ASSERT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->canvasImage().devicePixelRatio(), 2.0);
    EXPECT_EQ(window->canvasImage().size(), QSize(1212, 1022));
    EXPECT_EQ(window->size(), QSize(606, 511));

    clickAt(*window, {100, 150});  // the cell (3, 4)
    EXPECT_EQ(window->state().cursorRow, 3);
    EXPECT_EQ(window->state().cursorCol, 4);
    const QImage shown = window->shownPicture();
    ASSERT_EQ(shown.size(), QSize(1212, 1022));
    EXPECT_EQ(colorAt(shown, 2 * (98 + 1), 2 * (141 + 1)), Color::Purple);  // the cursor cell's corner
    // The word-length column's left edge, two pixels of the client area, is four device pixels wide.
    for (int x = 449; x <= 454; ++x) EXPECT_EQ(colorAt(shown, x, 2 * 200), x >= 450 && x <= 453 ? Color::White : Color::Green) << x;
}

TEST(GridsolveWithoutWords, TheMissingWordFileIsShownInABoxAndTheWindowStillWorks) {
    TempDir dir;
    MessageBoxCloser boxes;
    auto window = openWindow(gridsolveSettings());
    EXPECT_EQ(boxes.texts, QStringList{"File not found: MORVIKD6.TXT"});
    typeKey(*window, Qt::Key_Down);
    typeKey(*window, Qt::Key_R, "r");
    EXPECT_EQ(window->state().Board.cell(3, 2), win("К")[0]);
    EXPECT_EQ(colorAt(window->shownPicture(), 14 + 2, 141 + 2), Color::Purple);
}

}  // namespace
