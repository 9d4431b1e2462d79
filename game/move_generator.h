#pragma once
// The one move generator: every move a grid allows with the words of an index, handed to
// a visitor as it is found. Each empty cell is tried in turn; every path through it starts
// on it or on a letter joined to it through letters, and the walk follows the index, so a
// path is only followed while its letters begin a word. Blocked cells (anything but a
// letter or a blank) take part in no word.
//
// For each empty cell, one move is reported per (word, place of the new letter in it): the
// first path in reading order of its cells' (row, column) pairs. Played words are skipped.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "lexicon/word_index.h"

namespace game {

// Words already played, as their numbers in the index; a handful, so a plain vector.
class PlayedWords {
public:
    void add(std::uint32_t word) {
        if (word != kNoWord && !contains(word)) words_.push_back(word);
    }
    bool contains(std::uint32_t word) const { return std::find(words_.begin(), words_.end(), word) != words_.end(); }
    void remove(std::uint32_t word) { words_.erase(std::remove(words_.begin(), words_.end(), word), words_.end()); }
    std::size_t size() const { return words_.size(); }

private:
    std::vector<std::uint32_t> words_;
};

namespace detail {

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

// The cells a path through empty can use: empty itself and the letters joined to it
// through letters, as a mask.
inline std::uint32_t joinedLetters(const Grid& grid, int empty) {
    std::uint32_t joined = std::uint32_t{1} << empty;
    std::array<int, kCells> queue{};
    int head = 0, tail = 0;
    queue[static_cast<std::size_t>(tail++)] = empty;
    while (head < tail) {
        const Neighbours& n = neighboursOf(queue[static_cast<std::size_t>(head++)]);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if ((joined >> next) & 1U || !isLetter(grid.at(next))) continue;
            joined |= std::uint32_t{1} << next;
            queue[static_cast<std::size_t>(tail++)] = next;
        }
    }
    return joined;
}

template <class Visitor>
class Generator {
public:
    using Node = lexicon::WordIndex::Node;

    Generator(const Grid& grid, const lexicon::WordIndex& index, const PlayedWords& played, Visitor& visit)
        : grid_(grid), index_(index), played_(played), visit_(visit) {}

    void run() {
        for (int cell = 0; cell < kCells; ++cell)
            if (isEmpty(grid_.at(cell))) searchAround(cell);
    }
    void runAt(int cell) {
        if (isEmpty(grid_.at(cell))) searchAround(cell);
    }

private:
    void searchAround(int empty) {
        move_.cell = static_cast<std::uint8_t>(empty);
        found_.clear();
        for (std::uint32_t starts = joinedLetters(grid_, empty); starts != 0; starts &= starts - 1) {
            const int cell = std::countr_zero(starts);
            if (cell == empty) {
                placeLetter(cell, lexicon::WordIndex::kRoot);
            } else if (auto node = index_.child(lexicon::WordIndex::kRoot, lexicon::letterNumber(grid_.at(cell)))) {
                walk(cell, *node);
            }
        }
    }

    // Steps onto cell, whose letter has led the index to node, and goes on from there.
    void walk(int cell, Node node) {
        // A visitor that wants only some moves (the longest, say) may cut a walk short.
        if constexpr (requires { visit_.goesOn(move_.path, cell, node); })
            if (!visit_.goesOn(static_cast<const Path&>(move_.path), cell, node)) return;
        move_.path.push(cell);
        if (placedAt_ >= 0 && index_.endsWord(node)) record(node);
        const Neighbours& n = neighboursOf(cell);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if (move_.path.contains(next)) continue;
            const char c = grid_.at(next);
            if (isLetter(c)) {
                if (auto child = index_.child(node, lexicon::letterNumber(c))) walk(next, *child);
            } else if (next == move_.cell && placedAt_ < 0) {
                placeLetter(next, node);
            }
        }
        move_.path.pop();
    }

    // Tries every letter that continues a word in the empty cell.
    void placeLetter(int cell, Node node) {
        placedAt_ = move_.path.size();
        Node child = index_.firstChild(node);
        for (std::uint32_t letters = index_.letters(node); letters != 0; letters &= letters - 1) {
            move_.letter = lexicon::letterByte(std::countr_zero(letters));
            walk(cell, child++);
        }
        placedAt_ = -1;
    }

    // The node identifies the word and, with the empty cell fixed, the place of the new
    // letter in it identifies the marked word.
    void record(Node node) {
        if (played_.contains(node)) return;
        const auto key = static_cast<std::uint64_t>(node) * kCells + static_cast<std::uint64_t>(placedAt_);
        if (std::find(found_.begin(), found_.end(), key) != found_.end()) return;
        found_.push_back(key);
        move_.word = node;
        visit_(static_cast<const Move&>(move_));
    }

    const Grid& grid_;
    const lexicon::WordIndex& index_;
    const PlayedWords& played_;
    Visitor& visit_;
    Move move_;
    int placedAt_ = -1;  // place of the new letter on the path, -1 before it is placed
    std::vector<std::uint64_t> found_;
};

}  // namespace detail

// Calls visit(const Move&) for every move, as described above. The move handed over is
// valid only during the call. A visitor with a member goesOn(path, cell, node) is asked
// before each step whether the path so far, stepping onto cell and so reaching that index
// node, is worth going on with; false leaves out every move along it.
template <class Visitor>
void forEachMove(const Grid& grid, const lexicon::WordIndex& index, const PlayedWords& played, Visitor&& visit) {
    detail::Generator<std::remove_reference_t<Visitor>> generator(grid, index, played, visit);
    generator.run();
}

// The same for the moves whose new letter goes into one cell.
template <class Visitor>
void forEachMoveAt(const Grid& grid, int cell, const lexicon::WordIndex& index, const PlayedWords& played,
                   Visitor&& visit) {
    detail::Generator<std::remove_reference_t<Visitor>> generator(grid, index, played, visit);
    generator.runAt(cell);
}

}  // namespace game
