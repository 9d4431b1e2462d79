#pragma once
// The programs' command line: one table of options drives the parsing, the rules on which
// options go together and the usage text.

#include <optional>
#include <string>
#include <vector>

#include "state/program_settings.h"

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
    std::optional<int> minLength;   // --min-length 2..4, with --new
    std::optional<std::string> passes;  // --passes any|forced, with --new
    std::optional<std::string> play;  // --play "MARKED CELL [PATH]" or "-"
    bool undo = false;              // --undo
    // gridsolve's look-ahead
    bool best = false;              // --best: the legal moves by value, with --game
    int depth = 0;                  // --depth N, 0 for none
    bool exact = false;             // --exact
    std::optional<double> seconds;  // --seconds S
    int selfplay = 0;               // --selfplay N games, 0 for none
    std::optional<unsigned long long> seed;  // --seed S, with --selfplay
    bool review = false;            // --review: every turn of the game looked back on, with --game
    int threads = 0;                // --threads T for the look-ahead, 0 for every core

    bool isGameRun() const { return !gameFile.empty() || !newGameFile.empty(); }
    bool isAnalysisRun() const { return best || review || selfplay > 0; }
    // --game alone, without a batch command: the game opens in the window.
    bool opensGameInWindow() const { return !gameFile.empty() && !play && !undo && !all && !best && !review; }
};

// Parses argv; on a usage error sets error to a one-line reason and returns nothing.
std::optional<CommandLine> parseCommandLine(const ProgramSettings& settings, const std::vector<std::string>& args,
                                            std::string& error);
std::string usageText(const ProgramSettings& settings);
std::string versionText(const ProgramSettings& settings);
