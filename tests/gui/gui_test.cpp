// The programs in a real X server, driven as a user drives them: keys and clicks through
// xdotool, the results read back from the files written and from the window's pixels.
// gridsolve saves the typed position with its search; octoseek then loads it; wordgrid
// plays a game and finds it again.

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

// The number of turn lines in a game file: the lines after the header's "#" lines.
int turnLines(const std::string& text) {
    int lines = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') ++lines;
    return lines;
}

// The game's board in a picture of its window: the cells are drawn in their own colour, and
// their bounds are the board's.
QRect boardIn(const QImage& image) {
    const QRgb cell = qRgb(0xff, 0xfd, 0xf7);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (cell & 0xFFFFFF)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The middle of a board cell, row and column 1 to 5, in the window.
QPoint cellCentre(const QRect& board, int row, int col) {
    return {board.left() + (col * 2 - 1) * board.width() / 10, board.top() + (row * 2 - 1) * board.height() / 10};
}

// The single game file in the games folder.
std::filesystem::path gameFileIn(const std::filesystem::path& games) {
    if (!std::filesystem::is_directory(games)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(games)) return entry.path();
    return {};
}

// A game as a player plays it in wordgrid: the new-game dialog answered with a start word,
// three turns entered by clicking a cell, typing its letter and tracing the word with the
// mouse, Ctrl+Q; then wordgrid started again opens the same game with the same players.
TEST(XSession, WordgridPlaysThreeTurnsByClicksAndTracesAndFindsTheGameAfterARestart) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ"}));

    XServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start: " << dir.read("xvfb.log");
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);  // the window's places and the games played last
    setenv("HOME", dir.path().c_str(), 1);             // the games folder
    int argc = 1;
    char name[] = "gui_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const std::filesystem::path games = dir.path() / "Documents/Wordgrid";

    std::string saved;
    {
        SCOPED_TRACE("the game played");
        ChildProcess wordgrid({WORDGRID_BINARY}, "wordgrid-game.log");
        const std::string dialog = findWindowMatching("New game");
        ASSERT_FALSE(dialog.empty()) << dir.read("wordgrid-game.log") << visibleWindowNames();
        // On a busy machine the first keys can reach the dialog before its word field has the
        // keyboard: the word is typed again over whatever arrived until the game opens.
        for (int attempt = 0; attempt < 3 && gameFileIn(games).empty(); ++attempt) {
            if (!runForOutput({"xdotool", "search", "--onlyvisible", "--name", "New game"})) break;
            ASSERT_TRUE(xdotool({"windowfocus", "--sync", dialog}));
            keys({"ctrl+a"});
            ASSERT_TRUE(xdotool({"type", "--delay", "40", "парус"}));
            keys({"Return"});
            eventually([&] { return !gameFileIn(games).empty(); }, 5s);
        }
        const std::filesystem::path file = gameFileIn(games);
        ASSERT_FALSE(file.empty()) << dir.read("wordgrid-game.log") << "windows shown:\n" << visibleWindowNames();
        const std::string window = findWindowMatching("\\.wordgrid");
        ASSERT_FALSE(window.empty()) << visibleWindowNames();
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        QRect board;
        EXPECT_TRUE(eventually([&] { return (board = boardIn(windowPixels(window))).width() > 100; }));
        ASSERT_GT(board.width(), 100);

        // Each turn: a click on the empty cell, its letter, the word traced from first to last.
        auto turn = [&](QPoint cell, const std::string& letter, std::initializer_list<QPoint> path) {
            click(window, cell.x(), cell.y());
            ASSERT_TRUE(xdotool({"type", "--delay", "40", letter}));
            const QPoint first = *path.begin();
            ASSERT_TRUE(xdotool({"mousemove", "--window", window, std::to_string(first.x()), std::to_string(first.y()),
                                 "mousedown", "1"}));
            for (const QPoint at : path) {
                ASSERT_TRUE(xdotool({"mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y())}));
                std::this_thread::sleep_for(60ms);
            }
            ASSERT_TRUE(xdotool({"mouseup", "1"}));
        };
        auto at = [&](int row, int col) { return cellCentre(board, row, col); };
        turn(at(2, 5), "а", {at(3, 1), at(3, 2), at(3, 3), at(3, 4), at(3, 5), at(2, 5)});  // Анна: ПАРУСа
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read(file.lexically_relative(dir.path()))) == 1; }));
        turn(at(4, 5), "ы", {at(3, 4), at(3, 5), at(4, 5)});  // Борис: УСы
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read(file.lexically_relative(dir.path()))) == 2; }));
        turn(at(2, 2), "д", {at(2, 2), at(3, 2)});  // Анна: дА
        EXPECT_TRUE(eventually([&] { return turnLines(dir.read(file.lexically_relative(dir.path()))) == 3; }))
            << dir.read(file.lexically_relative(dir.path()));
        saved = dir.read(file.lexically_relative(dir.path()));
        EXPECT_NE(saved.find("\tдА\t2,2\t"), std::string::npos) << saved;

        keys({"ctrl+q"});
        EXPECT_EQ(wordgrid.waitForExit(10s), 0) << dir.read("wordgrid-game.log");
    }
    {
        SCOPED_TRACE("the game found again");
        ChildProcess wordgrid({WORDGRID_BINARY}, "wordgrid-again.log");
        const std::filesystem::path file = gameFileIn(games);
        const std::string window = findWindowMatching("\\.wordgrid");
        ASSERT_FALSE(window.empty()) << dir.read("wordgrid-again.log") << visibleWindowNames();
        EXPECT_TRUE(runForOutput({"xdotool", "search", "--onlyvisible", "--name", "New game"}).value_or("").empty());
        ASSERT_TRUE(xdotool({"windowfocus", "--sync", window}));
        keys({"ctrl+q"});
        EXPECT_EQ(wordgrid.waitForExit(10s), 0) << dir.read("wordgrid-again.log");
        EXPECT_EQ(dir.read(file.lexically_relative(dir.path())), saved);
    }
}

}  // namespace
