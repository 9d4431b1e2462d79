#pragma once
#include <string_view>

#include "state/state.h"

// octoseek: tries to lay every dictionary word on the board through one empty cell.
void minus8(State& s);
// True when word's letters from position p on can be laid from cell (row, column) of the
// grid (1 to 5), filling exactly blanksLeft empty cells. The grid is taken by value.
bool traceWord(std::string_view word, TraceGrid grid, int p, int row, int column, int blanksLeft);
// Shows the word in Label1 and lists it once in Memo1.
void reportWord(State& s, std::string_view word);
