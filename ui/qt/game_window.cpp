/*
 * Builds and fills the game window that sits beside the main window. It holds the legal moves with
 * their look-ahead values, the seat choices, the record of turns, and the game and file buttons.
 * MovesModel keeps one row per session move, in the session's order, with a value slot. A
 * QSortFilterProxyModel filters on the word column and sorts by kSortRole, and moveAt maps a shown
 * row back to the session's index. gameChanged, showValues, showThinking and clearWork repaint
 * from the session, while every user action leaves the window only as a signal. On first showing
 * the window places itself beside or below the main window, and after that it stores its geometry
 * on every move or resize. The free functions at the end ask for a new game's settings and map
 * seats to combo-box choices and back.
 */
#include "ui/qt/game_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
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
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

#include "game/move_text.h"
#include "game/rules.h"
#include "platform/cp1251.h"

namespace {

// The window's width beside the main window when the strip allows it.
constexpr int kWidth = 340;
// The narrowest side strip still used; below this, the window goes under the main window instead.
constexpr int kNarrowest = 170;
// The least height, both for a window beside the main one and for the strip below it.
constexpr int kLowest = 160;
// Pixels kept between the two windows and at the screen's edges.
constexpr int kGap = 8;
constexpr int kTitleBar = 32;  // room left for the window manager's title bar
const char* const kGeometryKey = "gameWindow/geometry";

// Converts using the string's size rather than stopping at a terminating zero.
QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
// Game text is held in CP1251 and passes through UTF-8 on its way into Qt.
QString qtCp1251(const std::string& text) { return qtText(cp1251::toUtf8(text)); }

// player is 0 or 1, the index into the record's names.
QString nameOf(const game::GameRecord& record, int player) {
    return qtText(record.names()[static_cast<std::size_t>(player)]);
}

QString levelName(players::Level level) {
    switch (level) {
        case players::Level::Beginner: return GameWindow::tr("beginner");
        case players::Level::Greedy: return GameWindow::tr("greedy");
        case players::Level::Strong: return GameWindow::tr("strong");
    }
    // Reached only for a value outside the three levels.
    return {};
}

// Sets the order of the seat choices: choice 0 is a human, and choice i is kLevels[i - 1].
constexpr players::Level kLevels[] = {players::Level::Beginner, players::Level::Greedy, players::Level::Strong};

// The best row stands out in the list, and in a picture of it.
const QColor kBestBackground(0xd8, 0xf0, 0xc8);
const QColor kBestMark(0x2e, 0x9d, 0x2e);

}  // namespace

void MovesModel::setMoves(const GameSession& session) {
    // A full reset, since the row count changes; each row's value starts empty, as the last {}
    // shows.
    beginResetModel();
    rows_.clear();
    rows_.reserve(session.moves().size());
    for (const game::Move& move : session.moves())
        rows_.push_back({qtCp1251(game::markedWord(session.listGrid(), move)), move.length(),
                         qtText(game::cellText(move.where())), {}});
    endResetModel();
}

void MovesModel::setValues(const std::vector<ListedValue>& values) {
    // Values must match the rows one to one; a vector of another length, say from an older list,
    // is ignored.
    if (values.size() != rows_.size() || rows_.empty()) return;
    bool changed = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Once a difference is found the comparison is skipped, but every value is still copied.
        changed = changed || !(rows_[i].value == values[i]);
        rows_[i].value = values[i];
    }
    // One signal for the whole table, and only when some value differs, so repeated equal reports
    // do not repaint.
    if (changed) emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

int MovesModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MovesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

QVariant MovesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case WordColumn: return row.word;
            case LengthColumn: return row.length;
            case CellColumn: return row.cell;
            // The value column; the cell stays empty while the row has no value.
            default: return row.value.value ? QVariant(*row.value.value) : QVariant();
        }
    }
    if (role == kSortRole) {
        if (index.column() != ValueColumn) return data(index, Qt::DisplayRole);
        // Rows without a value sort as the smallest int, so they sort below every valued row.
        return row.value.value ? *row.value.value : std::numeric_limits<int>::min();
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment side = index.column() == WordColumn                                  ? Qt::AlignLeft
                                   : index.column() == LengthColumn || index.column() == ValueColumn ? Qt::AlignRight
                                                                                                  : Qt::AlignHCenter;
        return QVariant::fromValue(side | Qt::AlignVCenter);
    }
    // The best row is bold in every column.
    if (row.value.best && role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (row.value.best && role == Qt::BackgroundRole) return kBestBackground;
    // A mark beside the value too, which stays in sight on the selected row's highlight.
    if (row.value.best && role == Qt::DecorationRole && index.column() == ValueColumn) return kBestMark;
    if (row.value.best && role == Qt::ToolTipRole) return GameWindow::tr("The best move by value");
    return {};
}

