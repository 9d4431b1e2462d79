/*
 * Converts between Windows-1251 bytes and Unicode. Bytes below 0x80 map to themselves, 0xC0 to
 * 0xFF map to one contiguous Cyrillic run, and the rest go through a 64-entry table, which encode
 * searches to go back from a code point. nextCodePoint is the one UTF-8 reader behind decodeUtf8,
 * fromUtf8 and fromUtf8Strict, which differ only in what they do when it or encode fails. Case
 * folding works on raw bytes through the header's toLower and toUpper.
 */
#include "platform/cp1251.h"

#include <array>

namespace cp1251 {
namespace {

// Code points of bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::array<char32_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Writes at most three bytes, since every code point decode yields is below U+10000.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 code point at text[i], advancing i; nothing on malformed input.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The last continuation byte sits at i + extra, which must still lie inside the text.
    if (i + extra >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value for each sequence length; anything below is an overlong form. For example, C0
    // 80 gives extra 1 and cp 0, which is under 0x80 and refused.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // i moves only on success, so a failing call leaves it on the bad lead byte.
    i += extra + 1;
    return cp;
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto cp = nextCodePoint(text, i);
        if (!cp) return std::nullopt;
        out += *cp;
    }
    return out;
}

char32_t decode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kHighTable[byte - 0x80];
}

std::optional<unsigned char> encode(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    for (std::size_t k = 0; k < kHighTable.size(); ++k)
        if (kHighTable[k] == cp && cp != 0xFFFD) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    // Reserves two UTF-8 bytes per input byte, the size of each Cyrillic letter; ASCII needs fewer
    // and some table entries need three.
    out.reserve(text.size() * 2);
    for (char c : text) appendUtf8(out, decode(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto cp = nextCodePoint(text, i);
        if (!cp) {
            out += '?';
            // nextCodePoint did not advance, so skipping one byte here is what keeps the loop
            // moving; each bad byte becomes its own '?'.
            ++i;
            continue;
        }
        auto byte = encode(*cp);
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::optional<std::string> fromUtf8Strict(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto cp = nextCodePoint(text, i);
        if (!cp) return std::nullopt;
        auto byte = encode(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLower(a[i]) != toLower(b[i])) return false;
    return true;
}

std::string toUpper(std::string_view text) {
    std::string upper(text);
    // Only а to я are raised; Latin letters and ё stay as they are.
    for (char& c : upper) c = toUpper(c);
    return upper;
}

}  // namespace cp1251
