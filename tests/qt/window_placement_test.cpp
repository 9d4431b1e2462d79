// Placing a window on a screen smaller than the one it was designed on.

#include <gtest/gtest.h>

#include "ui/qt/window_placement.h"

namespace {

TEST(WindowPlacement, KeepsTheDesignedPlaceWhenItFitsAndOtherwiseMovesJustEnough) {
    struct Case {
        const char* name;
        QRect frame;
        QRect available;
        QPoint expected;
    };
    // Worked examples: octoseek's frame ends at y 559 + 392 = 951, which is more than 728, so it
    // moves up to 728 − 392 = 336. Gridsolve's frame ends at x 618 + 610 = 1228, which is more
    // than 1024, so it moves left to 1024 − 610 = 414. On the screen to the left, the right edge
    // is 0, giving 0 − 378 = −378.
    const QRect octoseek(839, 559, 378, 392), gridsolve(618, 0, 610, 537);
    const Case cases[] = {
        {"octoseek on a large screen", octoseek, QRect(0, 0, 1920, 1080), QPoint(839, 559)},
        {"octoseek above a panel of 1366 by 768", octoseek, QRect(0, 0, 1366, 728), QPoint(839, 336)},
        {"gridsolve on 1024 by 600", gridsolve, QRect(0, 0, 1024, 600), QPoint(414, 0)},
        {"a panel at the top", gridsolve, QRect(0, 32, 1920, 1048), QPoint(618, 32)},
        {"a second screen to the left", octoseek, QRect(-1280, 0, 1280, 1024), QPoint(-378, 559)},
        {"larger than the screen", gridsolve, QRect(0, 0, 600, 400), QPoint(0, 0)},
        {"an exact fit", QRect(10, 10, 100, 50), QRect(10, 10, 100, 50), QPoint(10, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint place = placeWithin(c.frame, c.available);
        EXPECT_EQ(place, c.expected);
        // A frame larger than the available area cannot be contained in it. Such cases check only
        // the expected corner.
        if (c.frame.width() <= c.available.width() && c.frame.height() <= c.available.height()) {
            EXPECT_TRUE(c.available.contains(QRect(place, c.frame.size())));
        }
    }
}

}  // namespace
