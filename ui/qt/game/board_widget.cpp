/*
 * Paints a five-by-five board from the BoardScreen value kept by display and turns the player's
 * mouse and keys into signals. Painting and hit testing both derive from gridRect, through
 * cellRect, centreOf and cellAt, so a click lands on the cell drawn under it at any widget size. A
 * left press starts a trace, each move onto a new cell well inside it emits entered, and the
 * release ends it. Each paint fills and letters the cells first, then marks them, then draws the
 * paths over everything.
 */
#include "ui/qt/game/board_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/letter_keys.h"
#include "ui/qt/key_translation.h"
#include "ui/qt/qt_text.h"

namespace {

// Cells are numbered row by row, cell = row * kSide + column, so they run from 0 to 24.
constexpr int kSide = 5;
constexpr int kCells = kSide * kSide;

// Looks: the last move on amber, the selected move on blue with its order numbered, the path
// being traced as a green line, the cell chosen for the new letter framed in blue. A reviewed
// turn's move played is on amber as the last move is, and the best move framed in violet with
// a dashed line in its order, so that the two show together where they cross.
const QColor kPaper(0xf4, 0xef, 0xe1);
const QColor kCell(0xff, 0xfd, 0xf7);
const QColor kCellLine(0xb8, 0xad, 0x92);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kLastPath(0xfb, 0xe3, 0x9a);
const QColor kLastNew(0xf0, 0xa8, 0x30);
const QColor kCandidatePath(0xcd, 0xe0, 0xfb);
const QColor kCandidateNew(0x3a, 0x74, 0xd0);
const QColor kOrder(0x1f, 0x4e, 0x99);
const QColor kTrace(0x2e, 0x9d, 0x2e, 0xc0);
const QColor kChosen(0x3a, 0x74, 0xd0);
const QColor kReviewBest(0x7b, 0x3f, 0xc4);

// A linear search of the path for the cell.
bool contains(const std::vector<int>& path, int cell) { return std::find(path.begin(), path.end(), cell) != path.end(); }

// An absent move contains no cell.
bool contains(const std::optional<DrawnMove>& move, int cell) { return move && contains(move->path, cell); }

// The new letter of a move drawn, in lower case as a marked word has it.
QString newLetter(const DrawnMove& move) { return qtText(move.letter).toLower(); }

}  // namespace

// Strong focus lets both Tab and a click give the board the keyboard. Without mouse tracking, move
// events come only while a button is held, which is all the trace needs. Opaque painting is sound
// because paintEvent fills the whole rect first.
BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The board is copied and the tooltip rebuilt. Either review move gives the played line, which
// reads as a pass when no move was played. With no review the legend is empty, which clears the
// tooltip.
void BoardWidget::display(const BoardScreen& board) {
    board_ = board;
    QStringList legend;
    if (board_.reviewBest || board_.reviewPlayed)
        legend << (board_.reviewPlayed ? tr("On amber: the move played, %1.").arg(qtText(board_.reviewPlayed->word))
                                       : tr("The turn was a pass."));
    if (board_.reviewBest) legend << tr("Framed in violet: the best move, %1.").arg(qtText(board_.reviewBest->word));
    setToolTip(legend.join(QLatin1Char('\n')));
    update();
}

QSize BoardWidget::sizeHint() const { return {360, 360}; }
QSize BoardWidget::minimumSizeHint() const { return {160, 160}; }

