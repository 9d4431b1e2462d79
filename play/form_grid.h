#pragma once
// The game's grid on the form's board: the board's playable cells as the move generator
// takes them, a game's grid put back onto them, and a move drawn over them.

#include "game/grid.h"
#include "game/move.h"

struct State;
class Grid7;

// The board's playable cells as the move search takes them.
game::Grid playableGrid(const Grid7& board);

// The other way: a game's grid put onto the board's playable cells, and those cells drawn
// again. A game changes the board only through this.
void putOnBoard(State& s, const game::Grid& grid);

// Draws a move on the grid: highlighted, its path in the path style and the new letter, in
// lower case, in its cell; otherwise the cells as the board has them. With the reading
// order marked, the word's first cell has a red background, since a word may wind.
void drawMoveOnGrid(State& s, const game::Move& move, bool highlighted, bool markFirst = false);

// A cell of the game's grid on the board: playable rows and columns are 2 to 6.
inline int boardRow(game::Cell cell) { return cell.row + 1; }
inline int boardCol(game::Cell cell) { return cell.col + 1; }
