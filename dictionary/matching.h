#pragma once
// Duplicate removal, reversal and matching of the sweep's patterns against a word file.

#include <string_view>
#include <vector>

#include "platform/short_string.h"

struct State;

void cycle1(State& s);  // marks repeated patterns "999", packs the distinct ones into DistinctPatternList
void cycle2(State& s);  // adds the reversed patterns and records every fitting word in FoundList
void cycle4(State& s);  // copies FoundList slots 1 to foundCount into PatternList

// Appends a marked word to FoundList. A full list takes no more words: foundCount stays
// the number of words stored, and false is returned.
bool recordFoundWord(State& s, const Word8& marked);

// DistinctPatternList slots 1 to candidateCount, as the patterns a matching pass compares.
std::vector<std::string_view> candidatePatterns(const State& s);
