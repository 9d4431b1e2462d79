#pragma once
// Windows-1251 is the one text encoding of the engine; UTF-8 is met only at the edges
// (console, file names given by the user, the Qt front end).

#include <optional>
#include <string>
#include <string_view>

namespace cp1251 {

// Decodes Windows-1251 bytes into UTF-8. Every byte has a meaning, so this never fails.
std::string toUtf8(std::string_view text);

// Encodes UTF-8 into Windows-1251. Characters without a Windows-1251 byte become '?'.
std::string fromUtf8(std::string_view text);

// Strict form of fromUtf8: nothing on malformed UTF-8 or an unmappable character.
std::optional<std::string> fromUtf8Strict(std::string_view text);

// The code points of UTF-8 text; nothing when it is malformed (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// The Windows-1251 byte of one Unicode code point, if it has one.
std::optional<unsigned char> encode(char32_t codePoint);
char32_t decode(unsigned char byte);

constexpr unsigned char kUpperA = 0xC0;   // А
constexpr unsigned char kUpperYa = 0xDF;  // Я
constexpr unsigned char kUpperYo = 0xA8;  // Ё
constexpr unsigned char kLowerYo = 0xB8;  // ё

constexpr bool isUpperLetter(char c) {
    auto b = static_cast<unsigned char>(c);
    return b >= kUpperA && b <= kUpperYa;
}

// Lower-case form for Latin and Cyrillic letters (Ё included); other bytes unchanged.
constexpr char toLower(char c) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= kUpperA && b <= kUpperYa)) return static_cast<char>(b + 0x20);
    if (b == kUpperYo) return static_cast<char>(kLowerYo);
    return c;
}

constexpr bool isLowerLetter(char c) {
    auto b = static_cast<unsigned char>(c);
    return b >= kUpperA + 0x20 && b <= kUpperYa + 0x20;
}

// Upper-case form of the letters а to я; other bytes unchanged.
constexpr char toUpper(char c) { return isLowerLetter(c) ? static_cast<char>(static_cast<unsigned char>(c) - 0x20) : c; }
std::string toUpper(std::string_view text);

bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace cp1251
