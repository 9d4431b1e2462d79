#pragma once
// Writes the two word files that the programs read.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace wordlists {

struct WrittenCounts {
    std::size_t words = 0;              // lines of the dictionary file
    std::size_t eightLetterWords = 0;   // lines of the eight-letter file
};

// Writes dir/"MORVIKD6.TXT" with all the words and dir/"MORVI6_2.TXT" with the
// eight-letter ones, in the given order, each line ended by CR LF. Both files are
// written whole, and both targets checked, before either replaces an earlier file, so
// a failure leaves the earlier pair as it was and no temporary file; a run killed between
// the two replacements leaves what settleWordFiles puts in step. Raises WordListError.
WrittenCounts writeWordFiles(const std::vector<std::string>& words, const std::filesystem::path& dir);

}  // namespace wordlists
