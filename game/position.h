#pragma once
// A position of the game: the grid, the words played so far (the start word among them),
// the player to move, both scores and how many passes were just made in a row. The game
// is over when the grid is full or both players have passed one after the other.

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

    // A key of the whole position (grid, played words, player to move, a pass just made),
    // equal for equal positions whatever the order the words were played in.
    std::uint64_t key() const;

    // Plays a legal move (rules.h) for the player to move.
    void play(const Move& move);
    void pass();

    friend bool operator==(const Position&, const Position&) = default;

private:
    Grid grid_;
    std::vector<std::string> played_;
    std::array<int, kPlayers> scores_{};
    int toMove_ = 0;
    int passes_ = 0;
};

// The played words that the index knows, as the generator skips them.
PlayedWords playedIn(const Position& position, const lexicon::WordIndex& index);

// The number of a word in the index, or kNoWord.
std::uint32_t wordNumber(const lexicon::WordIndex& index, std::string_view word);

// The parts of a position's key, for a search that keeps its key as it plays and takes
// back moves: XOR them in and out.
namespace zobrist {
std::uint64_t cell(int cell, char letter);
std::uint64_t word(std::string_view word);
inline constexpr std::uint64_t kSecondToMove = 0x9E3779B97F4A7C15ULL;
inline constexpr std::uint64_t kAfterPass = 0xD1B54A32D192ED03ULL;
}  // namespace zobrist

}  // namespace game
