/*
 * Decides from the seats and the pause flag what the window works on and how far undo and redo go.
 * work() picks Computer only when a computer is to move and play is not paused. The undo and redo
 * counts walk turn by turn until a person is to move.
 */
#include "play/game_players.h"

void GamePlayers::setSeat(int player, Seat seat) {
    seats_[static_cast<std::size_t>(player)] = seat;
    paused_ = false;
}

GameWork GamePlayers::work(const game::GameRecord& record) const {
    const game::Position& position = record.current();
    if (position.isOver()) return GameWork::Nothing;
    if (isComputer(position.toMove()) && !paused_) return GameWork::Computer;
    return GameWork::Values;
}

std::size_t GamePlayers::turnsToUndo(const game::GameRecord& record) const {
    if (!anyPerson()) return record.canUndo() ? 1 : 0;
    for (std::size_t back = 1; back <= record.played(); ++back)
        if (!isComputer(record.positionAfter(record.played() - back).toMove())) return back;
    return 0;
}

std::size_t GamePlayers::turnsToRedo(const game::GameRecord& record) const {
    const std::size_t undone = record.turns().size() - record.played();
    if (undone == 0) return 0;
    if (!anyPerson()) return 1;
    for (std::size_t forward = 1; forward <= undone; ++forward) {
        const game::Position after = record.positionAfter(record.played() + forward);
        // A finished game also stops redo.
        if (after.isOver() || !isComputer(after.toMove())) return forward;
    }
    return undone;
}
