/*
 * Runs the game window's look-ahead on a worker thread and brings its results back to the UI
 * thread. SearchThread gives each job a generation number and keeps what the worker posts in a
 * mailbox guarded by a mutex. It runs those functions on its own thread only while that generation
 * is still current. GameThinking reads the session to decide which work is due, and gives each job
 * its own copy of the word index. For values it fills ranked_, depth_ and exact_ before the window
 * redraws; for the computer it emits chosen only while the game is still at the position it asked
 * about. Every start cancels and joins the previous job first.
 */
#include "ui/qt/game_thinking.h"

#include <exception>
#include <random>

#include "game/rules.h"
#include "players/player.h"
#include "ui/game_session.h"
#include "ui/qt/game_window.h"

namespace {

// The window's table is smaller than the batch's: it is made anew for every position listed.
constexpr int kValueTableBits = 18;

}  // namespace

// Joins the worker before the object goes, so no job is left posting into a mailbox that no longer
// exists.
SearchThread::~SearchThread() { cancel(); }

void SearchThread::start(Job job) {
    cancel();
    // Pending mail from the cancelled job still carries the old number, so deliver drops it.
    const quint64 generation = ++generation_;
    // The worker lambda holds its own share of the flag, so the flag stays alive even after stop_
    // is reset.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stop_ = stop;
    // Called on the worker: it stamps the function with this job's generation, and the queued call
    // makes deliver run later on the object's own thread.
    Post post = [this, generation](std::function<void()> f) {
        {
            const std::lock_guard lock(mailMutex_);
            mail_.emplace_back(generation, std::move(f));
        }
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    };
    thread_ = std::thread([job = std::move(job), stop, post, this, generation] {
        job(*stop, post);
        // Posted last, after all of the job's reports, so finished always comes after them.
        post([this, generation] { finish(generation); });
    });
}

void SearchThread::stop() {
    // Only raises the flag. The thread is joined later by finish or cancel, and its remaining
    // posts keep the current generation and still arrive.
    if (stop_) stop_->store(true);
}

void SearchThread::cancel() {
    // Bumped before the joinable check, so mail that is still waiting is dropped even when no
    // thread runs.
    ++generation_;
    if (!thread_.joinable()) return;
    stop_->store(true);
    // Anything the job posts before this join waits under the old generation and is dropped by
    // deliver.
    thread_.join();
    stop_.reset();
}

void SearchThread::deliver() {
    std::vector<std::pair<quint64, std::function<void()>>> mail;
    {
        const std::lock_guard lock(mailMutex_);
        // Taken out under the lock so that the functions run without holding it, and the worker
        // can keep posting meanwhile.
        mail.swap(mail_);
    }
    // What an older job posted is dropped; a function may itself start a new job.
    for (auto& [generation, f] : mail)
        if (generation == generation_) f();
}

void SearchThread::finish(quint64 generation) {
    // A finish from a replaced job is ignored. The joinable check also keeps a thread that cancel
    // already joined from being joined twice.
    if (generation != generation_ || !thread_.joinable()) return;
    thread_.join();
    stop_.reset();
    emit finished();
}

GameThinking::GameThinking(GameSession& session, GameWindow& window, QObject* parent)
    : QObject(parent), session_(session), window_(window) {
    // Only a finished value ranking is redrawn here, so that the window learns the search is no
    // longer running.
    connect(&thread_, &SearchThread::finished, this, [this] {
        if (kind_ == GameWork::Values) showValues();
    });
}

GameThinking::~GameThinking() { thread_.cancel(); }

void GameThinking::cancel() {
    thread_.cancel();
    kind_ = GameWork::Nothing;
}

void GameThinking::refresh() {
    // No work while no game is open or while the window is hidden.
    const GameWork work = session_.isOpen() && window_.isVisible() ? session_.work() : GameWork::Nothing;
    if (work == GameWork::Nothing) {
        cancel();
        window_.clearWork(session_);
        return;
    }
    const game::Position& now = session_.record().current();
    if (work == GameWork::Values) {
        // The same position listed again (another filter, a letter typed): its values stand.
        if (kind_ != GameWork::Values || position_ != now || !sameDictionary(now)) startValues(now);
        showValues();
        return;
    }
    const Seat level = session_.players().seat(now.toMove());
    // The computer's work is kept only when the position and the level are unchanged and its
    // thread is still alive; otherwise the search starts over.
    if (kind_ == GameWork::Computer && position_ == now && level_ == level && thread_.running()) return;
    startComputer(now, *level);
}

