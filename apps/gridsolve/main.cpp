#include "apps/gridsolve/settings.h"
#include "ui/qt/program.h"

int main(int argc, char** argv) { return runProgram(gridsolveSettings(), argc, argv); }
