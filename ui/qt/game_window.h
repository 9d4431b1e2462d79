#pragma once
// gridsolve's game window, beside the main window while a game is open: the players and
// their scores at the top, the legal moves of the player to move in the middle under a
// filter box, and the record of the turns at the bottom. The window reports what the
// player does; the main window runs it through the game session.

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "analysis/lookahead.h"
#include "ui/game_session.h"
#include "ui/move_values.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

// The moves listed: the marked word, its length, the new letter's cell and the move's
// value from the look-ahead (empty until its first depth, or for a row that is no legal
// move). The best row is drawn bold on a light background.
class MovesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { WordColumn, LengthColumn, CellColumn, ValueColumn, Columns };
    // What the list sorts by: the numbers as numbers, a row without a value below the rest.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setMoves(const GameSession& session);
    // Row for row as the session lists them.
    void setValues(const std::vector<ListedValue>& values);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString word;
        int length;
        QString cell;
        ListedValue value;
    };
    std::vector<Row> rows_;
};

class GameWindow : public QWidget, public GameView {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* mainWindow);

    void gameChanged(const GameSession& session) override;
    void boardChanged(const GameSession& session) override;
    // Who plays each side changed: the choices, and whether the person may move now.
    void playersChanged(const GameSession& session);
    // The look-ahead's values of the listed moves after a completed depth, and its line
    // above the list: "depth 4" or "exact".
    void showValues(const GameSession& session, const std::vector<analysis::MoveValue>& ranked, int depth,
                    bool exact, bool searching);
    // The computer thinking: its last completed depth and best move so far, if any.
    void showThinking(const GameSession& session, int depth, const std::optional<game::Move>& best);
    // No look-ahead: no values, no line.
    void clearWork(const GameSession& session);
    // Opens the window beside the main window, or raises it.
    void present();
    // A message about the last command, in the window's body.
    void showMessage(const QString& text);

    QLabel* status() const { return status_; }
    QLabel* notice() const { return notice_; }
    QLineEdit* filter() const { return filter_; }
    QTableView* moves() const { return moves_; }
    QTableWidget* record() const { return record_; }
    QPushButton* passButton() const { return pass_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QPushButton* fromBoardButton() const { return fromBoard_; }
    QPushButton* backButton() const { return back_; }
    QLabel* workLine() const { return work_; }
    QPushButton* stopButton() const { return stop_; }
    QComboBox* seatChoice(int player) const { return seats_[player]; }
    // The session's index of the move in a row of the list as shown (filtered).
    int moveAt(int shownRow) const;

signals:
    void moveSelected(int move);
    void moveActivated(int move);
    void wordEntered(const QString& word);
    void passRequested();
    void undoRequested();
    void redoRequested();
    void newGameRequested();
    void fromBoardRequested();
    void openRequested();
    void saveAsRequested();
    void turnClicked(int turns);
    void returnRequested();
    // Stop (or Esc) while the computer thinks; Go on in a paused game between two computers.
    void stopRequested();
    void seatChosen(int player, Seat seat);
    // The list was filled anew (the end of gameChanged).
    void listed();
    // Shown or hidden: the look-ahead runs only while the window is there to show it.
    void visibilityChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showStatus(const GameSession& session);
    void showRecord(const GameSession& session);
    void showNotice(const GameSession& session);
    void enableForTurn(const GameSession& session);
    void selectFirstRow();
    void filterEntered();
    void remember();
    // Beside the main window where the screen has room, else below it, never over it.
    void place();
    // Whether the buttons had to be stacked.
    bool arrangeFor(int width);

    QWidget* mainWindow_;
    QLabel* status_;
    QLabel* notice_;
    QLabel* message_;
    QLineEdit* filter_;
    MovesModel* model_;
    QSortFilterProxyModel* proxy_;
    QTableView* moves_;
    QTableWidget* record_;
    QPushButton* pass_;
    QPushButton* undo_;
    QPushButton* redo_;
    QPushButton* fromBoard_;
    QPushButton* back_;
    QLabel* work_;
    QPushButton* stop_;
    QComboBox* seats_[2];
    QLabel* seatNames_[2];
    QBoxLayout* turnButtons_;
    QBoxLayout* fileButtons_;
    bool placed_ = false;
    bool refreshing_ = false;  // the list refilled: its first row is the move shown already
};

// What the new-game dialog asks: the start word (or, for a game recorded from the board,
// the words already played), the two names, and who plays each side.
struct GameStart {
    QString words;
    QString first;
    QString second;
    std::array<Seat, 2> seats{};
};

// The choices for a side: a person, or the computer at each level, in the player's language.
QStringList seatChoices();
Seat seatOfChoice(int choice);
int choiceOfSeat(Seat seat);

// The dialog for a new game, or for recording the board as it stands; nothing when cancelled.
// The Random button takes a five-letter word from the session's dictionary.
std::optional<GameStart> askGameStart(QWidget* parent, GameSession& session, bool fromBoard);
