/*
 * Reads and writes a game record as UTF-8 text: a format line, header lines starting with '#',
 * then one tab-separated line per turn. Reader walks the lines in order and gathers the headers in
 * its own fields. It builds the GameRecord at the first turn or at the end of the file, and
 * replays each turn onto it through checkMove. On the first fault it throws a RecordError naming
 * the file and the line. recordText writes the same layout back, writeRecord and HeldRecordFile
 * save it through AtomicFile under a FileLock, and parseTurn reads a turn typed in play.
 */
#include "game/record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "game/move_text.h"
#include "game/rules.h"
#include "platform/atomic_file.h"
#include "platform/cp1251.h"
#include "platform/text_fields.h"
#include "platform/whole_file.h"

namespace game {

namespace {

constexpr std::string_view kPositionHeader = "#position";
constexpr std::string_view kPlayedHeader = "#played";
constexpr std::string_view kPlayerHeaders[kPlayers] = {"#player1", "#player2"};
// A side the computer plays, at its level; without the line a person plays it.
constexpr std::string_view kComputerHeaders[kPlayers] = {"#computer1", "#computer2"};

// "#name value" -> value, when the line is that header; "#name" alone gives an empty value.
std::optional<std::string_view> headerValue(std::string_view line, std::string_view name) {
    // substr of a shorter line yields the whole line, so a line shorter than the name fails this
    // comparison.
    if (line.substr(0, name.size()) != name) return std::nullopt;
    if (line.size() == name.size()) return std::string_view{};
    // A blank must follow the name, so "#player1" does not match a line starting "#player10".
    if (line[name.size()] != ' ') return std::nullopt;
    return line.substr(name.size() + 1);
}

// C0 controls, DEL and C1 controls; the tab, 0x09, is among them.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Whether UTF-8 text holds a control character.
bool holdsControl(std::string_view utf8) {
    const auto points = cp1251::decodeUtf8(utf8);
    // Text that is not valid UTF-8 counts as holding a control character.
    return !points || std::any_of(points->begin(), points->end(), isControl);
}

// A score or a total as the file writes it.
std::optional<int> number(std::string_view digits) { return parseWhole(digits, 0, std::numeric_limits<int>::max()); }

// An upper-case word of the game, from UTF-8.
std::optional<std::string> gameWord(std::string_view utf8) {
    auto word = cp1251::fromUtf8Strict(utf8);
    // The length is counted in bytes after conversion, which is one byte per letter.
    if (!word || word->size() < lexicon::kShortestWord || word->size() > lexicon::kLongestWord) return std::nullopt;
    for (char c : *word)
        if (!isLetter(c)) return std::nullopt;
    return word;
}

// The pass of a turn line the clock made: "NAME<TAB>-<TAB>time".
constexpr std::string_view kTimeUp = "time";

class Reader {
public:
    Reader(const std::string& fileName, const lexicon::WordIndex* index, const DictionaryLoad& load)
        : fileName_(fileName), index_(index), load_(load) {}

    GameRecord read(std::string_view text) {
        bool sawFormat = false;
        for (std::size_t start = 0; start < text.size();) {
            // find gives npos for a last line with no newline, and min turns that into the end of
            // the text.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            // A trailing newline moves start to the text's end, so no extra empty line is read.
            start = end + 1;
            ++lineNo_;
            // Checked before the CR is removed, so one extra byte is allowed only when it is a CR.
            // The check after removal covers the rest.
            if (line.size() > kLongestRecordLine + 1) fail("a line longer than %1 bytes", {std::to_string(kLongestRecordLine)});
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.size() > kLongestRecordLine) fail("a line longer than %1 bytes", {std::to_string(kLongestRecordLine)});
            // Empty lines are skipped anywhere, including before the format line.
            if (line.empty()) continue;
            if (!cp1251::decodeUtf8(line)) fail("not UTF-8 text");
            if (!sawFormat) {
                // The first non-empty line must equal the format line exactly.
                if (line != kRecordFormatLine) fail("not a game record: the first line must be %1", {std::string(kRecordFormatLine)});
                sawFormat = true;
            } else if (line[0] == '#') {
                header(line);
            } else {
                turn(line);
            }
        }
        if (!sawFormat) {
            lineNo_ = 1;  // an empty file, or one of empty lines: it is the first line that is missing
            fail("not a game record: the first line must be %1", {std::string(kRecordFormatLine)});
        }
        // A file with headers but no turns still gets its record made here.
        startGame();
        return std::move(*record_);
    }

private:
    // The text of a fault may hold what the line held: it is shown escaped, whole.
    [[noreturn]] void fail(std::string pattern, std::vector<std::string> values = {}) const {
        // Every value is escaped by the overload below, including values that callers already cut.
        fail(Reason(std::move(pattern), std::move(values)));
    }
    // What the line held is shown escaped.
    [[noreturn]] void fail(const Reason& why) const {
        std::vector<std::string> values;
        for (const std::string& value : why.values()) values.push_back(shownText(value));
        throw RecordError(fileName_ + ":" + std::to_string(lineNo_), Reason(why.pattern(), std::move(values)));
    }

