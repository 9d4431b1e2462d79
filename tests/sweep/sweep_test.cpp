/*
 * Tests the sweep of both modes. Each test writes the word files into a temporary folder, builds a
 * gridsolve or octoseek form, points its word reader at the file that mode reads, and sets the
 * board. It then calls start and checks what start left on the recording canvas and in the state.
 * The last test calls pered on its own and checks the sweep parameters it sets for each length
 * setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "search/sweep.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "tests/support/test_state.h"

namespace {

// Sets the playable rows 2 to 6 from five readable rows of five cells.
void setBoard(State& s, const std::vector<std::string_view>& utf8Rows) {
    // setPlayable takes Windows-1251 bytes, so each readable row is converted first; the grid must
    // have exactly five rows of five letters.
    std::vector<std::string> rows;
    for (std::string_view row : utf8Rows) rows.push_back(win(row));
    setPlayable(s, rows);
}

// All-empty, all-lettered, and a single letter in the middle cell: the three extremes the sweep is
// run on.
const std::vector<std::string_view> kEmptyGrid = {"     ", "     ", "     ", "     ", "     "};
const std::vector<std::string_view> kFullGrid = {"АБВГД", "ЕЖЗИЙ", "КЛМНО", "ПРСТУ", "ФХЦЧШ"};
const std::vector<std::string_view> kLoneLetter = {"     ", "     ", "  К  ", "     ", "     "};

// PatternList is read from index 1 to shownCount inclusive and converted back to UTF-8. In the
// expected words a lower-case letter stands where the word fills an empty cell, as the cases below
// describe.
std::vector<std::string> shownWords(const State& s) {
    std::vector<std::string> words;
    for (int i = 1; i <= s.shownCount; ++i) words.push_back(cp1251::toUtf8(s.PatternList[i].view()));
    return words;
}

// Thirty-one values, each followed by two spaces that cover what a longer earlier value left. The
// same list is expected for every grid and both modes, so progress follows the sweep's position
// and not the board's contents.
const std::vector<std::string> kProgress = {
    "15%  ", "16%  ", "18%  ", "20%  ", "22%  ", "24%  ", "32%  ", "34%  ", "36%  ", "37%  ", "39%  ",
    "47%  ", "49%  ", "51%  ", "53%  ", "55%  ", "62%  ", "64%  ", "66%  ", "68%  ", "70%  ", "77%  ",
    "79%  ", "81%  ", "83%  ", "85%  ", "93%  ", "95%  ", "97%  ", "98%  ", "100%  ",
};

// Three grids times two modes gives six runs, each with its own temporary folder and form.
TEST(Sweep, DrawsTheSameThirtyOneProgressValuesWhateverTheGridHolds) {
    for (const auto* grid : {&kEmptyGrid, &kFullGrid, &kLoneLetter}) {
        for (auto* make : {&makeGridsolve, &makeOctoseek}) {
            TempDir dir;
            // Both files exist for either mode: a one-word dictionary and an empty eight-letter
            // file.
            dir.write("MORVIKD6.TXT", wordFile({"КОТ"}));
            dir.write("MORVI6_2.TXT", "");
            auto form = make();
            State& s = form->state;
            // choosesLength tells the modes apart: gridsolve reads the dictionary, octoseek the
            // eight-letter file.
            s.wordReader.assign(std::string(s.settings.choosesLength ? kDictionaryFile : kEightLetterFile));
            setBoard(s, *grid);
            start(s);
            const bool octoseek = !s.settings.choosesLength;
            // Each mode draws its progress at its own point, which is also where the font checks
            // below look.
            const int x = octoseek ? 162 : 88, y = octoseek ? 238 : 325;
            auto drawn = textsAt(form->canvas, x, y);
            if (octoseek) drawn.erase(drawn.begin());  // the blank field of the redraw at the start
            EXPECT_EQ(drawn, kProgress);
            for (const auto& op : form->canvas.ops()) {
                // Blank texts clear the field and are drawn in another style, so only the progress
                // values have their font checked.
                if (op.kind != CanvasOp::Kind::Text || op.x != x || op.y != y || op.text == "     ") continue;
                EXPECT_EQ(op.font.size, octoseek ? 14 : 18);
                EXPECT_EQ(op.font.name, "lucida console");
                EXPECT_TRUE(op.font.bold);
                EXPECT_EQ(op.font.color, Color::White);
                EXPECT_EQ(op.brush, Color::Green);
            }
            // After a full run the text is at 100 and the sweep has stepped to row 7, just past
            // the last playable row.
            EXPECT_EQ(s.progressText, "100");
            EXPECT_EQ(s.sweep.sweepRow, 7);
            EXPECT_EQ(s.sweep.sweepCol, 2);
        }
    }
}

// tut6, tut7 and octoseek's tut8_2 mark "*" at (1, 1) each time they load their last
// shape, eight times for every processed cell: the marks count the processed cells.
TEST(Sweep, ProcessesTheCellsEachModeQualifies) {
    // Each case gives the number of cells the mode should process on its grid; the expected marks
    // are eight times that.
    const struct {
        const char* name;
        bool octoseek;
        int length;
        const std::vector<std::string_view>* grid;
        int processedCells;
    } cases[] = {
        {"length 6: the empty neighbours of a lone letter", false, 6, &kLoneLetter, 4},
        {"length 7: the lettered cells only", false, 7, &kLoneLetter, 1},
        {"length 6 on a full grid: every cell", false, 6, &kFullGrid, 25},
        {"length 6 on an empty grid: none", false, 6, &kEmptyGrid, 0},
        {"octoseek: the lettered cells only", true, 8, &kLoneLetter, 1},
        {"octoseek on a full grid", true, 8, &kFullGrid, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", wordFile({"КОТ"}));
        dir.write("MORVI6_2.TXT", "");
        auto form = c.octoseek ? makeOctoseek() : makeGridsolve();
        State& s = form->state;
        s.wordReader.assign(std::string(c.octoseek ? kEightLetterFile : kDictionaryFile));
        // The length setting decides which cells qualify. Octoseek is given 8, the only length it
        // uses.
        s.lengthSetting = c.length;
        setBoard(s, *c.grid);
        start(s);
        EXPECT_EQ(textsAt(form->canvas, 1, 1).size(), 8u * c.processedCells);
    }
}

// Each case lists the distinct results in the order they were first found.
TEST(Sweep, ShowsTheDistinctWordsInTheOrderFirstFound) {
    const struct {
        const char* name;
        bool octoseek;
        int length;
        std::vector<std::string_view> grid;
        std::string words;
        std::vector<std::string> shown;
    } cases[] = {
        // (2, 2) is empty beside К: its patterns begin with the blank.
        {"two letters, default position", false, 2, {}, wordFile({"ЖЖ", "ОН", "ЯК"}), {"яК", "Он"}},
        // К, С and Г stand in a column with no empty cell beside С: only the full column spells it.
        {"a word already on the grid is not a result", false, 3, {}, wordFile({"КСГ"}), {}},
        // ОСА first from (4, 6) reading А С and the blank below, backwards; ГОД from (5, 2).
        {"three letters, in the order the cells are swept", false, 3, {}, wordFile({"ГОД", "ОСА"}),
         {"оСА", "ГОд", "ОСа"}},
        {"seven letters, all at the end", false, 7, kFullGrid, wordFile({"АБВГДЕЖ"}), {}},
        {"octoseek: eight letters along a chain", true, 8, {"АБВГД", "    Е", "    Ж", "     ", "     "},
         wordFile({"АБВГДЕЖЗ", "ЖЕДГВБАЯ", "ЯЯЯЯЯЯЯЯ"}), {"АБВГДЕЖз", "ЖЕДГВБАя"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Only the file the mode reads is written, holding the case's words.
        dir.write(c.octoseek ? "MORVI6_2.TXT" : "MORVIKD6.TXT", c.words);
        auto form = c.octoseek ? makeOctoseek() : makeGridsolve();
        State& s = form->state;
        s.wordReader.assign(std::string(c.octoseek ? kEightLetterFile : kDictionaryFile));
        s.lengthSetting = c.length;
        // An empty grid leaves the form's default position in place.
        if (!c.grid.empty()) setBoard(s, c.grid);
        start(s);
        EXPECT_EQ(shownWords(s), c.shown);
    }
}

// A length setting of 9 finds no words and no patterns. Progress still runs through all thirty-one
// values, and the empty-result text is drawn at (302, 21).
TEST(Sweep, TheHandOverSettingSearchesNothingAndShowsTheEmptyResult) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК"}));
    auto form = makeGridsolve();
    State& s = form->state;
    s.wordReader.assign(std::string(kDictionaryFile));
    s.lengthSetting = 9;
    start(s);
    EXPECT_EQ(s.shownCount, 0);
    EXPECT_EQ(s.tracing.patternCount, 0);
    EXPECT_EQ(textsAt(form->canvas, 88, 325), kProgress);
    ASSERT_NE(form->canvas.lastTextAt(302, 21), nullptr);
    EXPECT_EQ(form->canvas.lastTextAt(302, 21)->text, win("Пусто..."));
}

// Length 9 gets the same parameters as 8, and only lengths 8 and 9 raise the scan limit to 1999.
// One state is reused, so each row has to overwrite what the row before it set.
TEST(Pered, SetsTheParametersOfEachLengthAndKeepsThemOtherwise) {
    const struct {
        int length, pathLength, shapeCount, stepCount, scanLimit;
    } rows[] = {{2, 2, 2, 1, 999},  {3, 3, 4, 2, 999},  {4, 4, 7, 3, 999},    {5, 5, 9, 4, 999},
                {6, 6, 50, 5, 999}, {7, 7, 91, 6, 999}, {8, 8, 227, 7, 1999}, {9, 8, 227, 7, 1999}};
    auto form = makeGridsolve();
    State& s = form->state;
    for (const auto& row : rows) {
        s.lengthSetting = row.length;
        pered(s);
        EXPECT_EQ(s.sweep.pathLength, row.pathLength) << row.length;
        EXPECT_EQ(s.sweep.shapeCount, row.shapeCount) << row.length;
        EXPECT_EQ(s.sweep.stepCount, row.stepCount) << row.length;
        EXPECT_EQ(s.sweep.patternScanLimit, row.scanLimit) << row.length;
    }
    // Octoseek ignores the length setting and gets its own shape count.
    auto octo = makeOctoseek();
    pered(octo->state);
    EXPECT_EQ(octo->state.sweep.shapeCount, 475);
    EXPECT_EQ(octo->state.sweep.patternScanLimit, 1999);
}

}  // namespace
