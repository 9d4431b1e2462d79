/*
 * Keeps a separate window beside the main window that lists the moves a MoveFinder found, one row
 * per move with its marked word, its length and its cell. Row numbers are the finder's move
 * indexes: making a row current emits moveSelected, activating it emits moveActivated, and closing
 * the window, also by Esc, emits closed. listMoves refills the table, titles the window from the
 * finder and shows it, placing it only when it was hidden.
 */
#include "ui/qt/moves_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/move_text.h"
#include "platform/cp1251.h"

namespace {

constexpr int kWidth = 300;
constexpr int kGap = 8;

QTableWidgetItem* cellItem(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

MovesWindow::MovesWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), table_(new QTableWidget(0, 3, this)) {
    table_->setHorizontalHeaderLabels({tr("Word"), tr("Letters"), tr("Cell")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    resize(kWidth, mainWindow->height());

    // A row below 0 means there is no current cell, as when the table is emptied, so it is not
    // reported.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) emit moveSelected(row);
    });
    connect(table_, &QTableWidget::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit moveActivated(index.row());
    });
}

void MovesWindow::listMoves(const MoveFinder& finder) {
    const auto& moves = finder.moves();
    {
        // The blocker ends at the closing brace, so showing, raising and focusing below run with
        // the table's signals on again.
        const QSignalBlocker quiet(table_);  // the finder has shown the first move already
        table_->clearContents();
        table_->setRowCount(static_cast<int>(moves.size()));
        for (int row = 0; row < table_->rowCount(); ++row) {
            const game::Move& move = moves[static_cast<std::size_t>(row)];
            const std::string word = game::markedWord(finder.searchedGrid(), move);
            table_->setItem(row, 0, cellItem(QString::fromStdString(cp1251::toUtf8(word)), Qt::AlignLeft));
            table_->setItem(row, 1, cellItem(QString::number(move.length()), Qt::AlignRight));
            table_->setItem(row, 2, cellItem(QString::fromStdString(game::cellText(move.where())), Qt::AlignCenter));
        }
        if (!moves.empty()) table_->setCurrentCell(0, 0);
    }
    titleChanged(finder);
    // Only a hidden window is placed, so one the user moved keeps its place when the list is
    // filled again.
    if (!isVisible()) {
        placeBesideMainWindow();
        show();
    }
    raise();
    activateWindow();
    table_->setFocus();
}

void MovesWindow::titleChanged(const MoveFinder& finder) { setWindowTitle(QString::fromStdString(finder.title())); }

void MovesWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

void MovesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MovesWindow::placeBesideMainWindow() {
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen();
    // Without a screen, the room is made just wide enough for the window to fit right of the main
    // window, so it always goes there.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, main.right() + kGap + kWidth + 1, main.bottom());
    const int right = main.right() + 1 + kGap;
    // Right of the main window after the gap if it fits on the screen, else left of it, clamped to
    // the screen's left edge; e.g. a main window ending at x 999 gives right 1008, and with room
    // up to 1919 and width 300, 1308 <= 1920, so the window goes to 1008.
    move(right + width() <= room.right() + 1 ? right : std::max(room.left(), main.left() - kGap - width()), main.top());
}
