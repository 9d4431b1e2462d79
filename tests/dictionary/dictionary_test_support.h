#pragma once
// Words and boards shared by the dictionary tests. Texts are Windows-1251.

#include <string>
#include <string_view>
#include <vector>

#include "board/state.h"
#include "platform/recording_canvas.h"

namespace words {
inline const std::string KOT = "\xCA\xCE\xD2";         // КОТ
inline const std::string KIT = "\xCA\xC8\xD2";         // КИТ
inline const std::string DOM = "\xC4\xCE\xCC";         // ДОМ
inline const std::string TOT = "\xD2\xCE\xD2";         // ТОТ
inline const std::string TOK = "\xD2\xCE\xCA";         // ТОК
inline const std::string KOt = "\xCA\xCE\xF2";         // КОт
inline const std::string TOk = "\xD2\xCE\xEA";         // ТОк
inline const std::string kOT = "\xEA\xCE\xD2";         // кОТ
inline const std::string SLOVA = "\xD1\xCB\xCE\xC2\xC0";  // СЛОВА
inline const std::string KOTER = "\xCA\xCE\xD2\xC5\xD0";  // КОТЕР
inline const std::string EMPTY_RESULT = "\xCF\xF3\xF1\xF2\xEE...";  // Пусто...
}  // namespace words

// Sets the playable rows 2 to 6 from five rows of five cells.
inline void setBoard(State& s, const std::vector<std::string>& rows) {
    for (int r = 2; r <= 6; ++r) s.Board.row(r) = "+" + rows[static_cast<std::size_t>(r - 2)] + "+";
}

// The words of a list's slots first to last.
template <class List>
std::vector<std::string> slotTexts(const List& list, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(list[i].str());
    return out;
}

// The texts drawn at a point, in order.
inline std::vector<std::string> textsAt(const RecordingCanvas& canvas, int x, int y) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops())
        if (op.kind == CanvasOp::Kind::Text && op.x == x && op.y == y) out.push_back(op.text);
    return out;
}
