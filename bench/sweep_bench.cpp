// Whole sweeps of both programs on the default position and on a crowded mid-game board,
// with real word lists. The word files come from the folders named in BENCH_WORD_DIRS
// (colon-separated; default build/play, the list run.sh prepares); a folder without
// both word files is skipped. bench/run.sh prepares the folders and runs everything.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "apps/octoseek/settings.h"
#include "board/state.h"
#include "platform/cp1251.h"
#include "search/sweep.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;

class DiscardingCanvas : public Canvas {
public:
    void textOut(int, int, std::string_view) override {}
    void rectangle(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
};

struct NoHost : Host {
    void endProgram() override {}
};

// A form without a window, working in a scratch copy of one word-list folder.
struct BenchForm {
    explicit BenchForm(const ProgramSettings& settings) : state(settings, FormServices{canvas, memo, label, grid, host}) {}
    DiscardingCanvas canvas;
    TextMemo memo;
    TextLabel label;
    TextStringGrid grid;
    NoHost host;
    State state;
};

const std::vector<std::string_view> kCrowdedBoard = {"  ДОМ", "КОТЕР", "СЛОВА", "ГО ОС", "     "};

std::vector<fs::path> wordDirs() {
    const char* env = std::getenv("BENCH_WORD_DIRS");
    std::string list = env != nullptr ? env : "build/play";
    std::vector<fs::path> dirs;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        fs::path dir = fs::absolute(list.substr(start, end - start));
        if (fs::exists(dir / kDictionaryFile) && fs::exists(dir / kEightLetterFile)) dirs.push_back(dir);
        start = end + 1;
    }
    return dirs;
}

// Each run works in its own scratch folder, since sweeps write their work files.
fs::path scratchCopy(const fs::path& wordDir) {
    fs::path scratch = fs::temp_directory_path() / ("sweep-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    for (std::string_view name : {kDictionaryFile, kEightLetterFile})
        fs::copy_file(wordDir / name, scratch / name, fs::copy_options::overwrite_existing);
    return scratch;
}

void runSweep(benchmark::State& bench, const fs::path& wordDir, bool octoseek, int length, bool crowded) {
    const fs::path previous = fs::current_path();
    const fs::path scratch = scratchCopy(wordDir);
    fs::current_path(scratch);
    {
        BenchForm form(octoseek ? octoseekSettings() : gridsolveSettings());
        State& s = form.state;
        FormCreate(s);
        if (crowded)
            for (int r = 2; r <= 6; ++r) s.Board.row(r) = "+" + cp1251::fromUtf8(kCrowdedBoard[r - 2]) + "+";
        s.lengthSetting = length;
        for (auto _ : bench) {
            start(s);
            benchmark::DoNotOptimize(s.shownCount);
        }
        bench.counters["words"] = s.shownCount;
    }
    fs::current_path(previous);
    fs::remove_all(scratch);
}

void registerSweeps() {
    for (const fs::path& dir : wordDirs()) {
        const std::string list = dir.filename().string();
        for (bool crowded : {false, true}) {
            const std::string board = crowded ? "crowded" : "default";
            for (int length = 2; length <= 8; ++length) {
                benchmark::RegisterBenchmark(("gridsolve/" + list + "/" + board + "/length:" + std::to_string(length)).c_str(),
                                             [=](benchmark::State& b) { runSweep(b, dir, false, length, crowded); })
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(("octoseek/" + list + "/" + board + "/sweep").c_str(),
                                         [=](benchmark::State& b) { runSweep(b, dir, true, 8, crowded); })
                ->Unit(benchmark::kMillisecond);
        }
    }
}

const bool registered = (registerSweeps(), true);

}  // namespace
