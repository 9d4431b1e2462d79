#pragma once
// What gridsolve adds to its form's window: the list of every move the Enter key finds, in
// a window of its own, and the game, whose own window its keys open beside the form.

#include <QObject>
#include <memory>
#include <string>

#include "play/move_finder.h"
#include "ui/qt/form_window.h"

class GameHost;
class MovesWindow;

class GameForm : public QObject, public FormAddition {
    Q_OBJECT
public:
    // The game file to open at start (gridsolve --game FILE); empty for none.
    explicit GameForm(std::string gameFile = {});
    ~GameForm() override;

    MoveCommands* moveCommands() override { return &finder_; }
    void attach(FormWindow& window) override;
    void windowShown() override;
    void programEnding() override;

    const MoveFinder& moveFinder() const { return finder_; }
    MovesWindow* movesWindow() const { return movesWindow_; }
    GameHost& game() { return *game_; }

private:
    void createMovesWindow();
    void addKey(const QKeySequence& key, void (GameForm::*command)());
    void newGame();
    void openGame();

    std::string gameFile_;
    MoveFinder finder_;
    FormWindow* window_ = nullptr;
    MovesWindow* movesWindow_ = nullptr;
    std::unique_ptr<GameHost> game_;
};
