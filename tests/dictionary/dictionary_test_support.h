#pragma once
// Words and boards shared by the dictionary tests. Texts are Windows-1251.

#include <string>
#include <string_view>
#include <vector>

#include "board/state.h"
#include "platform/recording_canvas.h"
#include "tests/support/test_text.h"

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


// The words of a list's slots first to last.
template <class List>
std::vector<std::string> slotTexts(const List& list, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(list[i].str());
    return out;
}

