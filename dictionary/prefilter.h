#pragma once
struct State;

// Copies into the filtered file the words of which at most one letter is missing from the
// board's letters; leaves wordReader open for reading on the filtered file.
void cycle7(State& s);
