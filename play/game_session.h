#pragma once
// A game played in gridsolve's windows: the record and the file it is saved to after every
// change, the legal moves of the player to move, the opponent's letter typed into a cell
// of the grid, undo and redo, and an earlier position shown read-only. With no game open
// every command goes to the plain list of moves (MoveFinder), so the program behaves as
// it does without games.
//
// Every change of the game is made on a copy of the record and saved first; only a saved
// change becomes the game's. A change that cannot be saved raises the reason (a
// RunTimeError naming the file) and leaves the record, the board, the list and the file as
// they were: the player may try again, or save the game elsewhere. A save holds the file
// against other programs (game::HeldRecordFile) and goes ahead only while the file still
// holds what this program last read or saved there (or nothing): a game another program
// saved there meanwhile is never replaced. The change is then refused with
// game::GameFileChanged, the session says the file changed elsewhere, and reload opens it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "state/form_services.h"
#include "play/game_players.h"
#include "play/move_finder.h"

class GameSession;

// The game file in the program's folder, where a game goes unless --game names another.
inline constexpr std::string_view kGameFile = "GAME.TXT";

// How the board stands against the position shown.
enum class BoardState {
    AsPlayed,     // the position
    LetterTyped,  // one letter typed into an empty cell: the opponent's move being entered
    Edited,       // changed otherwise by hand
};

// The game window as the session sees it.
class GameView {
public:
    virtual ~GameView() = default;
    // A game opened, a turn was played or taken back, the list changed: show it all anew.
    virtual void gameChanged(const GameSession& session) = 0;
    // The board left the position shown or came back to it.
    virtual void boardChanged(const GameSession& session) = 0;
};

class GameSession : public MoveCommands {
public:
    // The finder answers the form's commands while no game is open; the game's moves come
    // from the dictionary.
    GameSession(MoveFinder& finder, lexicon::Lexicon& dictionary) : finder_(finder), dictionary_(dictionary) {}
    void setView(GameView* view) { view_ = view; }

    bool isOpen() const { return record_.has_value(); }
    const game::GameRecord& record() const { return *record_; }
    const std::string& fileName() const { return file_; }
    // The file a new game is saved to: kGameFile, or the one given at start. Nothing is known
    // of what it holds until it is read.
    void setFileName(std::string file) {
        file_ = std::move(file);
        seen_.reset();
        changedElsewhere_ = false;
    }

    // Opens a game file; a file that does not read raises its "FILE:LINE: what is wrong"
    // and leaves everything as it was. Every change is then saved to that file.
    void open(State& s, const std::string& file);
    // At start: opens the game file unless it is missing or its game is over.
    void resumeSaved(State& s);
    // A new game from a five-letter word (UTF-8, either case); the reason when it cannot be.
    std::string newGame(State& s, std::string_view startWord, const std::array<std::string, game::kPlayers>& names);
    // A game recorded from the board as it stands, with the words already played (UTF-8,
    // separated by blanks or commas); the reason when it cannot be.
    std::string startFromBoard(State& s, std::string_view playedWords,
                               const std::array<std::string, game::kPlayers>& names);
    // Saves the game to another file, which every change then goes to. Whatever stands
    // there is replaced: the player chose the file.
    void saveAs(const std::string& file);
    // Opens the game's file again: the game another program saved there.
    void reload(State& s);
    // Whether the file now holds something else than this program last read or saved there:
    // another program changed it. A file taken away is no change (the next save makes it anew).
    bool checkFile();
    // Another program changed the file: found at the last change, which was refused, or by
    // checkFile. Until the file holds again what this program saw, every change is refused.
    bool fileChangedElsewhere() const { return changedElsewhere_; }
    // Why the last change could not be saved; empty once a change is saved.
    const std::string& saveFailure() const { return saveFailure_; }
    // The dictionary's word index the moves are listed from; raises the run time's error
    // when the file cannot be read. Read again when the file changes: a copy is what may
    // be read elsewhere.
    const lexicon::WordIndex& wordIndex() { return dictionary_.index(); }
    // A five-letter word of the dictionary picked at random (UTF-8), or empty if none.
    std::string randomStartWord();

