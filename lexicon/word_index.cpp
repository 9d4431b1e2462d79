#include "lexicon/word_index.h"

#include <algorithm>
#include <array>
#include <string>

namespace lexicon {

namespace {

bool isIndexable(std::string_view line) {
    if (line.size() < kShortestWord || line.size() > kLongestWord) return false;
    for (char c : line)
        if (!cp1251::isUpperLetter(c)) return false;
    return true;
}

}  // namespace

// Builds the trie in two steps. First every word goes into a scratch trie whose nodes
// keep their children as a list in letter order (a node per letter, so no search over
// the words is needed); then the scratch trie is laid out depth first into the flat
// array, each node's children side by side, so that a walk down one word stays close.
class WordIndex::Builder {
public:
    // At most one node per byte of the text, plus the root: the list never moves, so links
    // into it stay valid while it grows. Only the nodes made are touched.
    Builder(std::size_t textSize, WordIndex& index) : index_(index) {
        scratch_.reserve(textSize + 1);
        scratch_.emplace_back();
    }

    // Word lists come sorted, at least within each length, so a word shares its first
    // letters with the one before: the walk down them is taken from the last word's path.
    void add(std::string_view word) {
        std::size_t shared = 0;
        while (shared < word.size() && shared < last_.size() && word[shared] == last_[shared]) ++shared;
        std::uint32_t node = path_[shared];
        for (std::size_t i = shared; i < word.size(); ++i) {
            const auto letter = static_cast<std::uint8_t>(letterNumber(word[i]));
            std::uint32_t* link = &scratch_[node].firstChild;
            while (*link != 0 && scratch_[*link].letter < letter) link = &scratch_[*link].next;
            if (*link == 0 || scratch_[*link].letter != letter) {
                const auto added = static_cast<std::uint32_t>(scratch_.size());
                scratch_.push_back(Scratch{0, *link, letter, false});
                *link = added;
            }
            node = *link;
            path_[i + 1] = node;
        }
        last_ = word;
        if (!scratch_[node].endsWord) {
            scratch_[node].endsWord = true;
            ++index_.wordCount_;
        }
    }

    void layOut() {
        index_.nodes_.resize(scratch_.size());
        free_ = 1;
        place(0, kRoot);
    }

private:
    struct Scratch {
        std::uint32_t firstChild = 0;  // 0: none, since the root is nobody's child
        std::uint32_t next = 0;        // the next sibling in letter order
        std::uint8_t letter = 0;
        bool endsWord = false;
    };

    void place(std::uint32_t from, Node to) {
        auto& nodes = index_.nodes_;
        std::uint32_t letters = 0;
        Node count = 0;
        for (std::uint32_t c = scratch_[from].firstChild; c != 0; c = scratch_[c].next, ++count)
            letters |= std::uint32_t{1} << scratch_[c].letter;
        const Node first = free_;
        nodes[to].letters = letters;
        nodes[to].childAndEnd = (letters != 0 ? first : 0) | (scratch_[from].endsWord ? kEndsWord : 0);
        free_ += count;
        Node child = first;
        for (std::uint32_t c = scratch_[from].firstChild; c != 0; c = scratch_[c].next) place(c, child++);
    }

    std::vector<Scratch> scratch_;
    std::string_view last_;                         // the word added last
    std::array<std::uint32_t, kLongestWord + 1> path_{};  // its nodes, the root first
    Node free_ = 0;                                 // the first unused node of the layout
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
    WordIndex index;
    Builder builder(lines.size(), index);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        std::string_view line = lines.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isIndexable(line)) builder.add(line);
        start = end + 1;
    }
    builder.layOut();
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
