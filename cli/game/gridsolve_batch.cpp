/*
 * Sends gridsolve's analysis commands, then its game commands, to their runners, and gives the
 * move finder's moves as text lines for --all.
 */
#include "cli/game/gridsolve_batch.h"

#include "cli/game/analysis_batch.h"
#include "cli/game/game_batch.h"
#include "game/move_text.h"

std::optional<int> GridsolveBatch::runOwnCommand(const CommandLine& options) {
    if (options.isAnalysisRun()) return runAnalysisBatch(options);
    if (options.isGameRun()) return runGameBatch(options);
    // No command of gridsolve's own: the caller goes on with the batch run.
    return std::nullopt;
}

std::vector<std::string> GridsolveBatch::moveLines() const {
    std::vector<std::string> lines;
    for (const game::Move& move : finder_.moves()) lines.push_back(game::moveLine(finder_.searchedGrid(), move));
    return lines;
}
