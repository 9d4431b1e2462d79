#include "search/sweep.h"

#include <cmath>
#include <string>

#include "state/board.h"
#include "state/state.h"
#include "dictionary/matching.h"
#include "dictionary/results.h"
#include "search/catalogues.h"
#include "search/path_template.h"
#include "search/trace.h"

namespace {

struct LengthParameters {
    int pathLength, shapeCount, stepCount, patternScanLimit;
    void (*catalogue)(State&);
};

// The rows for lengthSetting 2 to 8, where the player chooses the length.
constexpr LengthParameters kGridsolveLengths[] = {
    {2, 2, 1, 999, tver4},  {3, 4, 2, 999, tver3},  {4, 7, 3, 999, tver2},     {5, 9, 4, 999, tut5},
    {6, 50, 5, 999, tut6}, {7, 91, 6, 999, tut7}, {8, 227, 7, 1999, tut8_1},
};
constexpr LengthParameters kEightLetterRow = {8, 475, 7, 1999, nullptr};

const LengthParameters* gridsolveRow(int lengthSetting) {
    return lengthSetting >= 2 && lengthSetting <= 8 ? &kGridsolveLengths[lengthSetting - 2] : nullptr;
}

// Writes shape s.sweep.shapeIndex into the template; a length without a catalogue writes nothing.
void loadShape(State& s) {
    if (!s.settings.choosesLength) {
        if (s.sweep.shapeIndex < kFirstShapeOfSecondHalf)
            tut8_1(s);
        else
            tut8_2(s);
    } else if (const LengthParameters* row = gridsolveRow(s.lengthSetting)) {
        row->catalogue(s);
    }
}

bool qualifies(const State& s) {
    char cell = s.Board.cell(s.sweep.sweepRow, s.sweep.sweepCol);
    if (!s.settings.choosesLength || s.sweep.sevenMode) return holdsLetter(cell);
    if (cell == '+') return false;
    const int r = s.sweep.sweepRow, c = s.sweep.sweepCol;
    return holdsLetter(s.Board.cell(r - 1, c)) || holdsLetter(s.Board.cell(r + 1, c)) ||
           holdsLetter(s.Board.cell(r, c + 1)) || holdsLetter(s.Board.cell(r, c - 1));
}

void processCell(State& s) {
    for (s.sweep.shapeIndex = 1; s.sweep.shapeIndex <= s.sweep.shapeCount; ++s.sweep.shapeIndex) {
        for (s.sweep.orientation = 1; s.sweep.orientation <= 8; ++s.sweep.orientation) {
            // krutim turns the template in place, so the shape is loaded afresh each time.
            loadShape(s);
            krutim(s);
            traceShape(s);
        }
    }
    // The loops leave the last values in place, as a counted loop would.
    s.sweep.shapeIndex = s.sweep.shapeCount;
    s.sweep.orientation = 8;
}

void drawProgress(State& s) {
    const long double x = 8 * s.sweep.sweepRow + s.sweep.sweepCol - 7;
    const auto percent = static_cast<long long>(std::trunc(((x / 49.0L) * 100.0L + 12.0L) / 1.07L));
    s.progressText = std::to_string(percent);
    s.view->showProgress(s, s.progressText + "%  ");
}

}  // namespace

void pered(State& s) {
    const LengthParameters* row = s.settings.choosesLength ? gridsolveRow(s.lengthSetting) : &kEightLetterRow;
    if (row == nullptr) return;  // no row for this setting: the previous parameters stay
    s.sweep.pathLength = row->pathLength;
    s.sweep.shapeCount = row->shapeCount;
    s.sweep.stepCount = row->stepCount;
    s.sweep.patternScanLimit = row->patternScanLimit;
}

void start(State& s) {
    const bool choosesLength = s.settings.choosesLength;
    if (s.settings.redrawsBeforeSweep) s.view->redrawAll(s);
    s.foundCount = 0;
    if (choosesLength) s.sweep.sevenMode = s.lengthSetting == 7;
    pered(s);
    s.PathTemplate.row(1) = kBorderRow;
    s.PathTemplate.row(7) = kBorderRow;
    s.PatternList.fill(1, kPatternSlotsReset, Word8(kEmptyPattern));
    s.DistinctPatternList.fill(1, kDistinctSlotsReset, Word8(kEmptyDistinct));
    s.tracing.patternCount = 0;
    s.sweep.sweepRow = 1;
    s.sweep.sweepCol = 1;
    TextStyle progressLook{.face = kGridFontName, .bold = true, .color = Color::White, .brush = Color::Green};
    if (choosesLength) progressLook.size = 18;
    s.canvas->apply(progressLook);

    // A gridsolve setting without a catalogue (9, left by the board hand-over) runs the
    // loop and its progress but places nothing and matches nothing: the result is empty.
    const bool searches = !choosesLength || gridsolveRow(s.lengthSetting) != nullptr;
    // gridsolve outside sevenMode matches each cell's patterns before the next cell.
    const bool matchPerCell = choosesLength && !s.sweep.sevenMode;
    bool processedPrevious = false;
    for (;;) {
        drawProgress(s);
        if (matchPerCell && processedPrevious) {
            cycle1(s);
            cycle2(s);
        }
        processedPrevious = false;
        if (++s.sweep.sweepCol > 6) {
            ++s.sweep.sweepRow;
            s.sweep.sweepCol = 2;
        }
        if (s.sweep.sweepRow > 6) break;
        if (!qualifies(s)) continue;
        if (searches) {
            processCell(s);
            processedPrevious = true;
        }
    }
    if (!matchPerCell && searches) {
        cycle1(s);
        cycle2(s);
    }
    cycle3(s);
}
