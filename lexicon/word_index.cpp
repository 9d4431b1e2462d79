#include "lexicon/word_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

namespace lexicon {

namespace {

bool isIndexable(std::string_view line) {
    if (line.size() < kShortestWord || line.size() > kLongestWord) return false;
    for (char c : line)
        if (!cp1251::isUpperLetter(c)) return false;
    return true;
}

std::uint64_t load8(const char* at) {
    std::uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// On a little-endian machine the lowest byte of a load is the first in the text, so the
// lowest set bit of a block finds its first byte of interest.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// How many bytes from begin on are letters А to Я (0xC0 to 0xDF: the top three bits 110),
// counted eight at a time while the text (up to end) allows; a count past kLongestWord
// may stop short of the real one.
std::size_t leadingLetters(const char* begin, const char* end) {
    const char* at = begin;
    if constexpr (kLittleEndian) {
        for (; end - at >= 8; at += 8) {
            const std::uint64_t other = (load8(at) & 0xE0E0E0E0E0E0E0E0u) ^ 0xC0C0C0C0C0C0C0C0u;
            if (other != 0) return static_cast<std::size_t>(at - begin) + std::countr_zero(other) / 8;
            if (static_cast<std::size_t>(at - begin) >= kLongestWord) return static_cast<std::size_t>(at + 8 - begin);
        }
    }
    while (at != end && cp1251::isUpperLetter(*at) && static_cast<std::size_t>(at - begin) <= kLongestWord) ++at;
    return static_cast<std::size_t>(at - begin);
}

std::uint32_t letterBit(char c) { return std::uint32_t{1} << letterNumber(c); }

// A word of the text: where it starts, and its letters.
struct WordAt {
    std::uint32_t at;
    std::uint32_t size;
};

}  // namespace

// Lays the trie out depth first straight from the words, as a radix sort over their letters
// would order them: a node's words are split by their next letter, its children get their
// places side by side, and each child's words then make its subtree. Any order of the words
// gives the same index, and no other trie is built on the way.
class WordIndex::Builder {
public:
    Builder(const char* text, WordIndex& index) : text_(text), index_(index) {}

    void layOut(const WordAt* found, std::size_t count) {
        // Every word has two letters, so one counting sort by them gives the first two levels
        // at once, and the words of each pair lie together.
        std::array<std::uint32_t, kPairs + 1> start{};
        std::size_t letters = 0;
        for (std::size_t i = 0; i < count; ++i) {
            ++start[pairOf(found[i]) + 1];
            letters += found[i].size;
        }
        for (std::size_t pair = 0; pair < kPairs; ++pair) start[pair + 1] += start[pair];
        words_ = std::make_unique_for_overwrite<WordAt[]>(count);
        spare_ = std::make_unique_for_overwrite<WordAt[]>(count);
        std::array<std::uint32_t, kPairs> next;
        std::copy_n(start.begin(), kPairs, next.begin());
        for (std::size_t i = 0; i < count; ++i) words_[next[pairOf(found[i])]++] = found[i];

        // At most one node per letter of the words, plus the root; the pages of nodes never
        // made are never touched.
        auto& nodes = index_.nodes_;
        nodes.resize(letters + 1);
        // The letters whose words lie in some pair: the pairs of the letter's row or column.
        const auto lettersOf = [&](std::size_t from, std::size_t stride) {
            std::uint32_t mask = 0;
            for (std::size_t letter = 0; letter < kLetters; ++letter)
                if (start[from + (letter + 1) * stride] != start[from + letter * stride]) mask |= std::uint32_t{1} << letter;
            return mask;
        };
        const std::uint32_t firsts = lettersOf(0, kLetters);
        free_ = 1;
        nodes[kRoot] = Entry{firsts, firsts != 0 ? free_ : 0};
        Node node = free_;
        free_ += static_cast<Node>(countBits(firsts));
        for (std::uint32_t rest = firsts; rest != 0; rest &= rest - 1, ++node) {
            const auto pairs = static_cast<std::size_t>(std::countr_zero(rest)) * kLetters;
            const std::uint32_t seconds = lettersOf(pairs, 1);
            Node child = free_;
            nodes[node] = Entry{seconds, child};
            free_ += static_cast<Node>(countBits(seconds));
            for (std::uint32_t more = seconds; more != 0; more &= more - 1, ++child) {
                const std::size_t pair = pairs + static_cast<std::size_t>(std::countr_zero(more));
                place(words_.get(), start[pair], start[pair + 1], 2, child);
            }
        }
        nodes.resize(free_);
    }

private:
    // The words from begin to end share their first depth letters, which lead to node.
    void place(WordAt* words, std::size_t begin, std::size_t end, std::size_t depth, Node node) {
        auto& nodes = index_.nodes_;
        for (;;) {
            if (end - begin == 1) return chain(words[begin], depth, node);
            // One pass counts the words by their next letter (0 when they end here) and sees
            // whether they already come in that order, as sorted lists mostly have them.
            auto& count = counts_[depth];
            std::uint32_t letters = 0;
            unsigned last = 0;
            bool sorted = true;
            for (std::size_t i = begin; i < end; ++i) {
                const WordAt w = words[i];
                const unsigned key = w.size == depth ? 0 : static_cast<unsigned>(letterNumber(text_[w.at + depth])) + 1;
                ++count[key];
                letters |= static_cast<std::uint32_t>((std::uint64_t{1} << key) >> 1);
                sorted &= key >= last;
                last = key;
            }
            const Node first = free_;
            const std::uint32_t ending = std::exchange(count[0], 0);
            nodes[node] = Entry{letters, (letters != 0 ? first : 0) | (ending != 0 ? kEndsWord : 0)};
            index_.wordCount_ += ending != 0;
            if (letters == 0) return;
            const auto children = static_cast<std::size_t>(countBits(letters));
            free_ += static_cast<Node>(children);

            // Each child's words follow the ending ones in letter order; words out of that
            // order move to the other array, where they lie at the same places, sorted.
            std::array<std::uint32_t, kLetters + 1> starts;
            std::array<std::uint32_t, kLetters> next;
            auto at = static_cast<std::uint32_t>(begin + ending);
            std::size_t child = 0;
            for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1) {
                const int letter = std::countr_zero(rest);
                starts[child++] = next[static_cast<std::size_t>(letter)] = at;
                at += std::exchange(count[static_cast<std::size_t>(letter) + 1], 0);
            }
            starts[children] = static_cast<std::uint32_t>(end);
            if (!sorted) {
                WordAt* other = words == words_.get() ? spare_.get() : words_.get();
                for (std::size_t i = begin; i < end; ++i) {
                    const WordAt w = words[i];
                    if (w.size != depth) other[next[static_cast<std::size_t>(letterNumber(text_[w.at + depth]))]++] = w;
                }
                words = other;
            }
            for (child = 0; child + 1 < children; ++child)
                place(words, starts[child], starts[child + 1], depth + 1, first + static_cast<Node>(child));
            begin = starts[children - 1];
            node = first + static_cast<Node>(children - 1);
            ++depth;
        }
    }

