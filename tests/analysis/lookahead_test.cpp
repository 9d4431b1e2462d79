// The look-ahead's values against a plain minimax over the game's own positions, without
// pruning or table, on small word lists and boards with few empty cells, and under each
// minimum word length a game may set.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/lookahead.h"
#include "game/position.h"
#include "game/rules.h"
#include "tests/analysis/analysis_fixtures.h"

namespace {

using namespace analysis_test;

// The same move of the same grid, whichever index numbered its word.
bool sameMove(const game::Move& a, const game::Move& b) {
    return a.cell == b.cell && a.letter == b.letter && a.path == b.path;
}

// Whether every line of play from the position ends within depth plies: in a full grid, or
// in a position without moves reached before the depth runs out.
bool plainEnds(const game::Position& position, const PlainWords& index, int depth) {
    if (position.grid().full()) return true;
    if (depth == 0) return false;
    for (const game::Move& move : index.moves(position)) {
        game::Position next = position;
        next.play(move);
        if (!plainEnds(next, index, depth - 1)) return false;
    }
    return true;
}

// The ranking's value of each listed move, in list order.
std::vector<int> valuesInListOrder(const game::Position& position, const PlainWords& index,
                                   const analysis::Ranking& ranking) {
    std::vector<int> values;
    for (const game::Move& move : index.moves(position)) {
        auto it = std::find_if(ranking.moves.begin(), ranking.moves.end(),
                               [&](const analysis::MoveValue& mv) { return sameMove(mv.move, move); });
        values.push_back(it == ranking.moves.end() ? -9999 : it->value);
    }
    return values;
}

std::vector<int> plainValues(const game::Position& position, const PlainWords& index, int depth) {
    std::vector<int> values;
    for (const game::Move& move : index.moves(position))
        values.push_back(plainMoveValue(position, index, move, depth));
    return values;
}

// The trap: ТОК scores 3 and leaves ТОКИ, 4, to the opponent; ОН scores 2 and ends it.
struct Trap {
    lexicon::WordIndex index = indexOf(winWords({"ТОК", "ТОКИ", "ОН"}));
    game::Position position{gridOf({"ТО  +", "+++++", "+++++", "+++++", "+++++"}), {}};
};

TEST(Lookahead, ValuesCountOnlyThePliesOfTheirDepth) {
    Trap trap;
    analysis::Lookahead lookahead(trap.index);
    struct Case {
        int depth;
        std::vector<std::string> lines;  // marked word \t value
        bool exact;
    };
    const Case cases[] = {
        {1, {"ТОк\t3", "Он\t2"}, false},
        {2, {"Он\t2", "ТОк\t-1"}, true},
        {0, {"Он\t2", "ТОк\t-1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        analysis::Limits limits;
        limits.depth = c.depth;
        const analysis::Ranking ranking = lookahead.rank(trap.position, limits);
        std::vector<std::string> lines;
        for (const auto& mv : ranking.moves)
            lines.push_back(cp1251::toUtf8(game::markedWord(trap.position.grid(), mv.move)) + "\t" +
                            std::to_string(mv.value));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(ranking.exact, c.exact);
        EXPECT_EQ(ranking.depth, c.exact ? 2 : 1);
    }
    const analysis::BestMove best = lookahead.best(trap.position, {});
    ASSERT_TRUE(best.move);
    EXPECT_EQ(game::markedWord(trap.position.grid(), *best.move), win("Он"));
    EXPECT_EQ(best.value, 2);
    EXPECT_TRUE(best.exact);
}

TEST(Lookahead, EveryValueMatchesThePlainMinimaxAtEachDepthAndExactUnderEachMinimumLength) {
    const lexicon::WordIndex dictionary = indexOf(kSmallWords);
    int compared = 0;
    for (int minLength = game::kShortestMinLength; minLength <= game::kLongestMinLength; ++minLength) {
        // The look-ahead reads the game's words; the plain minimax leaves the short ones out itself.
        const game::RuledWords ruled(dictionary, minLength);
        const lexicon::WordIndex& words = ruled.index();
        const PlainWords index(dictionary, minLength);
        for (int empty = 1; empty <= 5; ++empty) {
            // Five empty cells take long: two boards, and one where the best move's search cuts
            // every move of a position three cells from the end by its first two plies.
            const std::vector<std::uint32_t> seeds = empty == 5 ? std::vector<std::uint32_t>{1, 2, 5} : std::vector<std::uint32_t>{1, 2, 3, 4};
            for (std::uint32_t seed : seeds) {
                const game::Position position = randomPosition(seed * 7919U + static_cast<std::uint32_t>(empty), empty);
                const std::vector<int> exact = plainValues(position, index, kToTheEnd);
                for (int depth : {1, 2, 3, kToTheEnd}) {
                    SCOPED_TRACE("minimum " + std::to_string(minLength) + " empty " + std::to_string(empty) + " seed " +
                                 std::to_string(seed) + " depth " + std::to_string(depth));
                    const std::vector<int> expected = depth == kToTheEnd ? exact : plainValues(position, index, depth);
                    analysis::Limits limits;
                    limits.depth = depth == kToTheEnd ? 0 : depth;
                    const bool linesEnd = depth == kToTheEnd || plainEnds(position, index, depth);
                    // With and without the table, and with and without the move ordering; a
                    // table of two buckets has its entries pushed out all the time; and without the
                    // words' reversed beginnings, as for a list too large for them.
                    for (int variant = 0; variant < 5; ++variant) {
                        analysis::Lookahead lookahead(words, variant == 1 ? 0 : variant == 3 ? 2 : 12,
                                                      variant == 4 ? 0 : lexicon::WordIndex::kLargestText);
                        lookahead.setOrdering(variant != 2);
                        const analysis::Ranking ranking = lookahead.rank(position, limits);
                        EXPECT_EQ(valuesInListOrder(position, index, ranking), expected) << "variant " << variant;
                        if (ranking.exact) {
                            EXPECT_EQ(expected, exact);
                        }
                        // Exact as soon as every line ends within the depth.
                        if (linesEnd) {
                            EXPECT_TRUE(ranking.exact);
                        }
                        const analysis::BestMove best = lookahead.best(position, limits);
                        if (expected.empty()) {
                            EXPECT_FALSE(best.move);
                        } else {
                            ASSERT_TRUE(best.move);
                            const int top = *std::max_element(expected.begin(), expected.end());
                            EXPECT_EQ(best.value, top);
                            EXPECT_EQ(plainMoveValue(position, index, *best.move, depth), top);
                        }
                    }
                    compared += static_cast<int>(expected.size());
                }
            }
        }
    }
    EXPECT_GT(compared, 200);  // the boards do have moves to compare
}

TEST(Lookahead, RanksBestFirstWithTiesInListOrder) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    const game::Position position = randomPosition(41, 4);
    analysis::Lookahead lookahead(index);
    const analysis::Ranking ranking = lookahead.rank(position, {});
    const std::vector<game::Move> listed = game::legalMoves(position, index);
    ASSERT_EQ(ranking.moves.size(), listed.size());
    for (std::size_t i = 1; i < ranking.moves.size(); ++i) {
        const auto& a = ranking.moves[i - 1];
        const auto& b = ranking.moves[i];
        ASSERT_GE(a.value, b.value);
        if (a.value == b.value) {
            EXPECT_LT(std::find(listed.begin(), listed.end(), a.move), std::find(listed.begin(), listed.end(), b.move));
        }
    }
}

TEST(Lookahead, CopiesOfOneGameMoveShareTheirValue) {
    // КОК with the new К first or last: two listed moves, one game move.
    const lexicon::WordIndex index = indexOf(winWords({"КОК", "КОКИ"}));
    const game::Position position(gridOf({" ОК++", "+++++", "+++++", "+++++", "+++++"}), {});
    const std::vector<game::Move> listed = game::legalMoves(position, index);
    analysis::Lookahead lookahead(index);
    const analysis::Ranking ranking = lookahead.rank(position, {});
    ASSERT_EQ(ranking.moves.size(), listed.size());
    EXPECT_EQ(valuesInListOrder(position, index, ranking), plainValues(position, index, kToTheEnd));
}

TEST(Lookahead, AStoppedSearchKeepsTheLastCompletedDepthAndLeavesThePositionAlone) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    const game::Position position = randomPosition(5 * 7919U + 4, 4);
    const game::Position before = position;
    analysis::Lookahead full(index);
    analysis::Limits unbounded;
    int deepest = 0;
    unbounded.progress = [&](const analysis::Progress& p) { deepest = p.depth; };
    ASSERT_TRUE(full.rank(position, unbounded).exact);
    ASSERT_GE(deepest, 3);
    // Stopped after more and more positions searched, up to the whole search.
    for (std::uint64_t allowed = 1;; allowed += 1 + allowed / 8) {
        analysis::Lookahead lookahead(index);
        analysis::Limits limits;
        limits.nodes = allowed;
        std::vector<int> reported;
        limits.progress = [&](const analysis::Progress& p) { reported.push_back(p.depth); };
        const analysis::Ranking ranking = lookahead.rank(position, limits);
        EXPECT_LE(lookahead.statistics().nodes, allowed);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(ranking.depth, reported.back());
        EXPECT_EQ(valuesInListOrder(position, index, ranking), plainValues(position, index, ranking.depth));
        EXPECT_EQ(position, before);
        if (ranking.exact) break;
        ASSERT_LT(allowed, 1000000);
    }
    // A flag set before the search starts, before any position is searched, still leaves
    // depth 1.
    std::atomic<bool> stop{true};
    analysis::Lookahead lookahead(index);
    analysis::Limits limits;
    limits.stop = &stop;
    const analysis::Ranking ranking = lookahead.rank(position, limits);
    EXPECT_EQ(ranking.depth, 1);
    EXPECT_EQ(valuesInListOrder(position, index, ranking), plainValues(position, index, 1));
}

TEST(Lookahead, AFinishedGameOrOneWithoutMovesHasNothingToRank) {
    Trap trap;
    game::Position over = trap.position;
    over.pass();
    over.pass();
    game::Position stuck(gridOf({"ЖЖ  +", "+++++", "+++++", "+++++", "+++++"}), {});
    for (const game::Position& position : {over, stuck}) {
        analysis::Lookahead lookahead(trap.index);
        const analysis::Ranking ranking = lookahead.rank(position, {});
        EXPECT_TRUE(ranking.moves.empty());
        EXPECT_TRUE(ranking.exact);
        EXPECT_FALSE(lookahead.best(position, {}).move);
    }
}

TEST(Lookahead, TheTableIsUsedAcrossTranspositions) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    const game::Position position = randomPosition(3 * 7919U + 5, 5);
    analysis::Lookahead lookahead(index);
    lookahead.rank(position, {});
    const analysis::Statistics& stats = lookahead.statistics();
    EXPECT_GT(stats.nodes, 0U);
    EXPECT_GT(stats.hits, 0U);
    EXPECT_GT(stats.tableUsed, 0U);
    EXPECT_LE(stats.hits, stats.probes);
}

}  // namespace
