#include <gtest/gtest.h>

#include "octo/word_tracer.h"
#include "tests/octo/octo_fixtures.h"
#include "tests/support/test_state.h"

namespace {

using Rows = std::vector<std::string>;

struct LayCase {
    const char* what;
    Rows board;
    std::string_view word;
    bool reported;
};

const LayCase kLayCases[] = {
    {"word lying on the grid", {"CATXX", "XXXXX", "XXXXX", "XXXXX", "XXXX "}, "CAT", false},
    {"one empty cell at the end", {"AB  X", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ABC", true},
    {"two empty cells needed", {"AB  X", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ABCD", false},
    {"two letters, empty neighbour of the first", {"Q XXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "QZ", true},
    {"two letters, empty start next to the second", {"Q XXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ZQ", true},
    {"two letters, neither on the grid", {"Q XXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ZY", false},
    {"empty cell in the middle", {"XXXXX", "XAXXX", "X XXX", "XBXXX", "XXXXX"}, "AZB", true},
    {"around a corner", {"XXXXX", "XAXXX", "XBC X", "XXXXX", "XXXXX"}, "ABCZ", true},
    {"only tracing revisits a cell", {"AB XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ABAB", false},
    {"only tracing revisits the start", {"AB XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "BAB", false},
    {"the empty cell takes any byte", {"AB XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "ABq", true},
    {"letters compare byte for byte", {"AB XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, "AbC", false},
    {"eight letters", {"ABCDE", "    F", "XXX G", "XXXXX", "XXXXX"}, "ABCDEFGZ", true},
    // The grid marks an empty cell with 0: a NUL in a word must not pass for one.
    {"a NUL where the grid is empty", {"AB XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {"AB\0", 3}, false},
    {"a NUL beside an empty cell", {"A  XX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {"AC\0", 3}, false},
    {"a NUL start", {" BXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"}, {"\0B", 2}, false},
};

TEST(Minus8, ReportsAWordOnlyWhenItTakesExactlyOneEmptyCell) {
    for (const LayCase& c : kLayCases) {
        auto form = makeOctoseek();
        State& s = form->state;
        setPlayable(s, c.board);
        s.Dictionary = {std::string(c.word)};
        minus8(s);
        std::vector<std::string> expected;
        if (c.reported) expected.emplace_back(c.word);
        EXPECT_EQ(memoLines(s.Memo1), expected) << c.what;
        EXPECT_EQ(s.Label1->caption(), c.reported ? std::string(c.word) : "") << c.what;
    }
}

TEST(Minus8, ListsEachWordOnceIgnoringCaseAndShowsTheLastReport) {
    auto form = makeOctoseek();
    State& s = form->state;
    // AB is found from (1, 1), (1, 3) and (2, 2), all round the B.
    setPlayable(s, {" B  X", "X XXX", win("КО XX"), "XXXXX", "XXXXX"});
    s.Dictionary = {"AB", "BA", "AB", "aB", win("КОТ"), win("КОт")};
    minus8(s);
    EXPECT_EQ(memoLines(s.Memo1), (std::vector<std::string>{"AB", "BA", win("КОТ")}));
    EXPECT_EQ(s.Label1->caption(), win("КОт"));
}

TEST(Minus8, PassesOverAnEmptyDictionaryAndLinesTooShortToLay) {
    for (const std::vector<std::string>& dictionary : {std::vector<std::string>{}, std::vector<std::string>{"", "A", " "}}) {
        auto form = makeOctoseek();
        State& s = form->state;
        fillPlayable(s, ' ');
        s.Dictionary = dictionary;
        s.Memo1->addLine(kNothingFound);
        minus8(s);
        EXPECT_EQ(s.Memo1->lineCount(), 0);
        EXPECT_EQ(s.Label1->caption(), "");
    }
}

// Words the board cannot hold are passed over before tracing; what is reported stays
// the same. Every word here is checked against a trace from every start cell.
TEST(Minus8, PassesOverWordsTheBoardCannotHoldWithTheSameResults) {
    const Rows board = {"ABCDE", "FGHIJ", "KL NO", "PQRST", "UVWXY"};
    const std::vector<std::string> words = {
        "LM", "LZ", "HMR", "GHMRQ", "ABCDEJINMLKFGH", "ABCDEJONMLKFGH", "ZZ", "LMZ", "AB", "KLZ",
        "ABCDEJIHGFKLZNOTSRQPUVWXY",   // 25 cells, the empty one among them
        "ABCDEJIHGFKLZNOTSRQPUVWXYA",  // 26: longer than the board
        "LMMR", "AA", "HHH"};
    auto form = makeOctoseek();
    State& s = form->state;
    setPlayable(s, board);
    s.Dictionary = words;
    minus8(s);

    std::vector<std::string> expected;
    for (const std::string& word : words) {
        bool laid = false;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                TraceGrid grid = s.tracer.traceGrid;
                unsigned char& start = grid[static_cast<std::size_t>((r - 1) * 5 + c - 1)];
                if (start != 0 && start != static_cast<unsigned char>(word[0])) continue;
                int blanksLeft = start == 0 ? 0 : 1;
                start = 1;
                for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
                    laid = laid || traceWord(word, grid, 2, r + dr, c + dc, blanksLeft);
            }
        if (laid) expected.push_back(word);
    }
    EXPECT_EQ(memoLines(s.Memo1), expected);
    EXPECT_EQ(expected, (std::vector<std::string>{"LM", "LZ", "HMR", "GHMRQ", "ABCDEJINMLKFGH", "ABCDEJONMLKFGH", "KLZ",
                                                  "ABCDEJIHGFKLZNOTSRQPUVWXY"}));
}

// A board of one letter and an empty cell, and long words that each need two letters it
// lacks: once the tracer tried every walk of every such word, taking many seconds.
TEST(Minus8, AnswersAtOnceForWordsNeedingTwoLettersTheBoardLacks) {
    auto form = makeOctoseek();
    State& s = form->state;
    setPlayable(s, {win("ААААА"), win("ААААА"), win("АА АА"), win("ААААА"), win("ААААА")});
    std::string word(22, win("А")[0]);
    word[5] = word[16] = win("Б")[0];
    s.Dictionary.assign(1000, word);
    s.Dictionary.push_back(win("АБ"));  // Б in the empty cell
    minus8(s);
    EXPECT_EQ(memoLines(s.Memo1), std::vector<std::string>{win("АБ")});
}

TEST(Minus8, CarriesTheBoardThroughTheStringGrid) {
    auto form = makeOctoseek();
    State& s = form->state;
    minus8(s);
    EXPECT_EQ(s.StringGrid1->cell(0, 1), win("К"));  // at board (3, 2)
    EXPECT_EQ(s.StringGrid1->cell(2, 3), " ");
    EXPECT_EQ(s.tracer.traceGrid[5], 0xCA);
    EXPECT_EQ(s.tracer.traceGrid[0], 0);
    EXPECT_EQ(s.tracer.traceGrid[3 * 5 + 2], 0);  // the empty cell of row 5
}

TEST(TraceWord, FillsOnlyAsManyEmptyCellsAsItIsGiven) {
    TraceGrid grid{};  // every cell empty
    grid[0] = 'A';
    EXPECT_TRUE(traceWord("ZAB", grid, 2, 1, 1, 1));   // A here, B into an empty neighbour
    EXPECT_FALSE(traceWord("ZAB", grid, 2, 1, 1, 0));  // no empty cell left for B
    EXPECT_FALSE(traceWord("ZAB", grid, 2, 1, 1, 2));  // one of the two is left over
    EXPECT_FALSE(traceWord("ZAB", grid, 2, 0, 1, 1));  // outside the grid
    EXPECT_FALSE(traceWord("ZAB", grid, 4, 1, 1, 1));  // past the word's end
    EXPECT_EQ(grid[0], 'A');                           // the caller's grid is untouched
}

}  // namespace
