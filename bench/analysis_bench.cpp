// The look-ahead on the crowded board (eight empty cells) and on the positions greedy moves
// leave later, and on a game's last eight to four empty cells: depth 2 over every move, the
// exact best move, the exact value of every move, and a plain alpha-beta search without a
// table beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/lookahead.h"
#include "bench/bench_support.h"
#include "bench/game_positions.h"
#include "game/move_generator.h"
#include "game/rules.h"

namespace {

// Reports the node count, the table entries in use, and the hits and cutoffs as fractions of the
// probes; for example, 300 hits over 1200 probes gives 0.25.
void countTable(benchmark::State& bench, const analysis::Statistics& stats) {
    bench.counters["nodes"] = static_cast<double>(stats.nodes);
    bench.counters["tt_used"] = static_cast<double>(stats.tableUsed);
    // With no probes the rate is 0 rather than a division by zero.
    bench.counters["tt_hit_rate"] = stats.probes ? static_cast<double>(stats.hits) / static_cast<double>(stats.probes) : 0;
    bench.counters["tt_cutoff_rate"] =
        stats.probes ? static_cast<double>(stats.cutoffs) / static_cast<double>(stats.probes) : 0;
}

void rankAll(benchmark::State& bench, const WordFolder& words, int empty, int depth, Start start = Start::Crowded) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::Position position = benchPosition(index, empty, start);
    analysis::Lookahead lookahead(index);
    analysis::Limits limits;
    limits.depth = depth;
    // Depth 0 is how the registrations below ask for the exact value of every move; those runs get
    // kExactSeconds instead of a depth.
    if (depth == 0) limits.seconds = kExactSeconds;
    const analysis::Ranking ranking = freshRuns(bench, lookahead, [&] { return lookahead.rank(position, limits); });
    bench.counters["empty"] = position.grid().emptyCount();
    bench.counters["moves"] = static_cast<double>(ranking.moves.size());
    bench.counters["depth"] = ranking.depth;
    bench.counters["exact"] = ranking.exact;
    // The statistics are read after all runs, from the same lookahead.
    countTable(bench, lookahead.statistics());
}

void exactBest(benchmark::State& bench, const WordFolder& words, int empty, Start start) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::Position position = benchPosition(index, empty, start);
    analysis::Lookahead lookahead(index);
    analysis::Limits limits;
    limits.seconds = kExactSeconds;
    const analysis::BestMove best = freshRuns(bench, lookahead, [&] { return lookahead.best(position, limits); });
    bench.counters["empty"] = position.grid().emptyCount();
    bench.counters["value"] = best.value;
    bench.counters["depth"] = best.depth;
    bench.counters["exact"] = best.exact;
    countTable(bench, lookahead.statistics());
}

// The baseline: negamax with alpha-beta straight to the end of the game, longer words
// first, no table and no deepening; a full window for each root move.
class PlainAlphaBeta {
public:
    // grid_ is a value member, so play and undo change this copy and never the position.
    PlainAlphaBeta(const lexicon::WordIndex& index, const game::Position& position)
        : index_(index), grid_(position.grid()), played_(game::playedIn(position, index)) {}

