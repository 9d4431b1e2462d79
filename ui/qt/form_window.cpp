#include "ui/qt/form_window.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <optional>

#include "ui/form.h"
#include "ui/form_services.h"
#include "ui/qt/font_resolution.h"
#include "ui/qt/game_thinking.h"
#include "ui/qt/game_window.h"
#include "ui/qt/key_translation.h"
#include "ui/qt/moves_window.h"
#include "ui/qt/octoseek_controls.h"
#include "ui/qt/window_placement.h"

namespace {

// A long search shows its progress at this pace; shorter handlers show their drawing once, at their end.
constexpr qint64 kPresentIntervalMs = 40;

// Who played each side of the last game, kept with its file so that a game against the
// computer goes on against it when the file is opened again.
const char* const kSeatsFileKey = "gamePlayers/file";
const char* const kSeatsKey = "gamePlayers/seats";
const char* const kPerson = "person";

QString qtStringOfUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs a handler and returns the message of the error that stopped it, if any.
template <class Handler>
std::optional<QString> runGuarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

// The window's green in every state: the look never changes with activation, so
// activation alone never asks for a repaint.
QPalette formPalette(QPalette palette) {
    palette.setColor(QPalette::Window, qtColorOf(Color::Green));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
    }
    return palette;
}

std::optional<MouseButton> formButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

FormWindow::FormWindow(const ProgramSettings& settings, ErrorReporter reportError, const std::string& gameFile)
    : canvas_(QSize(settings.clientWidth, settings.clientHeight), Color::Green),
      designedPosition_(settings.windowLeft, settings.windowTop),
      reportError_(std::move(reportError)) {
    if (!reportError_) reportError_ = [this](const QString& message) { showErrorBox(message); };

    setWindowTitle(qtStringOfUtf8(settings.title));
    // A fixed size, so no maximise button: minimise and close only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(settings.clientWidth, settings.clientHeight);
    move(designedPosition_);
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPalette(formPalette(palette()));
    setFont(qtFontOf(Font{.name = std::string(kControlFontName), .size = 8}));

    auto changed = [this] { pictureChanged(); };
    canvas_.setDrawnCallback(changed);
    if (settings.listsInMemo()) {
        const OctoseekControls controls = createOctoseekControls(this);
        memoWidget_ = controls.memo;
        labelWidget_ = controls.label;
        stringGridWidget_ = controls.stringGrid;
        memo_ = std::make_unique<QtMemo>(controls.memo, changed);
        label_ = std::make_unique<QtLabel>(controls.label, changed);
        stringGrid_ = std::make_unique<QtStringGrid>(controls.stringGrid);
        // The memo is the one control that takes the keyboard, so it has it at start.
        controls.memo->setFocus();
    } else {
        memo_ = std::make_unique<TextMemo>();
        label_ = std::make_unique<TextLabel>();
        stringGrid_ = std::make_unique<TextStringGrid>();
    }
    Host& host = *this;
    if (settings.listsEveryMove) createMovesWindow();
    state_ = std::make_unique<State>(settings, FormServices{canvas_, *memo_, *label_, *stringGrid_, host, formView(),
                                                            standardSearches(), gameSession_.get()});
    dispatch([this] { FormCreate(*state_); });
    if (gameSession_) {
        if (!gameFile.empty()) gameSession_->setFileName(gameFile);
        dispatch([&] { gameFile.empty() ? gameSession_->resumeSaved(*state_) : gameSession_->open(*state_, gameFile); });
        restoreSeats();
        updateGameActions();
    }
}

// The look-ahead goes first, while the session it reads is still there: the game window's
// last hide would otherwise ask it to look again.
FormWindow::~FormWindow() { delete gameThinking_; }

// The moves window reports what the user does in it; the finder runs it like any handler.
void FormWindow::createMovesWindow() {
    moveFinder_ = std::make_unique<MoveFinder>();
    movesWindow_ = new MovesWindow(this);
    moveFinder_->setView(movesWindow_);
    auto index = [](int row) { return static_cast<std::size_t>(row); };
    connect(movesWindow_, &MovesWindow::moveSelected, this,
            [this, index](int row) { dispatch([&] { moveFinder_->showMove(*state_, index(row)); }); });
    connect(movesWindow_, &MovesWindow::moveActivated, this,
            [this, index](int row) { dispatch([&] { moveFinder_->makeMove(*state_, index(row)); }); });
    connect(movesWindow_, &MovesWindow::closed, this, [this] { dispatch([&] { moveFinder_->hideMove(*state_); }); });
    createGameWindow();
}

