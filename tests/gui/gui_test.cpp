// Both programs in a real X server, driven as a user drives them: keys and clicks through
// xdotool, the results read back from the files written and from the window's pixels.
// gridsolve saves the typed position with its search; octoseek then loads it.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>

#include "platform/canvas.h"
#include "tests/support/processes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

bool xdotool(std::initializer_list<std::string> args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args);
    return runForOutput(argv).has_value();
}

// A window, once it is mapped: found by a regular expression for its caption.
std::string findWindowMatching(const std::string& pattern) {
    std::string id;
    eventually([&] {
        auto out = runForOutput({"xdotool", "search", "--onlyvisible", "--name", pattern});
        if (!out) return false;
        std::istringstream(*out) >> id;
        return !id.empty();
    });
    return id;
}

// The program's window, found by its caption.
// The names of the windows on the screen, one a line, for a failure's message.
std::string visibleWindowNames() {
    return runForOutput({"sh", "-c", "for w in $(xdotool search --onlyvisible --name .); do xdotool getwindowname $w; done"})
        .value_or("(xdotool failed)\n");
}

std::string findWindow(const std::string& caption) { return findWindowMatching("^" + caption + "$"); }

void click(const std::string& window, int x, int y) {
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"}));
}

void keys(std::initializer_list<std::string> names) {
    std::vector<std::string> argv{"xdotool", "key", "--delay", "30"};
    argv.insert(argv.end(), names);
    ASSERT_TRUE(runForOutput(argv).has_value());
}

QImage windowPixels(const std::string& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(std::stoul(window)).toImage().convertToFormat(QImage::Format_RGB32);
}

int countColor(const QImage& image, QRect area, Color color) {
    const Rgb rgb = rgbOf(color);
    const QRgb wanted = qRgb(rgb.red, rgb.green, rgb.blue);
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    return count;
}

// The letter cell at a grid row and column: 24 by 40 pixels at the letter's place.
QRect letterCell(int row, int column, int gridTopOffset) { return QRect(42 * column - 70, 42 * row + gridTopOffset, 24, 40); }

