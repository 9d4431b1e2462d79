#pragma once
// Words and boards shared by the dictionary tests. Texts are Windows-1251.

#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "platform/recording_canvas.h"
#include "tests/support/test_text.h"

namespace words {
inline const std::string KOT = win("КОТ");
inline const std::string KIT = win("КИТ");
inline const std::string DOM = win("ДОМ");
inline const std::string TOT = win("ТОТ");
inline const std::string TOK = win("ТОК");
inline const std::string KOt = win("КОт");
inline const std::string TOk = win("ТОк");
inline const std::string kOT = win("кОТ");
inline const std::string SLOVA = win("СЛОВА");
inline const std::string KOTER = win("КОТЕР");
inline const std::string EMPTY_RESULT = win("Пусто...");
}  // namespace words


// The words of a list's slots first to last.
template <class List>
std::vector<std::string> slotTexts(const List& list, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(list[i].str());
    return out;
}

