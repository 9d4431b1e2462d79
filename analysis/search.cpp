/*
 * Values moves by iterative deepening negamax with alpha-beta pruning, on one grid, played-word
 * set and position key that play changes and undo restores around each child. start loads the
 * position and the stop conditions. rank gives each distinct root move a full-window value per
 * depth, while best narrows the windows of later moves to find just the top one. Both reorder the
 * root moves between depths and keep the last finished depth. negamax probes and fills a
 * transposition table indexed by the key's low bits and, when ordering, tries the stored best move
 * first.
 */
#include "analysis/search.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "game/rules.h"

namespace analysis {

namespace {

// Above any value: a game has at most 25 moves of at most 25 letters.
constexpr int kInfinity = 1 << 14;

// The two low bits give the kind of bound, read through kBoundMask. kComplete marks a value no
// depth cut. kUsed marks a slot written since the table was last cleared, so a fresh slot is never
// taken for a hit.
enum Flags : std::uint8_t {
    kExact = 0,
    kLower = 1,
    kUpper = 2,
    kBoundMask = 3,
    kComplete = 4,
    kUsed = 8,
};

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Compares cell, letter and word but not the path, so two readings of one word along different
// paths count as the same game move.
bool sameAs(const game::Move& move, std::uint8_t cell, char letter, std::uint32_t word) {
    return move.cell == cell && move.letter == letter && move.word == word;
}

// The listed moves without repeats of one game move, for each listed move the number of
// its first copy, and the order the first depth tries them in (longer words first when
// ordering).
struct RootMoves {
    std::vector<game::Move> unique;
    std::vector<std::size_t> of;
    std::vector<std::size_t> order;
};

RootMoves rootMoves(const std::vector<game::Move>& listed, bool ordering) {
    RootMoves roots;
    for (const game::Move& move : listed) {
        auto same = std::find_if(roots.unique.begin(), roots.unique.end(),
                                 [&](const game::Move& m) { return sameGameMove(m, move); });
        // With no earlier copy, same - begin equals unique.size(), which is the index the push
        // below gives the move.
        roots.of.push_back(static_cast<std::size_t>(same - roots.unique.begin()));
        if (same == roots.unique.end()) roots.unique.push_back(move);
    }
    roots.order.resize(roots.unique.size());
    std::iota(roots.order.begin(), roots.order.end(), std::size_t{0});
    if (ordering)
        std::stable_sort(roots.order.begin(), roots.order.end(), [&](std::size_t a, std::size_t b) {
            return roots.unique[a].length() > roots.unique[b].length();
        });
    return roots;
}

}  // namespace

bool sameGameMove(const game::Move& a, const game::Move& b) { return sameAs(a, b.cell, b.letter, b.word); }

// With tableBits 0 or below the table stays empty and slotOf returns null; otherwise it has
// 2^tableBits slots, the power of two that slotOf's mask needs.
Searcher::Searcher(const lexicon::WordIndex& index, int tableBits) : index_(index) {
    if (tableBits > 0) table_.resize(std::size_t{1} << tableBits);
    stats_.tableSlots = table_.size();
    moves_.resize(game::kCells + 2);
}

void Searcher::resetStatistics() {
    const std::size_t used = stats_.tableUsed;
    stats_ = Statistics{};
    stats_.tableSlots = table_.size();
    stats_.tableUsed = used;
}

void Searcher::clearTable() {
    std::fill(table_.begin(), table_.end(), Entry{});
    stats_.tableUsed = 0;
}

void Searcher::start(const game::Position& position, const Limits& limits) {
    grid_ = position.grid();
    played_ = game::playedIn(position, index_);
    key_ = position.key();
    afterPass_ = position.passes() > 0;
    stop_ = limits.stop;
    stopWhen_ = limits.stopWhen;
    // timed_ alone decides whether stopped() checks the deadline; 0.5 seconds puts it 500,000,000
    // ns ahead.
    timed_ = limits.seconds > 0;
    deadline_ = nowNanoseconds() + static_cast<std::int64_t>(limits.seconds * 1e9);
    stopped_ = false;
}

bool Searcher::stopped() {
    if (stopped_) return true;
    if ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) || (stopWhen_ && stopWhen_()) ||
        (timed_ && nowNanoseconds() >= deadline_))
        stopped_ = true;
    return stopped_;
}

// The key changes by XOR: the letter at its cell, the word read along the path, the side to move,
// and the after-pass mark if set. The old key and mark are returned so that undo restores them by
// assignment.
Searcher::Played Searcher::play(const game::Move& move) {
    const Played before{key_, afterPass_};
    grid_.set(move.cell, move.letter);
    char word[game::kCells];
    for (int i = 0; i < move.path.size(); ++i) word[i] = grid_.at(move.path[i]);
    key_ ^= game::zobrist::cell(move.cell, move.letter) ^
            game::zobrist::word(std::string_view(word, static_cast<std::size_t>(move.path.size()))) ^
            game::zobrist::kSecondToMove;
    if (afterPass_) key_ ^= game::zobrist::kAfterPass;
    afterPass_ = false;
    played_.add(move.word);
    return before;
}

