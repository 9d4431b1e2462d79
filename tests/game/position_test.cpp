// A position plays and takes back turns, keeping its key, and forgets words from its key.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/position.h"
#include "game/rules.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

const std::vector<std::string> kWords = winWords({"КО", "ОК", "КОТ", "ТОК", "КТО", "ОКО", "ТОТ", "КОТО", "ТОКО"});

TEST(Position, TurnsTakenBackOneByOneGiveBackEachPositionAndKey) {
    const lexicon::WordIndex index = indexOf(kWords);
    int turns = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        game::Position position(randomGrid(seed, 8, 3), winWords({"ТОК"}));
        std::vector<game::Position> before;
        std::vector<std::uint64_t> keys;
        while (!position.isOver()) {
            before.push_back(position);
            keys.push_back(position.key());
            const std::vector<game::Move> moves = game::legalMoves(position, index);
            // Now and then a pass, as a player may.
            if (moves.empty() || random() % 5 == 0)
                position.pass();
            else
                position.play(moves[random() % moves.size()]);
            ++turns;
            EXPECT_NE(position.key(), keys.back());
            // With the first player to move and no pass just made, a position played to is
            // keyed as one set up with the same grid and words.
            if (position.toMove() == 0 && position.passes() == 0) {
                EXPECT_EQ(position.key(), game::Position(position.grid(), position.played()).key());
            }
        }
        while (!before.empty()) {
            position.unplay();
            EXPECT_EQ(position, before.back());
            EXPECT_EQ(position.key(), keys.back());
            before.pop_back();
            keys.pop_back();
        }
    }
    EXPECT_GT(turns, 50);
}

TEST(Position, AForgottenWordLeavesTheKeyUntilItsTurnIsTakenBack) {
    const game::Grid start = gridOf({"КОТ", "", "", "", "+++++"});
    auto keyOf = [](const game::Grid& grid, const std::vector<std::string_view>& played) {
        return game::Position(grid, winWords(played)).key();
    };
    game::Position position(start, winWords({"КОТ", "ТОК"}));
    const game::Position remembering = position;
    position.forget(0);  // before any turn: for good
    EXPECT_EQ(position.key(), keyOf(start, {"ТОК"}));
    EXPECT_EQ(position, remembering) << "the same position all the same";

    position.play(*game::checkMove(position, win("ОКо"), {2, 1}, {{1, 2}, {1, 1}, {2, 1}}).move);
    const std::uint64_t afterFirst = position.key();
    position.play(*game::checkMove(position, win("ТОт"), {2, 2}, {{1, 3}, {1, 2}, {2, 2}}).move);
    const game::Grid afterBoth = position.grid();
    position.forget(2);  // the first move's word, forgotten after the second move
    EXPECT_EQ(position.key(), keyOf(afterBoth, {"ТОК", "ТОТ"}));
    position.unplay();
    EXPECT_EQ(position.key(), afterFirst) << "back with the move after which it was forgotten";
    position.unplay();
    EXPECT_EQ(position.key(), keyOf(start, {"ТОК"})) << "forgotten before any turn, it stays forgotten";
}

}  // namespace
