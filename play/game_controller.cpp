#include "play/game_controller.h"

#include <algorithm>
#include <type_traits>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "platform/cp1251.h"

namespace {

std::string utf8(const std::string& cp1251Text) { return cp1251::toUtf8(cp1251Text); }

std::vector<int> cellsOf(const game::Path& path) {
    std::vector<int> cells;
    for (int i = 0; i < path.size(); ++i) cells.push_back(path[i]);
    return cells;
}

}  // namespace

GameController::GameController(std::function<void()> wake)
    : session_(dictionary_), thinking_(session_, *this, wake), review_(wake, [this] {
          if (view_ != nullptr) view_->showReview(reviewScreen());
      }) {}

// The look-ahead goes first, while the session it reads is still there.
GameController::~GameController() {
    thinking_.cancel();
    review_.stop();
}

template <class Change>
decltype(auto) GameController::change(Change&& run) {
    thinking_.cancel();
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
    listed_.clear();
    if (session_.isOpen() && !session_.viewing())
        for (std::size_t i = 0; i < session_.moves().size(); ++i)
            if (entry_.keeps(session_.moves()[i])) listed_.push_back(i);
    if (selected_ && *selected_ >= listed_.size()) selected_.reset();
}

bool GameController::takesMoves() const {
    return session_.isOpen() && !session_.viewing() && !session_.record().current().isOver() &&
           session_.work() != GameWork::Computer;
}

void GameController::refreshWork() {
    thinking_.refresh(shown_);
    showWork();
}

void GameController::showGame() {
    if (view_ != nullptr) view_->showGame(screen());
}

void GameController::showBoard() {
    if (view_ != nullptr) view_->showBoard(screen());
}

void GameController::showWork() {
    if (view_ != nullptr) view_->showWork(screen());
}

void GameController::open(const std::string& file) {
    review_.stop();
    change([&] { session_.open(file); });
}

void GameController::saveAs(const std::string& file) {
    session_.saveAs(file);
    showGame();
}

std::string GameController::newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                                    const std::optional<std::array<Seat, game::kPlayers>>& seats,
                                    const std::string& file) {
    review_.stop();
    return change([&] {
        const GamePlayers before = session_.players();
        if (seats)
            for (int p = 0; p < game::kPlayers; ++p) session_.players().setSeat(p, (*seats)[static_cast<std::size_t>(p)]);
        std::string problem;
        try {
            problem = session_.newGame(startWord, names, file);
        } catch (...) {
            session_.players() = before;
            throw;
        }
        if (!problem.empty()) session_.players() = before;
        return problem;
    });
}

StartCheck GameController::checkStart(std::string_view startWord, const std::array<std::string, game::kPlayers>& names) {
    const std::optional<std::string> word = game::startWordOf(startWord);
    if (!word) return {StartCheck::Kind::NotFiveLetters, {}};
    if (auto problem = game::namesProblem(names); !problem.empty()) return {StartCheck::Kind::BadNames, problem};
    if (game::wordNumber(session_.wordIndex(), *word) == game::kNoWord) return {StartCheck::Kind::NotInDictionary, {}};
    return {};
}

std::string GameController::recordGrid(const game::Grid& grid, std::string_view playedWords,
                                       const std::array<std::string, game::kPlayers>& names,
                                       const std::array<Seat, game::kPlayers>& seats, const std::string& file) {
    review_.stop();
    return change([&] {
        const GamePlayers before = session_.players();
        for (int p = 0; p < game::kPlayers; ++p) session_.players().setSeat(p, seats[static_cast<std::size_t>(p)]);
        std::string problem;
        try {
            problem = session_.startFromGrid(grid, playedWords, names, file);
        } catch (...) {
            session_.players() = before;
            throw;
        }
        if (!problem.empty()) session_.players() = before;
        return problem;
    });
}

void GameController::select(std::optional<std::size_t> row) {
    if (row && *row >= listed_.size()) row.reset();
    if (row == selected_) return;
    selected_ = row;
    showBoard();
}

void GameController::selectBest() {
    if (session_.work() != GameWork::Values) return;
    std::vector<game::Move> listed;
    for (std::size_t i : listed_) listed.push_back(session_.moves()[i]);
    const std::vector<ListedValue> values = valuesOfListed(listed, thinking_.ranked());
    const auto best = std::find_if(values.begin(), values.end(), [](const ListedValue& v) { return v.best; });
    if (best != values.end()) select(static_cast<std::size_t>(best - values.begin()));
}

