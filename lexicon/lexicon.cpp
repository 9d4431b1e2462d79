#include "lexicon/lexicon.h"

#include <algorithm>

#include "platform/run_time_error.h"

namespace lexicon {

WordIndex loadWordIndex(const std::string& name, const WordFileBounds& bounds) {
    // A line end may follow each word: the file may hold the bound's bytes of words and
    // every line's end, CR LF at the most.
    const std::size_t largest = bounds.bytes + 2 * bounds.lines;
    const std::string text = readWholeFile(name, largest);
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
    return WordIndex::build(text);
}

const WordIndex& Lexicon::index() {
    const auto stamp = stampOf(fileName_);
    if (!index_ || !stamp || stamp != stamp_) {
        index_.reset();
        stamp_.reset();
        index_ = loadWordIndex(fileName_, bounds_);
        stamp_ = stamp;
    }
    return *index_;
}

namespace {

void collect(const WordIndex& index, WordIndex::Node node, std::string& word, std::size_t length,
             std::vector<std::string>& out) {
    if (word.size() == length) {
        if (index.endsWord(node)) out.push_back(word);
        return;
    }
    WordIndex::Node child = index.firstChild(node);
    for (std::uint32_t letters = index.letters(node); letters != 0; letters &= letters - 1) {
        word.push_back(letterByte(std::countr_zero(letters)));
        collect(index, child++, word, length, out);
        word.pop_back();
    }
}

}  // namespace

std::vector<std::string> wordsOfLength(const WordIndex& index, std::size_t length) {
    std::vector<std::string> words;
    std::string word;
    collect(index, WordIndex::kRoot, word, length, words);
    return words;
}

}  // namespace lexicon
