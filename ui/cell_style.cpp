/*
 * Maps each CellStyle to its font and colours, and writes cell letters on the canvas at positions
 * derived from the row or column, the screen shift and the grid's top offset.
 */
#include "ui/cell_style.h"

#include "state/state.h"

namespace {

// Every look shares the grid font, size 30 and bold; only the text and brush colours differ.
constexpr TextStyle cellLook(Color text, Color background) {
    return {.face = kGridFontName, .size = 30, .bold = true, .color = text, .brush = background};
}

constexpr TextStyle lookOf(CellStyle style) {
    switch (style) {
        case CellStyle::Normal: return cellLook(Color::White, Color::Teal);
        case CellStyle::Cursor: return cellLook(Color::Yellow, Color::Purple);
        case CellStyle::Path: return cellLook(Color::White, Color::Navy);
        case CellStyle::NewLetter: return cellLook(Color::Orange, Color::Navy);
        case CellStyle::FirstPath: return cellLook(Color::White, Color::Red);
        case CellStyle::FirstNewLetter: return cellLook(Color::Yellow, Color::Red);
    }
    // Reached only for a value outside the listed enumerators, which is then drawn as Normal.
    return cellLook(Color::White, Color::Teal);
}

}  // namespace

void applyCellStyle(Canvas& canvas, CellStyle style) { canvas.apply(lookOf(style)); }

// Columns are 42 pixels apart: column 2 gives 84 minus 10, that is 74, less the screen shift.
int cellLetterX(const State& s, int column) { return 42 * column - 10 - s.screenShiftX; }

int cellTop(const State& s, int row) { return 42 * row + s.settings.gridTopOffset; }

void drawCell(State& s, int row, int column, CellStyle style) {
    applyCellStyle(s.canvas, style);
    const char letter = s.Board.cell(row, column);
    s.canvas->textOut(cellLetterX(s, column), cellTop(s, row), std::string_view(&letter, 1));
}

void drawCursorCell(State& s, CellStyle style) { drawCell(s, s.cursorRow, s.cursorCol, style); }

// The side blanks are written first, so the letter is drawn over the backgrounds rather than
// covered by them.
void drawWholeCell(State& s, int row, int column, char letter, CellStyle style) {
    applyCellStyle(s.canvas, style);
    for (int shift : kCellSideShifts) s.canvas->textOut(cellLetterX(s, column) + shift, cellTop(s, row), " ");
    s.canvas->textOut(cellLetterX(s, column), cellTop(s, row), std::string_view(&letter, 1));
}
