#pragma once
// Reading and writing the path template's rows as plain texts, for the search tests.

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "search/shape_picture.h"

using Rows = std::vector<std::string>;

// Rows first to last of a grid, each as far as its length goes.
inline Rows gridRows(const Grid7& grid, int first = 1, int last = 7) {
    Rows rows;
    for (int r = first; r <= last; ++r) rows.push_back(grid.row(r).str());
    return rows;
}

inline Rows innerRows(const State& s) { return gridRows(s.PathTemplate, 2, 6); }

inline Rows pictureRows(const ShapePicture& picture) {
    Rows rows;
    for (const Row7& row : picture) rows.push_back(row.str());
    return rows;
}

inline void setInnerRows(State& s, const Rows& rows) {
    for (int r = 2; r <= 6; ++r) s.PathTemplate.row(r) = rows[static_cast<std::size_t>(r - 2)];
}

// Draws a move string into template rows 2 to 6, in its base orientation.
inline void putShape(State& s, std::string_view moves) { setInnerRows(s, pictureRows(drawShape(moves))); }
