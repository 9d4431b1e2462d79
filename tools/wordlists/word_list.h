#pragma once
// Turns a UTF-8 word list into the game's words: upper-case Windows-1251 words of the
// letters А to Я, without duplicates, ordered by length and then by their bytes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wordlists {

// Bad input, with a message for the user.
class WordListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest word kept: the longest Russian words have some 35 letters, and no word
// longer than the board's 25 cells can ever be played.
inline constexpr std::size_t kMaxWordLetters = 64;

// One entry as a game word: trimmed, upper-cased, Ё read as Е, in Windows-1251. Nothing
// unless it is two to kMaxWordLetters letters, all of them А to Я. The entry must be
// valid UTF-8.
std::optional<std::string> gameWord(std::string_view utf8Entry);

// Collects the game words of a source, a line at a time (without its line end): a
// plain list, one word a line, or a hunspell dictionary (a count on its first line, then
// word/FLAGS), of which only lower-case lemmas carrying a noun flag count. Lines as long
// as TextFile::kMaxLineLength or longer are passed over. sourceName names the source in
// messages. Raises WordListError for a line that is not UTF-8, naming it.
class WordCollector {
public:
    explicit WordCollector(std::string sourceName);
    void addLine(std::string_view line);
    // The words collected, sorted and once each; the collector is empty afterwards.
    std::vector<std::string> takeWords();

private:
    std::string sourceName_;
    std::size_t lineNumber_ = 0;
    bool hunspell_ = false;
    std::vector<std::string> words_;
};

// The game words of a source text: a plain list, one word a line, or a hunspell
// dictionary (a count on its first line, then word/FLAGS), of which only lower-case
// lemmas carrying a noun flag count. sourceName names the source in messages. Raises
// WordListError for text that is not UTF-8, naming the line.
std::vector<std::string> gameWordsOf(std::string_view utf8Text, const std::string& sourceName);

// The same for a file, read a line at a time; raises WordListError when it cannot be
// read, or when its words do not fit in memory.
std::vector<std::string> readGameWords(const std::filesystem::path& source);

}  // namespace wordlists
