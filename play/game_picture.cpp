/*
 * Turns the controller's state into the plain values the window draws. board() fills the letters
 * in UTF-8 and marks four things: the last move of the position shown, the selected list row, a
 * reviewed turn's played and best moves, and the move being entered. screen() adds the players,
 * the standing, the listed moves with their values, the record's rows, the notice, the work line
 * and the enabled commands, and takes board() into it. Both are const reads of the session, the
 * entry, the search and the review.
 */
#include "play/game_controller.h"

// The picture of the game the controller hands the window (GameScreen).

#include "game/move_text.h"
#include "platform/cp1251.h"

namespace {

// Game letters are single CP1251 bytes; every text handed to the window is UTF-8.
std::string utf8(const std::string& cp1251Text) { return cp1251::toUtf8(cp1251Text); }

std::vector<int> cellsOf(const game::Path& path) {
    std::vector<int> cells;
    for (int i = 0; i < path.size(); ++i) cells.push_back(path[i]);
    return cells;
}

}  // namespace

BoardScreen GameController::board() const {
    BoardScreen board;
    // With no game open the board keeps its defaults: empty letters and no paths or cells.
    if (!session_.isOpen()) return board;
    const game::Grid grid = session_.shownGrid();
    for (int cell = 0; cell < game::kCells; ++cell)
        if (game::isLetter(grid.at(cell))) board.letters[static_cast<std::size_t>(cell)] = utf8(std::string(1, grid.at(cell)));
    // The last move of the position shown: the turn before it, if that was no pass.
    const game::GameRecord& record = session_.record();
    // viewing() is the number of turns up to the position shown; without it the current position
    // counts. Example: viewing 3 makes turns()[2] the last move drawn.
    const std::size_t turns = session_.viewing().value_or(record.played());
    if (turns > 0)
        if (const game::Turn& turn = record.turns()[turns - 1]; turn.move) {
            board.lastPath = cellsOf(turn.move->path);
            board.lastNew = turn.move->cell;
        }
    // selected_ indexes listed_, which indexes session_.moves(); the candidate is drawn only on
    // the current position.
    if (selected_ && !session_.viewing()) {
        const game::Move& move = session_.moves()[listed_[*selected_]];
        board.candidatePath = cellsOf(move.path);
        board.candidateNew = move.cell;
        board.candidateLetter = utf8(std::string(1, move.letter));
    }
    // The reviewed turn is drawn only while the position shown has exactly reviewShown_ turns,
    // which is the position before that turn; positionAfter gives its grid.
    if (reviewShown_ && session_.viewing() == reviewShown_) {
        const game::Turn& turn = record.turns()[*reviewShown_];
        const game::Grid before = record.positionAfter(*reviewShown_).grid();
        if (turn.move) board.reviewPlayed = drawnMove(before, *turn.move);
        // reviewOf gives null once the record no longer holds the reviewed turn; best is empty
        // when no move existed.
        if (const analysis::TurnReview* review = review_.reviewOf(record, *reviewShown_); review && review->values.best)
            board.reviewBest = drawnMove(before, *review->values.best);
        // The turn's own moves are what the board shows, not the one before it.
        board.lastPath.clear();
        board.lastNew.reset();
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
    screen.fileChangedElsewhere = session_.fileChangedElsewhere();
    screen.saveFailure = session_.saveFailure();
    screen.rudeShown = session_.rudeShown();  // the player's setting, with or without a game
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
    // moveNumber counts from 1: after 4 played turns the move to come is 5.
    screen.standing = {record.played() + 1, over, result.winner, result.margin};

    // Without shown_ the work counts as Nothing, so values and the work line stay blank; the
    // enabled commands below read session_.work() directly instead.
    const GameWork work = shown_ ? session_.work() : GameWork::Nothing;
    std::vector<game::Move> listed;
    for (std::size_t i : listed_) listed.push_back(session_.moves()[i]);
    // One empty value per listed row, replaced by the look-ahead's values only while it works on
    // values.
    std::vector<ListedValue> values(listed.size());
    if (work == GameWork::Values) values = valuesOfListed(listed, thinking_.ranked());
    for (std::size_t i = 0; i < listed.size(); ++i)
        screen.moves.push_back({utf8(game::markedWord(position.grid(), listed[i])), listed[i].length(),
                                game::cellText(listed[i].where()), values[i]});
    screen.selected = selected_;
    record.forEachTurn([&](const game::Turn& turn, const game::Position& before) {
        // The number follows the rows already pushed, and the player is the one to move before the
        // turn; a pass keeps no word and score 0.
        RecordRow row{screen.record.size() + 1, record.names()[static_cast<std::size_t>(before.toMove())], {}, 0,
                      turn.timeUp};
        if (turn.move) {
            row.word = utf8(game::markedWord(before.grid(), *turn.move));
            row.score = turn.move->length();
        }
        screen.record.push_back(row);
    });

    screen.viewing = session_.viewing();
    Notice& notice = screen.notice;
    // The notice takes the first case that applies: an earlier position shown, then a chosen cell
    // while moves are taken, then the legal moves of a game not over; otherwise it stays None.
    if (session_.viewing()) {
        notice.kind = Notice::Kind::Viewing;
        notice.turn = *session_.viewing();
    } else if (entry_.chosenCell() && takesMoves()) {
        notice.kind = entry_.letter() == 0 ? Notice::Kind::ChooseLetter : Notice::Kind::ThroughCell;
        notice.cell = game::cellText(game::cellAt(*entry_.chosenCell()));
        if (entry_.letter() != 0) notice.letter = utf8(std::string(1, entry_.letter()));
        // The count is of the listed words through the chosen cell, not of all legal moves.
        notice.count = listed_.size();
    } else if (!over) {
        notice.kind = Notice::Kind::LegalMoves;
        notice.count = session_.moves().size();
        notice.hidden = session_.hiddenMoves();
    }
    screen.board = board();
    screen.offerReturn = session_.viewing().has_value();

    WorkLine& line = screen.work;
    if (work == GameWork::Values) {
        // An exact result outranks a reached depth, which outranks a search still without one.
        line.kind = thinking_.exact()       ? WorkLine::Kind::Exact
                    : thinking_.depth() > 0 ? WorkLine::Kind::Depth
                    : thinking_.running()   ? WorkLine::Kind::Searching
                                            : WorkLine::Kind::None;
        line.depth = thinking_.depth();
        // GoOn is offered only for a paused game that is not over.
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
    // In GameActions order: moves, filter, pass, record, undo, redo; all but undo and redo are
    // refused while the computer thinks.
    screen.enabled = {!viewing && !computer, !viewing && !over && !computer,
                      !viewing && !over && !computer && session_.passAllowed(),
                      !computer, session_.canUndo(), session_.canRedo()};
    screen.rules = session_.rules();
    screen.clockLeft = clock_.left();
    return screen;
}
