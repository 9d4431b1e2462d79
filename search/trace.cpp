#include "search/trace.h"

#include <algorithm>

#include "board/state.h"

namespace {

// steps holds entries 1 to 7 (index 0 unused): no step count may read past it.
int usableSteps(const State& s) { return std::clamp(s.stepCount, 0, static_cast<int>(s.steps.size()) - 1); }

bool insidePlayableArea(int row, int col) { return row >= 2 && row <= 6 && col >= 2 && col <= 6; }

struct Neighbour {
    int dRow, dCol, direction;
};
// Probe order when following the digits: up, down, right, left.
constexpr Neighbour kProbeOrder[] = {{-1, 0, 1}, {1, 0, 3}, {0, 1, 2}, {0, -1, 4}};

void move(int& row, int& col, int direction) {
    switch (direction) {
        case 1: --row; break;
        case 2: ++col; break;
        case 3: ++row; break;
        case 4: --col; break;
        default: break;
    }
}

// Finds digit 1 of the template; the last one found wins.
void findOrigin(State& s) {
    for (int r = 2; r <= 7; ++r)
        for (int c = 2; c <= 7; ++c)
            if (s.PathTemplate.cell(r, c) == '1') {
                s.originRow = r;
                s.originCol = c;
            }
}

// Walks from digit 1 along the digits, recording each step's direction. A step whose
// next digit is not beside the walk keeps its earlier direction and the walk stays put.
void deriveSteps(State& s) {
    const int stepTotal = usableSteps(s);
    for (int k = 1; k <= stepTotal; ++k) {
        const char next = static_cast<char>('0' + k + 1);
        for (const Neighbour& n : kProbeOrder) {
            if (s.PathTemplate.cell(s.originRow + n.dRow, s.originCol + n.dCol) == next) {
                s.steps[k] = n.direction;
                s.originRow += n.dRow;
                s.originCol += n.dCol;
                break;
            }
        }
    }
}

}  // namespace

void traceShape(State& s) {
    findOrigin(s);
    deriveSteps(s);
    s.anchorRow = s.sweepRow;
    s.anchorCol = s.sweepCol;
    vvod_(s);
}

void vvod_(State& s) {
    s.blankCount = 0;
    s.borderHit = false;
    const char first = s.Board.cell(s.anchorRow, s.anchorCol);
    s.pattern = std::string_view(&first, 1);
    if (first == ' ') s.blankCount = 1;

    const int stepTotal = usableSteps(s);
    for (int k = 1; k <= stepTotal; ++k) {
        move(s.anchorRow, s.anchorCol, s.steps[k]);
        // Outside the playable area nothing is read; the walk goes on from there, and the
        // pattern comes out too short to be accepted.
        if (!insidePlayableArea(s.anchorRow, s.anchorCol)) continue;
        const char c = s.Board.cell(s.anchorRow, s.anchorCol);
        s.pattern.append(c);
        if (c == ' ') ++s.blankCount;
        if (c == '+') s.borderHit = true;
    }

    const bool accepted = static_cast<int>(s.pattern.length()) == s.pathLength && s.blankCount == 1 && !s.borderHit;
    // A pattern that arrives when the list is full is dropped: the matching never looks
    // that far down the list anyway.
    if (accepted && s.PatternList.contains(s.patternCount + 1)) {
        ++s.patternCount;
        s.PatternList[s.patternCount] = s.pattern;
    }
}
