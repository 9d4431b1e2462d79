#include "ui/cell_style.h"

#include "board/state.h"

namespace {

struct Colors {
    Color font, brush;
};

Colors colorsOf(CellStyle style) {
    switch (style) {
        case CellStyle::Normal: return {Color::White, Color::Teal};
        case CellStyle::Cursor: return {Color::Yellow, Color::Purple};
        case CellStyle::Path: return {Color::White, Color::Navy};
        case CellStyle::NewLetter: return {Color::Orange, Color::Navy};
    }
    return {Color::White, Color::Teal};
}

}  // namespace

void applyCellStyle(Canvas& canvas, CellStyle style) {
    canvas.font.name = kGridFontName;
    canvas.font.size = 30;
    canvas.font.bold = true;
    canvas.font.color = colorsOf(style).font;
    canvas.brushColor = colorsOf(style).brush;
}

int cellLetterX(const State& s, int column) { return 42 * column - 10 - s.screenShiftX; }

int cellTop(const State& s, int row) { return 42 * row + s.settings.gridTopOffset; }

void drawCell(State& s, int row, int column, CellStyle style) {
    applyCellStyle(s.canvas, style);
    const char letter = s.Board.cell(row, column);
    s.canvas->textOut(cellLetterX(s, column), cellTop(s, row), std::string_view(&letter, 1));
}

void drawCursorCell(State& s, CellStyle style) { drawCell(s, s.cursorRow, s.cursorCol, style); }

void drawWholeCell(State& s, int row, int column, char letter, CellStyle style) {
    applyCellStyle(s.canvas, style);
    for (int shift : kCellSideShifts) s.canvas->textOut(cellLetterX(s, column) + shift, cellTop(s, row), " ");
    s.canvas->textOut(cellLetterX(s, column), cellTop(s, row), std::string_view(&letter, 1));
}