QVariant MovesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    switch (section) {
        case WordColumn: return GameWindow::tr("Word");
        case LengthColumn: return GameWindow::tr("Letters");
        case CellColumn: return GameWindow::tr("Cell");
        default: return GameWindow::tr("Value");
    }
}

// Qt::Window makes this a separate top-level window that still belongs to the main window. Every
// widget is parented to it.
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
      record_(new QTableWidget(0, 4, this)),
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

    proxy_->setSourceModel(model_);
    // Filters on column 0, the word.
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
    // Rows are four pixels taller than the font; the record below uses the same height.
    moves_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    record_->setHorizontalHeaderLabels({tr("No."), tr("Player"), tr("Word"), tr("Score")});
    record_->verticalHeader()->hide();
    record_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    record_->setSelectionBehavior(QAbstractItemView::SelectRows);
    record_->setSelectionMode(QAbstractItemView::SingleSelection);
    record_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The word column takes the spare width; the others fit their contents.
    record_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    record_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    auto* newGame = new QPushButton(tr("New game…"), this);
    auto* open = new QPushButton(tr("Open…"), this);
    auto* saveAs = new QPushButton(tr("Save as…"), this);
    // The buttons take no focus, so the keyboard stays with the list and the filter box.
    for (QPushButton* button : {pass_, undo_, redo_, newGame, open, saveAs, fromBoard_, back_, stop_})
        button->setFocusPolicy(Qt::NoFocus);
    auto* seats = new QGridLayout;
    for (int p = 0; p < game::kPlayers; ++p) {
        seats_[p]->addItems(seatChoices());
        seats_[p]->setFocusPolicy(Qt::NoFocus);
        // As narrow as the names allow, so that the window still fits a small screen's strip.
        seats_[p]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Six characters is the least width each box keeps.
        seats_[p]->setMinimumContentsLength(6);
        seatNames_[p]->setWordWrap(true);
        seats->addWidget(seatNames_[p], p, 0);
        seats->addWidget(seats_[p], p, 1);
        // activated fires only on the user's own choice, not on the setCurrentIndex in
        // enableForTurn, so syncing the boxes emits nothing.
        connect(seats_[p], &QComboBox::activated, this, [this, p](int choice) { emit seatChosen(p, seatOfChoice(choice)); });
    }
    seats->setColumnStretch(1, 1);
    auto* workRow = new QHBoxLayout;
    work_->setWordWrap(true);
    workRow->addWidget(work_, 1);
    workRow->addWidget(stop_);
    // Shown only while the computer thinks or while the game is paused.
    stop_->hide();

    // Kept as members so that arrangeFor can stack them.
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
    // The list takes three parts of the spare height and the record takes two.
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
    // Hidden until showNotice or showMessage has something to say.
    fromBoard_->hide();
    back_->hide();
    message_->hide();

    connect(moves_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // refreshing_ silences the selection that gameChanged makes itself; the row is
                // passed on as the session's move index.
                if (current.isValid() && !refreshing_) emit moveSelected(moveAt(current.row()));
            });
    connect(moves_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit moveActivated(moveAt(index.row()));
    });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The clearing in gameChanged sets the proxy itself and must not select a row.
        if (refreshing_) return;
        proxy_->setFilterFixedString(text);
        selectFirstRow();
    });
    connect(filter_, &QLineEdit::returnPressed, this, &GameWindow::filterEntered);
    // Row r shows turn r + 1; showRecord selects row v - 1 when viewing turn v.
    connect(record_, &QTableWidget::cellClicked, this, [this](int row) { emit turnClicked(row + 1); });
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

// The model keeps the session's order, so the source row is the session's move index. A row that
// is not shown maps to -1.
int GameWindow::moveAt(int shownRow) const { return proxy_->mapToSource(proxy_->index(shownRow, 0)).row(); }

