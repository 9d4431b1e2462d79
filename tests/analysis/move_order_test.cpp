// The order moves are tried in: the root's moves once each, longer words first with the
// table's move in front, and the longest reply a move leaves standing.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/move_order.h"
#include "analysis/table.h"

namespace {

// A move of `length` letters; its path only gives the length.
game::Move moveOf(int cell, char letter, std::uint32_t word, int length) {
    game::Move move;
    move.cell = static_cast<std::uint8_t>(cell);
    move.letter = letter;
    move.word = word;
    // The first path cell is the move's own cell and the rest wrap modulo game::kCells so they
    // stay on the grid; only the number of cells pushed matters, which gives the move its word
    // length.
    for (int i = 0; i < length; ++i) move.path.push(i == 0 ? cell : (cell + i) % game::kCells);
    return move;
}

std::vector<std::uint32_t> wordsOf(const std::vector<game::Move>& moves) {
    std::vector<std::uint32_t> words;
    for (const game::Move& move : moves) words.push_back(move.word);
    return words;
}

TEST(MoveOrder, TheRootTriesEachGameMoveOnceLongerWordsFirst) {
    game::Move again = moveOf(3, 'A', 10, 3);
    // Cleared and refilled so this copy keeps cell 3, letter 'A' and word 10 but walks 3, 8, 13;
    // rootMoves must fold it into the first unique move despite the different path.
    again.path = game::Path{};
    for (int cell : {3, 8, 13}) again.path.push(cell);  // another path: the same game move
    const std::vector<game::Move> listed = {moveOf(3, 'A', 10, 3), moveOf(4, 'B', 11, 5), again,
                                            moveOf(3, 'A', 12, 5), moveOf(6, 'C', 13, 2)};
    const analysis::RootMoves roots = analysis::rootMoves(listed, true);
    // Traced: `of` maps each listed move to its unique slot, so listed[2] points back to 0;
    // `order` sorts the unique moves by length 5, 5, 3, 2, with the two five-letter words kept in
    // list order.
    EXPECT_EQ(wordsOf(roots.unique), (std::vector<std::uint32_t>{10, 11, 12, 13}));
    EXPECT_EQ(roots.of, (std::vector<std::size_t>{0, 1, 0, 2, 3}));
    EXPECT_EQ(roots.order, (std::vector<std::size_t>{1, 2, 0, 3}));
    // With ordering turned off, the order is just the unique moves' own order.
    EXPECT_EQ(analysis::rootMoves(listed, false).order, (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(MoveOrder, LongerWordsFirstInListOrderWithTheTablesMoveInFront) {
    const std::vector<game::Move> listed = {moveOf(0, 'A', 1, 2), moveOf(0, 'A', 2, 4), moveOf(1, 'B', 3, 3),
                                            moveOf(2, 'C', 4, 4), moveOf(3, 'D', 5, 2)};
    struct Case {
        const char* name;
        const game::Move* best;  // the table's move; nothing for no entry
        std::vector<std::uint32_t> tried;
    };
    const game::Move elsewhere = moveOf(9, 'E', 6, 5);
    // Without an entry the words go by length 4, 4, 3, 2, 2, with ties in list order. A table move
    // that is among them is lifted to the front, and one absent from the list changes nothing.
    const Case cases[] = {
        {"no entry", nullptr, {2, 4, 3, 1, 5}},
        {"a short move from the table first", &listed[4], {5, 2, 4, 3, 1}},
        {"the longest already in front", &listed[1], {2, 4, 3, 1, 5}},
        {"a table move that is not among them", &elsewhere, {2, 4, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analysis::Table table(1);
        // One bucket, key 1, depth 1, value 0; only the stored best move matters to the ordering.
        if (c.best != nullptr) table.store(1, 1, 0, analysis::Bound::Exact, false, c.best);
        // Word 99 must not appear in any expected list, so orderMoves has to replace the vector's
        // contents rather than append to them.
        std::vector<game::Move> tried = {moveOf(0, 'Z', 99, 9)};  // what an earlier position left
        const std::optional<analysis::Table::Entry> entry = table.probe(1);
        analysis::orderMoves(listed, entry ? &*entry : nullptr, tried);
        EXPECT_EQ(wordsOf(tried), c.tried);
    }
}

TEST(MoveOrder, TheStandingReplyIsTheLongestMoveInAnotherCellWithAnotherWord) {
    // Tried order: the table's move (short) in front, then longest first.
    const std::vector<game::Move> tried = {moveOf(5, 'A', 1, 2), moveOf(0, 'A', 2, 6), moveOf(1, 'B', 3, 5),
                                           moveOf(2, 'C', 2, 4), moveOf(3, 'D', 4, 3)};
    struct Case {
        const char* name;
        game::Move move;
        int reply;
    };
    const Case cases[] = {
        {"the longest stands", moveOf(7, 'E', 9, 3), 6},
        {"not in the move's own cell", moveOf(0, 'E', 9, 3), 5},
        {"not with the move's own word", moveOf(7, 'E', 2, 3), 5},
        {"the table's move in front is passed over like any other", moveOf(5, 'E', 9, 3), 6},
    };
    // The reply is the largest length among tried moves whose cell and word both differ from the
    // move's; the front move, length 2, counts as one more candidate and loses to 6.
    for (const Case& c : cases) EXPECT_EQ(analysis::standingReply(tried, c.move), c.reply) << c.name;
    // When every tried move shares the move's cell, nothing qualifies and the result is 0.
    EXPECT_EQ(analysis::standingReply({moveOf(0, 'A', 1, 4)}, moveOf(0, 'B', 2, 3)), 0) << "nothing stands";
}

}  // namespace
