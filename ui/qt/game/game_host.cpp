/*
 * Joins the game's window to its GameController. The constructor connects each window, board and
 * review signal to a controller call. Most calls go through run(), which turns a thrown exception
 * into a message box and returns false, so follow-ups such as opened(), said() or a status message
 * happen only after the command went through. Commands that open a dialog cancel the controller's
 * work first and call refreshWork() after. The game's choices are kept under one QSettings name:
 * last and recent games, window and splitter layout, rules, and the rude-word choice.
 */
#include "ui/qt/game/game_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <algorithm>
#include <ctime>
#include <exception>

#include "game/record_file.h"
#include "play/game_files.h"
#include "ui/qt/game/board_widget.h"
#include "ui/qt/game/game_main_window.h"
#include "ui/qt/game/game_start_dialog.h"
#include "ui/qt/game/own_words_dialog.h"
#include "ui/qt/game/review_pane.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/translated.h"

namespace {

// The game's settings are the same in both programs that open its window.
QSettings gameSettings() { return QSettings(QStringLiteral("wordgrid"), QStringLiteral("wordgrid")); }

// Keys into gameSettings(): remember() writes the first two, saveGeometry() the window ones,
// rememberRules() the rules ones, and the rude-words handler the last.
const char* const kLastGame = "game/last";
const char* const kRecentKey = "game/recent";
const char* const kGeometry = "gameWindow/geometry";
const char* const kState = "gameWindow/state";
const char* const kMainSplitter = "gameWindow/boardAndLists";
const char* const kSideSplitter = "gameWindow/movesAndRecord";
const char* const kMinLength = "rules/minLength";
const char* const kPasses = "rules/passes";
const char* const kClock = "rules/clock";
const char* const kRudeShown = "moves/rudeShown";

// Often enough for the clock's seconds to change on time.
constexpr int kClockTick = 200;
// The narrowest screen on which the review docks beside the board.
constexpr int kReviewBeside = 1000;

// Converts between Qt file names and the platform's byte encoding used by the controller's
// std::string interfaces, so names with non-ASCII letters survive the round trip.
std::string local(const QString& file) { return QFile::encodeName(file).toStdString(); }
QString qtFile(const std::string& file) { return QFile::decodeName(QByteArray::fromStdString(file)); }

// The players' names in seat order, first then second, as controller_.newGame, recordGrid,
// checkStart and newGameFile take them.
std::array<std::string, 2> namesOf(const GameStart& start) { return {start.first.toStdString(), start.second.toStdString()}; }

}  // namespace