void GameWindow::gameChanged(const GameSession& session) {
    message_->hide();
    model_->setMoves(session);
    {
        // The session has shown the first move already. The widgets themselves must still see
        // the change, or the list stays scrolled where it was with its selection not drawn and
        // the filter keeps its clear button.
        const QScopedValueRollback quiet(refreshing_, true);
        filter_->clear();
        proxy_->setFilterFixedString(QString());
        // The session shows its first move; sorted by a column, that row may stand elsewhere.
        if (proxy_->rowCount() > 0) moves_->setCurrentIndex(proxy_->mapFromSource(model_->index(0, 0)));
        moves_->scrollToTop();
    }
    // The widgets are updated from the session before listed tells others the list is ready.
    enableForTurn(session);
    showStatus(session);
    showRecord(session);
    showNotice(session);
    // Not brought forward when the list came from typing and the window is already visible, since
    // present would move the focus to the list.
    if (mainWindow_->isVisible() && !(session.listedWhileTyping() && isVisible())) present();
    emit listed();
}

// The person may not move while the computer is to move; undo stays, and stops it first.
void GameWindow::enableForTurn(const GameSession& session) {
    // While viewing an earlier turn the position is read-only.
    const bool viewing = session.viewing().has_value();
    const bool over = session.record().current().isOver();
    const bool computer = session.work() == GameWork::Computer;
    moves_->setEnabled(!viewing && !computer);
    filter_->setEnabled(!viewing && !over && !computer);
    pass_->setEnabled(!viewing && !over && !computer);
    // The record can be clicked while viewing, but not while the computer thinks.
    record_->setEnabled(!computer);
    undo_->setEnabled(session.canUndo());
    redo_->setEnabled(session.canRedo());
    for (int p = 0; p < game::kPlayers; ++p) {
        seatNames_[p]->setText(nameOf(session.record(), p) + QStringLiteral(":"));
        // Keeps the boxes in step with the session without emitting seatChosen, since activated is
        // not fired.
        seats_[p]->setCurrentIndex(choiceOfSeat(session.players().seat(p)));
    }
}

void GameWindow::playersChanged(const GameSession& session) {
    if (session.isOpen()) enableForTurn(session);
}

void GameWindow::showValues(const GameSession& session, const std::vector<analysis::MoveValue>& ranked, int depth,
                            bool exact, bool searching) {
    // valuesOfListed lines the ranking up with the listed moves, one value per row.
    model_->setValues(valuesOfListed(session.moves(), ranked));
    QString line;
    // Exact wins over depth. Depth 0 with a search running reads as looking ahead, and otherwise
    // the line is empty.
    if (exact)
        line = tr("exact");
    else if (depth > 0)
        line = tr("depth %1").arg(depth);
    else if (searching)
        line = tr("Looking ahead…");
    work_->setText(line);
    work_->setToolTip(tr("How far the values look ahead"));
    // The Stop button doubles as Go on: it is shown only in a paused game that is not over.
    const bool paused = session.players().paused() && !session.record().current().isOver();
    stop_->setText(tr("Go on"));
    stop_->setVisible(paused);
    enableForTurn(session);
}

void GameWindow::showThinking(const GameSession& session, int depth, const std::optional<game::Move>& best) {
    // The values are blanked while the computer thinks, one empty value per row.
    model_->setValues(std::vector<ListedValue>(session.moves().size()));
    const QString name = nameOf(session.record(), session.record().current().toMove());
    QString line = depth > 0 ? tr("%1 is thinking… depth %2").arg(name).arg(depth) : tr("%1 is thinking…").arg(name);
    if (best) line += QStringLiteral(": ") + qtCp1251(game::markedWord(session.listGrid(), *best));
    work_->setText(line);
    work_->setToolTip({});
    stop_->setText(tr("Stop"));
    stop_->setVisible(true);
    enableForTurn(session);
}

void GameWindow::clearWork(const GameSession& session) {
    // With no game open the vector is empty and setValues ignores it.
    model_->setValues(std::vector<ListedValue>(session.isOpen() ? session.moves().size() : 0));
    work_->clear();
    stop_->hide();
    if (session.isOpen()) enableForTurn(session);
}

