#include "octo/word_tracer.h"
#include "board/state.h"

// Not built yet.
void minus8(State&) {}
bool traceWord(std::string_view, TraceGrid, int, int, int, int) { return false; }
void reportWord(State&, std::string_view) {}
