#include "octo/word_tracer.h"

#include <string>

namespace {

constexpr int kSide = 5;
constexpr unsigned char kEmptyCell = 0;
constexpr unsigned char kUsedCell = 1;

std::size_t cellIndex(int row, int column) { return static_cast<std::size_t>((row - 1) * kSide + column - 1); }

struct Step {
    int row, column;
};
// The tracer tries the next letter up, left, down, right; the start cell's neighbours
// are tried up, down, right, left.
constexpr Step kTraceOrder[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
constexpr Step kStartOrder[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

// traceWord on a grid it only reads. The copy with this cell marked used is made only
// when the walk goes on from it; a cell that fails, or ends the word, changes nothing
// any other branch could see, so it needs no copy.
bool traceFrom(std::string_view word, const TraceGrid& grid, int p, int row, int column, int blanksLeft) {
    if (row < 1 || row > kSide || column < 1 || column > kSide) return false;
    if (p < 1 || static_cast<std::size_t>(p) > word.size()) return false;
    auto letter = static_cast<unsigned char>(word[static_cast<std::size_t>(p) - 1]);
    unsigned char cell = grid[cellIndex(row, column)];
    if (cell == kEmptyCell && blanksLeft > 0) {
        --blanksLeft;
        cell = letter;
    }
    if (cell == kUsedCell || cell != letter) return false;
    if (static_cast<std::size_t>(p) == word.size()) return blanksLeft == 0;
    TraceGrid next = grid;
    next[cellIndex(row, column)] = kUsedCell;
    for (Step step : kTraceOrder)
        if (traceFrom(word, next, p + 1, row + step.row, column + step.column, blanksLeft)) return true;
    return false;
}

// The hidden string grid carries the board's playable cells into traceGrid.
void copyBoardToStringGrid(State& s) {
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) s.StringGrid1.setCell(c - 1, r - 1, std::string(1, s.Board.cell(r + 1, c + 1)));
}

// A single blank is an empty cell; otherwise the cell holds its text's first character
// (an empty text, which the board never gives, reads as empty too).
void readTraceGrid(State& s) {
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) {
            std::string text = s.StringGrid1.cell(c - 1, r - 1);
            bool empty = text == " " || text.empty();
            s.traceGrid[cellIndex(r, c)] = empty ? kEmptyCell : static_cast<unsigned char>(text[0]);
        }
}

void traceFromEveryCell(State& s, std::string_view word) {
    auto first = static_cast<unsigned char>(word[0]);
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) {
            s.workGrid = s.traceGrid;
            unsigned char& start = s.workGrid[cellIndex(r, c)];
            if (start != kEmptyCell && start != first) continue;
            // A start on the word's first letter leaves the one new letter for later;
            // an empty start cell is the new letter itself.
            int blanksLeft = start == first ? 1 : 0;
            start = kUsedCell;
            for (Step step : kStartOrder)
                if (traceWord(word, s.workGrid, 2, r + step.row, c + step.column, blanksLeft)) reportWord(s, word);
        }
}

}  // namespace

void minus8(State& s) {
    copyBoardToStringGrid(s);
    s.Memo1.clear();
    s.Label1.setCaption("");
    readTraceGrid(s);
    for (const std::string& line : s.Dictionary)
        if (line.size() >= 2) traceFromEveryCell(s, line);
}

bool traceWord(std::string_view word, TraceGrid grid, int p, int row, int column, int blanksLeft) {
    return traceFrom(word, grid, p, row, column, blanksLeft);
}

void reportWord(State& s, std::string_view word) {
    s.Label1.setCaption(word);
    if (s.Memo1.indexOfIgnoringCase(word) < 0) s.Memo1.addLine(word);
}
