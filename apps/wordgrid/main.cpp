/*
 * Starts the word grid game by passing the program's name, its version and the command line to
 * runGameProgram.
 */
#include "program_info.h"
#include "ui/qt/game/game_program.h"

int main(int argc, char** argv) { return runGameProgram(kProgramName, kProgramVersion, argc, argv); }
