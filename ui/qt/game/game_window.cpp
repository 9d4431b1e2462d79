/*
 * Builds the game window's widgets, redraws them from each GameScreen the controller passes in,
 * and turns clicks, keys and edits back into signals. The moves table shows a
 * QSortFilterProxyModel over MovesModel, so every shown row goes through moveAt before a move
 * index leaves the window. showListed refills the list and then calls showWork, showStatus,
 * showRecord and showNotice in turn; showBoardChanged and showWork can also come on their own. The
 * refreshing_ flag silences the selection and filter handlers while the list is refilled. place
 * sets the geometry before the window is shown, and remember saves it to QSettings only once
 * placed_ is set.
 */
#include "ui/qt/game/game_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt/game/game_start_dialog.h"
#include "ui/qt/game/moves_model.h"
#include "ui/qt/game/record_model.h"

namespace {

// Preferred width in pixels of the window beside the main window; a side strip at least this wide
// gets exactly this width.
constexpr int kWidth = 340;
// Narrowest side strip that place accepts before it looks below the main window instead.
constexpr int kNarrowest = 170;
// Least height of the window, and the least room below the main window that place will use.
constexpr int kLowest = 160;
// Space kept between the main window's frame and this one.
constexpr int kGap = 8;
constexpr int kTitleBar = 32;  // room left for the window manager's title bar
// QSettings key of the geometry that remember writes and place reads back.
const char* const kGeometryKey = "gameWindow/geometry";

// Builds the QString from the UTF-8 bytes with their count taken from the string, so the whole
// std::string is converted.
QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

// Every child is created with this window as parent, so Qt deletes them with it; Qt::Window makes
// it a top-level window that still belongs to the main window.
GameWindow::GameWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      status_(new QLabel(this)),
      notice_(new QLabel(this)),
      message_(new QLabel(this)),
      filter_(new QLineEdit(this)),
      model_(new MovesModel(this)),
      proxy_(new QSortFilterProxyModel(this)),
      moves_(new QTableView(this)),
      recordModel_(new RecordModel(this)),
      record_(new QTableView(this)),
      pass_(new QPushButton(tr("Pass"), this)),
      undo_(new QPushButton(tr("Undo"), this)),
      redo_(new QPushButton(tr("Redo"), this)),
      fromBoard_(new QPushButton(tr("New game from this board"), this)),
      back_(new QPushButton(tr("Back to the current position"), this)),
      work_(new QLabel(this)),
      stop_(new QPushButton(tr("Stop"), this)),
      seats_{new QComboBox(this), new QComboBox(this)},
      seatNames_{new QLabel(this), new QLabel(this)} {
    setWindowTitle(tr("Game"));
    status_->setTextFormat(Qt::RichText);
    // Wrapped, so that a long result line never widens the window over the grid.
    status_->setWordWrap(true);
    notice_->setWordWrap(true);
    message_->setWordWrap(true);
    message_->setStyleSheet("color: #a00000");
    filter_->setPlaceholderText(tr("Filter: letters of the word; Enter plays a word"));
    filter_->setClearButtonEnabled(true);

    // The table sees the proxy, not the model: the filter matches column 0 (the word) without
    // regard to case, and sorting reads kSortRole so that values sort as numbers.
    proxy_->setSourceModel(model_);
    proxy_->setFilterKeyColumn(0);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy_->setSortRole(MovesModel::kSortRole);
    moves_->setModel(proxy_);
    // Sorted by a click on a column's header; until then in the session's order.
    moves_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    moves_->setSortingEnabled(true);
    moves_->verticalHeader()->hide();
    moves_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moves_->setSelectionBehavior(QAbstractItemView::SelectRows);
    moves_->setSelectionMode(QAbstractItemView::SingleSelection);
    moves_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    moves_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    moves_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    moves_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    // Rows one text line tall plus a little, so that more moves fit in the window.
    moves_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    record_->setModel(recordModel_);
    record_->verticalHeader()->hide();
    record_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    record_->setSelectionBehavior(QAbstractItemView::SelectRows);
    record_->setSelectionMode(QAbstractItemView::SingleSelection);
    record_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the word column, which takes the rest of the width;
    // the second call overrides the first for that column only.
    record_->horizontalHeader()->setSectionResizeMode(RecordModel::WordColumn, QHeaderView::Stretch);
    record_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    auto* newGame = new QPushButton(tr("New game…"), this);
    auto* open = new QPushButton(tr("Open…"), this);
    auto* saveAs = new QPushButton(tr("Save as…"), this);
    // No button takes keyboard focus, so focus stays on the moves list and the keys keep acting on
    // it.
    for (QPushButton* button : {pass_, undo_, redo_, newGame, open, saveAs, fromBoard_, back_, stop_})
        button->setFocusPolicy(Qt::NoFocus);
    auto* seats = new QGridLayout;
    for (int p = 0; p < 2; ++p) {
        // The choices come in seatChoices' order, which seatOfChoice and choiceOfSeat translate to
        // and from a Seat.
        seats_[p]->addItems(GameStartDialog::seatChoices());
        seats_[p]->setFocusPolicy(Qt::NoFocus);
        // As narrow as the names allow, so that the window still fits a small screen's strip.
        seats_[p]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        seats_[p]->setMinimumContentsLength(6);
        seatNames_[p]->setWordWrap(true);
        seats->addWidget(seatNames_[p], p, 0);
        seats->addWidget(seats_[p], p, 1);
        // activated is emitted only for the user's choice, not for setCurrentIndex in showWork, so
        // redrawing the seats never reports a change back.
        connect(seats_[p], &QComboBox::activated, this, [this, p](int choice) { emit seatChosen(p, GameStartDialog::seatOfChoice(choice)); });
    }
    // The combo boxes take the spare width; the names keep only what they need.
    seats->setColumnStretch(1, 1);
    auto* workRow = new QHBoxLayout;
    work_->setWordWrap(true);
    workRow->addWidget(work_, 1);
    workRow->addWidget(stop_);
    // Hidden until showWork gets a work line that has a button.
    stop_->hide();

    // Kept as members so that arrangeFor can switch their direction later.
    turnButtons_ = new QBoxLayout(QBoxLayout::LeftToRight);
    for (QPushButton* button : {pass_, undo_, redo_}) turnButtons_->addWidget(button);
    fileButtons_ = new QBoxLayout(QBoxLayout::LeftToRight);
    for (QPushButton* button : {newGame, open, saveAs}) fileButtons_->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(status_);
    layout->addLayout(seats);
    layout->addWidget(notice_);
    layout->addWidget(fromBoard_);
    layout->addWidget(back_);
    layout->addWidget(filter_);
    layout->addLayout(workRow);
    // Of the spare height, the moves list takes three parts and the record two.
    layout->addWidget(moves_, 3);
    layout->addWidget(message_);
    layout->addLayout(turnButtons_);
    layout->addWidget(record_, 2);
    layout->addLayout(fileButtons_);
    // The keys, here rather than on the main window, whose picture stays as it is.
    auto* keys = new QLabel(tr("Enter plays the selected word. The opponent's move: their letter typed into its cell on "
                               "the grid, then Enter. Ctrl+P pass, Ctrl+Z undo, Ctrl+Y redo, Ctrl+N new game, "
                               "Ctrl+O open, Ctrl+S save as. Esc stops the computer's thinking."),
                            this);
    keys->setWordWrap(true);
    keys->setStyleSheet("color: #505050");
    layout->addWidget(keys);
    // Hidden until showNotice offers them or showMessage has text.
    fromBoard_->hide();
    back_->hide();
    message_->hide();

    // A new current row reports the move to show, except while refreshing_ is set by showListed,
    // whose first row is shown already.
    connect(moves_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !refreshing_) emit moveSelected(moveAt(current.row()));
            });
    // Enter or a double-click on a row plays it; the row is mapped through moveAt because the
    // shown order may be sorted or filtered.
    connect(moves_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit moveActivated(moveAt(index.row()));
    });
    // Typing narrows the list and selects its first remaining row, which through the selection
    // handler shows that move; the clear in showListed does neither while refreshing_ is set.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        proxy_->setFilterFixedString(text);
        selectFirstRow();
    });
    connect(filter_, &QLineEdit::returnPressed, this, &GameWindow::filterEntered);
    // Row r of the record is turn r+1, so the first row asks for the position after one turn.
    connect(record_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit turnClicked(index.row() + 1);
    });
    connect(pass_, &QPushButton::clicked, this, &GameWindow::passRequested);
    connect(undo_, &QPushButton::clicked, this, &GameWindow::undoRequested);
    connect(redo_, &QPushButton::clicked, this, &GameWindow::redoRequested);
    connect(newGame, &QPushButton::clicked, this, &GameWindow::newGameRequested);
    connect(open, &QPushButton::clicked, this, &GameWindow::openRequested);
    connect(saveAs, &QPushButton::clicked, this, &GameWindow::saveAsRequested);
    connect(fromBoard_, &QPushButton::clicked, this, &GameWindow::fromBoardRequested);
    connect(back_, &QPushButton::clicked, this, &GameWindow::returnRequested);
    connect(stop_, &QPushButton::clicked, this, &GameWindow::stopRequested);
}

