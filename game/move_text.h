#pragma once
// A move as one line of text: the marked word, the new letter's cell and the path's
// cells in reading order, separated by tabs. A cell is written as its row and column,
// 1 to 5, joined by a comma; the path's cells are separated by blanks.
//   КОт<TAB>3,4<TAB>3,2 3,3 3,4

#include <string>

#include "game/move.h"

namespace game {

std::string cellText(Cell cell);
// In Windows-1251, as the word is.
std::string moveLine(const Move& move);

}  // namespace game
