#pragma once
// The order the look-ahead tries moves in. Alpha-beta cuts the most when the best move comes
// first: the table's move (from an earlier search of the position) first, then longer words
// first; at the root, the order the previous depth left (history of the previous iteration).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "analysis/table.h"
#include "game/move.h"

namespace analysis {

// The root's moves: the listed moves without repeats of one game move, for each listed move
// the place of its first copy among them, and the order the first depth tries them in
// (longer words first when ordering, equal lengths in list order).
struct RootMoves {
    std::vector<game::Move> unique;
    std::vector<std::size_t> of;
    std::vector<std::size_t> order;
};

RootMoves rootMoves(const std::vector<game::Move>& listed, bool ordering);

// The moves in the order they are tried: longer words first, equal lengths in list order,
// and the table's move, if the entry holds one of them, in front of all.
void orderMoves(const std::vector<game::Move>& listed, const Table::Entry* entry, std::vector<game::Move>& tried);

// The longest of the tried moves that a move leaves standing, in another cell with another
// word: a bound on the reply it allows. 0 if none.
inline int standingReply(const std::vector<game::Move>& tried, const game::Move& move) {
    // The moves come longest first, but for the table's move put in front.
    int longest = 0;
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const game::Move& other = tried[i];
        if (other.cell == move.cell || other.word == move.word) continue;
        longest = std::max(longest, other.length());
        if (i > 0) break;
    }
    return longest;
}

}  // namespace analysis
