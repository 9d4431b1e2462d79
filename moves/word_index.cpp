#include "moves/word_index.h"

#include <algorithm>
#include <array>

namespace moves {

namespace {

bool isIndexable(std::string_view line) {
    return line.size() >= kShortestWord && line.size() <= kLongestWord &&
           std::all_of(line.begin(), line.end(), cp1251::isUpperLetter);
}

}  // namespace

// Builds the trie and sorts the words in one go, most significant letter first: the
// words under a node share its letters, and one counting pass over them by their next
// letter both makes the node's children and groups the words for each child. A group
// of one word becomes a plain chain of nodes.
class WordIndex::Builder {
public:
    Builder(std::vector<std::string_view> words, WordIndex& index)
        : words_(std::move(words)), scratch_(words_.size()), index_(index) {}

    void fill(Node node, std::size_t lo, std::size_t hi, std::size_t depth) {
        if (hi - lo == 1) return chain(node, words_[lo], depth);

        std::array<std::size_t, kLetters + 1> counts{};  // [0]: words that end here
        for (std::size_t i = lo; i < hi; ++i) ++counts[bucket(words_[i], depth)];
        if (counts[0] > 0) markWord(node);

        std::uint32_t letters = 0;
        for (int l = 0; l < kLetters; ++l)
            if (counts[static_cast<std::size_t>(l) + 1] > 0) letters |= std::uint32_t{1} << l;
        const Node first = addChildren(node, letters);

        std::array<std::size_t, kLetters + 1> next{};
        for (std::size_t b = 1, at = lo + counts[0]; b <= kLetters; ++b) {
            next[b] = at;
            at += counts[b];
        }
        for (std::size_t i = lo; i < hi; ++i) {
            std::size_t b = bucket(words_[i], depth);
            if (b > 0) scratch_[next[b]++] = words_[i];
        }
        std::copy(scratch_.begin() + static_cast<std::ptrdiff_t>(lo + counts[0]),
                  scratch_.begin() + static_cast<std::ptrdiff_t>(hi),
                  words_.begin() + static_cast<std::ptrdiff_t>(lo + counts[0]));

        Node child = first;
        for (std::size_t b = 1, at = lo + counts[0]; b <= kLetters; ++b) {
            if (counts[b] == 0) continue;
            fill(child++, at, at + counts[b], depth + 1);
            at += counts[b];
        }
    }

    std::size_t size() const { return words_.size(); }

private:
    static std::size_t bucket(std::string_view word, std::size_t depth) {
        return depth == word.size() ? 0 : static_cast<std::size_t>(letterNumber(word[depth])) + 1;
    }

    Node addChildren(Node node, std::uint32_t letters) {
        auto& nodes = index_.nodes_;
        const auto first = static_cast<Node>(nodes.size());
        nodes[node].letters = letters;
        nodes[node].firstChild = first;
        nodes.resize(nodes.size() + static_cast<std::size_t>(std::popcount(letters)));
        return first;
    }

    void chain(Node node, std::string_view word, std::size_t depth) {
        for (; depth < word.size(); ++depth) node = addChildren(node, std::uint32_t{1} << letterNumber(word[depth]));
        markWord(node);
    }

    void markWord(Node node) {
        index_.nodes_[node].endsWord = true;
        ++index_.wordCount_;
    }

    std::vector<std::string_view> words_;
    std::vector<std::string_view> scratch_;
    WordIndex& index_;
};

WordIndex::WordIndex() : nodes_(1) {}

WordIndex WordIndex::build(const std::vector<std::string_view>& lines) {
    std::vector<std::string_view> words;
    words.reserve(lines.size());
    std::size_t letters = 0;
    for (std::string_view line : lines) {
        if (!isIndexable(line)) continue;
        words.push_back(line);
        letters += line.size();
    }

    WordIndex index;
    index.nodes_.reserve(letters + 1);  // a trie never has more nodes than its words have letters, plus the root
    if (words.empty()) return index;
    Builder builder(std::move(words), index);
    builder.fill(kRoot, 0, builder.size(), 0);
    index.nodes_.shrink_to_fit();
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

}  // namespace moves
