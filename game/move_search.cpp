#include "game/move_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <bit>
#include <unordered_set>

namespace game {

namespace {

// A cell's neighbours in increasing cell number (up, left, right, down), so that a
// depth-first walk meets the paths from one start in reading order.
struct Neighbours {
    std::array<int, 4> cells{};
    int count = 0;
};

constexpr std::array<Neighbours, kCells> kNeighbours = [] {
    std::array<Neighbours, kCells> all{};
    for (int i = 0; i < kCells; ++i) {
        const Cell c = cellAt(i);
        auto add = [&](int row, int col) {
            if (row >= 1 && row <= kSide && col >= 1 && col <= kSide) all[i].cells[all[i].count++] = indexOf({row, col});
        };
        add(c.row - 1, c.col);
        add(c.row, c.col - 1);
        add(c.row, c.col + 1);
        add(c.row + 1, c.col);
    }
    return all;
}();

class Search {
public:
    Search(const Grid& grid, const WordIndex& index) : grid_(grid), index_(index) {}

    std::vector<Move> run() {
        for (int cell = 0; cell < kCells; ++cell)
            if (isEmpty(grid_.at(cell))) searchAround(cell);
        std::sort(moves_.begin(), moves_.end(), listedBefore);
        return std::move(moves_);
    }

private:
    using Node = WordIndex::Node;

    // Every path through the empty cell starts on it or on a letter joined to it through
    // letters. The starts are tried in cell order and each walk meets its paths in
    // reading order, so the first path found for a move is the one kept.
    void searchAround(int empty) {
        empty_ = empty;
        found_.clear();
        const auto starts = joinedLetters(empty);
        for (int cell = 0; cell < kCells; ++cell) {
            if (!starts[cell]) continue;
            if (cell == empty) {
                placeLetter(cell, WordIndex::kRoot);
            } else if (auto node = index_.child(WordIndex::kRoot, letterNumber(grid_.at(cell)))) {
                walk(cell, *node);
            }
        }
    }

    std::array<bool, kCells> joinedLetters(int empty) const {
        std::array<bool, kCells> joined{};
        std::array<int, kCells> queue{};
        int head = 0, tail = 0;
        joined[empty] = true;
        queue[tail++] = empty;
        while (head < tail) {
            const Neighbours& n = kNeighbours[queue[head++]];
            for (int k = 0; k < n.count; ++k) {
                const int next = n.cells[k];
                if (joined[next] || !isLetter(grid_.at(next))) continue;
                joined[next] = true;
                queue[tail++] = next;
            }
        }
        return joined;
    }

    // Steps onto cell, whose letter has led the trie to node, and goes on from there.
    void walk(int cell, Node node) {
        used_[cell] = true;
        path_[depth_++] = cell;
        if (placedAt_ >= 0 && index_.endsWord(node)) record(node);
        const Neighbours& n = kNeighbours[cell];
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[k];
            if (used_[next]) continue;
            const char c = grid_.at(next);
            if (isLetter(c)) {
                if (auto child = index_.child(node, letterNumber(c))) walk(next, *child);
            } else if (next == empty_ && placedAt_ < 0) {
                placeLetter(next, node);
            }
        }
        --depth_;
        used_[cell] = false;
    }

    // Tries every letter that continues a word in the empty cell.
    void placeLetter(int cell, Node node) {
        placedAt_ = depth_;
        Node child = index_.firstChild(node);
        for (std::uint32_t letters = index_.letters(node); letters != 0; letters &= letters - 1) {
            placed_ = std::countr_zero(letters);
            walk(cell, child++);
        }
        placedAt_ = -1;
    }

    // The node identifies the word and, with the empty cell fixed, the position of the
    // new letter in it identifies the marked word.
    void record(Node node) {
        const auto key = static_cast<std::uint64_t>(node) * kCells + static_cast<std::uint64_t>(placedAt_);
        if (!found_.insert(key).second) return;
        Move move;
        move.letter = letterByte(placed_);
        move.cell = cellAt(empty_);
        move.word.reserve(static_cast<std::size_t>(depth_));
        move.path.reserve(static_cast<std::size_t>(depth_));
        for (int i = 0; i < depth_; ++i) {
            move.word.push_back(i == placedAt_ ? cp1251::toLower(move.letter) : grid_.at(path_[i]));
            move.path.push_back(cellAt(path_[i]));
        }
        moves_.push_back(std::move(move));
    }

    const Grid& grid_;
    const WordIndex& index_;
    std::array<bool, kCells> used_{};
    std::array<int, kCells> path_{};
    int depth_ = 0;
    int empty_ = -1;
    int placedAt_ = -1;  // position of the new letter on the path, -1 before it is placed
    int placed_ = 0;     // the new letter's number
    std::unordered_set<std::uint64_t> found_;
    std::vector<Move> moves_;
};

}  // namespace

std::vector<Move> findMoves(const Grid& grid, const WordIndex& index) { return Search(grid, index).run(); }

}  // namespace game