// Maps a row of the shown list to the source model's row, which is the controller's move index.
// Example: sorted by value, shown row 0 may be source row 7, and 7 is what is reported.
int GameWindow::moveAt(int shownRow) const { return proxy_->mapToSource(proxy_->index(shownRow, 0)).row(); }

void GameWindow::showListed(const GameScreen& screen) {
    // A new list replaces whatever the last command's message was about.
    message_->hide();
    // setMoves resets the model, which drops the table's current index; the block below sets it
    // again.
    model_->setMoves(screen.moves);
    {
        // The controller has shown the first move already. The widgets themselves must still
        // see the change, or the list stays scrolled where it was with its selection not drawn
        // and the filter keeps its clear button.
        const QScopedValueRollback quiet(refreshing_, true);
        filter_->clear();
        // The filter is cleared on the proxy by hand because the textChanged handler returns early
        // while refreshing_ is set.
        proxy_->setFilterFixedString(QString());
        // The first move is the one shown; sorted by a column, that row may stand elsewhere.
        if (proxy_->rowCount() > 0) moves_->setCurrentIndex(proxy_->mapFromSource(model_->index(0, 0)));
        moves_->scrollToTop();
    }
    showWork(screen);
    showStatus(screen);
    showRecord(screen);
    showNotice(screen);
    // Raised only while the main window shows; when screen.keepKeyboard is set and this window is
    // open already, present is skipped, so focus stays where it is.
    if (mainWindow_->isVisible() && !(screen.keepKeyboard && isVisible())) present();
}

