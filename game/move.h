#pragma once
// One move: the word a new letter makes, where the letter goes and the path that reads
// the word.

#include <string>
#include <vector>

#include "game/grid.h"

namespace game {

struct Move {
    std::string word;         // Windows-1251, the new letter in lower case
    char letter = ' ';        // the new letter, upper case
    Cell cell;                // where the new letter goes
    std::vector<Cell> path;   // the word's cells in reading order; cell is one of them

    friend bool operator==(const Move&, const Move&) = default;
};

// The order moves are listed in: longest words first, then by the marked word's bytes,
// then by the new letter's row and column.
bool listedBefore(const Move& a, const Move& b);

}  // namespace game
