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

#include <cstddef>
#include <cstdint>
#include <vector>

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

    std::size_t capacity() const { return entries_.size(); }
    std::size_t used() const { return used_; }  // entries holding a position
    std::uint64_t probes() const { return probes_; }
    std::uint64_t hits() const { return hits_; }  // probes that found their position
    void resetCounts();

    // Empties every entry.
    void clear();
    // Starts a new search: the entries stored so far give way to any of it.
    void newSearch() { ++search_; }

    // The position's entry, if the table holds one; counted as a probe.
    const Entry* probe(std::uint64_t key);
    // Keeps what a search of the position found, by the replacement rule above.
    void store(std::uint64_t key, int depth, int value, Bound bound, bool complete, const game::Move* best);

private:
    enum Flags : std::uint8_t {
        kBoundMask = 3,
        kComplete = 4,
        kUsed = 8,
    };

    Entry* find(std::uint64_t key);
    Entry* bucketOf(std::uint64_t key) { return &entries_[static_cast<std::size_t>(key & (entries_.size() / 2 - 1)) * 2]; }

    std::vector<Entry> entries_;
    std::uint8_t search_ = 0;  // the number of the search running
    std::size_t used_ = 0;
    std::uint64_t probes_ = 0;
    std::uint64_t hits_ = 0;
};

static_assert(sizeof(Table::Entry) == 24, "24 bytes an entry: the default 2^20 take 24 MB");

}  // namespace analysis
