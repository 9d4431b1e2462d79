#pragma once
// The game's window and its controller joined: the window's reports run as the controller's
// commands, their faults are said in the player's language, the dialogs ask what a command
// needs, and the player's settings (the window's size and panes, the games played last, the
// rules chosen last, whether rude words are shown) are kept. wordgrid has one; gridsolve opens one beside its form.

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "game/grid.h"
#include "play/game_controller.h"

class GameMainWindow;
struct GameStart;
class QWidget;

class GameHost : public QObject {
    Q_OBJECT
public:
    // The window is a window of its own, beside the parent given (gridsolve's form) if any;
    // now is the move clock's time source (the steady clock without one).
    explicit GameHost(QWidget* windowParent = nullptr, MoveClock::Source now = {});
    ~GameHost() override;

    GameController& controller() { return controller_; }
    GameMainWindow& window() { return *window_; }

    // At start: the game of the file given; else the game played last; else the new-game
    // dialog. A folder given as a game file is said so, and the start goes on without it.
    void start(const QString& file);
    // A game of a file, as Open and Open Recent open it; the game saved to another file, as
    // Save As saves it.
    void open(const QString& file);
    void saveAs(const QString& file);
    // The new-game dialog, and the game it asks for, in a file of its own in the games folder.
    void askNewGame();
    void newGame(const GameStart& start);
    void setFormBoard(std::function<game::Grid()> board);
    // The window in front, placed and sized as the player left it.
    void present();

    // Where new games are saved: the player's games folder.
    static QString gamesFolder();

signals:
    void quitRequested();

private:
    Q_INVOKABLE void deliverWork();
    // Runs a command; a fault is said in a message box and the game stays as it was.
    bool run(const std::function<void()>& command);
    void said(const WordOutcome& outcome);
    void askRecordFormBoard();
    // A new game in a file of its own in the games folder: make starts it there, giving the
    // reason when it cannot be.
    void startGame(const GameStart& start, const std::function<Reason(const std::string& file)>& make);
    void askOpen();
    void askSaveAs();
    void opened();
    void remember();
    void restoreGeometry();
    void saveGeometry();
    void showRules();
    void showKeys();
    void showAbout();
    void showOwnWords();
    // The rules of the game open, as Help shows them; empty without a game.
    QString rulesOfGame() const;
    void strike(std::size_t row);
    // The clock of the player to move shown, and its running out made a pass.
    void tickClock();
    game::Rules lastRules() const;
    void rememberRules(const game::Rules& rules);

    GameController controller_;
    GameMainWindow* window_;
    std::function<game::Grid()> formBoard_;
    bool placed_ = false;
    QTimer clockTimer_;
};
