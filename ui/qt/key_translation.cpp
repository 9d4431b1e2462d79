#include "ui/qt/key_translation.h"

#include <QGuiApplication>
#include <QString>
#include <optional>

#include "platform/cp1251.h"
#include "ui/form.h"

namespace {

struct KeyCode {
    int qtKey;
    int virtualKey;
};

// Keys that type no character, or whose code does not depend on the layout.
constexpr KeyCode kControlKeys[] = {
    {Qt::Key_Backspace, VirtualKey::Back},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, VirtualKey::Escape},    {Qt::Key_Space, VirtualKey::Space},
    {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, VirtualKey::Left},       {Qt::Key_Up, VirtualKey::Up},         {Qt::Key_Right, VirtualKey::Right},     {Qt::Key_Down, VirtualKey::Down},
    {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
};

// The keys of the keypad that are not digits.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// Punctuation keys of the main block, by the character they type without Shift on a Latin layout.
constexpr KeyCode kPunctuationKeys[] = {
    {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},       {Qt::Key_Comma, 188},        {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},       {Qt::Key_QuoteLeft, 192},    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// X11 key codes of the main block (the keyboard's scan code plus 8), which name the
// physical key whatever the layout: the letter keys under Cyrillic, the digit keys under Shift.
constexpr KeyCode kX11KeyCodes[] = {
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'},
    {20, 189}, {21, 187}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {34, 219}, {35, 221}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'},
    {44, 'J'}, {45, 'K'}, {46, 'L'}, {47, 186}, {48, 222}, {49, 192}, {51, 220}, {52, 'Z'}, {53, 'X'}, {54, 'C'},
    {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'}, {59, 188}, {60, 190}, {61, 191},
};

// The Cyrillic letters А to Я (Ё last) and the Latin key each sits on in the Russian layout.
constexpr char kCyrillicLetterKeys[] = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";
constexpr int kYoKey = 192;  // the key left of 1

std::optional<int> lookUp(const KeyCode* begin, const KeyCode* end, int code) {
    for (const KeyCode* k = begin; k != end; ++k)
        if (k->qtKey == code) return k->virtualKey;
    return std::nullopt;
}

template <std::size_t N>
std::optional<int> lookUp(const KeyCode (&table)[N], int code) {
    return lookUp(table, table + N, code);
}

bool platformGivesX11KeyCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// The virtual key of a key that types a character, from the character Qt names it by.
int virtualKeyOfCharacterKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= 0x0410 && key <= 0x042F) {  // upper-case А to Я, as Qt names Cyrillic keys
        const char latin = kCyrillicLetterKeys[key - 0x0410];
        if (latin >= 'A' && latin <= 'Z') return latin;
        return lookUp(kPunctuationKeys, latin).value_or(0);
    }
    if (key == 0x0401) return kYoKey;  // Ё
    // The shifted digits of a Latin layout.
    static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
    for (int d = 0; d < 10; ++d)
        if (key == kShiftedDigits[d]) return '0' + d;
    // + and _ are the shifted = and - keys.
    if (key == Qt::Key_Plus) return lookUp(kPunctuationKeys, Qt::Key_Equal).value_or(0);
    if (key == Qt::Key_Underscore) return lookUp(kPunctuationKeys, Qt::Key_Minus).value_or(0);
    return lookUp(kPunctuationKeys, key).value_or(0);
}

}  // namespace

int virtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return VirtualKey::Numpad0 + (key - Qt::Key_0);
        if (auto code = lookUp(kKeypadKeys, key)) return *code;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    if (auto code = lookUp(kControlKeys, key)) return *code;
    if (platformGivesX11KeyCodes())
        if (auto code = lookUp(kX11KeyCodes, static_cast<int>(event.nativeScanCode()))) return *code;
    return virtualKeyOfCharacterKey(key);
}

std::string cp1251CharactersOf(const QKeyEvent& event) {
    std::string bytes;
    for (char32_t codePoint : event.text().toUcs4())
        if (auto byte = cp1251::encode(codePoint)) bytes.push_back(static_cast<char>(*byte));
    return bytes;
}
