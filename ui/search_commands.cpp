#include "ui/search_commands.h"

#include "board/board.h"
#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "search/sweep.h"

SearchCommands& searchCommands() {
    static SearchCommands commands{start, nnproc, minus8};
    return commands;
}

void saveBoardAndSweep(State& s) {
    reshet(s);
    searchCommands().sweep(s);
}
