#pragma once
// gridsolve's list of every move: the Enter key finds every move the board allows, the
// moves window lists them, and the move selected there is shown on the grid. This is
// the list's own state, apart from the program-wide state: the word index (built from
// the dictionary file at the first search), the moves found, the move shown and whether
// the board has changed since the search.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "state/form_services.h"
#include "game/grid.h"
#include "game/move.h"
#include "lexicon/lexicon.h"
#include "play/game_screen.h"

class MoveFinder;

// The moves window as the finder sees it.
class MovesView {
public:
    virtual ~MovesView() = default;
    // New moves were found: list them, open or raise the window, first row selected.
    virtual void listMoves(const MoveFinder& finder) = 0;
    // The list went out of date (the board moved on from it) or a search brought it back.
    virtual void titleChanged(const MoveFinder& finder) = 0;
};

class MoveFinder : public MoveCommands {
public:
    void setView(MovesView* view) { view_ = view; }

    // The Enter key: finds every move on the board, lists them and shows the first.
    // Reading the dictionary file for the index may raise the run time's error.
    void findAll(State& s) override;
    // Shows a listed move on the grid: its path in the highlight style, the new letter
    // in its cell. Nothing happens once the list is out of date.
    void showMove(State& s, std::size_t index);
    // Makes a listed move: the new letter goes into the board; the list is then out of date.
    void makeMove(State& s, std::size_t index);
    // Takes the shown move off the grid.
    void hideMove(State& s) override;
    // Draws the shown move again after the whole window was drawn anew.
    void redrawShown(State& s) override;
    // Checks the board against the one searched; tells the view when the title changes.
    void boardMayHaveChanged(State& s) override;

    const std::vector<game::Move>& moves() const { return moves_; }
    // The same as the list shows them: the marked word, its length and the new letter's cell.
    std::vector<ListedMove> listed() const;
    // The grid the moves were found on, which gives them their text.
    const game::Grid& searchedGrid() const { return searched_ ? *searched_ : kNoGrid; }
    std::optional<std::size_t> shown() const { return shown_; }
    bool outOfDate() const { return outOfDate_; }
    // The dictionary's word index, shared with the game played in the windows.
    lexicon::Lexicon& lexicon() { return lexicon_; }

private:
    static inline const game::Grid kNoGrid{};
    lexicon::Lexicon lexicon_{std::string(lexicon::kDictionaryFile)};
    std::vector<game::Move> moves_;
    std::optional<game::Grid> searched_;  // the board of the last search
    std::optional<std::size_t> shown_;
    bool outOfDate_ = false;
    MovesView* view_ = nullptr;
};