    void header(std::string_view line) {
        // record_ exists once the first turn has been read.
        if (record_) fail("a header line after the turns");
        // Kept byte for byte when unknown, a header line holds only text that is written
        // back as it was read: a CR, NUL or ESC would not be.
        if (holdsControl(line)) fail("a header line may not hold a tab or another control character");
        if (auto value = headerValue(line, kPositionHeader)) {
            if (grid_) fail("a second #position line");
            grid_ = parsePosition(*value);
        } else if (auto value = headerValue(line, kPlayedHeader)) {
            if (played_) fail("a second #played line");
            // The list is created before its words are parsed, so a repeated line is caught even
            // when the first one was empty.
            played_.emplace();
            for (std::string_view part : splitFields(*value, ' ')) {
                // Runs of blanks give empty parts, which are skipped.
                if (part.empty()) continue;
                auto word = gameWord(part);
                if (!word) fail(quoted(part, " is no word of 2 to 25 letters А to Я"));
                played_->push_back(*word);
            }
        } else if (auto computer = headerOf(line, kComputerHeaders)) {
            auto& slot = seats_[static_cast<std::size_t>(computer->first)];
            if (slot) fail("a second %1 line", {std::string(kComputerHeaders[computer->first])});
            slot = computerLevelNamed(computer->second);
            // The same slot test serves both the repeat check above and this check for an unknown
            // level.
            if (!slot) fail(quoted(computer->second, " is no level of the computer: beginner, greedy or strong"));
        } else if (auto rule = headerValue(line, kRuleHeader)) {
            const std::string name(ruleName(*rule));
            // A repeat is detected by rule name, so the same rule given twice fails even when the
            // two values differ.
            if (std::find(ruleNames_.begin(), ruleNames_.end(), name) != ruleNames_.end())
                fail("a second %1 %2 line", {std::string(kRuleHeader), name});
            // setRule judges the value, and the name is recorded only after it passes.
            if (auto problem = setRule(rules_, *rule); !problem.empty()) fail(problem);
            ruleNames_.push_back(name);
        } else if (auto name = headerOf(line, kPlayerHeaders)) {
            auto& slot = names_[static_cast<std::size_t>(name->first)];
            if (slot) fail("a second %1 line", {std::string(kPlayerHeaders[name->first])});
            if (auto problem = nameProblem(name->second); !problem.empty()) fail(problem);
            slot = std::string(name->second);
        } else {
            // An unknown header is kept verbatim and written back as read, which is why control
            // characters are refused above.
            others_.emplace_back(line);
        }
    }

    // A header of a side, "#player1 Анна" or "#computer2 strong": the side and the value.
    static std::optional<std::pair<int, std::string_view>> headerOf(std::string_view line,
                                                                    const std::string_view (&headers)[kPlayers]) {
        for (int p = 0; p < kPlayers; ++p)
            if (auto value = headerValue(line, headers[p])) return std::pair(p, *value);
        return std::nullopt;
    }

    Grid parsePosition(std::string_view value) const {
        const auto rows = splitFields(value, '/');
        // fail throws, so bad never returns.
        auto bad = [&] { fail("#position needs five rows of five letters А to Я or '.', separated by '/'"); };
        if (rows.size() != static_cast<std::size_t>(kSide)) bad();
        Grid grid;
        for (int r = 0; r < kSide; ++r) {
            // Each row is converted to one byte per letter before its size is checked.
            auto row = cp1251::fromUtf8Strict(rows[static_cast<std::size_t>(r)]);
            if (!row || row->size() != static_cast<std::size_t>(kSide)) bad();
            for (int c = 0; c < kSide; ++c) {
                const char ch = (*row)[static_cast<std::size_t>(c)];
                if (ch != '.' && !isLetter(ch)) bad();
                // '.' is stored as a blank, which is the empty cell.
                grid.set(Cell{r + 1, c + 1}, ch == '.' ? ' ' : ch);
            }
        }
        return grid;
    }

