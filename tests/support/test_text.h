#pragma once
// Windows-1251 text, boards and canvas texts for the tests, written as readable UTF-8.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "platform/cp1251.h"
#include "platform/recording_canvas.h"

// The Windows-1251 bytes of a UTF-8 literal: win("КОТ").
inline std::string win(std::string_view utf8) { return cp1251::fromUtf8(utf8); }

// A word file (or a board file) as the programs read it: Windows-1251 lines ending CR LF.
inline std::string wordFile(std::initializer_list<std::string_view> utf8Lines) {
    std::string bytes;
    for (auto line : utf8Lines) bytes += win(line) + "\r\n";
    return bytes;
}

// The board file of the default position.
inline const std::string kDefaultBoardFile =
    wordFile({"+++++++", "+     +", "+КОТЕР+", "+СЛОВА+", "+ГО ОС+", "+     +", "+++++++"});

// Sets the playable rows 2 to 6 to five Windows-1251 rows of five cells (' ' is empty),
// inside the "+" border.
inline void setPlayable(State& s, const std::vector<std::string>& rows) {
    for (int r = 2; r <= 6; ++r) s.Board.row(r) = "+" + rows[static_cast<std::size_t>(r - 2)] + "+";
}

// The texts drawn at a point, in order.
inline std::vector<std::string> textsAt(const RecordingCanvas& canvas, int x, int y) {
    std::vector<std::string> texts;
    for (const CanvasOp& op : canvas.ops())
        if (op.kind == CanvasOp::Kind::Text && op.x == x && op.y == y) texts.push_back(op.text);
    return texts;
}
