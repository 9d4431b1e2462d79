// The computer players' choices on small boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules.h"
#include "players/player.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;
using players::Level;

// Four moves of three letters, the longest, and six of two, at the blanks 1,3 and 2,4.
struct Board {
    // The plus signs fill every row but the first, leaving only the blanks named above open.
    lexicon::WordIndex index = indexOf(winWords({"ТОК", "ОН", "НО", "ОЙ", "ОХ", "ОМ", "ТОТ", "КИТ", "ИК"}));
    game::Position position{gridOf({"ТО ИК", "+++ +", "+++++", "+++++", "+++++"}), {}};
};

// Names round-trip through nameOf and computerLevelNamed; the lookup is case-sensitive, so
// "Strong" and the empty name give nothing.
TEST(Players, LevelsHaveTheirCommandLineNames) {
    for (Level level : {Level::Beginner, Level::Greedy, Level::Strong})
        EXPECT_EQ(game::computerLevelNamed(game::nameOf(level)), level);
    EXPECT_EQ(game::nameOf(Level::Greedy), "greedy");
    EXPECT_FALSE(game::computerLevelNamed("Strong"));
    EXPECT_FALSE(game::computerLevelNamed(""));
}

TEST(Players, TheGreedyPlayerTakesTheFirstOfTheLongestWords) {
    Board board;
    const std::vector<game::Move> listed = game::legalMoves(board.position, board.index);
    ASSERT_GE(listed.size(), 3U);
    // The tie matters: picking listed[0] rather than any three-letter word shows the greedy player
    // keeps the list's order.
    ASSERT_EQ(listed[0].length(), listed[1].length());  // a tie for the longest
    players::Player greedy(Level::Greedy, board.index);
    EXPECT_EQ(greedy.choose(board.position), listed[0]);
}

TEST(Players, TheBeginnerPlaysShorterWordsTheSameWayForTheSameSeed) {
    Board board;
    const std::vector<game::Move> listed = game::legalMoves(board.position, board.index);
    std::vector<int> lengths;
    for (const auto& move : listed) lengths.push_back(move.length());
    std::sort(lengths.begin(), lengths.end());
    // This is the lower median of the sorted lengths; with six two-letter and four three-letter
    // moves, index (10-1)/2 = 4 gives 2, so only two-letter words may be chosen.
    const int median = lengths[(lengths.size() - 1) / 2];
    auto choices = [&](std::uint64_t seed) {
        players::Player beginner(Level::Beginner, board.index, seed);
        std::vector<game::Move> chosen;
        // The position has moves, so the result of each choose is dereferenced without a check.
        for (int i = 0; i < 20; ++i) chosen.push_back(*beginner.choose(board.position));
        return chosen;
    };
    const auto first = choices(7);
    // The same seed must give the same twenty choices, while more than one distinct move shows the
    // choice is not fixed.
    EXPECT_EQ(choices(7), first);
    std::vector<game::Move> distinct;
    for (const auto& move : first) {
        EXPECT_LE(move.length(), median);
        EXPECT_NE(std::find(listed.begin(), listed.end(), move), listed.end());
        if (std::find(distinct.begin(), distinct.end(), move) == distinct.end()) distinct.push_back(move);
    }
    EXPECT_GT(distinct.size(), 1U);
}

TEST(Players, TheStrongPlayerAvoidsTheTrap) {
    const lexicon::WordIndex index = indexOf(winWords({"ТОК", "ТОКИ", "ОН"}));
    const game::Position position(gridOf({"ТО  +", "+++++", "+++++", "+++++", "+++++"}), {});
    players::Player strong(Level::Strong, index, 1, 5);
    const auto move = strong.choose(position);
    ASSERT_TRUE(move);
    // The greedy player takes ТОк, the longest word, while the strong player plays Он instead.
    EXPECT_EQ(game::markedWord(position.grid(), *move), win("Он"));
    players::Player greedy(Level::Greedy, index);
    EXPECT_EQ(game::markedWord(position.grid(), *greedy.choose(position)), win("ТОк"));
}

// The greedy longest word at depth 1, then the way round the trap; the last depth reported
// is the move played.
TEST(Players, TheStrongPlayerReportsEachDepthWithItsBestMoveSoFar) {
    const lexicon::WordIndex index = indexOf(winWords({"ТОК", "ТОКИ", "ОН"}));
    const game::Position position(gridOf({"ТО  +", "+++++", "+++++", "+++++", "+++++"}), {});
    std::vector<int> depths;
    std::vector<std::string> bests;
    bool exact = false;
    players::Player strong(Level::Strong, index, 1, 5);
    // The callback runs once per depth reached; depths must come as 1, 2, 3 and so on, and exact
    // keeps the value of the last report only.
    const auto move = strong.choose(position, nullptr, [&](const analysis::Progress& progress) {
        ASSERT_NE(progress.best, nullptr);
        ASSERT_TRUE(progress.best->move);
        depths.push_back(progress.depth);
        bests.push_back(game::markedWord(position.grid(), *progress.best->move));
        exact = progress.exact;
    });
    ASSERT_TRUE(move);
    ASSERT_GE(depths.size(), 2U);
    for (std::size_t i = 0; i < depths.size(); ++i) EXPECT_EQ(depths[i], static_cast<int>(i) + 1);
    EXPECT_EQ(bests.front(), win("ТОк"));
    EXPECT_EQ(bests.back(), game::markedWord(position.grid(), *move));
    EXPECT_TRUE(exact);
}

TEST(Players, EveryLevelPassesOnlyWithoutMoves) {
    Board board;
    // Two Ж letters make no word, so there is no move; over has had two passes in a row.
    game::Position stuck(gridOf({"ЖЖ  +", "+++++", "+++++", "+++++", "+++++"}), {});
    game::Position over = board.position;
    over.pass();
    over.pass();
    for (Level level : {Level::Beginner, Level::Greedy, Level::Strong}) {
        SCOPED_TRACE(std::string(game::nameOf(level)));
        players::Player player(level, board.index, 3, 1);
        EXPECT_TRUE(player.choose(board.position));
        EXPECT_FALSE(player.choose(stuck));
        EXPECT_FALSE(player.choose(over));
        // A stopped strong player still moves.
        std::atomic<bool> stop{true};
        // Even with stop already set before the search, choose still returns a move on a board
        // that has one.
        EXPECT_TRUE(player.choose(board.position, &stop));
    }
}

}  // namespace