    // The headers are complete once the first turn comes or the file ends.
    void startGame() {
        // Only the first call does anything: either the first turn line or the end of the file.
        if (record_) return;
        if (!grid_) fail("no #position line before the turns");
        // An unnamed side gets "1" or "2", the same defaults GameRecord uses.
        std::array<std::string, kPlayers> names{names_[0].value_or("1"), names_[1].value_or("2")};
        // This can happen when one header gives a player the other side's default name, such as
        // "#player2 1" with no #player1 line.
        if (names[0] == names[1]) fail("both players are called %1", {names[0]});
        // Without a #played line, the start has no words played.
        record_.emplace(Position(*grid_, played_.value_or(std::vector<std::string>{})), names);
        for (int p = 0; p < kPlayers; ++p) record_->setSeat(p, seats_[static_cast<std::size_t>(p)]);
        record_->setRules(rules_);
        // The kept lines are moved out; this is safe because startGame does its work only once.
        for (std::string& line : others_) record_->keepHeader(std::move(line));
    }

    void turn(std::string_view line) {
        startGame();
        const Position& position = record_->current();
        const auto fields = splitFields(line, '\t');
        // A timed-out pass is exactly the name, "-" and "time". Any other three-field line fails
        // below.
        const bool timeUp = fields.size() == 3 && fields[1] == "-" && fields[2] == kTimeUp;
        if (fields.size() != 2 && fields.size() != 6 && !timeUp)
            fail("a turn has the name and '-', or six fields separated by tabs, not %1", {std::to_string(fields.size())});
        // The name is checked against the player to move, so turn lines must alternate the way the
        // position does, passes included.
        const std::string& name = record_->names()[static_cast<std::size_t>(position.toMove())];
        if (fields[0] != name) {
            const std::string& other = record_->names()[static_cast<std::size_t>(1 - position.toMove())];
            if (fields[0] == other) fail("it is %1's turn, not %2's", {name, other});
            fail("no player is called %1", {shownText(fields[0], kLongestName)});
        }
        if (position.isOver()) fail("the game is over");
        if (timeUp) {
            // A clock pass is accepted only when the rules set a clock.
            if (!rules_.clockSeconds) fail("a pass on time in a game without a clock");
            record_->timeUp();
            return;
        }
        if (fields.size() == 2) {
            if (fields[1] != "-") fail("a turn of two fields is a pass, '-', not \"%1\"", {shownText(fields[1], kLongestQuoted)});
            // With no dictionary available, the forced-pass rule is not checked and the pass is
            // accepted.
            if (const lexicon::WordIndex* words = ruledWords())
                if (auto problem = passProblem(position, rules_, *words); !problem.empty()) fail(problem);
            record_->pass();
            return;
        }
        auto marked = cp1251::fromUtf8Strict(fields[1]);
        if (!marked) fail(quoted(fields[1], " is no marked word"));
        auto cell = parseCell(fields[2]);
        if (!cell) fail(quoted(fields[2], " is no cell: row,column from 1 to 5"));
        auto path = parseCells(fields[3]);
        if (!path) fail(quoted(fields[3], " is no path: cells row,column separated by blanks"));
        // checkMove gets index_ as it is, which may be null. Only the pass check can load the
        // dictionary through load_.
        CheckedMove checked = checkMove(position, *marked, *cell, *path, index_, rules_);
        if (!checked.move) fail(checked.error);
        const int score = checked.move->length();
        // The total is the mover's score before the turn plus this score: 12 before plus a
        // four-letter word gives 16.
        const int total = position.score(position.toMove()) + score;
        const auto givenScore = number(fields[4]);
        // The given score and total must equal the computed ones, so a file cannot claim other
        // scores.
        if (!givenScore || *givenScore != score)
            fail("the score is %1, not %2", {std::to_string(score), shownText(fields[4], kLongestQuoted)});
        const auto givenTotal = number(fields[5]);
        if (!givenTotal || *givenTotal != total)
            fail("the total is %1, not %2", {std::to_string(total), shownText(fields[5], kLongestQuoted)});
        record_->play(*checked.move);
    }

