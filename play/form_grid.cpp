/*
 * Converts between the form's board and the game's grid. Each of the game::kCells playable cells
 * maps to a board cell through boardRow and boardCol, which add one to the game's row and column.
 * putOnBoard writes every cell and redraws it; drawMoveOnGrid redraws only the cells on a move's
 * path.
 */
#include "play/form_grid.h"

#include "platform/cp1251.h"
#include "state/board.h"
#include "state/state.h"
#include "ui/cell_style.h"

game::Grid playableGrid(const Grid7& board) {
    game::Grid grid;
    for (int i = 0; i < game::kCells; ++i) {
        const game::Cell cell = game::cellAt(i);
        grid.set(cell, board.cell(boardRow(cell), boardCol(cell)));
    }
    return grid;
}

void putOnBoard(State& s, const game::Grid& grid) {
    for (int i = 0; i < game::kCells; ++i) {
        const game::Cell cell = game::cellAt(i);
        const int row = boardRow(cell), col = boardCol(cell);
        setBoardCell(s, row, col, grid.at(cell));
        // Drawing from s.Board after setBoardCell shows what the board actually stored.
        drawWholeCell(s, row, col, s.Board.cell(row, col), CellStyle::Normal);
    }
    // The cursor is drawn after all the cells, since their Normal redraw would otherwise leave the
    // cursor's cell unmarked.
    drawCursorCell(s, CellStyle::Cursor);
}

void drawMoveOnGrid(State& s, const game::Move& move, bool highlighted, bool markFirst) {
    for (int i = 0; i < move.path.size(); ++i) {
        const game::Cell cell = move.path.cell(i);
        const int row = boardRow(cell), col = boardCol(cell);
        // Only path index 0 can carry the first-cell style.
        const bool first = markFirst && i == 0;
        if (!highlighted) {
            drawWholeCell(s, row, col, s.Board.cell(row, col), CellStyle::Normal);
            // The Normal redraw erases the cursor style, so the cursor's cell is drawn again.
            if (row == s.cursorRow && col == s.cursorCol) drawCursorCell(s, CellStyle::Cursor);
        } else if (cell == move.where()) {
            drawWholeCell(s, row, col, cp1251::toLower(move.letter),
                          first ? CellStyle::FirstNewLetter : CellStyle::NewLetter);
        } else {
            drawWholeCell(s, row, col, s.Board.cell(row, col), first ? CellStyle::FirstPath : CellStyle::Path);
        }
    }
}
