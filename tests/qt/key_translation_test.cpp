// Qt key events become the virtual key codes and Windows-1251 characters of the form.

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "ui/qt/key_translation.h"

namespace {

// The same Qt key maps to different virtual keys by its modifiers: Key_0 gives 48 on the main row
// but 96 with KeypadModifier, and Key_5 gives 53 and 101. A keypad arrow keeps 37, the same as the
// main Left key.
TEST(KeyTranslation, KeysBecomeVirtualKeyCodesAndWindows1251Characters) {
    // Each row pairs what Qt delivers (key, modifiers, and text as UTF-8) with the expected
    // virtual key and Windows-1251 bytes. An empty characters string means the key types nothing,
    // as for the arrows and F5.
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        const char* utf8Text;
        int virtualKey;
        std::string characters;
    };
    // Cyrillic rows pass a Unicode code point as the key and expect the virtual key of the key it
    // sits on, such as 'R' for к. The ∞ row expects 0 and no bytes.
    const Case cases[] = {
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8, "\b"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, "\x1b"},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", 32, " "},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", 37, ""},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", 38, ""},
        {"Right", Qt::Key_Right, Qt::NoModifier, "", 39, ""},
        {"Down", Qt::Key_Down, Qt::NoModifier, "", 40, ""},
        {"keypad arrow", Qt::Key_Left, Qt::KeypadModifier, "", 37, ""},
        {"main-row 0", Qt::Key_0, Qt::NoModifier, "0", 48, "0"},
        {"main-row 5", Qt::Key_5, Qt::NoModifier, "5", 53, "5"},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, "0", 96, "0"},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5", 101, "5"},
        {"Shift+2 on a Latin layout", Qt::Key_At, Qt::ShiftModifier, "@", 50, "@"},
        {"Latin r", Qt::Key_R, Qt::NoModifier, "r", 'R', "r"},
        {"Latin Q", Qt::Key_Q, Qt::ShiftModifier, "Q", 'Q', "Q"},
        {"[", Qt::Key_BracketLeft, Qt::NoModifier, "[", 219, "["},
        {"-", Qt::Key_Minus, Qt::NoModifier, "-", 189, "-"},
        {"Shift+= on a Latin layout", Qt::Key_Plus, Qt::ShiftModifier, "+", 187, "+"},
        {"Shift+- on a Latin layout", Qt::Key_Underscore, Qt::ShiftModifier, "_", 189, "_"},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "+", 107, "+"},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, "-", 109, "-"},
        // Spelled as bytes: win() goes through the very encoder the translation uses.
        {"Cyrillic к on the R key", 0x041A, Qt::NoModifier, "к", 'R', "\xEA"},
        {"Cyrillic Й on the Q key", 0x0419, Qt::ShiftModifier, "Й", 'Q', "\xC9"},
        {"Cyrillic х on the [ key", 0x0425, Qt::NoModifier, "х", 219, "\xF5"},
        {"Cyrillic ё left of 1", 0x0401, Qt::NoModifier, "ё", 192, "\xB8"},
        {"F5", Qt::Key_F5, Qt::NoModifier, "", 116, ""},
        {"a character Windows-1251 lacks", Qt::Key_unknown, Qt::NoModifier, "∞", 0, ""},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure with the row's name, since one test walks all the rows.
        SCOPED_TRACE(c.name);
        // The UTF-8 text is converted into the event, so both functions read the key, modifiers
        // and text together.
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, QString::fromUtf8(c.utf8Text));
        EXPECT_EQ(virtualKeyOf(event), c.virtualKey);
        EXPECT_EQ(cp1251CharactersOf(event), c.characters);
    }
}

}  // namespace
