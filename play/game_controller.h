#pragma once
// The game in the windows, without the windows: it owns the game's dictionary, the session
// with its record and file, who plays each side, and the look-ahead that runs beside them.
// Every command of the player goes through it in one way: the computer's thinking ends
// first, the session runs the command, and the work the game then needs starts again; the
// window is handed a plain picture of the game (GameScreen) to draw.
//
// The game is played on the form's board, whose keys and clicks reach the session as the
// form's move commands (boardCommands()).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/lexicon.h"
#include "play/game_screen.h"
#include "play/game_session.h"
#include "play/game_thinking.h"

class GameController : private GameView, private GameThinking::Listener {
public:
    // The finder answers the form's commands while no game is open. wake is called from the
    // look-ahead's thread to have deliver() called on this one soon.
    GameController(MoveFinder& finder, std::function<void()> wake);
    ~GameController() override;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // The form whose board the game is played on; given once, before any command.
    void attachForm(State& s) { form_ = &s; }
    void setView(GameScreenView* view) { view_ = view; }
    // What the form's keys and clicks reach: the session, or the finder while no game is open.
    MoveCommands& boardCommands() { return session_; }

    const GameSession& session() const { return session_; }
    GameSession& session() { return session_; }
    GameThinking& thinking() { return thinking_; }
    // The game as the window shows it now.
    GameScreen screen() const;

    // At start: the game file given, or else the saved game if it is unfinished. A file
    // that does not read raises its "FILE:LINE: what is wrong", with nothing opened.
    void openAtStart(const std::string& file);
    void open(const std::string& file);
    // Saves the game to another file, which every change then goes to; whatever stands there
    // is replaced (the window asks first). The way out when the game's file cannot be saved,
    // or holds another program's game.
    void saveAs(const std::string& file);

    // A change that cannot be saved raises its reason (RunTimeError, naming the file) and
    // leaves the game as it was, the board and the list included; screen().saveFailure says
    // it until a change is saved. When another program saved a game to the file since this
    // one read it, the change raises game::GameFileChanged and screen().fileChangedElsewhere
    // is set: the window offers reload() (the file's game, in place of this one) and Save As
    // (this game, elsewhere).
    //
    // Looks whether another program changed the game's file (when the window is activated,
    // say): sets or clears fileChangedElsewhere, and shows the picture anew when it changes.
    bool checkFile();
    // Opens the game's file again, with the game another program saved there; raises the
    // file's fault when it does not read, the game kept.
    void reload();
    // A new game, or one recorded from the board as it stands; the reason when it cannot be.
    // Seats, where given, say who plays each side from now on.
    std::string newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                        const std::optional<std::array<Seat, game::kPlayers>>& seats = std::nullopt);
    std::string recordBoard(std::string_view playedWords, const std::array<std::string, game::kPlayers>& names,
                            const std::array<Seat, game::kPlayers>& seats);

    void showMove(std::size_t index);
    void playMove(std::size_t index);
    // A word the dictionary lacks, through the typed cell; the reason when it is no move.
    std::string playWord(std::string_view word);
    // The person to move passes; nothing while the computer is to move.
    void pass();
    void undo();
    void redo();
    void viewTurn(std::size_t turns);
    void returnToCurrent();
    void setSeat(int player, Seat seat);
    // Stop (or Esc): the computer plays its best move so far; a paused game goes on.
    void stopOrGoOn();
    // The game is shown, or hidden: the look-ahead works only while it is shown.
    void setShown(bool shown);
    // Ends the computer's thinking without its move: before a dialog, or at the end; and
    // starts again the work the game needs, after the dialog.
    void cancelWork();
    void refreshWork();
    // The computer is to move: the person's keys and clicks on the board wait.
    bool boardWaits() const { return session_.work() == GameWork::Computer; }

    // On this thread: what the look-ahead has found.
    void deliver() { thinking_.deliver(); }

private:
    // Runs a change of the game: the thinking ends first, and the work starts again after,
    // however the change ends.
    template <class Change>
    decltype(auto) change(Change&& run);
    template <class Start>
    std::string withSeats(const std::array<Seat, game::kPlayers>& seats, Start&& start);
    void showWork();

    // The session's view.
    void gameChanged(const GameSession& session) override;
    void boardChanged(const GameSession& session) override;
    // The thinking's listener.
    void valuesChanged() override;
    void thinkingChanged(int depth, const std::optional<game::Move>& best) override;
    void chosen(const std::optional<game::Move>& move) override;

    lexicon::Lexicon dictionary_{std::string(lexicon::kDictionaryFile)};
    GameSession session_;
    GameThinking thinking_;
    State* form_ = nullptr;
    GameScreenView* view_ = nullptr;
    bool shown_ = false;
    // The computer's thinking as last reported.
    int thinkingDepth_ = 0;
    std::optional<game::Move> thinkingBest_;
};
