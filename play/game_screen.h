#pragma once
// What the game window shows, as plain values worked out by the game's controller: the
// window draws them and reports what the player does; it decides nothing. Texts are UTF-8;
// the window puts its own words (in the player's language) around them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/house_rules.h"
#include "platform/reason.h"
#include "play/game_players.h"
#include "play/move_values.h"
#include "play/review_screen.h"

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
// or nothing for a pass (one the clock made when the player ran out of time).
struct RecordRow {
    std::size_t number = 0;
    std::string player;
    std::optional<std::string> word;
    int score = 0;
    bool timeUp = false;
};

// The line above the list: what the list holds, or why it holds nothing new.
struct Notice {
    enum class Kind {
        None,
        Viewing,      // an earlier position shown read-only (turn)
        ChooseLetter, // a cell is chosen: its letter is to be typed (cell)
        ThroughCell,  // the words through the chosen cell with its letter (cell, letter, count)
        LegalMoves,   // the legal moves (count)
    };
    Kind kind = Kind::None;
    std::size_t turn = 0;
    std::string cell;
    std::string letter;
    std::size_t count = 0;
    std::size_t hidden = 0;  // legal moves of rude words the list leaves out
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
    bool pass = false;    // the player to move, and the rules allow it
    bool record = false;  // click an earlier turn
    bool undo = false;
    bool redo = false;
};

// The game's board as the window draws it. Cells are numbered 0 to 24 row after row.
struct BoardScreen {
    std::array<std::string, 25> letters;  // UTF-8; empty for an empty cell; the new letter typed is there
    // The last move played in the position shown: its path in reading order and its new
    // letter's cell (none after a pass or at the start).
    std::vector<int> lastPath;
    std::optional<int> lastNew;
    // The move selected in the list: its path in reading order, its new letter and its cell.
    std::vector<int> candidatePath;
    std::optional<int> candidateNew;
    std::string candidateLetter;
    std::vector<int> trace;         // the path being traced with the mouse
    std::optional<int> chosen;      // the empty cell chosen for the new letter
    std::string chosenLetter;       // the letter typed into it, if any
    std::optional<int> cursor;      // the keyboard's cell, while the board takes moves
    bool takesMoves = false;        // the person to move may enter a move on it
    // A reviewed turn's position shown: the move played there (none for a pass) and the
    // best move (none when no move existed).
    std::optional<DrawnMove> reviewPlayed;
    std::optional<DrawnMove> reviewBest;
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
    BoardScreen board;
    std::optional<std::size_t> selected;  // the row of the list shown on the board
    bool offerReturn = false;             // back to the current position
    WorkLine work;
    GameActions enabled;
    // The game's file holds a game another program saved there since this one read it:
    // every change is refused until the game is reloaded (GameController::reload) or saved
    // elsewhere (Save As). Set by a refused change or by GameController::checkFile.
    bool fileChangedElsewhere = false;
    // Why the last change could not be saved (a full disk, a folder that is not writable,
    // the file changed elsewhere), naming the file; empty once a change is saved. The game
    // shown is the one before that change.
    Fault saveFailure;
    game::Rules rules;                 // of the game open
    std::optional<double> clockLeft;   // seconds left for the player to move, when the game has a clock
    bool rudeShown = false;            // the list offers the rude words too
};

// The player's own words, in UTF-8 lower case, in letter order: those accepted into the
// dictionary, and those struck from it.
struct OwnWordsScreen {
    std::vector<std::string> accepted;
    std::vector<std::string> struck;
};

// What became of a word the player entered, by tracing it or typing it.
struct WordOutcome {
    enum class Kind {
        Played,
        Nothing,          // no word to play: a trace too short, or not through the new letter
        NotAMove,         // the rules refuse it (reason)
        NotInDictionary,  // a move the dictionary lacks: played only once the player confirms (word)
    };
    Kind kind = Kind::Nothing;
    Reason reason;
    std::string word;
};

// What keeps a new game from starting, for the new-game dialog to say beside its fields.
struct StartCheck {
    enum class Kind {
        Fine,
        NotFiveLetters,   // the start word is no five letters А to Я
        NotInDictionary,  // a start word the dictionary lacks: the player confirms it
        BadNames,         // the names cannot stand in a game file (reason)
    };
    Kind kind = Kind::Fine;
    Reason reason;
};

// The game window as the controller sees it.
class GameScreenView {
public:
    virtual ~GameScreenView() = default;
    // A game opened, a turn was played or taken back, the list was filled anew: all of it.
    virtual void showGame(const GameScreen& screen) = 0;
    // The board changed (a cell chosen, a letter typed, a path traced, a row selected); the
    // list keeps its rows.
    virtual void showBoard(const GameScreen& screen) = 0;
    // The values, the work, the players or what may be done changed; the list keeps its rows.
    virtual void showWork(const GameScreen& screen) = 0;
    // The review found more, started, stopped or ended.
    virtual void showReview(const ReviewScreen&) {}
};
