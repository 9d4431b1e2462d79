#pragma once
struct State;

// Reduces FoundList to its distinct marked words and shows them (canvas columns or Memo1).
void cycle3(State& s);
