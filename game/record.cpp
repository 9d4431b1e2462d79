/*
 * Keeps a game's turns in a list with a cursor. add cuts the list at the cursor before it appends,
 * so a turn played after an undo drops the undone turns. undo rebuilds current_ from start_ by
 * replaying the turns still in force, and redo applies the next turn to current_.
 */
#include "game/record.h"

namespace game {

GameRecord::GameRecord(Position start, std::array<std::string, kPlayers> names)
    : start_(std::move(start)), current_(start_), names_(std::move(names)) {}

void GameRecord::apply(Position& position, const Turn& turn) {
    if (turn.move)
        position.play(*turn.move);
    else
        position.pass();
}

void GameRecord::add(Turn turn) {
    // Drops any undone turns past the cursor before the new turn is appended.
    turns_.resize(cursor_);
    turns_.push_back(turn);
    ++cursor_;
    apply(current_, turn);
}

void GameRecord::play(const Move& move) { add(Turn{move}); }
void GameRecord::pass() { add(Turn{}); }
void GameRecord::timeUp() { add(Turn{std::nullopt, true}); }

bool GameRecord::undo() {
    if (!canUndo()) return false;
    // Rebuilt from the start by replaying the remaining turns, rather than taken back on current_.
    current_ = positionAfter(--cursor_);
    return true;
}

bool GameRecord::redo() {
    if (!canRedo()) return false;
    apply(current_, turns_[cursor_++]);
    return true;
}

Position GameRecord::positionAfter(std::size_t n) const {
    Position position = start_;
    // An n past the list's end stops at the last turn.
    for (std::size_t i = 0; i < n && i < turns_.size(); ++i) apply(position, turns_[i]);
    return position;
}

}  // namespace game
