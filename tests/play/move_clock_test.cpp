// The clock of a game's moves, driven by a time source of the test's own.

#include <gtest/gtest.h>

#include "play/move_clock.h"

namespace {

TEST(MoveClock, CountsDownForAMoveHoldsWhenPausedAndLeavesTheComputerAMargin) {
    MoveClock::Time now{};
    MoveClock clock([&] { return now; });
    EXPECT_FALSE(clock.on());
    EXPECT_FALSE(clock.left());
    EXPECT_FALSE(clock.thinkingTime());
    clock.start(30);
    now += std::chrono::milliseconds(2500);
    EXPECT_EQ(clock.left(), 27.5);
    EXPECT_EQ(clock.thinkingTime(), 24.5);  // a tenth of the time left for the move to arrive
    clock.pause();
    now += std::chrono::seconds(100);
    EXPECT_EQ(clock.left(), 27.5);
    clock.resume();
    now += std::chrono::milliseconds(27400);
    EXPECT_FALSE(clock.expired());
    EXPECT_EQ(clock.thinkingTime(), 0.05);  // short of time, the computer still gets a glance
    now += std::chrono::milliseconds(100);
    EXPECT_TRUE(clock.expired());
    EXPECT_EQ(clock.left(), 0.0);
    clock.start(5);
    EXPECT_EQ(clock.left(), 5.0);
    EXPECT_EQ(clock.thinkingTime(), 4.5);  // half a second at least
    clock.stop();
    EXPECT_FALSE(clock.expired());
}

}  // namespace
