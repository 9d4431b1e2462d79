#pragma once
// A state with recording and in-memory services, for tests of the engine and the form.

#include <memory>

#include "apps/gridsolve/settings.h"
#include "apps/octoseek/settings.h"
#include "state/board.h"
#include "state/state.h"
#include "platform/recording_canvas.h"
#include "ui/form_services.h"

struct CountingHost : Host {
    int endCount = 0;
    void endProgram() override { ++endCount; }
};

// The searches the forms made from now on start: the real ones unless a test has put
// recorders in their place.
inline SearchCommands& testSearchCommands() {
    static SearchCommands commands = standardSearches();
    return commands;
}

struct TestForm {
    explicit TestForm(const ProgramSettings& settings, MoveCommands* moves = nullptr)
        : state(settings, FormServices{canvas, memo, label, grid, host, formView(), testSearchCommands(), moves}) {}
    RecordingCanvas canvas;
    TextMemo memo;
    TextLabel label{"Label1"};
    TextStringGrid grid;
    CountingHost host;
    State state;
};

// A fresh gridsolve or octoseek state after newgame.
inline std::unique_ptr<TestForm> makeGridsolve() {
    auto f = std::make_unique<TestForm>(gridsolveSettings());
    newgame(f->state);
    return f;
}
inline std::unique_ptr<TestForm> makeOctoseek() {
    auto f = std::make_unique<TestForm>(octoseekSettings());
    newgame(f->state);
    return f;
}
