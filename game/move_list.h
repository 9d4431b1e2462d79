#pragma once
// The moves of a grid as a list, in the order they are shown: longest words first, then
// by the marked word's bytes, then by the new letter's row and column.

#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "game/move_generator.h"
#include "lexicon/word_index.h"

namespace game {

std::vector<Move> findMoves(const Grid& grid, const lexicon::WordIndex& index, const PlayedWords& played = {});

// Puts moves of the grid into list order.
void sortForListing(const Grid& grid, std::vector<Move>& moves);

}  // namespace game
