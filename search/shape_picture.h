#pragma once
// How a path shape, written as its move string over U, R, D, L (the direction from each
// cell to the next), is drawn into template rows 2 to 6: cell k holds the digit k, every
// other inner cell a blank, and the path's lowest row is row 6 and its rightmost column
// column 6. Everything here is constexpr, so the catalogues' pictures are made once, by
// the compiler, from their move strings.

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/short_string.h"

// Template rows 2 to 6, each "+", five cells, "+".
using ShapePicture = std::array<Row7, 5>;

namespace shape_detail {

struct PathCells {
    int count = 0;
    std::array<int, 8> row{}, col{};  // relative to cell 1 at (0, 0)
};

constexpr bool step(char move, int& row, int& col) {
    switch (move) {
        case 'U': --row; return true;
        case 'D': ++row; return true;
        case 'R': ++col; return true;
        case 'L': --col; return true;
        default: return false;
    }
}

// The cells of a move string of 1 to 7 valid letters; count 0 when it is not one.
constexpr PathCells cellsOf(std::string_view moves) {
    PathCells path;
    if (moves.empty() || moves.size() > 7) return path;
    int row = 0, col = 0;
    path.row[0] = path.col[0] = 0;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        if (!step(moves[k], row, col)) return PathCells{};
        path.row[k + 1] = row;
        path.col[k + 1] = col;
    }
    path.count = static_cast<int>(moves.size()) + 1;
    return path;
}

}  // namespace shape_detail

// True for a move string of 1 to 7 moves whose path visits no cell twice and fits in
// five rows and five columns.
constexpr bool fitsTemplate(std::string_view moves) {
    const shape_detail::PathCells path = shape_detail::cellsOf(moves);
    if (path.count == 0) return false;
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    for (int k = 0; k < path.count; ++k) {
        for (int m = 0; m < k; ++m)
            if (path.row[k] == path.row[m] && path.col[k] == path.col[m]) return false;
        minRow = std::min(minRow, path.row[k]);
        maxRow = std::max(maxRow, path.row[k]);
        minCol = std::min(minCol, path.col[k]);
        maxCol = std::max(maxCol, path.col[k]);
    }
    return maxRow - minRow < 5 && maxCol - minCol < 5;
}

// The picture of a move string; one that does not fit the template is refused (at
// compile time, that is a build error).
constexpr ShapePicture drawShape(std::string_view moves) {
    if (!fitsTemplate(moves)) throw std::invalid_argument("move string does not fit the path template");
    const shape_detail::PathCells path = shape_detail::cellsOf(moves);
    int maxRow = 0, maxCol = 0;
    for (int k = 0; k < path.count; ++k) {
        maxRow = std::max(maxRow, path.row[k]);
        maxCol = std::max(maxCol, path.col[k]);
    }
    std::array<std::array<char, 7>, 5> rows{};
    for (auto& row : rows) row = {'+', ' ', ' ', ' ', ' ', ' ', '+'};
    // Shifted so that the lowest row is template row 6 (index 4 here) and the rightmost
    // column is column 6 (index 5).
    for (int k = 0; k < path.count; ++k) rows[path.row[k] - maxRow + 4][path.col[k] - maxCol + 5] = static_cast<char>('1' + k);
    ShapePicture picture;
    for (std::size_t r = 0; r < 5; ++r) picture[r] = std::string_view(rows[r].data(), 7);
    return picture;
}

template <std::size_t N>
constexpr std::array<ShapePicture, N> drawShapes(const std::array<std::string_view, N>& moves) {
    std::array<ShapePicture, N> pictures;
    for (std::size_t n = 0; n < N; ++n) pictures[n] = drawShape(moves[n]);
    return pictures;
}

// True when every move string has exactly moveCount moves.
template <std::size_t N>
constexpr bool allHaveMoves(const std::array<std::string_view, N>& moves, std::size_t moveCount) {
    for (std::string_view m : moves)
        if (m.size() != moveCount) return false;
    return true;
}
