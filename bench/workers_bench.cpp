// The look-ahead on one thread beside two (and four): the ranking of a mid-game position at
// depth 4, the exact best move of the game at seven empty cells, a whole game reviewed at the
// review's second a turn, and the exact best move at eight empty cells in twelve games from
// random start words, both sides playing the longest word. Wall-clock times: the work is on
// several threads.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/review.h"
#include "bench/bench_support.h"
#include "bench/game_positions.h"
#include "game/rules.h"
#include "workers/review_turns.h"
#include "workers/team.h"

namespace {

// These counters are shared by the rank and best benchmarks. freshRuns resets the statistics
// before each run, so the nodes figure belongs to the last run alone.
void countSearch(benchmark::State& bench, const workers::Team& team, int depth, bool exact) {
    bench.counters["depth"] = depth;
    bench.counters["exact"] = exact;
    bench.counters["nodes"] = static_cast<double>(team.statistics().nodes);
}

// The position comes from ПАРУС, with the longest word played until at most `empty` cells are
// free. The search is limited by depth only. The ranking kept is the last run's.
void rankShared(benchmark::State& bench, const WordFolder& words, int empty, int depth, int threads) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::Position position = benchPosition(index, empty, Start::Game);
    workers::Team team(index, threads);
    analysis::Limits limits;
    limits.depth = depth;
    const analysis::Ranking ranking = freshRuns(bench, team, [&] { return team.rank(position, limits); });
    bench.counters["moves"] = static_cast<double>(ranking.moves.size());
    countSearch(bench, team, ranking.depth, ranking.exact);
}

// The search is limited only by time, kExactSeconds. The exact counter shows whether it finished
// within that limit or stopped at the depth it had reached.
void bestShared(benchmark::State& bench, const WordFolder& words, int empty, const std::string& startWord, int threads) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::Position position = benchPosition(index, empty, Start::Game, startWord);
    workers::Team team(index, threads);
    analysis::Limits limits;
    limits.seconds = kExactSeconds;
    const analysis::BestMove best = freshRuns(bench, team, [&] { return team.best(position, limits); });
    // This is counted after the timed runs, so listing the legal moves is not part of the measured
    // time.
    bench.counters["moves"] = static_cast<double>(game::legalMoves(position, index).size());
    bench.counters["value"] = best.value;
    countSearch(bench, team, best.depth, best.exact);
}

// The game from ПАРУС, the longest word each turn, to its end, reviewed at a second a turn.
void reviewGame(benchmark::State& bench, const WordFolder& words, int threads) {
    // gameIndexOf builds the index on first use, before the timing loop; later benchmarks for the
    // same folder reuse it.
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::GameRecord record = longestWordGame(index);
    const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
    // The indices cover 0 to turns.size() - 1, so every played turn is reviewed.
    std::vector<std::size_t> all(turns.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    analysis::Limits limits;
    limits.seconds = 1;
    int exactFew = 0, few = 0, exact = 0;
    for (auto _ : bench) {
        // A new Team is made inside the timed loop, so its construction is measured and no table
        // carries over between iterations.
        workers::Team team(index, threads);
        // The counts are reset each iteration so that the reported counters describe only the last
        // review.
        exactFew = few = exact = 0;
        // The callback runs once per reviewed turn, and r.turn indexes into `turns`. A turn counts
        // as "few" when six or fewer cells were empty before it was played.
        workers::reviewTurns(team, turns, all, limits, [&](const analysis::TurnReview& r) {
            const bool isFew = turns[r.turn].before.grid().emptyCount() <= 6;
            few += isFew;
            exactFew += isFew && r.values.exact;
            exact += r.values.exact;
        });
    }
    bench.counters["turns"] = static_cast<double>(turns.size());
    bench.counters["exact"] = exact;
    bench.counters["few_empty"] = few;  // turns with six empty cells or fewer
    bench.counters["few_exact"] = exactFew;
}

void registerWorkers() {
    for (const WordFolder& words : benchWordFolders()) {
        const std::string tail = "/" + words.name;
        // The whole-game review runs on 1 and 2 threads with a single iteration, since one review
        // already takes a second per turn.
        for (int threads : {1, 2}) {
            const std::string t = "/threads:" + std::to_string(threads);
            benchmark::RegisterBenchmark(("workers/review-game" + t + tail).c_str(),
                                         [&words, threads](benchmark::State& b) { reviewGame(b, words, threads); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        }
        // For each thread count, this registers the depth-4 ranking at twelve empty cells and the
        // exact best move at seven empty cells; the exact search runs once.
        for (int threads : {1, 2, 4}) {
            const std::string t = "/threads:" + std::to_string(threads);
            benchmark::RegisterBenchmark(("workers/rank-depth4/game-12" + t + tail).c_str(),
                                         [&words, threads](benchmark::State& b) { rankShared(b, words, 12, 4, threads); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("workers/exact-best/game-7" + t + tail).c_str(),
                                         [&words, threads](benchmark::State& b) { bestShared(b, words, 7, "ПАРУС", threads); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
        }
        // Twelve start words, each on 1 and 2 threads, give 24 single-iteration exact searches at
        // eight empty cells.
        for (const char* start : {"ЛЕГАШ", "ДАЧКА", "МЫСЛЬ", "СПРЕЙ", "БЛАТО", "ВАГОН", "ШПИЛЬ", "ПОСАД", "ВИТОК", "МАХАН",
                                  "РУБЛЬ", "БРЕМЯ"})
            for (int threads : {1, 2})
                benchmark::RegisterBenchmark(
                    ("workers/exact-best-8/" + std::string(start) + "/threads:" + std::to_string(threads) + tail).c_str(),
                    [&words, start, threads](benchmark::State& b) { bestShared(b, words, 8, start, threads); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
    }
}

// The comma expression registers every workers benchmark during static initialisation.
const bool registered = (registerWorkers(), true);

}  // namespace
