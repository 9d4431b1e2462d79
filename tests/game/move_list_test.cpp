/*
 * Checks game::findMoves on hand-built grids. Each case gives grid rows and a word list, and the
 * moves found, turned into text lines by linesOf, must equal the expected lines exactly, in the
 * same order. A line holds the word with the new letter in lower case, that letter's cell, and the
 * path as row,column cells. Further tests fill the whole grid with one word, put non-letter bytes
 * in a cell to see that they block paths, and list positions that must give no moves.
 */
#include "game/move_list.h"

#include <gtest/gtest.h>

#include "tests/game/game_fixtures.h"
#include "game/move_text.h"

namespace {

using namespace game_test;

// The expected lines are in the order findMoves must give them: longer words first, then by the
// word's bytes, then by cell, as the "LongestFirstThenBytesThenCell" case shows.
struct HandCase {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<std::string_view> words;
    std::vector<std::string> expected;
};

// Lets gtest name a failing case by its name instead of dumping its fields.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class HandChecked : public testing::TestWithParam<HandCase> {};

TEST_P(HandChecked, FindsExactlyTheseMoves) {
    const HandCase& c = GetParam();
    const auto grid = gridOf(c.rows);
    const auto moves = game::findMoves(grid, indexOf(winWords(c.words)));
    // Comparing whole lists makes missing, extra and misordered moves all fail.
    EXPECT_EQ(linesOf(grid, moves), c.expected);
}

// In "TwoPathsMakeOneMove…" the grid has К at 1,1 and О at 1,2 and 2,1, so Т at 2,2 can be reached
// through either О; only the path through 1,2 is listed. In the palindrome case, ОКО read from
// either end gives the same marked word and cell, so there is one line.
INSTANTIATE_TEST_SUITE_P(Moves, HandChecked, testing::Values(
    HandCase{"LetterAfterTheWordOnEitherFreeSide", {"КО"}, {"КОТ"},
             {"КОт\t1,3\t1,1 1,2 1,3", "КОт\t2,2\t1,1 1,2 2,2"}},
    HandCase{"WordReadBackwardsFromTheNewLetter", {"КО"}, {"ТОК"},
             {"тОК\t1,3\t1,3 1,2 1,1", "тОК\t2,2\t2,2 1,2 1,1"}},
    HandCase{"LetterInTheMiddle", {"К Т"}, {"КОТ", "ТОН"},
             {"КоТ\t1,2\t1,1 1,2 1,3"}},
    HandCase{"TwoPathsMakeOneMoveTheFirstInReadingOrderIsKept", {"КО", "О"}, {"КОТ"},
             {"КОт\t1,3\t1,1 1,2 1,3", "КОт\t2,2\t1,1 1,2 2,2", "КОт\t3,1\t1,1 2,1 3,1"}},
    HandCase{"OneWordWithTheNewLetterAtEitherEnd", {"АБ"}, {"АБА"},
             {"АБа\t1,3\t1,1 1,2 1,3", "АБа\t2,2\t1,1 1,2 2,2",
              "аБА\t1,3\t1,3 1,2 1,1", "аБА\t2,2\t2,2 1,2 1,1"}},
    HandCase{"LongestFirstThenBytesThenCell", {"СЛО"}, {"ОН", "СЛОН", "НОС", "ЛОН"},
             {"СЛОн\t1,4\t1,1 1,2 1,3 1,4", "СЛОн\t2,3\t1,1 1,2 1,3 2,3",
              "ЛОн\t1,4\t1,2 1,3 1,4", "ЛОн\t2,3\t1,2 1,3 2,3",
              "Он\t1,4\t1,3 1,4", "Он\t2,3\t1,3 2,3"}},
    HandCase{"PalindromeReadEitherWayIsOneMove", {"О", " ", "О"}, {"ОКО"},
             {"ОкО\t2,1\t1,1 2,1 3,1"}},
    HandCase{"PathTurnsThroughTheGrid", {"ПОЛ", "", "ОСЕ"}, {"ПОЛЕЕСО"},
             {"ПОЛеЕСО\t2,3\t1,1 1,2 1,3 2,3 3,3 3,2 3,1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using namespace game_test;

TEST(Moves, WordOfTwentyFiveLettersFillsTheGrid) {
    // The letters А, Б, В ... run back and forth along the rows; the last cell is empty.
    game::Grid grid;
    std::string word;
    for (int i = 0; i < game::kCells; ++i) {
        const int row = i / game::kSide + 1;
        const int step = i % game::kSide;
        // Odd rows run left to right and even rows right to left, so each cell borders the one
        // before; i = 24 falls on row 5, column 5.
        const game::Cell cell{row, row % 2 == 1 ? step + 1 : game::kSide - step};
        word += lexicon::letterByte(i);
        // Every cell but the last gets the letter just appended, so the one move must lay the
        // word's last letter at 5,5.
        if (i + 1 < game::kCells) grid.set(cell, word.back());
    }
    const auto found = game::findMoves(grid, indexOf({word}));
    ASSERT_EQ(found.size(), 1u);
    // Only the new letter is lower-cased in the marked word.
    EXPECT_EQ(game::markedWord(grid, found[0]), word.substr(0, 24) + cp1251::toLower(word.back()));
    EXPECT_EQ(found[0].letter, word.back());
    EXPECT_EQ(found[0].where(), (game::Cell{5, 5}));
    // The path covers all 25 cells and is read from the first letter at 1,1.
    EXPECT_EQ(found[0].path.size(), 25);
    EXPECT_EQ(found[0].path.cell(0), (game::Cell{1, 1}));
}

// A cell that holds neither a letter nor a blank takes part in no word, whatever its byte.
TEST(Moves, HostileCellsBlockThePath) {
    const auto index = indexOf(winWords({"КОТ", "ТОК", "КТО"}));
    // Only the first byte of each string goes into the cell: symbols, NUL, a lower-case letter, Ё,
    // a digit and a tab.
    const std::string hostile[] = {"+", "?", std::string(1, '\0'), win("о"), win("Ё"), win("я"), "1", "\t"};
    for (const std::string& h : hostile) {
        // К h Т in the top row: through the blank the move is КоТ, through h nothing.
        auto grid = gridOf({"К Т"});
        grid.set({1, 2}, h[0]);
        // The byte is printed as a number so that a failing case can be told apart, even for NUL
        // or tab.
        EXPECT_TRUE(game::findMoves(grid, index).empty()) << static_cast<int>(static_cast<unsigned char>(h[0]));
    }
    auto grid = gridOf({"К Т"});
    // With a blank in the middle, both КОТ and ТОК are found; КТО is not, since its К and Т are
    // not neighbours here.
    EXPECT_EQ(linesOf(grid, game::findMoves(grid, index)), (std::vector<std::string>{"КоТ\t1,2\t1,1 1,2 1,3", "ТоК\t1,2\t1,3 1,2 1,1"}));
}

TEST(Moves, PositionsWithoutMovesGiveAnEmptyResult) {
    const auto words = winWords({"КОТ", "ОН", "КОЛОТ"});
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
    } cases[] = {
        {"empty grid", {}},
        {"full grid", {"КОТКО", "ТКОТК", "КОТКО", "ТКОТК", "КОТКО"}},
        {"no empty cell next to a letter", {"КОТКО", "+++++"}},
        {"words need two new letters", {"К  Т"}},
        {"letters no word starts with", {"ЫЬЪ", "ЪЫЬ"}},
    };
    // Each grid in the list must give no move for the same three words.
    for (const Case& c : cases) {
        auto grid = gridOf(c.rows);
        EXPECT_TRUE(game::findMoves(grid, indexOf(words)).empty()) << c.name;
    }
    // An empty word list gives no moves, even where a letter has a free neighbour.
    EXPECT_TRUE(game::findMoves(gridOf({"КО"}), indexOf({})).empty()) << "no words";
}

}  // namespace
