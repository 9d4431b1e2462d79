#pragma once
// The generated-path search: eight-step walks counted out in base 4 stand in for a
// catalogue of path shapes.

#include <vector>

#include "state/state.h"

// octoseek: generates the direction strings, walks them from every inner cell and hands
// the patterns to cycle5.
void nnproc(State& s);

// The stages of nnproc, in the order it runs them.

// Fills directionList 1 to directionCount with the 2915 direction strings: the counter's
// seven base-4 digits without an immediate turn back, the last step going straight on.
void generateDirections(State& s);
// Walks the eight direction characters from (row, column) over the board. True, with the
// pattern and cell list in walk, when no step meets the border and exactly one cell read
// is empty.
bool walkDirections(const Grid7& board, int row, int column, const Word8& directions, CollectedWalk& walk);
// Walks every direction string from every inner cell; collectedList 1 to collectedCount.
void collectWalks(State& s);
// Copies the patterns of the walks that never revisit a cell into DistinctPatternList
// 1 to generatedCount, then marks the repeated ones.
void keepDistinctWalks(State& s);
// cells[k - 1] is the cell list of the walk in slot k: a slot whose cell list comes again
// in a later slot becomes "88888888", so only the last of identical walks keeps its pattern.
void markRepeatedWalks(SlotList<Word8>& slots, const std::vector<CellList>& cells);
