#pragma once
// The state of the sweep (search/sweep.cpp, search/catalogues.cpp, search/path_template.cpp)
// and of the tracing of a placed template into patterns (search/trace.cpp).

#include <array>

#include "platform/short_string.h"

// One 7 by 7 grid of single characters, indexed [row][column] from 1 (index 0 unused).
using CharGrid = std::array<std::array<char, 8>, 8>;

struct SweepState {
    // The per-length parameters pered sets.
    int pathLength = 0, shapeCount = 0, stepCount = 0, patternScanLimit = 0;
    int sweepRow = 1, sweepCol = 1;
    int shapeIndex = 0;
    bool sevenMode = false;
    // The template's orientation, and krutim's copies of it.
    int orientation = 1;
    CharGrid templateCopy{};
    CharGrid orientedCopy{};
};

struct TracingState {
    int originRow = 0, originCol = 0;
    std::array<int, 8> steps{};  // entries 1 to stepCount: 1 up, 2 right, 3 down, 4 left
    int anchorRow = 0, anchorCol = 0;
    Word8 pattern;
    int blankCount = 0;
    bool borderHit = false;
    int patternCount = 0;
};
