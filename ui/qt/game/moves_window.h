#pragma once
// gridsolve's second window: every move the Enter key found, best first, in a table of
// the marked word, its length and the new letter's cell. The row selected is the move
// shown on the grid; activating a row (Enter or a double click) makes the move. The
// window only reports these; the main window runs them through its dispatcher.

#include <QWidget>

#include "play/move_finder.h"

class MovesModel;
class QTableView;

class MovesWindow : public QWidget, public MovesView {
    Q_OBJECT
public:
    explicit MovesWindow(QWidget* mainWindow);

    void listMoves(const MoveFinder& finder) override;
    void titleChanged(const MoveFinder& finder) override;

    QTableView* table() const { return table_; }

signals:
    void moveSelected(int row);
    void moveActivated(int row);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Beside the main window: to its right where the screen has room, else to its left.
    void placeBesideMainWindow();

    QWidget* mainWindow_;
    MovesModel* model_;
    QTableView* table_;
    bool listing_ = false;  // the list refilled: its first row is the move shown already
};
