#pragma once
// The clock of a game with a time for each move: it counts down for the player to move, and
// starts anew for each move. It only keeps time; what happens when it runs out (the turn is a
// pass) is its owner's. The time comes from a source the owner gives, which a test drives.

#include <chrono>
#include <functional>
#include <optional>

class MoveClock {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Source = std::function<Time()>;

    // Without a source the clock reads the steady clock.
    explicit MoveClock(Source now = {});

    // The whole time for a move, counting from now; off with nothing.
    void start(std::optional<int> seconds);
    void stop() { limit_.reset(); }
    // Holds the time left, and goes on from it.
    void pause();
    void resume();

    bool on() const { return limit_.has_value(); }
    bool paused() const { return pausedLeft_.has_value(); }
    // Seconds left, 0 once run out; nothing when off.
    std::optional<double> left() const;
    bool expired() const { return on() && *left() <= 0; }
    // What the computer may think of its move: the time left, less a margin for its move to
    // reach the game before the clock runs out; nothing when off.
    std::optional<double> thinkingTime() const;

private:
    double since(Time start) const;

    Source now_;
    std::optional<int> limit_;
    Time started_{};
    std::optional<double> pausedLeft_;
    double usedBefore_ = 0;  // seconds used before the last resume
};
