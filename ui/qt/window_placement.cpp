#include "ui/qt/window_placement.h"

#include <algorithm>

namespace {

// The start of a span of the given length moved just enough to lie in [low, high).
int fitSpan(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

QPoint placeWithin(const QRect& frame, const QRect& available) {
    return {fitSpan(frame.x(), frame.width(), available.x(), available.x() + available.width()),
            fitSpan(frame.y(), frame.height(), available.y(), available.y() + available.height())};
}
