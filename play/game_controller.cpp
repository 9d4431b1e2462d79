/*
 * Drives the game for the window. Commands that only change the move being entered redraw the
 * board or the list. Commands that change the game go through change(), which cancels the
 * look-ahead and runs the session's change. When that change succeeds, change() clears the entry,
 * the selection and the unlisted move; either way it rebuilds the list, redraws, and restarts the
 * work and the clock. listed_ maps list rows to indices into session_.moves(), so a row number
 * holds only until the next list(). Look-ahead results come in through the Listener overrides.
 */
#include "play/game_controller.h"

#include <algorithm>
#include <type_traits>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "platform/cp1251.h"

namespace {

std::string utf8(const std::string& cp1251Text) { return cp1251::toUtf8(cp1251Text); }

}  // namespace

// Members are built in declaration order: dictionary_ first, then session_ over it, then
// thinking_, which reads session_.
GameController::GameController(std::function<void()> wake, MoveClock::Source now)
    : session_(dictionary_),
      thinking_(session_, *this, wake),
      review_(wake, [this] {
          if (view_ != nullptr) view_->showReview(reviewScreen());
      }),
      clock_(std::move(now)) {}

// The look-ahead goes first, while the session it reads is still there.
GameController::~GameController() {
    thinking_.cancel();
    review_.stop();
}

template <class Change>
decltype(auto) GameController::change(Change&& run) {
    thinking_.cancel();
    // Refresh's destructor runs on a normal return and on an exception alike, so the list and
    // picture follow whatever state the session is left in.
    struct Refresh {
        GameController& controller;
        ~Refresh() {
            controller.list();
            controller.showGame();
            controller.refreshWork();
        }
    } refresh{*this};
    // A change that fails leaves the move being entered, for the player to try again.
    auto newPosition = [this] {
        entry_.reset();
        selected_.reset();
        unlisted_.reset();
    };
    // Session calls that return void and calls that return a Reason (new games) share this path;
    // the result is returned after newPosition runs.
    if constexpr (std::is_void_v<decltype(run())>) {
        run();
        newPosition();
    } else {
        auto result = run();
        newPosition();
        return result;
    }
}

void GameController::list() {
    // The list is empty while no game is open or while a past turn is being viewed.
    listed_.clear();
    if (session_.isOpen() && !session_.viewing())
        for (std::size_t i = 0; i < session_.moves().size(); ++i)
            if (entry_.keeps(session_.moves()[i])) listed_.push_back(i);
    // A selection past the end of the rebuilt list is dropped, such as row 4 when only 3 rows
    // remain.
    if (selected_ && *selected_ >= listed_.size()) selected_.reset();
}

bool GameController::takesMoves() const {
    return session_.isOpen() && !session_.viewing() && !session_.record().current().isOver() &&
           session_.work() != GameWork::Computer;
}

void GameController::refreshWork() {
    keepClock();
    // This runs after keepClock(), so the cap comes from the clock as it stands for this position.
    thinking_.capComputerSeconds(clock_.thinkingTime());
    thinking_.refresh(shown_);
    showWork();
}

void GameController::keepClock() {
    const std::optional<int> limit = session_.isOpen() ? session_.rules().clockSeconds : std::nullopt;
    if (!limit || session_.record().current().isOver()) return clock_.stop();
    const game::Position& now = session_.record().current();
    // The clock restarts only for a new position. A refresh in the same position, such as after
    // words change, lets the time keep running down.
    if (!clock_.on() || now != clockFor_) {
        clock_.start(limit);
        clockFor_ = now;
    }
    // The clock runs only while the game is shown and the players are not paused.
    if (shown_ && !session_.players().paused())
        clock_.resume();
    else
        clock_.pause();
}

bool GameController::tick() {
    // timeUp() runs inside change(), so the picture, the list and the clock follow the pass.
    if (!session_.isOpen() || !clock_.expired()) return false;
    change([&] { session_.timeUp(); });
    return true;
}

void GameController::showGame() {
    if (view_ == nullptr) return;
    view_->showGame(screen());
    view_->showReview(reviewScreen());  // a turn more or fewer to review
}

void GameController::showBoard() {
    if (view_ != nullptr) view_->showBoard(screen());
}

