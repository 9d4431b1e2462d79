#pragma once
// The game's own board: the five-by-five grid drawn from the controller's plain values at
// whatever size it is given, with the last move, the move selected in the list (its reading
// order numbered), the path being traced, the cell chosen for the new letter, and a reviewed
// turn's move played and best move marked. It
// reports the player's clicks, traces and keys; what they mean is the controller's to say.

#include <QWidget>

#include "play/game_screen.h"

class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent = nullptr);

    void display(const BoardScreen& board);
    const BoardScreen& board() const { return board_; }
    // The cell under a point of the widget, if any.
    std::optional<int> cellAt(QPointF point) const;
    // The middle of a cell, in the widget's coordinates.
    QPointF centreOf(int cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

signals:
    // A press on a cell, the pointer moving onto another cell with the button held, the release.
    void pressed(int cell);
    void entered(int cell);
    void released();
    // A letter typed (Windows-1251 upper case), the arrows, Backspace and Enter.
    void letterTyped(char letter);
    void cursorMoved(int rows, int columns);
    void erased();
    void confirmed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF gridRect() const;
    QRectF cellRect(int cell) const;
    void drawPath(QPainter& painter, const std::vector<int>& path, const QColor& colour, qreal width,
                  Qt::PenStyle style = Qt::SolidLine) const;

    BoardScreen board_;
    std::optional<int> lastEntered_;
    bool tracing_ = false;
};
