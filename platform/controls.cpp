/*
 * Gives the memo and string-grid interfaces their default and in-memory behaviour. Reads by index
 * or cell are bounds-checked and answer an empty string outside the range, and writes outside the
 * grid are dropped.
 */
#include "platform/controls.h"

#include "platform/cp1251.h"

// Works on any Memo through the virtual lineCount and line, copying one line at a time.
int Memo::indexOfIgnoringCase(std::string_view text) const {
    for (int i = 0, n = lineCount(); i < n; ++i)
        if (cp1251::equalIgnoringCase(line(i), text)) return i;
    return -1;
}

std::string TextMemo::line(int index) const {
    return index >= 0 && index < lineCount() ? lines_[static_cast<std::size_t>(index)] : std::string();
}

int TextMemo::indexOfIgnoringCase(std::string_view text) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (cp1251::equalIgnoringCase(lines_[i], text)) return static_cast<int>(i);
    return -1;
}

void TextStringGrid::setCell(int column, int row, std::string_view text) {
    if (column >= 0 && column < kColumns && row >= 0 && row < kRows) cells_[row][column] = text;
}

std::string TextStringGrid::cell(int column, int row) const {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows ? cells_[row][column] : std::string();
}
