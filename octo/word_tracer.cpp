#include "octo/word_tracer.h"

#include <array>
#include <string>

#include "dictionary/results.h"

namespace {

constexpr int kSide = 5;
constexpr unsigned char kEmptyCell = 0;
constexpr unsigned char kUsedCell = 1;

// Marks of the trace grid: no byte of a word may pass for one (a NUL would match an
// empty cell without using it up).
bool isGridMark(unsigned char ch) { return ch == kEmptyCell || ch == kUsedCell; }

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
    if (isGridMark(letter)) return false;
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
        for (int c = 1; c <= kSide; ++c) s.StringGrid1->setCell(c - 1, r - 1, std::string(1, s.Board.cell(r + 1, c + 1)));
}

// A single blank is an empty cell; otherwise the cell holds its text's first character
// (an empty text, which the board never gives, reads as empty too).
void readTraceGrid(State& s) {
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) {
            std::string text = s.StringGrid1->cell(c - 1, r - 1);
            bool empty = text == " " || text.empty();
            s.tracer.traceGrid[cellIndex(r, c)] = empty ? kEmptyCell : static_cast<unsigned char>(text[0]);
        }
}

// What the board can give a word: the characters of its cells, each cell once, and one
// empty cell for the new letter. A word that needs more is passed over before any
// tracing, which changes no result: the tracer could never lay it.
class BoardLetters {
public:
    explicit BoardLetters(const TraceGrid& grid) {
        for (unsigned char cell : grid) {
            if (cell == kEmptyCell) hasEmptyCell_ = true;
            if (!isGridMark(cell)) ++cells_[cell];
        }
    }

    bool canHold(std::string_view word) {
        if (!hasEmptyCell_ || word.size() > static_cast<std::size_t>(kSide * kSide)) return false;
        int missing = 0;
        bool holds = true;
        for (char ch : word) {
            auto k = static_cast<unsigned char>(ch);
            if (isGridMark(k) || (++needed_[k] > cells_[k] && ++missing > 1)) {
                holds = false;
                break;
            }
        }
        for (char ch : word) needed_[static_cast<unsigned char>(ch)] = 0;
        return holds;
    }

private:
    std::array<int, 256> cells_{};
    std::array<int, 256> needed_{};  // by the word in hand; cleared after it
    bool hasEmptyCell_ = false;
};

void traceFromEveryCell(State& s, std::string_view word) {
    auto first = static_cast<unsigned char>(word[0]);
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) {
            s.tracer.workGrid = s.tracer.traceGrid;
            unsigned char& start = s.tracer.workGrid[cellIndex(r, c)];
            if (start != kEmptyCell && start != first) continue;
            // A start on the word's first letter leaves the one new letter for later;
            // an empty start cell is the new letter itself.
            int blanksLeft = start == first ? 1 : 0;
            start = kUsedCell;
            for (Step step : kStartOrder)
                if (traceWord(word, s.tracer.workGrid, 2, r + step.row, c + step.column, blanksLeft)) reportWord(s, word);
        }
}

}  // namespace

void minus8(State& s) {
    copyBoardToStringGrid(s);
    s.Memo1->clear();
    s.Label1->setCaption("");
    readTraceGrid(s);
    BoardLetters board(s.tracer.traceGrid);
    for (const std::string& line : s.Dictionary)
        if (line.size() >= 2 && board.canHold(line)) traceFromEveryCell(s, line);
}

bool traceWord(std::string_view word, TraceGrid grid, int p, int row, int column, int blanksLeft) {
    return traceFrom(word, grid, p, row, column, blanksLeft);
}

void reportWord(State& s, std::string_view word) {
    s.Label1->setCaption(word);
    if (s.Memo1->indexOfIgnoringCase(word) < 0) listResult(s.Memo1, word);
}
