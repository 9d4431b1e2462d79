#pragma once
// The game's own window: the board, the players and their scores above it, the list of moves
// with their values and a filter beside it, and the record of the turns below the list, in
// panes whose sizes the player can drag; menus for the game, the moves, the view and help; and
// the look-ahead's progress in the status bar; the review of the game in a dock. It draws what the game's controller hands it
// and reports what the player does.

#include <QMainWindow>

#include "play/game_screen.h"

class BoardWidget;
class MovesModel;
class QAction;
class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;
class RecordModel;
class ReviewPane;

class GameMainWindow : public QMainWindow, public GameScreenView {
    Q_OBJECT
public:
    explicit GameMainWindow(QWidget* parent = nullptr);

    void showGame(const GameScreen& screen) override;
    void showBoard(const GameScreen& screen) override;
    void showWork(const GameScreen& screen) override;
    void showReview(const ReviewScreen& screen) override;
    // A message about the last command, in the status bar.
    void say(const QString& text);
    // The games played last, for Open Recent; most recent first.
    void setRecent(const QStringList& files);
    // Whether the board of gridsolve's form is there to start a game from.
    void offerFormBoard(bool offered);
    void clearFilter();
    // The time left for the player to move, in the status bar; hidden without a clock.
    void showClock(std::optional<double> secondsLeft);

    BoardWidget* board() const { return board_; }
    QLabel* status() const { return status_; }
    QLabel* notice() const { return notice_; }
    // The bar that says the game's file changed elsewhere or could not be saved.
    QWidget* alert() const { return alert_; }
    QLabel* alertText() const { return alertText_; }
    QLineEdit* filter() const { return filter_; }
    QTableView* moves() const { return moves_; }
    QTableView* record() const { return record_; }
    QLabel* workLine() const { return work_; }
    QLabel* clock() const { return clock_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* backButton() const { return back_; }
    QComboBox* seatChoice(int player) const { return seats_[player]; }
    QSplitter* sideSplitter() const { return side_; }
    QMenu* recentMenu() const { return recentMenu_; }
    QSplitter* mainSplitter() const { return main_; }
    ReviewPane* review() const { return review_; }
    QDockWidget* reviewDock() const { return reviewDock_; }
    QAction* action(const char* name) const;
    // The controller's row of a row of the list as shown (filtered, sorted).
    int rowAt(int shownRow) const;

signals:
    void rowSelected(std::optional<std::size_t> row);
    void rowPlayed(std::size_t row);
    void wordEntered(const QString& word);
    void turnClicked(std::size_t turns);
    void returnRequested();
    void seatChosen(int player, Seat seat);
    void stopRequested();
    void escapePressed();
    void newGameRequested();
    void formBoardRequested();
    void openRequested();
    void recentRequested(const QString& file);
    void saveAsRequested();
    void passRequested();
    void undoRequested();
    void redoRequested();
    void bestRequested();
    // The word of a row of the list, never to be offered again.
    void rowStruck(std::size_t row);
    void rudeToggled(bool shown);
    void ownWordsRequested();
    void rulesRequested();
    void keysRequested();
    void aboutRequested();
    void quitRequested();
    // Shown or hidden: the look-ahead runs only while the window is there to show it.
    void visibilityChanged(bool shown);
    // The window became the active one: the game's file may have changed meanwhile.
    void activated();
    void reloadRequested();
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeBoardPane();
    QWidget* makeListPane();
    QWidget* makeAlert();
    void showAlert(const GameScreen& screen);
    void makeMenus();
    QAction* addAction(QMenu* menu, const char* name, const QString& text, const QList<QKeySequence>& keys,
                       void (GameMainWindow::*signal)());
    void showStatus(const GameScreen& screen);
    void showRecord(const GameScreen& screen);
    void showNotice(const GameScreen& screen);
    void showSelection(const GameScreen& screen);
    void filterEntered();
    // The list's pane as wide as the list, so that the splitter never hides a column.
    void fitListWidth();

    BoardWidget* board_;
    QLabel* status_;
    QComboBox* seats_[2];
    QLabel* seatNames_[2];
    QLabel* notice_;
    QPushButton* back_;
    QLineEdit* filter_;
    MovesModel* model_;
    QSortFilterProxyModel* proxy_;
    QTableView* moves_;
    RecordModel* recordModel_;
    QTableView* record_;
    QLabel* work_;
    QLabel* clock_;
    QPushButton* stop_;
    QSplitter* main_;
    QSplitter* side_;
    ReviewPane* review_;
    QDockWidget* reviewDock_;
    QWidget* alert_ = nullptr;
    QLabel* alertText_ = nullptr;
    QPushButton* reload_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* formBoard_ = nullptr;
    bool refreshing_ = false;  // the widgets are being filled from the screen: their signals are not the player's
};
