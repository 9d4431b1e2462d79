#include "ui/cell_style.h"

#include "board/state.h"

void applyCellStyle(Canvas& canvas, CellStyle style) {
    canvas.font.name = "lucida console";
    canvas.font.size = 30;
    canvas.font.bold = true;
    canvas.font.color = style == CellStyle::Cursor ? Color::Yellow : Color::White;
    canvas.brushColor = style == CellStyle::Cursor ? Color::Purple : Color::Teal;
}

int cellLetterX(const State& s, int column) { return 42 * column - 10 - s.screenShiftX; }

int cellTop(const State& s, int row) { return 42 * row + s.settings.gridTopOffset; }

void drawCell(State& s, int row, int column, CellStyle style) {
    applyCellStyle(s.canvas, style);
    const char letter = s.Board.cell(row, column);
    s.canvas->textOut(cellLetterX(s, column), cellTop(s, row), std::string_view(&letter, 1));
}

void drawCursorCell(State& s, CellStyle style) { drawCell(s, s.cursorRow, s.cursorCol, style); }
