#pragma once
// The record of a game: its start, the players' names, the turns played and a cursor for
// undo and redo. Playing a move or a pass is its only change; undone turns stay for redo
// until the next move or pass replaces them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/house_rules.h"
#include "game/move.h"
#include "game/position.h"
#include "game/seat.h"

namespace game {

// A turn: a move, or a pass when there is none; a pass the clock made when the player ran
// out of time.
struct Turn {
    std::optional<Move> move;
    bool timeUp = false;
    bool isPass() const { return !move; }
    friend bool operator==(const Turn&, const Turn&) = default;
};

class GameRecord {
public:
    explicit GameRecord(Position start = {}, std::array<std::string, kPlayers> names = {"1", "2"});

    const Position& start() const { return start_; }
    const Position& current() const { return current_; }
    const std::array<std::string, kPlayers>& names() const { return names_; }  // UTF-8
    // Who plays each side: a person unless the file says the computer.
    Seat seat(int player) const { return seats_[static_cast<std::size_t>(player)]; }
    void setSeat(int player, Seat seat) { seats_[static_cast<std::size_t>(player)] = seat; }
    // The rules the game is played by, set before its first turn.
    const Rules& rules() const { return rules_; }
    void setRules(const Rules& rules) { rules_ = rules; }
    // Header lines the file had that this program does not know, kept as they were.
    const std::vector<std::string>& otherHeaders() const { return otherHeaders_; }
    void keepHeader(std::string line) { otherHeaders_.push_back(std::move(line)); }

    // The turns in force, then the undone ones.
    const std::vector<Turn>& turns() const { return turns_; }
    std::size_t played() const { return cursor_; }
    bool canUndo() const { return cursor_ > 0; }
    bool canRedo() const { return cursor_ < turns_.size(); }

    // The move must be legal in the current position; the undone turns are dropped.
    void play(const Move& move);
    void pass();
    // The player to move ran out of time: a pass the clock made.
    void timeUp();
    bool undo();
    bool redo();

    // The position after the first n turns (n up to turns().size()).
    Position positionAfter(std::size_t n) const;

    // Calls visit(turn, position) for each turn in force, in order, with the position the
    // turn was played in: what a turn's text is read from.
    template <class Visit>
    void forEachTurn(Visit&& visit) const {
        Position position = start_;
        for (std::size_t i = 0; i < cursor_; ++i) {
            visit(turns_[i], static_cast<const Position&>(position));
            apply(position, turns_[i]);
        }
    }

private:
    static void apply(Position& position, const Turn& turn);
    void add(Turn turn);

    Position start_;
    Position current_;
    std::array<std::string, kPlayers> names_;
    std::array<Seat, kPlayers> seats_{};
    Rules rules_;
    std::vector<std::string> otherHeaders_;
    std::vector<Turn> turns_;
    std::size_t cursor_ = 0;
};

}  // namespace game
