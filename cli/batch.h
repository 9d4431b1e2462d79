#pragma once
// The batch mode: a search run without a window through the same engine, printing the
// result list as the window shows it.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "state/form_services.h"
#include "state/program_settings.h"

struct State;

// What a program adds to its batch mode beyond the form's searches: gridsolve its list of
// every move (--all) and its game commands.
class BatchAdditions {
public:
    virtual ~BatchAdditions() = default;
    // Runs a command of the program's own (a game, the look-ahead, self-play), giving its exit
    // status; nothing when the options ask for a search of the form.
    virtual std::optional<int> runOwnCommand(const CommandLine& options) = 0;
    // The list the Enter key fills in the form the batch runs on, or null for none.
    virtual MoveCommands* moveList() = 0;
    // The moves that list holds, one a line in Windows-1251, as --all prints them.
    virtual std::vector<std::string> moveLines() const = 0;
};

// What the batch does after the form has been created: load the --board position, then
// run the search the options name, exactly as the window's commands would.
void runBatchAction(State& s, const CommandLine& options);

// The result list as the window shows it, one entry per line, in Windows-1251.
std::vector<std::string> resultLines(const State& s);

// Prints the result list, or with --all every move, in UTF-8 on standard output; returns
// the exit status (0, or 1 when the output could not be written).
int printResults(const State& s, const BatchAdditions* additions, const CommandLine& options);

// A whole batch run without a window: prints the results in UTF-8 on standard output and
// a run-time error on standard error. Returns the exit status (0, or 1 for an error).
int runBatch(const ProgramSettings& settings, const CommandLine& options, BatchAdditions* additions = nullptr);
