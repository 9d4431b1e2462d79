#pragma once
// The look-ahead's values beside the moves listed in the game window. The list may hold
// only the moves through the opponent's typed cell, and one game move may be listed more
// than once (by different paths); the ranking covers every legal move of the position.

#include <optional>
#include <vector>

#include "analysis/lookahead.h"
#include "game/move.h"

// One listed row: its value for the player to move, if the ranking has its move, and
// whether it is the best move of the list.
struct ListedValue {
    std::optional<int> value;
    bool best = false;
    friend bool operator==(const ListedValue&, const ListedValue&) = default;
};

// The values of the listed moves, row for row. The best is the listed move that the
// ranking puts first among those listed; every row of that same game move is marked.
std::vector<ListedValue> valuesOfListed(const std::vector<game::Move>& listed,
                                        const std::vector<analysis::MoveValue>& ranked);
