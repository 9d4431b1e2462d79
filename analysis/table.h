#pragma once
// The transposition table: the positions searched so far, by key, each with its value, the
// kind of bound the value is, the depth it was searched to and its best move.
//
// Buckets of two entries: the first is depth-preferred (it keeps the position searched
// deepest, one searched to the end of every line counting as deepest), the second is
// always-replace (it takes whatever comes), so that the many shallow positions near the
// horizon never push out the few costly ones above them. An entry of an earlier search
// gives way to any: a player's look-ahead lives for a whole game, and the positions of its
// early moves are mostly out of reach later.
//
// Several look-aheads may share one table, each on its own thread, without a lock: lockless
// hashing. A slot is three 64-bit words written and read one by one with relaxed atomics,
// the first being the key XOR the other two; a slot read while another thread writes it
// fails that check and counts as empty, and a store lost in a race only costs a search.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/move.h"

namespace analysis {

// What a stored value says of the position's value: it is the value, or a bound on it
// (the search failed high or low).
enum class Bound : std::uint8_t { Exact = 0, Lower = 1, Upper = 2 };

class Table {
public:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t bestWord = 0;
        std::int16_t value = 0;
        std::uint8_t depth = 0;
        std::uint8_t flags = 0;  // bound kind, complete, used
        std::uint8_t bestCell = 0;
        char bestLetter = 0;
        std::uint8_t search = 0;  // the search that stored it, counted modulo 256

        Bound bound() const { return static_cast<Bound>(flags & kBoundMask); }
        // No line was cut by the depth: the value holds at any greater depth too.
        bool complete() const { return (flags & kComplete) != 0; }
        bool used() const { return (flags & kUsed) != 0; }
        // Whether the move is the game move this entry found best.
        bool isBest(const game::Move& move) const {
            return move.cell == bestCell && move.letter == bestLetter && move.word == bestWord;
        }
    };

    // 2^bits entries; 0 for none, when nothing is kept and nothing found.
    explicit Table(int bits);

    std::size_t capacity() const { return capacity_; }
    // The entries holding a position, counted on demand.
    std::size_t used() const;

    // Empties every entry; no search may be using the table meanwhile.
    void clear();
    // Starts a new search: the entries stored so far give way to any of it.
    void newSearch() { search_.fetch_add(1, std::memory_order_relaxed); }

    // The position's entry, if the table holds one.
    std::optional<Entry> probe(std::uint64_t key) const;
    // Keeps what a search of the position found, by the replacement rule above.
    void store(std::uint64_t key, int depth, int value, Bound bound, bool complete, const game::Move* best);

private:
    enum Flags : std::uint8_t {
        kBoundMask = 3,
        kComplete = 4,
        kUsed = 8,
    };

    struct Slot {
        std::atomic<std::uint64_t> check{0};  // the key ^ data ^ more
        std::atomic<std::uint64_t> data{0};
        std::atomic<std::uint64_t> more{0};
    };

    static Entry read(const Slot& slot);
    static void write(Slot& slot, const Entry& entry);
    Slot* bucketOf(std::uint64_t key) const { return &slots_[static_cast<std::size_t>(key & (capacity_ / 2 - 1)) * 2]; }

    std::size_t capacity_ = 0;
    std::unique_ptr<Slot[]> slots_;
    std::atomic<std::uint8_t> search_{0};  // the number of the search running
};

static_assert(sizeof(std::atomic<std::uint64_t>) == 8, "a slot is three words: the default 2^20 take 24 MB");

}  // namespace analysis