void GameController::showWork() {
    if (view_ != nullptr) view_->showWork(screen());
}

void GameController::open(const std::string& file) {
    // The review is stopped before the session's record is replaced.
    review_.stop();
    change([&] { session_.open(file); });
}

void GameController::saveAs(const std::string& file) {
    // Saving changes nothing in the game, so change() is not used. On failure only the work part
    // is redrawn before the error goes on.
    try {
        session_.saveAs(file);
    } catch (...) {
        showWork();
        throw;
    }
    showGame();
}

bool GameController::checkFile() {
    // Comparing before and after redraws only when the flag actually changes.
    const bool before = session_.fileChangedElsewhere();
    const bool now = session_.checkFile();
    if (now != before) showWork();
    return now;
}

void GameController::reload() {
    review_.stop();
    change([&] { session_.reload(); });
}

// The seats go with the new game: a game that cannot be started, or saved, keeps the old ones.
template <class Start>
Reason GameController::withSeats(const std::optional<std::array<Seat, game::kPlayers>>& seats, Start&& start) {
    review_.stop();  // of the game before
    // This copy is what gets restored when the start fails, whether by a Reason or by an
    // exception.
    const GamePlayers before = session_.players();
    if (seats)
        for (int p = 0; p < game::kPlayers; ++p) session_.players().setSeat(p, (*seats)[static_cast<std::size_t>(p)]);
    try {
        Reason problem = start();
        if (!problem.empty()) session_.players() = before;
        return problem;
    } catch (...) {
        session_.players() = before;
        throw;
    }
}

Reason GameController::newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                               const std::optional<std::array<Seat, game::kPlayers>>& seats, const std::string& file,
                               const game::Rules& rules) {
    // withSeats runs inside change(), so the thinking ends before the seats change, and its Reason
    // comes back through change().
    return change([&] { return withSeats(seats, [&] { return session_.newGame(startWord, names, file, rules); }); });
}

StartCheck GameController::checkStart(std::string_view startWord, const std::array<std::string, game::kPlayers>& names) {
    const std::optional<std::string> word = game::startWordOf(startWord);
    // The checks run in order, and the first one that fails is returned.
    if (!word) return {StartCheck::Kind::NotFiveLetters, {}};
    if (auto problem = game::namesProblem(names); !problem.empty()) return {StartCheck::Kind::BadNames, problem};
    if (game::wordNumber(dictionary_.index(), *word) == game::kNoWord) return {StartCheck::Kind::NotInDictionary, {}};
    return {};
}

Reason GameController::recordGrid(const game::Grid& grid, std::string_view playedWords,
                                  const std::array<std::string, game::kPlayers>& names,
                                  const std::array<Seat, game::kPlayers>& seats, const std::string& file,
                                  const game::Rules& rules) {
    return change([&] {
        return withSeats(seats, [&] { return session_.startFromGrid(grid, playedWords, names, file, rules); });
    });
}

void GameController::select(std::optional<std::size_t> row) {
    // A row out of range counts as no selection.
    if (row && *row >= listed_.size()) row.reset();
    if (row == selected_) return;
    selected_ = row;
    showBoard();
}

void GameController::selectBest() {
    if (session_.work() != GameWork::Values) return;
    std::vector<game::Move> listed;
    // The values are built over the listed moves in list order, so an index into values is a list
    // row.
    for (std::size_t i : listed_) listed.push_back(session_.moves()[i]);
    const std::vector<ListedValue> values = valuesOfListed(listed, thinking_.ranked());
    const auto best = std::find_if(values.begin(), values.end(), [](const ListedValue& v) { return v.best; });
    if (best != values.end()) select(static_cast<std::size_t>(best - values.begin()));
}

void GameController::playRow(std::size_t row) {
    if (!takesMoves() || row >= listed_.size()) return;
    // The move is copied out because change() rebuilds listed_.
    const game::Move move = session_.moves()[listed_[row]];
    change([&] { session_.play(move); });
}

void GameController::confirm() {
    if (selected_) playRow(*selected_);
}

