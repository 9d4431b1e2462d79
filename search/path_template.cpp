#include "search/path_template.h"

#include <string_view>

#include "state/state.h"

namespace {

// The template cell that orientation o reads for target cell (i, j); each of the eight
// maps the border onto the border and the inner cells onto the inner cells.
// An orientation outside 1 to 8 reads nothing and leaves the target as it was.
inline void copyOriented(const CharGrid& from, CharGrid& to, int o, int i, int j) {
    switch (o) {
        case 1: to[i][j] = from[i][j]; break;              // identity
        case 2: to[i][j] = from[j][i]; break;              // transpose
        case 3: to[i][j] = from[8 - j][i]; break;          // quarter turn clockwise
        case 4: to[i][j] = from[j][8 - i]; break;          // quarter turn anticlockwise
        case 5: to[i][j] = from[8 - j][8 - i]; break;      // reflection in the anti-diagonal
        case 6: to[i][j] = from[8 - i][j]; break;          // upside down
        case 7: to[i][j] = from[i][8 - j]; break;          // mirrored left to right
        case 8: to[i][j] = from[8 - i][8 - j]; break;      // half turn
        default: break;
    }
}

}  // namespace

void krutim(State& s) {
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 7; ++c) s.sweep.templateCopy[r][c] = s.PathTemplate.cell(r, c);
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) copyOriented(s.sweep.templateCopy, s.sweep.orientedCopy, s.sweep.orientation, i, j);
    for (int i = 1; i <= 7; ++i) s.PathTemplate.row(i) = std::string_view(&s.sweep.orientedCopy[i][1], 7);
}
