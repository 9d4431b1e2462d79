#pragma once
// gridsolve --review: every turn of a game file looked back on, a line each, then each
// player's sums.

#include "analysis/lookahead.h"

struct CommandLine;
namespace lexicon {
class WordIndex;
}

// Prints the review of the game file the options name; raises a file's fault.
void printReview(const CommandLine& options, const lexicon::WordIndex& index);

// The look-ahead's bounds the options give: a depth, to the end, or seconds (by default
// defaultSeconds).
analysis::Limits limitsOf(const CommandLine& options, double defaultSeconds);
// The threads the options give, every core by default.
int threadsOf(const CommandLine& options);
