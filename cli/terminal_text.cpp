#include "cli/terminal_text.h"

#include "platform/cp1251.h"

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string terminalText(std::string_view utf8) {
    // Bytes from 0x80 on belong to UTF-8 sequences; only the ASCII controls are replaced.
    std::string text(utf8);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80 && isControl(static_cast<unsigned char>(c))) c = '?';
    return text;
}

std::string terminalLine(std::string_view cp1251Line) {
    std::string line(cp1251Line);
    for (char& c : line)
        if (isControl(cp1251::decode(static_cast<unsigned char>(c)))) c = '?';
    return cp1251::toUtf8(line);
}
