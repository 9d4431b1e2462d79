#include "lexicon/word_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace lexicon {

namespace {

bool isIndexable(std::string_view line) {
    if (line.size() < kShortestWord || line.size() > kLongestWord) return false;
    for (char c : line)
        if (!cp1251::isUpperLetter(c)) return false;
    return true;
}

// Bits set in a mask, without the library call std::popcount makes on baseline x86-64.
constexpr int countBits(std::uint32_t bits) {
    bits -= (bits >> 1) & 0x55555555u;
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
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

// How many of their first size bytes a and b share; both lie in a text that ends at end,
// so eight bytes may be read at both while the later one has them.
std::size_t sharedBytes(const char* a, const char* b, std::size_t size, const char* end) {
    std::size_t shared = 0;
    if constexpr (kLittleEndian) {
        const char* later = std::max(a, b);
        for (; shared < size && end - (later + shared) >= 8; shared += 8) {
            const std::uint64_t differ = load8(a + shared) ^ load8(b + shared);
            if (differ != 0) return std::min(size, shared + std::countr_zero(differ) / 8);
        }
        if (shared >= size) return size;
    }
    while (shared < size && a[shared] == b[shared]) ++shared;
    return shared;
}

std::uint32_t letterBit(char c) { return std::uint32_t{1} << letterNumber(c); }

// A word's first two letters, as one number.
std::size_t letterPair(const char* word) {
    return static_cast<std::size_t>(letterNumber(word[0])) * kLetters + static_cast<std::size_t>(letterNumber(word[1]));
}

// A word of the text: where it starts, and its letters.
struct WordAt {
    std::uint32_t at;
    std::uint32_t size;
};

// Entries in one block that doubles when full. New entries are not set: each is written
// before it is read.
template <class T>
class Pool {
public:
    explicit Pool(std::size_t capacity)
        : capacity_(std::max<std::size_t>(capacity, 64)), data_(std::make_unique_for_overwrite<T[]>(capacity_)) {}

    // Makes room for count more entries and gives the first one's number.
    std::size_t take(std::size_t count) {
        if (count > capacity_ - size_) grow(size_ + count);
        const std::size_t first = size_;
        size_ += count;
        return first;
    }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

private:
    void grow(std::size_t least) {
        const std::size_t capacity = std::max(2 * capacity_, least);
        auto data = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy_n(data_.get(), size_, data.get());
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::size_t capacity_;
    std::size_t size_ = 0;
    std::unique_ptr<T[]> data_;
};

}  // namespace

// Builds the trie in two steps. First every word goes into a scratch trie whose nodes keep
// the mask of their children's letters and either the one child or a list of them in letter
// order, found by counting the mask's bits; then the scratch trie is laid out depth first
// into the flat array, each node's children side by side, so that a walk down one word
// stays close. Any order of the words gives the same index.
class WordIndex::Builder {
public:
    // At most one node per byte of the text, plus the root, so the nodes never move; only
    // the pages of the nodes made are touched. Noun lists make a list entry for about twenty
    // bytes; lists that outgrow their room move.
    Builder(std::string_view text, WordIndex& index)
        : textEnd_(text.data() + text.size()), scratch_(text.size() + 1), lists_(text.size() / 8), index_(index) {
        scratch_[scratch_.take(1)] = Scratch{0, 0};
    }

    // Word lists come sorted, at least within each length, so a word shares its first
    // letters with the one before: the walk down them is taken from the last word's path.
    [[gnu::always_inline]] void add(const char* word, std::size_t size) {
        std::size_t at = sharedBytes(word, last_, std::min(size, lastSize_), textEnd_);
        std::uint32_t node = path_[at];
        for (; at < size; ++at) {
            const std::uint32_t bit = letterBit(word[at]);
            const Scratch s = scratch_[node];
            if ((s.letters & bit) == 0) break;
            node = childOf(s, bit);
            path_[at + 1] = node;
        }
        if (at < size) {
            // The rest of the word is new: a chain of nodes, each the only child of the one before.
            const auto first = static_cast<std::uint32_t>(scratch_.take(size - at));
            addChild(node, letterBit(word[at]), first);
            node = first;
            for (; at + 1 < size; ++at, ++node) {
                scratch_[node] = Scratch{letterBit(word[at + 1]), node + 1};
                path_[at + 1] = node;
            }
            scratch_[node] = Scratch{0, 0};
            path_[size] = node;
        }
        last_ = word;
        lastSize_ = size;
        if ((scratch_[node].link & kEnd) == 0) {
            scratch_[node].link |= kEnd;
            ++index_.wordCount_;
        }
    }

    void layOut() {
        index_.nodes_.resize(scratch_.size());
        free_ = 1;
        place(0, kRoot);
    }

private:
    // The letters of the node's children, and the link: the top bit when a word ends here,
    // below it the only child's number, or for two or more children half the offset of their
    // list in lists_ (lists hold a power of two of entries from 2 to 32, so offsets are even).
    struct Scratch {
        std::uint32_t letters;
        std::uint32_t link;
    };
    static constexpr std::uint32_t kEnd = std::uint32_t{1} << 31;

    static bool hasOneChild(std::uint32_t letters) { return (letters & (letters - 1)) == 0; }
    static std::size_t listStart(const Scratch& s) { return std::size_t{s.link & ~kEnd} * 2; }

    std::uint32_t childOf(const Scratch& s, std::uint32_t bit) const {
        if (hasOneChild(s.letters)) return s.link & ~kEnd;
        return lists_[listStart(s) + static_cast<std::size_t>(countBits(s.letters & (bit - 1)))];
    }

    // Links child under parent in the letter's place.
    void addChild(std::uint32_t parent, std::uint32_t bit, std::uint32_t child) {
        Scratch& s = scratch_[parent];
        const std::uint32_t end = s.link & kEnd;
        if (s.letters == 0) {
            s.link = end | child;
        } else if (hasOneChild(s.letters)) {
            const std::size_t list = lists_.take(2);
            const bool after = bit > s.letters;
            lists_[list + (after ? 0 : 1)] = s.link & ~kEnd;
            lists_[list + (after ? 1 : 0)] = child;
            s.link = end | static_cast<std::uint32_t>(list / 2);
        } else {
            const auto count = static_cast<std::size_t>(countBits(s.letters));
            const auto rank = static_cast<std::size_t>(countBits(s.letters & (bit - 1)));
            std::size_t from = listStart(s);
            std::size_t to = from;
            if ((count & (count - 1)) == 0) {
                // The list is full: it moves to one twice its size.
                to = lists_.take(2 * count);
                for (std::size_t i = 0; i < rank; ++i) lists_[to + i] = lists_[from + i];
                s.link = end | static_cast<std::uint32_t>(to / 2);
            }
            for (std::size_t i = count; i > rank; --i) lists_[to + i] = lists_[from + i - 1];
            lists_[to + rank] = child;
        }
        s.letters |= bit;
    }

    void place(std::uint32_t from, Node to) {
        auto& nodes = index_.nodes_;
        // A chain of only children goes on in a loop; a node of several children recurses.
        for (;;) {
            const Scratch s = scratch_[from];
            const Node first = free_;
            nodes[to].letters = s.letters;
            nodes[to].childAndEnd = (s.letters != 0 ? first : 0) | (s.link & kEnd ? kEndsWord : 0);
            if (s.letters == 0) return;
            if (hasOneChild(s.letters)) {
                free_ += 1;
                from = s.link & ~kEnd;
                to = first;
                continue;
            }
            const auto count = static_cast<std::size_t>(countBits(s.letters));
            free_ += static_cast<Node>(count);
            const std::size_t list = listStart(s);
            for (std::size_t i = 0; i < count; ++i) place(lists_[list + i], first + static_cast<Node>(i));
            return;
        }
    }

    const char* textEnd_;
    Pool<Scratch> scratch_;
    Pool<std::uint32_t> lists_;                           // the children of nodes with several
    const char* last_ = nullptr;                          // the word added last
    std::size_t lastSize_ = 0;
    std::array<std::uint32_t, kLongestWord + 1> path_{};  // its nodes, the root first
    Node free_ = 0;                                       // the first unused node of the layout
    WordIndex& index_;
};

WordIndex::WordIndex() : nodes_{Entry{0, 0}} {}

WordIndex WordIndex::build(std::string_view lines) { return build(lines, kLargestText); }

// Counting a mask's bits, as every step down the scratch trie does, is one instruction on
// nearly every x86-64 processor but not in the baseline the package is built for: the build
// gets a copy for the processors that have it, chosen when the program starts. Not under
// ThreadSanitizer: the choice runs before its runtime is ready, and crashes there.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
__attribute__((target_clones("popcnt", "default")))
#endif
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
    std::array<std::uint32_t, kLetters * kLetters + 1> firstOfPair{};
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
        if (word) {
            found[words++] = {static_cast<std::uint32_t>(at - begin), static_cast<std::uint32_t>(letters)};
            ++firstOfPair[letterPair(at) + 1];
        }
        at = stop == end ? end : stop + 1;
    }

    // The words go in grouped by their first two letters, each group in the text's order:
    // all the nodes of a group's subtree are then made and walked while they are in the
    // cache, and lie close together for the layout.
    for (std::size_t pair = 0; pair < kLetters * kLetters; ++pair) firstOfPair[pair + 1] += firstOfPair[pair];
    auto grouped = std::make_unique_for_overwrite<WordAt[]>(words);
    for (std::size_t i = 0; i < words; ++i) grouped[firstOfPair[letterPair(begin + found[i].at)]++] = found[i];
    found.reset();

    WordIndex index;
    Builder builder(lines, index);
    for (std::size_t i = 0; i < words; ++i) builder.add(begin + grouped[i].at, grouped[i].size);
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