    // The moves listed: the legal moves of the position, or those through the opponent's cell
    // with the letter typed there. Their text comes from listGrid().
    const std::vector<game::Move>& moves() const { return moves_; }
    const game::Grid& listGrid() const { return record_->current().grid(); }
    std::optional<game::Cell> typedCell() const { return typedCell_; }
    char typedLetter() const { return typedLetter_; }
    BoardState boardState() const { return boardState_; }
    std::optional<std::size_t> shown() const { return shown_; }
    // The position after this many turns is shown read-only; nothing while the current one is.
    std::optional<std::size_t> viewing() const { return viewing_; }
    // The list was refilled because a key typed on the grid changed the opponent's letter:
    // the keyboard stays where the player is typing.
    bool listedWhileTyping() const { return listedWhileTyping_; }

    // A listed move: shown on the grid with its reading order; played for the player to move.
    void showMove(State& s, std::size_t index);
    void playMove(State& s, std::size_t index);
    // The opponent's word that the dictionary lacks, through the typed cell with the typed
    // letter; the reason when it is no move.
    std::string playWord(State& s, std::string_view word);
    void pass(State& s);
    // The computer's choice for the player to move: its move, or a pass when it has none.
    // Played like a person's move, so the file is saved and undo takes it back. When it
    // cannot be saved the computer waits (GamePlayers::halt) until told to go on.
    void playChosen(State& s, const std::optional<game::Move>& move);
    // Against the computer, undo and redo go as far as the next position where a person is
    // to move (GamePlayers); between people, one turn.
    bool undo(State& s);
    bool redo(State& s);
    bool canUndo() const { return record_ && players_.turnsToUndo(*record_) > 0; }
    bool canRedo() const { return record_ && players_.turnsToRedo(*record_) > 0; }

    // Who plays each side, and what the window works on now: nothing while an earlier
    // position is shown in place of the computer's turn.
    const GamePlayers& players() const { return players_; }
    GamePlayers& players() { return players_; }
    GameWork work() const;
    // Shows the position after the first n turns read-only, until returnToCurrent.
    void viewTurn(State& s, std::size_t n);
    void returnToCurrent(State& s);

    // The form's commands: Enter lists the moves (through the typed cell, if a letter was
    // typed); other keys and clicks take the shown move off and may change the board.
    void findAll(State& s) override;
    void hideMove(State& s) override;
    void boardMayHaveChanged(State& s) override;
    void redrawShown(State& s) override;

private:
    // Saves the record in place of the game's file, as the class comment says.
    void store(const game::GameRecord& record);
    void fileSettled();
    // A change made on a copy of the record: saved, then the game's; pause: as undo pauses
    // a game between two computers.
    void commit(State& s, game::GameRecord next, bool pause = false);
    // The game changed: put its position on the board, list its moves.
    void changed(State& s);
    void list(State& s);
    BoardState boardAgainst(const game::Grid& board, const game::Grid& position);
    game::Grid shownGrid() const;

    MoveFinder& finder_;
    lexicon::Lexicon& dictionary_;
    GameView* view_ = nullptr;
    GamePlayers players_;
    std::optional<game::GameRecord> record_;
    std::string file_{kGameFile};
    // The bytes of file_ as this program last read or saved them; nothing: no file was there.
    std::optional<std::string> seen_;
    bool changedElsewhere_ = false;
    std::string saveFailure_;
    std::vector<game::Move> moves_;
    std::optional<std::size_t> shown_;
    std::optional<std::size_t> viewing_;
    std::optional<game::Cell> typedCell_;
    char typedLetter_ = ' ';
    BoardState boardState_ = BoardState::AsPlayed;
    game::Cell changedCell_{};  // the one changed cell while LetterTyped
    bool listedWhileTyping_ = false;
};