GameHost::GameHost(QWidget* windowParent, MoveClock::Source now)
    : QObject(nullptr),
      // The look-ahead's mail is fetched on this thread, through the event loop.
      controller_([this] { QMetaObject::invokeMethod(this, "deliverWork", Qt::QueuedConnection); }, std::move(now)),
      window_(new GameMainWindow(windowParent)) {
    // With a parent, Qt::Window keeps the main window a top-level window instead of a widget drawn
    // inside the parent. Without a parent it is top-level already.
    if (windowParent != nullptr) window_->setWindowFlag(Qt::Window);
    // The controller reports its screens to this window until the destructor sets the view back to
    // null.
    controller_.setView(window_);
    GameMainWindow& w = *window_;
    GameController& c = controller_;
    // Lambdas that use c call the controller directly. Those that use run() get a message box for
    // any exception the command throws.
    connect(&w, &GameMainWindow::rowSelected, this, [&c](std::optional<std::size_t> row) { c.select(row); });
    connect(&w, &GameMainWindow::rowPlayed, this, [this](std::size_t row) { run([&] { controller_.playRow(row); }); });
    connect(&w, &GameMainWindow::wordEntered, this, [this](const QString& word) {
        WordOutcome outcome;
        // said() runs only if enterWord returned. Only a played word clears the filter, so a
        // rejected word stays in the box for correcting.
        if (run([&] { outcome = controller_.enterWord(word.toStdString()); })) said(outcome);
        if (outcome.kind == WordOutcome::Kind::Played) window_->clearFilter();
    });
    connect(&w, &GameMainWindow::turnClicked, this, [this](std::size_t turns) { run([&] { controller_.viewTurn(turns); }); });
    connect(&w, &GameMainWindow::returnRequested, this, [this] { run([&] { controller_.returnToCurrent(); }); });
    connect(&w, &GameMainWindow::seatChosen, this, [this](int player, Seat seat) { run([&] { controller_.setSeat(player, seat); }); });
    connect(&w, &GameMainWindow::stopRequested, this, [&c] { c.stopOrGoOn(); });
    connect(&w, &GameMainWindow::escapePressed, this, [this] {
        // When escape() returns false, Esc falls through to clearing the filter.
        if (!controller_.escape()) window_->clearFilter();
    });
    connect(&w, &GameMainWindow::newGameRequested, this, &GameHost::askNewGame);
    connect(&w, &GameMainWindow::formBoardRequested, this, &GameHost::askRecordFormBoard);
    connect(&w, &GameMainWindow::openRequested, this, &GameHost::askOpen);
    // The recent entry's file name goes straight to open(), like a name from the Open dialog.
    connect(&w, &GameMainWindow::recentRequested, this, &GameHost::open);
    connect(&w, &GameMainWindow::saveAsRequested, this, &GameHost::askSaveAs);
    connect(&w, &GameMainWindow::passRequested, this, [this] { run([&] { controller_.pass(); }); });
    connect(&w, &GameMainWindow::undoRequested, this, [this] { run([&] { controller_.undo(); }); });
    connect(&w, &GameMainWindow::redoRequested, this, [this] { run([&] { controller_.redo(); }); });
    connect(&w, &GameMainWindow::bestRequested, this, [&c] { c.selectBest(); });
    connect(&w, &GameMainWindow::rowStruck, this, &GameHost::strike);
    connect(&w, &GameMainWindow::ownWordsRequested, this, &GameHost::showOwnWords);
    connect(&w, &GameMainWindow::rudeToggled, this, [this](bool shown) {
        run([&] { controller_.showRude(shown); });
        // Stored so that the constructor applies the same choice at the next start.
        gameSettings().setValue(kRudeShown, shown);
    });
    connect(&w, &GameMainWindow::rulesRequested, this, &GameHost::showRules);
    connect(&w, &GameMainWindow::keysRequested, this, &GameHost::showKeys);
    connect(&w, &GameMainWindow::aboutRequested, this, &GameHost::showAbout);
    connect(&w, &GameMainWindow::quitRequested, this, &GameHost::quitRequested);
    connect(&w, &GameMainWindow::reloadRequested, this, [this] { run([&] { controller_.reload(); }); });
    // Each time the window becomes active (see GameMainWindow::changeEvent), the controller's file
    // check runs. Any fault it throws is shown at once.
    connect(&w, &GameMainWindow::activated, this, [this] { run([&] { controller_.checkFile(); }); });
    connect(&w, &GameMainWindow::visibilityChanged, this, [this](bool shown) {
        controller_.setShown(shown);
        // Geometry is written on every hide, so a closed window's layout is kept even while the
        // host lives on.
        if (!shown) saveGeometry();
    });

    // The review: started the first time its dock is shown, stopped and gone on with by the
    // pane's buttons; a turn chosen shows its position with both moves.
    ReviewPane& review = *w.review();
    connect(&review, &ReviewPane::startRequested, this, [&c] { c.startReview(); });
    connect(&review, &ReviewPane::stopRequested, this, [&c] { c.stopReview(); });
    connect(&review, &ReviewPane::turnChosen, this,
            [this](std::size_t number) { run([&] { controller_.viewReviewedTurn(number); }); });
    // Beside the board the review needs a screen about 1000 pixels wide; on a narrower one it
    // floats as a window of its own, rather than pushing the game window off the screen.
    connect(w.reviewDock()->toggleViewAction(), &QAction::toggled, this, [this](bool shown) {
        if (!shown) return;
        QDockWidget* dock = window_->reviewDock();
        const QScreen* screen = window_->screen();
        // Nothing changes when the dock already floats, no screen is known, or the screen is at
        // least kReviewBeside pixels wide.
        if (dock->isFloating() || screen == nullptr || screen->availableGeometry().width() >= kReviewBeside) return;
        const QRect room = screen->availableGeometry();
        dock->setFloating(true);
        // On a screen with 800 free pixels of width, the floating review is min(1000 / 2 + 60,
        // 800) = 560 pixels wide and 40 pixels shorter than the room. It is placed flush with the
        // room's right edge at its top.
        dock->resize(std::min(kReviewBeside / 2 + 60, room.width()), room.height() - 40);
        dock->move(room.right() - dock->width(), room.top());
    });
    connect(w.reviewDock(), &QDockWidget::visibilityChanged, this, [&c](bool shown) {
        if (!shown) return;
        const ReviewScreen screen = c.reviewScreen();
        // The test reads the review's own state, not a flag. A review stopped before any turn was
        // reviewed starts again the next time the dock is shown.
        if (screen.reviewed == 0 && !screen.running) c.startReview();
    });

    BoardWidget& board = *w.board();
    connect(&board, &BoardWidget::pressed, this, [&c](int cell) { c.press(cell); });
    connect(&board, &BoardWidget::entered, this, [&c](int cell) { c.enter(cell); });
    connect(&board, &BoardWidget::released, this, [this] {
        WordOutcome outcome;
        // A word traced on the board ends like one typed in the filter box. Its outcome goes to
        // said(), which may ask about a word outside the dictionary.
        if (run([&] { outcome = controller_.release(); })) said(outcome);
    });
    connect(&board, &BoardWidget::letterTyped, this, [&c](char letter) { c.typeLetter(letter); });
    connect(&board, &BoardWidget::cursorMoved, this, [&c](int rows, int columns) { c.moveCursor(rows, columns); });
    connect(&board, &BoardWidget::erased, this, [&c] { c.erase(); });
    connect(&board, &BoardWidget::confirmed, this, [this] { run([&] { controller_.confirm(); }); });

    QSettings settings = gameSettings();
    // The recent list is filled before any game opens, so Open Recent is ready even if start()
    // ends in the new-game dialog.
    window_->setRecent(settings.value(kRecentKey).toStringList());
    // The word files may have been made anew since the player's own words last reached them.
    run([&] { controller_.applyOwnWords(); });
    // Rude words stay hidden until the player has chosen otherwise.
    run([&] { controller_.showRude(settings.value(kRudeShown, false).toBool()); });
    // The window shows the controller's screen at once, before start() opens anything.
    window_->showGame(controller_.screen());
    connect(&clockTimer_, &QTimer::timeout, this, &GameHost::tickClock);
    // The timer runs for the host's whole life. tickClock returns early while no clock is running.
    clockTimer_.start(kClockTick);
}

