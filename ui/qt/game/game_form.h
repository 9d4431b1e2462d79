#pragma once
// What gridsolve adds to its form's window: the list of every move the Enter key finds, in
// a window of its own, and the game, with its window beside the form. The game's controller
// works out everything; this joins it to the windows, the keys and the player's settings.

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "play/game_controller.h"
#include "play/move_finder.h"
#include "ui/qt/form_window.h"

class GameWindow;
class MovesWindow;
class QAction;

class GameForm : public QObject, public FormAddition {
    Q_OBJECT
public:
    // The game file to open at start; empty to reopen the saved game if it is unfinished.
    explicit GameForm(std::string gameFile = {});
    ~GameForm() override;

    MoveCommands* moveCommands() override { return &controller_.boardCommands(); }
    void attach(FormWindow& window) override;
    bool boardWaits() const override { return controller_.boardWaits(); }
    void keyWhileWaiting(QKeyEvent& event) override;
    void windowShown() override;
    void programEnding() override;

    GameController& controller() { return controller_; }
    const MoveFinder& moveFinder() const { return finder_; }
    MovesWindow* movesWindow() const { return movesWindow_; }
    GameWindow* gameWindow() const { return gameWindow_; }

    // The game commands, as the keys, buttons and dialogs run them; a reason why not goes to
    // the error report. A new game keeps who plays each side unless seats are given.
    void newGame(const QString& startWord, const QString& first, const QString& second,
                 std::optional<std::array<Seat, 2>> seats = std::nullopt);
    void recordBoard(const QString& playedWords, const QString& first, const QString& second,
                     const std::array<Seat, 2>& seats);
    void openGame(const QString& file);
    void saveGameAs(const QString& file);
    // Who plays a side, as the window's choice sets it; remembered with the game's file.
    void setSeat(int player, Seat seat);

private:
    Q_INVOKABLE void deliverWork();
    void createMovesWindow();
    void createGameWindow();
    QAction* addGameAction(const QList<QKeySequence>& keys, void (GameForm::*command)());
    void updateGameActions();
    void undoTurn();
    void redoTurn();
    void passTurn();
    void askNewGame();
    void askRecordBoard();
    void askOpenGame();
    void askSaveGameAs();
    // Runs a command as the form's events run, then lets the window follow the game.
    void run(const std::function<void()>& command);
    void rememberSeats();
    void restoreSeats();
    QWidget* dialogParent() const;

    std::string gameFile_;
    MoveFinder finder_;
    GameController controller_;
    FormWindow* window_ = nullptr;
    MovesWindow* movesWindow_ = nullptr;
    GameWindow* gameWindow_ = nullptr;
    std::vector<QAction*> turnActions_;  // only while a game is open, else the keys go to the form
};
