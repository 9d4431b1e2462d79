#include "search/trace.h"
#include "board/state.h"

// Not built yet.
void traceShape(State&) {}
void vvod_(State&) {}
