#include "analysis/lookahead.h"

#include <algorithm>
#include <chrono>

#include "analysis/last_ply.h"
#include "analysis/ply_moves.h"
#include "game/rules.h"

namespace analysis {

namespace {

// Above any value: a game has at most 25 moves of at most 25 letters.
constexpr int kInfinity = 1 << 14;

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The next depth of the deepening. The depth one short of the empty cells is left out: it
// costs as much as the depth that reaches the end, and its values, with the other player
// making the last move, order that search no better than the depth before it.
int nextDepth(int depth, int empty, int limit) {
    int next = depth + 1;
    if (next == empty - 1 && next > 2) ++next;
    return limit > 0 ? std::min(next, limit) : next;
}

}  // namespace

Lookahead::Lookahead(const lexicon::WordIndex& index, int tableBits, std::size_t largestBeginnings)
    : words_(index, largestBeginnings), table_(tableBits) {}

Statistics Lookahead::statistics() const {
    Statistics stats;
    stats.nodes = nodes_;
    stats.probes = table_.probes();
    stats.hits = table_.hits();
    stats.cutoffs = cutoffs_;
    stats.tableSlots = table_.capacity();
    stats.tableUsed = table_.used();
    return stats;
}

void Lookahead::resetStatistics() {
    nodes_ = 0;
    cutoffs_ = 0;
    table_.resetCounts();
}

void Lookahead::clearTable() { table_.clear(); }

void Lookahead::start(const game::Position& position, const Limits& limits) {
    table_.newSearch();
    position_ = position;
    plies_[0].live.findIn(position_, words_.index);
    // The root's moves, which the first ply's lists are made from.
    listMoves(words_, position_.grid(), plies_[0]);
    stop_ = limits.stop;
    lastNode_ = limits.nodes > 0 ? nodes_ + limits.nodes : 0;
    timed_ = limits.seconds > 0;
    deadline_ = nowNanoseconds() + static_cast<std::int64_t>(limits.seconds * 1e9);
    stopped_ = false;
}

bool Lookahead::stopped() {
    if (stopped_) return true;
    if ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) || (lastNode_ != 0 && nodes_ >= lastNode_) ||
        (timed_ && nowNanoseconds() >= deadline_))
        stopped_ = true;
    return stopped_;
}

void Lookahead::play(const game::Move& move, int ply) {
    Ply& next = plies_[static_cast<std::size_t>(ply) + 1];
    next.last = {move.cell, move.word};
    position_.play(move);
    next.live.follow(position_, move, plies_[static_cast<std::size_t>(ply)].live);
}

void Lookahead::store(int depth, int alphaBefore, int beta, const Result& result, const game::Move* best) {
    if (stopped_) return;
    const Bound bound = result.value <= alphaBefore ? Bound::Upper : result.value >= beta ? Bound::Lower : Bound::Exact;
    table_.store(position_.key(), depth, result.value, bound, result.complete, best);
}

