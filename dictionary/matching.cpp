#include "dictionary/matching.h"
#include "board/state.h"

// Not built yet.
void cycle1(State&) {}
void cycle2(State&) {}
void cycle4(State&) {}
int matchWord(std::string_view, std::string_view, int) { return 0; }
