/*
 * Shows the moves a MoveFinder has listed in a separate top-level window next to the main window.
 * The moves appear in a read-only, single-row table over MovesModel, with the value column hidden.
 * listMoves refills the model and makes row 0 current without reporting it, because listing_ mutes
 * the selection handler meanwhile. It then retitles the window, places it only on its first
 * showing, and raises and focuses it. Player row changes emit moveSelected, activation emits
 * moveActivated, and any close, Escape included, emits closed.
 */
#include "ui/qt/game/moves_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/qt/game/moves_model.h"

namespace {

// The width the window is built with; placeBesideMainWindow also relies on it when no screen is
// known.
constexpr int kWidth = 300;
// Pixels left between the main window's frame and this window.
constexpr int kGap = 8;

}  // namespace

// Qt::Window makes this its own top-level window while mainWindow still owns it; the model and
// table are children of this widget.
MovesWindow::MovesWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), model_(new MovesModel(this)), table_(new QTableView(this)) {
    table_->setModel(model_);
    table_->setColumnHidden(MovesModel::ValueColumn, true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(MovesModel::WordColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(MovesModel::LengthColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(MovesModel::CellColumn, QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    // Starts as tall as the main window; its position is set only when it is first shown.
    resize(kWidth, mainWindow->height());

    // Row changes made while listing_ is set are swallowed, since the finder already shows that
    // first move; every other change reports the row.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !listing_) emit moveSelected(current.row());
    });
    // activated comes from Enter or a double click and asks for the row's move to be made.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit moveActivated(index.row());
    });
}

void MovesWindow::listMoves(const MoveFinder& finder) {
    {
        const QScopedValueRollback quiet(listing_, true);  // the finder has shown the first move already
        // QScopedValueRollback restores listing_ when this inner block closes, so only the refill
        // and the setCurrentIndex below are muted.
        model_->setMoves(finder.listed());
        // With no rows nothing is made current.
        if (model_->rowCount() > 0) table_->setCurrentIndex(model_->index(0, 0));
    }
    titleChanged(finder);
    // Placing only before the first show keeps wherever the player has moved the window since.
    if (!isVisible()) {
        placeBesideMainWindow();
        show();
    }
    // Raised and activated even when already visible, so a fresh list comes forward with keyboard
    // focus in the table.
    raise();
    activateWindow();
    table_->setFocus();
}

void MovesWindow::titleChanged(const MoveFinder& finder) {
    // The count comes from finder.moves(), not from the model's rows; tr with %n picks the plural
    // wording for the count.
    const int count = static_cast<int>(finder.moves().size());
    QString title = count == 0 ? tr("No moves") : tr("%n move(s)", nullptr, count);
    if (finder.outOfDate()) title = tr("%1 (out of date: press Enter)").arg(title);
    setWindowTitle(title);
}

void MovesWindow::closeEvent(QCloseEvent* event) {
    // Emitted for every close, including the close() that Escape triggers below.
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
    // QRect::right() is left plus width minus one, hence the +1 terms. For example, a main frame
    // right edge of 999 gives x = 1008, and a 300-wide window then ends at 1307. If that passes
    // the screen's available right edge, the window goes to main.left() - 8 - 300 instead, no
    // further left than the screen.
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen();
    // Without a screen, the assumed area is just wide enough for the right-hand spot, so that spot
    // is taken while the width is still kWidth.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, main.right() + kGap + kWidth + 1, main.bottom());
    const int right = main.right() + 1 + kGap;
    move(right + width() <= room.right() + 1 ? right : std::max(room.left(), main.left() - kGap - width()), main.top());
}
