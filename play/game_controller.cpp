#include "play/game_controller.h"

#include "game/move_text.h"
#include "game/rules.h"
#include "platform/cp1251.h"

namespace {

std::string utf8(const std::string& cp1251Text) { return cp1251::toUtf8(cp1251Text); }

}  // namespace

GameController::GameController(MoveFinder& finder, std::function<void()> wake)
    : session_(finder, dictionary_), thinking_(session_, *this, std::move(wake)) {
    session_.setView(this);
}

// The look-ahead goes first, while the session it reads is still there.
GameController::~GameController() { thinking_.cancel(); }

template <class Change>
decltype(auto) GameController::change(Change&& run) {
    thinking_.cancel();
    struct Refresh {
        GameController& controller;
        ~Refresh() { controller.refreshWork(); }
    } refresh{*this};
    return run();
}

// The seats go with the new game: a game that cannot be started, or saved, keeps the old ones.
template <class Start>
std::string GameController::withSeats(const std::array<Seat, game::kPlayers>& seats, Start&& start) {
    const GamePlayers before = session_.players();
    for (int p = 0; p < game::kPlayers; ++p) session_.players().setSeat(p, seats[static_cast<std::size_t>(p)]);
    try {
        std::string problem = start();
        if (!problem.empty()) session_.players() = before;
        return problem;
    } catch (...) {
        session_.players() = before;
        throw;
    }
}

void GameController::refreshWork() {
    thinking_.refresh(shown_);
    showWork();
}

void GameController::showWork() {
    if (view_ != nullptr) view_->showWork(screen());
}

void GameController::openAtStart(const std::string& file) {
    change([&] {
        if (file.empty()) {
            session_.resumeSaved(*form_);
        } else {
            session_.setFileName(file);
            session_.open(*form_, file);
        }
    });
}

void GameController::open(const std::string& file) {
    change([&] { session_.open(*form_, file); });
}

void GameController::saveAs(const std::string& file) {
    try {
        session_.saveAs(file);
    } catch (...) {
        showWork();
        throw;
    }
    if (session_.isOpen() && view_ != nullptr) view_->showListed(screen());
}

bool GameController::checkFile() {
    const bool before = session_.fileChangedElsewhere();
    const bool now = session_.checkFile();
    if (now != before) showWork();
    return now;
}

void GameController::reload() {
    change([&] { session_.reload(*form_); });
}

std::string GameController::newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                                    const std::optional<std::array<Seat, game::kPlayers>>& seats) {
    return change([&] {
        if (seats) return withSeats(*seats, [&] { return session_.newGame(*form_, startWord, names); });
        return session_.newGame(*form_, startWord, names);
    });
}

std::string GameController::recordBoard(std::string_view playedWords, const std::array<std::string, game::kPlayers>& names,
                                        const std::array<Seat, game::kPlayers>& seats) {
    return change([&] { return withSeats(seats, [&] { return session_.startFromBoard(*form_, playedWords, names); }); });
}

void GameController::showMove(std::size_t index) { session_.showMove(*form_, index); }

void GameController::playMove(std::size_t index) {
    change([&] { session_.playMove(*form_, index); });
}

std::string GameController::playWord(std::string_view word) {
    return change([&] { return session_.playWord(*form_, word); });
}

void GameController::pass() {
    if (boardWaits()) return;
    change([&] { session_.pass(*form_); });
}

void GameController::undo() {
    change([&] { session_.undo(*form_); });
}

void GameController::redo() {
    change([&] { session_.redo(*form_); });
}

void GameController::viewTurn(std::size_t turns) {
    change([&] { session_.viewTurn(*form_, turns); });
}

void GameController::returnToCurrent() {
    change([&] { session_.returnToCurrent(*form_); });
}

void GameController::setSeat(int player, Seat seat) {
    change([&] { session_.players().setSeat(player, seat); });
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

void GameController::gameChanged(const GameSession&) {
    thinking_.refresh(shown_);
    if (view_ != nullptr) view_->showListed(screen());
}

void GameController::boardChanged(const GameSession&) {
    if (view_ != nullptr) view_->showBoardChanged(screen());
}

void GameController::valuesChanged() { showWork(); }

void GameController::thinkingChanged(int depth, const std::optional<game::Move>& best) {
    thinkingDepth_ = depth;
    thinkingBest_ = best;
    showWork();
}

// The computer's move goes the way of a person's: the session plays it, saves the file, and
// puts the position on the board.
// One that cannot be saved leaves the computer waiting (its Go on tries again), and the
// reason goes up to the window.
void GameController::chosen(const std::optional<game::Move>& move) {
    try {
        session_.playChosen(*form_, move);
    } catch (...) {
        refreshWork();
        throw;
    }
}

GameScreen GameController::screen() const {
    GameScreen screen;
    screen.fileChangedElsewhere = session_.fileChangedElsewhere();
    screen.saveFailure = session_.saveFailure();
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
    std::vector<ListedValue> values(session_.moves().size());
    if (work == GameWork::Values) values = valuesOfListed(session_.moves(), thinking_.ranked());
    for (std::size_t i = 0; i < session_.moves().size(); ++i) {
        const game::Move& move = session_.moves()[i];
        screen.moves.push_back({utf8(game::markedWord(session_.listGrid(), move)), move.length(),
                                game::cellText(move.where()), values[i]});
    }
    record.forEachTurn([&](const game::Turn& turn, const game::Position& before) {
        RecordRow row{screen.record.size() + 1, record.names()[static_cast<std::size_t>(before.toMove())], {}, 0};
        if (turn.move) {
            row.word = utf8(game::markedWord(before.grid(), *turn.move));
            row.score = turn.move->length();
        }
        screen.record.push_back(row);
    });

    screen.viewing = session_.viewing();
    const bool edited = session_.boardState() == BoardState::Edited;
    Notice& notice = screen.notice;
    if (session_.viewing()) {
        notice.kind = Notice::Kind::Viewing;
        notice.turn = *session_.viewing();
    } else if (edited) {
        notice.kind = Notice::Kind::Edited;
    } else if (session_.boardState() == BoardState::LetterTyped && !session_.typedCell()) {
        notice.kind = Notice::Kind::LetterTyped;
    } else if (session_.typedCell()) {
        notice.kind = Notice::Kind::ThroughCell;
        notice.cell = game::cellText(*session_.typedCell());
        notice.letter = utf8(std::string(1, session_.typedLetter()));
    } else if (!over) {
        notice.kind = Notice::Kind::LegalMoves;
        notice.count = session_.moves().size();
    }
    screen.offerFromBoard = edited;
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
        if (thinkingBest_) line.best = utf8(game::markedWord(session_.listGrid(), *thinkingBest_));
        line.button = WorkLine::Button::Stop;
    }

    const bool viewing = session_.viewing().has_value();
    const bool computer = session_.work() == GameWork::Computer;
    screen.enabled = {!viewing && !computer, !viewing && !over && !computer, !viewing && !over && !computer,
                      !computer, session_.canUndo(), session_.canRedo()};
    screen.keepKeyboard = session_.listedWhileTyping();
    return screen;
}
