#pragma once
struct State;

// Sets the per-length parameters from s.lengthSetting (gridsolve) or the eight-letter row (octoseek).
void pered(State& s);
// Runs one whole sweep: placements, matching, progress and the shown result list.
void start(State& s);
