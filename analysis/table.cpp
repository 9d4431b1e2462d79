#include "analysis/table.h"

#include <algorithm>

namespace analysis {

namespace {

// What the depth-preferred slot keeps: a deeper search, and one that reached the end of
// every line above all.
int worth(const Table::Entry& entry) { return entry.complete() ? 256 : entry.depth; }

}  // namespace

Table::Table(int bits) {
    if (bits > 0) entries_.resize(std::size_t{1} << bits);
}

void Table::resetCounts() {
    probes_ = 0;
    hits_ = 0;
}

void Table::clear() {
    std::fill(entries_.begin(), entries_.end(), Entry{});
    used_ = 0;
}

Table::Entry* Table::find(std::uint64_t key) {
    if (entries_.empty()) return nullptr;
    Entry* bucket = bucketOf(key);
    for (Entry* entry = bucket; entry < bucket + 2; ++entry)
        if (entry->used() && entry->key == key) return entry;
    return nullptr;
}

const Table::Entry* Table::probe(std::uint64_t key) {
    if (entries_.empty()) return nullptr;
    ++probes_;
    const Entry* entry = find(key);
    if (entry != nullptr) ++hits_;
    return entry;
}

void Table::store(std::uint64_t key, int depth, int value, Bound bound, bool complete, const game::Move* best) {
    if (entries_.empty()) return;
    Entry entry;
    entry.key = key;
    entry.value = static_cast<std::int16_t>(value);
    entry.depth = static_cast<std::uint8_t>(depth);
    entry.flags = static_cast<std::uint8_t>(kUsed | static_cast<std::uint8_t>(bound) | (complete ? kComplete : 0));
    entry.bestCell = best ? best->cell : 0;
    entry.bestLetter = best ? best->letter : 0;
    entry.bestWord = best ? best->word : 0;
    entry.search = search_;

    Entry* slot = find(key);
    if (slot == nullptr) {
        Entry* bucket = bucketOf(key);
        slot = &bucket[1];
        if (!bucket[0].used() || bucket[0].search != search_ || worth(entry) >= worth(bucket[0])) {
            // The deeper entry moves to the second place rather than going at once.
            if (bucket[0].used()) {
                if (!bucket[1].used()) ++used_;
                bucket[1] = bucket[0];
            }
            slot = &bucket[0];
        }
        if (!slot->used()) ++used_;
    }
    *slot = entry;
}

}  // namespace analysis
