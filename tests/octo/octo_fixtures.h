#pragma once
// Boards and word files for the tests of octoseek's own searches.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "dictionary/results.h"
#include "platform/recording_canvas.h"
#include "tests/support/test_text.h"


inline void fillPlayable(State& s, char cell) {
    std::string row(5, cell);
    setPlayable(s, {row, row, row, row, row});
}

// The lines of the memo, in order.
inline std::vector<std::string> memoLines(const Memo& memo) {
    std::vector<std::string> lines;
    for (int i = 0; i < memo.lineCount(); ++i) lines.push_back(memo.line(i));
    return lines;
}

// The texts drawn at octoseek's progress position, in order.
inline std::vector<std::string> progressDraws(const RecordingCanvas& canvas) { return textsAt(canvas, 162, 238); }
