#include <initializer_list>
#include <string>

#include "state/state.h"
#include "dictionary/results.h"
#include "ui/cell_style.h"
#include "ui/form.h"
#include "ui/screen_keyboard.h"
#include "ui/text_looks.h"

namespace {

// The size of the window's other texts, restored after the progress text.
constexpr int kFontSizeAfterProgress = 18;

// White on green captions: gridsolve's keys, buttons and lengths, octoseek's smaller
// buttons, and the two credit lines under them.
constexpr TextStyle captionLook(int size) {
    return {.size = size, .bold = false, .color = Color::White, .brush = Color::Green};
}
constexpr TextStyle kGridsolveCaptionLook = captionLook(16);
constexpr TextStyle kOctoseekCaptionLook = captionLook(14);
constexpr TextStyle kCreditLook = captionLook(11);

struct Point {
    int x, y;
};

// One stroke of connected lines: the pen moves to the first point and draws through the others.
void polyline(Canvas& canvas, std::initializer_list<Point> points) {
    const Point* p = points.begin();
    canvas.moveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) canvas.lineTo(p->x, p->y);
}

void drawProgress(State& s) {
    s.canvas->apply({.face = kGridFontName,
                     .size = s.settings.progressFontSize,
                     .bold = true,
                     .color = Color::White,
                     .brush = Color::Green});
    drawProgressText(s, s.progressText + "%  ");
}

// The grid: teal backgrounds on both sides of every letter, the letters, then the cursor.
void drawGrid(State& s) {
    applyCellStyle(s.canvas, CellStyle::Normal);
    for (int shift : kCellSideShifts)
        for (int r = 2; r <= 6; ++r)
            for (int c = 2; c <= 6; ++c) s.canvas->textOut(cellLetterX(s, c) + shift, cellTop(s, r), " ");
    for (int r = 2; r <= 6; ++r)
        for (int c = 2; c <= 6; ++c) drawCell(s, r, c, CellStyle::Normal);
    drawCursorCell(s, CellStyle::Cursor);
}

void drawCredits(State& s, Point first, Point second) {
    s.canvas->apply(kCreditLook);
    s.canvas->textOut(first.x, first.y, std::string(s.settings.title) + " " + std::string(s.settings.version));
    s.canvas->textOut(second.x, second.y, s.settings.keysHint);
}

// " А Б В Г Д Е Ж З " for the first key row, and so on.
std::string keyboardRowText(int keyRow) {
    std::string text = " ";
    for (int c = 1; c <= kKeyboardColumns; ++c) {
        text += keyboardLetter(keyRow, c);
        text += ' ';
    }
    return text;
}

void drawGridsolveLines(Canvas& canvas) {
    canvas.penColor = Color::White;
    // Esc / Space box, split between the two buttons at x 109/110.
    polyline(canvas, {{5, 22}, {215, 22}});
    polyline(canvas, {{5, 21}, {214, 21}, {214, 73}});
    polyline(canvas, {{213, 21}, {213, 73}});
    polyline(canvas, {{5, 22}, {5, 74}});
    polyline(canvas, {{6, 21}, {6, 73}});
    polyline(canvas, {{6, 73}, {215, 73}});
    polyline(canvas, {{6, 74}, {215, 74}});
    polyline(canvas, {{110, 22}, {110, 75}});
    polyline(canvas, {{109, 22}, {109, 75}});
    // Word-length column: eight cells of 52 pixels from y 40.
    polyline(canvas, {{225, 40}, {225, 455}});
    polyline(canvas, {{226, 40}, {226, 455}});
    for (int y = 40; y <= 456; y += 52) {
        polyline(canvas, {{225, y}, {278, y}});
        polyline(canvas, {{225, y - 1}, {278, y - 1}});
    }
    polyline(canvas, {{277, 40}, {277, 457}});
    polyline(canvas, {{278, 40}, {278, 457}});
    // Letter keyboard: eight columns by four rows of 26-pixel keys.
    for (int x = 6; x <= 214; x += 26) {
        polyline(canvas, {{x, 358}, {x, 464}});
        polyline(canvas, {{x - 1, 358}, {x - 1, 464}});
    }
    for (int y = 358; y <= 462; y += 26) {
        polyline(canvas, {{6, y}, {213, y}});
        polyline(canvas, {{6, y + 1}, {213, y + 1}});
    }
}

