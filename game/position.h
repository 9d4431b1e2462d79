#pragma once
// A position of the game: the grid, the words played so far (the start word among them),
// the player to move, both scores and how many passes were just made in a row. The game
// is over when the grid is full or both players have passed one after the other.
//
// A position plays and takes back turns, keeping its key as it goes, so that a look-ahead
// can walk a game tree on one position.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "game/move_generator.h"
#include "lexicon/word_index.h"

namespace game {

inline constexpr int kPlayers = 2;

class Position {
public:
    Position() = default;
    // A start: the first player to move, no score, the given words played (Windows-1251).
    Position(const Grid& grid, std::vector<std::string> played);

    const Grid& grid() const { return grid_; }
    const std::vector<std::string>& played() const { return played_; }
    bool isPlayed(std::string_view word) const;
    int toMove() const { return toMove_; }
    int score(int player) const { return scores_[static_cast<std::size_t>(player)]; }
    int passes() const { return passes_; }
    bool isOver() const { return grid_.full() || passes_ >= 2; }
    // The first player's score minus the second's.
    int margin() const { return scores_[0] - scores_[1]; }

    // A Zobrist key of the grid, the played words not forgotten (see forget), the player to
    // move and whether a pass was just made: the XOR of a random-looking number for each.
    // Kept up to date as turns are played and taken back. Equal positions that forgot the
    // same words have equal keys, whatever the order the words were played in.
    std::uint64_t key() const { return key_; }

    // Plays a legal move (rules.h) for the player to move.
    void play(const Move& move);
    void pass();
    // Takes back the last move or pass played on this position (there must be one): the
    // words forgotten since come back into the key.
    void unplay();

    // Leaves played()[word] out of the key until the turn played last is taken back (for
    // good when no turn was played). A look-ahead forgets the played words that can never
    // be read again: positions that differ only in them play alike, so one key serves them
    // all. A word is forgotten once at most.
    void forget(std::size_t word);

    // The same game position: the grid, the words in the order played, the scores, the
    // player to move and the passes. How it was reached, and what its key forgot, do not
    // count.
    friend bool operator==(const Position& a, const Position& b) {
        return a.grid_ == b.grid_ && a.played_ == b.played_ && a.scores_ == b.scores_ && a.toMove_ == b.toMove_ &&
               a.passes_ == b.passes_;
    }

private:
    // What a turn changed that unplay cannot read off the position.
    struct Taken {
        std::uint64_t keyBefore = 0;
        int cell = -1;  // the move's cell; -1 for a pass
        int passesBefore = 0;
    };

    Grid grid_;
    std::vector<std::string> played_;
    std::array<int, kPlayers> scores_{};
    int toMove_ = 0;
    int passes_ = 0;
    std::uint64_t key_ = 0;
    std::vector<Taken> taken_;  // the turns played on this position, last at the back
};

// The played words that the index knows, as the generator skips them.
PlayedWords playedIn(const Position& position, const lexicon::WordIndex& index);

// The number of a word in the index, or kNoWord.
std::uint32_t wordNumber(const lexicon::WordIndex& index, std::string_view word);

}  // namespace game
