#pragma once
// A move as text, for display and files. The word is read on the grid the move is played
// on (before the new letter is in it). A move's line holds the marked word (the new letter
// in lower case), the new letter's cell and the path's cells in reading order, separated
// by tabs; a cell is its row and column, 1 to 5, joined by a comma, and the path's cells
// are separated by blanks:
//   КОт<TAB>3,4<TAB>3,2 3,3 3,4

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "platform/reason.h"

namespace game {

// In Windows-1251, as the grid is.
std::string wordOf(const Grid& before, const Move& move);
std::string markedWord(const Grid& before, const Move& move);

std::string cellText(Cell cell);
std::string pathText(const Path& path);
std::string moveLine(const Grid& before, const Move& move);

// For messages: the text in double quotes, then the rest. The text comes from outside (a
// file, a typed turn): control characters and bytes that are not UTF-8 are shown escaped
// (shownText), and a text past kLongestQuoted characters is cut.
inline constexpr std::size_t kLongestQuoted = 120;
// The text quoted, escaped and cut as faults show it, first in a reason whose pattern goes on
// with rest (%2 on for the values given).
Reason quoted(std::string_view text, std::string_view rest, std::vector<std::string> values = {});

// "3,5" -> the cell; nothing unless both are 1 to 5 and nothing else is there.
std::optional<Cell> parseCell(std::string_view text);
// "4,1 4,2 3,2" -> the cells; nothing for a malformed cell or more than 25 cells.
std::optional<std::vector<Cell>> parseCells(std::string_view text);

}  // namespace game