// The look-ahead ends first, then the window goes while the controller it reports to is there.
GameHost::~GameHost() {
    // The timer stops first, so no tick reaches the controller during teardown.
    clockTimer_.stop();
    controller_.cancelWork();
    // Only a visible window is saved here. A hidden one saved its geometry when it hid.
    if (window_->isVisible()) saveGeometry();
    controller_.setView(nullptr);
    // The window's parts say they hide as they go; nobody here listens any more.
    window_->disconnect(this);
    // findChildren searches recursively, so the board, the review pane, the dock and its toggle
    // action are all cut off, not only the direct children.
    for (QObject* part : window_->findChildren<QObject*>()) part->disconnect(this);
    delete window_;
}

QString GameHost::gamesFolder() {
    // The Wordgrid folder in the player's documents folder. startGame creates it with mkpath
    // before choosing a new game's file name.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Wordgrid"));
}

// Reached through the queued call set up in the constructor, so delivery happens on this object's
// thread. It goes through run() like any other command.
void GameHost::deliverWork() {
    run([this] { controller_.deliver(); });
}

// Returns true only when the command returned normally. GameFileChanged is caught before the
// general std::exception handler, so it gets its own dialog with ways out.
bool GameHost::run(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const game::GameFileChanged&) {
        // Nothing of either game is lost: the file keeps the other program's, the window this one.
        QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                        tr("Another program has saved a game to %1 since it was opened here, and this change was not "
                           "saved over it. Reload the file to go on with its game, or save this game elsewhere.")
                            .arg(qtFile(controller_.session().fileName())),
                        QMessageBox::Cancel, window_);
        QPushButton* reload = box.addButton(tr("Reload"), QMessageBox::AcceptRole);
        QPushButton* saveAs = box.addButton(tr("Save As…"), QMessageBox::ActionRole);
        box.exec();
        // Reload goes through run() again, so a fault while reloading shows a box of its own.
        // Cancel leaves everything as it is. Either way the first command failed, so false is
        // returned.
        if (box.clickedButton() == reload) run([this] { controller_.reload(); });
        if (box.clickedButton() == saveAs) askSaveAs();
        return false;
    } catch (const std::exception& e) {
        // Any other exception is turned into a Reason by faultOf and shown in the player's
        // language.
        QMessageBox::warning(window_, QGuiApplication::applicationDisplayName(), translated(game::faultOf(e)));
        return false;
    }
}

