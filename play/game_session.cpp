#include "play/game_session.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "lexicon/lexicon.h"
#include "play/form_grid.h"
#include "platform/cp1251.h"
#include "platform/text_fields.h"
#include "platform/whole_file.h"
#include "state/state.h"

namespace {

// How long a change waits for another program that holds the game file: the player waits
// meanwhile, and is told rather than kept waiting long.
constexpr std::chrono::milliseconds kPatience{2000};

bool allLetters(std::string_view word) { return std::all_of(word.begin(), word.end(), cp1251::isUpperLetter); }

// The bytes of the game file now: nothing when there is none. A file that cannot be read
// raises its error.
std::optional<std::string> bytesOf(const std::string& file) {
    try {
        return readWholeFile(file, game::kLargestRecord, true);
    } catch (const InOutError& e) {
        if (e.code() == InOutError::kFileNotFound) return std::nullopt;
        throw;
    }
}

}  // namespace

void GameSession::open(State& s, const std::string& file) {
    const std::optional<std::string> bytes = bytesOf(file);
    if (!bytes) throw InOutError(InOutError::kFileNotFound, file);
    // The game's file that does not read, with no game open (at start), is still the file
    // this program has seen: a new game may replace it.
    if (file == file_ && !record_) seen_ = bytes;
    game::GameRecord record = game::parseRecord(*bytes, file, &dictionary_.index());
    finder_.hideMove(s);
    players_.goOn();
    record_ = std::move(record);
    file_ = file;
    seen_ = bytes;
    fileSettled();
    changed(s);
}

void GameSession::resumeSaved(State& s) {
    seen_ = bytesOf(file_);
    if (!seen_) return;
    game::GameRecord record = game::parseRecord(*seen_, file_, &dictionary_.index());
    if (record.current().isOver()) return;
    finder_.hideMove(s);
    players_.goOn();
    record_ = std::move(record);
    fileSettled();
    changed(s);
}

void GameSession::reload(State& s) { open(s, file_); }

bool GameSession::checkFile() {
    std::optional<std::string> now;
    try {
        now = bytesOf(file_);
    } catch (const RunTimeError&) {
        changedElsewhere_ = true;  // something else stands there now
        return true;
    }
    // A file taken away holds no turn to lose: the next change saves the game anew.
    changedElsewhere_ = now && now != seen_;
    return changedElsewhere_;
}

void GameSession::store(const game::GameRecord& record) {
    try {
        game::HeldRecordFile held(file_, kPatience);
        if (held.exists() && (!seen_ || held.bytes() != *seen_)) throw game::GameFileChanged(file_);
        seen_ = held.save(record);
    } catch (const game::GameFileChanged& e) {
        changedElsewhere_ = true;
        saveFailure_ = e.what();
        throw;
    } catch (const std::exception& e) {
        saveFailure_ = e.what();
        throw;
    }
    fileSettled();
}

void GameSession::fileSettled() {
    changedElsewhere_ = false;
    saveFailure_.clear();
}

void GameSession::commit(State& s, game::GameRecord next, bool pause) {
    store(next);
    record_ = std::move(next);
    if (pause)
        players_.pause();
    else if (players_.anyPerson())
        players_.goOn();  // a computer that waited after a move it could not save goes on
    changed(s);
}

std::string GameSession::newGame(State& s, std::string_view startWord,
                                 const std::array<std::string, game::kPlayers>& names) {
    const std::optional<std::string> word = game::startWordOf(startWord);
    if (!word) return "the start word is five letters А to Я";
    if (auto problem = game::namesProblem(names); !problem.empty()) return problem;
    game::GameRecord next(game::startPosition(*word), names);
    store(next);
    finder_.hideMove(s);
    players_.goOn();
    record_ = std::move(next);
    changed(s);
    return {};
}

