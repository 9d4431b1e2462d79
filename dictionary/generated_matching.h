#pragma once
struct State;

// octoseek: matches the generated patterns in DistinctPatternList 1 to generatedCount
// against the prefiltered eight-letter words, listing every hit in Memo1.
void cycle5(State& s);