WordOutcome GameController::play(const game::CheckedMove& checked) {
    if (!checked.move) return {WordOutcome::Kind::NotAMove, checked.error, {}};
    // The word is built from the grid as it stands before the move.
    const std::string word = utf8(game::markedWord(session_.record().current().grid(), *checked.move));
    if (checked.move->word == game::kNoWord) {
        // A move whose word the dictionary lacks is not played; it waits in unlisted_ for
        // playUnlisted() or dropUnlisted().
        unlisted_ = checked.move;
        return {WordOutcome::Kind::NotInDictionary, {}, word};
    }
    change([&] { session_.play(*checked.move); });
    return {WordOutcome::Kind::Played, {}, word};
}

WordOutcome GameController::enterWord(std::string_view text) {
    if (!takesMoves()) return {};
    const std::string upper = cp1251::toUpper(cp1251::fromUtf8(text));
    if (upper.empty()) return {};
    const game::Grid& grid = session_.record().current().grid();
    // A typed word that matches a listed row, both in upper-case CP1251, plays that row directly.
    for (std::size_t row = 0; row < listed_.size(); ++row) {
        if (game::wordOf(grid, session_.moves()[listed_[row]]) != upper) continue;
        const std::string word = utf8(game::markedWord(grid, session_.moves()[listed_[row]]));
        playRow(row);
        return {WordOutcome::Kind::Played, {}, word};
    }
    // A letter of 0 means none has been typed.
    if (!entry_.chosenCell() || entry_.letter() == 0)
        return {WordOutcome::Kind::NotAMove, Reason("choose the new letter's cell and type its letter first"), {}};
    const game::Cell cell = game::cellAt(*entry_.chosenCell());
    // This error stands when the typed word does not contain the entry's letter at all.
    game::CheckedMove checked{std::nullopt, game::quoted(text, " has no letter %2", {utf8(std::string(1, entry_.letter()))})};
    // Each place where the word has the entry's letter is tried, lower-cased and given the chosen
    // cell. The first parse that yields a move wins; otherwise the last error remains. For ABA
    // with letter A, positions 0 and 2 are tried.
    for (std::size_t at = 0; at < upper.size(); ++at) {
        if (upper[at] != entry_.letter()) continue;
        std::string marked = upper;
        marked[at] = cp1251::toLower(marked[at]);
        checked = game::parseTurn(session_.record().current(), utf8(marked) + " " + game::cellText(cell),
                                  &session_.ruledIndex(), session_.rules());
        if (checked.move) break;
    }
    return play(checked);
}

void GameController::playUnlisted(bool acceptWord) {
    if (!unlisted_ || !takesMoves()) return;
    const game::Move move = *unlisted_;
    // The word is taken from the grid before the move changes it.
    const std::string word = game::wordOf(session_.record().current().grid(), move);
    change([&] {
        if (acceptWord) ownWords_.accept(word);
        session_.play(move);
    });
}

void GameController::dropUnlisted() { unlisted_.reset(); }

void GameController::press(int cell) {
    if (!takesMoves()) return;
    const game::Grid& grid = session_.record().current().grid();
    // With a letter typed, a press may begin a trace, and only the board needs redrawing.
    if (entry_.letter() != 0 && entry_.beginTrace(grid, cell)) return showBoard();
    if (!entry_.click(grid, cell)) return;
    // The entry changed, so the old row numbers no longer hold.
    selected_.reset();
    list();
    showGame();
}

void GameController::enter(int cell) {
    if (takesMoves() && entry_.extendTrace(session_.record().current().grid(), cell)) showBoard();
}

WordOutcome GameController::release() {
    if (!takesMoves()) return {};
    const std::optional<TracedWord> traced = entry_.endTrace(session_.record().current().grid());
    // The board is redrawn even without a word, which clears the trace.
    showBoard();
    if (!traced) return {};
    return play(session_.check(traced->marked, traced->cell, traced->path));
}

void GameController::typeLetter(char letter) {
    if (!takesMoves() || !entry_.type(session_.record().current().grid(), letter)) return;
    list();
    // The keyboard's move: the first of the moves the letter makes is the one Enter plays.
    selected_ = listed_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    showGame();
}

void GameController::moveCursor(int rows, int columns) {
    if (takesMoves() && entry_.moveCursor(rows, columns)) showBoard();
}

void GameController::erase() {
    if (!takesMoves() || !entry_.erase()) return;
    selected_.reset();
    list();
    showGame();
}

