#pragma once
// The look-ahead on every core: a team of look-aheads, one a thread, that share the words'
// walks and one lockless table (analysis/table.h). The caller's thread is the first member;
// the others wait on threads of their own between searches. A search of one position
// shares out its root's moves (work splitting): the ranking gives each member the next move
// to value; the best move searches the first move alone, then lets every member show the
// next move no better than the best so far (young brothers wait). The values are those of
// one look-ahead, and of equal best moves the first in list order is chosen, whichever
// member finishes first.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/lookahead.h"
#include "game/position.h"
#include "lexicon/word_index.h"

namespace workers {

// The machine's cores, at least 1.
int cores();

class Team {
public:
    // threads below 1 count as 1.
    Team(const lexicon::WordIndex& index, int threads, int tableBits = 20);
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    int size() const { return static_cast<int>(members_.size()); }
    analysis::Lookahead& member(int k) { return *members_[static_cast<std::size_t>(k)]; }

    analysis::Ranking rank(const game::Position& position, const analysis::Limits& limits);
    analysis::BestMove best(const game::Position& position, const analysis::Limits& limits);

    // Runs work(k, member k) on every member at once, member 0 on the caller's thread, and
    // returns when all have returned. work must not throw.
    void together(const std::function<void(int, analysis::Lookahead&)>& work);

    // The members' counts added up, and the table's.
    analysis::Statistics statistics() const;
    void resetStatistics();
    void clearTable();

private:
    void serve(int k);
    // Every member takes the same root; false when it has no move.
    bool prepare(const game::Position& position, const analysis::Limits& limits);
    // The deepening over the root every member took: searchDepth(depth, order) searches one
    // depth, the root's moves in the order the depth before left them. False when it has no
    // move.
    template <class SearchDepth>
    bool deepen(const game::Position& position, const analysis::Limits& limits, SearchDepth&& searchDepth);

    std::shared_ptr<analysis::Table> table_;
    std::vector<std::unique_ptr<analysis::Lookahead>> members_;
    std::vector<std::thread> threads_;

    // The work handed out: each round has a number, and each helper runs it once.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int, analysis::Lookahead&)>* work_ = nullptr;
    std::uint64_t round_ = 0;
    int running_ = 0;  // helpers still on the round
    bool closing_ = false;
};

}  // namespace workers
