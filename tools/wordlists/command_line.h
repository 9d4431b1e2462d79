#pragma once
// The wordlists command: wordlists SOURCE DIR [--add FILE]... [--drop FILE]..., or --help.

#include <ostream>
#include <string>
#include <vector>

namespace wordlists {

// Runs the command with its arguments (the program name left out); returns the exit status.
int runWordlists(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wordlists
