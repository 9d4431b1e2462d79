#pragma once
// The form's event handlers and its drawing, in plain C++ on the engine's state. The Qt
// window (ui/qt) and the batch mode translate their events into these calls.

#include <string_view>

struct State;

enum class MouseButton { Left, Right, Middle };

// Virtual key codes as the form receives them.
namespace VirtualKey {
constexpr int Back = 8, Return = 13, Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Digit0 = 48, Digit2 = 50, Digit8 = 56;
constexpr int Numpad0 = 96;  // keypad digits 96 to 105 are not the main-row digits
constexpr int NumpadAdd = 107, NumpadSubtract = 109;
constexpr int Plus = 187, Minus = 189;  // the main block's = + and - _ keys
}  // namespace VirtualKey

// gridsolve's word-length setting after the board has been handed over (" 0>8 ").
constexpr int kHandOverSetting = 9;

void FormCreate(State& s);
void FormPaint(State& s);
void FormDeactivate(State& s);
void FormKeyDown(State& s, int key);
void FormKeyPress(State& s, unsigned char key);
void FormMouseDown(State& s, MouseButton button, int x, int y);

// Draws the whole window picture from the state.
void vidw2(State& s);

// Writes a progress text in the program's progress field, in its progress size, and
// leaves the canvas at size 18, the size the searches' other texts use.
void drawProgressText(State& s, std::string_view text);
