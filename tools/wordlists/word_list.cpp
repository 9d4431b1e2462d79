#include "tools/wordlists/word_list.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "dictionary/word_file_pair.h"
#include "platform/cp1251.h"
#include "platform/text_file.h"

namespace wordlists {
namespace {

// The hunspell flags of the Russian dictionary's noun paradigms. Its other flags mark
// verbs, adjectives and a mixed set (possessive adjectives, irregular plurals).
constexpr std::string_view kNounFlags = "FGHIJKN";

constexpr char32_t kUpperA = U'\u0410', kUpperYa = U'\u042F';
constexpr char32_t kLowerA = U'\u0430', kLowerYa = U'\u044F';
constexpr char32_t kUpperYo = U'\u0401', kLowerYo = U'\u0451', kUpperYe = U'\u0415';
constexpr unsigned char kByteOfUpperA = 0xC0;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isUpperCase(char32_t cp) { return (cp >= U'A' && cp <= U'Z') || (cp >= U'\u0400' && cp <= kUpperYa); }

// A hunspell entry "word/FLAGS" (morphological fields may follow after white space) as
// a word when it is a lower-case noun lemma; proper nouns are capitalised.
std::optional<std::string_view> nounLemma(std::string_view entry) {
    entry = entry.substr(0, static_cast<std::size_t>(std::find_if(entry.begin(), entry.end(), isWhiteSpace) - entry.begin()));
    auto slash = entry.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view lemma = entry.substr(0, slash), flags = entry.substr(slash + 1);
    if (flags.find_first_of(kNounFlags) == std::string_view::npos) return std::nullopt;
    auto codePoints = cp1251::decodeUtf8(lemma);
    if (!codePoints || std::any_of(codePoints->begin(), codePoints->end(), isUpperCase)) return std::nullopt;
    return lemma;
}

// A hunspell dictionary opens with its entry count.
bool isHunspellCount(std::string_view firstLine) {
    firstLine = trimmed(firstLine);
    return !firstLine.empty() && std::all_of(firstLine.begin(), firstLine.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::optional<std::string> gameWord(std::string_view utf8Entry) {
    std::string_view entry = trimmed(utf8Entry);
    // Two bytes a letter in UTF-8: a longer entry cannot be a word, and is not decoded.
    if (entry.size() > 2 * kMaxWordLetters) return std::nullopt;
    auto codePoints = cp1251::decodeUtf8(entry);
    if (!codePoints || codePoints->size() < 2 || codePoints->size() > kMaxWordLetters) return std::nullopt;
    std::string word;
    for (char32_t cp : *codePoints) {
        if (cp >= kLowerA && cp <= kLowerYa) cp -= kLowerA - kUpperA;
        if (cp == kLowerYo || cp == kUpperYo) cp = kUpperYe;
        if (cp < kUpperA || cp > kUpperYa) return std::nullopt;
        word += static_cast<char>(kByteOfUpperA + (cp - kUpperA));
    }
    return word;
}

WordCollector::WordCollector(std::string sourceName) : sourceName_(std::move(sourceName)) {}

void WordCollector::addLine(std::string_view line) {
    ++lineNumber_;
    if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    // A line as long as the longest one read may have been cut short, even inside a
    // character; it cannot be a word anyway.
    if (line.size() >= TextFile::kMaxLineLength) return;
    if (!cp1251::decodeUtf8(line))
        throw WordListError(sourceName_ + ": line " + std::to_string(lineNumber_) + " is not valid UTF-8");
    if (lineNumber_ == 1 && isHunspellCount(line)) {
        hunspell_ = true;
        return;
    }
    std::optional<std::string_view> entry = hunspell_ ? nounLemma(trimmed(line)) : line;
    if (!entry) return;
    if (auto word = gameWord(*entry)) words_.push_back(std::move(*word));
}

std::vector<std::string> WordCollector::takeWords() {
    sortWords(words_);
    return std::move(words_);
}

std::vector<std::string> gameWordsOf(std::string_view utf8Text, const std::string& sourceName) {
    WordCollector collector(sourceName);
    for (std::string_view line : splitLines(utf8Text)) collector.addLine(line);
    return collector.takeWords();
}

std::vector<std::string> readGameWords(const std::filesystem::path& source) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec))
        throw WordListError("cannot read " + source.string() + ": " + (std::filesystem::exists(source, ec) ? "not a regular file" : "no such file"));
    try {
        // Read a line at a time, each as long as the programs read them at most.
        TextFile file;
        file.assign(source.string());
        file.reset();
        WordCollector collector(source.string());
        while (!file.eof()) collector.addLine(file.readLine());
        file.close();
        return collector.takeWords();
    } catch (const InOutError& e) {
        throw WordListError("cannot read " + source.string() + ": " + e.reason());
    } catch (const std::bad_alloc&) {
        throw WordListError(source.string() + ": not enough memory for its words");
    }
}

}  // namespace wordlists
