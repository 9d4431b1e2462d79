#pragma once
// A ply's moves, cell after cell, each game move once. At the root the generator finds them
// in every empty cell; below it they come from the parent's: a move fills one cell, so the
// parent's moves in other cells stay, but for the word just played, and the new letter adds
// only words through its own cell. Those are found by the walks from the letter, once for
// every word that letter makes in that cell: siblings that differ only in the word leave the
// same grid.

#include <vector>

#include "analysis/ply.h"
#include "analysis/word_walks.h"
#include "game/grid.h"
#include "game/move.h"

namespace analysis {

// Every move of the grid, by the generator.
void listMoves(const Words& words, const game::Grid& grid, Ply& here);

// The moves of the grid a move of the parent left (here.last), from the parent's moves; the
// new letter's are kept in the parent for its other moves with that letter in that cell.
// `walked` is room for the walk's moves before they are sorted.
void listMovesFromParent(const Words& words, const game::Grid& grid, Ply& parent, Ply& here,
                         std::vector<game::Move>& walked);

}  // namespace analysis