// The game window reports what the player does in it; the session runs it like any handler.
void FormWindow::createGameWindow() {
    gameSession_ = std::make_unique<GameSession>(*moveFinder_);
    gameWindow_ = new GameWindow(this);
    gameSession_->setView(gameWindow_);
    auto index = [](int row) { return static_cast<std::size_t>(row); };
    connect(gameWindow_, &GameWindow::moveSelected, this,
            [this, index](int row) { dispatch([&] { gameSession_->showMove(*state_, index(row)); }); });
    connect(gameWindow_, &GameWindow::moveActivated, this, [this, index](int row) {
        dispatch([&] { gameSession_->playMove(*state_, index(row)); });
        updateGameActions();
    });
    connect(gameWindow_, &GameWindow::wordEntered, this, [this](const QString& word) {
        std::string problem;
        dispatch([&] { problem = gameSession_->playWord(*state_, word.toStdString()); });
        if (!problem.empty()) gameWindow_->showMessage(QString::fromStdString(problem));
        updateGameActions();
    });
    connect(gameWindow_, &GameWindow::turnClicked, this,
            [this, index](int turns) { dispatch([&] { gameSession_->viewTurn(*state_, index(turns)); }); });
    connect(gameWindow_, &GameWindow::returnRequested, this,
            [this] { dispatch([&] { gameSession_->returnToCurrent(*state_); }); });
    connect(gameWindow_, &GameWindow::passRequested, this, &FormWindow::passTurn);
    connect(gameWindow_, &GameWindow::undoRequested, this, &FormWindow::undoTurn);
    connect(gameWindow_, &GameWindow::redoRequested, this, &FormWindow::redoTurn);
    connect(gameWindow_, &GameWindow::newGameRequested, this, &FormWindow::askNewGame);
    connect(gameWindow_, &GameWindow::fromBoardRequested, this, &FormWindow::askRecordBoard);
    connect(gameWindow_, &GameWindow::openRequested, this, &FormWindow::askOpenGame);
    connect(gameWindow_, &GameWindow::saveAsRequested, this, &FormWindow::askSaveGameAs);

    gameThinking_ = new GameThinking(*gameSession_, *gameWindow_, this);
    connect(gameWindow_, &GameWindow::listed, gameThinking_, &GameThinking::refresh);
    connect(gameWindow_, &GameWindow::visibilityChanged, gameThinking_, &GameThinking::refresh);
    connect(gameWindow_, &GameWindow::stopRequested, gameThinking_, &GameThinking::stopOrGoOn);
    connect(gameWindow_, &GameWindow::seatChosen, this, &FormWindow::setSeat);
    connect(gameThinking_, &GameThinking::chosen, this, &FormWindow::playChosen);

    addGameAction({QKeySequence(Qt::CTRL | Qt::Key_N)}, &FormWindow::askNewGame);
    addGameAction({QKeySequence(Qt::CTRL | Qt::Key_O)}, &FormWindow::askOpenGame);
    turnActions_ = {
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &FormWindow::undoTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                      &FormWindow::redoTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_P)}, &FormWindow::passTurn),
        addGameAction({QKeySequence(Qt::CTRL | Qt::Key_S)}, &FormWindow::askSaveGameAs),
    };
}

// The game's keys work in both windows.
QAction* FormWindow::addGameAction(const QList<QKeySequence>& keys, void (FormWindow::*command)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
    gameWindow_->addAction(action);
    return action;
}

void FormWindow::updateGameActions() {
    const bool open = gameSession_ && gameSession_->isOpen();
    for (QAction* action : turnActions_) action->setEnabled(open);
    if (open && movesWindow_->isVisible()) movesWindow_->hide();
}

// Undo and redo while the computer thinks end its thinking first, without its move.
void FormWindow::undoTurn() {
    gameThinking_->cancel();
    dispatch([&] { gameSession_->undo(*state_); });
    gameThinking_->refresh();
}

void FormWindow::redoTurn() {
    gameThinking_->cancel();
    dispatch([&] { gameSession_->redo(*state_); });
    gameThinking_->refresh();
}

