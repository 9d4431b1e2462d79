#include "ui/form.h"
#include "board/state.h"

// Not built yet.
void FormMouseDown(State&, MouseButton, int, int) {}
