/*
 * Starts Gridsolve through runProgram with its settings, a factory for the batch runner and a
 * factory for a game form that opens the command line's game file.
 */
#include "apps/gridsolve/settings.h"
#include "cli/game/gridsolve_batch.h"
#include "ui/qt/game/game_form.h"
#include "ui/qt/program.h"

int main(int argc, char** argv) {
    ProgramParts parts;
    parts.batch = [] { return std::make_unique<GridsolveBatch>(); };
    parts.form = [](const CommandLine& options) { return std::make_unique<GameForm>(options.gameFile); };
    return runProgram(gridsolveSettings(), argc, argv, parts);
}