void GameHost::said(const WordOutcome& outcome) {
    // A played word and an empty outcome need no words. A non-move is told in the status bar,
    // where say() keeps it for eight seconds.
    switch (outcome.kind) {
        case WordOutcome::Kind::Played:
        case WordOutcome::Kind::Nothing: return;
        case WordOutcome::Kind::NotAMove: window_->say(tr("Not a move: %1").arg(translated(outcome.reason))); return;
        case WordOutcome::Kind::NotInDictionary: {
            // Played once, or played and kept in the player's own words: one click either way.
            QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                            tr("%1 is not in the dictionary: play it anyway?").arg(qtText(outcome.word)),
                            QMessageBox::Yes | QMessageBox::No, window_);
            // Three answers lead to three controller calls: keep plays the word and adds it to the
            // player's words, the plain Yes plays it once, and anything else, No included, drops
            // it.
            QPushButton* keep = box.addButton(tr("Yes, and Add It to My Words"), QMessageBox::YesRole);
            // Enter picks the plain Yes, so the word is played once and not added.
            box.setDefaultButton(QMessageBox::Yes);
            box.exec();
            if (box.clickedButton() == keep)
                run([this] { controller_.playUnlisted(true); });
            else if (box.clickedButton() == box.button(QMessageBox::Yes))
                run([this] { controller_.playUnlisted(); });
            else
                controller_.dropUnlisted();
            return;
        }
    }
}

// If the given file is a folder, is not found or fails to open, the start falls through to the
// last game, then to the new-game dialog. Each failure has already been told by the warning or by
// run().
void GameHost::start(const QString& file) {
    if (!file.isEmpty()) {
        if (placeOf(local(file)) == FilePlace::NotAFile) {
            QMessageBox::warning(window_, QGuiApplication::applicationDisplayName(),
                                 tr("%1 is a folder, not a game file. Your games are in %2.").arg(file, gamesFolder()));
        } else {
            open(file);
            if (controller_.session().isOpen()) return;
        }
    }
    const QString last = gameSettings().value(kLastGame).toString();
    // The last game must still exist as a file. A moved or deleted one is passed over without a
    // message.
    if (!last.isEmpty() && QFileInfo(last).isFile()) {
        open(last);
        if (controller_.session().isOpen()) return;
    }
    askNewGame();
}

void GameHost::open(const QString& file) {
    // opened() runs only after the controller opened the file without throwing.
    if (run([&] { controller_.open(local(file)); })) opened();
}

