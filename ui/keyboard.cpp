#include "ui/form.h"
#include "board/state.h"

// Not built yet.
void FormKeyDown(State&, int) {}
void FormKeyPress(State&, unsigned char) {}
