// The move search: building the word index from the dictionary's lines, the search
// itself, and a whole first Enter (reading the dictionary file, building the index,
// searching), on the default and the crowded board, with every word list of bench_support.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "bench/bench_support.h"
#include "state/board.h"
#include "state/state.h"
#include "dictionary/word_files.h"
#include "game/move_list.h"
#include "game/rules.h"
#include "game/new_game.h"
#include "lexicon/lexicon.h"
#include "platform/cp1251.h"
#include "lexicon/word_index.h"
#include "ui/form.h"
#include "play/form_grid.h"
#include "ui/headless_form.h"
#include "play/move_finder.h"

namespace {

std::string dictionaryLines(const WordFolder& words) {
    std::ifstream file(words.path / kDictionaryFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

game::Grid benchGrid(BenchBoard board) {
    HeadlessForm form(gridsolveSettings());
    newgame(form.state);
    setBenchBoard(form.state, board);
    return playableGrid(form.state.Board);
}

void indexBuild(benchmark::State& bench, const WordFolder& words) {
    const std::string lines = dictionaryLines(words);
    std::size_t nodes = 0;
    for (auto _ : bench) {
        const auto index = lexicon::WordIndex::build(lines);
        nodes = index.nodeCount();
        benchmark::DoNotOptimize(nodes);
    }
    bench.counters["bytes"] = static_cast<double>(lines.size());
    bench.counters["nodes"] = static_cast<double>(nodes);
}

void search(benchmark::State& bench, const WordFolder& words, BenchBoard board) {
    const auto index = lexicon::WordIndex::build(dictionaryLines(words));
    const game::Grid grid = benchGrid(board);
    std::size_t found = 0;
    for (auto _ : bench) {
        found = game::findMoves(grid, index).size();
        benchmark::DoNotOptimize(found);
    }
    bench.counters["moves"] = static_cast<double>(found);
}

// Reading the dictionary file and indexing it, as Enter and the game commands do.
void lexiconLoad(benchmark::State& bench, const WordFolder& words) {
    const std::string file = (words.path / kDictionaryFile).string();
    std::size_t count = 0;
    for (auto _ : bench) {
        count = lexicon::loadWordIndex(file).wordCount();
        benchmark::DoNotOptimize(count);
    }
    bench.counters["words"] = static_cast<double>(count);
}

// A mid-game position: ПАРУС in the middle row and ten more words, each the first move of
// the list, played.
game::Position midGame(const lexicon::WordIndex& index) {
    game::Position position = game::startPosition(cp1251::fromUtf8("ПАРУС"));
    for (int turn = 0; turn < 10; ++turn) {
        const auto moves = game::legalMoves(position, index);
        if (moves.empty()) break;
        position.play(moves.front());
    }
    return position;
}

// The legal moves of the mid-game position under a game's minimum word length: from the
// dictionary's own index under today's minimum, from the game's narrowed index above it.
void legalMovesMidGame(benchmark::State& bench, const WordFolder& words, int minLength) {
    const auto index = lexicon::WordIndex::build(dictionaryLines(words));
    const game::Position position = midGame(index);
    const game::RuledWords ruled(index, minLength);
    std::size_t found = 0;
    for (auto _ : bench) {
        found = game::legalMoves(position, ruled.index()).size();
        benchmark::DoNotOptimize(found);
    }
    bench.counters["moves"] = static_cast<double>(found);
    bench.counters["played"] = static_cast<double>(position.played().size());
}

// Making a game's narrowed index: once for a game whose words are longer than today's.
void narrowIndex(benchmark::State& bench, const WordFolder& words, int minLength) {
    const auto index = lexicon::WordIndex::build(dictionaryLines(words));
    std::size_t count = 0;
    for (auto _ : bench) {
        count = game::RuledWords(index, minLength).index().wordCount();
        benchmark::DoNotOptimize(count);
    }
    bench.counters["words"] = static_cast<double>(count);
}

// What the batch run's --all and the first Enter cost: a finder that has no index yet.
void firstEnter(benchmark::State& bench, const WordFolder& words, BenchBoard board) {
    ScratchFolder scratch(words);
    HeadlessForm form(gridsolveSettings());
    State& s = form.state;
    FormCreate(s);
    setBenchBoard(s, board);
    std::size_t found = 0;
    for (auto _ : bench) {
        MoveFinder finder;
        finder.findAll(s);
        found = finder.moves().size();
        benchmark::DoNotOptimize(found);
    }
    bench.counters["moves"] = static_cast<double>(found);
}

void registerMoves() {
    for (const WordFolder& words : benchWordFolders()) {
        benchmark::RegisterBenchmark(("moves/index/" + words.name).c_str(),
                                     [&words](benchmark::State& b) { indexBuild(b, words); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("game/lexicon-load/" + words.name).c_str(),
                                     [&words](benchmark::State& b) { lexiconLoad(b, words); })
            ->Unit(benchmark::kMillisecond);
        for (int minLength = game::kShortestMinLength; minLength <= game::kLongestMinLength; ++minLength) {
            const std::string rule = minLength == game::kShortestMinLength ? "" : "/min-length:" + std::to_string(minLength);
            benchmark::RegisterBenchmark(("game/legal-moves/" + words.name + "/mid-game" + rule).c_str(),
                                         [&words, minLength](benchmark::State& b) { legalMovesMidGame(b, words, minLength); })
                ->Unit(benchmark::kMicrosecond);
            if (minLength > game::kShortestMinLength)
                benchmark::RegisterBenchmark(("game/narrowed-index/" + words.name + rule).c_str(),
                                             [&words, minLength](benchmark::State& b) { narrowIndex(b, words, minLength); })
                    ->Unit(benchmark::kMillisecond);
        }
        for (BenchBoard board : {BenchBoard::Default, BenchBoard::Crowded}) {
            benchmark::RegisterBenchmark(("moves/search/" + words.name + "/" + nameOf(board)).c_str(),
                                         [&words, board](benchmark::State& b) { search(b, words, board); })
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("gridsolve/every-move/" + words.name + "/" + nameOf(board)).c_str(),
                                         [&words, board](benchmark::State& b) { firstEnter(b, words, board); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

const bool registered = (registerMoves(), true);

}  // namespace