// A game just opened or saved: it is the one to reopen next time, and the player hears at
// once if its folder will not take its changes.
void GameHost::opened() {
    remember();
    // Only a read-only folder gets this warning. Other places return with the game already
    // remembered.
    if (placeOf(controller_.session().fileName()) != FilePlace::FolderReadOnly) return;
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    tr("The folder of %1 cannot be written: no move can be saved there. Save the game elsewhere?")
                        .arg(qtFile(controller_.session().fileName())),
                    QMessageBox::Cancel, window_);
    QPushButton* saveAs = box.addButton(tr("Save As…"), QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() == saveAs) askSaveAs();
}

void GameHost::remember() {
    if (!controller_.session().isOpen()) return;
    // The absolute path keeps one recent entry per file, however the name was given. recentAfter
    // builds the new list from the stored one and this file.
    const QString file = QFileInfo(qtFile(controller_.session().fileName())).absoluteFilePath();
    QSettings settings = gameSettings();
    settings.setValue(kLastGame, file);
    std::vector<std::string> recent;
    for (const QString& known : settings.value(kRecentKey).toStringList()) recent.push_back(known.toStdString());
    QStringList list;
    for (const std::string& known : recentAfter(recent, file.toStdString())) list << QString::fromStdString(known);
    settings.setValue(kRecentKey, list);
    window_->setRecent(list);
}

// The computer does not move under a dialog: its thinking ends while the dialog is open,
// and starts again after it.
void GameHost::askNewGame() {
    controller_.cancelWork();
    auto randomWord = [this] { return controller_.session().randomStartWord(); };
    auto check = [this](const GameStart& start) {
        StartCheck checked;
        // When checkStart throws, run() has shown the fault, and the check answers with kind
        // NotFiveLetters and no details.
        if (!run([&] { checked = controller_.checkStart(start.words.toStdString(), namesOf(start)); }))
            return StartCheck{StartCheck::Kind::NotFiveLetters, {}};
        return checked;
    };
    if (const auto start = GameStartDialog::ask(window_, controller_.screen(), lastRules(), randomWord, check, false)) {
        // The rules are remembered as soon as the dialog gives a start, before the game is made. A
        // start that then fails still leaves them for the next dialog.
        rememberRules(start->rules);
        newGame(*start);
    }
    controller_.refreshWork();
}

void GameHost::newGame(const GameStart& start) {
    startGame(start, [&](const std::string& file) {
        return controller_.newGame(start.words.toStdString(), namesOf(start), start.seats, file, start.rules);
    });
}

void GameHost::startGame(const GameStart& start, const std::function<Reason(const std::string& file)>& make) {
    // mkpath also creates any missing parent folders. newGameFile builds the name from the folder,
    // the players' names and the current time, and gets a callback that tells whether a name
    // already exists on disk.
    QDir().mkpath(gamesFolder());
    const std::string file = newGameFile(local(gamesFolder()), namesOf(start), std::time(nullptr),
                                         [](const std::string& name) { return QFileInfo::exists(qtFile(name)); });
    Reason problem;
    // There are two ways to fail. An exception is shown by run(), and a non-empty Reason from make
    // is shown below. Only an empty Reason counts as made, and opened() then remembers the file.
    if (!run([&] { problem = make(file); })) return;
    if (problem.empty())
        opened();
    else
        QMessageBox::warning(window_, QGuiApplication::applicationDisplayName(), translated(problem));
}

void GameHost::setFormBoard(std::function<game::Grid()> board) {
    formBoard_ = std::move(board);
    // An empty function hides the menu entry, and askRecordFormBoard then returns at once.
    window_->offerFormBoard(static_cast<bool>(formBoard_));
}

void GameHost::askRecordFormBoard() {
    if (!formBoard_) return;
    controller_.cancelWork();
    if (const auto start = GameStartDialog::ask(window_, controller_.screen(), lastRules(), {}, {}, true)) {
        rememberRules(start->rules);
        startGame(*start, [&](const std::string& file) {
            // formBoard_ is called only after the dialog closes, so the game records the form's
            // grid as it is at that moment.
            return controller_.recordGrid(formBoard_(), start->words.toStdString(), namesOf(*start), start->seats, file,
                                          start->rules);
        });
    }
    controller_.refreshWork();
}