void GameThinking::startValues(const game::Position& position) {
    // Joined before the fields change, so no late report from the old job can mix into the new
    // values.
    thread_.cancel();
    kind_ = GameWork::Values;
    position_ = position;
    // Emptied so that stale values are not shown while the first depth is still being worked on.
    ranked_.clear();
    depth_ = 0;
    exact_ = false;
    std::shared_ptr<const lexicon::WordIndex> index;
    try {
        index = std::make_shared<const lexicon::WordIndex>(session_.wordIndex());
    } catch (const std::exception&) {
        // On failure kind_ stays Values with no thread running, so showValues shows the list
        // without values and without a search.
        return;  // the list could not be made either; the session has said why
    }
    index_ = index;
    // Recorded against the worker's copy of the index, for sameDictionary to compare against
    // later.
    legal_ = game::legalMoves(position, *index);
    const double seconds = valueSeconds_;
    thread_.start([this, index, position, seconds](const std::atomic<bool>& stop, const SearchThread::Post& post) {
        analysis::Lookahead lookahead(*index, kValueTableBits);
        analysis::Limits limits;
        limits.seconds = seconds;
        limits.stop = &stop;
        // Runs on the worker after each completed depth. Only copies go into the posted function,
        // since progress belongs to the worker.
        limits.progress = [&](const analysis::Progress& progress) {
            post([this, moves = progress.ranking->moves, depth = progress.depth, exact = progress.exact] {
                ranked_ = moves;
                depth_ = depth;
                exact_ = exact;
                showValues();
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
    std::shared_ptr<const lexicon::WordIndex> index;
    try {
        index = std::make_shared<const lexicon::WordIndex>(session_.wordIndex());
    } catch (const std::exception&) {
        kind_ = GameWork::Nothing;
        return;
    }
    // Shows the thinking line at depth 0 with no best move until the worker reports.
    window_.showThinking(session_, 0, {});
    const double seconds = computerSeconds_;
    // A new seed for each move the computer is asked for.
    const std::uint64_t seed = std::random_device()();
    thread_.start([this, index, position, level, seconds, seed](const std::atomic<bool>& stop,
                                                                const SearchThread::Post& post) {
        players::Player player(level, *index, seed, seconds);
        const std::optional<game::Move> move = player.choose(position, &stop, [&](const analysis::Progress& progress) {
            post([this, depth = progress.depth, best = progress.best->move] {
                window_.showThinking(session_, depth, best);
            });
        });
        // Still posted after stop, because stop keeps the generation current; after cancel it is
        // dropped.
        post([this, move] {
            // Played only while the game still stands where the computer was asked (a stopped
            // computer between two others has paused the game, and plays all the same).
            if (kind_ == GameWork::Computer && session_.isOpen() && !session_.viewing() &&
                session_.record().current() == position_)
                emit chosen(move);
        });
    });
}

bool GameThinking::sameDictionary(const game::Position& position) {
    try {
        const lexicon::WordIndex& index = session_.wordIndex();
        // The counts compare the two indexes cheaply first; the legal moves under the session's
        // index must then equal those worked out with the copy.
        return index_ && index.wordCount() == index_->wordCount() && index.nodeCount() == index_->nodeCount() &&
               game::legalMoves(position, index) == legal_;
    } catch (const std::exception&) {
        // A dictionary that cannot be read counts as changed, so the values are worked out again.
        return false;
    }
}

void GameThinking::stopOrGoOn() {
    if (thinking()) {
        // Pauses the players first, then raises the stop flag; the job's last post still plays the
        // best move so far.
        session_.players().pause();
        thread_.stop();
    } else if (session_.isOpen() && session_.players().paused()) {
        session_.players().goOn();
        refresh();
    }
}

void GameThinking::showValues() {
    // running() tells the window whether deeper values may still follow.
    window_.showValues(session_, ranked_, depth_, exact_, thread_.running());
}
