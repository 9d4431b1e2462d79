#pragma once
// What the game window shows, as plain values worked out by the game's controller: the
// window draws them and reports what the player does; it decides nothing. Texts are UTF-8;
// the window puts its own words (in the player's language) around them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "play/game_players.h"
#include "play/move_values.h"

struct PlayerLine {
    std::string name;
    int score = 0;
    bool toMove = false;
    Seat seat;
};

// Where the game stands: the move to come, or how it ended.
struct GameStanding {
    std::size_t moveNumber = 1;
    bool over = false;
    std::optional<int> winner;  // when over; nothing for a draw
    int margin = 0;             // the winner's lead
};

// A row of the list of moves: the marked word, its letters, the new letter's cell, and its
// value from the look-ahead.
struct ListedMove {
    std::string word;
    int length = 0;
    std::string cell;
    ListedValue value;
};

// A turn of the record: its number from 1, the player, and the marked word with its score,
// or nothing for a pass.
struct RecordRow {
    std::size_t number = 0;
    std::string player;
    std::optional<std::string> word;
    int score = 0;
};

// The line above the list: what the list holds, or why it holds nothing new.
struct Notice {
    enum class Kind {
        None,
        Viewing,      // an earlier position shown read-only (turn)
        Edited,       // the board was edited by hand
        LetterTyped,  // a letter typed into the grid, not listed yet
        ThroughCell,  // the words through the typed cell (cell, letter)
        LegalMoves,   // the legal moves (count)
    };
    Kind kind = Kind::None;
    std::size_t turn = 0;
    std::string cell;
    std::string letter;
    std::size_t count = 0;
};

// What the look-ahead is doing, for the line beside the list.
struct WorkLine {
    enum class Kind {
        None,
        Searching,  // the values' first depth is not done yet
        Depth,      // the values go this deep
        Exact,      // the values hold to the end of the game
        Thinking,   // the computer thinks of its move (depth 0: before its first depth)
    };
    enum class Button { Hidden, Stop, GoOn };
    Kind kind = Kind::None;
    int depth = 0;
    std::string player;  // who thinks
    std::string best;    // its best move so far, if any
    Button button = Button::Hidden;
};

// Which of the player's commands can be given now.
struct GameActions {
    bool moves = false;   // choose and play a listed move
    bool filter = false;  // the filter box, and a typed word
    bool pass = false;
    bool record = false;  // click an earlier turn
    bool undo = false;
    bool redo = false;
};

struct GameScreen {
    bool open = false;
    std::string fileName;
    std::array<PlayerLine, 2> players;
    GameStanding standing;
    std::vector<ListedMove> moves;
    std::vector<RecordRow> record;
    std::optional<std::size_t> viewing;  // the turns of the position shown read-only
    Notice notice;
    bool offerFromBoard = false;  // a new game from the edited board
    bool offerReturn = false;     // back to the current position
    WorkLine work;
    GameActions enabled;
    // The list was refilled while the player typed on the grid: the keyboard stays there.
    bool keepKeyboard = false;
    // The game's file holds a game another program saved there since this one read it:
    // every change is refused until the game is reloaded (GameController::reload) or saved
    // elsewhere (Save As). Set by a refused change or by GameController::checkFile; also
    // while no game is open (a new game would replace that file).
    bool fileChangedElsewhere = false;
    // Why the last change could not be saved (a full disk, a folder that is not writable,
    // the file changed elsewhere), naming the file; empty once a change is saved. The game
    // shown is the one before that change.
    std::string saveFailure;
};

// The game window as the controller sees it.
class GameScreenView {
public:
    virtual ~GameScreenView() = default;
    // A game opened, a turn was played or taken back, the list was refilled: all of it anew,
    // the list's first row selected (the move shown on the grid).
    virtual void showListed(const GameScreen& screen) = 0;
    // The board left the position shown or came back to it.
    virtual void showBoardChanged(const GameScreen& screen) = 0;
    // The values, the work, the players or what may be done changed; the list keeps its rows.
    virtual void showWork(const GameScreen& screen) = 0;
};
