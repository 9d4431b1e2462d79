// The look-ahead on several threads: every value, at every depth and exact, the same as one
// look-ahead's; the shared table under stores and probes from several threads; the review
// spread over threads, and stopped and taken up again, the same as one run through.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "analysis/review.h"
#include "game/rules.h"
#include "tests/analysis/analysis_fixtures.h"
#include "workers/review_turns.h"
#include "workers/team.h"

namespace {

using namespace analysis_test;

// Each check runs on two and then four threads, compared with one look-ahead.
const std::vector<int> kThreads{2, 4};

// Values are gathered in the order legalMoves lists the moves, so two rankings compare equal even
// when their move orders differ. A listed move that is missing from the ranking contributes
// nothing.
std::vector<int> valuesInListOrder(const std::vector<game::Move>& listed, const analysis::Ranking& ranking) {
    std::vector<int> values;
    for (const game::Move& move : listed)
        for (const analysis::MoveValue& mv : ranking.moves)
            if (mv.move == move) values.push_back(mv.value);
    return values;
}

// Three empty-cell counts, three seeds and depths 1 to 4 and 0 give 45 positions and depths, each
// ranked once on one look-ahead and then on each team size.
TEST(Team, EveryValueAndBestMoveIsThatOfOneLookaheadAtEachDepthAndExact) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    for (int empty : {3, 5, 6}) {
        for (std::uint32_t seed : {1U, 2U, 3U}) {
            // Seed and empty count are mixed, so each of the nine pairs gets its own random
            // position.
            const game::Position position = randomPosition(seed * 104729U + static_cast<std::uint32_t>(empty), empty);
            const std::vector<game::Move> listed = game::legalMoves(position, index);
            // Depth 0 is the one checked below to come out exact.
            for (int depth : {1, 2, 3, 4, 0}) {
                SCOPED_TRACE("empty " + std::to_string(empty) + " seed " + std::to_string(seed) + " depth " +
                             std::to_string(depth));
                analysis::Limits limits;
                limits.depth = depth;
                analysis::Lookahead one(index);
                const analysis::Ranking ranking = one.rank(position, limits);
                const analysis::BestMove best = one.best(position, limits);
                for (int threads : kThreads) {
                    SCOPED_TRACE(threads);
                    workers::Team team(index, threads);
                    ASSERT_EQ(team.size(), threads);
                    // The ranked values, their number, the depth reached and the best move itself
                    // must all match, not just the best value.
                    const analysis::Ranking shared = team.rank(position, limits);
                    EXPECT_EQ(valuesInListOrder(listed, shared), valuesInListOrder(listed, ranking));
                    EXPECT_EQ(shared.moves.size(), ranking.moves.size());
                    EXPECT_EQ(shared.depth, ranking.depth);
                    const analysis::BestMove bestShared = team.best(position, limits);
                    EXPECT_EQ(bestShared.move, best.move);
                    EXPECT_EQ(bestShared.value, best.value);
                    EXPECT_EQ(bestShared.depth, best.depth);
                    if (depth == 0) {
                        EXPECT_TRUE(shared.exact);
                        EXPECT_TRUE(bestShared.exact);
                    }
                }
            }
        }
    }
}

// Depth 1 looks no further than the root's moves: the team completes it however short the time,
// as one look-ahead does.
TEST(Team, OutOfTimeAtOnceTheMovesStillHaveTheirDepthOneValues) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    const game::Position position = randomPosition(7, 6);
    const std::vector<game::Move> listed = game::legalMoves(position, index);
    ASSERT_GT(listed.size(), 1U);
    analysis::Limits limits;
    // The time limit runs out at once, so the check is that depth 1 is completed anyway.
    limits.seconds = 1e-9;
    for (int threads : kThreads) {
        SCOPED_TRACE(threads);
        workers::Team team(index, threads);
        const analysis::Ranking ranking = team.rank(position, limits);
        EXPECT_EQ(ranking.depth, 1);
        ASSERT_EQ(ranking.moves.size(), listed.size());
        // At depth 1 each move is worth its word's length.
        for (const analysis::MoveValue& mv : ranking.moves) EXPECT_EQ(mv.value, mv.move.length());
        const analysis::BestMove best = team.best(position, limits);
        EXPECT_EQ(best.depth, 1);
        ASSERT_TRUE(best.move);
        // The ranking's first move is taken as its best, so the best move's value must equal it.
        EXPECT_EQ(best.value, ranking.moves.front().value);
    }
}

