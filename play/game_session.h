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
//
// The game's rules decide which words it is played with (GameWords): the list, the checks and
// the computer read the dictionary's words of the game's minimum length or more; the list
// and the computer leave out the rude words, unless the player shows them in the list.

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
#include "play/game_words.h"

class GameSession {
public:
    explicit GameSession(lexicon::Lexicon& dictionary) : dictionary_(dictionary), words_(dictionary) {}

    bool isOpen() const { return record_.has_value(); }
    const game::GameRecord& record() const { return *record_; }
    const std::string& fileName() const { return file_; }

    // Opens a game file; a file that does not read raises its "FILE:LINE: what is wrong"
    // and leaves everything as it was. Every change is then saved to that file.
    void open(const std::string& file);
    // A new game from a five-letter word (UTF-8, either case) under the rules given, saved to
    // the file given; the reason when it cannot be.
    Reason newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                        const std::string& file, const game::Rules& rules = {});
    // A game recorded from a grid as it stands, with the words already played (UTF-8,
    // separated by blanks or commas), saved to the file given; the reason when it cannot be.
    Reason startFromGrid(const game::Grid& grid, std::string_view playedWords,
                              const std::array<std::string, game::kPlayers>& names, const std::string& file,
                              const game::Rules& rules = {});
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
    const Fault& saveFailure() const { return saveFailure_; }

    // The rules of the game open; today's without one.
    game::Rules rules() const { return record_ ? record_->rules() : game::Rules{}; }
    // The word index the moves are listed from: the game's words, less the rude ones unless
    // shown. Raises the run time's error when the dictionary file cannot be read. Made again
    // when the file changes: a copy is what may be read elsewhere.
    const lexicon::WordIndex& wordIndex();
    // The game's words, rude ones too: what a word played is checked against.
    const lexicon::WordIndex& ruledIndex() { return words_.ruled(rules().minLength); }
    // What the computer plays from: the game's words less the rude ones, unless the game
    // allows a pass only without a move and the rude ones are all that is left.
    const lexicon::WordIndex& computerIndex();
    // Whether the list offers the rude words too; off at the start.
    bool rudeShown() const { return rudeShown_; }
    void showRude(bool shown);
    // A five-letter word of the dictionary picked at random (UTF-8), or empty if none.
    std::string randomStartWord();

    // The legal moves of the position, in list order, and how many rude ones the list hides.
    const std::vector<game::Move>& moves() const { return moves_; }
    std::size_t hiddenMoves() const { return hidden_; }
    // Whether the rules let the player to move pass now.
    bool passAllowed() const { return passAllowed_; }
    // The moves listed anew: the dictionary may have changed.
    void relist();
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
    // The reason when the rules refuse a pass (a move exists, and passes are only for a
    // player without one), else empty after passing.
    Reason pass();
    // The player to move ran out of time: a pass, whatever the rules say of passes.
    void timeUp();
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
    // A new game under its rules, with the seats chosen for it, saved to its file; the reason
    // when the rules cannot stand in a game file.
    Reason begin(game::GameRecord record, const game::Rules& rules, const std::string& file);
    void list();

    lexicon::Lexicon& dictionary_;
    GameWords words_;
    bool rudeShown_ = false;
    GamePlayers players_;
    std::optional<game::GameRecord> record_;
    std::string file_;
    // The bytes of file_ as this program last read or saved them; nothing: no file was there.
    std::optional<std::string> seen_;
    bool changedElsewhere_ = false;
    Fault saveFailure_;
    std::vector<game::Move> moves_;
    std::size_t hidden_ = 0;
    bool passAllowed_ = false;
    std::optional<std::size_t> viewing_;
};
