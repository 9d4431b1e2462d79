#pragma once
// One move: a new letter in an empty cell and the word it makes, read along a path of
// distinct, orthogonally adjacent cells through that cell. A move holds numbers only; its
// text comes from the grid it is played on (move_text.h), so that the search and the
// look-ahead copy a few bytes, not strings.

#include <array>
#include <cstdint>

#include "game/grid.h"

namespace game {

// The word number of a move whose word is not in the index (a word an opponent's list
// has and ours lacks). Word numbers are the index's nodes, and its root ends no word.
inline constexpr std::uint32_t kNoWord = 0;

// The cells of a word in reading order, and the same cells as a mask.
class Path {
public:
    int size() const { return length_; }
    bool empty() const { return length_ == 0; }
    int operator[](int i) const { return cells_[static_cast<std::size_t>(i)]; }
    Cell cell(int i) const { return cellAt((*this)[i]); }
    std::uint32_t mask() const { return mask_; }
    bool contains(int cell) const { return (mask_ >> cell) & 1U; }

    void push(int cell) {
        cells_[static_cast<std::size_t>(length_++)] = static_cast<std::uint8_t>(cell);
        mask_ |= std::uint32_t{1} << cell;
    }
    void pop() { mask_ &= ~(std::uint32_t{1} << cells_[static_cast<std::size_t>(--length_)]); }
    // Where the cell stands in the reading order, or -1.
    int find(int cell) const {
        for (int i = 0; i < length_; ++i)
            if ((*this)[i] == cell) return i;
        return -1;
    }

    friend bool operator==(const Path& a, const Path& b) {
        if (a.length_ != b.length_) return false;
        for (int i = 0; i < a.length_; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // Reading order of the cells' (row, column) pairs, which is the order of their numbers.
    friend bool operator<(const Path& a, const Path& b) {
        for (int i = 0; i < a.length_ && i < b.length_; ++i)
            if (a[i] != b[i]) return a[i] < b[i];
        return a.length_ < b.length_;
    }

private:
    std::array<std::uint8_t, kCells> cells_{};
    std::uint32_t mask_ = 0;
    std::uint8_t length_ = 0;
};

struct Move {
    std::uint8_t cell = 0;         // the new letter's cell, 0 to 24
    char letter = ' ';             // the new letter, upper case
    std::uint32_t word = kNoWord;  // the word's number in the index
    Path path;                     // a witness: any path that reads the word through cell

    Cell where() const { return cellAt(cell); }
    int length() const { return path.size(); }
    // Where the new letter stands in the word.
    int letterAt() const { return path.find(cell); }

    friend bool operator==(const Move&, const Move&) = default;
};

// Moves with the same cell, letter and word are one game move, whatever their paths: they
// lead to the same position. A list may hold one game move more than once.
inline bool sameGameMove(const Move& a, const Move& b) {
    return a.cell == b.cell && a.letter == b.letter && a.word == b.word;
}

}  // namespace game
