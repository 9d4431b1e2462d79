/*
 * Turns go out through one atomic counter, so members take them in list order without locking,
 * while a mutex lets only one done call run at a time.
 */
#include "workers/review_turns.h"

#include <atomic>
#include <mutex>

namespace workers {

void reviewTurns(Team& team, const std::vector<analysis::PlayedTurn>& turns, const std::vector<std::size_t>& which,
                 const analysis::Limits& limits, const std::function<void(const analysis::TurnReview&)>& done) {
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    const auto cut = [&] { return limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed); };
    team.together([&](int, analysis::Lookahead& own) {
        // Each fetch_add hands out a distinct place in which, so no turn is reviewed twice; the
        // stop flag is read before a turn is taken.
        for (std::size_t n; !cut() && (n = next.fetch_add(1)) < which.size();) {
            const analysis::PlayedTurn& played = turns[which[n]];
            const analysis::TurnReview review = analysis::reviewTurn(own, played.before, played.turn, which[n], limits);
            // Read again after the review, so a turn the stop flag cut short is dropped instead of
            // reported.
            if (cut()) return;
            const std::lock_guard lock(mutex);
            done(review);
        }
    });
}

}  // namespace workers
