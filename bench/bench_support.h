#pragma once
// What every benchmark needs: real word lists, a scratch folder to work in (the passes
// write their work files into the current folder), and the boards measured on.

#include <filesystem>
#include <string>
#include <vector>

struct State;

struct WordFolder {
    std::string name;  // names the benchmark: "nouns", "hunspell" or the folder's name
    std::filesystem::path path;  // holds the dictionary and the eight-letter file
};

// The folders named in BENCH_WORD_DIRS (colon-separated) when it is set; otherwise
// folders made once, at the first call, by the wordlists converter from
// ../shared/data/russian_nouns.txt and /usr/share/hunspell/ru_RU.dic, whichever exist.
const std::vector<WordFolder>& benchWordFolders();

// A scratch copy of a word folder, the current folder while it lives.
class ScratchFolder {
public:
    explicit ScratchFolder(const WordFolder& words);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

enum class BenchBoard { Default, Crowded };
const char* nameOf(BenchBoard board);
// Sets the board: the default position stays; the crowded one is a mid-game board of
// seventeen letters in one connected blob.
void setBenchBoard(State& s, BenchBoard board);
