#pragma once
// The computer players: a beginner that plays a random one of the shorter words, a greedy
// player that takes the longest word, and a strong one that looks ahead within its time.
// Each passes only when no move exists.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "analysis/lookahead.h"
#include "game/move.h"
#include "game/position.h"
#include "game/seat.h"
#include "lexicon/word_index.h"
#include "workers/team.h"

namespace players {

// The levels the game file and the command line name: beginner, greedy, strong.
using Level = game::ComputerLevel;

class Player {
public:
    // The seed makes the beginner's choices repeatable; seconds is the strong player's
    // time for a move, and threads how many threads its look-ahead runs on.
    Player(Level level, const lexicon::WordIndex& index, std::uint64_t seed = 1, double seconds = 2, int threads = 1);

    Level level() const { return level_; }

    // The move to play, or nothing to pass. The stop flag ends a strong player's thinking
    // early; it then plays the best move of its last completed depth. The strong player
    // reports each completed depth with its best move so far.
    std::optional<game::Move> choose(const game::Position& position, const std::atomic<bool>* stop = nullptr,
                                     std::function<void(const analysis::Progress&)> progress = {});

private:
    Level level_;
    const lexicon::WordIndex& index_;
    std::mt19937_64 random_;
    double seconds_;
    std::unique_ptr<workers::Team> lookahead_;
};

}  // namespace players
