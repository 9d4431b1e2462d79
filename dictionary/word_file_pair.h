#pragma once
// The two word files as a pair: the eight-letter file holds the dictionary's lines of
// eight letters, in its order, each ended by CR LF. The wordlists tool and the player's own
// words write the pair, the dictionary first; a run killed in between leaves a new dictionary
// beside the old eight-letter file, and hidden temporary files beside both.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/run_time_error.h"

// A pair that cannot be written, with a message naming the file.
class WordFileError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
};

// Puts words (Windows-1251) in the word files' order, once each: by length, then by their
// bytes.
void sortWords(std::vector<std::string>& words);

// The words with the added ones and without the dropped ones, in that order and once each;
// a word both added and dropped is left out.
std::vector<std::string> withChanges(std::vector<std::string> words, const std::vector<std::string>& added,
                                     const std::vector<std::string>& dropped);

struct WrittenCounts {
    std::size_t words = 0;              // lines of the dictionary file
    std::size_t eightLetterWords = 0;   // lines of the eight-letter file
};

// Writes dir/"MORVIKD6.TXT" with all the words and dir/"MORVI6_2.TXT" with the
// eight-letter ones, in the given order, each line ended by CR LF. Both files are
// written whole, and both targets checked, before either replaces an earlier file, so
// a failure leaves the earlier pair as it was and no temporary file; a run killed between
// the two replacements leaves what settleWordFiles puts in step. Raises WordFileError.
WrittenCounts writeWordFiles(const std::vector<std::string>& words, const std::filesystem::path& dir);

// The eight-letter file that goes with a dictionary file; nothing when it cannot be read.
std::optional<std::string> eightLetterFileFor(const std::string& dictionaryPath);

// Puts the word files in folder back in step after a killed run, from the hidden files
// it left: rolls forward to a complete eight-letter file that matches the dictionary,
// or else back to an earlier dictionary that matches the eight-letter file, and removes
// the rest. Files that are not such a pair, and hidden files of a run still going, stay.
void settleWordFiles(const std::string& folder);
