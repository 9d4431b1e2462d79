#pragma once
// Reading the window's colours back from a picture.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "platform/canvas.h"

// The named colour of a pixel, or nothing for any other colour (a smoothed edge, the memo's white...).
inline std::optional<Color> colorAt(const QImage& image, int x, int y) {
    const QColor pixel = image.pixelColor(x, y);
    for (Color c : {Color::White, Color::Green, Color::Teal, Color::Purple, Color::Yellow, Color::Red, Color::Navy,
                    Color::Orange}) {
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

// The relative luminance of a colour and the contrast of two colours, as readability
// guidelines define them: 1:1 for equal colours up to 21:1 for black on white.
inline double relativeLuminance(const QColor& color) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
