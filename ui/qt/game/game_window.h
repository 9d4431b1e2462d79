#pragma once
// gridsolve's game window, beside the main window while a game is open: the players and
// their scores at the top, the legal moves of the player to move in the middle under a
// filter box, and the record of the turns at the bottom. The window draws what the game's
// controller hands it and reports what the player does.

#include <QWidget>

#include "play/game_screen.h"

class MovesModel;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class RecordModel;

class GameWindow : public QWidget, public GameScreenView {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* mainWindow);

    void showListed(const GameScreen& screen) override;
    void showBoardChanged(const GameScreen& screen) override;
    void showWork(const GameScreen& screen) override;
    // Opens the window beside the main window, or raises it.
    void present();
    // A message about the last command, in the window's body.
    void showMessage(const QString& text);

    QLabel* status() const { return status_; }
    QLabel* notice() const { return notice_; }
    QLineEdit* filter() const { return filter_; }
    QTableView* moves() const { return moves_; }
    QTableView* record() const { return record_; }
    QPushButton* passButton() const { return pass_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* redoButton() const { return redo_; }
    QPushButton* fromBoardButton() const { return fromBoard_; }
    QPushButton* backButton() const { return back_; }
    QLabel* workLine() const { return work_; }
    QPushButton* stopButton() const { return stop_; }
    QComboBox* seatChoice(int player) const { return seats_[player]; }
    // The controller's index of the move in a row of the list as shown (filtered, sorted).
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
    // Shown or hidden: the look-ahead runs only while the window is there to show it.
    void visibilityChanged(bool shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showStatus(const GameScreen& screen);
    void showRecord(const GameScreen& screen);
    void showNotice(const GameScreen& screen);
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
    RecordModel* recordModel_;
    QTableView* record_;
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
