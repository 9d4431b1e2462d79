#pragma once
// What the look-ahead keeps for each ply of the line it is searching: the ply's moves, the
// played words that still count, and what its moves found out for the ply below. One
// array of them, a ply each, so that the lists keep their memory from one position to the
// next.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/live_words.h"
#include "game/grid.h"
#include "game/move.h"

namespace analysis {

// A search never goes deeper than a move per cell and the passes that end the game.
inline constexpr std::size_t kPlies = game::kCells + 3;

// A position's value for the player to move.
struct Result {
    int value = 0;
    bool complete = false;  // no line was cut by the depth: the value holds at any depth
};

// The move that led to a ply: its cell and word.
struct Step {
    std::uint8_t cell = 0;
    std::uint32_t word = 0;
};

// For the moves of a ply with one letter in one cell: the two longest moves that letter
// adds, with different words (length 0: none).
struct NewLongest {
    std::uint8_t cell = 0;
    char letter = 0;
    std::array<int, 2> length{};
    std::array<std::uint32_t, 2> word{};
};

// For the moves of a ply with one letter in one cell: the moves through that cell the
// letter adds, whichever word it made, as a range of the ply's newMovesFound.
struct NewMoves {
    std::uint8_t cell = 0;
    char letter = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Ply {
    std::vector<game::Move> listed;  // the moves, cell after cell
    std::vector<game::Move> tried;   // the same in the order they are tried
    LiveWords live;                  // the played words that could still be read again
    Step last;                       // the move that led here
    // Shared by the moves of this ply that put the same letter in the same cell: what the
    // ply below finds through that letter.
    std::vector<NewLongest> newLongest;
    std::vector<NewMoves> newMoves;
    std::vector<game::Move> newMovesFound;  // cell after cell within each range
    // The positions this ply's moves left so far, with the longest word that left each.
    std::vector<std::pair<std::uint64_t, int>> left;
};

}  // namespace analysis
