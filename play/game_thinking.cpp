/*
 * Runs one background job at a time on a JobThread for the session: ranking the listed moves
 * (Values) or choosing the computer's move (Computer). refresh compares the session's work and
 * current position with kind_, position_ and level_, then keeps the job, restarts it or cancels
 * it. Each job reads its own shared copy of the word index. Its findings are posted and applied on
 * the owner's thread, updating ranked_, depth_ and exact_ or reaching the listener; kind_ Nothing
 * means no job stands.
 */
#include "play/game_thinking.h"

#include <algorithm>
#include <exception>
#include <random>

#include "game/rules.h"
#include "play/game_session.h"
#include "players/player.h"
#include "workers/team.h"

namespace {

// The window's table is smaller than the batch's: it is made anew for every position listed.
constexpr int kValueTableBits = 18;

}  // namespace

GameThinking::GameThinking(GameSession& session, Listener& listener, std::function<void()> wake)
    : session_(session), listener_(listener), thread_(std::move(wake), [this] {
          // The listener hears this callback only for a Values job.
          if (kind_ == GameWork::Values) listener_.valuesChanged();
      }), threads_(workers::cores()) {}

void GameThinking::cancel() {
    thread_.cancel();
    // With kind_ Nothing, the next refresh starts afresh.
    kind_ = GameWork::Nothing;
}

void GameThinking::refresh(bool shown) {
    // A closed or hidden game cancels any job.
    const GameWork work = session_.isOpen() && shown ? session_.work() : GameWork::Nothing;
    if (work == GameWork::Nothing) {
        cancel();
        return;
    }
    const game::Position& now = session_.record().current();
    if (work == GameWork::Values) {
        // The same position listed again (another filter, a letter typed): its values stand.
        if (kind_ != GameWork::Values || position_ != now || !sameDictionary(now)) startValues(now);
        return;
    }
    const Seat level = session_.players().seat(now.toMove());
    // A running search for the same position and level is left alone; anything else starts a new
    // one.
    if (kind_ == GameWork::Computer && position_ == now && level_ == level && thread_.running()) return;
    startComputer(now, *level);
}

std::shared_ptr<const lexicon::WordIndex> GameThinking::indexCopy(GameWork work) {
    try {
        // The copy keeps the worker reading a stable index even if the session replaces its own.
        return std::make_shared<const lexicon::WordIndex>(work == GameWork::Computer ? session_.computerIndex()
                                                                                     : session_.wordIndex());
    } catch (const std::exception&) {
        return nullptr;  // the list could not be made either; the session has said why
    }
}

void GameThinking::startValues(const game::Position& position) {
    thread_.cancel();
    kind_ = GameWork::Values;
    position_ = position;
    // Values are cleared before the copy, so a failed copy shows none from an earlier position.
    ranked_.clear();
    depth_ = 0;
    exact_ = false;
    const std::shared_ptr<const lexicon::WordIndex> index = indexCopy(GameWork::Values);
    if (!index) return;
    index_ = index;
    // Kept for sameDictionary, which compares it against a freshly listed set.
    legal_ = game::legalMoves(position, *index);
    // Copied for the worker, so it never reads fields the owner may change meanwhile.
    const double seconds = valueSeconds_;
    const int threads = threads_;
    thread_.start([this, index, position, seconds, threads](const std::atomic<bool>& stop, const JobThread::Post& post) {
        workers::Team lookahead(*index, threads, kValueTableBits);
        analysis::Limits limits;
        limits.seconds = seconds;
        limits.stop = &stop;
        limits.progress = [&](const analysis::Progress& progress) {
            // Applied on the owner's thread, replacing the previous depth's values.
            post([this, moves = progress.ranking->moves, depth = progress.depth, exact = progress.exact] {
                ranked_ = moves;
                depth_ = depth;
                exact_ = exact;
                listener_.valuesChanged();
            });
        };
        lookahead.rank(position, limits);
    });
}

void GameThinking::startComputer(const game::Position& position, players::Level level) {
    thread_.cancel();
    kind_ = GameWork::Computer;
    position_ = position;
    level_ = level;
    const std::shared_ptr<const lexicon::WordIndex> index = indexCopy(GameWork::Computer);
    if (!index) {
        // With no job recorded, a later refresh tries again.
        kind_ = GameWork::Nothing;
        return;
    }
    listener_.thinkingChanged(0, std::nullopt);
    // Example: computerSeconds_ 2 with a cap of 0.5 gives 0.5; with no cap, 2.
    const double seconds = computerCap_ ? std::min(computerSeconds_, *computerCap_) : computerSeconds_;
    const std::uint64_t seed = std::random_device()();
    const int threads = threads_;
    thread_.start([this, index, position, level, seconds, seed, threads](const std::atomic<bool>& stop,
                                                                         const JobThread::Post& post) {
        players::Player player(level, *index, seed, seconds, threads);
        const std::optional<game::Move> move = player.choose(position, &stop, [&](const analysis::Progress& progress) {
            post([this, depth = progress.depth, best = progress.best->move] { listener_.thinkingChanged(depth, best); });
        });
        post([this, move] {
            // Played only while the game still stands where the computer was asked (a stopped
            // computer between two others has paused the game, and plays all the same).
            if (kind_ == GameWork::Computer && session_.isOpen() && !session_.viewing() &&
                session_.record().current() == position_)
                listener_.chosen(move);
        });
    });
}

bool GameThinking::sameDictionary(const game::Position& position) {
    try {
        const lexicon::WordIndex& index = session_.wordIndex();
        // Counts and the legal move list must all match: an index re-read from a changed file can
        // differ in any of them.
        return index_ && index.wordCount() == index_->wordCount() && index.nodeCount() == index_->nodeCount() &&
               game::legalMoves(position, index) == legal_;
    } catch (const std::exception&) {
        return false;
    }
}

void GameThinking::stopOrGoOn(bool shown) {
    if (thinking()) {
        // The game is paused before the search is stopped.
        session_.players().pause();
        thread_.stop();
    } else if (session_.isOpen() && session_.players().paused()) {
        session_.players().goOn();
        // The paused game resumes, and refresh starts the work it now needs.
        refresh(shown);
    }
}
