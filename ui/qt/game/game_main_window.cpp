/*
 * Builds the game's main window. On the left are the board pane (status, seat choices, notice,
 * back button). On the right the filter box and moves table sit above the record table, in two
 * splitters, with an alert bar above both. A review dock starts hidden, and the status bar holds
 * the work line, the Stop button and the clock. The window only turns clicks, keys and menu
 * choices into signals and shows the GameScreen values the host gives it through showGame
 * (everything) or showBoard, showWork and showReview (parts). Moves are sorted and filtered
 * through a proxy, so each row leaving the window goes through rowAt into the controller's order.
 * refreshing_ keeps the window's own refreshes from being reported back as choices.
 */
#include "ui/qt/game/game_main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "ui/qt/game/board_widget.h"
#include "ui/qt/game/game_start_dialog.h"
#include "ui/qt/game/moves_model.h"
#include "ui/qt/game/record_model.h"
#include "ui/qt/game/review_pane.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/translated.h"
#include "ui/qt/game/table_look.h"

// Every widget is parented to this window, so the window owns them and deletes them with itself.
GameMainWindow::GameMainWindow(QWidget* parent)
    : QMainWindow(parent),
      board_(new BoardWidget(this)),
      status_(new QLabel(this)),
      seats_{new QComboBox(this), new QComboBox(this)},
      seatNames_{new QLabel(this), new QLabel(this)},
      notice_(new QLabel(this)),
      back_(new QPushButton(tr("Back to the current position"), this)),
      filter_(new QLineEdit(this)),
      model_(new MovesModel(this)),
      proxy_(new QSortFilterProxyModel(this)),
      moves_(new QTableView(this)),
      recordModel_(new RecordModel(this)),
      record_(new QTableView(this)),
      work_(new QLabel(this)),
      clock_(new QLabel(this)),
      stop_(new QPushButton(tr("Stop"), this)),
      main_(new QSplitter(Qt::Horizontal, this)),
      side_(new QSplitter(Qt::Vertical, this)),
      review_(new ReviewPane(this)),
      reviewDock_(new QDockWidget(tr("Review"), this)) {
    setObjectName("gameWindow");
    main_->setObjectName("boardAndLists");
    side_->setObjectName("movesAndRecord");
    main_->addWidget(makeBoardPane());
    side_->addWidget(makeListPane());
    side_->addWidget(record_);
    main_->addWidget(side_);
    auto* central = new QWidget(this);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(makeAlert());
    centralLayout->addWidget(main_, 1);
    // Spare width is shared 3 to 2 between the board pane and the lists. Spare height is shared 3
    // to 2 between the moves table and the record.
    main_->setStretchFactor(0, 3);
    main_->setStretchFactor(1, 2);
    side_->setStretchFactor(0, 3);
    side_->setStretchFactor(1, 2);
    // No pane can be dragged down to nothing.
    for (QSplitter* splitter : {main_, side_}) splitter->setChildrenCollapsible(false);
    setCentralWidget(central);
    // The review docks at the right, out of the way until the player asks for it.
    reviewDock_->setObjectName("reviewDock");
    reviewDock_->setWidget(review_);
    addDockWidget(Qt::RightDockWidgetArea, reviewDock_);
    reviewDock_->hide();

    record_->setModel(recordModel_);
    setUpTable(record_);
    record_->horizontalHeader()->setStretchLastSection(true);
    // The record is never shorter than three rows.
    record_->setMinimumHeight(record_->verticalHeader()->defaultSectionSize() * 3);
    connect(record_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Record row r shows turn r + 1, so clicking the first row asks for the position after
        // turn 1. showRecord uses the same offset the other way.
        if (index.isValid()) emit turnClicked(static_cast<std::size_t>(index.row()) + 1);
    });

    // The work line is at least 24 average characters wide and, with stretch 1, takes the rest of
    // the status bar.
    work_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    statusBar()->addPermanentWidget(work_, 1);
    statusBar()->addPermanentWidget(stop_);
    clock_->setObjectName("clock");
    statusBar()->addPermanentWidget(clock_);
    clock_->hide();
    stop_->hide();
    // Clicking Stop leaves keyboard focus where it was, on the board or the list.
    stop_->setFocusPolicy(Qt::NoFocus);
    connect(stop_, &QPushButton::clicked, this, &GameMainWindow::stopRequested);
    makeMenus();
    // The board has focus from the start, so arrows and letters go to it.
    board_->setFocus();
}

