/*
 * Keeps one game in play. Each move, pass, time-up, undo, redo, seat change or new game is made on
 * a copy of the record, written to disk by store, and only then adopted by commit, which also
 * settles the seats, the pause and the move list. store compares the file's bytes with seen_, the
 * bytes this program last read or wrote there, and refuses to replace anything else, recording the
 * fault before rethrowing. list recomputes the listed moves, the hidden count and whether a pass
 * is allowed, and needs record_ set. While viewing_ holds a turn count, moves and passes are
 * refused.
 */
#include "play/game_session.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "platform/cp1251.h"
#include "platform/text_fields.h"
#include "platform/whole_file.h"

namespace {

// How long a change waits for another program that holds the game file: the player waits
// meanwhile, and is told rather than kept waiting long.
constexpr std::chrono::milliseconds kPatience{2000};

// An empty word would pass, but the caller rejects words shorter than two letters first.
bool allLetters(std::string_view word) { return std::all_of(word.begin(), word.end(), cp1251::isUpperLetter); }

// The bytes of a game file now: nothing when there is none. A file that cannot be read
// raises its error.
std::optional<std::string> bytesOf(const std::string& file) {
    try {
        return readWholeFile(file, game::kLargestRecord, true);
    } catch (const InOutError& e) {
        // Only a missing file becomes nullopt, so "no file" stays distinct from an empty file (an
        // empty string). Every other read error propagates.
        if (e.code() == InOutError::kFileNotFound) return std::nullopt;
        throw;
    }
}

}  // namespace

void GameSession::store(const game::GameRecord& record, const std::string& file) {
    // What this program saw is known only of its own file; another file must hold no game.
    const std::optional<std::string> seen = file == file_ ? seen_ : std::nullopt;
    try {
        game::HeldRecordFile held(file, kPatience);
        // Refused when the file exists and differs from seen, or exists although this program saw
        // none there. A missing file is always written.
        if (held.exists() && (!seen || held.bytes() != *seen)) throw game::GameFileChanged(file);
        // What save returns becomes seen_, so the next store compares against the bytes just
        // written.
        seen_ = held.save(record);
    } catch (const game::GameFileChanged& e) {
        // The flag concerns file_ only; a refusal on another file leaves it as it was.
        if (file == file_) changedElsewhere_ = true;
        saveFailure_ = game::faultOf(e);
        throw;
    } catch (const std::exception& e) {
        saveFailure_ = game::faultOf(e);
        throw;
    }
    // The flag and the failure are cleared only after a successful save.
    fileSettled();
}

void GameSession::fileSettled() {
    changedElsewhere_ = false;
    saveFailure_ = {};
}

void GameSession::commit(game::GameRecord changed, const std::string& file, bool pause) {
    // If store throws, nothing below runs: record_, file_, the seats and the list stay as they
    // were.
    store(changed, file);
    // A seat changed lets a paused game go on; the others leave the pause as it is.
    for (int p = 0; p < game::kPlayers; ++p)
        if (players_.seat(p) != changed.seat(p)) players_.setSeat(p, changed.seat(p));
    record_ = std::move(changed);
    file_ = file;
    // Every committed change returns the view to the current position.
    viewing_.reset();
    // undo and redo pass true. Otherwise goOn runs only when a person is seated, so a pause
    // between two computers stays.
    if (pause)
        players_.pause();
    else if (players_.anyPerson())
        players_.goOn();  // a computer that waited after a move it could not save goes on
    list();
}

Reason GameSession::begin(game::GameRecord record, const game::Rules& rules, const std::string& file) {
    // Rules that fail are reported before anything is written.
    if (auto problem = game::rulesProblem(rules); !problem.empty()) return problem;
    record.setRules(rules);
    // The seats chosen before the game are copied into the record, so they are saved with it.
    for (int p = 0; p < game::kPlayers; ++p) record.setSeat(p, players_.seat(p));
    commit(std::move(record), file);
    // A new game starts unpaused, even between two computers.
    players_.goOn();
    return {};
}

void GameSession::setSeat(int player, Seat seat) {
    // With no game open, the seat is kept only in players_; begin later copies it into the record.
    if (!record_) return players_.setSeat(player, seat);
    game::GameRecord changed = *record_;
    changed.setSeat(player, seat);
    commit(std::move(changed), file_);
    players_.goOn();
}

