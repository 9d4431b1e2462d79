/*
 * Starts Octoseek through runProgram with only its settings and the command line.
 */
#include "apps/octoseek/settings.h"
#include "ui/qt/program.h"

int main(int argc, char** argv) { return runProgram(octoseekSettings(), argc, argv); }
