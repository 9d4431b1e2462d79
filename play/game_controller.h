#pragma once
// The game in the windows, without the windows: it owns the game's dictionary, the session
// with its record and file, who plays each side, the move being entered on the board, and
// the look-ahead that runs beside them. Every command that changes the game goes through it
// in one way: the computer's thinking ends first, the session makes the change (saved before
// it is made), and the work the game then needs starts again. The window is handed a plain
// picture of the game (GameScreen) to draw and reports what the player does.
//
// It also keeps the game's clock, when its rules have one (the turn of a player who runs out
// of time is a pass, and the computer thinks within the time), and the player's own words
// (own_words.h): a word the dictionary lacks accepted as it is played, a listed word struck.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/house_rules.h"
#include "lexicon/lexicon.h"
#include "play/game_review.h"
#include "play/game_screen.h"
#include "play/game_session.h"
#include "play/game_thinking.h"
#include "play/move_clock.h"
#include "play/move_entry.h"
#include "play/own_words.h"

class GameController : private GameThinking::Listener {
public:
    // wake is called from the look-ahead's thread to have deliver() called on this one soon;
    // now is the clock's time source (the steady clock without one).
    explicit GameController(std::function<void()> wake, MoveClock::Source now = {});
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    void setView(GameScreenView* view) { view_ = view; }
    const GameSession& session() const { return session_; }
    GameSession& session() { return session_; }
    GameThinking& thinking() { return thinking_; }
    // The game as the window shows it now.
    GameScreen screen() const;

    // The game of a file; a file that does not read raises its "FILE:LINE: what is wrong",
    // with the game open before kept.
    void open(const std::string& file);
    // Saves the game to another file, which every change then goes to; whatever stands there
    // is replaced (the window asks first). The way out when the game's file cannot be saved,
    // or holds another program's game.
    void saveAs(const std::string& file);

