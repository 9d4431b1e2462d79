#pragma once
// The one move generator: every move a grid allows with the words of an index, handed to
// a visitor as it is found. Each empty cell is tried in turn; every path through it starts
// on it or on a letter joined to it through letters, and the walk follows the index, so a
// path is only followed while its letters begin a word. Blocked cells (anything but a
// letter or a blank) take part in no word.
//
// For each empty cell, one move is reported per (word, place of the new letter in it): the
// first path in reading order of its cells' (row, column) pairs. Played words are skipped.
//
// The look-ahead also asks for the moves through one letter alone: a walk that starts on
// that letter, at the end of this file.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>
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
    void clear() { words_.clear(); }
    std::size_t size() const { return words_.size(); }

private:
    std::vector<std::uint32_t> words_;
};

namespace detail {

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
        index_.forEachChild(node, [&](char letter, Node child) {
            move_.letter = letter;
            walk(cell, child);
        });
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

// The moves whose path passes one cell that holds a letter: what a letter just put there
// adds. The walk starts on that letter and reads back towards the word's first letter in
// the index of reversed beginnings; wherever the letters read make a whole beginning it
// turns round and reads on from the letter in the word index. The new letter goes into the
// first empty cell met, on either side. No walk starts away from the cell, so none is
// wasted on paths that never reach it.
//
// A move is reported once for each path that reads it: one game move may come more than
// once, along other paths or with the letter at another place in the word.

namespace detail {

template <class Visitor>
class ThroughWalk {
public:
    using Node = lexicon::WordIndex::Node;

    ThroughWalk(const Grid& grid, int through, const lexicon::WordIndex& words, const lexicon::WordIndex& backwards,
                const PlayedWords& played, Visitor& visit)
        : grid_(grid), through_(through), words_(words), backwards_(backwards), played_(played), visit_(visit) {}

    void run() {
        const char c = grid_.at(through_);
        if (!isLetter(c)) return;
        const int letter = lexicon::letterNumber(c);
        used_ = std::uint32_t{1} << through_;
        before_[0] = static_cast<std::uint8_t>(through_);
        beforeCount_ = 1;
        // The letter may begin the word, or have letters before it.
        if (auto node = words_.child(lexicon::WordIndex::kRoot, letter)) forwards(through_, *node);
        if (auto node = backwards_.child(lexicon::WordIndex::kRoot, letter)) backwards(through_, *node);
    }

private:
    static constexpr bool kBack = true;  // reading back towards the word's first letter
    static constexpr bool kOn = false;   // reading on from the start cell

    char letterAt(int cell) const { return cell == move_.cell && placed_ ? move_.letter : grid_.at(cell); }

    // The letters from the cell back to the start make node in the reversed index.
    void backwards(int cell, Node node) {
        if (backwards_.endsWord(node)) turn();
        stepAround<kBack>(cell, node);
    }

    // The cells read back so far, first letter last, make a beginning: read it forwards in
    // the word index and go on from the start cell.
    void turn() {
        Node node = lexicon::WordIndex::kRoot;
        for (int i = beforeCount_ - 1; i >= 0; --i)
            node = *words_.child(node, lexicon::letterNumber(letterAt(before_[static_cast<std::size_t>(i)])));
        forwards(through_, node);
    }

    // The path so far, ending on cell, makes node in the word index.
    void forwards(int cell, Node node) {
        if constexpr (requires { visit_.goesOn(beforeCount_ + afterCount_, node); })
            if (!visit_.goesOn(beforeCount_ + afterCount_, node)) return;
        if (placed_ && words_.endsWord(node) && !played_.contains(node)) record(node);
        stepAround<kOn>(cell, node);
    }

    // Each free neighbour of cell that the index of its side lets the word go on into: a
    // letter that follows node, or, while the new letter is still to come, an empty cell with
    // each such letter in it. The side is fixed at compile time: this is the walk's inner loop.
    template <bool back>
    void stepAround(int cell, Node node) {
        const lexicon::WordIndex& index = back ? backwards_ : words_;
        const auto step = [this](int next, Node child) { stepInto<back>(next, child); };
        const Neighbours& n = neighboursOf(cell);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if ((used_ >> next) & 1U) continue;
            const char c = grid_.at(next);
            if (isLetter(c)) {
                if (auto child = index.child(node, lexicon::letterNumber(c))) step(next, *child);
            } else if (isEmpty(c) && !placed_) {
                place(next);
                index.forEachChild(node, [&](char letter, Node child) {
                    move_.letter = letter;
                    step(next, child);
                });
                placed_ = false;
            }
        }
    }

    // Puts cell on the path, on its side of the start cell, and goes on from it.
    template <bool back>
    void stepInto(int cell, Node node) {
        auto& cells = back ? before_ : after_;
        int& count = back ? beforeCount_ : afterCount_;
        used_ |= std::uint32_t{1} << cell;
        cells[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(cell);
        if constexpr (back)
            backwards(cell, node);
        else
            forwards(cell, node);
        --count;
        used_ &= ~(std::uint32_t{1} << cell);
    }

    void place(int cell) {
        placed_ = true;
        move_.cell = static_cast<std::uint8_t>(cell);
    }

    void record(Node node) {
        move_.word = node;
        move_.path = Path{};
        for (int i = beforeCount_ - 1; i >= 0; --i) move_.path.push(before_[static_cast<std::size_t>(i)]);
        for (int i = 0; i < afterCount_; ++i) move_.path.push(after_[static_cast<std::size_t>(i)]);
        visit_(static_cast<const Move&>(move_));
    }

    const Grid& grid_;
    const int through_;
    const lexicon::WordIndex& words_;
    const lexicon::WordIndex& backwards_;
    const PlayedWords& played_;
    Visitor& visit_;
    // The path: the cells read back from the start cell (it first), then those after it.
    std::array<std::uint8_t, kCells> before_{};
    std::array<std::uint8_t, kCells> after_{};
    int beforeCount_ = 0;
    int afterCount_ = 0;
    std::uint32_t used_ = 0;
    Move move_;
    bool placed_ = false;
};

}  // namespace detail

// Calls visit(const Move&) for every move whose path passes the letter in cell `through`,
// as described above, found with the word index and its reversed beginnings
// (lexicon/reversed_beginnings.h).
// A visitor with a member goesOn(length, node) is asked before each step forwards whether
// a path of that many letters, reaching that node of the word index, is worth going on with.
template <class Visitor>
void forEachMoveThroughLetter(const Grid& grid, int through, const lexicon::WordIndex& words,
                              const lexicon::WordIndex& backwards, const PlayedWords& played, Visitor&& visit) {
    detail::ThroughWalk<std::remove_reference_t<Visitor>> walk(grid, through, words, backwards, played, visit);
    walk.run();
}

}  // namespace game
