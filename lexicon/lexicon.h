#pragma once
// The word index of a dictionary file, loaded within the word-file bounds and kept while
// the file stays as it was: a file replaced or written since the last load (another
// inode, size or time) is read and indexed anew, so that every search of a run answers
// from the file as it is on disk.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/word_index.h"
#include "platform/whole_file.h"
#include "platform/word_file_bounds.h"

namespace lexicon {

// The dictionary file the game takes its words from, in the current folder: the word file
// the solver reads too.
inline constexpr std::string_view kDictionaryFile = "MORVIKD6.TXT";

// Reads the file and indexes its words. Raises RunTimeError naming the file (and the line
// past a bound) when it cannot be read or is past the bounds; nothing is indexed then.
WordIndex loadWordIndex(const std::string& name, const WordFileBounds& bounds = {});

class Lexicon {
public:
    explicit Lexicon(std::string fileName, WordFileBounds bounds = {})
        : fileName_(std::move(fileName)), bounds_(bounds) {}

    // The index of the file as it is now; loads it at the first call and again whenever
    // the file has changed. Raises what loadWordIndex raises, and then keeps nothing.
    const WordIndex& index();
    const std::string& fileName() const { return fileName_; }
    // How many times the file has been indexed: an index made from this one is out of date
    // once the count has moved on.
    std::uint64_t loads() const { return loads_; }

private:
    std::string fileName_;
    WordFileBounds bounds_;
    std::optional<WordIndex> index_;
    std::optional<FileStamp> stamp_;
    std::uint64_t loads_ = 0;
};

// The words of one length, in letter order (Windows-1251).
std::vector<std::string> wordsOfLength(const WordIndex& index, std::size_t length);

// An index of the words of `shortest` letters or more, less those left out (Windows-1251,
// in any order): what a game with a longer shortest word, or a player who is never to be
// offered some words, reads instead, so that no walk over it needs a test of its own.
WordIndex narrowed(const WordIndex& index, std::size_t shortest, const std::vector<std::string>& leftOut = {});

}  // namespace lexicon
