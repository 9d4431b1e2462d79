#include "dictionary/results.h"

#include <cmath>

#include "state/state.h"
#include "dictionary/matching.h"
#include "platform/controls.h"

namespace {

// Paints the result area green, wiping the previous list.
void clearResultArea(State& s) {
    s.canvas->apply({.size = 20, .color = Color::White, .brush = Color::Green});
    s.canvas->penColor = Color::Green;
    if (!s.settings.listsInMemo())
        s.canvas->rectangle(350 - s.screenShiftX, 0, 900 - s.screenShiftX, 900);
    else
        s.canvas->rectangle(227, 0, 900, 900);
    s.canvas->penColor = Color::White;
}

// Puts FoundList's first entries into PatternList and lets the duplicate removal keep
// the first occurrence of each marked word, in the order found.
void collectDistinctWords(State& s) {
    s.PatternList.fill(1, kPatternSlotsReset, Word8(kEmptyPattern));
    cycle4(s);
    cycle1(s);
}

void showWord(State& s, int entry, const Word8& word) {
    if (!s.settings.listsInMemo()) {
        ResultPosition at = resultPosition(s, entry);
        s.canvas->textOut(at.x, at.y, word.view());
    } else {
        s.Memo1->addLine(word.view());
    }
}

}  // namespace

void cycle3(State& s) {
    clearResultArea(s);
    collectDistinctWords(s);

    s.canvas->apply({.face = kResultFontName, .size = 16, .brush = Color::White});
    if (!s.settings.listsInMemo())
        s.canvas->font.color = Color::Red;
    else
        s.Memo1->clear();

    // Set before drawing: the words drawn now take this search's column width.
    if (!s.settings.listsInMemo()) s.shownLength = s.lengthSetting;
    s.shownCount = 0;
    for (int j = 1; j <= s.distinctCount && s.PatternList.contains(s.shownCount + 1); ++j) {
        ++s.shownCount;
        s.PatternList[s.shownCount] = s.DistinctPatternList[j];
        showWord(s, s.shownCount, s.PatternList[s.shownCount]);
    }

    if (s.shownCount == 0) {
        if (!s.settings.listsInMemo()) {
            ResultPosition at = emptyResultPosition(s);
            s.canvas->textOut(at.x, at.y, kEmptyResult);
        } else {
            s.Memo1->addLine(kEmptyResult);
        }
    }
    s.canvas->font.name = kGridFontName;
}

ResultPosition resultPosition(const State& s, int n) {
    constexpr int kColumnHeight = 23;
    constexpr int kLineHeight = 21;
    // Dividing by a little more than 23 keeps every 23rd entry at the foot of its column.
    auto column = static_cast<int>(std::trunc(n / 23.01));
    int columnWidth = 144 - 7 * (13 - s.shownLength);
    return {362 - s.screenShiftX + column * columnWidth, kLineHeight * (n - kColumnHeight * column)};
}

ResultPosition emptyResultPosition(const State& s) { return {412 - s.screenShiftX - 50, 21}; }

bool listResult(Memo& memo, std::string_view line) {
    const int lines = memo.lineCount();
    if (lines < kMaxMemoResults) {
        memo.addLine(line);
        return true;
    }
    if (lines == kMaxMemoResults) memo.addLine(kResultsCut);
    return false;
}
