/*
 * Turns the look-ahead's values into a review of each turn and sums the reviews per player.
 * reviewTurn asks valueTurn for the played and best values in the position before the turn. It
 * then derives the loss, its label and the first player's projected lead both ways. playedTurns
 * pairs each recorded turn with its position, and summarize adds the reviews up by player.
 */
#include "analysis/review.h"

#include <algorithm>

namespace analysis {

Label labelOf(int loss) {
    if (loss <= 0) return Label::Best;
    if (loss <= 2) return Label::Inaccuracy;
    if (loss <= 5) return Label::Mistake;
    return Label::Blunder;
}

std::string_view labelName(Label label) {
    switch (label) {
        case Label::Best: return "best";
        case Label::Inaccuracy: return "inaccuracy";
        case Label::Mistake: return "mistake";
        case Label::Blunder: return "blunder";
    }
    return {};
}

TurnReview reviewTurn(Lookahead& lookahead, const game::Position& before, const game::Turn& turn, std::size_t number,
                      const Limits& limits) {
    TurnReview review;
    review.turn = number;
    review.player = before.toMove();
    review.played = turn.move;
    review.values = lookahead.valueTurn(before, turn.move, limits);
    review.loss = std::max(0, review.values.bestValue - review.values.playedValue);
    review.label = labelOf(review.loss);
    // Values are for the player to move, so the sign turns them to the first player's side: a
    // margin of 2 and a second-player move worth 3 give advantage 2 - 3 = -1.
    const int sign = review.player == 0 ? 1 : -1;
    review.advantage = before.margin() + sign * review.values.playedValue;
    review.bestAdvantage = before.margin() + sign * std::max(review.values.bestValue, review.values.playedValue);
    return review;
}

std::vector<PlayedTurn> playedTurns(const game::GameRecord& record) {
    std::vector<PlayedTurn> turns;
    record.forEachTurn([&](const game::Turn& turn, const game::Position& before) { turns.push_back({before, turn}); });
    return turns;
}

std::array<PlayerReview, game::kPlayers> summarize(const std::vector<TurnReview>& turns) {
    std::array<PlayerReview, game::kPlayers> players{};
    for (const TurnReview& turn : turns) {
        PlayerReview& player = players[static_cast<std::size_t>(turn.player)];
        ++player.turns;
        player.lost += turn.loss;
        ++player.labels[static_cast<std::size_t>(turn.label)];
    }
    return players;
}

}  // namespace analysis
