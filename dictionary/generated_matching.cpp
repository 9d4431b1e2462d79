#include "dictionary/generated_matching.h"
#include "board/state.h"

// Not built yet.
void cycle5(State&) {}