void GameController::playRow(std::size_t row) {
    if (!takesMoves() || row >= listed_.size()) return;
    const game::Move move = session_.moves()[listed_[row]];
    change([&] { session_.play(move); });
}

void GameController::confirm() {
    if (selected_) playRow(*selected_);
}

WordOutcome GameController::play(const game::CheckedMove& checked) {
    if (!checked.move) return {WordOutcome::Kind::NotAMove, checked.error, {}};
    const std::string word = utf8(game::markedWord(session_.record().current().grid(), *checked.move));
    if (checked.move->word == game::kNoWord) {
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
    for (std::size_t row = 0; row < listed_.size(); ++row) {
        if (game::wordOf(grid, session_.moves()[listed_[row]]) != upper) continue;
        const std::string word = utf8(game::markedWord(grid, session_.moves()[listed_[row]]));
        playRow(row);
        return {WordOutcome::Kind::Played, {}, word};
    }
    if (!entry_.chosenCell() || entry_.letter() == 0)
        return {WordOutcome::Kind::NotAMove, "choose the new letter's cell and type its letter first", {}};
    const game::Cell cell = game::cellAt(*entry_.chosenCell());
    game::CheckedMove checked{std::nullopt, game::quoted(text, " has no letter ") + utf8(std::string(1, entry_.letter()))};
    for (std::size_t at = 0; at < upper.size(); ++at) {
        if (upper[at] != entry_.letter()) continue;
        std::string marked = upper;
        marked[at] = cp1251::toLower(marked[at]);
        checked = game::parseTurn(session_.record().current(), utf8(marked) + " " + game::cellText(cell),
                                  &session_.wordIndex());
        if (checked.move) break;
    }
    return play(checked);
}

void GameController::playUnlisted() {
    if (!unlisted_ || !takesMoves()) return;
    const game::Move move = *unlisted_;
    change([&] { session_.play(move); });
}

void GameController::dropUnlisted() { unlisted_.reset(); }

void GameController::press(int cell) {
    if (!takesMoves()) return;
    const game::Grid& grid = session_.record().current().grid();
    if (entry_.letter() != 0 && entry_.beginTrace(grid, cell)) return showBoard();
    if (!entry_.click(grid, cell)) return;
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
    if (!entry_.chosenCell() && entry_.trace().empty()) return false;
    entry_.reset();
    selected_.reset();
    list();
    showGame();
    return true;
}

void GameController::pass() {
    if (!takesMoves()) return;
    change([&] { session_.pass(); });
}

void GameController::undo() {
    change([&] { session_.undo(); });
}

void GameController::redo() {
    change([&] { session_.redo(); });
}

void GameController::viewTurn(std::size_t turns) {
    reviewShown_.reset();
    change([&] { session_.viewTurn(turns); });
}

void GameController::startReview() {
    if (session_.isOpen()) review_.start(session_.record(), session_.wordIndex());
}

void GameController::stopReview() {
    review_.stop();
    if (view_ != nullptr) view_->showReview(reviewScreen());
}

ReviewScreen GameController::reviewScreen() const {
    return session_.isOpen() ? review_.screen(session_.record()) : ReviewScreen{};
}

void GameController::viewReviewedTurn(std::size_t number) {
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

void GameController::cancelWork() { thinking_.cancel(); }

void GameController::valuesChanged() { showWork(); }

void GameController::thinkingChanged(int depth, const std::optional<game::Move>& best) {
    thinkingDepth_ = depth;
    thinkingBest_ = best;
    showWork();
}

// The computer's move goes the way of a person's: the session plays it and saves the file.
void GameController::chosen(const std::optional<game::Move>& move) {
    change([&] { session_.playChosen(move); });
}

BoardScreen GameController::board() const {
    BoardScreen board;
    if (!session_.isOpen()) return board;
    const game::Grid grid = session_.shownGrid();
    for (int cell = 0; cell < game::kCells; ++cell)
        if (game::isLetter(grid.at(cell))) board.letters[static_cast<std::size_t>(cell)] = utf8(std::string(1, grid.at(cell)));
    // The last move of the position shown: the turn before it, if that was no pass.
    const game::GameRecord& record = session_.record();
    const std::size_t turns = session_.viewing().value_or(record.played());
    if (turns > 0)
        if (const game::Turn& turn = record.turns()[turns - 1]; turn.move) {
            board.lastPath = cellsOf(turn.move->path);
            board.lastNew = turn.move->cell;
        }
    if (selected_ && !session_.viewing()) {
        const game::Move& move = session_.moves()[listed_[*selected_]];
        board.candidatePath = cellsOf(move.path);
        board.candidateNew = move.cell;
        board.candidateLetter = utf8(std::string(1, move.letter));
    }
    if (reviewShown_ && session_.viewing() == reviewShown_) {
        const game::Turn& turn = record.turns()[*reviewShown_];
        const game::Grid before = record.positionAfter(*reviewShown_).grid();
        if (turn.move) board.reviewPlayed = drawnMove(before, *turn.move);
        if (const analysis::TurnReview* review = review_.reviewOf(record, *reviewShown_); review && review->values.best)
            board.reviewBest = drawnMove(before, *review->values.best);
    }
    board.takesMoves = takesMoves();
    if (board.takesMoves) {
        board.trace = entry_.trace();
        board.chosen = entry_.chosenCell();
        if (entry_.letter() != 0) board.chosenLetter = utf8(std::string(1, entry_.letter()));
        board.cursor = entry_.cursor();
    }
    return board;
}

GameScreen GameController::screen() const {
    GameScreen screen;
    if (!session_.isOpen()) return screen;
    const game::GameRecord& record = session_.record();
    const game::Position& position = record.current();
    const bool over = position.isOver();
    screen.open = true;
    screen.fileName = session_.fileName();
    for (int p = 0; p < game::kPlayers; ++p)
        screen.players[static_cast<std::size_t>(p)] = {record.names()[static_cast<std::size_t>(p)], position.score(p),
                                                        !over && position.toMove() == p, session_.players().seat(p)};
    const game::GameResult result = game::resultOf(position);
    screen.standing = {record.played() + 1, over, result.winner, result.margin};

    const GameWork work = shown_ ? session_.work() : GameWork::Nothing;
    std::vector<game::Move> listed;
    for (std::size_t i : listed_) listed.push_back(session_.moves()[i]);
    std::vector<ListedValue> values(listed.size());
    if (work == GameWork::Values) values = valuesOfListed(listed, thinking_.ranked());
    for (std::size_t i = 0; i < listed.size(); ++i)
        screen.moves.push_back({utf8(game::markedWord(position.grid(), listed[i])), listed[i].length(),
                                game::cellText(listed[i].where()), values[i]});
    screen.selected = selected_;
    record.forEachTurn([&](const game::Turn& turn, const game::Position& before) {
        RecordRow row{screen.record.size() + 1, record.names()[static_cast<std::size_t>(before.toMove())], {}, 0};
        if (turn.move) {
            row.word = utf8(game::markedWord(before.grid(), *turn.move));
            row.score = turn.move->length();
        }
        screen.record.push_back(row);
    });

    screen.viewing = session_.viewing();
    Notice& notice = screen.notice;
    if (session_.viewing()) {
        notice.kind = Notice::Kind::Viewing;
        notice.turn = *session_.viewing();
    } else if (entry_.chosenCell() && takesMoves()) {
        notice.kind = entry_.letter() == 0 ? Notice::Kind::ChooseLetter : Notice::Kind::ThroughCell;
        notice.cell = game::cellText(game::cellAt(*entry_.chosenCell()));
        if (entry_.letter() != 0) notice.letter = utf8(std::string(1, entry_.letter()));
        notice.count = listed_.size();
    } else if (!over) {
        notice.kind = Notice::Kind::LegalMoves;
        notice.count = session_.moves().size();
    }
    screen.board = board();
    screen.offerReturn = session_.viewing().has_value();

    WorkLine& line = screen.work;
    if (work == GameWork::Values) {
        line.kind = thinking_.exact()       ? WorkLine::Kind::Exact
                    : thinking_.depth() > 0 ? WorkLine::Kind::Depth
                    : thinking_.running()   ? WorkLine::Kind::Searching
                                            : WorkLine::Kind::None;
        line.depth = thinking_.depth();
        if (session_.players().paused() && !over) line.button = WorkLine::Button::GoOn;
    } else if (work == GameWork::Computer) {
        line.kind = WorkLine::Kind::Thinking;
        line.depth = thinkingDepth_;
        line.player = record.names()[static_cast<std::size_t>(position.toMove())];
        if (thinkingBest_) line.best = utf8(game::markedWord(position.grid(), *thinkingBest_));
        line.button = WorkLine::Button::Stop;
    }

    const bool viewing = session_.viewing().has_value();
    const bool computer = session_.work() == GameWork::Computer;
    screen.enabled = {!viewing && !computer, !viewing && !over && !computer, !viewing && !over && !computer,
                      !computer, session_.canUndo(), session_.canRedo()};
    return screen;
}
