#pragma once
struct State;

// What gridsolve's Space key and Space button do: save the board, then sweep, so that the
// board file always holds the position of the last search. A failed save stops both.
void saveBoardAndSweep(State& s);
