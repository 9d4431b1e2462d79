#include "ui/qt/game/game_form.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>
#include <QTimer>

#include "ui/qt/game/game_start_dialog.h"
#include "ui/qt/game/game_window.h"
#include "ui/qt/game/moves_window.h"

namespace {

// Who played each side of the last game, kept with its file so that a game against the
// computer goes on against it when the file is opened again.
const char* const kSeatsFileKey = "gamePlayers/file";
const char* const kSeatsKey = "gamePlayers/seats";
const char* const kPerson = "person";

std::size_t indexOf(int row) { return static_cast<std::size_t>(row); }

}  // namespace

GameForm::GameForm(std::string gameFile)
    : gameFile_(std::move(gameFile)),
      // The look-ahead's mail is fetched on this thread, through the event loop.
      controller_(finder_, [this] { QMetaObject::invokeMethod(this, "deliverWork", Qt::QueuedConnection); }) {}

// The look-ahead ends first, then the windows go while the controller they report to is there.
GameForm::~GameForm() {
    controller_.cancelWork();
    controller_.setView(nullptr);
    finder_.setView(nullptr);
    delete gameWindow_;
    delete movesWindow_;
}

void GameForm::attach(FormWindow& window) {
    window_ = &window;
    controller_.attachForm(window.state());
    createMovesWindow();
    createGameWindow();
    run([this] { controller_.openAtStart(gameFile_); });
    restoreSeats();
}

void GameForm::deliverWork() {
    run([this] { controller_.deliver(); });
}

void GameForm::run(const std::function<void()>& command) {
    window_->run(command);
    updateGameActions();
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

// The game window reports what the player does in it; the controller runs it like any handler.
void GameForm::createGameWindow() {
    gameWindow_ = new GameWindow(window_);
    controller_.setView(gameWindow_);
    connect(gameWindow_, &GameWindow::moveSelected, this,
            [this](int row) { run([&] { controller_.showMove(indexOf(row)); }); });
    connect(gameWindow_, &GameWindow::moveActivated, this,
            [this](int row) { run([&] { controller_.playMove(indexOf(row)); }); });
    connect(gameWindow_, &GameWindow::wordEntered, this, [this](const QString& word) {
        std::string problem;
        run([&] { problem = controller_.playWord(word.toStdString()); });
        if (!problem.empty()) gameWindow_->showMessage(QString::fromStdString(problem));
    });
    connect(gameWindow_, &GameWindow::turnClicked, this,
            [this](int turns) { run([&] { controller_.viewTurn(indexOf(turns)); }); });
    connect(gameWindow_, &GameWindow::returnRequested, this, [this] { run([&] { controller_.returnToCurrent(); }); });
    connect(gameWindow_, &GameWindow::passRequested, this, &GameForm::passTurn);
    connect(gameWindow_, &GameWindow::undoRequested, this, &GameForm::undoTurn);
    connect(gameWindow_, &GameWindow::redoRequested, this, &GameForm::redoTurn);
    connect(gameWindow_, &GameWindow::newGameRequested, this, &GameForm::askNewGame);
    connect(gameWindow_, &GameWindow::fromBoardRequested, this, &GameForm::askRecordBoard);
    connect(gameWindow_, &GameWindow::openRequested, this, &GameForm::askOpenGame);
    connect(gameWindow_, &GameWindow::saveAsRequested, this, &GameForm::askSaveGameAs);
    connect(gameWindow_, &GameWindow::visibilityChanged, this, [this](bool shown) { controller_.setShown(shown); });
    connect(gameWindow_, &GameWindow::stopRequested, this, [this] { controller_.stopOrGoOn(); });
    connect(gameWindow_, &GameWindow::seatChosen, this, &GameForm::setSeat);

    addGameAction({QKeySequence(Qt::CTRL | Qt::Key_N)}, &GameForm::askNewGame);
    addGameAction({QKeySequence(Qt::CTRL | Qt::Key_O)}, &GameForm::askOpenGame);
    turnActions_ = {
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &GameForm::undoTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                      &GameForm::redoTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_P)}, &GameForm::passTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_S)}, &GameForm::askSaveGameAs),
    };
}

// The game's keys work in both windows.
QAction* GameForm::addGameAction(const QList<QKeySequence>& keys, void (GameForm::*command)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    window_->addAction(action);
    gameWindow_->addAction(action);
    return action;
}

void GameForm::undoTurn() {
    run([this] { controller_.undo(); });
}

void GameForm::redoTurn() {
    run([this] { controller_.redo(); });
}

void GameForm::passTurn() {
    run([this] { controller_.pass(); });
}

