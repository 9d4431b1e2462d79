#include "ui/batch.h"

#include "board/state.h"

// Not built yet.
std::optional<CommandLine> parseCommandLine(const ProgramSettings&, const std::vector<std::string>&, std::string& error) {
    error = "not built yet";
    return std::nullopt;
}
std::string usageText(const ProgramSettings&) { return {}; }
std::string versionText(const ProgramSettings&) { return {}; }
void runBatchAction(State&, const CommandLine&) {}
std::vector<std::string> resultLines(const State&) { return {}; }
int runBatch(const ProgramSettings&, const CommandLine&) { return 1; }
