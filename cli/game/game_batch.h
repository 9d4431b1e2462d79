#pragma once
// gridsolve's game commands without a window: show a game file's position, list its legal
// moves, play or take back a turn, start a new game file.

struct CommandLine;

// Prints to standard output, faults to standard error; returns 0, 1 for a bad file, turn
// or word list, 2 for bad options.
int runGameBatch(const CommandLine& options);
