#include "octo/generated_paths.h"
#include "board/state.h"

// Not built yet.
void nnproc(State&) {}
