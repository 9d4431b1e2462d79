#pragma once
// A game looked back on, turn by turn: what the turn played was worth at its position, what
// the best move there was worth, the points lost by the difference, and a label for them;
// then each player's turns, points lost and labels in all.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/lookahead.h"
#include "game/position.h"
#include "game/record.h"

namespace analysis {

// By the points a turn lost: 0 best, 1 or 2 an inaccuracy, 3 to 5 a mistake, 6 or more a
// blunder.
enum class Label { Best, Inaccuracy, Mistake, Blunder };
inline constexpr std::size_t kLabels = 4;

Label labelOf(int loss);
std::string_view labelName(Label label);

struct TurnReview {
    std::size_t turn = 0;              // its place in the record, from 0
    int player = 0;                    // who played it
    std::optional<game::Move> played;  // nothing for a pass
    TurnValues values;
    int loss = 0;  // the best value less the value played, never below 0
    Label label = Label::Best;
    // The first player's lead at the end of the game as the look-ahead sees it, after the
    // turn played and after the best move instead: the lead before the turn, plus or minus
    // the value of the move.
    int advantage = 0;
    int bestAdvantage = 0;
};

// Looks back on a turn played in the position.
TurnReview reviewTurn(Lookahead& lookahead, const game::Position& before, const game::Turn& turn, std::size_t number,
                      const Limits& limits);

// The turns of a game, each with the position it was played in, in the record's order.
struct PlayedTurn {
    game::Position before;
    game::Turn turn;
};
std::vector<PlayedTurn> playedTurns(const game::GameRecord& record);

struct PlayerReview {
    int turns = 0;
    int lost = 0;
    std::array<int, kLabels> labels{};  // the turns of each label
};

// Each player's sums over the turns reviewed.
std::array<PlayerReview, game::kPlayers> summarize(const std::vector<TurnReview>& turns);

}  // namespace analysis
