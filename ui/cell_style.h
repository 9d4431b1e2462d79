#pragma once
// The grid cells' positions and their two looks, shared by the full redraw and by the
// handlers that redraw only the cursor cell.

struct State;
class Canvas;

enum class CellStyle {
    Normal,  // white on teal
    Cursor,  // yellow on purple
    Path,       // white on navy: the cells of the move shown from the moves window
    NewLetter,  // orange on navy: that move's new letter
    FirstPath,       // white on red: in a game, the first cell of the word shown
    FirstNewLetter,  // yellow on red: the same when the new letter starts the word
};

// Sets the canvas to a cell style: "lucida console", size 30, bold, with its colours.
void applyCellStyle(Canvas& canvas, CellStyle style);

// The background on both sides of a letter: blanks this far left and right of it.
inline constexpr int kCellSideShifts[] = {-8, 8};

// Left edge of the letter of grid column 2 to 6.
int cellLetterX(const State& s, int column);
// Top of the letters of grid row 2 to 6.
int cellTop(const State& s, int row);

// Writes the board's character of cell (row, column) at its letter position in the style.
void drawCell(State& s, int row, int column, CellStyle style);
void drawCursorCell(State& s, CellStyle style);
// Writes a character at the cell's letter position with the cell's background on both
// sides of it, in the style: the whole cell, as the full redraw lays it out.
void drawWholeCell(State& s, int row, int column, char letter, CellStyle style);
