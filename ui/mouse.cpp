#include <cmath>
#include <string>

#include "state/board.h"
#include "state/state.h"
#include "ui/cell_style.h"
#include "ui/form.h"
#include "ui/board_command.h"
#include "ui/screen_keyboard.h"
#include "ui/search_commands.h"
#include "ui/text_looks.h"

namespace {

// Every region bound is strict: a click on the bound itself is outside.
constexpr bool between(int low, int value, int high) { return low < value && value < high; }

int gridColumnAt(const State& s, int x) { return (x + 59 - s.screenShiftX) / 42 + 2; }

// A search started from a button: the cursor mark is off while it runs.
void runSearch(State& s, void (*search)(State&)) {
    drawCursorCell(s, CellStyle::Normal);
    search(s);
    drawCursorCell(s, CellStyle::Cursor);
}

void pickLetter(State& s, int x, int y) {
    const int keyColumn = (x + 221) / 26 - 8;
    const int keyRow = (y + 109) / 26 - 17;
    // Left of the first key column (x 6 to 12) and on the keyboard's bottom edge (y 463)
    // the key formula names no key of the keyboard: such a click picks nothing.
    if (!isKeyboardKey(keyRow, keyColumn)) return;
    s.pickedLetter = keyboardLetter(keyRow, keyColumn);
    s.pickedKeyRow = keyRow;
    s.pickedKeyCol = keyColumn;
    s.canvas->apply(kPickedLetterLook);
    s.canvas->textOut(pickedMarkX(keyColumn), pickedMarkY(keyRow), std::string_view(&s.pickedLetter, 1));
    s.pickPending = true;
    vidw2(s);
}

void selectGridsolveCell(State& s, MouseButton button, int x, int y) {
    s.cursorCol = gridColumnAt(s, x);
    s.cursorRow = static_cast<int>(std::trunc((y + 86) / 44.6)) - 2;
    if (button == MouseButton::Right) setBoardCell(s, s.cursorRow, s.cursorCol, ' ');
    if (s.pickPending && s.pickedLetter != '?') {
        setBoardCell(s, s.cursorRow, s.cursorCol, s.pickedLetter);
        vidw2(s);
        s.pickedLetter = '?';
    } else {
        vidw2(s);
    }
    s.pickPending = false;
}

// The word-length column: 2 to 8 from the top, then " 0>8 ", which hands the board over.
void chooseLength(State& s, int y) {
    const int n = (y - 35) / 52 + 2;
    if (n < 2 || n > kHandOverSetting) return;
    s.lengthSetting = n;
    s.canvas->apply(kChosenLengthLook);
    s.canvas->textOut(246, 52 * n - 47, std::to_string(n));
    if (n == kHandOverSetting) {
        s.canvas->textOut(235, 422, "0>8");
        reshet(s);
    }
    vidw2(s);
}

void gridsolveMouseDown(State& s, MouseButton button, int x, int y) {
    s.canvas->apply(kChosenLengthLook);

    if (between(6, x, 109) && between(22, y, 75)) {
        s.host->endProgram();
        return;
    }
    if (between(110, x, 213) && between(22, y, 73)) {
        runSearch(s, saveBoardAndSweep);
        return;
    }
    // These three regions do not overlap: at most one of them acts.
    if (between(5, x, 213) && between(358, y, 464)) pickLetter(s, x, y);
    if (between(7, x, 206) && between(99, y, 310)) selectGridsolveCell(s, button, x, y);
    if (between(225, x, 275)) chooseLength(s, y);
}

void octoseekMouseDown(State& s, MouseButton button, int x, int y) {
    // Clicks over the memo go to it only while it is enabled; any other click hands the
    // keyboard back to the form.
    s.Memo1->setEnabled(between(230, x, 350) && between(25, y, 360));

    const int gap = s.buttonRowGap;
    const bool secondRow = between(226 + gap, y, 269 + gap);
    // Tested in this order: where the plus and minus buttons overlap, minus wins.
    if (secondRow && between(154, x, 215)) {
        runSearch(s, s.searches.wordTracer);
    } else if (secondRow && between(64, x, 160)) {
        runSearch(s, s.searches.generatedPaths);
    } else if (secondRow && between(4, x, 69)) {
        runSearch(s, s.searches.sweep);
    } else if (between(5, x, 65) && between(226, y, 266)) {
        s.host->endProgram();
    } else if (between(65, x, 273) && between(226, y, 269)) {
        drawCursorCell(s, CellStyle::Normal);
        loadBoardFile(s);
        vidw2(s);
        drawCursorCell(s, CellStyle::Cursor);
    } else if (x < 206 && between(9, y, 220)) {
        const int column = gridColumnAt(s, x);
        // The region is open to the left; a position left of the window names no cell.
        if (column < 2) return;
        s.cursorCol = column;
        s.cursorRow = static_cast<int>(std::trunc((y + 86 - s.screenShiftY) / 44.6)) + 2;
        if (button == MouseButton::Right) setBoardCell(s, s.cursorRow, s.cursorCol, ' ');
        vidw2(s);
    }
}

}  // namespace

void FormMouseDown(State& s, MouseButton button, int x, int y) {
    const BoardCommand command(s);
    if (s.settings.layout == FormLayout::LengthColumn)
        gridsolveMouseDown(s, button, x, y);
    else
        octoseekMouseDown(s, button, x, y);
}
