#pragma once
// The review of the game open in the window, without the window: every turn looked back on
// in the background (workers/review_turns.h), turn by turn as the values come, stopped at any
// moment and started again on the turns left. What it found of a turn stands while the game
// still holds that turn at that position; an undo or another dictionary leaves it out.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/review.h"
#include "game/record.h"
#include "lexicon/word_index.h"
#include "play/job_thread.h"
#include "play/review_screen.h"

// A move as the board draws it, on the grid it is played on.
DrawnMove drawnMove(const game::Grid& grid, const game::Move& move);

class GameReview {
public:
    // wake: as JobThread takes it, to have deliver() called on the owner's thread; changed is
    // called there when turns have been reviewed or the review has ended.
    GameReview(std::function<void()> wake, std::function<void()> changed);

    // Each turn's budget, by default a second, or a depth (0: by time), and the threads.
    void setSeconds(double seconds) { seconds_ = seconds; }
    void setDepth(int depth) { depth_ = depth; }
    void setThreads(int threads) { threads_ = threads; }

    // Reviews the turns of the game not reviewed yet, with the dictionary's index, in the
    // background; a review running is stopped first.
    void start(const game::GameRecord& record, const lexicon::WordIndex& index);
    // Stops the review at once: the turns being looked at are reviewed again by start.
    void stop() { thread_.cancel(); }
    bool running() const { return thread_.running(); }
    void deliver() { thread_.deliver(); }

    // The game's turns with what the review found of them so far.
    ReviewScreen screen(const game::GameRecord& record) const;
    // What the review found of a turn (from 0) of the game as it stands, if anything.
    const analysis::TurnReview* reviewOf(const game::GameRecord& record, std::size_t turn) const;

private:
    // Whether the turn reviewed is the record's turn at the same place and position.
    bool holds(const std::vector<analysis::PlayedTurn>& turns, std::size_t turn) const;

    JobThread thread_;
    std::function<void()> changed_;
    double seconds_ = 1;
    int depth_ = 0;
    int threads_;
    std::shared_ptr<const lexicon::WordIndex> index_;  // the worker's copy
    std::vector<analysis::PlayedTurn> turns_;           // as they were when reviewed
    std::vector<std::optional<analysis::TurnReview>> reviews_;
};
