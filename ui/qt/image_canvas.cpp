#include "ui/qt/image_canvas.h"

#include <QPainter>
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

ImageCanvas::ImageCanvas(QSize size, Color background) : image_(size, QImage::Format_RGB32) {
    image_.fill(qtColorOf(background));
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

// The text's cell is its advance width by the font's line height; the cell is filled with
// the brush first, so the text always covers what was under it.
void ImageCanvas::textOut(int x, int y, std::string_view text) {
    const QString s = qtStringOf(text);
    const QFont& qfont = currentQtFont();
    const TextCellMetrics& cell = cellMetrics_;
    QPainter painter(&image_);
    painter.fillRect(x, y, metrics_->horizontalAdvance(s), cell.height, qtColorOf(brushColor));
    painter.setFont(qfont);
    painter.setPen(qtColorOf(font.color));
    painter.drawText(x, y + cell.ascent, s);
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

void ImageCanvas::setPixel(int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

void ImageCanvas::notifyDrawn() {
    if (drawn_) drawn_();
}
