#pragma once
// A game's review spread over a team: each member takes the next turn no member has taken
// and looks back on it alone, at the turn's own time budget; the table is shared, so that a
// turn finds what the others found of the positions it shares with them.

#include <cstddef>
#include <functional>
#include <vector>

#include "analysis/review.h"
#include "workers/team.h"

namespace workers {

// Reviews the turns numbered in `which` (places in `turns`), calling done with each as it
// ends, one call at a time, in the order they end. A turn the caller's stop flag cut short
// is not reported: a review started again on the turns left gives what one run would.
void reviewTurns(Team& team, const std::vector<analysis::PlayedTurn>& turns, const std::vector<std::size_t>& which,
                 const analysis::Limits& limits, const std::function<void(const analysis::TurnReview&)>& done);

}  // namespace workers
