#include "state/board.h"
#include "state/state.h"
#include "dictionary/results.h"
#include "dictionary/word_files.h"
#include "ui/form.h"

void FormCreate(State& s) {
    s.canvas->apply({.face = kGridFontName,
                     .charset = kCyrillicCharset,
                     .size = 30,
                     .color = Color::White,
                     .brush = Color::Green});
    newgame(s);
    // A missing word file raises here: the rest is skipped, the board is already set up.
    loadWordFiles(s);
    if (s.settings.listsInMemo()) {
        s.Memo1->clear();
        s.Memo1->addLine(kNothingFound);
        s.Label1->setCaption("Start");
    }
}

void FormPaint(State& s) {
    vidw2(s);
    if (s.moves != nullptr) s.moves->redrawShown(s);
}

// Closes the word reader left open by a pass; closing a reader that is not open would
// report an error at every switch to another window, so that case is passed over.
void FormDeactivate(State& s) {
    if (s.wordReader.isOpen()) s.wordReader.close();
}
