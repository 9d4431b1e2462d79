// octoseek's own searches, the generated-path search and the depth-first word tracer, on
// the default position and on a crowded mid-game board. The word files are made at
// set-up from the UTF-8 noun list named by BENCH_NOUNS (default
// ../shared/data/russian_nouns.txt from the current directory): upper case, Ё as Е,
// words of the letters А to Я only, sorted by length, in Windows-1251. Without the list
// nothing is registered.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/octoseek/settings.h"
#include "board/state.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "platform/cp1251.h"
#include "ui/form.h"

namespace {

namespace fs = std::filesystem;

class SilentCanvas : public Canvas {
public:
    void textOut(int, int, std::string_view) override {}
    void rectangle(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
};

struct IgnoringHost : Host {
    void endProgram() override {}
};

struct OctoseekForm {
    OctoseekForm() : state(octoseekSettings(), FormServices{canvas, memo, label, grid, host}) {}
    SilentCanvas canvas;
    TextMemo memo;
    TextLabel label;
    TextStringGrid grid;
    IgnoringHost host;
    State state;
};

// Seventeen letters in one connected blob.
const std::vector<std::string_view> kCrowdedBoard = {"  ДОМ", "КОТЕР", "СЛОВА", "ГО ОС", "     "};

// The word in Windows-1251 upper case with Ё as Е, or nothing when it holds any other
// character than a Russian letter.
std::optional<std::string> toWordFileForm(std::string_view utf8) {
    auto word = cp1251::fromUtf8Strict(utf8);
    if (!word || word->empty()) return std::nullopt;
    for (char& c : *word) {
        auto b = static_cast<unsigned char>(c);
        if (b == cp1251::kUpperYo || b == cp1251::kLowerYo) b = 0xC5;  // Е
        if (b >= 0xE0) b -= 0x20;
        if (b < cp1251::kUpperA) return std::nullopt;
        c = static_cast<char>(b);
    }
    return word;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
}

// The dictionary and eight-letter files, made once in a scratch folder removed at exit.
class WordFolder {
public:
    explicit WordFolder(const fs::path& nouns) : path_(fs::temp_directory_path() / ("octo-bench-" + std::to_string(getpid()))) {
        std::vector<std::string> words;
        std::ifstream in(nouns, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (auto word = toWordFileForm(line)) words.push_back(std::move(*word));
        }
        std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        std::vector<std::string> eightLetters;
        std::copy_if(words.begin(), words.end(), std::back_inserter(eightLetters), [](const std::string& w) { return w.size() == 8; });
        fs::create_directories(path_);
        writeLines(path_ / kDictionaryFile, words);
        writeLines(path_ / kEightLetterFile, eightLetters);
    }
    ~WordFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

fs::path nounList() {
    const char* env = std::getenv("BENCH_NOUNS");
    return env != nullptr ? fs::path(env) : fs::path("../shared/data/russian_nouns.txt");
}

const WordFolder& wordFolder() {
    static const WordFolder folder(nounList());
    return folder;
}

template <class Search, class Report>
void runSearch(benchmark::State& bench, bool crowded, Search search, Report report) {
    const fs::path previous = fs::current_path();
    fs::current_path(wordFolder().path());
    {
        OctoseekForm form;
        State& s = form.state;
        FormCreate(s);
        if (crowded) {
            for (int r = 2; r <= 6; ++r) {
                std::string row(1, '+');
                row += cp1251::fromUtf8(kCrowdedBoard[static_cast<std::size_t>(r) - 2]);
                row += '+';
                s.Board.row(r) = row;
            }
        }
        for (auto _ : bench) {
            search(s);
            benchmark::ClobberMemory();
        }
        report(bench, s);
    }
    fs::current_path(previous);
}

void registerSearches() {
    if (!fs::exists(nounList())) return;
    for (bool crowded : {false, true}) {
        const std::string board = crowded ? "crowded" : "default";
        benchmark::RegisterBenchmark(("octoseek/nnproc/" + board).c_str(), [=](benchmark::State& b) {
            runSearch(b, crowded, nnproc, [](benchmark::State& b, const State& s) {
                b.counters["walks"] = s.generatedCount;
                b.counters["hits"] = s.Memo1.lineCount();
            });
        })->Unit(benchmark::kMillisecond);
        // The walks alone, without the matching pass over the word file.
        benchmark::RegisterBenchmark(("octoseek/nnproc-walks/" + board).c_str(), [=](benchmark::State& b) {
            auto walks = [](State& s) {
                generateDirections(s);
                collectWalks(s);
                keepDistinctWalks(s);
            };
            runSearch(b, crowded, walks, [](benchmark::State& b, const State& s) {
                b.counters["collected"] = s.collectedCount;
                b.counters["walks"] = s.generatedCount;
            });
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("octoseek/minus8/" + board).c_str(), [=](benchmark::State& b) {
            runSearch(b, crowded, minus8, [](benchmark::State& b, const State& s) {
                b.counters["dictionary"] = static_cast<double>(s.Dictionary.size());
                b.counters["words"] = s.Memo1.lineCount();
            });
        })->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (registerSearches(), true);

}  // namespace
