#pragma once
// Look-ahead over the game: what each legal move is worth after the opponent's replies.
//
// A move's value for its player is its score minus the value, for the opponent, of the
// position it leaves; a finished game is worth 0, and a pass, made only where no move
// exists, scores 0. At depth N only the first N plies count (depth 1: the move's length);
// exact values go on to the end of the game.
//
// Negamax with alpha-beta and iterative deepening over a transposition table keyed by the
// position. The search plays on a copy of the position: the caller's game is never
// changed. It starts no thread: the caller runs it where it likes and stops it through a
// flag; progress is reported after each completed depth. Several look-aheads may share
// their words and table, one a thread, and share out the root's moves (see prepare).
//
// The parts: the table (table.h), the move order (move_order.h), each ply's moves from its
// parent's (ply_moves.h) and the last ply's shortcut (last_ply.h), the played words that
// still count (live_words.h); here the search itself.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/move_order.h"
#include "analysis/ply.h"
#include "analysis/table.h"
#include "analysis/word_walks.h"
#include "game/move.h"
#include "game/position.h"
#include "lexicon/word_index.h"

namespace analysis {

struct Ranking;
struct BestMove;

// After each completed depth: the depth, whether the values are exact, and for a ranking
// the values so far, for the best move alone the move so far (valid during the call only).
struct Progress {
    int depth = 0;
    bool exact = false;
    const Ranking* ranking = nullptr;
    const BestMove* best = nullptr;
};

struct Limits {
    int depth = 0;         // the deepest depth to search; 0 for no bound
    double seconds = 0;    // the time budget; 0 for none
    std::uint64_t nodes = 0;  // the positions to search at most; 0 for no bound
    const std::atomic<bool>* stop = nullptr;  // set from elsewhere to stop the search
    std::function<void(const Progress&)> progress;
};
// Without depth, time or node bounds the search goes on until its values are exact.

struct MoveValue {
    game::Move move;
    int value = 0;
};

// Every legal move with its value, best first; equal values keep the list order.
struct Ranking {
    std::vector<MoveValue> moves;
    int depth = 0;       // the deepest completed depth (depth 1 is always completed)
    bool exact = false;  // the values hold to the end of the game
};

// The best move alone: cheaper than a ranking, since the other moves need only be shown
// no better. Of equal best moves, the first in list order.
struct BestMove {
    std::optional<game::Move> move;  // nothing when no move exists
    int value = 0;
    int depth = 0;
    bool exact = false;
};

// A turn looked back on: the best move of the position it was played in and the value of
// the turn played, both at the same depth. A turn's value is its score minus the value of
// the position it leaves; a word the list lacks is valued alike, and is the best move when
// it beats every listed one; a pass scores 0 and leaves the same grid to the opponent.
struct TurnValues {
    std::optional<game::Move> best;  // nothing when no move existed
    int bestValue = 0;
    int playedValue = 0;
    int depth = 0;
    bool exact = false;
};

// The best root move so far: its value and its place among the root's moves (list order).
// A move beats it with a higher value, or with the same value from an earlier place.
struct Standing {
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    int value = 0;
    std::size_t at = kNone;
    bool beatenBy(int value, std::size_t at) const {
        return this->at == kNone || value > this->value || (value == this->value && at < this->at);
    }
};

// What a root move searched against the standing best found: whether it beats it, and its
// value then (else a bound), with whether that holds to the end of the game.
struct Challenge {
    bool beats = false;
    Result result;
};

struct Statistics {
    std::uint64_t nodes = 0;      // positions searched
    std::uint64_t probes = 0;     // table look-ups
    std::uint64_t hits = 0;       // look-ups that found their position
    std::uint64_t cutoffs = 0;    // hits whose value or bound settled the position
    std::size_t tableSlots = 0;   // the table's capacity
    std::size_t tableUsed = 0;    // slots holding a position
};

class Lookahead {
public:
    // The table holds 2^tableBits positions; 0 searches without a table. The moves a new
    // letter adds are found from the words' beginnings read backwards, unless their text
    // would pass largestBeginnings bytes; the generator in every empty cell finds them then.
    explicit Lookahead(const lexicon::WordIndex& index, int tableBits = 20,
                       std::size_t largestBeginnings = lexicon::WordIndex::kLargestText);
    // One of several look-aheads that share the words' walks and one table.
    Lookahead(std::shared_ptr<const Words> words, std::shared_ptr<Table> table);