void GameSession::list() {
    // Example: 12 moves with rude words and 10 without, rude hidden: moves_ holds 10 and hidden_
    // is 2. With rude shown, both counts come from one index and hidden_ is 0.
    moves_ = game::legalMoves(record_->current(), wordIndex());
    const std::size_t legal = rudeShown_ ? moves_.size() : game::legalMoves(record_->current(), ruledIndex()).size();
    hidden_ = legal > moves_.size() ? legal - moves_.size() : 0;
    // Checked against the ruled index, so a rude move still counts as a move the player has.
    passAllowed_ = game::passProblem(record_->current(), rules(), ruledIndex()).empty();
}

void GameSession::relist() {
    // The list belongs to the current position; returnToCurrent lists it again.
    if (record_ && !viewing_) list();
}

const lexicon::WordIndex& GameSession::wordIndex() {
    const int minLength = rules().minLength;
    return rudeShown_ ? words_.ruled(minLength) : words_.clean(minLength);
}

const lexicon::WordIndex& GameSession::computerIndex() {
    const game::Rules ruled = rules();
    const lexicon::WordIndex& clean = words_.clean(ruled.minLength);
    // Under forced passes, a position whose only moves are rude switches the computer to the ruled
    // index, so it plays one rather than passing.
    if (record_ && ruled.passes == game::Passes::Forced && game::legalMoves(record_->current(), clean).empty())
        return words_.ruled(ruled.minLength);
    return clean;
}

void GameSession::showRude(bool shown) {
    rudeShown_ = shown;
    relist();
}

void GameSession::open(const std::string& file) {
    const std::optional<std::string> bytes = bytesOf(file);
    if (!bytes) throw InOutError(InOutError::kFileNotFound, file);
    // A parse error raises here, before the seats, record or file are touched.
    game::GameRecord record = game::parseRecord(*bytes, file, &dictionary_.index());
    for (int p = 0; p < game::kPlayers; ++p) players_.setSeat(p, record.seat(p));
    record_ = std::move(record);
    file_ = file;
    // The bytes just read become the baseline for later saves and checkFile.
    seen_ = bytes;
    fileSettled();
    viewing_.reset();
    list();
}

// The in-memory record is replaced by whatever file_ holds now.
void GameSession::reload() { open(file_); }

bool GameSession::checkFile() {
    if (!record_) return false;
    std::optional<std::string> now;
    try {
        now = bytesOf(file_);
    } catch (const RunTimeError&) {
        // A read failure other than a missing file also counts as a change.
        changedElsewhere_ = true;  // something else stands there now
        return true;
    }
    // A file taken away holds no turn to lose: the next change saves the game anew.
    changedElsewhere_ = now && now != seen_;
    // Example: the file is now missing, so now is nullopt and the result is false; bytes equal to
    // seen_ also give false.
    return changedElsewhere_;
}

Reason GameSession::newGame(std::string_view startWord, const std::array<std::string, game::kPlayers>& names,
                                 const std::string& file, const game::Rules& rules) {
    const std::optional<std::string> word = game::startWordOf(startWord);
    if (!word) return Reason("the start word is five letters А to Я");
    if (auto problem = game::namesProblem(names); !problem.empty()) return problem;
    return begin(game::GameRecord(game::startPosition(*word), names), rules, file);
}

