/*
 * Packs each table entry into three relaxed atomic words per slot and applies the two-slot bucket
 * rule on store. A key's low bits pick a bucket of two adjacent slots. probe reads both slots and
 * returns the one whose recovered key matches. store overwrites a slot that already holds the key,
 * and otherwise decides between the depth-preferred first slot and the second. read and write undo
 * each other's packing, so a key comes back only when all three words come from one write.
 */
#include "analysis/table.h"

namespace analysis {

namespace {

// What the depth-preferred slot keeps: a deeper search, and one that reached the end of
// every line above all.
int worth(const Table::Entry& entry) { return entry.complete() ? 256 : entry.depth; }

constexpr auto kRelaxed = std::memory_order_relaxed;

}  // namespace

Table::Table(int bits) {
    // A non-positive size leaves capacity_ at 0 and slots_ null, and probe and store test
    // capacity_ before anything else; bits 20 gives 1,048,576 slots in 524,288 buckets.
    if (bits <= 0) return;
    capacity_ = std::size_t{1} << bits;
    // The slots start as all-zero words, so no flags byte has kUsed and every slot reads as empty.
    slots_ = std::make_unique<Slot[]>(capacity_);
}

Table::Entry Table::read(const Slot& slot) {
    const std::uint64_t check = slot.check.load(kRelaxed);
    const std::uint64_t data = slot.data.load(kRelaxed);
    const std::uint64_t more = slot.more.load(kRelaxed);
    Entry entry;
    entry.bestWord = static_cast<std::uint32_t>(data);
    // Going through uint16 first keeps the sign: 0xFFFD comes back as -3.
    entry.value = static_cast<std::int16_t>(static_cast<std::uint16_t>(data >> 32));
    entry.depth = static_cast<std::uint8_t>(data >> 48);
    entry.flags = static_cast<std::uint8_t>(data >> 56);
    entry.bestCell = static_cast<std::uint8_t>(more);
    entry.bestLetter = static_cast<char>(static_cast<std::uint8_t>(more >> 8));
    entry.search = static_cast<std::uint8_t>(more >> 16);
    // XOR with the same two words undoes write's check, so the key is exact only when all three
    // words come from one write.
    entry.key = check ^ data ^ more;
    return entry;
}

void Table::write(Slot& slot, const Entry& entry) {
    // The value is narrowed to 16 bits before widening so that a negative one does not set the
    // depth and flags bits: -3 lands as 0xFFFD in bits 32 to 47.
    const std::uint64_t data = std::uint64_t{entry.bestWord} |
                               std::uint64_t{static_cast<std::uint16_t>(entry.value)} << 32 |
                               std::uint64_t{entry.depth} << 48 | std::uint64_t{entry.flags} << 56;
    // bestLetter goes through uint8 for the same reason: a negative char would otherwise spill
    // into the search byte.
    const std::uint64_t more = std::uint64_t{entry.bestCell} |
                               std::uint64_t{static_cast<std::uint8_t>(entry.bestLetter)} << 8 |
                               std::uint64_t{entry.search} << 16;
    slot.check.store(entry.key ^ data ^ more, kRelaxed);
    slot.data.store(data, kRelaxed);
    slot.more.store(more, kRelaxed);
}

std::size_t Table::used() const {
    std::size_t count = 0;
    // Every slot is decoded, so the count costs time in step with the capacity.
    for (std::size_t i = 0; i < capacity_; ++i) count += read(slots_[i]).used() ? 1 : 0;
    return count;
}

void Table::clear() {
    // Entry{} has flags 0, so each slot reads as unused afterwards.
    for (std::size_t i = 0; i < capacity_; ++i) write(slots_[i], Entry{});
}

std::optional<Table::Entry> Table::probe(std::uint64_t key) const {
    if (capacity_ == 0) return std::nullopt;
    const Slot* bucket = bucketOf(key);
    for (const Slot* slot = bucket; slot < bucket + 2; ++slot) {
        const Entry entry = read(*slot);
        // A torn slot reads as another key: the check leaves it out.
        if (entry.used() && entry.key == key) return entry;
    }
    return std::nullopt;
}

void Table::store(std::uint64_t key, int depth, int value, Bound bound, bool complete, const game::Move* best) {
    if (capacity_ == 0) return;
    Entry entry;
    entry.key = key;
    entry.value = static_cast<std::int16_t>(value);
    entry.depth = static_cast<std::uint8_t>(depth);
    entry.flags = static_cast<std::uint8_t>(kUsed | static_cast<std::uint8_t>(bound) | (complete ? kComplete : 0));
    entry.bestCell = best ? best->cell : 0;
    entry.bestLetter = best ? best->letter : 0;
    entry.bestWord = best ? best->word : 0;
    entry.search = search_.load(kRelaxed);

    Slot* bucket = bucketOf(key);
    const Entry first = read(bucket[0]);
    // A first entry whose key selects another bucket, as a torn read can give, counts as free.
    const bool firstUsed = first.used() && (first.key & (capacity_ / 2 - 1)) == (key & (capacity_ / 2 - 1));
    if (firstUsed && first.key == key) return write(bucket[0], entry);
    if (const Entry second = read(bucket[1]); second.used() && second.key == key) return write(bucket[1], entry);
    // With both entries from one search, first at depth 6 and new at depth 4, 4 < 6, so the new
    // entry takes the second slot; a complete entry scores 256 and outranks any depth.
    if (!firstUsed || first.search != entry.search || worth(entry) >= worth(first)) {
        // The deeper entry moves to the second place rather than going at once.
        if (firstUsed) write(bucket[1], first);
        write(bucket[0], entry);
        return;
    }
    write(bucket[1], entry);
}

}  // namespace analysis