QWidget* GameMainWindow::makeBoardPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 6, 6, 6);
    status_->setTextFormat(Qt::RichText);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    auto* seats = new QGridLayout;
    for (int p = 0; p < 2; ++p) {
        seats_[p]->addItems(GameStartDialog::seatChoices());
        seats_[p]->setFocusPolicy(Qt::NoFocus);
        seats_[p]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        seatNames_[p]->setWordWrap(true);
        seats->addWidget(seatNames_[p], p, 0);
        seats->addWidget(seats_[p], p, 1, Qt::AlignLeft);
        // activated fires only on the player's own choice, so the setCurrentIndex calls in
        // showWork report no seat back to the host.
        connect(seats_[p], &QComboBox::activated, this,
                [this, p](int choice) { emit seatChosen(p, GameStartDialog::seatOfChoice(choice)); });
    }
    seats->setColumnStretch(1, 1);
    layout->addLayout(seats);
    layout->addWidget(board_, 1);
    notice_->setWordWrap(true);
    layout->addWidget(notice_);
    back_->hide();
    back_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(back_);
    connect(back_, &QPushButton::clicked, this, &GameMainWindow::returnRequested);

    // A move started on the board sees the whole list again.
    connect(board_, &BoardWidget::pressed, this, [this] { filter_->clear(); });
    return pane;
}

// A bar above the board and the lists for what keeps the game from being saved: another
// program's game in its file, or a save that failed. It offers the ways out.
QWidget* GameMainWindow::makeAlert() {
    alert_ = new QFrame(this);
    alert_->setObjectName("alert");
    alert_->setStyleSheet("#alert { background: #fbe3c0; border-bottom: 1px solid #d9a441; }");
    auto* layout = new QHBoxLayout(alert_);
    alertText_ = new QLabel(alert_);
    alertText_->setWordWrap(true);
    reload_ = new QPushButton(tr("Reload"), alert_);
    auto* saveAs = new QPushButton(tr("Save As…"), alert_);
    layout->addWidget(alertText_, 1);
    layout->addWidget(reload_);
    layout->addWidget(saveAs);
    connect(reload_, &QPushButton::clicked, this, &GameMainWindow::reloadRequested);
    connect(saveAs, &QPushButton::clicked, this, &GameMainWindow::saveAsRequested);
    alert_->hide();
    return alert_;
}

void GameMainWindow::showAlert(const GameScreen& screen) {
    // When both the file change and a failed save apply, the file change's text wins. Reload is
    // offered only for the file change, and the bar hides when neither holds.
    if (screen.fileChangedElsewhere) {
        alertText_->setText(tr("Another program has saved a game to this game's file since it was opened here: no move "
                               "is saved over it. Reload the file to go on with its game, or save this game elsewhere."));
    } else if (!screen.saveFailure.empty()) {
        alertText_->setText(tr("The last change could not be saved, and the game is as it was before it: %1")
                                .arg(translated(screen.saveFailure)));
    }
    reload_->setVisible(screen.fileChangedElsewhere);
    alert_->setVisible(screen.fileChangedElsewhere || !screen.saveFailure.empty());
}

