/*
 * Searches the playable grid taken from the board with the lexicon's index, and keeps the grid it
 * searched alongside the moves found. It also tracks which listed move is drawn highlighted. When
 * the board no longer matches the searched grid, the list is out of date, and showing or making
 * moves is blocked until the next search.
 */
#include "play/move_finder.h"

#include "game/move_list.h"
#include "game/move_text.h"
#include "platform/cp1251.h"
#include "play/form_grid.h"
#include "state/board.h"
#include "state/state.h"


void MoveFinder::findAll(State& s) {
    // The highlight comes off before moves_ is replaced, while shown_ still indexes the old list.
    hideMove(s);
    const lexicon::WordIndex& index = lexicon_.index();
    searched_ = playableGrid(s.Board);
    moves_ = game::findMoves(*searched_, index);
    outOfDate_ = false;
    if (!moves_.empty()) showMove(s, 0);
    if (view_ != nullptr) view_->listMoves(*this);
}

void MoveFinder::showMove(State& s, std::size_t index) {
    // Asking again for the move already shown does nothing, so it is not drawn twice.
    if (outOfDate_ || index >= moves_.size() || shown_ == index) return;
    hideMove(s);
    shown_ = index;
    drawMoveOnGrid(s, moves_[index], true);
}

void MoveFinder::makeMove(State& s, std::size_t index) {
    if (outOfDate_ || index >= moves_.size()) return;
    hideMove(s);
    const game::Move& move = moves_[index];
    setBoardCell(s, boardRow(move.where()), boardCol(move.where()), move.letter);
    drawMoveOnGrid(s, move, false);
    boardMayHaveChanged(s);
}

void MoveFinder::hideMove(State& s) {
    if (!shown_) return;
    const std::size_t index = *shown_;
    shown_.reset();
    drawMoveOnGrid(s, moves_[index], false);
}

void MoveFinder::redrawShown(State& s) {
    if (shown_) drawMoveOnGrid(s, moves_[*shown_], true);
}

void MoveFinder::boardMayHaveChanged(State& s) {
    if (!searched_) return;
    const bool changed = playableGrid(s.Board) != *searched_;
    // The view hears only when the out-of-date state flips, not on every board change.
    if (changed == outOfDate_) return;
    outOfDate_ = changed;
    if (view_ != nullptr) view_->titleChanged(*this);
}

std::vector<ListedMove> MoveFinder::listed() const {
    std::vector<ListedMove> rows;
    for (const game::Move& move : moves_)
        rows.push_back({cp1251::toUtf8(game::markedWord(searchedGrid(), move)), move.length(), game::cellText(move.where()), {}});
    return rows;
}

