#include "ui/qt/font_resolution.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "dictionary/results.h"

namespace {

QString qStringOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct Substitute {
    std::string_view designName;
    QFont::StyleHint hint;
    const char* families[2];
    // The design font's ascent and descent in ems; 0 where the installed font's serve as well.
    double ascent = 0, descent = 0;
};

// fontconfig alone maps the console fonts to proportional ones, so the choice is made here.
constexpr Substitute kSubstitutes[] = {
    // The design font is one em high. Liberation Mono's capitals, centred in that height,
    // leave room for the breve of Й and the tail of Д; DejaVu Sans Mono's taller ones do not.
    {kGridFontName, QFont::Monospace, {"Liberation Mono", "DejaVu Sans Mono"}, 1616.0 / 2048, 432.0 / 2048},
    // Liberation Mono has the very metrics of the design font.
    {kResultFontName, QFont::Monospace, {"Liberation Mono", "DejaVu Sans Mono"}},
    {kControlFontName, QFont::SansSerif, {"DejaVu Sans", "Liberation Sans"}},
};

const Substitute* substituteFor(std::string_view designName) {
    const QString wanted = qStringOf(designName).toLower();
    for (const Substitute& s : kSubstitutes)
        if (wanted == qStringOf(s.designName).toLower()) return &s;
    return nullptr;
}

}  // namespace

void registerFontSubstitutes() {
    for (const Substitute& s : kSubstitutes) {
        const QStringList families{QString::fromLatin1(s.families[0]), QString::fromLatin1(s.families[1])};
        QFont::insertSubstitutions(qStringOf(s.designName).toLower(), families);
    }
}

QString installedFamilyFor(std::string_view designName) {
    if (const Substitute* s = substituteFor(designName)) {
        for (const char* family : s->families)
            if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return QString::fromLatin1(family);
        return QString::fromLatin1(s->families[0]);
    }
    return qStringOf(designName);
}

int pixelSizeForPoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont qtFontOf(const Font& font) {
    QFont qfont(installedFamilyFor(font.name));
    if (const Substitute* s = substituteFor(font.name)) {
        qfont.setStyleHint(s->hint);
        qfont.setFixedPitch(s->hint == QFont::Monospace);
    }
    qfont.setPixelSize(std::max(1, pixelSizeForPoints(font.size)));
    qfont.setBold(font.bold);
    // Grey-level smoothing only: coloured fringes would change the cell colours at the edges.
    qfont.setStyleStrategy(QFont::NoSubpixelAntialias);
    return qfont;
}

TextCellMetrics textCellMetricsOf(const Font& font, const QFontMetrics& installed) {
    const Substitute* s = substituteFor(font.name);
    if (s == nullptr || s->ascent <= 0) return {installed.ascent(), installed.height()};
    const int pixels = std::max(1, pixelSizeForPoints(font.size));
    const int ascent = static_cast<int>(std::lround(pixels * s->ascent));
    const int descent = static_cast<int>(std::lround(pixels * s->descent));
    return {ascent, ascent + descent};
}
