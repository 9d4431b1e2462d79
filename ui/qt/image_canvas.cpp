#include "ui/qt/image_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/cp1251.h"

QColor qtColorOf(Color color) {
    const Rgb rgb = rgbOf(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString qtStringOf(std::string_view cp1251Text) {
    QString text;
    text.reserve(static_cast<qsizetype>(cp1251Text.size()));
    for (char c : cp1251Text) text.append(QChar(static_cast<char16_t>(cp1251::decode(static_cast<unsigned char>(c)))));
    return text;
}

ImageCanvas::ImageCanvas(QSize size, Color background) : size_(size), image_(size, QImage::Format_RGB32) {
    image_.fill(qtColorOf(background));
}

void ImageCanvas::setDevicePixelRatio(qreal ratio) {
    if (ratio <= 0 || ratio == image_.devicePixelRatio()) return;
    image_ = QImage((QSizeF(size_) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    cachedFont_.reset();  // the metrics were taken on the old picture
}

const QFont& ImageCanvas::currentQtFont() {
    if (!cachedFont_ || !(*cachedFont_ == font)) {
        cachedFont_ = font;
        qtFont_ = qtFontOf(font);
        metrics_.emplace(qtFont_, &image_);
        cellMetrics_ = textCellMetricsOf(font, *metrics_);
    }
    return qtFont_;
}

const QFontMetrics& ImageCanvas::currentMetrics() {
    currentQtFont();
    return *metrics_;
}

const TextCellMetrics& ImageCanvas::currentCellMetrics() {
    currentQtFont();
    return cellMetrics_;
}

// How far a text's ink must move down to start inside its cell, as far as the room under it
// allows: the breve of Й rises above the one-em cell of the console font, the other letters
// do not, so only such a letter sits lower.
int ImageCanvas::dropIntoCell(const QString& text) const {
    const QRect ink = metrics_->tightBoundingRect(text);
    if (ink.isEmpty()) return 0;
    const int above = -cellMetrics_.ascent - ink.top();
    const int roomBelow = (cellMetrics_.height - cellMetrics_.ascent - 1) - ink.bottom();
    return std::clamp(std::min(above, roomBelow), 0, cellMetrics_.height);
}

// The text's cell is its advance width by the font's line height; the cell is filled with
// the brush first, so the text always covers what was under it, and nothing of the text
// lands outside it: another cell's drawing could not cover such ink again.
void ImageCanvas::textOut(int x, int y, std::string_view text) {
    const QString s = qtStringOf(text);
    const QFont& qfont = currentQtFont();
    const TextCellMetrics& cell = cellMetrics_;
    const QRect area(x, y, metrics_->horizontalAdvance(s), cell.height);
    QPainter painter(&image_);
    painter.fillRect(area, qtColorOf(brushColor));
    painter.setClipRect(area);
    painter.setFont(qfont);
    painter.setPen(qtColorOf(font.color));
    painter.drawText(x, y + cell.ascent + dropIntoCell(s), s);
    painter.end();
    notifyDrawn();
}

// Fills x1..x2-1 by y1..y2-1 with the brush and outlines that area with the pen.
void ImageCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    QPainter painter(&image_);
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, qtColorOf(brushColor));
    const QColor pen = qtColorOf(penColor);
    painter.fillRect(x1, y1, x2 - x1, 1, pen);
    painter.fillRect(x1, y2 - 1, x2 - x1, 1, pen);
    painter.fillRect(x1, y1, 1, y2 - y1, pen);
    painter.fillRect(x2 - 1, y1, 1, y2 - y1, pen);
    painter.end();
    notifyDrawn();
}

void ImageCanvas::moveTo(int x, int y) { penPosition_ = QPoint(x, y); }

// A one-pixel line without smoothing from the pen position up to, but not including, the
// end point, so that joined segments set no pixel twice.
void ImageCanvas::lineTo(int x, int y) {
    const QRgb rgb = qtColorOf(penColor).rgb();
    int cx = penPosition_.x(), cy = penPosition_.y();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        setPixel(cx, cy, rgb);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    penPosition_ = QPoint(x, y);
    notifyDrawn();
}

// One pixel of the client area is a block of the picture's pixels at a higher ratio.
void ImageCanvas::setPixel(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height()) return;
    const qreal ratio = image_.devicePixelRatio();
    auto device = [ratio](int logical) { return static_cast<int>(logical * ratio); };
    const int right = std::min(device(x + 1), image_.width()), bottom = std::min(device(y + 1), image_.height());
    for (int row = device(y); row < bottom; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int column = device(x); column < right; ++column) line[column] = rgb;
    }
}

void ImageCanvas::notifyDrawn() {
    if (drawn_) drawn_();
}