    Ranking rank(const game::Position& position, const Limits& limits);
    BestMove best(const game::Position& position, const Limits& limits);
    // The turn played in the position (nothing for a pass) and the position's best move.
    TurnValues valueTurn(const game::Position& position, const std::optional<game::Move>& played,
                         const Limits& limits);

    // The root's moves one at a time, for a search shared out over several look-aheads
    // (work splitting above this layer): each prepares the same root, then searches the moves
    // it is given at the depth of the deepening (deepening.h). prepare returns false when the
    // position has no move; `extra`, a move the list lacks, is then the last root move.
    bool prepare(const game::Position& position, const Limits& limits, const game::Move* extra = nullptr);
    const std::vector<game::Move>& listed() const { return listed_; }
    const RootMoves& roots() const { return roots_; }
    // Root move i's value at the depth, with a full window.
    Result valueOf(std::size_t i, int depth);
    // Whether root move i beats the standing best, by a null window; its value if it does.
    Challenge challenge(std::size_t i, int depth, const Standing& standing);
    // Whether the time, the node budget or the caller's flag has ended the search.
    bool stopped();
    // Whether a search since prepare was cut short by that: its values do not count. Depth 1
    // never is, since it looks no further than the root's moves.
    bool cutShort() const { return stopped_; }

    // The ranking, or the best move, of one completed depth from the values of the root's
    // moves; reports it and leaves the root's order for the next depth. Shared with the
    // searches spread over several look-aheads.
    static void settleRanking(Ranking& ranking, const std::vector<game::Move>& listed, const RootMoves& roots,
                              const std::vector<int>& values, int depth, bool complete, const Limits& limits,
                              std::vector<std::size_t>& order, bool ordering = true);
    static void settleBest(BestMove& chosen, const RootMoves& roots, const Standing& standing, int depth, bool complete,
                           const Limits& limits, std::vector<std::size_t>& order, bool ordering = true);

    // The move ordering (the table's move, the last depth's order, longer words first) and
    // the shortcuts that rest on it (a ply's moves from its parent's, the last ply's longest
    // move alone, narrow windows) change only the speed; off, every position runs the whole
    // generator and its moves are searched in the generator's order with full windows.
    void setOrdering(bool on) { ordering_ = on; }

    Statistics statistics() const;
    void resetStatistics();
    void clearTable();

private:
    void start(const game::Position& position, const Limits& limits);
    template <class SearchDepth>
    bool deepen(const game::Position& position, const Limits& limits, const game::Move* extra,
                SearchDepth&& searchDepth);
    // The move's value at the root within the window (alpha, beta) of its values.
    Result searchRoot(const game::Move& move, int depth, int alpha, int beta);
    Result negamax(int depth, int alpha, int beta, int ply);
    // Whether a move of ply `ply` just played leaves a position an earlier move of the same
    // ply left with a word at least as long; else remembers it.
    bool leftBefore(int ply, int length);
    // Plays a move of ply `ply`, giving ply + 1 its live words.
    void play(const game::Move& move, int ply);
    void store(int depth, int alphaBefore, int beta, const Result& result, const game::Move* best);

    std::shared_ptr<const Words> wordsHeld_;
    std::shared_ptr<Table> tableHeld_;
    const Words& words_;
    Table& table_;
    bool ordering_ = true;
    std::uint64_t nodes_ = 0;
    std::uint64_t cutoffs_ = 0;
    std::uint64_t probes_ = 0;
    std::uint64_t hits_ = 0;

    // The position searched: moves are played on it and taken back. Its key leaves out the
    // played words that can never be read again (live_words.h).
    game::Position position_;
    std::array<Ply, kPlies> plies_;
    std::vector<game::Move> walked_;  // room for the walks from a new letter
    // The legal moves of the root, in list order, and the same once each.
    std::vector<game::Move> listed_;
    RootMoves roots_;

    // Stopping.
    const std::atomic<bool>* stop_ = nullptr;
    std::uint64_t lastNode_ = 0;  // the node count the budget ends at; 0 for none
    bool timed_ = false;
    std::int64_t deadline_ = 0;  // steady-clock nanoseconds
    bool stopped_ = false;
};

}  // namespace analysis