    // The game's words, for a pass under forced passes; nothing without the dictionary.
    const lexicon::WordIndex* ruledWords() {
        if (rules_.passes != Passes::Forced) return nullptr;
        if (!ruled_) {
            // The dictionary is loaded only when a pass meets a forced-pass rule, and the result
            // is cached in ruled_ for the rest of the read.
            const lexicon::WordIndex* dictionary = index_ != nullptr ? index_ : load_ ? &load_() : nullptr;
            if (dictionary == nullptr) return nullptr;
            ruled_.emplace(*dictionary, rules_.minLength);
        }
        return &ruled_->index();
    }

    // A reference and a pointer to parse's arguments are held, so the Reader lives only inside
    // parse.
    const std::string& fileName_;
    const lexicon::WordIndex* index_;
    const DictionaryLoad& load_;
    std::optional<RuledWords> ruled_;
    // Incremented before each line is checked, so faults name the line counting from 1.
    std::size_t lineNo_ = 0;
    std::optional<Grid> grid_;
    std::optional<std::vector<std::string>> played_;
    std::array<std::optional<std::string>, kPlayers> names_;
    std::array<Seat, kPlayers> seats_{};
    Rules rules_;
    std::vector<std::string> ruleNames_;
    std::vector<std::string> others_;
    std::optional<GameRecord> record_;
};

}  // namespace

Reason nameProblem(std::string_view name) {
    auto points = cp1251::decodeUtf8(name);
    if (!points) return Reason("a name must be UTF-8 text");
    // The length is counted in code points, so a five-letter Cyrillic name counts as 5 though it
    // takes 10 bytes.
    if (points->empty() || points->size() > kLongestName)
        return Reason("a name has 1 to %1 characters", {std::to_string(kLongestName)});
    if (std::any_of(points->begin(), points->end(), isControl))
        return Reason("a name may not hold a tab or another control character");
    if (name == "-") return Reason("a name may not be \"-\", which marks a pass");
    if (name.front() == ' ' || name.back() == ' ') return Reason("a name may not begin or end with a blank");
    return {};
}

namespace {

GameRecord parse(std::string_view text, const std::string& fileName, const lexicon::WordIndex* index,
                 const DictionaryLoad& load) {
    if (text.size() > kLargestRecord)
        throw RecordError(fileName + ":1", Reason("larger than %1 bytes", {std::to_string(kLargestRecord)}));
    return Reader(fileName, index, load).read(text);
}

std::string recordFileText(const std::string& fileName) {
    try {
        return readWholeFile(fileName, kLargestRecord, true);
    } catch (const RunTimeError& e) {
        // Read errors from the run time are rethrown as RecordError with the same message.
        throw RecordError(e.what());
    }
}

}  // namespace

GameRecord parseRecord(std::string_view text, const std::string& fileName, const lexicon::WordIndex* index) {
    // An empty DictionaryLoad with a null index means the forced-pass check is skipped for passes.
    return parse(text, fileName, index, {});
}

GameRecord readRecord(const std::string& fileName, const lexicon::WordIndex* index) {
    return parse(recordFileText(fileName), fileName, index, {});
}

GameRecord readRecord(const std::string& fileName, const DictionaryLoad& load) {
    return parse(recordFileText(fileName), fileName, nullptr, load);
}

std::string positionRows(const Grid& grid) {
    std::string rows;
    for (int r = 1; r <= kSide; ++r) {
        if (r > 1) rows += '/';
        for (int c = 1; c <= kSide; ++c) {
            const char ch = grid.at(Cell{r, c});
            rows += isEmpty(ch) ? '.' : ch;
        }
    }
    // The rows are built in Windows-1251 and converted to UTF-8 once at the end.
    return cp1251::toUtf8(rows);
}