    std::vector<int> valuesOfEveryMove() {
        std::vector<int> values;
        for (const game::Move& move : movesHere()) {
            play(move);
            // A move scores its length less the best the opponent makes from there: a 5-letter
            // move followed by a best reply worth 3 is worth 2.
            values.push_back(move.length() - search(-1000, 1000));
            undo(move);
        }
        return values;
    }
    // search adds one per call, so the root itself is never counted.
    std::uint64_t nodes = 0;

private:
    std::vector<game::Move> movesHere() {
        std::vector<game::Move> moves;
        game::forEachMove(grid_, index_, played_, [&](const game::Move& m) { moves.push_back(m); });
        // Longer words first raise best early and cut more often; the stable sort keeps the
        // generator's order among words of one length.
        std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.length() > b.length(); });
        return moves;
    }
    void play(const game::Move& m) {
        grid_.set(m.cell, m.letter);
        // The played words are kept in step with the grid, since movesHere passes them to the
        // generator.
        played_.add(m.word);
    }
    void undo(const game::Move& m) {
        grid_.set(m.cell, ' ');
        played_.remove(m.word);
    }
    int search(int alpha, int beta) {
        ++nodes;
        // A full grid has no move left and is worth 0, as is a position with no move at all.
        if (grid_.full()) return 0;
        const std::vector<game::Move> moves = movesHere();
        int best = moves.empty() ? 0 : -1000;
        for (const game::Move& move : moves) {
            play(move);
            // The child's window maps the parent's through value = length - child: with length 4,
            // alpha 1 and beta 6, the child searches (-2, 3).
            const int value = move.length() - search(move.length() - beta, move.length() - std::max(alpha, best));
            undo(move);
            best = std::max(best, value);
            // Fail high: the mover already reaches beta, so the remaining moves cannot change the
            // caller's choice.
            if (best >= beta) break;
        }
        return best;
    }

    const lexicon::WordIndex& index_;
    game::Grid grid_;
    game::PlayedWords played_;
};

void plainAll(benchmark::State& bench, const WordFolder& words, int empty, Start start) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    const game::Position position = benchPosition(index, empty, start);
    std::uint64_t nodes = 0;
    // A new solver for each iteration restarts nodes at 0; the last iteration's count is the one
    // reported.
    for (auto _ : bench) {
        PlainAlphaBeta plain(index, position);
        benchmark::DoNotOptimize(plain.valuesOfEveryMove());
        nodes = plain.nodes;
    }
    bench.counters["empty"] = position.grid().emptyCount();
    bench.counters["nodes"] = static_cast<double>(nodes);
}

// What the look-ahead costs before it searches: the table, and the words' reversed beginnings
// that the walks from a letter read.
void lookaheadSetUp(benchmark::State& bench, const WordFolder& words) {
    const lexicon::WordIndex& index = gameIndexOf(words);
    for (auto _ : bench) {
        // Only construction and destruction are timed here.
        analysis::Lookahead lookahead(index);
        benchmark::DoNotOptimize(&lookahead);
    }
}

void registerAnalysis() {
    for (const WordFolder& words : benchWordFolders()) {
        // The lambdas capture words by reference; it points into the static vector from
        // benchWordFolders, which outlives every benchmark run.
        const std::string tail = "/" + words.name;
        benchmark::RegisterBenchmark(("analysis/lookahead-set-up" + tail).c_str(),
                                     [&words](benchmark::State& b) { lookaheadSetUp(b, words); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("analysis/depth2-every-move/crowded" + tail).c_str(),
                                     [&words](benchmark::State& b) { rankAll(b, words, 8, 2); })
            ->Unit(benchmark::kMillisecond);
        for (Start start : {Start::Crowded, Start::Game}) {
            const std::string from = nameOf(start) + "-";
            // Each exact run is timed once rather than repeated until the timer settles.
            for (int empty : {6, 7, 8})
                benchmark::RegisterBenchmark(("analysis/exact-best/" + from + std::to_string(empty) + tail).c_str(),
                                             [&words, empty, start](benchmark::State& b) { exactBest(b, words, empty, start); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            for (int empty : {4, 5, 6, 7, 8})
                benchmark::RegisterBenchmark(("analysis/exact-every-move/" + from + std::to_string(empty) + tail).c_str(),
                                             [&words, empty, start](benchmark::State& b) { rankAll(b, words, empty, 0, start); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
            // The plain search is registered only up to 5 empty cells on the crowded start and 6
            // on the game start.
            for (int empty : start == Start::Crowded ? std::vector{4, 5} : std::vector{4, 5, 6})
                benchmark::RegisterBenchmark(("analysis/plain-alpha-beta-every-move/" + from + std::to_string(empty) + tail).c_str(),
                                             [&words, empty, start](benchmark::State& b) { plainAll(b, words, empty, start); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
        }
    }
}

// The comma expression runs registerAnalysis when this variable is initialized, so main never has
// to call it.
const bool registered = (registerAnalysis(), true);

}  // namespace
