#pragma once
// The last ply a search looks at: there only the longest move counts, and it is found
// without listing the moves. The parent's moves in other cells give a bar at once; the new
// letter's two longest words are found once for all the words that letter makes in that
// cell, by the walks from the letter, and a walk that cannot beat the bar is cut short.

#include "analysis/ply.h"
#include "analysis/word_walks.h"
#include "game/grid.h"

namespace analysis {

// The value, one ply from the horizon, of the position a move of the parent left
// (here.last): its longest move's length, or a bound on it outside the window (alpha,
// beta). A position without moves ends the game, and a move into the last empty cell ends
// every line: those values are complete.
Result longestMove(const Words& words, const game::Grid& grid, Ply& parent, const Ply& here, int alpha, int beta);

}  // namespace analysis
