#pragma once
// The word files: the start-up reads of both programs and the length scan that the
// matching passes share.

#include <string_view>

struct State;

// gridsolve: scans the start of the dictionary file through wordReader.
// octoseek: loads the dictionary into s.Dictionary and counts the eight-letter file
// into s.listLineTotal. Raises the run time's error for a missing file.
void loadWordFiles(State& s);
