#include "dictionary/word_files.h"
#include "board/state.h"

// Not built yet.
void loadWordFiles(State&) {}
