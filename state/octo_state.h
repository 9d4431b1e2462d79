#pragma once
// The state of octoseek's generated-path search (octo/generated_paths.cpp) and of its
// depth-first word tracer (octo/word_tracer.cpp).

#include <array>
#include <cstddef>

#include "platform/short_string.h"
#include "platform/slot_list.h"

// A walk the generated-path search collected: its pattern and the cells it went through.
struct CollectedWalk {
    Word8 pattern;
    CellList cells;
};

struct GeneratedSearchState {
    explicit GeneratedSearchState(std::size_t collectedSlots) : collectedList(collectedSlots) {}
    SlotList<Word8> directionList{2999};
    int directionCount = 0;
    SlotList<CollectedWalk> collectedList;
    int collectedCount = 0;
    int generatedCount = 0;
};

// 5 by 5 playable cells for the depth-first tracer, row after row: a letter, 0 for an
// empty cell, 1 for a cell the path has used.
using TraceGrid = std::array<unsigned char, 25>;

struct TracerState {
    TraceGrid traceGrid{};
    TraceGrid workGrid{};
};