Reason GameSession::startFromGrid(const game::Grid& grid, std::string_view playedWords,
                                       const std::array<std::string, game::kPlayers>& names, const std::string& file,
                                       const game::Rules& rules) {
    // Commas become blanks, so "кот, сом" and "кот сом" both split into two upper-case words.
    std::string text = cp1251::toUpper(cp1251::fromUtf8(playedWords));
    std::replace(text.begin(), text.end(), ',', ' ');
    std::vector<std::string> words;
    for (std::string_view part : splitFields(text, ' ')) {
        if (part.empty()) continue;
        const std::string word(part);
        // Rejects single letters and anything that is not an upper-case letter, naming the word in
        // UTF-8.
        if (word.size() < 2 || !allLetters(word)) return game::quoted(cp1251::toUtf8(word), " is no word");
        // Duplicates are dropped and the first order is kept.
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    if (auto problem = game::namesProblem(names); !problem.empty()) return problem;
    return begin(game::GameRecord(game::Position(grid, std::move(words)), names), rules, file);
}

void GameSession::saveAs(const std::string& file) {
    if (!record_) return;
    std::string text;
    try {
        // No hold and no comparison: the chosen file is overwritten, and the text written becomes
        // seen_.
        text = game::writeRecord(file, *record_);
    } catch (const std::exception& e) {
        saveFailure_ = game::faultOf(e);
        throw;
    }
    // file_ changes only after the write succeeded.
    file_ = file;
    seen_ = std::move(text);
    fileSettled();
}

std::string GameSession::randomStartWord() {
    // Seeded afresh on each call.
    std::mt19937_64 random(std::random_device{}());
    const std::optional<std::string> word = game::randomStartWord(words_.clean(rules().minLength), random);
    return word ? cp1251::toUtf8(*word) : std::string();
}

game::Grid GameSession::shownGrid() const {
    // Needs an open game; viewing_ is set only while one is.
    return viewing_ ? record_->positionAfter(*viewing_).grid() : record_->current().grid();
}

void GameSession::play(const game::Move& move) {
    // Ignored silently when closed, viewing or over, so a late command cannot change the game.
    if (!record_ || viewing_ || record_->current().isOver()) return;
    game::GameRecord changed = *record_;
    changed.play(move);
    commit(std::move(changed), file_);
}

game::CheckedMove GameSession::check(std::string_view marked, game::Cell cell, const std::vector<game::Cell>& path) {
    if (!record_) return {std::nullopt, Reason("no game is open")};
    if (viewing_) return {std::nullopt, Reason("an earlier position is shown: return to the current one first")};
    // Checked against the ruled index, so a rude word the list hides is still accepted.
    return game::checkMove(record_->current(), marked, cell, path, &ruledIndex(), rules());
}

Reason GameSession::pass() {
    if (!record_) return Reason("no game is open");
    if (viewing_) return Reason("an earlier position is shown: return to the current one first");
    if (auto problem = game::passProblem(record_->current(), rules(), ruledIndex()); !problem.empty()) return problem;
    game::GameRecord changed = *record_;
    changed.pass();
    commit(std::move(changed), file_);
    return {};
}

void GameSession::timeUp() {
    // Unlike play, viewing is no bar here: commit then returns the view to the current position.
    if (!record_ || record_->current().isOver()) return;
    game::GameRecord changed = *record_;
    changed.timeUp();
    commit(std::move(changed), file_);
}

void GameSession::playChosen(const std::optional<game::Move>& move) {
    if (!record_ || viewing_ || record_->current().isOver()) return;
    try {
        if (move)
            play(*move);
        else
            pass();
    } catch (...) {
        // Not thought out again and again into the same failure: it waits to be told to go on.
        players_.halt();
        throw;
    }
}

bool GameSession::undo() {
    if (!record_) return false;
    // Against the computer this may be several turns, back to where a person moves.
    const std::size_t turns = players_.turnsToUndo(*record_);
    if (turns == 0) return false;
    game::GameRecord changed = *record_;
    for (std::size_t i = 0; i < turns; ++i) changed.undo();
    // Undo and redo pause the game, as the header describes.
    commit(std::move(changed), file_, true);
    return true;
}

bool GameSession::redo() {
    if (!record_) return false;
    const std::size_t turns = players_.turnsToRedo(*record_);
    if (turns == 0) return false;
    game::GameRecord changed = *record_;
    for (std::size_t i = 0; i < turns; ++i) changed.redo();
    commit(std::move(changed), file_, true);
    return true;
}

GameWork GameSession::work() const {
    if (!record_) return GameWork::Nothing;
    const GameWork work = players_.work(*record_);
    // Only the computer's work is held back while viewing; value work still goes on.
    return viewing_ && work == GameWork::Computer ? GameWork::Nothing : work;
}

void GameSession::viewTurn(std::size_t n) {
    if (!record_) return;
    // Example: with 5 turns played, viewTurn(5) or more shows the current position.
    if (n >= record_->played()) return returnToCurrent();
    viewing_ = n;
}

// The current position comes back with its moves listed anew: the dictionary may have
// changed meanwhile.
void GameSession::returnToCurrent() {
    if (!record_) return;
    viewing_.reset();
    list();
}
