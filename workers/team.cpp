/*
 * Runs one look-ahead per member in parallel, all built over one shared word set and one shared
 * table: member 0 on the caller's thread, each other member on a helper thread of its own.
 * together publishes a work pointer and bumps a round number under the mutex; each helper wakes,
 * runs that round's work once, and the last helper to finish wakes the caller, who ran member 0
 * meanwhile. rank and best prepare every member on the same root, then deepen depth by depth,
 * sharing the root's moves out through an atomic counter. statistics sums the members' counts.
 */
#include "workers/team.h"

#include <atomic>

#include "analysis/deepening.h"

namespace workers {

int cores() {
    // hardware_concurrency returns 0 when the count is unknown, so one core is assumed.
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

Team::Team(const lexicon::WordIndex& index, int threads, int tableBits)
    : table_(std::make_shared<analysis::Table>(tableBits)) {
    const auto words = std::make_shared<const analysis::Words>(index, lexicon::WordIndex::kLargestText);
    const int count = threads < 1 ? 1 : threads;
    for (int k = 0; k < count; ++k) members_.push_back(std::make_unique<analysis::Lookahead>(words, table_));
    // Helpers start only after every member exists, so member(k) is valid when a helper first
    // runs; member 0 gets no thread.
    for (int k = 1; k < count; ++k) threads_.emplace_back([this, k] { serve(k); });
}

Team::~Team() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so a helper cannot miss it between testing its predicate and waiting.
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Team::serve(int k) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int, analysis::Lookahead&)>* work = nullptr;
        {
            std::unique_lock lock(mutex_);
            // A helper runs a round only when round_ differs from the last one it ran, so a
            // spurious wakeup never repeats work.
            wake_.wait(lock, [&] { return closing_ || round_ != seen; });
            if (closing_) return;
            seen = round_;
            work = work_;
        }
        (*work)(k, member(k));
        {
            const std::lock_guard lock(mutex_);
            // The last helper to finish is the one that wakes the caller waiting in together.
            if (--running_ == 0) done_.notify_one();
        }
    }
}

void Team::together(const std::function<void(int, analysis::Lookahead&)>& work) {
    // With a single member there are no helpers: the work runs directly on the caller's thread.
    if (threads_.empty()) return work(0, member(0));
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        // Counts the helpers only; member 0 runs on this thread and is not waited for.
        running_ = static_cast<int>(threads_.size());
        ++round_;
    }
    wake_.notify_all();
    work(0, member(0));
    std::unique_lock lock(mutex_);
    // work stays alive until here, so the pointer the helpers copied is valid while they use it.
    done_.wait(lock, [&] { return running_ == 0; });
    work_ = nullptr;
}

bool Team::prepare(const game::Position& position, const analysis::Limits& limits) {
    together([&](int, analysis::Lookahead& own) { own.prepare(position, limits); });
    return !member(0).roots().unique.empty();
}

template <class SearchDepth>
bool Team::deepen(const game::Position& position, const analysis::Limits& limits, SearchDepth&& searchDepth) {
    if (!prepare(position, limits)) return false;
    analysis::Lookahead& lead = member(0);
    // A copy, because searchDepth may reorder the moves from one depth to the next.
    std::vector<std::size_t> order = lead.roots().order;
    analysis::deepen(position.grid().emptyCount(), limits.depth, [&] { return lead.stopped(); },
                     [&](int depth) { return searchDepth(depth, order); });
    return true;
}

analysis::Ranking Team::rank(const game::Position& position, const analysis::Limits& limits) {
    if (size() == 1) return member(0).rank(position, limits);
    analysis::Ranking ranking;
    std::vector<int> values;
    const bool any = deepen(position, limits, [&](int depth, std::vector<std::size_t>& order) {
        // values is indexed by a move's place in the root, not its place in order: with order {2,
        // 0, 1}, the first value taken goes to values[2].
        values.resize(order.size());
        std::atomic<std::size_t> next{0};
        std::atomic<bool> stopped{false}, cut{false};
        together([&](int, analysis::Lookahead& own) {
            for (std::size_t n; !stopped && (n = next.fetch_add(1)) < order.size();) {
                const analysis::Result result = own.valueOf(order[n], depth);
                // One member cut short stops the whole depth, which ends Stopped without settling
                // the ranking.
                if (own.cutShort()) return stopped.store(true);
                values[order[n]] = result.value;
                if (!result.complete) cut.store(true);
            }
        });
        if (stopped) return analysis::DepthEnd::Stopped;
        const analysis::Lookahead& lead = member(0);
        analysis::Lookahead::settleRanking(ranking, lead.listed(), lead.roots(), values, depth, !cut, limits, order);
        return cut ? analysis::DepthEnd::Cut : analysis::DepthEnd::Exact;
    });
    // With no move, the ranking is left empty and marked exact.
    if (!any) ranking.exact = true;
    return ranking;
}

analysis::BestMove Team::best(const game::Position& position, const analysis::Limits& limits) {
    if (size() == 1) return member(0).best(position, limits);
    analysis::BestMove chosen;
    analysis::Lookahead& lead = member(0);
    const bool any = deepen(position, limits, [&](int depth, std::vector<std::size_t>& order) {
        // The first move is searched alone by the lead, giving a standing the others must beat.
        const analysis::Result first = lead.valueOf(order[0], depth);
        if (lead.cutShort()) return analysis::DepthEnd::Stopped;
        std::mutex mutex;
        analysis::Standing standing{first.value, order[0]};
        bool complete = first.complete;
        std::atomic<std::size_t> next{1};
        std::atomic<bool> stopped{false};
        together([&](int, analysis::Lookahead& own) {
            for (std::size_t n; !stopped && (n = next.fetch_add(1)) < order.size();) {
                analysis::Standing now;
                {
                    const std::lock_guard lock(mutex);
                    // A snapshot of the standing; the challenge runs outside the lock so members
                    // do not wait on each other.
                    now = standing;
                }
                // Shown no better than a best so far is no better than the best: the best only
                // improves. A move that beats it has its value, and the better of the two stands.
                const analysis::Challenge tried = own.challenge(order[n], depth, now);
                if (own.cutShort()) return stopped.store(true);
                const std::lock_guard lock(mutex);
                complete = complete && tried.result.complete;
                // Checked against the current standing, which another member may have raised since
                // the snapshot.
                if (tried.beats && standing.beatenBy(tried.result.value, order[n])) standing = {tried.result.value, order[n]};
            }
        });
        if (stopped) return analysis::DepthEnd::Stopped;
        analysis::Lookahead::settleBest(chosen, lead.roots(), standing, depth, complete, limits, order);
        return complete ? analysis::DepthEnd::Exact : analysis::DepthEnd::Cut;
    });
    if (!any) chosen.exact = true;
    return chosen;
}

analysis::Statistics Team::statistics() const {
    analysis::Statistics sum;
    for (const auto& member : members_) {
        const analysis::Statistics one = member->statistics();
        sum.nodes += one.nodes;
        sum.probes += one.probes;
        sum.hits += one.hits;
        sum.cutoffs += one.cutoffs;
        // Assigned, not added: every member shares one table.
        sum.tableSlots = one.tableSlots;
        sum.tableUsed = one.tableUsed;
    }
    return sum;
}

void Team::resetStatistics() {
    for (auto& member : members_) member->resetStatistics();
}

void Team::clearTable() { table_->clear(); }

}  // namespace workers
