#pragma once
// What the engine reaches of the window, handed to the state when it is made: the drawing
// surface, the controls, the host, the view that draws whole pictures, and the searches
// the keys and buttons start. The layers below the form see only these interfaces.

#include <string_view>

#include "platform/canvas.h"
#include "platform/controls.h"

struct State;

// The form's drawing as the searches need it: the whole picture anew, and a progress text
// in the program's progress field. The form implements it.
class View {
public:
    virtual ~View() = default;
    virtual void redrawAll(State& s) = 0;
    virtual void showProgress(State& s, std::string_view text) = 0;
};

// The searches the keys and buttons start. The handlers reach them through this table so
// that their tests can tell which search a command starts without running one.
struct SearchCommands {
    void (*sweep)(State&);           // start
    void (*generatedPaths)(State&);  // nnproc (octoseek)
    void (*wordTracer)(State&);      // minus8 (octoseek)
};

// gridsolve's list of every move, as the form's handlers reach it: the Enter key finds
// the moves, any other key or click takes the move shown off the grid and may leave the
// list out of date, and a full redraw draws the move shown again. The list keeps its own
// state; the form implements it.
class MoveCommands {
public:
    virtual ~MoveCommands() = default;
    virtual void findAll(State& s) = 0;
    virtual void hideMove(State& s) = 0;
    virtual void boardMayHaveChanged(State& s) = 0;
    virtual void redrawShown(State& s) = 0;
};

struct FormServices {
    Canvas& canvas;
    Memo& memo;
    Label& label;
    StringGrid& stringGrid;
    Host& host;
    View& view;
    SearchCommands searches;
    MoveCommands* moves = nullptr;  // none in a program without the list
};
