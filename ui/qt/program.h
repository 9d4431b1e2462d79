#pragma once
// The entry of both programs: the command line, the batch modes and the window.

#include "board/program_settings.h"

int runProgram(const ProgramSettings& settings, int argc, char** argv);