TEST(XSession, GridsolveSearchesATypedPositionOctoseekLoadsItAndTheMovesWindowShowsMoves) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК", "КОТЫ"}));
    dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ"}));

    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << dir.read("xvfb.log");
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    int argc = 1;
    char name[] = "gui_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);  // for reading the windows' pixels

    {
        SCOPED_TRACE("gridsolve");
        ChildProcess gridsolve({GRIDSOLVE_BINARY}, "gridsolve.log");
        const std::string window = findWindow("Gridsolve");
        ASSERT_FALSE(window.empty()) << dir.read("gridsolve.log");
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));

        // Й and then И in the first cell: the breve is drawn whole inside the cell, and
        // nothing of it is left once И replaces Й.
        const QRect cell = letterCell(2, 2, 15);
        const QRect breveRows(cell.left(), cell.top(), cell.width(), 5), aboveCell(cell.left(), cell.top() - 3, cell.width(), 3);
        keys({"q"});
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), breveRows, Color::Yellow) > 10; }));
        EXPECT_EQ(countColor(windowPixels(window), aboveCell, Color::Green), aboveCell.width() * aboveCell.height());
        keys({"b"});
        EXPECT_TRUE(eventually([&] {
            return countColor(windowPixels(window), breveRows, Color::Purple) == breveRows.width() * breveRows.height();
        }));
        EXPECT_EQ(countColor(windowPixels(window), aboveCell, Color::Green), aboveCell.width() * aboveCell.height());
        EXPECT_GT(countColor(windowPixels(window), cell, Color::Yellow), 30);

        // К, О and Т along row 2 from the Latin keys, length 4 from its cell, then Space.
        keys({"r", "Right", "j", "Right", "n"});
        click(window, 250, 165);
        keys({"space"});
        EXPECT_TRUE(eventually([&] { return dir.read("MORVI6_1.TXT").size() == 63; })) << dir.read("gridsolve.log");
        EXPECT_EQ(dir.read("MORVI6_1.TXT"),
                  wordFile({"+++++++", "+КОТ  +", "+КОТЕР+", "+СЛОВА+", "+ГО ОС+", "+     +", "+++++++"}));

        // КОТы, red on white, beside the grid. The command takes the cursor mark off first and
        // puts it back last, and a slow search shows its drawing on the way: so the picture is
        // final once both the words and the mark are there.
        const QRect firstResult(302, 21, 48, 21);
        EXPECT_TRUE(eventually([&] {
            const QImage image = windowPixels(window);
            return countColor(image, firstResult, Color::Red) > 20 && countColor(image, letterCell(2, 4, 15), Color::Yellow) > 30;
        }));
        const QImage shown = windowPixels(window);
        EXPECT_EQ(shown.size(), QSize(606, 511));
        EXPECT_GT(countColor(shown, firstResult, Color::White), 20);
        EXPECT_GT(countColor(shown, QRect(246, 52 * 4 - 46, 14, 21), Color::Red), 10);  // the chosen length
        EXPECT_EQ(countColor(shown, QRect(246, 52 * 5 - 46, 14, 21), Color::Red), 0);
        EXPECT_GT(countColor(shown, letterCell(2, 3, 15), Color::White), 30);  // the typed О

        keys({"Escape"});
        EXPECT_EQ(gridsolve.waitForExit(10s), 0);
    }
    {
        SCOPED_TRACE("octoseek");
        ChildProcess octoseek({OCTOSEEK_BINARY}, "octoseek.log");
        const std::string window = findWindow("Octoseek");
        ASSERT_FALSE(window.empty()) << dir.read("octoseek.log");
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), letterCell(3, 2, -75), Color::White) > 30; }));
        EXPECT_EQ(countColor(windowPixels(window), letterCell(2, 3, -75), Color::White), 0);

        // The memo has the keyboard at first: this Esc does not end the program.
        keys({"Escape"});
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(octoseek.waitForExit(0ms).has_value());

        // The hand-over button loads gridsolve's position and gives the keyboard to the form.
        click(window, 100, 245);
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), letterCell(2, 3, -75), Color::White) > 30; }));
        keys({"Down", "f"});  // А at (3, 2)
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), letterCell(3, 2, -75), Color::Yellow) > 30; }));

        keys({"Escape"});
        EXPECT_EQ(octoseek.waitForExit(10s), 0);
    }
    {
        SCOPED_TRACE("gridsolve's moves window");
        std::filesystem::remove(dir.path() / "MORVI6_1.TXT");
        ChildProcess gridsolve({GRIDSOLVE_BINARY}, "gridsolve-moves.log");
        const std::string window = findWindow("Gridsolve");
        ASSERT_FALSE(window.empty()) << dir.read("gridsolve-moves.log");
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));

        // On the default position the first move is КОТы (Ы above Т), the second Он (Н above О).
        keys({"Return"});
        const std::string moves = findWindowMatching("^6 moves");
        ASSERT_FALSE(moves.empty()) << dir.read("gridsolve-moves.log");
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), letterCell(3, 2, 15), Color::Navy) > 30; }));
        const QImage first = windowPixels(window);
        EXPECT_GT(countColor(first, letterCell(2, 4, 15), Color::Orange), 10);  // the new Ы

        // The list has the keyboard: Down shows the next move instead.
        keys({"Down"});
        EXPECT_TRUE(eventually([&] { return countColor(windowPixels(window), letterCell(2, 3, 15), Color::Orange) > 10; }));
        const QImage second = windowPixels(window);
        const QRect grid(0, 95, 220, 215);
        EXPECT_NE(first.copy(grid), second.copy(grid));
        EXPECT_EQ(countColor(second, letterCell(3, 2, 15), Color::Navy), 0);

        // Enter in the list makes the move; the 0 key then saves the board with it.
        keys({"Return"});
        EXPECT_FALSE(findWindowMatching("out of date").empty());
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        keys({"0"});
        EXPECT_TRUE(eventually([&] { return dir.read("MORVI6_1.TXT").size() == 63; })) << dir.read("gridsolve-moves.log");
        EXPECT_EQ(dir.read("MORVI6_1.TXT"),
                  wordFile({"+++++++", "+ Н   +", "+КОТЕР+", "+СЛОВА+", "+ГО ОС+", "+     +", "+++++++"}));
        keys({"Escape"});
        EXPECT_EQ(gridsolve.waitForExit(10s), 0);
    }
}

// The row of a window where the selected row of a list is drawn: the first line of pixels
// mostly in the selection's colour (a strong blue in every style the tests meet).
int selectedRowY(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > 150 && qRed(p) < 110 && qBlue(p) - qRed(p) > 80) ++blue;
        }
        if (blue > image.width() / 3) return y;
    }
    return -1;
}

// The number of turn lines in a game file: the lines after the header's "#" lines.
int turnLines(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') ++lines;
    return lines;
}