void FormWindow::passTurn() {
    if (computerToMove()) return;
    dispatch([&] { gameSession_->pass(*state_); });
}

bool FormWindow::computerToMove() const {
    return gameSession_ && gameSession_->work() == GameWork::Computer;
}

// The computer's move goes the way of a person's: the session plays it, saves the file, and
// puts the position on the board.
void FormWindow::playChosen(const std::optional<game::Move>& move) {
    dispatch([&] { gameSession_->playChosen(*state_, move); });
    updateGameActions();
}

void FormWindow::setSeat(int player, Seat seat) {
    gameThinking_->cancel();
    gameSession_->players().setSeat(player, seat);
    rememberSeats();
    gameWindow_->playersChanged(*gameSession_);
    gameThinking_->refresh();
}

void FormWindow::rememberSeats() {
    if (!gameSession_->isOpen()) return;
    QStringList seats;
    for (int p = 0; p < game::kPlayers; ++p) {
        const Seat seat = gameSession_->players().seat(p);
        seats << (seat ? QString::fromUtf8(players::nameOf(*seat)) : QString(kPerson));
    }
    QSettings settings;
    settings.setValue(kSeatsFileKey, QFileInfo(QString::fromStdString(gameSession_->fileName())).absoluteFilePath());
    settings.setValue(kSeatsKey, seats);
}

void FormWindow::restoreSeats() {
    if (!gameSession_->isOpen()) return;
    const QSettings settings;
    const QString file = QFileInfo(QString::fromStdString(gameSession_->fileName())).absoluteFilePath();
    if (settings.value(kSeatsFileKey).toString() != file) return;
    const QStringList seats = settings.value(kSeatsKey).toStringList();
    if (seats.size() != game::kPlayers) return;
    for (int p = 0; p < game::kPlayers; ++p)
        gameSession_->players().setSeat(p, players::levelNamed(seats[p].toStdString()));
    gameWindow_->playersChanged(*gameSession_);
    gameThinking_->refresh();
}

void FormWindow::newGame(const QString& startWord, const QString& first, const QString& second,
                         std::optional<std::array<Seat, 2>> seats) {
    gameThinking_->cancel();
    const GamePlayers before = gameSession_->players();
    if (seats)
        for (int p = 0; p < game::kPlayers; ++p) gameSession_->players().setSeat(p, (*seats)[p]);
    std::string problem;
    dispatch([&] { problem = gameSession_->newGame(*state_, startWord.toStdString(), {first.toStdString(), second.toStdString()}); });
    if (!problem.empty()) {
        gameSession_->players() = before;
        reportError_(QString::fromStdString(problem));
    } else {
        rememberSeats();
    }
    updateGameActions();
    gameThinking_->refresh();
}

void FormWindow::recordBoard(const QString& playedWords, const QString& first, const QString& second) {
    gameThinking_->cancel();
    std::string problem;
    dispatch([&] {
        problem = gameSession_->startFromBoard(*state_, playedWords.toStdString(), {first.toStdString(), second.toStdString()});
    });
    if (!problem.empty()) reportError_(QString::fromStdString(problem));
    rememberSeats();
    updateGameActions();
    gameThinking_->refresh();
}

void FormWindow::openGame(const QString& file) {
    gameThinking_->cancel();
    dispatch([&] { gameSession_->open(*state_, file.toStdString()); });
    restoreSeats();
    updateGameActions();
    gameThinking_->refresh();
}

void FormWindow::saveGameAs(const QString& file) {
    dispatch([&] { gameSession_->saveAs(file.toStdString()); });
    if (gameSession_->isOpen()) gameWindow_->gameChanged(*gameSession_);
}

// The computer does not move under a dialog: its thinking ends while the dialog is open,
// and starts again if the dialog is cancelled.
void FormWindow::askNewGame() {
    gameThinking_->cancel();
    if (const auto start = askGameStart(gameWindow_->isVisible() ? static_cast<QWidget*>(gameWindow_) : this,
                                        *gameSession_, false))
        newGame(start->words, start->first, start->second, start->seats);
    gameThinking_->refresh();
}

void FormWindow::askRecordBoard() {
    gameThinking_->cancel();
    if (const auto start = askGameStart(gameWindow_->isVisible() ? static_cast<QWidget*>(gameWindow_) : this,
                                        *gameSession_, true)) {
        for (int p = 0; p < game::kPlayers; ++p) gameSession_->players().setSeat(p, start->seats[p]);
        recordBoard(start->words, start->first, start->second);
    }
    gameThinking_->refresh();
}

