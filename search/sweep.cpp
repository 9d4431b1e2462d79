#include "search/sweep.h"
#include "board/state.h"

// Not built yet.
void pered(State&) {}
void start(State&) {}
