#pragma once
// gridsolve's on-screen letter keyboard: four rows of eight keys holding А to Я in
// alphabet order, row 1 at the top.

constexpr int kKeyboardRows = 4;
constexpr int kKeyboardColumns = 8;

constexpr bool isKeyboardKey(int keyRow, int keyColumn) {
    return keyRow >= 1 && keyRow <= kKeyboardRows && keyColumn >= 1 && keyColumn <= kKeyboardColumns;
}

// The Windows-1251 letter of a key: key number 1 is А (192), key number 32 is Я (223).
constexpr char keyboardLetter(int keyRow, int keyColumn) {
    return static_cast<char>(191 + kKeyboardColumns * (keyRow - 1) + keyColumn);
}

// Where the picked letter is written over its key.
constexpr int pickedMarkX(int keyColumn) { return 26 * keyColumn - 13; }
constexpr int pickedMarkY(int keyRow) { return 26 * keyRow + 336; }
