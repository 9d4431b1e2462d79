#include "game/record.h"

namespace game {

GameRecord::GameRecord(Position start, std::array<std::string, kPlayers> names)
    : start_(std::move(start)), current_(start_), names_(std::move(names)) {}

void GameRecord::add(Turn turn) {
    turns_.resize(cursor_);
    turns_.push_back(turn);
    ++cursor_;
    if (turn.move) current_.play(*turn.move);
    else current_.pass();
}

void GameRecord::play(const Move& move) { add(Turn{move}); }
void GameRecord::pass() { add(Turn{}); }

bool GameRecord::undo() {
    if (!canUndo()) return false;
    current_ = positionAfter(--cursor_);
    return true;
}

bool GameRecord::redo() {
    if (!canRedo()) return false;
    const Turn& turn = turns_[cursor_++];
    if (turn.move) current_.play(*turn.move);
    else current_.pass();
    return true;
}

Position GameRecord::positionAfter(std::size_t n) const {
    Position position = start_;
    for (std::size_t i = 0; i < n && i < turns_.size(); ++i) {
        if (turns_[i].move) position.play(*turns_[i].move);
        else position.pass();
    }
    return position;
}

}  // namespace game
