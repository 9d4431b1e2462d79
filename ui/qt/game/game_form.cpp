#include "ui/qt/game/game_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

#include "play/form_grid.h"
#include "ui/qt/game/game_host.h"
#include "ui/qt/game/game_main_window.h"
#include "ui/qt/game/moves_window.h"

namespace {

std::size_t indexOf(int row) { return static_cast<std::size_t>(row); }

}  // namespace

GameForm::GameForm(std::string gameFile) : gameFile_(std::move(gameFile)) {}

// The windows go while the list and the game they report to are still there.
GameForm::~GameForm() {
    finder_.setView(nullptr);
    delete movesWindow_;
    game_.reset();
}

void GameForm::attach(FormWindow& window) {
    window_ = &window;
    createMovesWindow();
    game_ = std::make_unique<GameHost>(window_);
    // A new game can start from the board the solver has.
    game_->setFormBoard([this] { return playableGrid(window_->state().Board); });
    connect(game_.get(), &GameHost::quitRequested, this, [] { QCoreApplication::quit(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_N), &GameForm::newGame);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_O), &GameForm::openGame);
}

// The moves window reports what the user does in it; the finder runs it like any handler.
void GameForm::createMovesWindow() {
    movesWindow_ = new MovesWindow(window_);
    finder_.setView(movesWindow_);
    State& s = window_->state();
    connect(movesWindow_, &MovesWindow::moveSelected, this,
            [this, &s](int row) { window_->run([&] { finder_.showMove(s, indexOf(row)); }); });
    connect(movesWindow_, &MovesWindow::moveActivated, this,
            [this, &s](int row) { window_->run([&] { finder_.makeMove(s, indexOf(row)); }); });
    connect(movesWindow_, &MovesWindow::closed, this, [this, &s] { window_->run([&] { finder_.hideMove(s); }); });
}

// The game's keys on the form open the game's window.
void GameForm::addKey(const QKeySequence& key, void (GameForm::*command)()) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    window_->addAction(action);
}

void GameForm::newGame() {
    game_->present();
    game_->askNewGame();
}

void GameForm::openGame() {
    game_->present();
    game_->window().action("open")->trigger();
}

// A game given at start opens beside the form once the form is in its place.
void GameForm::windowShown() {
    if (gameFile_.empty()) return;
    const QString file = QString::fromStdString(gameFile_);
    gameFile_.clear();
    QTimer::singleShot(0, game_.get(), [this, file] {
        if (!window_->isVisible() || window_->programEnded()) return;
        game_->present();
        game_->start(file);
    });
}

void GameForm::programEnding() {
    game_->controller().cancelWork();
    movesWindow_->hide();
    game_->window().hide();
}