void drawOctoseekLines(Canvas& canvas, int gap) {
    canvas.penColor = Color::White;
    // The minus sign of the depth-first tracer's button.
    polyline(canvas, {{177, 296}, {192, 296}});
    polyline(canvas, {{177, 297}, {192, 297}});
    // First button row: Esc, " 0>8 ", progress field.
    polyline(canvas, {{5, 226}, {215, 226}});
    polyline(canvas, {{5, 225}, {215, 225}});
    polyline(canvas, {{5, 267}, {215, 267}});
    polyline(canvas, {{5, 268}, {215, 268}});
    polyline(canvas, {{65, 226}, {65, 269}});
    polyline(canvas, {{66, 226}, {66, 269}});
    polyline(canvas, {{154, 226}, {154, 269}});
    polyline(canvas, {{153, 226}, {153, 269}});
    // Second button row, gap pixels lower: 8, +, minus.
    polyline(canvas, {{154, 226 + gap}, {154, 269 + gap}});
    polyline(canvas, {{153, 226 + gap}, {153, 269 + gap}});
    polyline(canvas, {{5, 267 + gap}, {215, 267 + gap}});
    polyline(canvas, {{5, 268 + gap}, {215, 268 + gap}});
    polyline(canvas, {{65, 226 + gap}, {65, 269 + gap}});
    polyline(canvas, {{66, 226 + gap}, {66, 269 + gap}});
    polyline(canvas, {{5, 226 + gap}, {215, 226 + gap}});
    polyline(canvas, {{5, 225 + gap}, {215, 225 + gap}});
}

void drawGridsolve(State& s) {
    Canvas& canvas = s.canvas;
    drawProgress(s);
    drawGrid(s);

    const int left = 60 - s.screenShiftX;
    canvas.apply(kGridsolveCaptionLook);
    canvas.textOut(left, 38, "   Esc    Space  ");
    for (int r = 1; r <= kKeyboardRows; ++r) canvas.textOut(left, 336 + 26 * r, keyboardRowText(r));

    const int columnLeft = 310 - s.screenShiftY;
    for (int n = 2; n <= 8; ++n) canvas.textOut(columnLeft, 52 * n - 48, "  " + std::to_string(n) + "  ");
    canvas.textOut(columnLeft, 52 * kHandOverSetting - 48, " 0>8 ");

    drawGridsolveLines(canvas);
    drawCredits(s, {15, 472}, {15, 490});

    canvas.apply(kPickedLetterLook);
    if (s.pickedLetter != '?')
        canvas.textOut(pickedMarkX(s.pickedKeyCol), pickedMarkY(s.pickedKeyRow), std::string_view(&s.pickedLetter, 1));

    // The chosen word length's label in red.
    canvas.apply(kChosenLengthLook);
    if (s.lengthSetting == kHandOverSetting)
        canvas.textOut(323 - s.screenShiftY, 52 * kHandOverSetting - 46, "0>8");
    else if (s.lengthSetting < kHandOverSetting)
        canvas.textOut(336 - s.screenShiftY, 52 * s.lengthSetting - 46, std::to_string(s.lengthSetting));

    // The last search's results, kept in PatternList so that every repaint shows them.
    canvas.apply({.face = kResultFontName, .bold = true, .brush = Color::White});
    for (int i = 1; i <= s.shownCount && s.PatternList.contains(i); ++i) {
        const ResultPosition at = resultPosition(s, i);
        canvas.textOut(at.x, at.y, s.PatternList[i].view());
    }
    if (s.shownCount == 0) {
        const ResultPosition at = emptyResultPosition(s);
        canvas.textOut(at.x, at.y, kEmptyResult);
    }
}

void drawOctoseek(State& s) {
    Canvas& canvas = s.canvas;
    drawProgress(s);
    drawGrid(s);

    // The buttons; the blank box clears the progress field again.
    const int secondRow = 238 + s.buttonRowGap;
    canvas.apply(kOctoseekCaptionLook);
    canvas.textOut(5, 238, " Esc ");
    canvas.textOut(85, 238, " 0>8 ");
    canvas.textOut(155, 238, "     ");
    canvas.textOut(5, secondRow, "  8  ");
    canvas.textOut(85, secondRow, "  +  ");

    drawOctoseekLines(canvas, s.buttonRowGap);
    drawCredits(s, {3, 325}, {5, 343});
}

}  // namespace

void drawProgressText(State& s, std::string_view text) {
    s.canvas->font.size = s.settings.progressFontSize;
    s.canvas->textOut(s.settings.progressX, s.settings.progressY, text);
    s.canvas->font.size = kFontSizeAfterProgress;
}

void vidw2(State& s) {
    if (s.settings.layout == FormLayout::LengthColumn)
        drawGridsolve(s);
    else
        drawOctoseek(s);
    // Later single-cell redraws and progress texts expect the cursor's look to be in force.
    applyCellStyle(s.canvas, CellStyle::Cursor);
}
