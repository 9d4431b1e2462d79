#pragma once
// The searches that the keys and buttons start. The handlers reach them through this
// table so that their tests can tell which search a command starts without running one.

struct State;

struct SearchCommands {
    void (*sweep)(State&);           // start
    void (*generatedPaths)(State&);  // nnproc (octoseek)
    void (*wordTracer)(State&);      // minus8 (octoseek)
};

// The table in force: start, nnproc and minus8 unless a test has put others in.
SearchCommands& searchCommands();

// What gridsolve's Space key and Space button do: save the board, then sweep, so that the
// board file always holds the position of the last search. A failed save stops both.
void saveBoardAndSweep(State& s);
