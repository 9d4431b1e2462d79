#pragma once
struct State;

// octoseek: generates the direction strings, walks them from every inner cell and hands
// the patterns to cycle5.
void nnproc(State& s);
