#include "analysis/lookahead.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <type_traits>

#include "analysis/live_words.h"
#include "game/move_text.h"
#include "game/rules.h"
#include "lexicon/reversed_beginnings.h"

namespace analysis {

namespace {

// Above any value: a game has at most 25 moves of at most 25 letters.
constexpr int kInfinity = 1 << 14;

std::int64_t nowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// For each node of the index, how many letters a word may still add after it, so that walks
// which cannot beat a bar are left out.
Lookahead::WordsAfter wordsAfter(const lexicon::WordIndex& index) {
    Lookahead::WordsAfter after{std::vector<std::uint8_t>(index.nodeCount(), 0)};
    // Children come after their parent: from the last node back, each has its children done.
    for (std::size_t node = index.nodeCount(); node-- > 0;) {
        const auto first = static_cast<std::size_t>(index.firstChild(static_cast<lexicon::WordIndex::Node>(node)));
        const int children = lexicon::countBits(index.letters(static_cast<lexicon::WordIndex::Node>(node)));
        std::uint8_t most = 0;
        for (std::size_t child = first; child < first + static_cast<std::size_t>(children); ++child)
            most = std::max<std::uint8_t>(most, static_cast<std::uint8_t>(after.most[child] + 1));
        after.most[node] = most;
    }
    return after;
}

// The two longest moves through a cell with different words, above a bar.
struct TwoLongest {
    const Lookahead::WordsAfter& after;
    std::array<int, 2> length;
    std::array<std::uint32_t, 2> word;

    bool goesOn(int letters, lexicon::WordIndex::Node node) const { return letters + after.most[node] > length[1]; }
    void operator()(const game::Move& move) {
        const int len = move.length();
        if (len <= length[1]) return;
        if (move.word == word[0]) {
            length[0] = std::max(length[0], len);
        } else if (len > length[0]) {
            length[1] = length[0];
            word[1] = word[0];
            length[0] = len;
            word[0] = move.word;
        } else {
            length[1] = len;
            word[1] = move.word;
        }
    }
};

// The longest move above a bar, for the last ply a search looks at: only its length counts
// there, and a walk that cannot beat the longest word found so far is left out.
struct Longest {
    const Lookahead::WordsAfter& after;
    int longest;  // the bar, then the longest word above it
    int enough;   // a word this long settles the search
    bool found = false;

    // Asked by the generator, and by the walks from a letter.
    bool goesOn(const game::Path& path, int, lexicon::WordIndex::Node node) const {
        return goesOn(path.size() + 1, node);
    }
    bool goesOn(int letters, lexicon::WordIndex::Node node) const {
        return longest < enough && letters + after.most[node] > longest;
    }
    void operator()(const game::Move& move) {
        if (move.length() <= longest) return;
        longest = move.length();
        found = true;
    }
};

// The generator in every empty cell, keeping the moves whose path passes the letter: the
// walks from the letter for a list too large to index its beginnings backwards. A move whose
// first path misses the letter is left out; the parent's moves have it.
template <class Visitor>
struct Passing {
    Visitor& visit;
    int through;