void GameWindow::showBoardChanged(const GameScreen& screen) {
    showNotice(screen);
    // Unlike showListed, an open window is not raised here; only a hidden one is opened.
    if (mainWindow_->isVisible() && !isVisible()) present();
}

// The values beside the moves, the look-ahead's line, and what the player may do now: the
// person may not move while the computer is to move; undo stays, and stops it first.
void GameWindow::showWork(const GameScreen& screen) {
    // With no game open only the work line and its button are cleared; values, enabled states and
    // seats keep what they showed last.
    if (!screen.open) {
        work_->clear();
        stop_->hide();
        return;
    }
    // Values are updated in place, without a model reset, so the current row and scroll position
    // stay.
    model_->setValues(screen.moves);
    const WorkLine& work = screen.work;
    QString line;
    switch (work.kind) {
        case WorkLine::Kind::None: break;
        case WorkLine::Kind::Searching: line = tr("Looking ahead…"); break;
        case WorkLine::Kind::Depth: line = tr("depth %1").arg(work.depth); break;
        case WorkLine::Kind::Exact: line = tr("exact"); break;
        case WorkLine::Kind::Thinking:
            // A depth of 0 is left out of the line.
            line = work.depth > 0 ? tr("%1 is thinking… depth %2").arg(qtText(work.player)).arg(work.depth)
                                  : tr("%1 is thinking…").arg(qtText(work.player));
            // The line under consideration, when there is one, follows the name.
            if (!work.best.empty()) line += QStringLiteral(": ") + qtText(work.best);
            break;
    }
    work_->setText(line);
    // The tooltip explains depth and exact, so it is dropped while the line names the thinking
    // player.
    work_->setToolTip(work.kind == WorkLine::Kind::Thinking ? QString() : tr("How far the values look ahead"));
    stop_->setText(work.button == WorkLine::Button::GoOn ? tr("Go on") : tr("Stop"));
    stop_->setVisible(work.button != WorkLine::Button::Hidden);

    const GameActions& enabled = screen.enabled;
    moves_->setEnabled(enabled.moves);
    filter_->setEnabled(enabled.filter);
    pass_->setEnabled(enabled.pass);
    record_->setEnabled(enabled.record);
    undo_->setEnabled(enabled.undo);
    redo_->setEnabled(enabled.redo);
    for (int p = 0; p < 2; ++p) {
        const PlayerLine& player = screen.players[static_cast<std::size_t>(p)];
        seatNames_[p]->setText(qtText(player.name) + QStringLiteral(":"));
        // setCurrentIndex does not emit activated, so showing the seats sends no seatChosen.
        seats_[p]->setCurrentIndex(GameStartDialog::choiceOfSeat(player.seat));
    }
}