void GameWindow::boardChanged(const GameSession& session) {
    showNotice(session);
    // Shows the window only when it is hidden; a window already visible is not raised.
    if (mainWindow_->isVisible() && !isVisible()) present();
}

void GameWindow::showMessage(const QString& text) {
    message_->setText(text);
    // Empty text hides the line.
    message_->setVisible(!text.isEmpty());
}

void GameWindow::showStatus(const GameSession& session) {
    const game::GameRecord& record = session.record();
    const game::Position& position = record.current();
    QStringList lines;
    for (int p = 0; p < game::kPlayers; ++p) {
        // The arrow marks the player to move, and there is none once the game is over.
        const bool toMove = !position.isOver() && position.toMove() == p;
        // The non-breaking spaces keep the other name lined up with the arrow. The names are
        // escaped because the label is rich text.
        const QString line = (toMove ? QStringLiteral("▶ ") : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")) +
                             nameOf(record, p).toHtmlEscaped() + QStringLiteral(": ") +
                             QString::number(position.score(p));
        lines << (toMove ? "<b>" + line + "</b>" : line);
    }
    if (position.isOver()) {
        const auto won = game::winner(position);
        lines << "<b>" +
                     (won ? tr("Game over: %1 wins by %2")
                                .arg(nameOf(record, *won).toHtmlEscaped())
                                .arg(position.score(*won) - position.score(1 - *won))
                          : tr("Game over: a draw")) +
                     "</b>";
    } else {
        // The number of the move to come: after 3 turns, "Move 4".
        lines << tr("Move %1").arg(record.played() + 1);
    }
    status_->setText(lines.join("<br>"));
    setWindowTitle(tr("Game: %1").arg(QString::fromStdString(session.fileName())));
}

void GameWindow::showRecord(const GameSession& session) {
    const game::GameRecord& record = session.record();
    record_->setRowCount(static_cast<int>(record.played()));
    // Replays the game from the start to know, for each turn, who moved and the grid the word was
    // marked on.
    game::Position position = record.start();
    for (std::size_t i = 0; i < record.played(); ++i) {
        const game::Turn& turn = record.turns()[i];
        const int row = static_cast<int>(i);
        const QString player = nameOf(record, position.toMove());
        QString word = tr("pass");
        QString score = QStringLiteral("–");
        if (turn.move) {
            word = qtCp1251(game::markedWord(position.grid(), *turn.move));
            // A move scores its word's length.
            score = QString::number(turn.move->length());
            position.play(*turn.move);
        } else {
            position.pass();
        }
        const QStringList cells{QString::number(row + 1), player, word, score};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The number and score columns are right-aligned.
            if (column != 1 && column != 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            record_->setItem(row, column, item);
        }
    }
    // Signals are blocked, so selecting the viewed turn is not taken for a click.
    const QSignalBlocker quiet(record_);
    // Viewing turn 0 is the starting position, which has no row, so the selection is cleared.
    if (session.viewing() && *session.viewing() > 0)
        record_->setCurrentCell(static_cast<int>(*session.viewing()) - 1, 0);
    else
        record_->clearSelection();
    // Only the live game scrolls to its latest turn; while viewing, the selected row stays in
    // place.
    if (!session.viewing()) record_->scrollToBottom();
}

void GameWindow::showNotice(const GameSession& session) {
    QString text;
    const bool edited = session.boardState() == BoardState::Edited;
    // Only one notice is shown: viewing, then edited, then a typed letter, then the move count. A
    // finished game shows none.
    if (session.viewing()) {
        text = tr("Read-only: the position after turn %1. The current position comes back with the button below or Enter.")
                   .arg(*session.viewing());
    } else if (edited) {
        text = tr("The board was edited by hand and is not the game's position. Undo the change, or start a new game from the edited board.");
    } else if (session.boardState() == BoardState::LetterTyped && !session.typedCell()) {
        text = tr("A letter was typed into the grid: press Enter to list the words through its cell.");
    } else if (session.typedCell()) {
        text = tr("Words through cell %1 with the letter %2. Not listed? Type the word in the filter box and press Enter.")
                   .arg(qtText(game::cellText(*session.typedCell())))
                   .arg(qtCp1251(std::string(1, session.typedLetter())));
    } else if (!session.record().current().isOver()) {
        // %n chooses the plural form for the count.
        text = tr("%n legal move(s).", nullptr, static_cast<int>(session.moves().size()));
    }
    notice_->setText(text);
    fromBoard_->setVisible(edited);
    back_->setVisible(session.viewing().has_value());
}

void GameWindow::selectFirstRow() {
    // The first row shown, which after filtering or sorting need not be the session's first move.
    if (proxy_->rowCount() > 0) moves_->setCurrentIndex(proxy_->index(0, 0));
}

// Enter in the filter box: a word listed is played; another word is the opponent's word
// that the dictionary lacks.
void GameWindow::filterEntered() {
    const QString text = filter_->text().trimmed();
    if (text.isEmpty()) return;
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        // Compared case-insensitively with the word column as shown; the first match is played.
        if (proxy_->index(row, 0).data().toString().compare(text, Qt::CaseInsensitive) == 0) {
            emit moveActivated(moveAt(row));
            return;
        }
    }
    // No listed word matched, so the text goes out as a word the dictionary lacks.
    emit wordEntered(text);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    // Esc quits the program from either window; the game is saved already.
    if (event->key() == Qt::Key_Escape) {
        // Forwarded so that Esc acts the same as in the main window.
        QCoreApplication::sendEvent(mainWindow_, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void GameWindow::present() {
    // Placed only when not yet shown, so a visible window that the user moved keeps its place.
    if (!isVisible()) {
        place();
        show();
    }
    raise();
    activateWindow();
    // Focus goes to the list so that Enter plays the selected word.
    moves_->setFocus();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit visibilityChanged();
}

void GameWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged();
}

void GameWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    remember();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    remember();
}

void GameWindow::remember() {
    // placed_ is false while place resizes and moves the window, so that in-between geometry is
    // not stored. A hidden window stores nothing.
    if (placed_ && isVisible()) QSettings().setValue(kGeometryKey, saveGeometry());
}

// The buttons side by side where the width allows, else one above the other, so that the
// window fits the strip beside the main window on a small screen.
bool GameWindow::arrangeFor(int width) {
    // Tries side by side first; activate refreshes minimumSizeHint for the check below.
    for (QBoxLayout* row : {turnButtons_, fileButtons_}) row->setDirection(QBoxLayout::LeftToRight);
    layout()->activate();
    // Returns true only when the buttons had to be stacked.
    if (minimumSizeHint().width() <= width) return false;
    for (QBoxLayout* row : {turnButtons_, fileButtons_}) row->setDirection(QBoxLayout::TopToBottom);
    layout()->activate();
    return true;
}

void GameWindow::place() {
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen();
    // A fixed area stands in when the main window has no screen.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    placed_ = false;
    // The saved geometry is used only if it does not overlap the main window and fits the screen.
    if (restoreGeometry(QSettings().value(kGeometryKey).toByteArray()) && !frameGeometry().intersects(main) &&
        room.contains(frameGeometry())) {
        arrangeFor(width());
        placed_ = true;
        return;
    }
    // The free room right of, left of and below the main window, less the gap.
    const int rightRoom = room.right() - main.right() - kGap;
    const int leftRoom = main.left() - room.left() - kGap;
    const int belowRoom = room.bottom() - main.bottom() - kGap;
    // A narrow strip stacks the buttons, and then takes the screen's height for the lists.
    const int stackedHeight = std::max(main.height(), room.bottom() - main.top() + 1 - kTitleBar);
    int height = std::max(kLowest, main.height());
    // The right wins if a full kWidth fits, or if it has at least kNarrowest and no less room than
    // the left. With rightRoom 200 and leftRoom 300 it loses, and the left gets 300 wide.
    if (rightRoom >= kWidth || (rightRoom >= kNarrowest && rightRoom >= leftRoom)) {
        if (arrangeFor(std::min(kWidth, rightRoom))) height = stackedHeight;
        resize(std::min(kWidth, rightRoom), height);
        move(main.right() + 1 + kGap, main.top());
    } else if (leftRoom >= kNarrowest) {
        if (arrangeFor(std::min(kWidth, leftRoom))) height = stackedHeight;
        resize(std::min(kWidth, leftRoom), height);
        // width() is read after the resize, so the window ends exactly the gap before the main
        // window.
        move(main.left() - kGap - width(), main.top());
    } else if (belowRoom >= kLowest) {
        // The strip below takes the main window's width and all the height left below it.
        resize(main.width(), belowRoom);
        move(main.left(), main.bottom() + 1 + kGap);
    } else {
        // No room anywhere: the widest strip beside the grid, however narrow.
        const int width = std::max(rightRoom, leftRoom);
        if (arrangeFor(width)) height = stackedHeight;
        // The window is at least 120 wide, even where both strips are narrower.
        resize(std::max(width, 120), height);
        // On the left it starts at the room's edge rather than against the main window.
        move(rightRoom >= leftRoom ? main.right() + 1 + kGap : room.left(), main.top());
    }
    placed_ = true;
}

// A modal dialog for a new game. It returns nothing when cancelled, otherwise the trimmed texts
// and both seats. The names default to the open game's players.
std::optional<GameStart> askGameStart(QWidget* parent, GameSession& session, bool fromBoard) {
    QDialog dialog(parent);
    dialog.setWindowTitle(fromBoard ? GameWindow::tr("Record the game on the board") : GameWindow::tr("New game"));
    auto* words = new QLineEdit(&dialog);
    auto* first = new QLineEdit(&dialog);
    auto* second = new QLineEdit(&dialog);
    if (session.isOpen()) {
        first->setText(nameOf(session.record(), 0));
        second->setText(nameOf(session.record(), 1));
    } else {
        first->setText(GameWindow::tr("Player 1"));
        second->setText(GameWindow::tr("Player 2"));
    }
    auto* form = new QFormLayout;
    if (fromBoard) {
        words->setPlaceholderText(GameWindow::tr("separated by blanks; may be left empty"));
        form->addRow(GameWindow::tr("Words played already:"), words);
    } else {
        // The start word is limited to game::kSide characters.
        words->setMaxLength(game::kSide);
        auto* random = new QPushButton(GameWindow::tr("Random"), &dialog);
        // Captures by reference, which holds because exec runs inside this function. An error is
        // shown as a warning and the dialog stays open.
        QObject::connect(random, &QPushButton::clicked, &dialog, [&] {
            try {
                words->setText(qtText(session.randomStartWord()));
            } catch (const std::exception& e) {
                QMessageBox::warning(&dialog, dialog.windowTitle(), QString::fromUtf8(e.what()));
            }
        });
        auto* row = new QHBoxLayout;
        row->addWidget(words);
        row->addWidget(random);
        form->addRow(GameWindow::tr("Start word (five letters):"), row);
    }
    QComboBox* seats[game::kPlayers] = {new QComboBox(&dialog), new QComboBox(&dialog)};
    for (int p = 0; p < game::kPlayers; ++p) {
        seats[p]->addItems(seatChoices());
        // Both seats start as the session's current seats.
        seats[p]->setCurrentIndex(choiceOfSeat(session.players().seat(p)));
    }
    form->addRow(GameWindow::tr("First player:"), first);
    form->addRow(GameWindow::tr("Plays:"), seats[0]);
    form->addRow(GameWindow::tr("Second player:"), second);
    form->addRow(GameWindow::tr("Plays:"), seats[1]);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Named here, since Qt's own translations may be missing from the system.
    buttons->button(QDialogButtonBox::Ok)->setText(GameWindow::tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(GameWindow::tr("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return GameStart{words->text().trimmed(), first->text().trimmed(), second->text().trimmed(),
                     {seatOfChoice(seats[0]->currentIndex()), seatOfChoice(seats[1]->currentIndex())}};
}

QStringList seatChoices() {
    QStringList choices{GameWindow::tr("Human")};
    for (players::Level level : kLevels) choices << GameWindow::tr("Computer: %1").arg(levelName(level));
    return choices;
}

Seat seatOfChoice(int choice) {
    // 0 and any out-of-range choice mean a human, which is an empty Seat.
    if (choice <= 0 || choice > static_cast<int>(std::size(kLevels))) return std::nullopt;
    return kLevels[choice - 1];
}

// The inverse of seatOfChoice, provided each Level's value equals its index in kLevels: a human
// gives 0, and a level gives its index plus 1.
int choiceOfSeat(Seat seat) { return seat ? static_cast<int>(*seat) + 1 : 0; }
