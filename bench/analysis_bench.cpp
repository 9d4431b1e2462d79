// The look-ahead on the crowded board (eight empty cells) and on the positions greedy moves
// leave later, and on a game's last eight to four empty cells: depth 2 over every move, the
// exact best move, the exact value of every move, and a plain alpha-beta search without a
// table beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/lookahead.h"
#include "apps/gridsolve/settings.h"
#include "bench/bench_support.h"
#include "dictionary/word_files.h"
#include "game/move_generator.h"
#include "game/rules.h"
#include "game/new_game.h"
#include "platform/cp1251.h"
#include "state/board.h"
#include "state/state.h"
#include "ui/form.h"
#include "play/form_grid.h"
#include "ui/headless_form.h"

namespace {

const lexicon::WordIndex& indexOf(const WordFolder& words) {
    static std::map<std::string, lexicon::WordIndex> built;
    auto it = built.find(words.name);
    if (it == built.end()) {
        std::ifstream file(words.path / kDictionaryFile, std::ios::binary);
        const std::string lines(std::istreambuf_iterator<char>(file), {});
        it = built.emplace(words.name, lexicon::WordIndex::build(lines)).first;
    }
    return it->second;
}

// Where the positions come from: the crowded board, whose letters make words in nearly every
// direction, or a game from ПАРУС in which both sides played the longest word.
enum class Start { Crowded, Game };

std::string nameOf(Start start) { return start == Start::Crowded ? "crowded" : "game"; }

// The start with moves played until `empty` cells are left: on the crowded board the first
// move of the list, in the game the longest word (the first of the longest).
game::Position startOf(Start start) {
    if (start == Start::Game) return game::startPosition(cp1251::fromUtf8("ПАРУС"));
    HeadlessForm form(gridsolveSettings());
    newgame(form.state);
    setBenchBoard(form.state, BenchBoard::Crowded);
    return game::Position(playableGrid(form.state.Board), {});
}

game::Position benchPosition(const lexicon::WordIndex& index, int empty, Start start = Start::Crowded) {
    game::Position position = startOf(start);
    while (position.grid().emptyCount() > empty) {
        const auto moves = game::legalMoves(position, index);
        if (moves.empty()) break;
        auto move = moves.begin();
        if (start == Start::Game)
            move = std::max_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.length() < b.length(); });
        position.play(*move);
    }
    return position;
}

void countTable(benchmark::State& bench, const analysis::Statistics& stats) {
    bench.counters["nodes"] = static_cast<double>(stats.nodes);
    bench.counters["tt_used"] = static_cast<double>(stats.tableUsed);
    bench.counters["tt_hit_rate"] = stats.probes ? static_cast<double>(stats.hits) / static_cast<double>(stats.probes) : 0;
    bench.counters["tt_cutoff_rate"] =
        stats.probes ? static_cast<double>(stats.cutoffs) / static_cast<double>(stats.probes) : 0;
}

// An exact search that has not ended by then reports the depth it reached, so that the
// whole run stays within reach.
constexpr double kExactSeconds = 120;

// Runs a search once an iteration, each run with an empty table: what one request in a
// fresh window costs. Returns the last run's answer.
template <class Search>
auto freshRuns(benchmark::State& bench, analysis::Lookahead& lookahead, Search search) {
    decltype(search()) answer;
    for (auto _ : bench) {
        bench.PauseTiming();
        lookahead.clearTable();
        lookahead.resetStatistics();
        bench.ResumeTiming();
        answer = search();
    }
    return answer;
}

void rankAll(benchmark::State& bench, const WordFolder& words, int empty, int depth, Start start = Start::Crowded) {
    const lexicon::WordIndex& index = indexOf(words);
    const game::Position position = benchPosition(index, empty, start);
    analysis::Lookahead lookahead(index);
    analysis::Limits limits;
    limits.depth = depth;
    if (depth == 0) limits.seconds = kExactSeconds;
    const analysis::Ranking ranking = freshRuns(bench, lookahead, [&] { return lookahead.rank(position, limits); });
    bench.counters["empty"] = position.grid().emptyCount();
    bench.counters["moves"] = static_cast<double>(ranking.moves.size());
    bench.counters["depth"] = ranking.depth;
    bench.counters["exact"] = ranking.exact;
    countTable(bench, lookahead.statistics());
}

void exactBest(benchmark::State& bench, const WordFolder& words, int empty, Start start) {
    const lexicon::WordIndex& index = indexOf(words);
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
    PlainAlphaBeta(const lexicon::WordIndex& index, const game::Position& position)
        : index_(index), grid_(position.grid()), played_(game::playedIn(position, index)) {}

    std::vector<int> valuesOfEveryMove() {
        std::vector<int> values;
        for (const game::Move& move : movesHere()) {
            play(move);
            values.push_back(move.length() - search(-1000, 1000));
            undo(move);
        }
        return values;
    }
    std::uint64_t nodes = 0;

private:
    std::vector<game::Move> movesHere() {
        std::vector<game::Move> moves;
        game::forEachMove(grid_, index_, played_, [&](const game::Move& m) { moves.push_back(m); });
        std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.length() > b.length(); });
        return moves;
    }
    void play(const game::Move& m) {
        grid_.set(m.cell, m.letter);
        played_.add(m.word);
    }
    void undo(const game::Move& m) {
        grid_.set(m.cell, ' ');
        played_.remove(m.word);
    }
    int search(int alpha, int beta) {
        ++nodes;
        if (grid_.full()) return 0;
        const std::vector<game::Move> moves = movesHere();
        int best = moves.empty() ? 0 : -1000;
        for (const game::Move& move : moves) {
            play(move);
            const int value = move.length() - search(move.length() - beta, move.length() - std::max(alpha, best));
            undo(move);
            best = std::max(best, value);
            if (best >= beta) break;
        }
        return best;
    }

    const lexicon::WordIndex& index_;
    game::Grid grid_;
    game::PlayedWords played_;
};

void plainAll(benchmark::State& bench, const WordFolder& words, int empty, Start start) {
    const lexicon::WordIndex& index = indexOf(words);
    const game::Position position = benchPosition(index, empty, start);
    std::uint64_t nodes = 0;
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
    const lexicon::WordIndex& index = indexOf(words);
    for (auto _ : bench) {
        analysis::Lookahead lookahead(index);
        benchmark::DoNotOptimize(&lookahead);
    }
}

void registerAnalysis() {
    for (const WordFolder& words : benchWordFolders()) {
        const std::string tail = "/" + words.name;
        benchmark::RegisterBenchmark(("analysis/lookahead-set-up" + tail).c_str(),
                                     [&words](benchmark::State& b) { lookaheadSetUp(b, words); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("analysis/depth2-every-move/crowded" + tail).c_str(),
                                     [&words](benchmark::State& b) { rankAll(b, words, 8, 2); })
            ->Unit(benchmark::kMillisecond);
        for (Start start : {Start::Crowded, Start::Game}) {
            const std::string from = nameOf(start) + "-";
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
            for (int empty : start == Start::Crowded ? std::vector{4, 5} : std::vector{4, 5, 6})
                benchmark::RegisterBenchmark(("analysis/plain-alpha-beta-every-move/" + from + std::to_string(empty) + tail).c_str(),
                                             [&words, empty, start](benchmark::State& b) { plainAll(b, words, empty, start); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
        }
    }
}

const bool registered = (registerAnalysis(), true);

}  // namespace
