#pragma once
// Where a window goes on a screen that may be smaller than the one it was designed on.

#include <QPoint>
#include <QRect>

// The top-left corner for a window frame designed at frame.topLeft(): that place itself when
// the frame fits inside the available area, otherwise the nearest place that fits. A frame
// larger than the area keeps its top-left corner, and so its title bar, on the area.
QPoint placeWithin(const QRect& frame, const QRect& available);
