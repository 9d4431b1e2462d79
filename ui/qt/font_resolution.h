#pragma once
// The canvas and the controls ask for fonts by the names the window was designed with;
// those fonts are not installed here. Each known name is mapped onto an installed font of
// the same kind (fixed-pitch for the two console fonts, sans serif for the dialog font).

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string_view>

#include "platform/canvas.h"

// Registers the substitutes with Qt, so that any font asked for by these names resolves alike.
void registerFontSubstitutes();

// The installed family that stands in for a design font name (the name itself when unknown).
QString installedFamilyFor(std::string_view designName);

// Pixels of a font size in points on the 96 dots-per-inch grid the layout was drawn on.
int pixelSizeForPoints(int points);

// The Qt font for a canvas font: the stand-in family, the pixel size and the weight.
QFont qtFontOf(const Font& font);

// The text cell of a font in pixels: its line height and where the baseline lies in it.
struct TextCellMetrics {
    int ascent;
    int height;
};
// The layout was drawn with the design fonts' line heights, so a design font whose height
// is known keeps it (the console font is exactly one em high, which leaves the gaps between
// the grid's rows); any other font has the line height of the installed font.
TextCellMetrics textCellMetricsOf(const Font& font, const QFontMetrics& installed);
