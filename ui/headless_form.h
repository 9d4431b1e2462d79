#pragma once
// A form without a window: the state with in-memory controls and a canvas that draws
// nothing. The batch mode and the benchmarks run the engine through it.

#include "state/state.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "ui/form_services.h"

class DiscardingCanvas : public Canvas {
public:
    void textOut(int, int, std::string_view) override {}
    void rectangle(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
};

// Without a window there is nothing to end at once: the run ends when its action does.
class StayingHost : public Host {
public:
    void endProgram() override {}
};

struct HeadlessForm {
    // The list of every move, where the program has one, is the caller's.
    explicit HeadlessForm(const ProgramSettings& settings, MoveCommands* moves = nullptr)
        : state(settings, FormServices{canvas, memo, label, grid, host, formView(), standardSearches(), moves}) {
        memo.addLine("Memo1");  // the controls' texts before the form is created
    }
    HeadlessForm(const HeadlessForm&) = delete;
    HeadlessForm& operator=(const HeadlessForm&) = delete;

    DiscardingCanvas canvas;
    TextMemo memo;
    TextLabel label{"Label1"};
    TextStringGrid grid;
    StayingHost host;
    State state;
};