void Searcher::undo(const game::Move& move, const Played& before) {
    grid_.set(move.cell, ' ');
    played_.remove(move.word);
    key_ = before.keyBefore;
    afterPass_ = before.afterPassBefore;
}

void Searcher::generate(int ply) {
    std::vector<game::Move>& moves = moves_[static_cast<std::size_t>(ply)];
    moves.clear();
    game::forEachMove(grid_, index_, played_, [&](const game::Move& move) {
        // Copies of one game move come from the same cell, one after the other.
        for (auto it = moves.rbegin(); it != moves.rend() && it->cell == move.cell; ++it)
            if (sameGameMove(*it, move)) return;
        moves.push_back(move);
    });
}

// Stable, so equal lengths keep the generator's order; the table's move then goes to the front
// with the rest left in place. With ordering off, the table's move is not promoted either.
void Searcher::order(std::vector<game::Move>& moves, const Entry* entry) const {
    if (!ordering_) return;
    std::stable_sort(moves.begin(), moves.end(),
                     [](const game::Move& a, const game::Move& b) { return a.length() > b.length(); });
    if (entry == nullptr) return;
    auto best = std::find_if(moves.begin(), moves.end(), [&](const game::Move& m) {
        return sameAs(m, entry->bestCell, entry->bestLetter, entry->bestWord);
    });
    if (best != moves.end()) std::rotate(moves.begin(), best, best + 1);
}

// A power-of-two size makes the mask a modulo: with 2^20 slots, the key's low 20 bits pick the
// slot. The full key is stored and compared on probe, as many keys share a slot.
Searcher::Entry* Searcher::slotOf(std::uint64_t key) {
    if (table_.empty()) return nullptr;
    return &table_[static_cast<std::size_t>(key & (table_.size() - 1))];
}

// Each store replaces what the slot held; nothing is stored after a stop.
void Searcher::store(int depth, int alphaBefore, int beta, const Result& result, const game::Move* best) {
    Entry* slot = slotOf(key_);
    if (slot == nullptr || stopped_) return;
    if (!(slot->flags & kUsed)) ++stats_.tableUsed;
    std::uint8_t flags = kUsed;
    // The bound is judged against the window the node was searched with. At or below the original
    // alpha the value is an upper bound (the true one may be lower), at or above beta a lower
    // bound, otherwise exact. Searched in (3, 8), a result of 2 becomes kUpper.
    if (result.value <= alphaBefore)
        flags |= kUpper;
    else if (result.value >= beta)
        flags |= kLower;
    if (result.complete) flags |= kComplete;
    slot->key = key_;
    slot->value = static_cast<std::int16_t>(result.value);
    slot->depth = static_cast<std::uint8_t>(depth);
    slot->flags = flags;
    slot->bestCell = best ? best->cell : 0;
    slot->bestLetter = best ? best->letter : 0;
    slot->bestWord = best ? best->word : 0;
}

// Returns the value for the player to move over at most depth plies: a move's word length less the
// value of the opponent's best reply, maximised over the moves.
Searcher::Result Searcher::negamax(int depth, int alpha, int beta, int ply) {
    // A full grid ends the game; a position without moves ends it too, after two passes
    // that score nothing: the moves depend on the grid and the played words alone, so the
    // opponent has none either.
    if (grid_.full()) return {0, true};
    // Out of depth: nothing more is counted, and the value is marked incomplete so it is trusted
    // only at this depth.
    if (depth == 0) return {0, false};
    if (stopped()) return {0, false};
    ++stats_.nodes;

    const Entry* found = nullptr;
    if (Entry* slot = slotOf(key_)) {
        ++stats_.probes;
        if ((slot->flags & kUsed) && slot->key == key_) {
            ++stats_.hits;
            found = slot;
            const bool complete = slot->flags & kComplete;
            // A value cut by the depth holds only at that depth; one that reached the end
            // of every line holds at any greater depth too.
            if (slot->depth == depth || (complete && depth >= slot->depth)) {
                const int bound = slot->flags & kBoundMask;
                if (bound == kExact || (bound == kLower && slot->value >= beta) ||
                    (bound == kUpper && slot->value <= alpha)) {
                    ++stats_.cutoffs;
                    return {slot->value, complete};
                }
            }
        }
    }

    generate(ply);
    std::vector<game::Move>& moves = moves_[static_cast<std::size_t>(ply)];
    if (moves.empty()) {
        const Result none{0, true};
        store(depth, alpha, beta, none, nullptr);
        return none;
    }
    order(moves, found);

    const int alphaBefore = alpha;
    Result result{-kInfinity, true};
    const game::Move* best = nullptr;
    for (const game::Move& move : moves) {
        // The move's score shifts the window: value = length - reply.
        const Played before = play(move);
        // Since value = length - reply, value > alpha needs reply < length - alpha, and value >=
        // beta needs reply <= length - beta. With alpha 2, beta 6 and a 4-letter move, the child
        // searches (-2, 2).
        const Result reply = negamax(depth - 1, move.length() - beta, move.length() - alpha, ply + 1);
        undo(move, before);
        // The reply was cut short, so neither a value nor a table entry is kept for this node.
        if (stopped_) return {0, false};
        const int value = move.length() - reply.value;
        result.complete = result.complete && reply.complete;
        if (value > result.value) {
            result.value = value;
            // Points into moves_[ply], which deeper plies leave alone, so it is still valid when
            // store reads it.
            best = &move;
        }
        alpha = std::max(alpha, value);
        // Beta cutoff: the remaining moves are skipped and the result is stored as a lower bound.
        if (alpha >= beta) break;
    }
    store(depth, alphaBefore, beta, result, best);
    return result;
}