void GameWindow::showMessage(const QString& text) {
    message_->setText(text);
    // An empty text hides the label instead of leaving an empty gap.
    message_->setVisible(!text.isEmpty());
}

void GameWindow::showStatus(const GameScreen& screen) {
    QStringList lines;
    for (const PlayerLine& player : screen.players) {
        // The player to move gets an arrow and the other four non-breaking spaces so the names
        // line up; names are HTML-escaped because status_ renders rich text.
        const QString line = (player.toMove ? QStringLiteral("▶ ") : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")) +
                             qtText(player.name).toHtmlEscaped() + QStringLiteral(": ") + QString::number(player.score);
        lines << (player.toMove ? "<b>" + line + "</b>" : line);
    }
    const GameStanding& standing = screen.standing;
    if (standing.over) {
        lines << "<b>" +
                     (standing.winner ? tr("Game over: %1 wins by %2")
                                            .arg(qtText(screen.players[static_cast<std::size_t>(*standing.winner)].name)
                                                     .toHtmlEscaped())
                                            .arg(standing.margin)
                                      : tr("Game over: a draw")) +
                     "</b>";
    } else {
        lines << tr("Move %1").arg(standing.moveNumber);
    }
    status_->setText(lines.join("<br>"));
    // The window title follows the game's file name on every status update.
    setWindowTitle(tr("Game: %1").arg(qtText(screen.fileName)));
}

void GameWindow::showRecord(const GameScreen& screen) {
    recordModel_->setRows(screen.record);
    // The view's own signals are blocked while its selection is set from the screen.
    const QSignalBlocker quiet(record_);
    // viewing is the turn whose position is shown; turn k is row k-1, so viewing 3 selects row 2,
    // and 0 or no value leaves no row selected.
    if (screen.viewing && *screen.viewing > 0)
        record_->setCurrentIndex(recordModel_->index(static_cast<int>(*screen.viewing) - 1, 0));
    else
        record_->clearSelection();
    // When no past turn is viewed, the newest turn is kept in sight.
    if (!screen.viewing) record_->scrollToBottom();
}

void GameWindow::showNotice(const GameScreen& screen) {
    const Notice& notice = screen.notice;
    QString text;
    switch (notice.kind) {
        case Notice::Kind::None: break;
        case Notice::Kind::Viewing:
            text = tr("Read-only: the position after turn %1. The current position comes back with the button below or Enter.")
                       .arg(notice.turn);
            break;
        case Notice::Kind::Edited:
            text = tr("The board was edited by hand and is not the game's position. Undo the change, or start a new game from the edited board.");
            break;
        case Notice::Kind::LetterTyped:
            text = tr("A letter was typed into the grid: press Enter to list the words through its cell.");
            break;
        case Notice::Kind::ThroughCell:
            text = tr("Words through cell %1 with the letter %2. Not listed? Type the word in the filter box and press Enter.")
                       .arg(qtText(notice.cell))
                       .arg(qtText(notice.letter));
            break;
        // %n with the count lets the translation pick the singular or plural form.
        case Notice::Kind::LegalMoves: text = tr("%n legal move(s).", nullptr, static_cast<int>(notice.count)); break;
    }
    notice_->setText(text);
    fromBoard_->setVisible(screen.offerFromBoard);
    back_->setVisible(screen.offerReturn);
}

void GameWindow::selectFirstRow() {
    // Shown row 0 is the top of the list as filtered and sorted now, not necessarily the model's
    // first move.
    if (proxy_->rowCount() > 0) moves_->setCurrentIndex(proxy_->index(0, 0));
}

// Enter in the filter box: a word listed is played; another word is the opponent's word
// that the dictionary lacks.
void GameWindow::filterEntered() {
    // Surrounding spaces are dropped before comparing, and an empty box does nothing.
    const QString text = filter_->text().trimmed();
    if (text.isEmpty()) return;
    // Only rows that the filter leaves shown are compared, by their word without regard to case,
    // and the first equal one is played; for example "Stone" plays a listed "STONE".
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        if (proxy_->index(row, 0).data().toString().compare(text, Qt::CaseInsensitive) == 0) {
            emit moveActivated(moveAt(row));
            return;
        }
    }
    // No shown word matched, so the text goes to the controller as a word of its own.
    emit wordEntered(text);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Esc quits the program from either window; the game is saved already.
    if (event->key() == Qt::Key_Escape) {
        // The same event object is handed to the main window, and this window does nothing more
        // with it.
        QCoreApplication::sendEvent(mainWindow_, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void GameWindow::present() {
    // Only a hidden window is placed, so a later present does not move a window the player has
    // open.
    if (!isVisible()) {
        place();
        show();
    }
    raise();
    activateWindow();
    // Focus goes to the list so that Enter and the arrow keys act on the moves.
    moves_->setFocus();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Both show and hide report the visibility as it stands after the base handler, so the
    // controller can start or stop its work with it.
    emit visibilityChanged(isVisible());
}

void GameWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(isVisible());
}

void GameWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Each move or resize goes through remember, which decides whether it is stored.
    remember();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    remember();
}

void GameWindow::remember() {
    // Saved only once place has finished and while the window shows, so the moves and resizes that
    // place itself makes are not stored as the player's choice.
    if (placed_ && isVisible()) QSettings().setValue(kGeometryKey, saveGeometry());
}

// The buttons side by side where the width allows, else one above the other, so that the
// window fits the strip beside the main window on a small screen.
bool GameWindow::arrangeFor(int width) {
    // Side by side is tried first; activate recomputes the layout so that minimumSizeHint reflects
    // the direction just set. Example: at width 340, a side-by-side minimum of 300 keeps the rows
    // and returns false.
    for (QBoxLayout* row : {turnButtons_, fileButtons_}) row->setDirection(QBoxLayout::LeftToRight);
    layout()->activate();
    if (minimumSizeHint().width() <= width) return false;
    for (QBoxLayout* row : {turnButtons_, fileButtons_}) row->setDirection(QBoxLayout::TopToBottom);
    layout()->activate();
    return true;
}

void GameWindow::place() {
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen();
    // A fixed area serves when the main window reports no screen.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Cleared so that remember stores none of the resizes and moves below.
    placed_ = false;
    // The saved geometry is used only if it restores, stays off the main window and lies wholly
    // inside the available area; otherwise a place is worked out afresh.
    if (restoreGeometry(QSettings().value(kGeometryKey).toByteArray()) && !frameGeometry().intersects(main) &&
        room.contains(frameGeometry())) {
        arrangeFor(width());
        placed_ = true;
        return;
    }
    // Free pixels to the right of, to the left of and below the main window's frame, less the gap.
    // Example: available right edge 1919 and main right edge 1400 give 1919 − 1400 − 8 = 511.
    const int rightRoom = room.right() - main.right() - kGap;
    const int leftRoom = main.left() - room.left() - kGap;
    const int belowRoom = room.bottom() - main.bottom() - kGap;
    // A narrow strip stacks the buttons, and then takes the screen's height for the lists.
    const int stackedHeight = std::max(main.height(), room.bottom() - main.top() + 1 - kTitleBar);
    int height = std::max(kLowest, main.height());
    // The right wins if it fits the full width, or if it is at least kNarrowest and no smaller
    // than the left. Example: rightRoom 200 and leftRoom 150 put the window on the right, 200
    // wide.
    if (rightRoom >= kWidth || (rightRoom >= kNarrowest && rightRoom >= leftRoom)) {
        if (arrangeFor(std::min(kWidth, rightRoom))) height = stackedHeight;
        resize(std::min(kWidth, rightRoom), height);
        move(main.right() + 1 + kGap, main.top());
    } else if (leftRoom >= kNarrowest) {
        if (arrangeFor(std::min(kWidth, leftRoom))) height = stackedHeight;
        resize(std::min(kWidth, leftRoom), height);
        // width() is read after resize, so the window's right edge ends kGap left of the main
        // window.
        move(main.left() - kGap - width(), main.top());
    } else if (belowRoom >= kLowest) {
        // Below, the window takes the main window's width and all the height under it.
        resize(main.width(), belowRoom);
        move(main.left(), main.bottom() + 1 + kGap);
    } else {
        // No room anywhere: the widest strip beside the grid, however narrow.
        const int width = std::max(rightRoom, leftRoom);
        if (arrangeFor(width)) height = stackedHeight;
        // At least 120 pixels wide even when both strips are narrower; when the left is chosen,
        // the window starts at the area's left edge.
        resize(std::max(width, 120), height);
        move(rightRoom >= leftRoom ? main.right() + 1 + kGap : room.left(), main.top());
    }
    // Only from here on do moves and resizes reach QSettings.
    placed_ = true;
}