void GameForm::updateGameActions() {
    const bool open = controller_.session().isOpen();
    for (QAction* action : turnActions_) action->setEnabled(open);
    if (open && movesWindow_->isVisible()) movesWindow_->hide();
}

void GameForm::keyWhileWaiting(QKeyEvent& event) {
    // While the computer thinks the board takes no move; Esc stops its thinking instead of
    // ending the program.
    if (event.key() == Qt::Key_Escape) controller_.stopOrGoOn();
}

// A game opened at start appears beside the window once the window is in its place.
void GameForm::windowShown() {
    if (!controller_.session().isOpen()) return;
    QTimer::singleShot(0, gameWindow_, [this] {
        if (window_->isVisible() && !window_->programEnded()) gameWindow_->present();
    });
}

void GameForm::programEnding() {
    controller_.cancelWork();
    movesWindow_->hide();
    gameWindow_->hide();
}

void GameForm::setSeat(int player, Seat seat) {
    controller_.setSeat(player, seat);
    rememberSeats();
}

void GameForm::rememberSeats() {
    const GameSession& session = controller_.session();
    if (!session.isOpen()) return;
    QStringList seats;
    for (int p = 0; p < game::kPlayers; ++p) {
        const Seat seat = session.players().seat(p);
        seats << (seat ? QString::fromUtf8(players::nameOf(*seat)) : QString(kPerson));
    }
    QSettings settings;
    settings.setValue(kSeatsFileKey, QFileInfo(QString::fromStdString(session.fileName())).absoluteFilePath());
    settings.setValue(kSeatsKey, seats);
}

void GameForm::restoreSeats() {
    const GameSession& session = controller_.session();
    if (!session.isOpen()) return;
    const QSettings settings;
    const QString file = QFileInfo(QString::fromStdString(session.fileName())).absoluteFilePath();
    if (settings.value(kSeatsFileKey).toString() != file) return;
    const QStringList seats = settings.value(kSeatsKey).toStringList();
    if (seats.size() != game::kPlayers) return;
    for (int p = 0; p < game::kPlayers; ++p) controller_.setSeat(p, players::levelNamed(seats[p].toStdString()));
}

void GameForm::newGame(const QString& startWord, const QString& first, const QString& second,
                       std::optional<std::array<Seat, 2>> seats) {
    std::string problem;
    run([&] { problem = controller_.newGame(startWord.toStdString(), {first.toStdString(), second.toStdString()}, seats); });
    if (!problem.empty())
        window_->reportError(QString::fromStdString(problem));
    else
        rememberSeats();
}

void GameForm::recordBoard(const QString& playedWords, const QString& first, const QString& second,
                           const std::array<Seat, 2>& seats) {
    std::string problem;
    run([&] {
        problem = controller_.recordBoard(playedWords.toStdString(), {first.toStdString(), second.toStdString()}, seats);
    });
    if (!problem.empty()) window_->reportError(QString::fromStdString(problem));
    rememberSeats();
}

void GameForm::openGame(const QString& file) {
    run([&] { controller_.open(file.toStdString()); });
    restoreSeats();
}

void GameForm::saveGameAs(const QString& file) {
    run([&] { controller_.saveAs(file.toStdString()); });
}

QWidget* GameForm::dialogParent() const {
    return gameWindow_->isVisible() ? static_cast<QWidget*>(gameWindow_) : static_cast<QWidget*>(window_);
}

// The computer does not move under a dialog: its thinking ends while the dialog is open,
// and starts again if the dialog is cancelled.
void GameForm::askNewGame() {
    controller_.cancelWork();
    auto randomWord = [this] { return controller_.session().randomStartWord(); };
    if (const auto start = GameStartDialog::ask(dialogParent(), controller_.screen(), randomWord, false))
        newGame(start->words, start->first, start->second, start->seats);
    controller_.refreshWork();
}

void GameForm::askRecordBoard() {
    controller_.cancelWork();
    if (const auto start = GameStartDialog::ask(dialogParent(), controller_.screen(), {}, true))
        recordBoard(start->words, start->first, start->second, start->seats);
    controller_.refreshWork();
}

void GameForm::askOpenGame() {
    controller_.cancelWork();
    const QString file =
        QFileDialog::getOpenFileName(window_, tr("Open a game"), QString(), tr("Games (*.TXT *.txt);;All files (*)"));
    if (!file.isEmpty()) openGame(file);
    controller_.refreshWork();
}

void GameForm::askSaveGameAs() {
    if (!controller_.session().isOpen()) return;
    const QString file =
        QFileDialog::getSaveFileName(window_, tr("Save the game as"), QString(), tr("Games (*.TXT *.txt);;All files (*)"));
    if (!file.isEmpty()) saveGameAs(file);
}
