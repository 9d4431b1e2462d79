// The move search: building the word index from the dictionary's lines, and the search
// itself on the default and the crowded board, with every word list of bench_support.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "bench/bench_support.h"
#include "board/board.h"
#include "board/state.h"
#include "dictionary/word_files.h"
#include "moves/move_search.h"
#include "moves/word_index.h"
#include "platform/text_file.h"
#include "ui/headless_form.h"

namespace {

// Reads the dictionary with TextFile until eof, keeping each line as its own string. The index
// built later holds views into these strings.
std::vector<std::string> dictionaryLines(const WordFolder& words) {
    TextFile file;
    file.assign((words.path / kDictionaryFile).string());
    file.reset();
    std::vector<std::string> lines;
    while (!file.eof()) lines.emplace_back(file.readLine());
    file.close();
    return lines;
}

moves::WordIndex indexOf(const std::vector<std::string>& lines) {
    // The string_views point into `lines`, so the caller must keep `lines` alive for the whole
    // build. In search, the temporary returned by dictionaryLines lives until the end of the full
    // expression, which covers the build.
    return moves::WordIndex::build(std::vector<std::string_view>(lines.begin(), lines.end()));
}

moves::Grid benchGrid(BenchBoard board) {
    HeadlessForm form(gridsolveSettings());
    newgame(form.state);
    setBenchBoard(form.state, board);
    moves::Grid grid;
    // State's Board is addressed from 1 while moves::Cell counts from 0. For example, cell row 0,
    // col 0 reads Board.cell(1, 1).
    for (int i = 0; i < moves::kCells; ++i) {
        const moves::Cell c = moves::cellAt(i);
        grid.set(c, form.state.Board.cell(c.row + 1, c.col + 1));
    }
    return grid;
}

void indexBuild(benchmark::State& bench, const WordFolder& words) {
    const auto lines = dictionaryLines(words);
    std::size_t nodes = 0;
    // Only the build and nodeCount are timed; reading the file happens once, before the loop.
    for (auto _ : bench) {
        const auto index = indexOf(lines);
        nodes = index.nodeCount();
        benchmark::DoNotOptimize(nodes);
    }
    // The counters come from the last iteration's index; each iteration builds from the same
    // lines.
    bench.counters["lines"] = static_cast<double>(lines.size());
    bench.counters["nodes"] = static_cast<double>(nodes);
}

void search(benchmark::State& bench, const WordFolder& words, BenchBoard board) {
    const auto index = indexOf(dictionaryLines(words));
    const moves::Grid grid = benchGrid(board);
    std::size_t found = 0;
    for (auto _ : bench) {
        found = moves::findMoves(grid, index).size();
        benchmark::DoNotOptimize(found);
    }
    bench.counters["moves"] = static_cast<double>(found);
}

// Each folder gets one index benchmark and a search benchmark for each of the two boards. The
// lambdas capture references into the list that benchWordFolders returns, which is made once and
// lives for the run.
void registerMoves() {
    for (const WordFolder& words : benchWordFolders()) {
        benchmark::RegisterBenchmark(("moves/index/" + words.name).c_str(),
                                     [&words](benchmark::State& b) { indexBuild(b, words); })
            ->Unit(benchmark::kMillisecond);
        for (BenchBoard board : {BenchBoard::Default, BenchBoard::Crowded}) {
            benchmark::RegisterBenchmark(("moves/search/" + words.name + "/" + nameOf(board)).c_str(),
                                         [&words, board](benchmark::State& b) { search(b, words, board); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// The comma expression runs the registration during static initialisation, before the benchmark
// library starts running.
const bool registered = (registerMoves(), true);

}  // namespace