Result Lookahead::negamax(int depth, int alpha, int beta, int ply) {
    // A full grid ends the game; a position without moves ends it too, after two passes
    // that score nothing: the moves depend on the grid and the played words alone, so the
    // opponent has none either.
    const game::Grid& grid = position_.grid();
    if (grid.full()) return {0, true};
    if (depth == 0) return {0, false};
    if (stopped()) return {0, false};
    ++nodes_;

    const Table::Entry* found = table_.probe(position_.key());
    if (found != nullptr) {
        // A value cut by the depth holds only at that depth; one that reached the end of
        // every line holds at any greater depth too.
        if (found->depth == depth || (found->complete() && depth >= found->depth)) {
            const Bound bound = found->bound();
            if (bound == Bound::Exact || (bound == Bound::Lower && found->value >= beta) ||
                (bound == Bound::Upper && found->value <= alpha)) {
                ++cutoffs_;
                return {found->value, found->complete()};
            }
        }
    }

    Ply& here = plies_[static_cast<std::size_t>(ply)];
    // Within one ply only the longest move counts.
    if (depth == 1 && ordering_) {
        const Result last = longestMove(words_, grid, plies_[static_cast<std::size_t>(ply) - 1], here, alpha, beta);
        store(depth, alpha, beta, last, nullptr);
        return last;
    }

    if (ply == 0 || !ordering_)
        listMoves(words_, grid, here);
    else
        listMovesFromParent(words_, grid, plies_[static_cast<std::size_t>(ply) - 1], here, walked_);
    if (here.listed.empty()) {
        const Result none{0, true};
        store(depth, alpha, beta, none, nullptr);
        return none;
    }
    if (ordering_)
        orderMoves(here.listed, found, here.tried);
    else
        here.tried = here.listed;
    const std::vector<game::Move>& moves = here.tried;

    const int alphaBefore = alpha;
    Result result{-kInfinity, true};
    const game::Move* best = nullptr;
    // With two empty cells at most, the reply (or the lack of one) ends the game.
    const bool replyEnds = grid.emptyCount() <= 2;
    bool first = true;
    here.left.clear();
    for (const game::Move& move : moves) {
        // Two plies from the horizon a move is worth at most its length less the longest
        // reply it leaves standing in another cell: one that cannot beat the best so far
        // need not be played. Its value is then known only at this depth, unless the reply
        // ends the game; while every line so far ends it, such moves are still played.
        if (depth == 2 && ordering_ && (!result.complete || replyEnds)) {
            const int most = move.length() - (move.length() <= alpha ? 0 : standingReply(moves, move));
            if (most <= alpha) {
                result.value = std::max(result.value, most);
                result.complete = result.complete && replyEnds;
                continue;
            }
        }
        // The move's score shifts the window: value = length - reply. After the first move,
        // a null window only asks whether a move beats the best so far, and a move that does
        // is searched again with the full window (null-window re-search).
        play(move, ply);
        const int len = move.length();
        // Another word for the same letter in the same cell often leaves the very position
        // an earlier move left: then it is worth no more than that move if no longer.
        if (ordering_ && leftBefore(ply, len)) {
            position_.unplay();
            continue;
        }
        Result reply;
        if (first || !ordering_ || beta - alpha == 1) {
            reply = negamax(depth - 1, len - beta, len - alpha, ply + 1);
        } else {
            reply = negamax(depth - 1, len - alpha - 1, len - alpha, ply + 1);
            if (!stopped_ && len - reply.value > alpha && len - reply.value < beta)
                reply = negamax(depth - 1, len - beta, len - alpha, ply + 1);
        }
        first = false;
        position_.unplay();
        if (stopped_) return {0, false};
        const int value = move.length() - reply.value;
        result.complete = result.complete && reply.complete;
        if (value > result.value) {
            result.value = value;
            best = &move;
        }
        alpha = std::max(alpha, value);
        if (alpha >= beta) break;
    }
    store(depth, alphaBefore, beta, result, best);
    return result;
}

bool Lookahead::leftBefore(int ply, int length) {
    std::vector<std::pair<std::uint64_t, int>>& left = plies_[static_cast<std::size_t>(ply)].left;
    const std::uint64_t key = position_.key();
    for (const auto& [seen, longest] : left)
        if (seen == key && longest >= length) return true;
    left.emplace_back(key, length);
    return false;
}

// Iterative deepening, one loop for the ranking and the best move: each depth searches the
// root's moves in the order the depth before left them (history of the previous
// iteration), until the values are exact, the depth bound is reached or the search is
// stopped. searchDepth(depth, order) searches one depth, reports it and reorders. Returns
// false when the position has no move.
template <class SearchDepth>
bool Lookahead::deepen(const game::Position& position, const Limits& limits, SearchDepth&& searchDepth) {
    start(position, limits);
    listed_ = game::legalMoves(position, words_.index);
    if (listed_.empty()) return false;
    roots_ = rootMoves(listed_, ordering_);
    std::vector<std::size_t> order = roots_.order;
    for (int depth = 1;; depth = nextDepth(depth, position.grid().emptyCount(), limits.depth)) {
        // Depth 1 needs no look-ahead and is never stopped.
        if (depth > 1 && stopped()) break;
        const Depth done = searchDepth(depth, order);
        if (done != Depth::Cut || (limits.depth > 0 && depth >= limits.depth)) break;
    }
    return true;
}

