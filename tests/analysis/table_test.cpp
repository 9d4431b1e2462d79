// The transposition table's buckets: which positions a bucket keeps as more are stored.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/table.h"

namespace {

using analysis::Bound;
using analysis::Table;

// Two entries: one bucket, which every key falls into.
constexpr int kOneBucket = 1;

// One store call in a case. Depth ranks an entry for the first slot, and the complete and
// newSearch flags change that ranking as the cases show.
struct Store {
    std::uint64_t key;
    int depth;
    bool complete = false;
    bool newSearch = false;  // a new search starts before this one is stored
};

// Collects, in the order given, the keys that probe still finds.
std::vector<std::uint64_t> keysHeld(Table& table, const std::vector<std::uint64_t>& keys) {
    std::vector<std::uint64_t> held;
    for (std::uint64_t key : keys)
        if (table.probe(key)) held.push_back(key);
    return held;
}

TEST(Table, TheFirstSlotKeepsTheDeepestAndTheSecondTakesWhateverComes) {
    struct Case {
        const char* name;
        std::vector<Store> stores;
        std::vector<std::uint64_t> held;  // of keys 1 to 6
    };
    // Traced for equal depths: key 2 at depth 5 takes the first slot and pushes 1 into the second;
    // key 3 then does the same to 2, so 1 drops out and 2 and 3 remain.
    const Case cases[] = {
        {"a shallower entry takes the second slot", {{1, 5}, {2, 2}}, {1, 2}},
        {"and the next shallow one replaces it", {{1, 5}, {2, 2}, {3, 1}}, {1, 3}},
        {"a deeper one takes the first, and the first moves to the second", {{1, 5}, {2, 2}, {3, 6}}, {1, 3}},
        {"an equal depth counts as deeper", {{1, 5}, {2, 5}, {3, 5}}, {2, 3}},
        {"a complete value counts deepest", {{1, 9}, {2, 1, true}, {3, 20}}, {2, 3}},
        {"an entry of an earlier search gives way to any", {{1, 9}, {2, 1}, {3, 1, false, true}}, {1, 3}},
        {"a position stored again is updated where it is", {{1, 5}, {2, 2}, {1, 1}}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table table(kOneBucket);
        for (const Store& s : c.stores) {
            // newSearch comes before the store, so the entries already held count as an earlier
            // search's.
            if (s.newSearch) table.newSearch();
            table.store(s.key, s.depth, 0, Bound::Exact, s.complete, nullptr);
        }
        EXPECT_EQ(keysHeld(table, {1, 2, 3, 4, 5, 6}), c.held);
        // used() counts occupied entries, so it must match the held keys, at most two in one
        // bucket.
        EXPECT_EQ(table.used(), c.held.size());
    }
}

TEST(Table, AnEntryGivesBackWhatWasStored) {
    Table table(4);
    game::Move best;
    best.cell = 7;
    best.letter = 'X';
    best.word = 1234;
    // Arguments in order: key, depth, value, bound, complete flag and best move; each of them is
    // read back below.
    table.store(99, 3, -17, Bound::Upper, true, &best);
    const std::optional<Table::Entry> entry = table.probe(99);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value, -17);
    EXPECT_EQ(entry->depth, 3);
    EXPECT_EQ(entry->bound(), Bound::Upper);
    EXPECT_TRUE(entry->complete());
    EXPECT_TRUE(entry->isBest(best));
    game::Move other = best;
    // Only the word differs, yet isBest rejects it, so the word takes part in the comparison.
    other.word = 1235;
    EXPECT_FALSE(entry->isBest(other));
    EXPECT_FALSE(table.probe(98));
    // clear empties every entry and brings used() back to 0.
    table.clear();
    EXPECT_FALSE(table.probe(99));
    EXPECT_EQ(table.used(), 0U);
}

TEST(Table, WithoutEntriesNothingIsKept) {
    // With zero entries every store is dropped and no probe finds anything.
    Table table(0);
    table.store(1, 3, 5, Bound::Exact, false, nullptr);
    EXPECT_FALSE(table.probe(1));
    EXPECT_EQ(table.capacity(), 0U);
}

}  // namespace
