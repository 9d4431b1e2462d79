// A move entered on the game's board: the cell chosen, its letter typed, the path traced from
// the word's first letter to its last; and the same with the keyboard alone.

#include <gtest/gtest.h>

#include "game/move_text.h"
#include "game/new_game.h"
#include "platform/cp1251.h"
#include "play/move_entry.h"

namespace {

int at(int row, int col) { return game::indexOf({row, col}); }
char letter(const char* utf8) { return cp1251::fromUtf8(utf8)[0]; }

// ПАРУС in the middle row.
const game::Grid kGrid = game::startPosition(cp1251::fromUtf8("ПАРУС")).grid();

TEST(MoveEntry, AClickChoosesAnEmptyCellAndTheLetterGoesIntoIt) {
    MoveEntry entry;
    EXPECT_FALSE(entry.click(kGrid, at(3, 3)) && entry.chosenCell());  // a letter's cell: the cursor alone
    EXPECT_EQ(entry.cursor(), at(3, 3));
    EXPECT_FALSE(entry.type(kGrid, letter("Г")));  // the cursor on a letter, no cell chosen
    EXPECT_TRUE(entry.click(kGrid, at(2, 2)));
    EXPECT_EQ(entry.chosenCell(), at(2, 2));
    EXPECT_TRUE(entry.type(kGrid, letter("Г")));
    EXPECT_EQ(entry.letter(), letter("Г"));
    EXPECT_FALSE(entry.type(kGrid, '1'));
    // A second click gives the cell up; Backspace takes the letter out, then the cell.
    EXPECT_TRUE(entry.click(kGrid, at(2, 2)));
    EXPECT_FALSE(entry.chosenCell());
    entry.click(kGrid, at(2, 2));
    entry.type(kGrid, letter("Г"));
    EXPECT_TRUE(entry.erase());
    EXPECT_EQ(entry.letter(), 0);
    EXPECT_EQ(entry.chosenCell(), at(2, 2));
    EXPECT_TRUE(entry.erase());
    EXPECT_FALSE(entry.chosenCell());
    EXPECT_FALSE(entry.erase());
}

TEST(MoveEntry, TheKeyboardAloneMovesTheCursorAndTypesIntoItsCell) {
    MoveEntry entry;
    EXPECT_EQ(entry.cursor(), at(3, 3));
    EXPECT_TRUE(entry.moveCursor(-1, 0));
    EXPECT_TRUE(entry.moveCursor(0, -1));
    EXPECT_EQ(entry.cursor(), at(2, 2));
    EXPECT_TRUE(entry.type(kGrid, letter("Г")));
    EXPECT_EQ(entry.chosenCell(), at(2, 2));
    // Another empty cell under the cursor takes the next letter instead.
    entry.moveCursor(2, 0);
    EXPECT_TRUE(entry.type(kGrid, letter("Д")));
    EXPECT_EQ(entry.chosenCell(), at(4, 2));
    // The cursor stops at the edges.
    for (int i = 0; i < 6; ++i) entry.moveCursor(1, 1);
    EXPECT_EQ(entry.cursor(), at(5, 5));
    EXPECT_FALSE(entry.moveCursor(1, 0));
}

TEST(MoveEntry, ATraceReadsTheWordThroughTheNewLetter) {
    MoveEntry entry;
    EXPECT_FALSE(entry.beginTrace(kGrid, at(3, 1)));  // no new letter yet
    entry.click(kGrid, at(2, 2));
    entry.type(kGrid, letter("Г"));
    ASSERT_TRUE(entry.beginTrace(kGrid, at(2, 2)));
    EXPECT_FALSE(entry.extendTrace(kGrid, at(2, 3)));  // empty
    EXPECT_FALSE(entry.extendTrace(kGrid, at(3, 3)));  // not next to the last cell
    for (int col : {2, 3, 4}) EXPECT_TRUE(entry.extendTrace(kGrid, at(3, col)));
    // Back onto the cell before the last takes the last off; a cell on the path cannot come twice.
    EXPECT_TRUE(entry.extendTrace(kGrid, at(3, 3)));
    EXPECT_EQ(entry.trace().size(), 3u);
    EXPECT_FALSE(entry.extendTrace(kGrid, at(2, 2)));
    EXPECT_TRUE(entry.extendTrace(kGrid, at(3, 4)));
    EXPECT_TRUE(entry.extendTrace(kGrid, at(3, 5)));
    const auto traced = entry.endTrace(kGrid);
    ASSERT_TRUE(traced);
    EXPECT_EQ(cp1251::toUtf8(traced->marked), "гАРУС");
    EXPECT_EQ(traced->cell, (game::Cell{2, 2}));
    EXPECT_EQ(traced->path, (std::vector<game::Cell>{{2, 2}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}));
    EXPECT_TRUE(entry.trace().empty());

    // A path that misses the new letter, or of one letter, reads no move.
    ASSERT_TRUE(entry.beginTrace(kGrid, at(3, 1)));
    entry.extendTrace(kGrid, at(3, 2));
    EXPECT_FALSE(entry.endTrace(kGrid));
    ASSERT_TRUE(entry.beginTrace(kGrid, at(2, 2)));
    EXPECT_FALSE(entry.endTrace(kGrid));
}

TEST(MoveEntry, TheListKeepsTheMovesThroughTheCellWithItsLetter) {
    game::Move through;
    through.cell = static_cast<std::uint8_t>(at(2, 2));
    through.letter = letter("Г");
    game::Move otherLetter = through;
    otherLetter.letter = letter("Д");
    game::Move otherCell = through;
    otherCell.cell = static_cast<std::uint8_t>(at(4, 2));
    MoveEntry entry;
    for (const game::Move& move : {through, otherLetter, otherCell}) EXPECT_TRUE(entry.keeps(move));
    entry.click(kGrid, at(2, 2));
    EXPECT_TRUE(entry.keeps(through));
    EXPECT_TRUE(entry.keeps(otherLetter));
    EXPECT_FALSE(entry.keeps(otherCell));
    entry.type(kGrid, letter("Г"));
    EXPECT_TRUE(entry.keeps(through));
    EXPECT_FALSE(entry.keeps(otherLetter));
    entry.reset();
    EXPECT_TRUE(entry.keeps(otherCell));
}

}  // namespace