    bool goesOn(const game::Path& path, int, lexicon::WordIndex::Node node) const {
        if constexpr (requires { visit.goesOn(path.size() + 1, node); }) return visit.goesOn(path.size() + 1, node);
        return true;
    }
    void operator()(const game::Move& move) {
        if (move.path.contains(through)) visit(move);
    }
};

template <class Visitor>
void forEachMoveThrough(const game::Grid& grid, int through, const lexicon::WordIndex& index,
                        const std::optional<lexicon::WordIndex>& backward, const game::PlayedWords& played,
                        Visitor&& visit) {
    if (backward) {
        game::forEachMoveThroughLetter(grid, through, index, *backward, played, visit);
        return;
    }
    Passing<std::remove_reference_t<Visitor>> passing{visit, through};
    for (int cell = 0; cell < game::kCells; ++cell)
        if (game::isEmpty(grid.at(cell))) game::forEachMoveAt(grid, cell, index, played, passing);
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
    : index_(index),
      after_(wordsAfter(index)),
      backward_(lexicon::reversedBeginnings(index, largestBeginnings)),
      table_(tableBits) {}

Statistics Lookahead::statistics() const {
    Statistics stats;
    stats.nodes = nodes_;
    stats.probes = table_.probes();
    stats.hits = table_.hits();
    stats.cutoffs = cutoffs_;
    stats.tableSlots = table_.slots();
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
    plies_[0].live.findIn(position_, index_);
    // The root's moves, which the first ply's lists are made from.
    generate(0);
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

void Lookahead::generate(int ply) {
    const auto at = static_cast<std::size_t>(ply);
    plies_[at].newLongest.clear();
    plies_[at].newMoves.clear();
    plies_[at].newMovesFound.clear();
    std::vector<game::Move>& listed = plies_[at].listed;
    listed.clear();
    const game::PlayedWords& played = plies_[at].live.played();
    auto keep = [&listed](const game::Move& move) {
        // Copies of one game move come from the same cell, one after the other.
        for (auto it = listed.rbegin(); it != listed.rend() && it->cell == move.cell; ++it)
            if (game::sameGameMove(*it, move)) return;
        listed.push_back(move);
    };
    if (ply == 0 || !ordering_) {
        game::forEachMove(position_.grid(), index_, played, keep);
    } else {
        // The parent's moves in other cells stand, but for its word; the new letter adds
        // only moves through its own cell, the same whichever word it made.
        const std::vector<game::Move>& parent = plies_[at - 1].listed;
        const Step& last = plies_[at].last;
        const NewMoves added = newMoves(ply);
        const std::vector<game::Move>& found = plies_[at - 1].newMovesFound;
        auto from = parent.begin();
        std::size_t add = added.begin;
        for (int cell = 0; cell < game::kCells; ++cell) {
            if (!game::isEmpty(position_.grid().at(cell))) continue;
            while (from != parent.end() && from->cell < cell) ++from;
            for (; from != parent.end() && from->cell == cell; ++from)
                if (from->word != last.word) listed.push_back(*from);
            for (; add < added.end && found[add].cell == cell; ++add)
                if (found[add].word != last.word) keep(found[add]);
        }
    }
}

NewMoves Lookahead::newMoves(int ply) {
    const auto at = static_cast<std::size_t>(ply);
    const Step& last = plies_[at].last;
    const char letter = position_.grid().at(last.cell);
    for (const NewMoves& known : plies_[at - 1].newMoves)
        if (known.cell == last.cell && known.letter == letter) return known;
    std::vector<game::Move>& found = plies_[at - 1].newMovesFound;
    const std::size_t begin = found.size();
    // Found with the parent's played words: a word this ply's position adds is the one the
    // move made, which the caller leaves out; one it drops can no longer be read anyway.
    // The walk meets them in no order: put them cell after cell, each game move once.
    std::vector<game::Move>& through = throughScratch_;
    through.clear();
    forEachMoveThrough(position_.grid(), last.cell, index_, backward_, plies_[at - 1].live.played(),
                       [&through](const game::Move& move) { through.push_back(move); });
    std::stable_sort(through.begin(), through.end(),
                     [](const game::Move& a, const game::Move& b) { return a.cell < b.cell; });
    for (const game::Move& move : through) {
        bool seen = false;
        for (std::size_t i = found.size(); i > begin && found[i - 1].cell == move.cell && !seen; --i)
            seen = game::sameGameMove(found[i - 1], move);
        if (!seen) found.push_back(move);
    }
    plies_[at - 1].newMoves.push_back({last.cell, letter, begin, found.size()});
    return plies_[at - 1].newMoves.back();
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
    if (position_.grid().full()) return {0, true};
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

    // Within one ply only the longest move counts.
    if (depth == 1 && ordering_) {
        const Result last = longestMove(alpha, beta, ply);
        store(depth, alpha, beta, last, nullptr);
        return last;
    }

    generate(ply);
    if (plies_[static_cast<std::size_t>(ply)].listed.empty()) {
        const Result none{0, true};
        store(depth, alpha, beta, none, nullptr);
        return none;
    }
    Ply& here = plies_[static_cast<std::size_t>(ply)];
    if (ordering_)
        orderMoves(here.listed, found, here.tried);
    else
        here.tried = here.listed;
    const std::vector<game::Move>& moves = here.tried;

    const int alphaBefore = alpha;
    Result result{-kInfinity, true};
    const game::Move* best = nullptr;
    // With two empty cells at most, the reply (or the lack of one) ends the game.
    const bool replyEnds = position_.grid().emptyCount() <= 2;
    bool first = true;
    plies_[static_cast<std::size_t>(ply)].left.clear();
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
        // a narrow window only asks whether a move beats the best so far.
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
    for (const auto& [key, longest] : left)
        if (key == position_.key() && longest >= length) return true;
    left.emplace_back(position_.key(), length);
    return false;
}

Result Lookahead::longestMove(int alpha, int beta, int ply) {
    // Only below the root, so a parent's moves are there.
    const auto at = static_cast<std::size_t>(ply);
    const bool lastEmpty = position_.grid().emptyCount() == 1;
    // The parent's moves in other cells stand, but for its word; the longest of the new
    // letter's moves is shared by every word the parent could make with it.
    const Step& last = plies_[at].last;
    int kept = 0;
    for (const game::Move& move : plies_[at - 1].listed)
        if (move.cell != last.cell && move.word != last.word) kept = std::max(kept, move.length());
    if (kept > 0 && kept >= beta) return {kept, lastEmpty};
    if (const NewLongest* added = knownNewLongest(ply); added != nullptr || beta - alpha > 1) {
        if (added == nullptr) added = &newLongest(ply);
        const int longest = std::max(kept, added->word[0] != last.word ? added->length[0] : added->length[1]);
        if (longest == 0) return {0, true};  // no move at all: the game ends here
        return {longest, lastEmpty};
    }
    // A narrow window only asks whether a new move beats the bar: a walk with that bar
    // ends sooner than one that finds the longest moves. Every move scores at least 2, so
    // below that any move found will do; a window closing below 2 still needs one found,
    // to tell a move from none.
    const int bar = std::max({alpha, 1, kept});
    Longest longest{after_, bar, std::max(beta, bar + 1)};
    forEachMoveThrough(position_.grid(), last.cell, index_, backward_, plies_[at].live.played(), longest);
    if (longest.found) return {longest.longest, lastEmpty};
    if (kept > 0 && kept > alpha) return {kept, lastEmpty};
    // No move beats alpha: an upper bound, which holds at any depth when this move fills
    // the last empty cell.
    if (kept > 0) return {alpha, lastEmpty};
    return noneAbove(alpha, ply, lastEmpty);
}

Result Lookahead::noneAbove(int alpha, int ply, bool lastEmpty) {
    // Whether the game ends here decides if the line is complete, so look for any move.
    if (alpha >= 2) {
        Longest any{after_, 1, 2};
        game::forEachMove(position_.grid(), index_, plies_[static_cast<std::size_t>(ply)].live.played(), any);
        if (any.found) return {alpha, lastEmpty};
    }
    return {0, true};  // no move at all: the game ends here
}

const NewLongest* Lookahead::knownNewLongest(int ply) const {
    const auto at = static_cast<std::size_t>(ply);
    const Step& last = plies_[at].last;
    const char letter = position_.grid().at(last.cell);
    for (const NewLongest& entry : plies_[at - 1].newLongest)
        if (entry.cell == last.cell && entry.letter == letter) return &entry;
    return nullptr;
}

const NewLongest& Lookahead::newLongest(int ply) {
    const auto at = static_cast<std::size_t>(ply);
    const Step& last = plies_[at].last;
    const char letter = position_.grid().at(last.cell);
    std::vector<NewLongest>& known = plies_[at - 1].newLongest;
    // Below the second longest word of the parent's moves in other cells, a new move never
    // decides: whatever word was played, a move at least that long stands.
    int first = 0, second = 0;
    std::uint32_t firstWord = game::kNoWord;
    for (const game::Move& move : plies_[at - 1].listed) {
        if (move.cell == last.cell) continue;
        if (move.length() > first) {
            if (move.word != firstWord) second = first;
            first = move.length();
            firstWord = move.word;
        } else if (move.length() > second && move.word != firstWord) {
            second = move.length();
        }
    }
    TwoLongest two{after_, {second, second}, {game::kNoWord, game::kNoWord}};
    forEachMoveThrough(position_.grid(), last.cell, index_, backward_, plies_[at - 1].live.played(), two);
    NewLongest entry{last.cell, letter, {0, 0}, {two.word[0], two.word[1]}};
    for (int k = 0; k < 2; ++k) entry.length[k] = two.word[k] == game::kNoWord ? 0 : two.length[k];
    known.push_back(entry);
    return known.back();
}

Ranking Lookahead::rank(const game::Position& position, const Limits& limits) {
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
    for (int depth = 1;; depth = nextDepth(depth, position.grid().emptyCount(), limits.depth)) {
        // Depth 1 needs no look-ahead and is never stopped.
        if (depth > 1 && stopped()) break;
        bool complete = true;
        // The exact value of each position the moves leave, for moves that leave the same.
        std::vector<std::pair<std::uint64_t, Result>> replies;
        for (std::size_t i : order) {
            const game::Move& move = roots.unique[i];
            play(move, 0);
            const std::uint64_t child = position_.key();
            auto known = std::find_if(replies.begin(), replies.end(), [&](const auto& r) { return r.first == child; });
            // Every root move gets its own full window: each needs its value, not a bound.
            const Result reply = known != replies.end() ? known->second : negamax(depth - 1, -kInfinity, kInfinity, 1);
            position_.unplay();
            if (stopped_) break;
            if (known == replies.end()) replies.emplace_back(child, reply);
            values[i] = move.length() - reply.value;
            complete = complete && reply.complete;
        }
        if (stopped_) break;
        ranking.depth = depth;
        ranking.exact = complete;
        ranking.moves.clear();
        for (std::size_t i = 0; i < listed.size(); ++i) ranking.moves.push_back({listed[i], values[roots.of[i]]});
        std::stable_sort(ranking.moves.begin(), ranking.moves.end(),
                         [](const MoveValue& a, const MoveValue& b) { return a.value > b.value; });
        if (limits.progress) limits.progress(Progress{depth, complete, &ranking});
        if (complete || (limits.depth > 0 && depth >= limits.depth)) break;
        if (ordering_)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
    }
    return ranking;
}

BestMove Lookahead::best(const game::Position& position, const Limits& limits) {
    start(position, limits);
    const std::vector<game::Move> listed = game::legalMoves(position, index_);
    BestMove chosen;
    if (listed.empty()) {
        chosen.exact = true;
        return chosen;
    }
    const RootMoves roots = rootMoves(listed, ordering_);
    std::vector<std::size_t> order = roots.order;

    for (int depth = 1;; depth = nextDepth(depth, position.grid().emptyCount(), limits.depth)) {
        if (depth > 1 && stopped()) break;
        bool complete = true;
        int alpha = -kInfinity;
        std::size_t bestAt = 0;
        plies_[0].left.clear();
        for (std::size_t k = 0; k < order.size(); ++k) {
            const game::Move& move = roots.unique[order[k]];
            play(move, 0);
            if (ordering_ && leftBefore(0, move.length())) {
                position_.unplay();
                continue;
            }
            // A later move only has to be shown no better than the best so far: a narrow
            // window asks that, and only a move that is better is searched again for its value.
            const int len = move.length();
            Result reply;
            if (alpha == -kInfinity || !ordering_) {
                reply = negamax(depth - 1, -kInfinity, len - alpha, 1);
            } else {
                reply = negamax(depth - 1, len - alpha - 1, len - alpha, 1);
                if (!stopped_ && len - reply.value > alpha) reply = negamax(depth - 1, -kInfinity, len - alpha, 1);
            }
            position_.unplay();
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
        if (ordering_) std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(bestAt),
                                   order.begin() + static_cast<std::ptrdiff_t>(bestAt) + 1);
    }
    return chosen;
}

}  // namespace analysis
