#pragma once
// How a move is entered on the game's own board, as players of this game enter it: click
// an empty cell, type the new letter, then trace the word's path with the mouse from its
// first letter to its last. Meanwhile the list beside the board holds only the moves through
// that cell with that letter. The keyboard alone does the same: the arrows move a cursor, a
// letter goes into the cursor's empty cell, Enter plays the move selected in the list.

#include <optional>
#include <string>
#include <vector>

#include "game/grid.h"
#include "game/move.h"

// A path traced over the board: the word it reads and where its new letter is.
struct TracedWord {
    std::string marked;  // Windows-1251: the word in upper case, its new letter in lower case
    game::Cell cell;     // the new letter's cell
    std::vector<game::Cell> path;
};

class MoveEntry {
public:
    // A new position: nothing chosen and nothing traced; the cursor stays where it is.
    void reset();

    std::optional<int> chosenCell() const { return chosen_; }
    char letter() const { return letter_; }  // the new letter, 0 until it is typed
    const std::vector<int>& trace() const { return trace_; }
    int cursor() const { return cursor_; }

    // A click on a cell puts the cursor there; an empty cell is chosen for the new letter (a
    // second click gives it up again). Whether anything changed.
    bool click(const game::Grid& grid, int cell);
    // One step of the cursor, stopping at the edges.
    bool moveCursor(int rows, int columns);
    // A letter typed: into the chosen cell, or else into the cursor's cell when it is empty.
    bool type(const game::Grid& grid, char letter);
    // Backspace: the new letter comes out, then the cell is given up.
    bool erase();

    // Tracing: a press on a cell begins the path there, moving onto a free neighbour of its last
    // cell adds it, moving back onto the cell before the last takes the last off. Only letters
    // and the new letter can be on a path, and only once the new letter is typed.
    bool beginTrace(const game::Grid& grid, int cell);
    bool extendTrace(const game::Grid& grid, int cell);
    // The release: the word the path reads, when it has two letters or more and passes the new
    // letter; the trace is over either way.
    std::optional<TracedWord> endTrace(const game::Grid& grid);

    // Whether a listed move stays in the list: every move until a cell is chosen, then those
    // whose new letter goes there (and is the letter typed, once it is).
    bool keeps(const game::Move& move) const;

private:
    bool onPath(const game::Grid& grid, int cell) const;

    std::optional<int> chosen_;
    char letter_ = 0;
    std::vector<int> trace_;
    int cursor_ = game::indexOf({(game::kSide + 1) / 2, (game::kSide + 1) / 2});
};
