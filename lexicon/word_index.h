#pragma once
// The words the move search may read, as a trie over the 32 letters А to Я held in one
// flat array. A node keeps a bit mask of the letters that follow it and the number of
// its first child; its children lie side by side in letter order, so a child is found
// by counting the mask's bits below its letter.

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/cp1251.h"

namespace lexicon {

// Words a path on the grid can spell: 2 to 25 letters.
inline constexpr std::size_t kShortestWord = 2;
inline constexpr std::size_t kLongestWord = 25;
inline constexpr int kLetters = 32;

// Bits set in a mask. std::popcount is a library call on baseline x86-64, and a step down
// the index counts bits at every letter of every walk.
constexpr int countBits(std::uint32_t bits) {
    bits -= (bits >> 1) & 0x55555555u;
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}

// The trie's number of a Windows-1251 letter А to Я, and back.
constexpr int letterNumber(char c) { return static_cast<unsigned char>(c) - cp1251::kUpperA; }
constexpr char letterByte(int number) { return static_cast<char>(cp1251::kUpperA + number); }

class WordIndex {
public:
    using Node = std::uint32_t;
    static constexpr Node kRoot = 0;
    // Lines past this many bytes are not indexed, which keeps every offset and node number in
    // 32 bits; a line the bound cuts is left out whole.
    static constexpr std::size_t kLargestText = std::size_t{1} << 30;

    // An index of no words.
    WordIndex();

    // Indexes the lines of a text (each ended by a line feed, the last one may lack it)
    // that are words of 2 to 25 upper-case letters А to Я; any other line (empty, too
    // long, with a blank, Ё, a lower-case letter ...) is left out. Duplicates count once.
    static WordIndex build(std::string_view lines);
    // build with a smaller bound, for the tests of the cut.
    static WordIndex build(std::string_view lines, std::size_t largestText);

    // The node reached from node by the letter (0 for А to 31 for Я), if any word goes on so.
    std::optional<Node> child(Node node, int letter) const {
        const Entry& e = nodes_[node];
        const std::uint32_t bit = std::uint32_t{1} << letter;
        if ((e.letters & bit) == 0) return std::nullopt;
        return e.firstChild() + static_cast<Node>(countBits(e.letters & (bit - 1)));
    }
    // The letters that follow node, one bit each, and the number of the first child.
    std::uint32_t letters(Node node) const { return nodes_[node].letters; }
    Node firstChild(Node node) const { return nodes_[node].firstChild(); }
    // Calls visit(letter, child) for each letter byte that follows node, in letter order.
    template <class Visit>
    void forEachChild(Node node, Visit&& visit) const {
        Node child = firstChild(node);
        for (std::uint32_t letters = nodes_[node].letters; letters != 0; letters &= letters - 1)
            visit(letterByte(std::countr_zero(letters)), child++);
    }
    // True when the letters from the root to node spell a word.
    bool endsWord(Node node) const { return (nodes_[node].childAndEnd & kEndsWord) != 0; }

    bool contains(std::string_view word) const;
    std::size_t wordCount() const { return wordCount_; }
    std::size_t nodeCount() const { return nodes_.size(); }

private:
    static constexpr std::uint32_t kEndsWord = std::uint32_t{1} << 31;
    struct Entry {
        // Left unset when made in bulk: the builder writes every node it makes.
        Entry() {}
        Entry(std::uint32_t mask, std::uint32_t link) : letters(mask), childAndEnd(link) {}
        std::uint32_t letters;
        std::uint32_t childAndEnd;  // the first child's number; the top bit: a word ends here
        Node firstChild() const { return childAndEnd & ~kEndsWord; }
    };
    class Builder;

    std::vector<Entry> nodes_;
    std::size_t wordCount_ = 0;
};

}  // namespace lexicon