QWidget* GameMainWindow::makeListPane() {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 6, 6, 0);
    filter_->setPlaceholderText(tr("Filter: letters of the word; Enter plays a word"));
    filter_->setClearButtonEnabled(true);
    layout->addWidget(filter_);
    layout->addWidget(moves_, 1);

    proxy_->setSourceModel(model_);
    proxy_->setFilterKeyColumn(MovesModel::WordColumn);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Sorting uses the model's kSortRole values, not the shown text.
    proxy_->setSortRole(MovesModel::kSortRole);
    moves_->setModel(proxy_);
    setUpTable(moves_);
    // Sorted by a click on a column's header; until then in the controller's order.
    moves_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    moves_->setSortingEnabled(true);
    // Every column as wide as its text, the word's too: the pane is never narrower than the
    // list, so that no word is cut short and the values stay in sight.
    moves_->horizontalHeader()->setStretchLastSection(true);
    // The moves table is never shorter than four rows.
    moves_->setMinimumHeight(moves_->verticalHeader()->defaultSectionSize() * 4);

    connect(moves_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // Changes made while the window refreshes itself are not the player's choice and are not
        // reported.
        if (refreshing_) return;
        // The shown row is mapped to the controller's row; no current row reports nullopt.
        emit rowSelected(current.isValid() ? std::optional<std::size_t>(rowAt(current.row())) : std::nullopt);
    });
    connect(moves_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit rowPlayed(static_cast<std::size_t>(rowAt(index.row())));
    });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        proxy_->setFilterFixedString(text);
        // After each change to the filter, the first shown row becomes current. That fires
        // currentRowChanged, so typing narrows the list and selects its top match.
        if (proxy_->rowCount() > 0) moves_->setCurrentIndex(proxy_->index(0, 0));
    });
    connect(filter_, &QLineEdit::returnPressed, this, &GameMainWindow::filterEntered);
    return pane;
}

// The object name lets action(name) find the entry later. This member hides QWidget::addAction,
// which is why the Esc action is added through QWidget::addAction.
QAction* GameMainWindow::addAction(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& keys,
                                   void (GameMainWindow::*signal)()) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, signal);
    return action;
}

void GameMainWindow::makeMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    addAction(game, "new", tr("&New…"), {QKeySequence::New}, &GameMainWindow::newGameRequested);
    formBoard_ = addAction(game, "formBoard", tr("New Game from the Solver's &Board…"), {},
                           &GameMainWindow::formBoardRequested);
    // Hidden until the host offers a board through offerFormBoard(true).
    formBoard_->setVisible(false);
    addAction(game, "open", tr("&Open…"), {QKeySequence::Open}, &GameMainWindow::openRequested);
    recentMenu_ = game->addMenu(tr("Open &Recent"));
    // Ctrl+S and the platform's own Save As key both save as.
    addAction(game, "saveAs", tr("Save &As…"), {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::SaveAs},
              &GameMainWindow::saveAsRequested);
    game->addSeparator();
    addAction(game, "ownWords", tr("My &Words…"), {}, &GameMainWindow::ownWordsRequested);
    game->addSeparator();
    addAction(game, "quit", tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &GameMainWindow::quitRequested);

    QMenu* move = menuBar()->addMenu(tr("&Move"));
    addAction(move, "pass", tr("&Pass"), {QKeySequence(Qt::CTRL | Qt::Key_P)}, &GameMainWindow::passRequested);
    addAction(move, "undo", tr("&Undo"), {QKeySequence::Undo}, &GameMainWindow::undoRequested);
    addAction(move, "redo", tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
              &GameMainWindow::redoRequested);
    addAction(move, "best", tr("&Best Move"), {QKeySequence(Qt::CTRL | Qt::Key_B)}, &GameMainWindow::bestRequested);
    // Built by hand rather than through addAction, since it reports the current row, not a plain
    // signal.
    QAction* strike = move->addAction(tr("&Never Offer This Word"));
    strike->setObjectName("strike");
    connect(strike, &QAction::triggered, this, [this] {
        if (const QModelIndex current = moves_->currentIndex(); current.isValid())
            emit rowStruck(static_cast<std::size_t>(rowAt(current.row())));
    });
    // The list's own menu offers it too, on the row under the pointer (made current by the click).
    moves_->setContextMenuPolicy(Qt::ActionsContextMenu);
    moves_->addAction(strike);
    move->addSeparator();
    addAction(move, "current", tr("Back to the &Current Position"), {}, &GameMainWindow::returnRequested);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* filter = view->addAction(tr("&Filter the Moves"));
    filter->setObjectName("filter");
    filter->setShortcut(QKeySequence::Find);
    connect(filter, &QAction::triggered, this, [this] { filter_->setFocus(Qt::ShortcutFocusReason); });
    QAction* boardFocus = view->addAction(tr("The &Board"));
    boardFocus->setObjectName("board");
    boardFocus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(boardFocus, &QAction::triggered, this, [this] { board_->setFocus(Qt::ShortcutFocusReason); });
    QAction* list = view->addAction(tr("The &List of Moves"));
    list->setObjectName("list");
    list->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(list, &QAction::triggered, this, [this] { moves_->setFocus(Qt::ShortcutFocusReason); });
    view->addSeparator();
    // The dock's toggle action is checked exactly while the dock is shown. The host listens to its
    // toggled signal to place the review.
    QAction* review = reviewDock_->toggleViewAction();
    review->setText(tr("&Review of the Game"));
    review->setObjectName("review");
    review->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    view->addAction(review);
    QAction* rude = view->addAction(tr("Show &Rude Words"));
    rude->setObjectName("rude");
    rude->setCheckable(true);
    // triggered carries the new checked state as rudeToggled's argument. showWork sets it back
    // from screen.rudeShown on every refresh.
    connect(rude, &QAction::triggered, this, &GameMainWindow::rudeToggled);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    addAction(help, "rules", tr("&Rules"), {}, &GameMainWindow::rulesRequested);
    addAction(help, "keys", tr("&Keys"), {QKeySequence::HelpContents}, &GameMainWindow::keysRequested);
    addAction(help, "about", tr("&About"), {}, &GameMainWindow::aboutRequested);

    // Esc stops the computer, gives up the move being entered or clears the filter; it never quits.
    auto* escape = new QAction(this);
    escape->setObjectName("escape");
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // With a window shortcut, Esc works wherever focus is in this window, and it is added to the
    // window itself, so no menu shows it.
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &GameMainWindow::escapePressed);
    QWidget::addAction(escape);
}

