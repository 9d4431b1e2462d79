#include "lexicon/word_index.h"

#include <algorithm>
#include <array>
#include <string>

namespace lexicon {

namespace {

bool isIndexable(std::string_view line) {
    return line.size() >= kShortestWord && line.size() <= kLongestWord &&
           std::all_of(line.begin(), line.end(), cp1251::isUpperLetter);
}

}  // namespace

// Builds the trie and sorts the words in one go, most significant letter first: the
// words under a node share its letters, and one counting pass over them by their next
// letter both makes the node's children and groups the words for each child. A group
// of one word becomes a plain chain of nodes. Words are held as their offsets in the
// text; each ends at a byte that is no letter, its line end.
class WordIndex::Builder {
public:
    Builder(std::string_view text, std::vector<std::uint32_t> words, WordIndex& index)
        : text_(text), words_(std::move(words)), scratch_(words_.size()), index_(index) {}

    void fill(Node node, std::size_t lo, std::size_t hi, std::size_t depth) {
        if (hi - lo == 1) return chain(node, words_[lo] + depth);

        std::array<std::uint32_t, kLetters + 1> counts{};  // [0]: words that end here
        for (std::size_t i = lo; i < hi; ++i) ++counts[bucket(words_[i] + depth)];
        if (counts[0] > 0) markWord(node);

        std::uint32_t letters = 0;
        for (int l = 0; l < kLetters; ++l)
            if (counts[static_cast<std::size_t>(l) + 1] > 0) letters |= std::uint32_t{1} << l;
        Node child = addChildren(node, letters);

        std::array<std::size_t, kLetters + 1> next{};
        for (std::size_t b = 1, at = lo + counts[0]; b <= kLetters; ++b) {
            next[b] = at;
            at += counts[b];
        }
        for (std::size_t i = lo; i < hi; ++i) {
            const std::size_t b = bucket(words_[i] + depth);
            if (b > 0) scratch_[next[b]++] = words_[i];
        }
        const std::size_t first = lo + counts[0];
        std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(first), scratch_.begin() + static_cast<std::ptrdiff_t>(hi),
                  words_.begin() + static_cast<std::ptrdiff_t>(first));

        for (std::size_t b = 1, at = first; b <= kLetters; ++b) {
            if (counts[b] == 0) continue;
            fill(child++, at, at + counts[b], depth + 1);
            at += counts[b];
        }
    }

    std::size_t size() const { return words_.size(); }

private:
    bool isLetterAt(std::size_t at) const { return cp1251::isUpperLetter(text_[at]); }

    // 0 where the word has ended, otherwise 1 + its letter's number.
    std::size_t bucket(std::size_t at) const {
        return isLetterAt(at) ? static_cast<std::size_t>(letterNumber(text_[at])) + 1 : 0;
    }

    Node addChildren(Node node, std::uint32_t letters) {
        auto& nodes = index_.nodes_;
        const auto first = static_cast<Node>(nodes.size());
        nodes[node].letters = letters;
        nodes[node].childAndEnd |= first;
        nodes.resize(nodes.size() + static_cast<std::size_t>(std::popcount(letters)));
        return first;
    }

    void chain(Node node, std::size_t at) {
        for (; isLetterAt(at); ++at) node = addChildren(node, std::uint32_t{1} << letterNumber(text_[at]));
        markWord(node);
    }

    void markWord(Node node) {
        index_.nodes_[node].childAndEnd |= kEndsWord;
        ++index_.wordCount_;
    }

    std::string_view text_;
    std::vector<std::uint32_t> words_;
    std::vector<std::uint32_t> scratch_;
    WordIndex& index_;
};

WordIndex::WordIndex() : nodes_(1) {}

WordIndex WordIndex::build(std::string_view lines) { return build(lines, kLargestText); }

WordIndex WordIndex::build(std::string_view lines, std::size_t largestText) {
    largestText = std::min(largestText, kLargestText);
    if (lines.size() > largestText) {
        // The cut falls after the last whole line, so that no fragment of a word is indexed.
        const std::size_t lastEnd = largestText == 0 ? std::string_view::npos : lines.rfind('\n', largestText - 1);
        lines = lines.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    }
    std::string ended;  // a copy with a line end, when the last line has none
    if (!lines.empty() && lines.back() != '\n') {
        ended.reserve(lines.size() + 1);
        ended.append(lines).push_back('\n');
        lines = ended;
    }
    std::vector<std::uint32_t> words;
    std::size_t letters = 0;
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        std::string_view line = lines.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isIndexable(line)) {
            words.push_back(static_cast<std::uint32_t>(start));
            letters += line.size();
        }
        start = end + 1;
    }

    WordIndex index;
    // A trie has at most one node per letter of its words, plus the root. Only the nodes
    // made are ever touched, so the reserve costs address space, not memory.
    index.nodes_.reserve(letters + 1);
    if (words.empty()) return index;
    Builder builder(lines, std::move(words), index);
    builder.fill(kRoot, 0, builder.size(), 0);
    return index;
}

bool WordIndex::contains(std::string_view word) const {
    if (!isIndexable(word)) return false;
    Node node = kRoot;
    for (char c : word) {
        auto next = child(node, letterNumber(c));
        if (!next) return false;
        node = *next;
    }
    return endsWord(node);
}

}  // namespace lexicon
