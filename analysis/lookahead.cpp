#include "analysis/lookahead.h"

#include <algorithm>
#include <chrono>

#include "analysis/deepening.h"
#include "analysis/last_ply.h"
#include "analysis/ply_moves.h"
#include "game/move_text.h"
#include "game/rules.h"

namespace analysis {

namespace {

// Above any value: a game has at most 25 moves of at most 25 letters.
constexpr int kInfinity = 1 << 14;

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Lookahead::Lookahead(const lexicon::WordIndex& index, int tableBits, std::size_t largestBeginnings)
    : Lookahead(std::make_shared<const Words>(index, largestBeginnings), std::make_shared<Table>(tableBits)) {}

Lookahead::Lookahead(std::shared_ptr<const Words> words, std::shared_ptr<Table> table)
    : wordsHeld_(std::move(words)), tableHeld_(std::move(table)), words_(*wordsHeld_), table_(*tableHeld_) {}

Statistics Lookahead::statistics() const {
    Statistics stats;
    stats.nodes = nodes_;
    stats.probes = probes_;
    stats.hits = hits_;
    stats.cutoffs = cutoffs_;
    stats.tableSlots = table_.capacity();
    stats.tableUsed = table_.used();
    return stats;
}

void Lookahead::resetStatistics() {
    nodes_ = 0;
    cutoffs_ = 0;
    probes_ = 0;
    hits_ = 0;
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

    const std::optional<Table::Entry> entry = table_.probe(position_.key());
    probes_ += table_.capacity() > 0 ? 1 : 0;
    const Table::Entry* found = entry ? &*entry : nullptr;
    if (found != nullptr) {
        ++hits_;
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
// iteration). searchDepth(depth, order) searches one depth, reports it and reorders.
// Returns false when the position has no move.
template <class SearchDepth>
bool Lookahead::deepen(const game::Position& position, const Limits& limits, const game::Move* extra,
                       SearchDepth&& searchDepth) {
    if (!prepare(position, limits, extra)) return false;
    std::vector<std::size_t> order = roots_.order;
    analysis::deepen(position.grid().emptyCount(), limits.depth, [this] { return stopped(); },
                     [&](int depth) { return searchDepth(depth, order); });
    return true;
}

bool Lookahead::prepare(const game::Position& position, const Limits& limits, const game::Move* extra) {
    start(position, limits);
    listed_ = game::legalMoves(position, words_.index);
    roots_ = rootMoves(listed_, ordering_);
    const auto same = [&](const game::Move& m) { return game::sameGameMove(m, *extra); };
    if (extra != nullptr && std::none_of(roots_.unique.begin(), roots_.unique.end(), same)) {
        roots_.order.push_back(roots_.unique.size());
        roots_.unique.push_back(*extra);
    }
    return !roots_.unique.empty();
}

Result Lookahead::searchRoot(const game::Move& move, int depth, int alpha, int beta) {
    play(move, 0);
    const int len = move.length();
    const Result reply = negamax(depth - 1, len - beta, len - alpha, 1);
    position_.unplay();
    return {len - reply.value, reply.complete};
}

Result Lookahead::valueOf(std::size_t i, int depth) { return searchRoot(roots_.unique[i], depth, -kInfinity, kInfinity); }

Challenge Lookahead::challenge(std::size_t i, int depth, const Standing& standing) {
    if (standing.at == Standing::kNone || !ordering_) {
        const Result result = valueOf(i, depth);
        return {!stopped_ && standing.beatenBy(result.value, i), result};
    }
    // An earlier move in list order beats the best with an equal value, a later one only with
    // a higher: a null window asks that, and only a move that does is searched again for its
    // value.
    const int bar = i < standing.at ? standing.value - 1 : standing.value;
    const game::Move& move = roots_.unique[i];
    Result result = searchRoot(move, depth, bar, bar + 1);
    if (!stopped_ && result.value > bar) result = searchRoot(move, depth, bar, kInfinity);
    return {!stopped_ && result.value > bar, result};
}

void Lookahead::settleRanking(Ranking& ranking, const std::vector<game::Move>& listed, const RootMoves& roots,
                              const std::vector<int>& values, int depth, bool complete, const Limits& limits,
                              std::vector<std::size_t>& order, bool ordering) {
    ranking.depth = depth;
    ranking.exact = complete;
    ranking.moves.clear();
    for (std::size_t i = 0; i < listed.size(); ++i) ranking.moves.push_back({listed[i], values[roots.of[i]]});
    std::stable_sort(ranking.moves.begin(), ranking.moves.end(),
                     [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
    if (limits.progress) limits.progress(Progress{depth, complete, &ranking});
    if (ordering)
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
}

void Lookahead::settleBest(BestMove& chosen, const RootMoves& roots, const Standing& standing, int depth,
                           bool complete, const Limits& limits, std::vector<std::size_t>& order, bool ordering) {
    chosen.move = roots.unique[standing.at];
    chosen.value = standing.value;
    chosen.depth = depth;
    chosen.exact = complete;
    if (limits.progress) limits.progress(Progress{depth, complete, nullptr, &chosen});
    // The best move so far goes first; the others keep their order.
    if (ordering) {
        const auto best = std::find(order.begin(), order.end(), standing.at);
        std::rotate(order.begin(), best, best + 1);
    }
}

Ranking Lookahead::rank(const game::Position& position, const Limits& limits) {
    Ranking ranking;
    std::vector<int> values;
    // The value of each position the moves leave, for moves that leave the same.
    std::vector<std::pair<std::uint64_t, Result>> replies;
    const bool any = deepen(position, limits, nullptr, [&](int depth, std::vector<std::size_t>& order) {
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
            if (stopped_) return DepthEnd::Stopped;
            if (known == replies.end()) replies.emplace_back(child, reply);
            values[i] = move.length() - reply.value;
            complete = complete && reply.complete;
        }
        settleRanking(ranking, listed_, roots_, values, depth, complete, limits, order, ordering_);
        return complete ? DepthEnd::Exact : DepthEnd::Cut;
    });
    if (!any) ranking.exact = true;
    return ranking;
}

BestMove Lookahead::best(const game::Position& position, const Limits& limits) {
    BestMove chosen;
    const bool any = deepen(position, limits, nullptr, [&](int depth, std::vector<std::size_t>& order) {
        bool complete = true;
        Standing standing;
        for (std::size_t i : order) {
            const Challenge tried = challenge(i, depth, standing);
            if (stopped_) return DepthEnd::Stopped;
            complete = complete && tried.result.complete;
            if (tried.beats) standing = {tried.result.value, i};
        }
        settleBest(chosen, roots_, standing, depth, complete, limits, order, ordering_);
        return complete ? DepthEnd::Exact : DepthEnd::Cut;
    });
    if (!any) chosen.exact = true;
    return chosen;
}

TurnValues Lookahead::valueTurn(const game::Position& position, const std::optional<game::Move>& played,
                                const Limits& limits) {
    TurnValues turn;
    if (!played) {
        // A pass leaves the same grid to the opponent: at depth N it is worth minus the
        // position's value at depth N - 1, which the deepening has mostly searched already.
        // Exact values hold at any depth, unless the depth asked for was reached.
        std::vector<std::optional<BestMove>> depths(1);
        Limits kept = limits;
        kept.progress = [&](const Progress& p) {
            depths.resize(static_cast<std::size_t>(p.depth) + 1);
            depths.back() = *p.best;
        };
        const BestMove chosen = best(position, kept);
        turn = {chosen.move, chosen.value, 0, chosen.depth, chosen.exact};
        if (!chosen.move) return turn;
        if (chosen.exact && !(limits.depth > 0 && chosen.depth >= limits.depth)) {
            turn.playedValue = -chosen.value;
            return turn;
        }
        const auto shorter = static_cast<std::size_t>(chosen.depth) - 1;
        if (shorter == 0) {
            turn.exact = false;
            return turn;
        }
        if (!depths[shorter]) {
            // The depth the deepening leaves out.
            Limits once;
            once.depth = static_cast<int>(shorter);
            once.stop = limits.stop;
            depths[shorter] = best(position, once);
        }
        turn.playedValue = -depths[shorter]->value;
        turn.exact = chosen.exact && depths[shorter]->exact;
        return turn;
    }
    // Numbered by this index whatever numbered it before (a record read without one leaves
    // every word unnumbered): a listed word must meet its copy among the root's moves.
    game::Move move = *played;
    move.word = game::wordNumber(words_.index, game::wordOf(position.grid(), move));
    deepen(position, limits, &move, [&](int depth, std::vector<std::size_t>& order) {
        // The move played first, with a full window: its value is wanted whatever it is.
        const auto at = static_cast<std::size_t>(
            std::find_if(roots_.unique.begin(), roots_.unique.end(),
                         [&](const game::Move& m) { return game::sameGameMove(m, move); }) -
            roots_.unique.begin());
        const Result own = valueOf(at, depth);
        if (stopped_) return DepthEnd::Stopped;
        Standing standing{own.value, at};
        bool complete = own.complete;
        for (std::size_t i : order) {
            if (i == at) continue;
            const Challenge tried = challenge(i, depth, standing);
            if (stopped_) return DepthEnd::Stopped;
            complete = complete && tried.result.complete;
            if (tried.beats) standing = {tried.result.value, i};
        }
        BestMove chosen;
        settleBest(chosen, roots_, standing, depth, complete, {}, order, ordering_);
        turn = {chosen.move, chosen.value, own.value, depth, complete};
        return complete ? DepthEnd::Exact : DepthEnd::Cut;
    });
    return turn;
}

}  // namespace analysis
