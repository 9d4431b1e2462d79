#pragma once
// Boards and word files for the tests of octoseek's own searches.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/state.h"
#include "platform/recording_canvas.h"

// Sets the playable rows 2 to 6 to the five given rows of five cells (' ' is empty),
// inside the "+" border.
inline void setPlayable(State& s, const std::array<std::string_view, 5>& rows) {
    for (int r = 0; r < 5; ++r) {
        std::string row(1, '+');
        row += rows[static_cast<std::size_t>(r)];
        row += '+';
        s.Board.row(r + 2) = row;
    }
}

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

// The texts drawn at the progress position, in order.
inline std::vector<std::string> progressDraws(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::Kind::Text && op.x == 162 && op.y == 238) texts.push_back(op.text);
    return texts;
}

inline constexpr std::string_view kNothingFound = "\xCF\xF3\xF1\xF2\xEE....";  // Пусто....
