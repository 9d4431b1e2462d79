#pragma once
// The window's canvas: a persistent picture of the client area. The engine's drawing goes
// into it and stays there until drawn over; the window only ever shows this picture.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/canvas.h"
#include "ui/qt/font_resolution.h"

QColor qtColorOf(Color color);
// Windows-1251 bytes as a Qt string.
QString qtStringOf(std::string_view cp1251Text);

class ImageCanvas : public Canvas {
public:
    ImageCanvas(QSize size, Color background);

    void textOut(int x, int y, std::string_view text) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    // The picture, at the device pixel ratio set last; its coordinates stay the client area's.
    const QImage& image() const { return image_; }
    // Fills the whole picture with one colour, as the window's background.
    void erase(Color background) { image_.fill(qtColorOf(background)); }
    // Keeps the picture at the screen's resolution, so that text and lines are drawn with
    // all its pixels instead of being stretched. A new ratio starts a blank picture.
    void setDevicePixelRatio(qreal ratio);
    // Called after every drawing operation, so that the window can show the change.
    void setDrawnCallback(std::function<void()> drawn) { drawn_ = std::move(drawn); }

    // The Qt font and its metrics for the canvas font now in force.
    const QFont& currentQtFont();
    const QFontMetrics& currentMetrics();
    const TextCellMetrics& currentCellMetrics();

private:
    int dropIntoCell(const QString& text) const;
    void setPixel(int x, int y, QRgb rgb);
    void notifyDrawn();

    QSize size_;
    QImage image_;
    QPoint penPosition_;
    std::function<void()> drawn_;
    // Fonts change rarely between many text outputs, so the last one is kept.
    std::optional<Font> cachedFont_;
    QFont qtFont_;
    std::optional<QFontMetrics> metrics_;
    TextCellMetrics cellMetrics_{};
};
