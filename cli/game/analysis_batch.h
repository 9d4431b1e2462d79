#pragma once
// gridsolve's look-ahead without a window: the legal moves of a game file ranked by their
// value, every turn of a game file looked back on, and games between two computer players.

struct CommandLine;

// --best: every legal move, best first, with its score, its value and how far it was
// searched. --review: a line per turn, then each player's sums (review_batch.h).
// --selfplay: one line per game, then each player's results.
// Returns 0, 1 for a bad file or word list, 2 for bad options.
int runAnalysisBatch(const CommandLine& options);
