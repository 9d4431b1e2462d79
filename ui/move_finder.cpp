/*
 * Finds every move on the board's playable cells and shows one of them on the grid at a time.
 * BoardCommand brackets each action that may change the board: its constructor takes the shown
 * move off the grid, and its destructor checks whether the board still matches the grid last
 * searched. MoveFinder keeps that grid, its moves, the index shown and an out-of-date flag; while
 * the flag is set, showMove and makeMove do nothing until findAll searches again. playableGrid and
 * putOnBoard copy the playable cells between the state's board and the game grid.
 */
#include "ui/move_finder.h"

#include <string_view>

#include "state/board.h"
#include "state/state.h"
#include "game/move_list.h"
#include "platform/cp1251.h"
#include "ui/cell_style.h"


// The highlight comes off before the command draws, so no highlighted path is left over cells the
// command changes.
BoardCommand::BoardCommand(State& s) : s_(s) {
    if (s_.moves != nullptr) s_.moves->hideMove(s_);
}

BoardCommand::~BoardCommand() {
    if (s_.moves != nullptr) s_.moves->boardMayHaveChanged(s_);
}

game::Grid playableGrid(const Grid7& board) {
    game::Grid grid;
    for (int i = 0; i < game::kCells; ++i) {
        const game::Cell cell = game::cellAt(i);
        grid.set(cell, board.cell(boardRow(cell), boardCol(cell)));
    }
    return grid;
}

// Each cell is set and redrawn plain; the cursor is drawn last so that no later cell covers its
// mark.
void putOnBoard(State& s, const game::Grid& grid) {
    for (int i = 0; i < game::kCells; ++i) {
        const game::Cell cell = game::cellAt(i);
        const int row = boardRow(cell), col = boardCol(cell);
        setBoardCell(s, row, col, grid.at(cell));
        drawWholeCell(s, row, col, s.Board.cell(row, col), CellStyle::Normal);
    }
    drawCursorCell(s, CellStyle::Cursor);
}

void MoveFinder::findAll(State& s) {
    hideMove(s);
    const lexicon::WordIndex& index = lexicon_.index();
    // searched_ records which grid the moves belong to; boardMayHaveChanged compares the board
    // against it.
    searched_ = playableGrid(s.Board);
    moves_ = game::findMoves(*searched_, index);
    outOfDate_ = false;
    // hideMove has already cleared shown_, so showing index 0 is never skipped as a move already
    // shown.
    if (!moves_.empty()) showMove(s, 0);
    if (view_ != nullptr) view_->listMoves(*this);
}

void MoveFinder::showMove(State& s, std::size_t index) {
    if (outOfDate_ || index >= moves_.size() || shown_ == index) return;
    hideMove(s);
    shown_ = index;
    drawMoveOnGrid(s, moves_[index], true);
}

void MoveFinder::makeMove(State& s, std::size_t index) {
    if (outOfDate_ || index >= moves_.size()) return;
    hideMove(s);
    const game::Move& move = moves_[index];
    // Placing the letter makes the board differ from the searched grid, so the final check marks
    // the list out of date.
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
    // The view hears only when the flag flips: a second change sends nothing, and putting the
    // board back as it was searched clears the flag.
    if (changed == outOfDate_) return;
    outOfDate_ = changed;
    if (view_ != nullptr) view_->titleChanged(*this);
}

std::string MoveFinder::title() const {
    // For example, six moves on a board changed since the search give "6 moves (out of date: press
    // Enter)".
    std::string title = moves_.empty() ? "No moves"
                        : moves_.size() == 1 ? "1 move"
                                             : std::to_string(moves_.size()) + " moves";
    if (outOfDate_) title += " (out of date: press Enter)";
    return title;
}

void drawMoveOnGrid(State& s, const game::Move& move, bool highlighted, bool markFirst) {
    for (int i = 0; i < move.path.size(); ++i) {
        const game::Cell cell = move.path.cell(i);
        const int row = boardRow(cell), col = boardCol(cell);
        const bool first = markFirst && i == 0;
        // A plain redraw restores the board's letter and, where the path crosses the cursor, its
        // mark; a highlight shows the new letter in lower case.
        if (!highlighted) {
            drawWholeCell(s, row, col, s.Board.cell(row, col), CellStyle::Normal);
            if (row == s.cursorRow && col == s.cursorCol) drawCursorCell(s, CellStyle::Cursor);
        } else if (cell == move.where()) {
            drawWholeCell(s, row, col, cp1251::toLower(move.letter),
                          first ? CellStyle::FirstNewLetter : CellStyle::NewLetter);
        } else {
            drawWholeCell(s, row, col, s.Board.cell(row, col), first ? CellStyle::FirstPath : CellStyle::Path);
        }
    }
}
