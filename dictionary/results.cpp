#include "dictionary/results.h"
#include "board/state.h"

// Not built yet.
void cycle3(State&) {}