void GameHost::askOpen() {
    controller_.cancelWork();
    // The dialog offers two filters: games with the kGameSuffix suffix, and games kept as .txt
    // files in either case.
    const QString file = QFileDialog::getOpenFileName(
        window_, tr("Open a game"), gamesFolder(),
        tr("Games (*%1)").arg(QString::fromLatin1(kGameSuffix.data(), static_cast<qsizetype>(kGameSuffix.size()))) +
            ";;" + tr("Games of earlier versions (*.txt *.TXT)"));
    if (!file.isEmpty()) open(file);
    controller_.refreshWork();
}

void GameHost::askSaveAs() {
    // Without an open game there is nothing to save, and showWork disables the menu entry then.
    if (!controller_.session().isOpen()) return;
    const QString suffix = QString::fromLatin1(kGameSuffix.data(), static_cast<qsizetype>(kGameSuffix.size()));
    const QString file =
        QFileDialog::getSaveFileName(window_, tr("Save the game as"), gamesFolder(), tr("Games (*%1)").arg(suffix));
    // An empty name means the dialog was cancelled.
    if (!file.isEmpty()) saveAs(file);
}

void GameHost::saveAs(const QString& file) {
    // The chosen name goes through withGameSuffix before the controller saves to it. opened() then
    // makes the saved file the last game.
    const std::string named = withGameSuffix(local(file));
    if (run([&] { controller_.saveAs(named); })) opened();
}