    // A word alone below node: its other letters are a chain of only children.
    void chain(WordAt w, std::size_t depth, Node node) {
        auto& nodes = index_.nodes_;
        for (; depth < w.size; ++depth, node = free_++)
            nodes[node] = Entry{letterBit(text_[w.at + depth]), free_};
        nodes[node] = Entry{0, kEndsWord};
        ++index_.wordCount_;
    }

    static constexpr std::size_t kPairs = kLetters * kLetters;
    std::size_t pairOf(WordAt w) const {
        return static_cast<std::size_t>(letterNumber(text_[w.at])) * kLetters + static_cast<std::size_t>(letterNumber(text_[w.at + 1]));
    }

    const char* text_;
    std::unique_ptr<WordAt[]> words_;  // the words, in order of their letters so far
    std::unique_ptr<WordAt[]> spare_;  // room for them while they are put in order
    // The words of a node counted by their next letter, one row a depth; each row is left
    // all zero again, so that no node has to clear it.
    std::array<std::array<std::uint32_t, kLetters + 1>, kLongestWord + 1> counts_{};
    Node free_ = 0;                    // the first unused node of the layout
    WordIndex& index_;
};

WordIndex::WordIndex() : nodes_{Entry{0, 0}} {}

WordIndex WordIndex::build(std::string_view lines) { return build(lines, kLargestText); }

WordIndex WordIndex::build(std::string_view lines, std::size_t largestText) {
    largestText = std::min(largestText, kLargestText);
    if (lines.size() > largestText) {
        // The cut falls after the last whole line, so that no fragment of a word is indexed.
        const std::size_t lastEnd = largestText == 0 ? std::string_view::npos : lines.rfind('\n', largestText - 1);
        lines = lines.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    }
    // One pass over the bytes finds the words: the letters at a line's start, then what ends
    // it. A word is followed by the line feed, CR LF, or the text's end (a CR too); any other
    // byte makes the line no word, and the line feed is then looked for.
    const char* const begin = lines.data();
    const char* const end = begin + lines.size();
    const std::size_t mostWords = lines.size() / (kShortestWord + 1) + 1;
    auto found = std::make_unique_for_overwrite<WordAt[]>(mostWords);
    std::size_t words = 0;
    for (const char* at = begin; at != end;) {
        const std::size_t letters = leadingLetters(at, end);
        const char* stop = at + letters;
        bool word = letters >= kShortestWord && letters <= kLongestWord;
        if (stop != end && *stop != '\n') {
            if (*stop == '\r' && (stop + 1 == end || stop[1] == '\n')) {
                ++stop;
            } else {
                word = false;
                const void* feed = std::memchr(stop, '\n', static_cast<std::size_t>(end - stop));
                stop = feed != nullptr ? static_cast<const char*>(feed) : end;
            }
        }
        if (word) found[words++] = {static_cast<std::uint32_t>(at - begin), static_cast<std::uint32_t>(letters)};
        at = stop == end ? end : stop + 1;
    }

    WordIndex index;
    Builder(begin, index).layOut(found.get(), words);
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
