#pragma once
// The five-by-five playable grid as the move search sees it: a cell holds an upper-case
// letter А to Я (Windows-1251), a blank for an empty cell, or anything else, which
// blocks the cell. Rows and columns are numbered 1 to 5.

#include <array>
#include <compare>
#include <cstdint>

#include "platform/cp1251.h"

namespace game {

inline constexpr int kSide = 5;
inline constexpr int kCells = kSide * kSide;

struct Cell {
    int row = 1;
    int col = 1;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

// Cells are numbered 0 to 24 row after row, so that comparing numbers compares
// (row, column) pairs.
constexpr int indexOf(Cell c) { return (c.row - 1) * kSide + (c.col - 1); }
constexpr Cell cellAt(int index) { return {index / kSide + 1, index % kSide + 1}; }

constexpr bool isLetter(char c) { return cp1251::isUpperLetter(c); }
constexpr bool isEmpty(char c) { return c == ' '; }

class Grid {
public:
    Grid() { cells_.fill(' '); }

    char at(Cell c) const { return cells_[static_cast<std::size_t>(indexOf(c))]; }
    char at(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    void set(Cell c, char ch) { cells_[static_cast<std::size_t>(indexOf(c))] = ch; }
    void set(int index, char ch) { cells_[static_cast<std::size_t>(index)] = ch; }

    int emptyCount() const {
        int count = 0;
        for (char c : cells_) count += isEmpty(c) ? 1 : 0;
        return count;
    }
    bool full() const { return emptyCount() == 0; }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::array<char, kCells> cells_;
};

// A cell's neighbours in increasing cell number (up, left, right, down), so that a
// depth-first walk meets the paths from one start in reading order.
struct Neighbours {
    std::array<std::uint8_t, 4> cells{};
    int count = 0;
};

inline constexpr std::array<Neighbours, kCells> kNeighbours = [] {
    std::array<Neighbours, kCells> all{};
    for (int i = 0; i < kCells; ++i) {
        const Cell c = cellAt(i);
        auto add = [&](int row, int col) {
            if (row >= 1 && row <= kSide && col >= 1 && col <= kSide)
                all[static_cast<std::size_t>(i)].cells[static_cast<std::size_t>(all[static_cast<std::size_t>(i)].count++)] =
                    static_cast<std::uint8_t>(indexOf({row, col}));
        };
        add(c.row - 1, c.col);
        add(c.row, c.col - 1);
        add(c.row, c.col + 1);
        add(c.row + 1, c.col);
    }
    return all;
}();

inline const Neighbours& neighboursOf(int cell) { return kNeighbours[static_cast<std::size_t>(cell)]; }

}  // namespace game
