#pragma once
// The entry of both programs: the command line, the batch modes and the window.

#include "state/program_settings.h"

int runProgram(const ProgramSettings& settings, int argc, char** argv);
