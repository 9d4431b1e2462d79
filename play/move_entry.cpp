/*
 * Holds one move while it is being entered: the cursor, the chosen empty cell, the typed letter
 * and the traced path as cell indexes. Choosing, typing or erasing clears any trace. Tracing then
 * builds a path of adjacent, distinct cells, each a letter or the new letter's cell, and
 * endTrace() reads that path as a word with the new letter in lower case. Most methods return
 * whether anything changed, so the caller knows when to redraw.
 */
#include "play/move_entry.h"

#include <algorithm>

#include "game/grid.h"
#include "platform/cp1251.h"

namespace {

bool adjacent(int a, int b) {
    const game::Cell x = game::cellAt(a), y = game::cellAt(b);
    // Neighbours share a side: the row and column distances must sum to exactly one, so diagonal
    // cells do not count.
    return std::abs(x.row - y.row) + std::abs(x.col - y.col) == 1;
}

}  // namespace

void MoveEntry::reset() {
    chosen_.reset();
    letter_ = 0;
    trace_.clear();
}

bool MoveEntry::click(const game::Grid& grid, int cell) {
    const bool moved = cursor_ != cell;
    cursor_ = cell;
    // A click on a letter only moves the cursor, and it reports a change only when the cursor
    // actually moved.
    if (!game::isEmpty(grid.at(cell))) return moved;
    trace_.clear();
    if (chosen_ == cell) {
        reset();
    } else {
        chosen_ = cell;
        letter_ = 0;
    }
    return true;
}

bool MoveEntry::moveCursor(int rows, int columns) {
    const game::Cell at = game::cellAt(cursor_);
    const game::Cell to{std::clamp(at.row + rows, 1, game::kSide), std::clamp(at.col + columns, 1, game::kSide)};
    if (to == at) return false;
    cursor_ = game::indexOf(to);
    return true;
}

bool MoveEntry::type(const game::Grid& grid, char letter) {
    if (!game::isLetter(letter)) return false;
    // With nothing chosen, or with the cursor on another empty cell, the cursor's cell becomes the
    // chosen one. A cursor on a letter leaves the letter going into the cell already chosen.
    if (!chosen_ || (cursor_ != *chosen_ && game::isEmpty(grid.at(cursor_)))) {
        if (!game::isEmpty(grid.at(cursor_))) return false;
        chosen_ = cursor_;
    }
    trace_.clear();
    letter_ = letter;
    return true;
}

bool MoveEntry::erase() {
    if (!chosen_) return false;
    trace_.clear();
    if (letter_ != 0)
        letter_ = 0;
    else
        chosen_.reset();
    return true;
}

bool MoveEntry::onPath(const game::Grid& grid, int cell) const {
    // The chosen cell is still empty on the grid, so only this comparison lets it onto a path.
    return letter_ != 0 && (game::isLetter(grid.at(cell)) || cell == chosen_);
}

bool MoveEntry::beginTrace(const game::Grid& grid, int cell) {
    if (!onPath(grid, cell)) return false;
    trace_.assign(1, cell);
    return true;
}

bool MoveEntry::extendTrace(const game::Grid& grid, int cell) {
    if (trace_.empty() || trace_.back() == cell) return false;
    // Moving back onto the cell before the last undoes one step instead of failing.
    if (trace_.size() >= 2 && trace_[trace_.size() - 2] == cell) {
        trace_.pop_back();
        return true;
    }
    if (!adjacent(trace_.back(), cell) || !onPath(grid, cell) ||
        std::find(trace_.begin(), trace_.end(), cell) != trace_.end())
        return false;
    trace_.push_back(cell);
    return true;
}

std::optional<TracedWord> MoveEntry::endTrace(const game::Grid& grid) {
    std::vector<int> path;
    path.swap(trace_);
    // The trace is swapped out first, so the release always ends it, even when no word results.
    if (path.size() < 2 || !chosen_ || std::find(path.begin(), path.end(), *chosen_) == path.end()) return std::nullopt;
    TracedWord traced{{}, game::cellAt(*chosen_), {}};
    for (int cell : path) {
        traced.marked += cell == *chosen_ ? cp1251::toLower(letter_) : grid.at(cell);
        traced.path.push_back(game::cellAt(cell));
    }
    return traced;
}

bool MoveEntry::keeps(const game::Move& move) const {
    if (!chosen_) return true;
    return move.cell == *chosen_ && (letter_ == 0 || move.letter == letter_);
}
