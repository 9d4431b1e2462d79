#include "state/board.h"
#include "state/state.h"
#include "ui/cell_style.h"
#include "ui/form.h"
#include "ui/letter_keys.h"
#include "ui/board_command.h"
#include "ui/search_commands.h"

namespace {

bool isLengthKey(int key) {
    return key == VirtualKey::Digit0 || (key >= VirtualKey::Digit2 && key <= VirtualKey::Digit8);
}

// octoseek's keys for its three searches, as its hint line names them and in the order
// of its buttons: 8 the sweep, + the generated paths, minus the word tracer.
void (*octoseekSearchOf(const State& s, int key))(State&) {
    switch (key) {
        case VirtualKey::Digit8:
        case VirtualKey::Numpad0 + 8:
            return s.searches.sweep;
        case VirtualKey::Plus:
        case VirtualKey::NumpadAdd:
            return s.searches.generatedPaths;
        case VirtualKey::Minus:
        case VirtualKey::NumpadSubtract:
            return s.searches.wordTracer;
        default:
            return nullptr;
    }
}

// One step along a row or column of the playable cells 2 to 6, wrapping at the edges.
int stepWrapped(int position, int step) {
    position += step;
    if (position < 2) return 6;
    if (position > 6) return 2;
    return position;
}

}  // namespace

void FormKeyDown(State& s, int key) {
    if (key == VirtualKey::Return && s.moves != nullptr) return s.moves->findAll(s);
    const BoardCommand command(s);
    // The cursor mark comes off first: the command may move the cursor or redraw everything.
    drawCursorCell(s, CellStyle::Normal);

    if (s.settings.choosesLength && isLengthKey(key)) {
        if (key == VirtualKey::Digit0) {
            s.lengthSetting = kHandOverSetting;
            reshet(s);
        } else {
            s.lengthSetting = key - VirtualKey::Digit0;
        }
        vidw2(s);
        return;
    }
    if (s.settings.layout == FormLayout::SearchButtons) {
        // As with its button, the cursor mark stays off while the search runs.
        if (auto search = octoseekSearchOf(s, key)) {
            search(s);
            drawCursorCell(s, CellStyle::Cursor);
            return;
        }
    }

    switch (key) {
        case VirtualKey::Back:
            setBoardCell(s, s.cursorRow, s.cursorCol, ' ');
            break;
        case VirtualKey::Escape:
            s.host->endProgram();
            return;
        case VirtualKey::Space:
            if (s.settings.choosesLength) saveBoardAndSweep(s);
            break;
        case VirtualKey::Left:
            s.cursorCol = stepWrapped(s.cursorCol, -1);
            break;
        case VirtualKey::Up:
            s.cursorRow = stepWrapped(s.cursorRow, -1);
            break;
        case VirtualKey::Right:
            s.cursorCol = stepWrapped(s.cursorCol, +1);
            break;
        case VirtualKey::Down:
            s.cursorRow = stepWrapped(s.cursorRow, +1);
            break;
        default:
            break;
    }
    drawCursorCell(s, CellStyle::Cursor);
}

void FormKeyPress(State& s, unsigned char key) {
    // Typing cancels the placing of a letter picked on the on-screen keyboard.
    s.pickPending = false;
    const char letter = letterForKey(key);
    if (letter == 0) return;
    const BoardCommand command(s);
    drawCursorCell(s, CellStyle::Normal);
    setBoardCell(s, s.cursorRow, s.cursorCol, letter);
    drawCursorCell(s, CellStyle::Cursor);
}
