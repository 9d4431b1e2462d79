#pragma once
// The program's one window. It owns the game state and hands every Qt event to the
// form's handler for it; what it shows is the canvas picture and, in octoseek, the controls.
// The picture is drawn anew from the state only when the window system exposes the window;
// whatever the engine draws in between is shown as drawn.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/program_settings.h"
#include "state/state.h"
#include "ui/game_session.h"
#include "ui/move_finder.h"
#include "ui/qt/image_canvas.h"

class GameThinking;
class GameWindow;
class MemoWidget;
class MovesWindow;
class QAction;
class QLabel;
class QTableWidget;

class FormWindow : public QWidget, private Host {
    Q_OBJECT
public:
    // Tells the user about a run-time error; the window's own choice is a modal message box.
    using ErrorReporter = std::function<void(const QString& message)>;

    // Creates the window and runs the creation handler; the window is not shown yet.
    // gridsolve then opens the game file given, or else reopens an unfinished saved game.
    explicit FormWindow(const ProgramSettings& settings, ErrorReporter reportError = {},
                        const std::string& gameFile = {});
    ~FormWindow() override;

    State& state() { return *state_; }
    const QImage& canvasImage() const { return canvas_.image(); }
    // Exactly what the window shows now, controls included, without drawing anything anew.
    QImage shownPicture();
    // True once a command has ended the program; the window then handles no more events.
    bool programEnded() const { return ended_; }

    // octoseek's controls; null in gridsolve.
    MemoWidget* memoWidget() const { return memoWidget_; }
    QLabel* labelWidget() const { return labelWidget_; }
    QTableWidget* stringGridWidget() const { return stringGridWidget_; }
    // gridsolve's moves window; null in octoseek.
    MovesWindow* movesWindow() const { return movesWindow_; }
    const MoveFinder* moveFinder() const { return moveFinder_.get(); }
    // gridsolve's game and its window; null in octoseek.
    GameSession* gameSession() const { return gameSession_.get(); }
    GameWindow* gameWindow() const { return gameWindow_; }
    // The game's look-ahead and computer players, run off the UI thread; null in octoseek.
    GameThinking* gameThinking() const { return gameThinking_; }

    // The game commands, as the keys, buttons and dialogs run them; a reason why not goes
    // to the game window's body or, for a file, to the error report.
    // A new game keeps who plays each side unless seats are given.
    void newGame(const QString& startWord, const QString& first, const QString& second,
                 std::optional<std::array<Seat, 2>> seats = std::nullopt);
    // Who plays a side, as the window's choice sets it; remembered with the game's file.
    void setSeat(int player, Seat seat);
    void recordBoard(const QString& playedWords, const QString& first, const QString& second);
    void openGame(const QString& file);
    void saveGameAs(const QString& file);

signals:
    // A command ended the program: the window is hidden and handles nothing more.
    void programEndRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void endProgram() override;
    void createMovesWindow();
    void createGameWindow();
    QAction* addGameAction(const QList<QKeySequence>& keys, void (FormWindow::*command)());
    void updateGameActions();
    void askNewGame();
    void askRecordBoard();
    void askOpenGame();
    void askSaveGameAs();
    void undoTurn();
    void redoTurn();
    void passTurn();
    // The computer is to move: the person's keys and clicks on the board wait.
    bool computerToMove() const;
    void playChosen(const std::optional<game::Move>& move);
    void rememberSeats();
    void restoreSeats();

    // Runs one handler; a run-time error stops it and is reported once its drawing is shown.
    template <class Handler>
    void dispatch(Handler&& handler);
    void showErrorBox(const QString& message);
    // The window system uncovered the window: erase it and draw it anew from the state.
    void redrawFromState();
    void placeOnScreen();

    // The engine drew or a control changed: show it soon, without redrawing from the state.
    void pictureChanged();
    void present();

    ImageCanvas canvas_;
    QPoint designedPosition_;
    std::unique_ptr<Memo> memo_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<StringGrid> stringGrid_;
    std::unique_ptr<MoveFinder> moveFinder_;
    std::unique_ptr<GameSession> gameSession_;
    std::unique_ptr<State> state_;
    ErrorReporter reportError_;

    MemoWidget* memoWidget_ = nullptr;
    QLabel* labelWidget_ = nullptr;
    QTableWidget* stringGridWidget_ = nullptr;
    MovesWindow* movesWindow_ = nullptr;
    GameWindow* gameWindow_ = nullptr;
    GameThinking* gameThinking_ = nullptr;
    std::vector<QAction*> turnActions_;  // only while a game is open, else the keys go to the form

    bool ended_ = false;
    bool redrawing_ = false;  // drawing from the state, shown by the exposure itself
    bool pictureChanged_ = false;
    bool placedWithFrame_ = false;
    QElapsedTimer sincePresent_;
};