Ranking Lookahead::rank(const game::Position& position, const Limits& limits) {
    Ranking ranking;
    std::vector<int> values;
    // The value of each position the moves leave, for moves that leave the same.
    std::vector<std::pair<std::uint64_t, Result>> replies;
    const bool any = deepen(position, limits, [&](int depth, std::vector<std::size_t>& order) {
        values.resize(roots_.unique.size());
        replies.clear();
        bool complete = true;
        for (std::size_t i : order) {
            const game::Move& move = roots_.unique[i];
            play(move, 0);
            const std::uint64_t child = position_.key();
            auto known = std::find_if(replies.begin(), replies.end(), [&](const auto& r) { return r.first == child; });
            // Every root move gets its own full window: each needs its value, not a bound.
            const Result reply = known != replies.end() ? known->second : negamax(depth - 1, -kInfinity, kInfinity, 1);
            position_.unplay();
            if (stopped_) return Depth::Stopped;
            if (known == replies.end()) replies.emplace_back(child, reply);
            values[i] = move.length() - reply.value;
            complete = complete && reply.complete;
        }
        ranking.depth = depth;
        ranking.exact = complete;
        ranking.moves.clear();
        for (std::size_t i = 0; i < listed_.size(); ++i) ranking.moves.push_back({listed_[i], values[roots_.of[i]]});
        std::stable_sort(ranking.moves.begin(), ranking.moves.end(),
                         [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
        if (limits.progress) limits.progress(Progress{depth, complete, &ranking});
        if (ordering_)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
        return complete ? Depth::Exact : Depth::Cut;
    });
    if (!any) ranking.exact = true;
    return ranking;
}

BestMove Lookahead::best(const game::Position& position, const Limits& limits) {
    BestMove chosen;
    const bool any = deepen(position, limits, [&](int depth, std::vector<std::size_t>& order) {
        bool complete = true;
        int alpha = -kInfinity;
        std::size_t bestAt = 0;
        plies_[0].left.clear();
        for (std::size_t k = 0; k < order.size(); ++k) {
            const game::Move& move = roots_.unique[order[k]];
            play(move, 0);
            if (ordering_ && leftBefore(0, move.length())) {
                position_.unplay();
                continue;
            }
            // A later move only has to be shown no better than the best so far: a null window
            // asks that, and only a move that is better is searched again for its value.
            const int len = move.length();
            Result reply;
            if (alpha == -kInfinity || !ordering_) {
                reply = negamax(depth - 1, -kInfinity, len - alpha, 1);
            } else {
                reply = negamax(depth - 1, len - alpha - 1, len - alpha, 1);
                if (!stopped_ && len - reply.value > alpha) reply = negamax(depth - 1, -kInfinity, len - alpha, 1);
            }
            position_.unplay();
            if (stopped_) return Depth::Stopped;
            const int value = move.length() - reply.value;
            complete = complete && reply.complete;
            if (value > alpha) {
                alpha = value;
                bestAt = k;
            }
        }
        chosen.move = roots_.unique[order[bestAt]];
        chosen.value = alpha;
        chosen.depth = depth;
        chosen.exact = complete;
        if (limits.progress) limits.progress(Progress{depth, complete, nullptr, &chosen});
        // The best move so far goes first; the others keep their order.
        if (ordering_)
            std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(bestAt),
                        order.begin() + static_cast<std::ptrdiff_t>(bestAt) + 1);
        return complete ? Depth::Exact : Depth::Cut;
    });
    if (!any) chosen.exact = true;
    return chosen;
}

}  // namespace analysis
