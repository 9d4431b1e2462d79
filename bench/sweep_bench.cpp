// Whole sweeps of both programs, as the Space key and the 8 button run them, on the
// default position and on a crowded board, with every word list of bench_support.

#include <benchmark/benchmark.h>

#include <string>

#include "apps/gridsolve/settings.h"
#include "apps/octoseek/settings.h"
#include "bench/bench_support.h"
#include "search/sweep.h"
#include "ui/form.h"
#include "ui/headless_form.h"

namespace {

// The form is set up once per benchmark: the scratch folder becomes current, FormCreate runs, the
// board is set, then the length. Each iteration runs one full sweep through start on that state.
// The words counter is shownCount after the last sweep.
void runSweep(benchmark::State& bench, const WordFolder& words, bool octoseek, int length, BenchBoard board) {
    ScratchFolder scratch(words);
    HeadlessForm form(octoseek ? octoseekSettings() : gridsolveSettings());
    State& s = form.state;
    FormCreate(s);
    setBenchBoard(s, board);
    s.lengthSetting = length;
    for (auto _ : bench) {
        start(s);
        benchmark::DoNotOptimize(s.shownCount);
    }
    bench.counters["words"] = s.shownCount;
}

void registerSweeps() {
    for (const WordFolder& words : benchWordFolders()) {
        for (BenchBoard board : {BenchBoard::Default, BenchBoard::Crowded}) {
            const std::string where = words.name + "/" + nameOf(board);
            // gridsolve is measured at every length from 2 to 8, while octoseek is measured only
            // at 8. That gives seven gridsolve benchmarks and one octoseek benchmark per folder
            // and board.
            for (int length = 2; length <= 8; ++length) {
                benchmark::RegisterBenchmark(("gridsolve/sweep/" + where + "/length:" + std::to_string(length)).c_str(),
                                             [&words, length, board](benchmark::State& b) { runSweep(b, words, false, length, board); })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
            benchmark::RegisterBenchmark(("octoseek/sweep/" + where).c_str(),
                                         [&words, board](benchmark::State& b) { runSweep(b, words, true, 8, board); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

// The comma expression registers the sweeps during static initialisation.
const bool registered = (registerSweeps(), true);

}  // namespace