// Looks up an action by the object name given in makeMenus. An unknown name gives a null pointer.
QAction* GameMainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// With the filter showing only model rows 2 and 5, shown row 1 maps to model row 5.
int GameMainWindow::rowAt(int shownRow) const { return proxy_->mapToSource(proxy_->index(shownRow, 0)).row(); }

void GameMainWindow::setRecent(const QStringList& files) {
    recentMenu_->clear();
    for (const QString& file : files) {
        QAction* open = recentMenu_->addAction(file);
        // Each entry keeps its own copy of the file name for the signal it emits.
        connect(open, &QAction::triggered, this, [this, file] { emit recentRequested(file); });
    }
    // An empty list leaves Open Recent disabled.
    recentMenu_->setEnabled(!files.isEmpty());
}

void GameMainWindow::offerFormBoard(bool offered) { formBoard_->setVisible(offered); }

void GameMainWindow::clearFilter() { filter_->clear(); }

void GameMainWindow::showGame(const GameScreen& screen) {
    {
        // The rollback sets refreshing_ to true for this block and restores its previous value at
        // the block's end. The new moves and the filter, applied again to them, are therefore not
        // reported as selections.
        const QScopedValueRollback quiet(refreshing_, true);
        model_->setMoves(screen.moves);
        proxy_->setFilterFixedString(filter_->text());
        moves_->scrollToTop();
    }
    // The width is fitted after the new moves are in, so it follows the current words.
    fitListWidth();
    showSelection(screen);
    showStatus(screen);
    showRecord(screen);
    showNotice(screen);
    showWork(screen);
    board_->display(screen.board);
    setWindowFilePath(qtText(screen.fileName));
}

void GameMainWindow::fitListWidth() {
    QHeaderView* header = moves_->horizontalHeader();
    // Width is the frame on both sides, plus the vertical scroll bar, plus, for each column, the
    // larger of its header's and its content's size hint.
    int width = 2 * moves_->frameWidth() + moves_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < header->count(); ++column)
        width += std::max(header->sectionSizeHint(column), static_cast<QAbstractItemView*>(moves_)->sizeHintForColumn(column));
    moves_->setMinimumWidth(width);
}

void GameMainWindow::showBoard(const GameScreen& screen) {
    showSelection(screen);
    showNotice(screen);
    board_->display(screen.board);
}

