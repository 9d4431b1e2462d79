#pragma once
struct State;

// Lays the oriented template's digit 1 on (s.sweep.sweepRow, s.sweep.sweepCol), derives the steps and reads the pattern.
void traceShape(State& s);
// Reads the board along the steps from the anchor; stores an accepted pattern in PatternList.
void vvod_(State& s);
