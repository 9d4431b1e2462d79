#include "ui/letter_keys.h"

#include <array>
#include <string_view>

#include "platform/cp1251.h"

namespace {

struct LatinKey {
    std::string_view characters;  // only these exact characters: a punctuation key's shifted form is not one
    unsigned char letter;
};

constexpr LatinKey kLatinKeys[] = {
    {"qQ", 0xC9},  // Й
    {"wW", 0xD6},  // Ц
    {"eE", 0xD3},  // У
    {"rR", 0xCA},  // К
    {"tT", 0xC5},  // Е
    {"yY", 0xCD},  // Н
    {"uU", 0xC3},  // Г
    {"iI", 0xD8},  // Ш
    {"oO", 0xD9},  // Щ
    {"pP", 0xC7},  // З
    {"[", 0xD5},   // Х
    {"]", 0xDA},   // Ъ
    {"aA", 0xD4},  // Ф
    {"sS", 0xDB},  // Ы
    {"dD", 0xC2},  // В
    {"fF", 0xC0},  // А
    {"gG", 0xCF},  // П
    {"hH", 0xD0},  // Р
    {"jJ", 0xCE},  // О
    {"kK", 0xCB},  // Л
    {"lL", 0xC4},  // Д
    {";", 0xC6},   // Ж
    {"'", 0xDD},   // Э
    {"zZ", 0xDF},  // Я
    {"xX", 0xD7},  // Ч
    {"cC", 0xD1},  // С
    {"vV", 0xCC},  // М
    {"bB", 0xC8},  // И
    {"nN", 0xD2},  // Т
    {"mM", 0xDC},  // Ь
    {",", 0xC1},   // Б
    {".", 0xDE},   // Ю
};

constexpr std::array<char, 256> buildTable() {
    std::array<char, 256> table{};
    for (const LatinKey& key : kLatinKeys)
        for (char c : key.characters) table[static_cast<unsigned char>(c)] = static_cast<char>(key.letter);
    // А to Я and а to я; Ё and ё lie outside both ranges and stay unmapped.
    for (int upper = cp1251::kUpperA; upper <= cp1251::kUpperYa; ++upper) {
        table[upper] = static_cast<char>(upper);
        table[upper + 0x20] = static_cast<char>(upper);
    }
    return table;
}

constexpr std::array<char, 256> kLetterForKey = buildTable();

}  // namespace

char letterForKey(unsigned char key) { return kLetterForKey[key]; }
