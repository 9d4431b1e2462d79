#include "search/path_template.h"
#include "board/state.h"

// Not built yet.
void krutim(State&) {}
