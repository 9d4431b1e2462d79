#pragma once
// The game window's look-ahead, off the UI thread: the values of the moves listed for a
// person, filled in after each completed depth, or the computer's choice of its move,
// which it then plays through the session like a person's move. One job runs at a time;
// a job of a position the game has left is stopped and waited for before the next starts.
//
// The worker reads a copy of the word index of its own, since the session's index is
// read anew (and replaced) when the dictionary file changes.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/lookahead.h"
#include "game/move.h"
#include "game/position.h"
#include "lexicon/word_index.h"
#include "ui/game_players.h"

class GameSession;
class GameWindow;

// Runs one job at a time on its own thread; what the job reports reaches the UI thread
// through the event queue, and only while that job is the current one. The reports wait in
// a mailbox under a mutex and the event only says there is mail: the hand-over is then
// plain C++ that ThreadSanitizer sees, as it does not see the locks inside Qt.
class SearchThread : public QObject {
    Q_OBJECT
public:
    // The job: its stop flag, and a way to hand a function over to the UI thread.
    using Post = std::function<void(std::function<void()>)>;
    using Job = std::function<void(const std::atomic<bool>& stop, const Post& post)>;

    explicit SearchThread(QObject* parent = nullptr) : QObject(parent) {}
    ~SearchThread() override;

    // Cancels the running job, then starts this one.
    void start(Job job);
    // Asks the job to end soon; what it reports on its way out still arrives.
    void stop();
    // Ends the job and waits for its thread; nothing it reported arrives after this.
    void cancel();
    bool running() const { return thread_.joinable(); }

signals:
    // The current job has ended (after everything it posted).
    void finished();

private:
    // On the UI thread: runs what the current job has posted.
    Q_INVOKABLE void deliver();
    void finish(quint64 generation);

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_;
    quint64 generation_ = 0;  // the current job's number: anything posted by an older one is dropped
    std::mutex mailMutex_;
    std::vector<std::pair<quint64, std::function<void()>>> mail_;
};

class GameThinking : public QObject {
    Q_OBJECT
public:
    GameThinking(GameSession& session, GameWindow& window, QObject* parent = nullptr);
    ~GameThinking() override;

    // The time the values of a position are worked on, and the strong computer's time for a move.
    void setValueSeconds(double seconds) { valueSeconds_ = seconds; }
    void setComputerSeconds(double seconds) { computerSeconds_ = seconds; }

    // Starts, keeps or ends the work as the game now stands: after every change of the list,
    // of the players, or of the window's visibility.
    void refresh();
    // Ends the work without a move, before a command changes the game or its dictionary.
    void cancel();
    // Stop (or Esc): the computer plays its best move so far; between two computers the
    // game then waits. A paused game goes on.
    void stopOrGoOn();
    // Whether the computer is thinking of its move now.
    bool thinking() const { return kind_ == GameWork::Computer && thread_.running(); }

signals:
    // The computer's choice for the position shown (nothing: it passes), for the session to play.
    void chosen(const std::optional<game::Move>& move);

private:
    void startValues(const game::Position& position);
    void startComputer(const game::Position& position, players::Level level);
    void showValues();
    // Whether the session's dictionary still gives the position the moves the values were
    // worked out with: a dictionary file changed since is read anew, and its word numbers
    // are another index's.
    bool sameDictionary(const game::Position& position);

    GameSession& session_;
    GameWindow& window_;
    SearchThread thread_;
    double valueSeconds_ = 2;
    double computerSeconds_ = 2;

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