void FormWindow::askOpenGame() {
    gameThinking_->cancel();
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a game"), QString(), tr("Games (*.TXT *.txt);;All files (*)"));
    if (!file.isEmpty()) openGame(file);
    gameThinking_->refresh();
}

void FormWindow::askSaveGameAs() {
    if (!gameSession_->isOpen()) return;
    const QString file = QFileDialog::getSaveFileName(this, tr("Save the game as"), QString(), tr("Games (*.TXT *.txt);;All files (*)"));
    if (!file.isEmpty()) saveGameAs(file);
}

template <class Handler>
void FormWindow::dispatch(Handler&& handler) {
    if (ended_) return;
    sincePresent_.restart();
    const std::optional<QString> failure = runGuarded(std::forward<Handler>(handler));
    if (pictureChanged_ && isVisible()) present();
    if (failure && !ended_) reportError_(*failure);
}

void FormWindow::showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

void FormWindow::endProgram() {
    ended_ = true;
    if (gameThinking_ != nullptr) gameThinking_->cancel();
    if (movesWindow_ != nullptr) movesWindow_->hide();
    if (gameWindow_ != nullptr) gameWindow_->hide();
    hide();
    emit programEndRequested();
}

void FormWindow::pictureChanged() {
    pictureChanged_ = true;
    if (redrawing_ || !isVisible()) return;
    if (sincePresent_.hasExpired(kPresentIntervalMs)) present();
}

// Shows the picture at once, even while a search keeps the event loop waiting.
void FormWindow::present() {
    pictureChanged_ = false;
    repaint();
    sincePresent_.restart();
}

QImage FormWindow::shownPicture() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) dispatch([this] { FormDeactivate(*state_); });
    return QWidget::event(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    // The platform window exists by now and is exposed only after this.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    if (!event->spontaneous()) placeOnScreen();
    QWidget::showEvent(event);
    // A game opened at start appears beside the window once the window is in its place.
    if (gameSession_ && gameSession_->isOpen())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !ended_) gameWindow_->present();
        });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        redrawFromState();
        // The window manager's frame is known once the window is on the screen.
        if (!placedWithFrame_) {
            placedWithFrame_ = true;
            placeOnScreen();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The designed place, unless the frame would then run off the screen's free area.
void FormWindow::placeOnScreen() {
    QScreen* screen = QGuiApplication::screenAt(designedPosition_);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QMargins frameMargins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QPoint place = placeWithin(QRect(designedPosition_, size().grownBy(frameMargins)), screen->availableGeometry());
    if (place != pos()) move(place);
}

void FormWindow::redrawFromState() {
    if (ended_) return;
    redrawing_ = true;
    canvas_.setDevicePixelRatio(devicePixelRatioF());
    canvas_.erase(Color::Green);
    const std::optional<QString> failure = runGuarded([this] { FormPaint(*state_); });
    redrawing_ = false;
    pictureChanged_ = false;
    update();  // the exposure that follows paints it
    // A message box cannot open while the window system's event is being delivered.
    if (failure) QTimer::singleShot(0, this, [this, message = *failure] { reportError_(message); });
}

void FormWindow::paintEvent(QPaintEvent* event) {
    const QImage& picture = canvas_.image();
    const qreal ratio = picture.devicePixelRatio();
    const QRectF area = event->rect();
    QPainter painter(this);
    painter.drawImage(area, picture, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // While the computer thinks the board takes no move; Esc stops its thinking instead of
    // ending the program.
    if (computerToMove()) {
        if (event->key() == Qt::Key_Escape) gameThinking_->stopOrGoOn();
        event->accept();
        return;
    }
    const int key = virtualKeyOf(*event);
    dispatch([this, key] { FormKeyDown(*state_, key); });
    for (char c : cp1251CharactersOf(*event)) dispatch([this, c] { FormKeyPress(*state_, static_cast<unsigned char>(c)); });
    event->accept();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (computerToMove()) return;
    const std::optional<MouseButton> button = formButtonOf(event->button());
    if (!button) return;
    const QPoint at = event->position().toPoint();
    dispatch([this, button, at] { FormMouseDown(*state_, *button, at.x(), at.y()); });
}

// The second press of a double click is a press like any other.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }
