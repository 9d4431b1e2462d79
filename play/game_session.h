#pragma once
// A game played in the windows: the record and the file it is saved to after every change,
// the legal moves of the player to move, who plays each side, undo and redo, and an earlier
// position shown read-only.
//
// Every change of the game is made on a copy of the record and saved first; only a saved
// change becomes the game's. A change that cannot be saved raises the reason (a
// RunTimeError naming the file) and leaves the record, the list and the file as they were:
// the player may try again, or save the game elsewhere. A save holds the file against other
// programs (game::HeldRecordFile) and goes ahead only while the file still holds what this
// program last read or saved there (or nothing): a game another program saved there
// meanwhile is never replaced. The change is then refused with game::GameFileChanged, the
// session says the file changed elsewhere, and reload opens it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "game/rules.h"
#include "lexicon/lexicon.h"
#include "play/game_players.h"

class GameSession {
public:
    explicit GameSession(lexicon::Lexicon& dictionary) : dictionary_(dictionary) {}

    bool isOpen() const { return record_.has_value(); }
    const game::GameRecord& record() const { return *record_; }
    const std::string& fileName() const { return file_; }

    // Opens a game file; a file that does not read raises its "FILE:LINE: what is wrong"
    // and leaves everything as it was. Every change is then saved to that file.
    void open(const std::string& file);
    // A new game from a five-letter word (UTF-8, either case), saved to the file given; the
    // reason when it cannot be.
    std::string newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                        const std::string& file);
    // A game recorded from a grid as it stands, with the words already played (UTF-8,
    // separated by blanks or commas), saved to the file given; the reason when it cannot be.
    std::string startFromGrid(const game::Grid& grid, std::string_view playedWords,
                              const std::array<std::string, game::kPlayers>& names, const std::string& file);
    // Saves the game to another file, which every change then goes to. Whatever stands
    // there is replaced: the player chose the file.
    void saveAs(const std::string& file);
    // Opens the game's file again: the game another program saved there.
    void reload();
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

    // The legal moves of the position, in list order.
    const std::vector<game::Move>& moves() const { return moves_; }
    // The position after this many turns is shown read-only; nothing while the current one is.
    std::optional<std::size_t> viewing() const { return viewing_; }
    // The grid of the position shown.
    game::Grid shownGrid() const;

    // A move for the player to move: one of the legal moves, or a word the dictionary lacks
    // checked by the rules (rules.h).
    void play(const game::Move& move);
    // A move as a marked word (Windows-1251), its new letter's cell and its path, checked by
    // the rules; the move, or why it is none. The index numbers its word (kNoWord: a word
    // the dictionary lacks).
    game::CheckedMove check(std::string_view marked, game::Cell cell, const std::vector<game::Cell>& path);
    void pass();
    // The computer's choice for the player to move: its move, or a pass when it has none.
    // Played like a person's move, so the file is saved and undo takes it back. When it
    // cannot be saved the computer waits (GamePlayers::halt) until told to go on.
    void playChosen(const std::optional<game::Move>& move);
    // Against the computer, undo and redo go as far as the next position where a person is
    // to move (GamePlayers); between people, one turn.
    bool undo();
    bool redo();
    bool canUndo() const { return record_ && players_.turnsToUndo(*record_) > 0; }
    bool canRedo() const { return record_ && players_.turnsToRedo(*record_) > 0; }

    // Who plays each side, kept in the game's file, and what the window works on now:
    // nothing while an earlier position is shown in place of the computer's turn.
    const GamePlayers& players() const { return players_; }
    GamePlayers& players() { return players_; }
    // Another player for a side, saved with the game; the seats of a new game are set before it.
    void setSeat(int player, Seat seat);
    GameWork work() const;
    // Shows the position after the first n turns read-only, until returnToCurrent.
    void viewTurn(std::size_t n);
    void returnToCurrent();

private:
    // Saves the record in place of the file, as the class comment says.
    void store(const game::GameRecord& record, const std::string& file);
    void fileSettled();
    // Saves the changed record to the file, and only then makes it the game's; pause: as undo
    // pauses a game between two computers.
    void commit(game::GameRecord changed, const std::string& file, bool pause = false);
    // A new game's record with the seats chosen for it.
    game::GameRecord withSeats(game::GameRecord record) const;
    void list();

    lexicon::Lexicon& dictionary_;
    GamePlayers players_;
    std::optional<game::GameRecord> record_;
    std::string file_;
    // The bytes of file_ as this program last read or saved them; nothing: no file was there.
    std::optional<std::string> seen_;
    bool changedElsewhere_ = false;
    std::string saveFailure_;
    std::vector<game::Move> moves_;
    std::optional<std::size_t> viewing_;
};
