#pragma once
// Every move a position allows: each empty cell, each letter А to Я put into it, and
// each path of distinct, orthogonally adjacent cells through it, all its other cells
// letters, that reads a word of the index.

#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "lexicon/word_index.h"

namespace game {

using lexicon::WordIndex;
using lexicon::letterByte;
using lexicon::letterNumber;

// One move for each distinct (marked word, cell of the new letter), in listedBefore
// order. Of the paths that make the same move, the one that comes first in reading order
// of its cells' (row, column) pairs is kept. Blocked cells take part in no word; a grid
// without an empty cell next to a letter has no moves.
std::vector<Move> findMoves(const Grid& grid, const WordIndex& index);

}  // namespace game
