/*
 * Counts down each move from a start time. It keeps the seconds used before the last resume and,
 * while paused, a frozen remainder. left() combines these, and thinkingTime() takes a safety
 * margin off the result.
 */
#include "play/move_clock.h"

#include <algorithm>

namespace {

// The computer leaves a tenth of its time, and half a second at least, for its move to arrive.
constexpr double kMarginShare = 0.1;
constexpr double kLeastMargin = 0.5;
constexpr double kLeastThinking = 0.05;

}  // namespace

MoveClock::MoveClock(Source now) : now_(now ? std::move(now) : Source([] { return std::chrono::steady_clock::now(); })) {}

double MoveClock::since(Time start) const { return std::chrono::duration<double>(now_() - start).count(); }

void MoveClock::start(std::optional<int> seconds) {
    limit_ = seconds;
    started_ = now_();
    usedBefore_ = 0;
    pausedLeft_.reset();
}

void MoveClock::pause() {
    if (on() && !paused()) pausedLeft_ = left();
}

void MoveClock::resume() {
    if (!paused()) return;
    // Example: with a 30-second limit and 12 seconds left at the pause, 18 count as used, and
    // counting restarts from now.
    usedBefore_ = *limit_ - *pausedLeft_;
    started_ = now_();
    pausedLeft_.reset();
}

std::optional<double> MoveClock::left() const {
    if (!on()) return std::nullopt;
    if (paused()) return pausedLeft_;
    return std::max(0.0, *limit_ - usedBefore_ - since(started_));
}

std::optional<double> MoveClock::thinkingTime() const {
    if (!on()) return std::nullopt;
    // A 30-second limit gives a 3-second margin, while a 3-second limit takes the 0.5-second
    // floor. Thinking time never drops below 0.05 seconds, even once the clock has run out.
    const double margin = std::max(kLeastMargin, kMarginShare * *limit_);
    return std::max(kLeastThinking, *left() - margin);
}
