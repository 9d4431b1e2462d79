// octoseek's own searches, the generated-path search and the depth-first word tracer, on
// the default position and on a crowded board, with every word list of bench_support.

#include <benchmark/benchmark.h>

#include <string>

#include "apps/octoseek/settings.h"
#include "bench/bench_support.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "ui/form.h"
#include "ui/headless_form.h"

namespace {

// Each benchmark copies its word folder into a scratch folder that stays current for its run. It
// then sets up octoseek's form with FormCreate and places the board once. Every iteration repeats
// the search on that same State, so each run starts from whatever the previous run left.
// ClobberMemory keeps the search's stores from being optimised away. report reads the State after
// the loop, so its counters describe the last iteration.
template <class Search, class Report>
void runSearch(benchmark::State& bench, const WordFolder& words, BenchBoard board, Search search, Report report) {
    ScratchFolder scratch(words);
    HeadlessForm form(octoseekSettings());
    State& s = form.state;
    FormCreate(s);
    setBenchBoard(s, board);
    for (auto _ : bench) {
        search(s);
        benchmark::ClobberMemory();
    }
    report(bench, s);
}

void registerSearches() {
    for (const WordFolder& words : benchWordFolders()) {
        for (BenchBoard board : {BenchBoard::Default, BenchBoard::Crowded}) {
            const std::string where = words.name + "/" + nameOf(board);
            // Real time is used because nnproc also makes the matching pass over the word file.
            benchmark::RegisterBenchmark(("octoseek/nnproc/" + where).c_str(), [&words, board](benchmark::State& b) {
                runSearch(b, words, board, nnproc, [](benchmark::State& b, const State& s) {
                    b.counters["walks"] = s.generated.generatedCount;
                    b.counters["hits"] = s.Memo1->lineCount();
                });
            })->Unit(benchmark::kMillisecond)->UseRealTime();
            // The walks alone, without the matching pass over the word file.
            benchmark::RegisterBenchmark(("octoseek/nnproc-walks/" + where).c_str(), [&words, board](benchmark::State& b) {
                // These are the three walk steps in nnproc's order. No file pass is involved, so
                // this benchmark keeps the library's default CPU time.
                auto walks = [](State& s) {
                    generateDirections(s);
                    collectWalks(s);
                    keepDistinctWalks(s);
                };
                runSearch(b, words, board, walks, [](benchmark::State& b, const State& s) {
                    b.counters["collected"] = s.generated.collectedCount;
                    b.counters["walks"] = s.generated.generatedCount;
                });
            })->Unit(benchmark::kMillisecond);
            // The counters report the size of the loaded dictionary and how many lines the search
            // left in Memo1.
            benchmark::RegisterBenchmark(("octoseek/minus8/" + where).c_str(), [&words, board](benchmark::State& b) {
                runSearch(b, words, board, minus8, [](benchmark::State& b, const State& s) {
                    b.counters["dictionary"] = static_cast<double>(s.Dictionary.size());
                    b.counters["words"] = s.Memo1->lineCount();
                });
            })->Unit(benchmark::kMillisecond);
        }
    }
}

// The registration runs during static initialisation, before the benchmarks start.
const bool registered = (registerSearches(), true);

}  // namespace
