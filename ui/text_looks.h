#pragma once
// Looks of gridsolve's texts beside the grid that both the full redraw and the mouse
// handler write: the handler draws them at once, the redraw keeps them.

#include "platform/canvas.h"

// The picked letter over its key.
inline constexpr TextStyle kPickedLetterLook{.size = 16, .bold = false, .color = Color::Yellow, .brush = Color::Purple};
// The chosen word length in the length column.
inline constexpr TextStyle kChosenLengthLook{.size = 16, .bold = false, .color = Color::Red, .brush = Color::Green};