void GameMainWindow::showSelection(const GameScreen& screen) {
    const QScopedValueRollback quiet(refreshing_, true);
    // screen.selected is a row of the controller's list. A row hidden by the filter maps to an
    // invalid index, which clears the selection.
    const QModelIndex current =
        screen.selected ? proxy_->mapFromSource(model_->index(static_cast<int>(*screen.selected), 0)) : QModelIndex();
    action("strike")->setEnabled(current.isValid() && moves_->isEnabled());
    if (current.isValid()) {
        moves_->setCurrentIndex(current);
        moves_->scrollTo(current);
    } else {
        moves_->selectionModel()->clear();
    }
}

// The values beside the moves, the look-ahead's progress, and what the player may do now: the
// person may not move while the computer is to move; undo stays, and stops it first.
void GameMainWindow::showWork(const GameScreen& screen) {
    // The moves' values are refreshed in the model from the same list the rows came from.
    model_->setValues(screen.moves);
    const WorkLine& work = screen.work;
    QString line;
    switch (work.kind) {
        case WorkLine::Kind::None: break;
        case WorkLine::Kind::Searching: line = tr("Looking ahead…"); break;
        case WorkLine::Kind::Depth: line = tr("Values to depth %1").arg(work.depth); break;
        case WorkLine::Kind::Exact: line = tr("Values exact to the end of the game"); break;
        case WorkLine::Kind::Thinking:
            // A depth of 0 is not shown. The best move found so far follows after a colon.
            line = work.depth > 0 ? tr("%1 is thinking… depth %2").arg(qtText(work.player)).arg(work.depth)
                                  : tr("%1 is thinking…").arg(qtText(work.player));
            if (!work.best.empty()) line += QStringLiteral(": ") + qtText(work.best);
            break;
    }
    work_->setText(line);
    stop_->setText(work.button == WorkLine::Button::GoOn ? tr("Go on") : tr("Stop"));
    stop_->setVisible(work.button != WorkLine::Button::Hidden);

    showAlert(screen);
    const GameActions& enabled = screen.enabled;
    // Each control is enabled only while a game is open and the controller allows it.
    moves_->setEnabled(screen.open && enabled.moves);
    filter_->setEnabled(screen.open && enabled.filter);
    record_->setEnabled(screen.open && enabled.record);
    action("pass")->setEnabled(screen.open && enabled.pass);
    action("undo")->setEnabled(screen.open && enabled.undo);
    action("redo")->setEnabled(screen.open && enabled.redo);
    // Best Move also needs at least one move in the list.
    action("best")->setEnabled(screen.open && enabled.moves && !screen.moves.empty());
    action("saveAs")->setEnabled(screen.open);
    action("current")->setEnabled(screen.offerReturn);
    action("strike")->setEnabled(screen.open && enabled.moves && screen.selected.has_value());
    action("rude")->setChecked(screen.rudeShown);
    showClock(screen.clockLeft);
    board_->display(screen.board);
    for (int p = 0; p < 2; ++p) {
        const PlayerLine& player = screen.players[static_cast<std::size_t>(p)];
        seatNames_[p]->setText(qtText(player.name) + QStringLiteral(":"));
        seats_[p]->setCurrentIndex(GameStartDialog::choiceOfSeat(player.seat));
        // No game, no players: the choices wait for one.
        seatNames_[p]->setVisible(screen.open);
        seats_[p]->setVisible(screen.open);
    }
}

