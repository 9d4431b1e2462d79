#pragma once
// Duplicate removal, reversal and matching of the sweep's patterns against a word file.

#include <string_view>

struct State;

void cycle1(State& s);  // marks repeated patterns "999", packs the distinct ones into DistinctPatternList
void cycle2(State& s);  // adds the reversed patterns and records every fitting word in FoundList
void cycle4(State& s);  // copies FoundList slots 1 to foundCount into PatternList

// Position (1-based) of the one letter of word that the pattern leaves blank, or 0 when
// the word does not fit the pattern over length characters.
int matchWord(std::string_view word, std::string_view pattern, int length);
