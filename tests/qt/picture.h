#pragma once
// Reading the window's colours back from a picture.

#include <QImage>
#include <QRect>
#include <initializer_list>
#include <optional>

#include "platform/canvas.h"

// The named colour of a pixel, or nothing for any other colour (a smoothed edge, the memo's white...).
inline std::optional<Color> colorAt(const QImage& image, int x, int y) {
    const QColor pixel = image.pixelColor(x, y);
    for (Color c : {Color::White, Color::Green, Color::Teal, Color::Purple, Color::Yellow, Color::Red}) {
        const Rgb rgb = rgbOf(c);
        if (pixel.red() == rgb.red && pixel.green() == rgb.green && pixel.blue() == rgb.blue) return c;
    }
    return std::nullopt;
}

inline int countPixels(const QImage& image, const QRect& area, Color color) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (colorAt(image, x, y) == color) ++count;
    return count;
}

// The smallest rectangle holding every pixel that has none of the given colours.
inline QRect boundsOfNot(const QImage& image, std::initializer_list<Color> background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::optional<Color> c = colorAt(image, x, y);
            bool isBackground = false;
            for (Color b : background) isBackground = isBackground || c == b;
            if (!isBackground) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}
