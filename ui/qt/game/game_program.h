#pragma once
// wordgrid: the game in a window of its own.
//   wordgrid [FILE]   the game of that file, else the game played last, else a new one

#include <string_view>

int runGameProgram(std::string_view name, std::string_view version, int argc, char** argv);