std::string GameSession::startFromBoard(State& s, std::string_view playedWords,
                                        const std::array<std::string, game::kPlayers>& names) {
    std::string text = cp1251::toUpper(cp1251::fromUtf8(playedWords));
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<std::string> words;
    for (std::string_view part : splitFields(text, ' ')) {
        if (part.empty()) continue;
        const std::string word(part);
        if (word.size() < 2 || !allLetters(word)) return game::quoted(cp1251::toUtf8(word), " is no word");
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    if (auto problem = game::namesProblem(names); !problem.empty()) return problem;
    game::GameRecord next(game::Position(playableGrid(s.Board), std::move(words)), names);
    store(next);
    finder_.hideMove(s);
    hideMove(s);
    players_.goOn();
    record_ = std::move(next);
    changed(s);
    return {};
}

void GameSession::saveAs(const std::string& file) {
    if (!record_) return;
    std::string text;
    try {
        text = game::writeRecord(file, *record_);
    } catch (const std::exception& e) {
        saveFailure_ = e.what();
        throw;
    }
    file_ = file;
    seen_ = std::move(text);
    fileSettled();
}

std::string GameSession::randomStartWord() {
    std::mt19937_64 random(std::random_device{}());
    const std::optional<std::string> word = game::randomStartWord(dictionary_.index(), random);
    return word ? cp1251::toUtf8(*word) : std::string();
}

void GameSession::changed(State& s) {
    shown_.reset();
    viewing_.reset();
    typedCell_.reset();
    boardState_ = BoardState::AsPlayed;
    putOnBoard(s, record_->current().grid());
    list(s);
}

void GameSession::list(State& s) {
    hideMove(s);
    moves_ = game::legalMoves(record_->current(), dictionary_.index());
    if (typedCell_) {
        const int cell = game::indexOf(*typedCell_);
        std::erase_if(moves_, [&](const game::Move& m) { return m.cell != cell || m.letter != typedLetter_; });
    }
    if (!moves_.empty()) showMove(s, 0);
    if (view_ != nullptr) view_->gameChanged(*this);
}

void GameSession::showMove(State& s, std::size_t index) {
    if (!record_) return;
    if (viewing_ || index >= moves_.size() || shown_ == index) return;
    hideMove(s);
    shown_ = index;
    drawMoveOnGrid(s, moves_[index], true, true);
}

void GameSession::playMove(State& s, std::size_t index) {
    if (!record_ || viewing_ || index >= moves_.size()) return;
    game::GameRecord next = *record_;
    next.play(moves_[index]);
    commit(s, std::move(next));
}

std::string GameSession::playWord(State& s, std::string_view word) {
    if (!record_) return "no game is open";
    if (viewing_) return "an earlier position is shown: return to the current one first";
    if (record_->current().isOver()) return "the game is over";
    if (!typedCell_) return "type the opponent's letter into its cell on the grid and press Enter first";
    const std::string upper = cp1251::toUpper(cp1251::fromUtf8(word));
    if (upper.size() < 2 || !allLetters(upper)) return game::quoted(word, " is no word");
    std::string problem = game::quoted(word, " has no letter ") + cp1251::toUtf8(std::string(1, typedLetter_));
    for (std::size_t at = 0; at < upper.size(); ++at) {
        if (upper[at] != typedLetter_) continue;
        std::string marked = upper;
        marked[at] = cp1251::toLower(marked[at]);
        const game::CheckedMove checked = game::parseTurn(
            record_->current(), cp1251::toUtf8(marked) + " " + game::cellText(*typedCell_), &dictionary_.index());
        if (checked.move) {
            game::GameRecord next = *record_;
            next.play(*checked.move);
            commit(s, std::move(next));
            return {};
        }
        problem = checked.error;
    }
    return problem;
}

void GameSession::pass(State& s) {
    if (!record_ || viewing_ || record_->current().isOver()) return;
    game::GameRecord next = *record_;
    next.pass();
    commit(s, std::move(next));
}

void GameSession::playChosen(State& s, const std::optional<game::Move>& move) {
    if (!record_ || viewing_ || record_->current().isOver()) return;
    game::GameRecord next = *record_;
    if (move)
        next.play(*move);
    else
        next.pass();
    try {
        commit(s, std::move(next));
    } catch (...) {
        // Not thought out again and again into the same failure: it waits to be told to go on.
        players_.halt();
        throw;
    }
}

bool GameSession::undo(State& s) {
    if (!record_) return false;
    const std::size_t turns = players_.turnsToUndo(*record_);
    if (turns == 0) return false;
    game::GameRecord next = *record_;
    for (std::size_t i = 0; i < turns; ++i) next.undo();
    commit(s, std::move(next), true);
    return true;
}

bool GameSession::redo(State& s) {
    if (!record_) return false;
    const std::size_t turns = players_.turnsToRedo(*record_);
    if (turns == 0) return false;
    game::GameRecord next = *record_;
    for (std::size_t i = 0; i < turns; ++i) next.redo();
    commit(s, std::move(next), true);
    return true;
}

GameWork GameSession::work() const {
    if (!record_) return GameWork::Nothing;
    const GameWork work = players_.work(*record_);
    return viewing_ && work == GameWork::Computer ? GameWork::Nothing : work;
}

void GameSession::viewTurn(State& s, std::size_t n) {
    if (!record_) return;
    if (n >= record_->played()) return returnToCurrent(s);
    hideMove(s);
    viewing_ = n;
    typedCell_.reset();
    boardState_ = BoardState::AsPlayed;
    putOnBoard(s, record_->positionAfter(n).grid());
    if (view_ != nullptr) view_->gameChanged(*this);
}

void GameSession::returnToCurrent(State& s) {
    if (record_) changed(s);
}

game::Grid GameSession::shownGrid() const {
    return viewing_ ? record_->positionAfter(*viewing_).grid() : record_->current().grid();
}

BoardState GameSession::boardAgainst(const game::Grid& board, const game::Grid& position) {
    int differences = 0;
    for (int i = 0; i < game::kCells; ++i) {
        if (board.at(i) == position.at(i)) continue;
        ++differences;
        if (!game::isEmpty(position.at(i)) || !game::isLetter(board.at(i))) return BoardState::Edited;
        changedCell_ = game::cellAt(i);
    }
    return differences == 0 ? BoardState::AsPlayed : differences == 1 ? BoardState::LetterTyped : BoardState::Edited;
}

void GameSession::findAll(State& s) {
    if (!record_) return finder_.findAll(s);
    if (viewing_) return returnToCurrent(s);
    boardState_ = boardAgainst(playableGrid(s.Board), record_->current().grid());
    switch (boardState_) {
        case BoardState::AsPlayed:
            typedCell_.reset();
            return list(s);
        case BoardState::LetterTyped:
            typedCell_ = changedCell_;
            typedLetter_ = playableGrid(s.Board).at(changedCell_);
            return list(s);
        case BoardState::Edited:
            hideMove(s);
            if (view_ != nullptr) view_->boardChanged(*this);
            return;
    }
}

void GameSession::hideMove(State& s) {
    if (!record_) return finder_.hideMove(s);
    if (!shown_) return;
    const std::size_t index = *shown_;
    shown_.reset();
    drawMoveOnGrid(s, moves_[index], false);
}

void GameSession::boardMayHaveChanged(State& s) {
    if (!record_) return finder_.boardMayHaveChanged(s);
    const game::Grid board = playableGrid(s.Board);
    const BoardState now = boardAgainst(board, shownGrid());
    // The letter typed for the opponent's move was changed or taken away: list every move again.
    if (typedCell_ && !(now == BoardState::LetterTyped && changedCell_ == *typedCell_ &&
                        board.at(*typedCell_) == typedLetter_)) {
        typedCell_.reset();
        boardState_ = now;
        listedWhileTyping_ = true;
        list(s);
        listedWhileTyping_ = false;
        return;
    }
    if (now == boardState_) return;
    boardState_ = now;
    if (view_ != nullptr) view_->boardChanged(*this);
}

void GameSession::redrawShown(State& s) {
    if (!record_) return finder_.redrawShown(s);
    if (shown_) drawMoveOnGrid(s, moves_[*shown_], true, true);
}
