#pragma once
// The board's grid and the path template's: seven rows of seven characters, numbered from 1.

#include <array>
#include <string_view>

#include "platform/short_string.h"

// The row of border cells above and below the playable rows.
inline constexpr std::string_view kBorderRow = "+++++++";

// Seven rows of seven characters: the board, or a path template. Cells outside rows and
// columns 1 to 7 read as the border '+', and writes there are dropped.
class Grid7 {
public:
    Row7& row(int r) { return rows_[index(r)]; }
    const Row7& row(int r) const { return rows_[index(r)]; }
    char cell(int r, int c) const { return inside(r, c) ? rows_[r - 1].at(c) : '+'; }
    void setCell(int r, int c, char ch) {
        if (inside(r, c)) rows_[r - 1].set(c, ch);
    }
    static bool inside(int r, int c) { return r >= 1 && r <= 7 && c >= 1 && c <= 7; }
    friend bool operator==(const Grid7&, const Grid7&) = default;

private:
    static std::size_t index(int r) { return static_cast<std::size_t>(r >= 1 && r <= 7 ? r - 1 : 0); }
    std::array<Row7, 7> rows_{};
};
