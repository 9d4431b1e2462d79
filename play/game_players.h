#pragma once
// Who plays each side of a game in the windows: a person at the keyboard, or the computer
// at one of its levels. The game file keeps only the names; this is the window's choice.
// It decides what the window works on (the values of the listed moves, or the computer's
// move) and how far undo and redo go, so that a person is to move again afterwards.

#include <array>
#include <cstddef>
#include <optional>

#include "game/record.h"
#include "players/player.h"

using game::Seat;

// What the window should be working on in the background.
enum class GameWork {
    Nothing,   // no game, or the game is over
    Values,    // the values of the moves listed for a person
    Computer,  // the computer's choice of its move
};

class GamePlayers {
public:
    Seat seat(int player) const { return seats_[static_cast<std::size_t>(player)]; }
    // A new choice for a side also lets a paused game go on.
    void setSeat(int player, Seat seat);
    bool isComputer(int player) const { return seat(player).has_value(); }
    bool anyPerson() const { return !isComputer(0) || !isComputer(1); }

    // Between two computers the game plays itself; stopping one or taking a turn back pauses
    // it until it is told to go on.
    bool paused() const { return paused_; }
    void pause() { paused_ = !anyPerson(); }
    // The computer's move could not be saved: it waits, against a person too, until it is
    // told to go on (and tries again) or the game changes otherwise.
    void halt() { paused_ = true; }
    void goOn() { paused_ = false; }

    // With the record's current position shown (not an earlier one).
    GameWork work(const game::GameRecord& record) const;

    // The turns undo takes back: back to the last position where a person is to move, so
    // against the computer its answer and the person's move go together; between two
    // computers one turn. 0 when no turn leads back to a person.
    std::size_t turnsToUndo(const game::GameRecord& record) const;
    // The same forward, for redo: up to the next position where a person is to move, or
    // as far as the undone turns go.
    std::size_t turnsToRedo(const game::GameRecord& record) const;

private:
    std::array<Seat, 2> seats_{};
    bool paused_ = false;
};