// The largest centred square that leaves 4 px on each side; a 400 by 360 widget gives side 352 and
// the rect (24, 4, 352, 352).
QRectF BoardWidget::gridRect() const {
    const qreal side = std::min(width(), height()) - 8.0;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

// On that 352 grid each cell is 70.4 px; cell 7 is column 2, row 1, so its rect starts at (164.8,
// 74.4).
QRectF BoardWidget::cellRect(int cell) const {
    const QRectF grid = gridRect();
    const qreal size = grid.width() / kSide;
    return {grid.left() + (cell % kSide) * size, grid.top() + (cell / kSide) * size, size, size};
}

QPointF BoardWidget::centreOf(int cell) const { return cellRect(cell).center(); }

// The grid's right and bottom edges count as inside, where the quotient reaches 5; the min clamps
// them to the last cell, so x = 376 on the 352 grid gives column 4.
std::optional<int> BoardWidget::cellAt(QPointF point) const {
    const QRectF grid = gridRect();
    if (!grid.contains(point)) return std::nullopt;
    const qreal size = grid.width() / kSide;
    const int column = std::min(kSide - 1, static_cast<int>((point.x() - grid.left()) / size));
    const int row = std::min(kSide - 1, static_cast<int>((point.y() - grid.top()) / size));
    return row * kSide + column;
}

// A path of fewer than two cells draws nothing; otherwise the line joins the cell centres with
// round caps and joins.
void BoardWidget::drawPath(QPainter& painter, const std::vector<int>& path, const QColor& colour, qreal width,
                           Qt::PenStyle style) const {
    if (path.size() < 2) return;
    QPainterPath line(centreOf(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) line.lineTo(centreOf(path[i]));
    painter.setPen(QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPaper);
    const qreal size = gridRect().width() / kSide;
    QFont letters = font();
    // Letters take 55% of a cell, order numbers and corner letters 20%, with floors of 8 and 6
    // pixels.
    letters.setPixelSize(std::max(8, static_cast<int>(size * 0.55)));
    letters.setBold(true);
    QFont small = font();
    small.setPixelSize(std::max(6, static_cast<int>(size * 0.2)));
    small.setBold(true);

    for (int cell = 0; cell < kCells; ++cell) {
        const QRectF area = cellRect(cell).adjusted(1.5, 1.5, -1.5, -1.5);
        QColor fill = kCell;
        // Later fills win: the selected move's path covers a reviewed move played, which covers
        // the last move.
        if (contains(board_.lastPath, cell)) fill = cell == board_.lastNew ? kLastNew : kLastPath;
        if (contains(board_.reviewPlayed, cell)) fill = cell == board_.reviewPlayed->cell ? kLastNew : kLastPath;
        if (contains(board_.candidatePath, cell)) fill = kCandidatePath;
        painter.setPen(QPen(kCellLine, 1));
        painter.setBrush(fill);
        painter.drawRoundedRect(area, size * 0.08, size * 0.08);

        QString text = QString::fromStdString(board_.letters[static_cast<std::size_t>(cell)]);
        QColor ink = kInk;
        // The selected move's new letter wins over the chosen cell's typed letter; a chosen cell
        // with no letter yet keeps the board's letter.
        if (cell == board_.candidateNew) {
            text = QString::fromStdString(board_.candidateLetter).toLower();
            ink = kCandidateNew;
        } else if (cell == board_.chosen && !board_.chosenLetter.empty()) {
            text = QString::fromStdString(board_.chosenLetter).toLower();
            ink = kChosen;
        }
        const bool playedNew = board_.reviewPlayed && cell == board_.reviewPlayed->cell;
        const bool bestNew = board_.reviewBest && cell == board_.reviewBest->cell;
        // The played move's new letter replaces whatever was chosen above, in ink; the best move's
        // shows in violet only where it is not also the played cell.
        if (playedNew) text = newLetter(*board_.reviewPlayed);
        if (bestNew && !playedNew) {
            text = newLetter(*board_.reviewBest);
            ink = kReviewBest;
        }
        painter.setFont(letters);
        painter.setPen(ink);
        painter.drawText(area, Qt::AlignCenter, text);
        // Both moves' new letters in one cell: the best move's in the corner.
        if (playedNew && bestNew && newLetter(*board_.reviewBest) != text) {
            painter.setFont(small);
            painter.setPen(kReviewBest);
            painter.drawText(area.adjusted(0, 0, -size * 0.1, -size * 0.04), Qt::AlignRight | Qt::AlignBottom,
                             newLetter(*board_.reviewBest));
        }

        // The reading order of the selected move, in the corner of each of its cells.
        const auto at = std::find(board_.candidatePath.begin(), board_.candidatePath.end(), cell);
        if (at != board_.candidatePath.end()) {
            painter.setFont(small);
            painter.setPen(kOrder);
            painter.drawText(area.adjusted(size * 0.08, size * 0.04, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                             QString::number(at - board_.candidatePath.begin() + 1));
        }
        // The chosen frame sits 4% inside the cell and the best move's frame 10% inside, so both
        // show when they fall on one cell.
        if (cell == board_.chosen) {
            painter.setPen(QPen(kChosen, std::max(2.0, size * 0.06)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area.adjusted(size * 0.04, size * 0.04, -size * 0.04, -size * 0.04), size * 0.06,
                                    size * 0.06);
        }
        if (contains(board_.reviewBest, cell)) {
            painter.setPen(QPen(kReviewBest, std::max(2.0, size * 0.06)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(area.adjusted(size * 0.1, size * 0.1, -size * 0.1, -size * 0.1), size * 0.06,
                                    size * 0.06);
        }
        // The keyboard cursor is drawn only while the board has focus.
        if (cell == board_.cursor && hasFocus()) {
            painter.setPen(QPen(kInk, 1.5, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(size * 0.1, size * 0.1, -size * 0.1, -size * 0.1));
        }
    }
    // Paths go after every cell so their lines lie over the letters: the selected path in
    // translucent order blue, the best move dashed, and the trace widest and last, on top of all.
    drawPath(painter, board_.candidatePath, QColor(kOrder.red(), kOrder.green(), kOrder.blue(), 0x50), size * 0.08);
    if (board_.reviewBest) drawPath(painter, board_.reviewBest->path, kReviewBest, size * 0.05, Qt::DashLine);
    drawPath(painter, board_.trace, kTrace, size * 0.14);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget. A left press outside the grid still takes focus but starts no
    // trace.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const std::optional<int> cell = cellAt(event->position());
    if (!cell) return;
    tracing_ = true;
    lastEntered_ = cell;
    emit pressed(*cell);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!tracing_) return;
    const std::optional<int> cell = cellAt(event->position());
    // Moves within the cell last entered emit nothing.
    if (!cell || cell == lastEntered_) return;
    // Only well inside a cell, so that a path drawn near a corner does not take a neighbour's.
    const QRectF inner = cellRect(*cell).adjusted(cellRect(*cell).width() * 0.2, cellRect(*cell).height() * 0.2,
                                                  -cellRect(*cell).width() * 0.2, -cellRect(*cell).height() * 0.2);
    // The point must be in the middle 60% of the cell; with 70.4 px cells that is 14.08 px in from
    // each side.
    if (!inner.contains(event->position())) return;
    lastEntered_ = cell;
    emit entered(*cell);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release of another button, or one with no trace going, is passed on to QWidget.
    if (event->button() != Qt::LeftButton || !tracing_) return QWidget::mouseReleaseEvent(event);
    tracing_ = false;
    lastEntered_.reset();
    emit released();
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Arrows give row and column steps, e.g. Up is (-1, 0); keys taken here return without
        // reaching QWidget.
        case Qt::Key_Left: emit cursorMoved(0, -1); return;
        case Qt::Key_Right: emit cursorMoved(0, 1); return;
        case Qt::Key_Up: emit cursorMoved(-1, 0); return;
        case Qt::Key_Down: emit cursorMoved(1, 0); return;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: emit erased(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: emit confirmed(); return;
        default: break;
    }
    // Only the first character that letterForKey maps to a nonzero letter is emitted; a key with
    // none goes on to QWidget.
    for (char c : cp1251CharactersOf(*event)) {
        if (const char letter = letterForKey(static_cast<unsigned char>(c))) {
            emit letterTyped(letter);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
