#include "ui/form.h"
#include "board/state.h"

// Not built yet.
void vidw2(State&) {}
