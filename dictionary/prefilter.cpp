#include "dictionary/prefilter.h"
#include "board/state.h"

// Not built yet.
void cycle7(State&) {}