Ranking Searcher::rank(const game::Position& position, const Limits& limits) {
    start(position, limits);
    const std::vector<game::Move> listed = game::legalMoves(position, index_);
    Ranking ranking;
    if (listed.empty()) {
        ranking.exact = true;
        return ranking;
    }
    const RootMoves roots = rootMoves(listed, ordering_);
    std::vector<std::size_t> order = roots.order;

    std::vector<int> values(roots.unique.size());
    for (int depth = 1;; ++depth) {
        // Depth 1 needs no look-ahead and is never stopped.
        if (depth > 1 && stopped()) break;
        bool complete = true;
        for (std::size_t i : order) {
            const game::Move& move = roots.unique[i];
            const Played before = play(move);
            // Every root move gets its own full window: each needs its value, not a bound.
            const Result reply = negamax(depth - 1, -kInfinity, kInfinity, 1);
            undo(move, before);
            if (stopped_) break;
            values[i] = move.length() - reply.value;
            complete = complete && reply.complete;
        }
        if (stopped_) break;
        ranking.depth = depth;
        ranking.exact = complete;
        ranking.moves.clear();
        // Each listed move, repeats included, takes the value of its distinct move through of; the
        // stable sort keeps list order among equal values.
        for (std::size_t i = 0; i < listed.size(); ++i) ranking.moves.push_back({listed[i], values[roots.of[i]]});
        std::stable_sort(ranking.moves.begin(), ranking.moves.end(),
                         [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
        if (limits.progress) limits.progress(Progress{depth, complete, &ranking});
        if (complete || (limits.depth > 0 && depth >= limits.depth)) break;
        // The next depth tries the moves in order of this depth's values, best first, with ties in
        // the previous order.
        if (ordering_)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
    }
    return ranking;
}

BestMove Searcher::best(const game::Position& position, const Limits& limits) {
    start(position, limits);
    const std::vector<game::Move> listed = game::legalMoves(position, index_);
    BestMove chosen;
    if (listed.empty()) {
        chosen.exact = true;
        return chosen;
    }
    const RootMoves roots = rootMoves(listed, ordering_);
    std::vector<std::size_t> order = roots.order;

    for (int depth = 1;; ++depth) {
        if (depth > 1 && stopped()) break;
        bool complete = true;
        int alpha = -kInfinity;
        std::size_t bestAt = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const game::Move& move = roots.unique[order[k]];
            const Played before = play(move);
            // A later move only has to be shown no better than the best so far.
            const Result reply = negamax(depth - 1, -kInfinity, move.length() - alpha, 1);
            undo(move, before);
            if (stopped_) break;
            const int value = move.length() - reply.value;
            complete = complete && reply.complete;
            if (value > alpha) {
                alpha = value;
                bestAt = k;
            }
        }
        if (stopped_) break;
        chosen.move = roots.unique[order[bestAt]];
        chosen.value = alpha;
        chosen.depth = depth;
        chosen.exact = complete;
        if (limits.progress) limits.progress(Progress{depth, complete, nullptr, &chosen});
        if (complete || (limits.depth > 0 && depth >= limits.depth)) break;
        // Only the best move goes to the front; the rest keep this depth's order, since their
        // values here are only bounds.
        if (ordering_) std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(bestAt),
                                   order.begin() + static_cast<std::ptrdiff_t>(bestAt) + 1);
    }
    return chosen;
}

}  // namespace analysis