void GameMainWindow::showStatus(const GameScreen& screen) {
    if (!screen.open) {
        status_->setText(tr("No game is open: start one with Game, New."));
        return;
    }
    QStringList lines;
    for (const PlayerLine& player : screen.players) {
        // The player to move is marked with an arrow and set in bold; the other line starts with
        // four non-breaking spaces so the names line up. Names are escaped because the status is
        // rich text.
        const QString line = (player.toMove ? QStringLiteral("▶ ") : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")) +
                             qtText(player.name).toHtmlEscaped() + QStringLiteral(": ") + QString::number(player.score);
        lines << (player.toMove ? "<b>" + line + "</b>" : line);
    }
    const GameStanding& standing = screen.standing;
    if (standing.over) {
        const QString result =
            standing.winner ? tr("Game over: %1 wins by %2")
                                  .arg(qtText(screen.players[static_cast<std::size_t>(*standing.winner)].name).toHtmlEscaped())
                                  .arg(standing.margin)
                            : tr("Game over: a draw");
        lines << "<b>" + result + "</b>";
    } else {
        lines << tr("Move %1").arg(standing.moveNumber);
    }
    status_->setText(lines.join("<br>"));
}

void GameMainWindow::showRecord(const GameScreen& screen) {
    recordModel_->setRows(screen.record);
    // The record's signals are blocked while its current row is set here.
    const QSignalBlocker quiet(record_);
    // Viewing turn n selects row n − 1. A view of turn 0, or none, selects nothing, and only the
    // current position, with no view, scrolls to the latest turn.
    if (screen.viewing && *screen.viewing > 0)
        record_->setCurrentIndex(recordModel_->index(static_cast<int>(*screen.viewing) - 1, 0));
    else
        record_->clearSelection();
    if (!screen.viewing) record_->scrollToBottom();
}

void GameMainWindow::showNotice(const GameScreen& screen) {
    const Notice& notice = screen.notice;
    QString text;
    switch (notice.kind) {
        case Notice::Kind::None: break;
        case Notice::Kind::Viewing:
            text = tr("Read-only: the position after turn %1. Click the last turn or press the button below to go on.")
                       .arg(notice.turn);
            break;
        case Notice::Kind::ChooseLetter:
            text = tr("Type the new letter for cell %1.").arg(qtText(notice.cell));
            break;
        case Notice::Kind::ThroughCell:
            // %n picks the singular or plural form from the count.
            text = tr("%n word(s) with %1 in cell %2: trace one on the board from its first letter to its last, or "
                      "choose it in the list.",
                      nullptr, static_cast<int>(notice.count))
                       .arg(qtText(notice.letter), qtText(notice.cell));
            break;
        case Notice::Kind::LegalMoves:
            text = tr("%n legal move(s). Click an empty cell and type its letter to enter a move.", nullptr,
                      static_cast<int>(notice.count));
            // The count of moves hidden as rude words is told after the legal moves, with where to
            // show them.
            if (notice.hidden > 0)
                text += QStringLiteral(" ") + tr("%n move(s) of rude words not shown (View, Show Rude Words).", nullptr,
                                                 static_cast<int>(notice.hidden));
            break;
    }
    notice_->setText(text);
    back_->setVisible(screen.offerReturn);
}

// Enter in the filter box: the word typed is played, listed or not.
void GameMainWindow::filterEntered() {
    // Spaces around the word are dropped, and a box holding only spaces sends nothing.
    const QString text = filter_->text().trimmed();
    if (!text.isEmpty()) emit wordEntered(text);
}

void GameMainWindow::showReview(const ReviewScreen& screen) { review_->show(screen); }

void GameMainWindow::showClock(std::optional<double> secondsLeft) {
    clock_->setVisible(secondsLeft.has_value());
    if (!secondsLeft) return;
    // Whole seconds, rounded up: 0:00 only once the time has run out.
    const int left = static_cast<int>(std::ceil(*secondsLeft));
    // 61.2 seconds rounds up to 62 and shows as 1:02; 0.3 seconds shows as 0:01. The seconds are
    // padded to two digits.
    clock_->setText(tr("Time left: %1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')));
    // At ten seconds or fewer the clock turns bold and coloured; otherwise its style is cleared.
    clock_->setStyleSheet(left <= 10 ? QStringLiteral("color: #c00000; font-weight: bold") : QString());
}

void GameMainWindow::say(const QString& text) { statusBar()->showMessage(text, 8000); }

void GameMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Both show and hide report isVisible(), which the host passes to the controller and uses to
    // save geometry on hiding.
    emit visibilityChanged(isVisible());
}

void GameMainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    emit visibilityChanged(isVisible());
}

void GameMainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Reported only when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void GameMainWindow::closeEvent(QCloseEvent* event) {
    // closing is emitted before the base class handles the close.
    emit closing();
    QMainWindow::closeEvent(event);
}