    // A change that cannot be saved raises its reason (RunTimeError, naming the file) and
    // leaves the game as it was; screen().saveFailure says it until a change is saved. When
    // another program saved a game to the file since this one read it, the change raises
    // game::GameFileChanged and screen().fileChangedElsewhere is set: the window offers
    // reload() (the file's game, in place of this one) and Save As (this game, elsewhere).
    //
    // Looks whether another program changed the game's file (when the window is activated,
    // say): sets or clears fileChangedElsewhere, and shows the picture anew when it changes.
    bool checkFile();
    // Opens the game's file again, with the game another program saved there; raises the
    // file's fault when it does not read, the game kept.
    void reload();
    // A new game under its rules saved to its file, or one recorded from a grid as it stands;
    // the reason when it cannot be. Seats, where given, say who plays each side from now on.
    Reason newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                        const std::optional<std::array<Seat, game::kPlayers>>& seats, const std::string& file,
                        const game::Rules& rules = {});
    // Whether a new game could start from this word (UTF-8) with these names.
    StartCheck checkStart(std::string_view startWord, const std::array<std::string, game::kPlayers>& names);
    Reason recordGrid(const game::Grid& grid, std::string_view playedWords,
                           const std::array<std::string, game::kPlayers>& names,
                           const std::array<Seat, game::kPlayers>& seats, const std::string& file,
                           const game::Rules& rules = {});

    // The list: a row selected is shown on the board; a row played is the player's move.
    void select(std::optional<std::size_t> row);
    // The row whose move the look-ahead values most, once it has values.
    void selectBest();
    void playRow(std::size_t row);
    // A word typed in the filter box: a listed word is played; another goes through the cell
    // chosen with its letter, and the dictionary's lack of it is confirmed first.
    WordOutcome enterWord(std::string_view utf8);
    // The word the player confirmed although the dictionary lacks it, accepted into their own
    // words at the same time when they ask; or the one given up.
    void playUnlisted(bool acceptWord = false);
    void dropUnlisted();

    // The player's own words. A listed row's word struck: never offered again.
    void strikeRow(std::size_t row);
    // Both lists, for the player to look through.
    OwnWordsScreen ownWords() const;
    // A word (UTF-8, either case) out of either list: an accepted word leaves the dictionary,
    // a struck one comes back.
    void takeBackOwnWord(std::string_view utf8);
    // The word files put in step with the own words, should they have been made anew since:
    // once when the window starts.
    void applyOwnWords();
    // Whether the list offers the rude words; off at the start, the window keeps the choice.
    void showRude(bool shown);
    bool rudeShown() const { return session_.rudeShown(); }

    // The window's timer, several times a second: once the clock of the player to move has
    // run out, the turn is a pass. Whether it was.
    bool tick();
    // Seconds left for the player to move; nothing without a clock.
    std::optional<double> clockLeft() const { return clock_.left(); }

    // The board: a press on a cell chooses it or begins a trace, the pointer moving onto a cell
    // extends the trace, the release plays the word traced.
    void press(int cell);
    void enter(int cell);
    WordOutcome release();
    void typeLetter(char letter);
    void moveCursor(int rows, int columns);
    void erase();
    // Enter on the board: the row selected is played.
    void confirm();
    // Esc: the computer stops thinking, or the move being entered is given up. Whether it did
    // anything.
    bool escape();

    // The person to move passes; nothing while the computer is to move.
    void pass();
    void undo();
    void redo();
    void viewTurn(std::size_t turns);
    void returnToCurrent();
    void setSeat(int player, Seat seat);
    // Stop: the computer plays its best move so far; a paused game goes on.
    void stopOrGoOn();
    // The game is shown, or hidden: the look-ahead works only while it is shown.
    void setShown(bool shown);
    // Ends the computer's thinking without its move and holds the clock: before a dialog, or
    // at the end; and starts again the work the game needs and the clock, after the dialog.
    void cancelWork();
    void refreshWork();
    // The computer is to move: the person's moves wait.
    bool boardWaits() const { return session_.work() == GameWork::Computer; }

    // The review of the game open, in the background: started or taken up again on the turns
    // left, stopped at once, and what it found so far.
    GameReview& review() { return review_; }
    void startReview();
    void stopReview();
    ReviewScreen reviewScreen() const;
    // Shows the position a turn (from 1) was played in, read-only, with the move played and,
    // once reviewed, the best move drawn on the board.
    void viewReviewedTurn(std::size_t number);

    // On this thread: what the look-ahead and the review have found.
    void deliver() {
        thinking_.deliver();
        review_.deliver();
    }

private:
    // Runs a change of the game: the thinking ends first, the entry starts anew, and the work
    // starts again after, however the change ends.
    template <class Change>
    decltype(auto) change(Change&& run);
    template <class Start>
    Reason withSeats(const std::optional<std::array<Seat, game::kPlayers>>& seats, Start&& start);
    // The rows of the list: the legal moves the entry keeps.
    void list();
    bool takesMoves() const;
    WordOutcome play(const game::CheckedMove& checked);
    void showGame();
    void showBoard();
    void showWork();
    BoardScreen board() const;
    // The moves listed anew after the words changed, the entry kept.
    void wordsChanged();
    // The clock for the position as it now stands: started anew for a new one, held while the
    // game is hidden or paused, off without a clock or once the game is over.
    void keepClock();

    // The thinking's listener.
    void valuesChanged() override;
    void thinkingChanged(int depth, const std::optional<game::Move>& best) override;
    void chosen(const std::optional<game::Move>& move) override;

    lexicon::Lexicon dictionary_{std::string(lexicon::kDictionaryFile)};
    GameSession session_;
    GameThinking thinking_;
    GameReview review_;
    std::optional<std::size_t> reviewShown_;  // the turn whose position is shown with its review
    MoveEntry entry_;
    OwnWords ownWords_;
    MoveClock clock_;
    game::Position clockFor_;  // the position the clock runs for
    GameScreenView* view_ = nullptr;
    bool shown_ = false;
    std::vector<std::size_t> listed_;     // the rows of the list, as numbers of the session's moves
    std::optional<std::size_t> selected_;  // a row of the list
    std::optional<game::Move> unlisted_;   // a move the dictionary lacks, waiting for the player's word
    // The computer's thinking as last reported.
    int thinkingDepth_ = 0;
    std::optional<game::Move> thinkingBest_;
};