// Three threads store and probe one table of two buckets. A probe may miss, but a hit must carry
// exactly the value and depth stored for that key.
TEST(Team, ASharedTableNeverGivesOneKeyAnotherKeysEntry) {
    // Two buckets, so that the threads keep writing the same slots.
    analysis::Table table(2);
    std::atomic<int> wrong{0};
    // Each thread uses sixteen even keys starting at its own multiple of four, so key ^ 2 is
    // always another of the same thread's keys. For example, 1002 probes 1000 and expects value 0
    // and depth 1000 % 7 + 1 = 7.
    auto hammer = [&](std::uint64_t first) {
        for (std::uint64_t i = 0; i < 200000; ++i) {
            const std::uint64_t key = first + (i % 16) * 2;
            // Each key has its own value and depth, so that a slot torn between two keys shows.
            table.store(key, static_cast<int>(key % 7) + 1, static_cast<int>(key % 1000), analysis::Bound::Exact, false,
                        nullptr);
            // Store takes depth then value, so the check compares value against the key modulo
            // 1000 and depth against the key modulo 7 plus 1.
            if (const auto entry = table.probe(key ^ 2); entry)
                if (entry->value != static_cast<int>((key ^ 2) % 1000) || entry->depth != (key ^ 2) % 7 + 1) ++wrong;
        }
    };
    std::vector<std::thread> threads;
    // Thread key ranges start at 1000, 1064 and 1128, so no two threads share a key, though they
    // share buckets.
    for (std::uint64_t t = 0; t < 3; ++t) threads.emplace_back(hammer, 1000 + t * 64);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A game of the small list from a board of seven empty cells: the first listed move each
// turn, a pass at the second turn and a word the list lacks at the fourth, to the end.
game::GameRecord smallGame(const lexicon::WordIndex& index, std::uint32_t seed) {
    // Seven empty cells on a random board, played by two players named A and B.
    game::GameRecord record(randomPosition(seed, 7), {"A", "B"});
    while (!record.current().isOver()) {
        const game::Position& now = record.current();
        const std::vector<game::Move> moves = game::legalMoves(now, index);
        // played() counts the turns already made, so 1 means the second turn. A player with no
        // legal move also passes.
        if (record.played() == 1 || moves.empty()) {
            record.pass();
            continue;
        }
        game::Move move = moves.front();
        // The fourth turn keeps the first move's placement but has no word and uses the Ж byte as
        // its letter.
        if (record.played() == 3) {
            // The same cell and path, read as a word the list lacks.
            move.word = game::kNoWord;
            move.letter = win("Ж")[0];
        }
        record.play(move);
    }
    return record;
}

// reviewTurns reports each turn when it is done, which on several threads need not be in turn
// order, so the results are sorted by turn before any comparison.
std::vector<analysis::TurnReview> review(workers::Team& team, const std::vector<analysis::PlayedTurn>& turns,
                                         const std::vector<std::size_t>& which, const analysis::Limits& limits) {
    std::vector<analysis::TurnReview> done;
    workers::reviewTurns(team, turns, which, limits, [&](const analysis::TurnReview& r) { done.push_back(r); });
    std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.turn < b.turn; });
    return done;
}

// The sizes are asserted first so the indexed loop cannot run past the shorter list.
void expectSame(const std::vector<analysis::TurnReview>& a, const std::vector<analysis::TurnReview>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("turn " + std::to_string(a[i].turn));
        EXPECT_EQ(a[i].turn, b[i].turn);
        EXPECT_EQ(a[i].values.best, b[i].values.best);
        EXPECT_EQ(a[i].values.bestValue, b[i].values.bestValue);
        EXPECT_EQ(a[i].values.playedValue, b[i].values.playedValue);
        EXPECT_EQ(a[i].values.depth, b[i].values.depth);
        EXPECT_EQ(a[i].values.exact, b[i].values.exact);
        EXPECT_EQ(a[i].advantage, b[i].advantage);
    }
}

TEST(Team, AReviewIsTheSameOnAnyThreadsAndStoppedAndTakenUpAgain) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    for (std::uint32_t seed : {11U, 12U}) {
        const game::GameRecord record = smallGame(index, seed);
        const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
        // At least five turns are needed, so that the pass and the unlisted word are both reviewed
        // and stopping after two still leaves turns undone.
        ASSERT_GE(turns.size(), 5U);
        std::vector<std::size_t> all(turns.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        for (int depth : {3, 0}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " depth " + std::to_string(depth));
            analysis::Limits limits;
            limits.depth = depth;
            // A one-thread team gives the reference review.
            workers::Team one(index, 1);
            const std::vector<analysis::TurnReview> whole = review(one, turns, all, limits);
            ASSERT_EQ(whole.size(), turns.size());
            // At depth 0 every turn's values must be exact. At depth 3 the expression is always
            // true, so exactness is not checked there.
            for (const analysis::TurnReview& r : whole) EXPECT_EQ(r.values.exact, depth == 0 || r.values.exact);
            for (int threads : kThreads) {
                workers::Team team(index, threads);
                expectSame(review(team, turns, all, limits), whole);

                // Stopped after the second turn ends, then taken up on the turns left.
                std::atomic<bool> stop{false};
                analysis::Limits stoppable = limits;
                stoppable.stop = &stop;
                std::vector<analysis::TurnReview> done;
                // The stop flag is raised inside the callback after the second result. Turns
                // already running may still finish, so at least two but not all are expected.
                workers::reviewTurns(team, turns, all, stoppable, [&](const analysis::TurnReview& r) {
                    done.push_back(r);
                    if (done.size() == 2) stop = true;
                });
                EXPECT_GE(done.size(), 2U);
                EXPECT_LT(done.size(), turns.size());
                std::vector<std::size_t> left;
                // The turns still left are those without a review among the ones already done.
                for (std::size_t i : all)
                    if (std::none_of(done.begin(), done.end(), [&](const auto& r) { return r.turn == i; })) left.push_back(i);
                // The resumed results are merged with the first ones, sorted, and must equal the
                // uninterrupted review.
                for (const analysis::TurnReview& r : review(team, turns, left, limits)) done.push_back(r);
                std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.turn < b.turn; });
                expectSame(done, whole);
            }
        }
    }
}

}  // namespace