std::string recordText(const GameRecord& record) {
    std::string text;
    text += kRecordFormatLine;
    text += '\n';
    text += std::string(kPositionHeader) + ' ' + positionRows(record.start().grid()) + '\n';
    text += kPlayedHeader;
    // With no played words the line is "#played" alone, which reads back as an empty list.
    for (const std::string& word : record.start().played()) text += ' ' + cp1251::toUtf8(word);
    text += '\n';
    for (int p = 0; p < kPlayers; ++p)
        text += std::string(kPlayerHeaders[p]) + ' ' + record.names()[static_cast<std::size_t>(p)] + '\n';
    for (int p = 0; p < kPlayers; ++p)
        if (const Seat seat = record.seat(p)) text += std::string(kComputerHeaders[p]) + ' ' + std::string(nameOf(*seat)) + '\n';
    for (const std::string& line : ruleLines(record.rules())) text += line + '\n';
    for (const std::string& line : record.otherHeaders()) text += line + '\n';
    // Each turn line is made from the position before that turn, so the word and the total match
    // what the reader recomputes.
    record.forEachTurn([&](const Turn& turn, const Position& before) {
        const int player = before.toMove();
        text += record.names()[static_cast<std::size_t>(player)];
        if (turn.move) {
            const Move& move = *turn.move;
            // This mirrors the reader's six fields: name, marked word, cell, path, score and
            // total.
            text += '\t' + cp1251::toUtf8(moveLine(before.grid(), move)) + '\t' + std::to_string(move.length()) + '\t' +
                    std::to_string(before.score(player) + move.length()) + '\n';
        } else {
            text += turn.timeUp ? "\t-\t" + std::string(kTimeUp) + '\n' : std::string("\t-\n");
        }
    });
    return text;
}

GameFileChanged::GameFileChanged(const std::string& fileName)
    : RecordError(fileName, Reason("another program changed the file since it was read; nothing was saved")) {}

Fault faultOf(const std::exception& error) {
    // A RecordError with an empty fault falls through to the message checks below.
    if (const auto* record = dynamic_cast<const RecordError*>(&error); record != nullptr && !record->fault().empty())
        return record->fault();
    // The run time's own "File not found: NAME" and "File access denied: NAME", as a reason too.
    const std::string_view said = error.what();
    for (int code : {InOutError::kFileNotFound, InOutError::kAccessDenied}) {
        const std::string prefix = InOutError::messageFor(code) + ": ";
        // "File not found: game.txt" becomes a pattern ending in %1, with the file name as its
        // value so it is shown escaped.
        if (said.starts_with(prefix)) return {{}, Reason(prefix + "%1", {std::string(said.substr(prefix.size()))})};
    }
    return {{}, Reason(std::string(said))};
}

Fault saveFailure(const AtomicFile& file, int err) {
    const std::string& where = file.target();
    // A folder that refuses the temporary file at open gets its own message naming the folder.
    if (file.failedStep() == SaveStep::Open && file.folderRefused())
        return {where, Reason("cannot save the game: the folder %1 is not writable", {shownFolderOf(where)})};
    if (file.failedStep() == SaveStep::FlushFolder)
        return {where, Reason("cannot save the game: the folder %1 could not be flushed to the disk (%2)",
                              {shownFolderOf(where), std::strerror(err)})};
    // Permission errors at any other step are reported as the file not being writable.
    if (err == EACCES || err == EPERM) return {where, Reason("cannot save the game: the file is not writable")};
    return {where, Reason("cannot save the game: %1", {std::strerror(err)})};
}

namespace {

// Why the file could not be held.
[[noreturn]] void refuseToHold(const std::string& fileName, int err, std::chrono::milliseconds patience) {
    // ELOOP, EINVAL and EWOULDBLOCK each get their own reason. Any other errno goes through
    // InOutError's mapping, with a read error as the fallback.
    if (err == ELOOP) throw RecordError(fileName, Reason("a symbolic link, not a file"));
    if (err == EINVAL) throw RecordError(fileName, Reason("not a regular file"));
    if (err == EWOULDBLOCK) {
        const auto seconds = std::chrono::duration_cast<std::chrono::duration<double>>(patience).count();
        char shown[32];
        // "%g" shows 2500 ms as 2.5 and 10000 ms as 10.
        std::snprintf(shown, sizeof shown, "%g", seconds);
        throw RecordError(fileName, Reason("another program kept the game file locked for %1 seconds; nothing was saved",
                                           {shown}));
    }
    throw RecordError(InOutError(InOutError::codeForErrno(err, InOutError::kReadError), fileName).what());
}

// Saves text in place of the file, or of the missing file when mustBeNew; before it is put
// in place, stillThere says whether the file is still the one the text was made from.
template <class StillThere>
void saveText(const std::string& fileName, const std::string& text, bool mustBeNew, StillThere stillThere) {
    AtomicFile file;
    int err = file.open(fileName, AtomicFile::Durability::Durable,
                        mustBeNew ? AtomicFile::Replace::Never : AtomicFile::Replace::Allowed);
    if (err == 0) err = file.write(text);
    if (err == 0) err = file.finish();
    // Checked after the text is written and finished but before it replaces the file, so a file
    // another program changed meanwhile is left as that program wrote it.
    if (err == 0 && !stillThere()) throw GameFileChanged(fileName);
    if (err == 0) err = file.replaceTarget();
    // When a new file was expected and one appeared under the name, this is reported as a change
    // by another program.
    if (err == EEXIST && mustBeNew) throw GameFileChanged(fileName);
    if (err != 0) {
        Fault fault = saveFailure(file, err);
        throw RecordError(std::move(fault.where), std::move(fault.why));
    }
}

}  // namespace

