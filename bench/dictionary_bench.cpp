// The dictionary passes one at a time, on the default board, with the first word list of
// bench_support. Times are wall-clock: the passes write and read files.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "bench/bench_support.h"
#include "apps/octoseek/settings.h"
#include "state/board.h"
#include "state/state.h"
#include "dictionary/matching.h"
#include "dictionary/word_match.h"
#include "dictionary/prefilter.h"
#include "dictionary/word_files.h"
#include "ui/headless_form.h"

namespace {

// The first word list of bench_support, the current folder for the whole run.
const WordFolder* firstWordFolder() {
    if (benchWordFolders().empty()) return nullptr;
    static const ScratchFolder scratch(benchWordFolders().front());
    return &benchWordFolders().front();
}

// A headless form after the game's reset.
struct BenchForm : HeadlessForm {
    explicit BenchForm(const ProgramSettings& settings) : HeadlessForm(settings) { newgame(state); }
};

// Patterns of the given length read off the board's letters, each with one blank, as
// many as one busy cell of a sweep yields.
std::vector<Word8> boardPatterns(const State& s, int length, int count) {
    std::string letters;
    for (int r = 2; r <= 6; ++r)
        for (int c = 2; c <= 6; ++c)
            if (holdsLetter(s.Board.cell(r, c))) letters += s.Board.cell(r, c);
    std::mt19937 random(7);
    std::vector<Word8> patterns;
    for (int i = 0; i < count; ++i) {
        std::string pattern;
        for (int k = 0; k < length; ++k) pattern += letters[random() % letters.size()];
        pattern[random() % static_cast<unsigned>(length)] = ' ';
        patterns.emplace_back(pattern);
    }
    return patterns;
}

// One cell's matching in gridsolve: duplicate removal, then the pass over the word file
// (through the prefilter for lengths 6 to 8).
void gridsolveCellMatching(benchmark::State& bench) {
    if (firstWordFolder() == nullptr) return bench.SkipWithError("no word list");
    const int length = static_cast<int>(bench.range(0));
    BenchForm form(gridsolveSettings());
    State& s = form.state;
    loadWordFiles(s);
    s.lengthSetting = s.sweep.pathLength = length;
    s.sweep.patternScanLimit = length == 8 ? 1999 : 999;
    const std::vector<Word8> patterns = boardPatterns(s, length, length == 8 ? 600 : 150);
    for (auto _ : bench) {
        for (std::size_t i = 0; i < patterns.size(); ++i) s.PatternList[static_cast<long long>(i) + 1] = patterns[i];
        s.foundCount = 0;
        cycle1(s);
        cycle2(s);
    }
    bench.counters["found"] = s.foundCount;
}
BENCHMARK(gridsolveCellMatching)->DenseRange(2, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

void prefilter(benchmark::State& bench) {
    if (firstWordFolder() == nullptr) return bench.SkipWithError("no word list");
    BenchForm form(bench.range(0) == 0 ? octoseekSettings() : gridsolveSettings());
    State& s = form.state;
    if (s.settings.choosesLength) s.lengthSetting = static_cast<int>(bench.range(0));
    for (auto _ : bench) cycle7(s);
    s.wordReader.close();
}
// 0 is octoseek's prefilter of the eight-letter file.
BENCHMARK(prefilter)->Arg(0)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The worst case of the duplicate removal: every slot up to 1999 in use.
void duplicateRemoval(benchmark::State& bench) {
    BenchForm form(octoseekSettings());
    State& s = form.state;
    s.sweep.patternScanLimit = 1999;
    const std::vector<Word8> patterns = boardPatterns(s, 8, 1999);
    for (auto _ : bench) {
        for (std::size_t i = 0; i < patterns.size(); ++i) s.PatternList[static_cast<long long>(i) + 1] = patterns[i];
        cycle1(s);
    }
    bench.counters["distinct"] = s.distinctCount;
}
BENCHMARK(duplicateRemoval)->Unit(benchmark::kMicrosecond);

void matchWordPairs(benchmark::State& bench) {
    BenchForm form(gridsolveSettings());
    const std::vector<Word8> patterns = boardPatterns(form.state, 5, 200);
    std::vector<Word8> words = boardPatterns(form.state, 5, 1000);
    for (auto& word : words)
        for (std::size_t k = 1; k <= word.length(); ++k)
            if (word.at(k) == ' ') word.set(k, '\xC0');  // А: words have no blanks
    for (auto _ : bench) {
        int hits = 0;
        for (const auto& word : words)
            for (const auto& pattern : patterns) hits += matchWord(word.view(), pattern.view(), 5) != 0;
        benchmark::DoNotOptimize(hits);
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(bench.iterations()) * 200 * 1000);
}
BENCHMARK(matchWordPairs)->Unit(benchmark::kMillisecond);

}  // namespace
