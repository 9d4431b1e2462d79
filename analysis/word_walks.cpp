/*
 * Builds the Words bundle: it holds the forward index by reference, the backward index of word
 * beginnings built within the byte limit, and mostAfter, which is filled from the last node back.
 */
#include "analysis/word_walks.h"

#include <algorithm>

#include "lexicon/reversed_beginnings.h"

namespace analysis {

namespace {

std::vector<std::uint8_t> mostAfterEachNode(const lexicon::WordIndex& index) {
    std::vector<std::uint8_t> most(index.nodeCount(), 0);
    // Children come after their parent: from the last node back, each has its children done.
    for (std::size_t node = index.nodeCount(); node-- > 0;) {
        const auto first = static_cast<std::size_t>(index.firstChild(static_cast<lexicon::WordIndex::Node>(node)));
        const int children = lexicon::countBits(index.letters(static_cast<lexicon::WordIndex::Node>(node)));
        std::uint8_t longest = 0;
        // A node's children sit together from firstChild, one for each bit in its letters mask; a
        // leaf gets 0, and a node whose deepest child is a leaf gets 1.
        for (std::size_t child = first; child < first + static_cast<std::size_t>(children); ++child)
            longest = std::max<std::uint8_t>(longest, static_cast<std::uint8_t>(most[child] + 1));
        most[node] = longest;
    }
    return most;
}

}  // namespace

Words::Words(const lexicon::WordIndex& wordIndex, std::size_t largestBeginnings)
    : index(wordIndex),
      backward(lexicon::reversedBeginnings(wordIndex, largestBeginnings)),
      mostAfter(mostAfterEachNode(wordIndex)) {}

}  // namespace analysis
