/*
 * Finds or builds the word folders the benchmarks run against and gives a run a scratch working
 * folder. benchWordFolders takes the colon-separated folders in BENCH_WORD_DIRS that hold both
 * word files. Otherwise it builds temporary folders from whichever source lists exist and removes
 * them at exit. ScratchFolder copies a folder's two word files into a new temporary folder and
 * makes it the working directory until destroyed. setBenchBoard writes the crowded rows into a
 * State.
 */
#include "bench/bench_support.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "state/state.h"
#include "platform/cp1251.h"
#include "dictionary/word_file_pair.h"
#include "tools/wordlists/word_list.h"

namespace fs = std::filesystem;

namespace {

fs::path uniqueTempFolder(const std::string& stem) {
    static int counter = 0;
    // The process id and a call counter keep the names apart across processes and within one.
    return fs::temp_directory_path() / (stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
}

// Folders this process made, removed at exit.
struct MadeFolders {
    std::vector<fs::path> paths;
    ~MadeFolders() {
        std::error_code ec;
        // Errors go into ec and are ignored, so cleanup at exit cannot throw.
        for (const auto& path : paths) fs::remove_all(path, ec);
    }
};

std::vector<WordFolder> foldersFromEnvironment(std::string_view list) {
    std::vector<WordFolder> folders;
    // The <= bound lets the segment after the last colon, or a list with no colon, be read too.
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = std::min(list.find(':', start), list.size());
        fs::path dir = fs::absolute(fs::path(list.substr(start, end - start)));
        // A folder is kept only if it holds both word files, and it is named by its last
        // component.
        if (fs::exists(dir / kDictionaryFile) && fs::exists(dir / kEightLetterFile))
            folders.push_back({dir.filename().string(), dir});
        start = end + 1;
    }
    return folders;
}

std::vector<WordFolder> foldersMadeHere(MadeFolders& made) {
    const std::pair<const char*, fs::path> sources[] = {
        {"nouns", "../shared/data/russian_nouns.txt"},
        {"hunspell", "/usr/share/hunspell/ru_RU.dic"},
    };
    std::vector<WordFolder> folders;
    for (const auto& [name, source] : sources) {
        if (!fs::exists(source)) continue;
        fs::path dir = uniqueTempFolder(std::string("bench-words-") + name);
        fs::create_directories(dir);
        made.paths.push_back(dir);
        writeWordFiles(wordlists::readGameWords(source), dir);
        folders.push_back({name, dir});
    }
    return folders;
}

}  // namespace

const std::vector<WordFolder>& benchWordFolders() {
    // made is built before folders, and static objects are destroyed in reverse order, so the
    // folders are removed after the vector that names them.
    static MadeFolders made;
    static const std::vector<WordFolder> folders = [] {
        const char* env = std::getenv("BENCH_WORD_DIRS");
        return env != nullptr ? foldersFromEnvironment(env) : foldersMadeHere(made);
    }();
    return folders;
}

ScratchFolder::ScratchFolder(const WordFolder& words) : previous_(fs::current_path()), path_(uniqueTempFolder("bench-scratch")) {
    fs::create_directories(path_);
    for (std::string_view name : {kDictionaryFile, kEightLetterFile})
        fs::copy_file(words.path / name, path_ / name, fs::copy_options::overwrite_existing);
    // The word files are copied before the working directory changes, because words.path may be
    // relative to the previous one.
    fs::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // The working directory is restored before the folder is removed, so the process never sits in
    // a deleted directory.
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

const char* nameOf(BenchBoard board) { return board == BenchBoard::Default ? "default" : "crowded"; }

void setBenchBoard(State& s, BenchBoard board) {
    if (board == BenchBoard::Default) return;
    constexpr std::string_view kCrowded[] = {"  ДОМ", "КОТЕР", "СЛОВА", "ГО ОС", "     "};
    // The five rows go into board rows 2 to 6, converted from UTF-8 to CP1251 and framed by a '+'
    // at each end.
    for (int r = 2; r <= 6; ++r) s.Board.row(r) = "+" + cp1251::fromUtf8(kCrowded[r - 2]) + "+";
}