void GameHost::present() {
    // Geometry is restored only on the first call; later calls bring the window forward as it is.
    // saveGeometry writes nothing until placed_ is set, so a window never shown cannot overwrite
    // the stored layout.
    if (!placed_) {
        restoreGeometry();
        placed_ = true;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// The window as the player left it; on a first start, or on a screen too small for that, as
// large as the game reads well, within the screen and in its middle.
void GameHost::restoreGeometry() {
    const QSettings settings = gameSettings();
    const QScreen* screen = window_->screen();
    // With no screen known, the room is taken as 1024 by 768.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!window_->restoreGeometry(settings.value(kGeometry).toByteArray()) || !room.contains(window_->frameGeometry())) {
        // Room left for the window manager's frame and title.
        const QSize size(std::min(1100, room.width() - 16), std::min(760, room.height() - 40));
        window_->resize(size);
        window_->move(room.center() - QPoint(size.width() / 2, size.height() / 2 + 12));
    }
    // Docks and splitters are restored even when the geometry was recomputed. An empty stored
    // value leaves the layout as the window built it.
    window_->restoreState(settings.value(kState).toByteArray());
    window_->mainSplitter()->restoreState(settings.value(kMainSplitter).toByteArray());
    window_->sideSplitter()->restoreState(settings.value(kSideSplitter).toByteArray());
}

void GameHost::saveGeometry() {
    if (!placed_) return;
    QSettings settings = gameSettings();
    settings.setValue(kGeometry, window_->saveGeometry());
    settings.setValue(kState, window_->saveState());
    settings.setValue(kMainSplitter, window_->mainSplitter()->saveState());
    settings.setValue(kSideSplitter, window_->sideSplitter()->saveState());
}

void GameHost::showRules() {
    // When a game is open, rulesOfGame() adds that game's own rules after the general ones.
    QMessageBox::information(
        window_, tr("Rules"),
        tr("<p>Two players take turns on a five-by-five grid. A move puts one new letter into an empty cell and "
           "claims a word read along a path of distinct cells, each next to the one before it (up, down, left or "
           "right), through the new letter; every other cell of the path holds a letter. The word must be a common "
           "noun and must not have been played in this game. It scores its length.</p>"
           "<p>A player may pass; a player with no move must pass. The game ends when the grid is full or both "
           "players pass one after the other. The higher score wins.</p>") +
            rulesOfGame());
}

void GameHost::showKeys() {
    QMessageBox::information(
        window_, tr("Keys"),
        tr("<p><b>A move with the mouse:</b> click an empty cell, type its letter, then trace the word on the board "
           "from its first letter to its last, or pick it in the list, or type it in the filter box and press "
           "Enter.</p>"
           "<p><b>With the keyboard:</b> the arrows move the cursor on the board, a letter goes into its cell, "
           "Enter plays the word selected in the list, Backspace takes the letter back.</p>"
           "<p>Ctrl+P pass, Ctrl+Z undo, Ctrl+Y redo, Ctrl+B the best move, Ctrl+F the filter, Ctrl+1 the board, "
           "Ctrl+2 the list, Ctrl+N new game, Ctrl+O open, Ctrl+S save as, Ctrl+Q quit. Esc stops the computer's "
           "thinking, takes back the letter typed, or clears the filter.</p>"));
}

void GameHost::showAbout() {
    QMessageBox::about(
        window_, tr("About"),
        tr("<p><b>%1</b> %2</p><p>A word game on a five-by-five grid, against a friend or the computer.</p>"
           "<p>The word list is made from the nouns of the Russian hunspell dictionary, © 1997–2008 Alexander "
           "I. Lebedev, under his BSD-style licence, with corrections and an extended list taken from the "
           "OpenCorpora dictionary (opencorpora.org) under CC BY-SA 3.0.</p>")
            .arg(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationVersion()));
}

// Each stored value is checked before use. The minimum length is clamped into its range, an
// unknown passes name keeps the default, and a clock outside kShortestClock..kLongestClock leaves
// clockSeconds at its default.
game::Rules GameHost::lastRules() const {
    const QSettings settings = gameSettings();
    game::Rules rules;
    rules.minLength = std::clamp(settings.value(kMinLength, rules.minLength).toInt(), game::kShortestMinLength,
                                 game::kLongestMinLength);
    if (const auto passes = game::passesNamed(settings.value(kPasses).toString().toStdString())) rules.passes = *passes;
    if (const int clock = settings.value(kClock, 0).toInt(); clock >= game::kShortestClock && clock <= game::kLongestClock)
        rules.clockSeconds = clock;
    return rules;
}

void GameHost::rememberRules(const game::Rules& rules) {
    QSettings settings = gameSettings();
    settings.setValue(kMinLength, rules.minLength);
    const std::string_view passes = game::nameOf(rules.passes);
    settings.setValue(kPasses, QString::fromLatin1(passes.data(), static_cast<qsizetype>(passes.size())));
    // A game without a clock is stored as 0, which lastRules keeps only if it lies within the
    // clock's range.
    settings.setValue(kClock, rules.clockSeconds.value_or(0));
}

QString GameHost::rulesOfGame() const {
    const GameScreen screen = controller_.screen();
    if (!screen.open) return {};
    // The dialog's description lines of the open game's rules, joined by spaces into one
    // paragraph.
    return "<p><b>" + tr("This game:") + "</b> " + GameStartDialog::describe(screen.rules).join(' ') + "</p>";
}

void GameHost::tickClock() {
    // No running clock, no tick. A fault from tick() is shown through run(), and the clock is
    // redrawn either way.
    if (!controller_.clockLeft()) return;
    run([this] { controller_.tick(); });
    window_->showClock(controller_.clockLeft());
}

void GameHost::strike(std::size_t row) {
    const GameScreen screen = controller_.screen();
    // The row indexes the controller's current moves; a row past their end is ignored. The word is
    // read before strikeRow, so the message names the struck word whatever the list holds
    // afterwards.
    if (row >= screen.moves.size()) return;
    const QString word = qtText(screen.moves[row].word).toUpper();
    if (run([&] { controller_.strikeRow(row); }))
        window_->say(tr("%1 will not be offered again; Game, My Words takes it back.").arg(word));
}

void GameHost::showOwnWords() {
    controller_.cancelWork();
    // The dialog gets two callbacks: one reads the player's words from the controller, and one
    // takes a word back through run(), returning whether that succeeded.
    OwnWordsDialog dialog(
        window_, [this] { return controller_.ownWords(); },
        [this](const std::string& word) { return run([&] { controller_.takeBackOwnWord(word); }); });
    dialog.exec();
    controller_.refreshWork();
}
