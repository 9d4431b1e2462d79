#include "players/player.h"

#include <algorithm>
#include <vector>

#include "game/rules.h"

namespace players {

Player::Player(Level level, const lexicon::WordIndex& index, std::uint64_t seed, double seconds, int threads)
    : level_(level), index_(index), random_(seed), seconds_(seconds) {
    if (level_ == Level::Strong) lookahead_ = std::make_unique<workers::Team>(index_, threads);
}

std::optional<game::Move> Player::choose(const game::Position& position, const std::atomic<bool>* stop,
                                         std::function<void(const analysis::Progress&)> progress) {
    if (position.isOver()) return std::nullopt;
    switch (level_) {
    case Level::Beginner: {
        const std::vector<game::Move> moves = game::legalMoves(position, index_);
        if (moves.empty()) return std::nullopt;
        // The shorter words: no longer than the lower median of the lengths. The list
        // runs from the longest word down, so they are its tail.
        std::vector<int> lengths;
        for (const game::Move& move : moves) lengths.push_back(move.length());
        std::sort(lengths.begin(), lengths.end());
        const int median = lengths[(lengths.size() - 1) / 2];
        const auto first = std::find_if(moves.begin(), moves.end(),
                                        [&](const game::Move& m) { return m.length() <= median; });
        const auto count = static_cast<std::uint64_t>(moves.end() - first);
        return *(first + static_cast<std::ptrdiff_t>(random_() % count));
    }
    case Level::Greedy: {
        // The list runs from the longest word down: its first move.
        const std::vector<game::Move> moves = game::legalMoves(position, index_);
        if (moves.empty()) return std::nullopt;
        return moves.front();
    }
    case Level::Strong: {
        analysis::Limits limits;
        limits.seconds = seconds_;
        limits.stop = stop;
        limits.progress = std::move(progress);
        return lookahead_->best(position, limits).move;
    }
    }
    return std::nullopt;
}

}  // namespace players