// A game as a player plays it: Ctrl+N and a start word typed into the dialog, a turn by
// Enter in the game window, the opponent's letter put into a clicked cell and Enter twice,
// a turn by a double click on a row, Ctrl+Z; then the program started again finds the same
// game in its file and on its grid.
TEST(XSession, GridsolvePlaysAGameWithKeysAndTheMouseAndFindsItAfterARestart) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ"}));

    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << dir.read("xvfb.log");
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);  // the windows' places, kept apart
    int argc = 1;
    char name[] = "gui_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    std::string saved;
    {
        SCOPED_TRACE("the game played");
        ChildProcess gridsolve({GRIDSOLVE_BINARY}, "gridsolve-game.log");
        const std::string window = findWindow("Gridsolve");
        ASSERT_FALSE(window.empty()) << dir.read("gridsolve-game.log");
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        keys({"ctrl+n"});
        const std::string dialog = findWindowMatching("New game");
        ASSERT_FALSE(dialog.empty()) << dir.read("gridsolve-game.log");
        // On a busy machine the first keys can reach the dialog before its word field has the
        // keyboard: the word is typed again over whatever arrived until the game opens.
        std::string game;
        for (int attempt = 0; attempt < 3 && game.empty(); ++attempt) {
            if (attempt > 0 && !runForOutput({"xdotool", "search", "--onlyvisible", "--name", "New game"})) {
                game = findWindowMatching("GAME\\.TXT");  // the dialog took the word: the game is opening
                break;
            }
            ASSERT_TRUE(xdotool({"windowfocus", "--sync", dialog}));
            keys({"ctrl+a"});
            ASSERT_TRUE(xdotool({"type", "--delay", "40", "парус"}));
            keys({"Return"});
            eventually([&] {
                auto out = runForOutput({"xdotool", "search", "--onlyvisible", "--name", "GAME\\.TXT"});
                if (out) std::istringstream(*out) >> game;
                return !game.empty();
            }, 5s);
        }
        ASSERT_FALSE(game.empty()) << dir.read("gridsolve-game.log") << "windows shown:\n" << visibleWindowNames()
                                   << "GAME.TXT:\n" << (dir.exists("GAME.TXT") ? dir.read("GAME.TXT") : "none");
        EXPECT_TRUE(eventually([&] { return dir.exists("GAME.TXT") && turnLines(dir.read("GAME.TXT")) == 0; }));

        // Turn 1 by keys: Enter plays the first row, ПАРУСа into 2,5.
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", game}));
        keys({"Return"});
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read("GAME.TXT")) == 1; })) << dir.read("GAME.TXT");

        // Turn 2, the opponent's: Ы put into the clicked cell 4,5, Enter lists УСы, Enter plays it.
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        click(window, letterCell(5, 6, 15).center().x(), letterCell(5, 6, 15).center().y());
        ASSERT_TRUE(xdotool({"type", "--delay", "40", "ы"}));
        keys({"Return"});
        std::this_thread::sleep_for(300ms);
        keys({"Return"});
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read("GAME.TXT")) == 2; })) << dir.read("GAME.TXT");
        EXPECT_NE(dir.read("GAME.TXT").find("УСы"), std::string::npos) << dir.read("GAME.TXT");

        // Turn 3 by the mouse: a double click on the selected row of the game window.
        int rowY = -1;
        EXPECT_TRUE(eventually([&] { return (rowY = selectedRowY(windowPixels(game))) >= 0; }));
        ASSERT_GE(rowY, 0);
        ASSERT_TRUE(xdotool({"mousemove", "--window", game, "40", std::to_string(rowY + 4), "click", "--repeat", "2", "1"}));
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read("GAME.TXT")) == 3; })) << dir.read("GAME.TXT");

        // Ctrl+Z takes it back, in the file at once.
        keys({"ctrl+z"});
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read("GAME.TXT")) == 2; })) << dir.read("GAME.TXT");
        saved = dir.read("GAME.TXT");

        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        keys({"Escape"});
        EXPECT_EQ(gridsolve.waitForExit(10s), 0);
    }
    {
        SCOPED_TRACE("the game found again");
        ChildProcess gridsolve({GRIDSOLVE_BINARY}, "gridsolve-again.log");
        const std::string window = findWindow("Gridsolve");
        ASSERT_FALSE(window.empty()) << dir.read("gridsolve-again.log");
        EXPECT_FALSE(findWindowMatching("GAME\\.TXT").empty());
        // ПАРУС in the middle row, А of ПАРУСа in 2,5 and Ы of УСы in 4,5, all in white.
        EXPECT_TRUE(eventually([&] {
            const QImage shown = windowPixels(window);
            for (const QRect cell : {letterCell(4, 2, 15), letterCell(4, 6, 15), letterCell(3, 6, 15), letterCell(5, 6, 15)})
                if (countColor(shown, cell, Color::White) <= 30) return false;
            return true;
        }));
        EXPECT_EQ(dir.read("GAME.TXT"), saved);
        keys({"Escape"});
        EXPECT_EQ(gridsolve.waitForExit(10s), 0);
        EXPECT_EQ(dir.read("GAME.TXT"), saved);
    }
}

}  // namespace
