#include "lexicon/lexicon.h"

#include <algorithm>

#include "platform/run_time_error.h"

namespace lexicon {

namespace {

// The lines of a text and their bytes of words (without the line ends), counted without
// splitting it into lines.
struct TextSize {
    std::size_t lines = 0;
    std::size_t bytes = 0;
};

// How many of the first size bytes from at make pairs with the byte after them; at[size]
// must be readable when the test reads it. Byte counters over blocks of 240 bytes let the
// compiler count sixteen bytes at a time.
template <class Pair>
std::size_t countPairs(const char* at, std::size_t size, Pair pair) {
    std::size_t count = 0;
    while (size > 0) {
        const std::size_t block = std::min<std::size_t>(size, 240);
        unsigned char inBlock = 0;
        for (std::size_t i = 0; i < block; ++i) inBlock += pair(at[i], at[i + 1]);
        count += inBlock;
        at += block;
        size -= block;
    }
    return count;
}

TextSize sizeOf(std::string_view text) {
    if (text.empty()) return {};
    const char* at = text.data();
    const std::size_t n = text.size();
    // The last byte is counted on its own, so that no test reads past the text.
    const std::size_t feeds = countPairs(at, n - 1, [](char c, char) { return c == '\n'; }) + (text.back() == '\n');
    const std::size_t crFeeds = countPairs(at, n - 1, [](char c, char next) { return (c == '\r') & (next == '\n'); });
    const bool openLast = text.back() != '\n';
    return {feeds + (openLast ? 1 : 0), n - feeds - crFeeds - (openLast && text.back() == '\r' ? 1 : 0)};
}

// Raises the error of the first line past the bounds.
void checkEachLine(const std::string& name, std::string_view text, const WordFileBounds& bounds) {
    std::size_t lines = 0, bytes = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++lines;
        bytes += end - start - (end > start && text[end - 1] == '\r' ? 1 : 0);
        if (lines > bounds.lines)
            throw RunTimeError(name + ":" + std::to_string(lines) + ": more than " + std::to_string(bounds.lines) + " lines");
        if (bytes > bounds.bytes)
            throw RunTimeError(name + ":" + std::to_string(lines) + ": more than " + std::to_string(bounds.bytes) +
                               " bytes of words");
        start = end + 1;
    }
}

}  // namespace

WordIndex loadWordIndex(const std::string& name, const WordFileBounds& bounds) {
    // A line end may follow each word: the file may hold the bound's bytes of words and
    // every line's end, CR LF at the most.
    const std::size_t largest = bounds.bytes + 2 * bounds.lines;
    const std::string text = readWholeFile(name, largest);
    // Both counts only grow line by line, so a text within the bounds as a whole has no line
    // past them; only a text past them is gone through line by line, to name the line.
    const TextSize size = sizeOf(text);
    if (size.lines > bounds.lines || size.bytes > bounds.bytes) checkEachLine(name, text, bounds);
    return WordIndex::build(text);
}

const WordIndex& Lexicon::index() {
    const auto stamp = stampOf(fileName_);
    if (!index_ || !stamp || stamp != stamp_) {
        index_.reset();
        stamp_.reset();
        index_ = loadWordIndex(fileName_, bounds_);
        stamp_ = stamp;
        ++loads_;
    }
    return *index_;
}

namespace {

// Calls visit(word) for each word of the index below node of at most `longest` letters, in
// letter order, depth first.
template <class Visit>
void forEachWord(const WordIndex& index, WordIndex::Node node, std::string& word, std::size_t longest, Visit& visit) {
    if (index.endsWord(node)) visit(static_cast<const std::string&>(word));
    if (word.size() == longest) return;
    index.forEachChild(node, [&](char letter, WordIndex::Node child) {
        word.push_back(letter);
        forEachWord(index, child, word, longest, visit);
        word.pop_back();
    });
}

}  // namespace

std::vector<std::string> wordsOfLength(const WordIndex& index, std::size_t length) {
    std::vector<std::string> words;
    std::string word;
    auto keep = [&](const std::string& w) {
        if (w.size() == length) words.push_back(w);
    };
    forEachWord(index, WordIndex::kRoot, word, length, keep);
    return words;
}

WordIndex narrowed(const WordIndex& index, std::size_t shortest, const std::vector<std::string>& leftOut) {
    std::vector<std::string> out = leftOut;
    std::sort(out.begin(), out.end());
    std::string lines;
    std::string word;
    auto keep = [&](const std::string& w) {
        if (w.size() >= shortest && !std::binary_search(out.begin(), out.end(), w)) lines.append(w).push_back('\n');
    };
    forEachWord(index, WordIndex::kRoot, word, kLongestWord, keep);
    return WordIndex::build(lines);
}

}  // namespace lexicon