bool GameController::escape() {
    if (thinking_.thinking()) {
        stopOrGoOn();
        return true;
    }
    // With nothing being entered, this returns false to report that Esc did nothing.
    if (!entry_.chosenCell() && entry_.trace().empty()) return false;
    entry_.reset();
    selected_.reset();
    list();
    showGame();
    return true;
}

void GameController::pass() {
    if (!takesMoves() || !session_.passAllowed()) return;
    change([&] { session_.pass(); });
}

void GameController::wordsChanged() {
    // The thinking is cancelled before relist() changes the moves it reads.
    thinking_.cancel();
    session_.relist();
    selected_.reset();
    list();
    showGame();
    refreshWork();
}

void GameController::strikeRow(std::size_t row) {
    if (!takesMoves() || row >= listed_.size()) return;
    ownWords_.strike(game::wordOf(session_.record().current().grid(), session_.moves()[listed_[row]]));
    wordsChanged();
}

OwnWordsScreen GameController::ownWords() const {
    const OwnWordLists lists = ownWords_.lists();
    auto shown = [](const std::vector<std::string>& words) {
        std::vector<std::string> texts;
        for (std::string word : words) {
            // Own words are shown in lower case, converted to UTF-8.
            std::transform(word.begin(), word.end(), word.begin(), cp1251::toLower);
            texts.push_back(utf8(word));
        }
        return texts;
    };
    return {shown(lists.accepted), shown(lists.struck)};
}

void GameController::takeBackOwnWord(std::string_view text) {
    // The word is turned to upper-case CP1251, the same form enterWord uses.
    ownWords_.takeBack(cp1251::toUpper(cp1251::fromUtf8(text)));
    wordsChanged();
}

void GameController::applyOwnWords() {
    // The moves are relisted only when apply() reports a change.
    if (ownWords_.apply()) wordsChanged();
}

void GameController::showRude(bool shown) {
    session_.showRude(shown);
    wordsChanged();
}

void GameController::undo() {
    change([&] { session_.undo(); });
}

void GameController::redo() {
    change([&] { session_.redo(); });
}

void GameController::viewTurn(std::size_t turns) {
    // Viewing a turn this way is not a reviewed turn, so reviewShown_ is cleared.
    reviewShown_.reset();
    change([&] { session_.viewTurn(turns); });
}

void GameController::startReview() {
    if (session_.isOpen()) review_.start(session_.record(), session_.ruledIndex());
}

void GameController::stopReview() {
    review_.stop();
    if (view_ != nullptr) view_->showReview(reviewScreen());
}

ReviewScreen GameController::reviewScreen() const {
    return session_.isOpen() ? review_.screen(session_.record()) : ReviewScreen{};
}

void GameController::viewReviewedTurn(std::size_t number) {
    // Turns count from 1: 0 or a turn past the last played is ignored, and turn 3 views index 2.
    if (!session_.isOpen() || number == 0 || number > session_.record().played()) return;
    reviewShown_ = number - 1;
    change([&] { session_.viewTurn(number - 1); });
}

void GameController::returnToCurrent() {
    change([&] { session_.returnToCurrent(); });
}

void GameController::setSeat(int player, Seat seat) {
    change([&] { session_.setSeat(player, seat); });
}

void GameController::stopOrGoOn() {
    thinking_.stopOrGoOn(shown_);
    showWork();
}

void GameController::setShown(bool shown) {
    shown_ = shown;
    refreshWork();
}

void GameController::cancelWork() {
    thinking_.cancel();
    // The clock is paused, not stopped, so refreshWork() resumes it with its time left.
    clock_.pause();
}

void GameController::valuesChanged() { showWork(); }

void GameController::thinkingChanged(int depth, const std::optional<game::Move>& best) {
    // These are kept for the picture; showWork() draws them.
    thinkingDepth_ = depth;
    thinkingBest_ = best;
    showWork();
}

// The computer's move goes the way of a person's: the session plays it and saves the file.
// One that cannot be saved leaves the computer waiting (its Go on tries again), and the
// reason goes up to the window.
void GameController::chosen(const std::optional<game::Move>& move) {
    change([&] { session_.playChosen(move); });
}