std::string writeRecord(const std::string& fileName, const GameRecord& record) {
    std::string text = recordText(record);
    // A game file under the name is replaced only once no other program is changing it;
    // a link or anything else is replaced without waiting.
    FileLock lock;
    // Only EWOULDBLOCK stops the save; with any other result from acquire the save goes ahead.
    if (const int err = lock.acquire(fileName); err == EWOULDBLOCK) refuseToHold(fileName, err, FileLock::kPatience);
    // The check always passes, since no text was read under this lock.
    saveText(fileName, text, false, [] { return true; });
    return text;
}

HeldRecordFile::HeldRecordFile(const std::string& fileName, std::chrono::milliseconds patience) : fileName_(fileName) {
    if (const int err = lock_.acquire(fileName, patience); err != 0) refuseToHold(fileName, err, patience);
    // A missing file leaves bytes_ empty. record then throws file-not-found, and save creates a
    // new file.
    if (lock_.absent()) return;
    try {
        bytes_ = readWholeDescriptor(lock_.descriptor(), fileName, kLargestRecord);
    } catch (const RunTimeError& e) {
        throw RecordError(e.what());
    }
}

GameRecord HeldRecordFile::record(const lexicon::WordIndex* index) const {
    if (!exists()) throw RecordError(InOutError(InOutError::kFileNotFound, fileName_).what());
    return parse(bytes_, fileName_, index, {});
}

GameRecord HeldRecordFile::record(const DictionaryLoad& load) const {
    if (!exists()) throw RecordError(InOutError(InOutError::kFileNotFound, fileName_).what());
    return parse(bytes_, fileName_, nullptr, load);
}

std::string HeldRecordFile::save(const GameRecord& record) {
    std::string text = recordText(record);
    // A file that was missing when held must still be missing, because saveText then uses
    // Replace::Never.
    saveText(fileName_, text, !exists(), [this] { return lock_.unchanged(); });
    return text;
}

CheckedMove parseTurn(const Position& position, std::string_view text, const lexicon::WordIndex* index,
                      const Rules& rules) {
    const std::size_t firstBlank = text.find(' ');
    // The second blank is looked for only after the first; when there is no first blank, npos
    // carries through.
    const std::size_t secondBlank = firstBlank == std::string_view::npos ? firstBlank : text.find(' ', firstBlank + 1);
    if (firstBlank == std::string_view::npos)
        return {std::nullopt, Reason("a turn is the marked word and the new letter's cell, and the path if you like: \"СТРОКа 3,5\"")};
    const std::string_view markedText = text.substr(0, firstBlank);
    // Without a second blank, the cell part runs to the end of the text.
    const std::string_view cellPart = text.substr(firstBlank + 1, secondBlank == std::string_view::npos ? std::string_view::npos
                                                                                                     : secondBlank - firstBlank - 1);
    auto marked = cp1251::fromUtf8Strict(markedText);
    if (!marked) return {std::nullopt, quoted(markedText, " is no marked word")};
    auto cell = parseCell(cellPart);
    if (!cell) return {std::nullopt, quoted(cellPart, " is no cell: row,column from 1 to 5")};
    std::vector<Cell> path;
    if (secondBlank != std::string_view::npos) {
        const std::string_view pathText = text.substr(secondBlank + 1);
        auto cells = parseCells(pathText);
        if (!cells) return {std::nullopt, quoted(pathText, " is no path: cells row,column separated by blanks")};
        path = *cells;
    } else if (auto problem = turnProblem(position, *marked, *cell, rules); !problem.empty()) {
        return {std::nullopt, problem};
    } else if (auto found = findPath(position.grid(), *marked, *cell)) {
        // The found Path is copied cell by cell into the vector that checkMove takes.
        for (int i = 0; i < found->size(); ++i) path.push_back(found->cell(i));
    } else {
        return {std::nullopt, Reason("no path reads %1 through cell %2", {std::string(markedText), cellText(*cell)})};
    }
    return checkMove(position, *marked, *cell, path, index, rules);
}

}  // namespace game
