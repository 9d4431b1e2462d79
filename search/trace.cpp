#include "search/trace.h"

#include <algorithm>

#include "state/state.h"

namespace {

// steps holds entries 1 to 7 (index 0 unused): no step count may read past it.
int usableSteps(const State& s) { return std::clamp(s.sweep.stepCount, 0, static_cast<int>(s.tracing.steps.size()) - 1); }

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
                s.tracing.originRow = r;
                s.tracing.originCol = c;
            }
}

// Walks from digit 1 along the digits, recording each step's direction. A step whose
// next digit is not beside the walk keeps its earlier direction and the walk stays put.
void deriveSteps(State& s) {
    const int stepTotal = usableSteps(s);
    for (int k = 1; k <= stepTotal; ++k) {
        const char next = static_cast<char>('0' + k + 1);
        for (const Neighbour& n : kProbeOrder) {
            if (s.PathTemplate.cell(s.tracing.originRow + n.dRow, s.tracing.originCol + n.dCol) == next) {
                s.tracing.steps[k] = n.direction;
                s.tracing.originRow += n.dRow;
                s.tracing.originCol += n.dCol;
                break;
            }
        }
    }
}

}  // namespace

void traceShape(State& s) {
    findOrigin(s);
    deriveSteps(s);
    s.tracing.anchorRow = s.sweep.sweepRow;
    s.tracing.anchorCol = s.sweep.sweepCol;
    vvod_(s);
}

void vvod_(State& s) {
    s.tracing.blankCount = 0;
    s.tracing.borderHit = false;
    const char first = s.Board.cell(s.tracing.anchorRow, s.tracing.anchorCol);
    s.tracing.pattern = std::string_view(&first, 1);
    if (first == ' ') s.tracing.blankCount = 1;

    const int stepTotal = usableSteps(s);
    for (int k = 1; k <= stepTotal; ++k) {
        move(s.tracing.anchorRow, s.tracing.anchorCol, s.tracing.steps[k]);
        // Outside the playable area nothing is read; the walk goes on from there, and the
        // pattern comes out too short to be accepted.
        if (!insidePlayableArea(s.tracing.anchorRow, s.tracing.anchorCol)) continue;
        const char c = s.Board.cell(s.tracing.anchorRow, s.tracing.anchorCol);
        s.tracing.pattern.append(c);
        if (c == ' ') ++s.tracing.blankCount;
        if (c == '+') s.tracing.borderHit = true;
    }

    const bool accepted = static_cast<int>(s.tracing.pattern.length()) == s.sweep.pathLength && s.tracing.blankCount == 1 && !s.tracing.borderHit;
    // A pattern that arrives when the list is full is dropped: the matching never looks
    // that far down the list anyway.
    if (accepted && s.PatternList.contains(s.tracing.patternCount + 1)) {
        ++s.tracing.patternCount;
        s.PatternList[s.tracing.patternCount] = s.tracing.pattern;
    }
}
