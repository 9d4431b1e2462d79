#pragma once
// The programs' command line: options, and the batch mode that runs a search without a
// window through the same engine, printing the result list as the window shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/program_settings.h"

struct State;
class MoveFinder;

struct CommandLine {
    bool batch = false;
    bool help = false;
    bool version = false;
    int length = 5;                 // gridsolve --length 2..8
    bool all = false;               // gridsolve --all: every move, as the Enter key lists them
    std::string search = "sweep";   // octoseek --search sweep|generated|trace
    std::string boardFile;          // --board FILE, empty for none
    std::string screenshot;         // --screenshot FILE.png, empty for none
    // gridsolve's games
    std::string gameFile;           // --game FILE
    std::string newGameFile;        // --new FILE
    std::string startWord;          // --start WORD|random, with --new
    std::string players;            // --players A,B, with --new
    std::optional<std::string> play;  // --play "MARKED CELL [PATH]" or "-"
    bool undo = false;              // --undo
    // gridsolve's look-ahead
    bool best = false;              // --best: the legal moves by value, with --game
    int depth = 0;                  // --depth N, 0 for none
    bool exact = false;             // --exact
    std::optional<double> seconds;  // --seconds S
    int selfplay = 0;               // --selfplay N games, 0 for none
    std::optional<unsigned long long> seed;  // --seed S, with --selfplay

    bool isGameRun() const { return !gameFile.empty() || !newGameFile.empty(); }
    bool isAnalysisRun() const { return best || selfplay > 0; }
};

// Parses argv; on a usage error sets error to a one-line reason and returns nothing.
std::optional<CommandLine> parseCommandLine(const ProgramSettings& settings, const std::vector<std::string>& args,
                                            std::string& error);
std::string usageText(const ProgramSettings& settings);
std::string versionText(const ProgramSettings& settings);

// What the batch does after the form has been created: load the --board position, then
// run the search the options name, exactly as the window's commands would.
void runBatchAction(State& s, const CommandLine& options);

// The result list as the window shows it, one entry per line, in Windows-1251.
std::vector<std::string> resultLines(const State& s);
// Every move found, one a line of its word, its cell and its path, in Windows-1251.
std::vector<std::string> moveLines(const MoveFinder& finder);

// Text for the terminal: control characters, which a hostile word or file name could
// carry, become '?'. terminalLine takes Windows-1251 and gives UTF-8.
std::string terminalText(std::string_view utf8);
std::string terminalLine(std::string_view cp1251Line);

// Prints the result list, or with --all every move, in UTF-8 on standard output; returns
// the exit status (0, or 1 when the output could not be written).
int printResults(const State& s, const MoveFinder* finder, const CommandLine& options);

// A whole batch run without a window: prints the results in UTF-8 on standard output and
// a run-time error on standard error. Returns the exit status (0, or 1 for an error).
int runBatch(const ProgramSettings& settings, const CommandLine& options);
