/*
 * Puts a game record into text: turnText names the player to move, the winner and margin, or a
 * draw; statusText lists the grid rows, each player's name and score, and ends with turnText.
 */
#include "play/game_text.h"

#include "game/record_file.h"
#include "game/rules.h"

std::string turnText(const game::GameRecord& record) {
    const game::Position& position = record.current();
    if (!position.isOver()) return "To move: " + record.names()[static_cast<std::size_t>(position.toMove())];
    const game::GameResult result = game::resultOf(position);
    // No winner in the result means a draw.
    if (!result.winner) return "Game over: a draw";
    return "Game over: " + record.names()[static_cast<std::size_t>(*result.winner)] + " wins by " +
           std::to_string(result.margin);
}

std::string statusText(const game::GameRecord& record) {
    const game::Position& position = record.current();
    std::string text;
    std::string rows = game::positionRows(position.grid());
    // positionRows separates rows with '/', and each becomes a line break.
    for (char& c : rows)
        if (c == '/') c = '\n';
    text += rows + '\n';
    for (int p = 0; p < game::kPlayers; ++p)
        text += record.names()[static_cast<std::size_t>(p)] + '\t' + std::to_string(position.score(p)) + '\n';
    text += turnText(record) + '\n';
    return text;
}
