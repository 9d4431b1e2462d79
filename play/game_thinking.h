#pragma once
// The look-ahead of a game in the windows, off the user-interface thread: the values of the
// moves listed for a person, filled in after each completed depth, or the computer's choice
// of its move. One job runs at a time; a job of a position the game has left is stopped and
// waited for before the next starts, and what it found is dropped.
//
// The worker reads a copy of the word index of its own, since the session's index is read
// anew (and replaced) when the dictionary file changes.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/lookahead.h"
#include "game/move.h"
#include "game/position.h"
#include "lexicon/word_index.h"
#include "play/game_players.h"
#include "play/job_thread.h"

class GameSession;

class GameThinking {
public:
    // What the thinking tells its owner, on the owner's thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // New values of the listed moves, or the values' search ended.
        virtual void valuesChanged() = 0;
        // The computer thinks: its last completed depth (0 before the first) and best move so far.
        virtual void thinkingChanged(int depth, const std::optional<game::Move>& best) = 0;
        // The computer's choice for the position it was asked about (nothing: it passes).
        virtual void chosen(const std::optional<game::Move>& move) = 0;
    };

    // wake: as JobThread takes it, to have deliver() called on the owner's thread.
    GameThinking(GameSession& session, Listener& listener, std::function<void()> wake);

    // The time the values of a position are worked on, and the strong computer's time for a move.
    void setValueSeconds(double seconds) { valueSeconds_ = seconds; }
    void setComputerSeconds(double seconds) { computerSeconds_ = seconds; }
    // A game's clock caps the computer's time for the move it starts on next; nothing: no cap.
    void capComputerSeconds(std::optional<double> seconds) { computerCap_ = seconds; }
    // The look-ahead's threads: by default one a core. The window's own thread only waits
    // for events meanwhile, and a search yields the core to it as the system schedules.
    void setThreads(int threads) { threads_ = threads; }

    // Starts, keeps or ends the work as the game now stands: after every change of the list,
    // of the players, or of whether the game is shown.
    void refresh(bool shown);
    // Ends the work without a move, before a command changes the game or its dictionary.
    void cancel();
    // Stop: the computer plays its best move so far; between two computers the game then
    // waits. A paused game goes on.
    void stopOrGoOn(bool shown);
    // Whether the computer is thinking of its move now.
    bool thinking() const { return kind_ == GameWork::Computer && thread_.running(); }
    bool running() const { return thread_.running(); }
    // On the owner's thread: what the worker has found.
    void deliver() { thread_.deliver(); }

    // The values of the last completed depth for the position listed, and how far they go.
    const std::vector<analysis::MoveValue>& ranked() const { return ranked_; }
    int depth() const { return depth_; }
    bool exact() const { return exact_; }

private:
    void startValues(const game::Position& position);
    void startComputer(const game::Position& position, players::Level level);
    // Whether the session's dictionary still gives the position the moves the values were
    // worked out with: a dictionary file changed since is read anew, and its word numbers
    // are another index's.
    bool sameDictionary(const game::Position& position);
    // A copy of the words the listed moves' values, or the computer, read.
    std::shared_ptr<const lexicon::WordIndex> indexCopy(GameWork work);

    GameSession& session_;
    Listener& listener_;
    JobThread thread_;
    double valueSeconds_ = 2;
    double computerSeconds_ = 2;
    std::optional<double> computerCap_;
    int threads_;

    // The work of the position it was started for.
    GameWork kind_ = GameWork::Nothing;
    game::Position position_;
    Seat level_;
    std::shared_ptr<const lexicon::WordIndex> index_;  // the worker's copy
    std::vector<game::Move> legal_;                   // the position's moves in that copy
    std::vector<analysis::MoveValue> ranked_;         // the values of the last completed depth
    int depth_ = 0;
    bool exact_ = false;
};
