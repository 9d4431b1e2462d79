#pragma once
// The game file: UTF-8 text, one line a turn, readable and editable by hand.
//
//   #wordgrid-game 1
//   #position ...../...../ПАРУС/...../.....
//   #played ПАРУС
//   #player1 Анна
//   #player2 Борис
//   #computer2 strong
//   #rule min-length 3
//   Анна<TAB>СТРОКа<TAB>3,5<TAB>4,1 4,2 4,3 4,4 3,4 3,5<TAB>6<TAB>6
//   Борис<TAB>-
//
// Headers start with '#': the format line first; the start position as five rows from the
// top separated by '/', '.' for an empty cell; the words played at the start; the names
// (by default "1" and "2"); the sides the computer plays, at its level (beginner, greedy or
// strong; a person plays a side without the line); the game's own rules (house_rules.h).
// Headers it does not know are kept. A turn is the player's name and either '-' for a pass
// ('-' and "time" for the clock's) or the marked word, the new letter's cell, the path, the
// word's score and the player's total. Empty lines are ignored; LF or CR LF ends a line.
//
// Reading checks every turn against the rules; the first fault stops it with
// "FILE:LINE: what is wrong" (what the line held shown escaped: shownText). Header lines
// hold no control character, so that writing gives this exact form and a record in it read
// and written back is the same to the byte.
//
// A change of a game file (a turn played or taken back) holds the file against the other
// programs that change it (HeldRecordFile, a FileLock) while it is read, changed and saved,
// and saves only while the file is still the one read: a writer never replaces turns it
// has not seen.

#include <chrono>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/record.h"
#include "game/rules.h"
#include "lexicon/word_index.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/run_time_error.h"

namespace game {

inline constexpr std::string_view kRecordFormatLine = "#wordgrid-game 1";
// Far above a real record (some sixty short lines).
inline constexpr std::size_t kLargestRecord = std::size_t{256} << 10;
inline constexpr std::size_t kLongestRecordLine = 4096;
inline constexpr std::size_t kLongestName = 64;

// A game file that cannot be read, held or saved. Its fault names the file (and the line),
// and says why as a reason the window translates; a fault of the run time (a file not found)
// comes as the run time says it, with no reason of its own.
class RecordError : public RunTimeError {
public:
    RecordError(std::string where, Reason why) : RunTimeError(Fault{where, why}.text()), fault_{std::move(where), std::move(why)} {}
    explicit RecordError(const std::string& said) : RunTimeError(said) {}
    // Empty for a fault the run time said.
    const Fault& fault() const { return fault_; }

private:
    Fault fault_;
};

// Another program changed or replaced the game file since this one read it; nothing was
// saved, and the file holds the other program's game.
class GameFileChanged : public RecordError {
public:
    explicit GameFileChanged(const std::string& fileName);
};

// The index, where given, is the dictionary: it numbers the words of the moves, and shows
// whether a move existed where a game that allows a pass only without one has a pass.
// Without it such a pass is taken as it stands.
GameRecord parseRecord(std::string_view text, const std::string& fileName, const lexicon::WordIndex* index = nullptr);
GameRecord readRecord(const std::string& fileName, const lexicon::WordIndex* index = nullptr);
// The same with the dictionary loaded only when such a pass needs it; the words of the
// moves are not numbered.
using DictionaryLoad = std::function<const lexicon::WordIndex&()>;
GameRecord readRecord(const std::string& fileName, const DictionaryLoad& load);

// The turns in force only: undone turns are not saved.
std::string recordText(const GameRecord& record);
// Replaces whatever stands under the name (Save As) atomically and durably, once no other
// program holds a game file there; raises RunTimeError "FILE: cannot save the game: why"
// on failure, with the file as it was. Returns the text saved.
std::string writeRecord(const std::string& fileName, const GameRecord& record);

// The game file held for a change: locked against every other program that changes it,
// and read while held. Raises RecordError when it cannot be held or read; a file that is
// not there is held as missing, and saving creates it only while no other program has.
class HeldRecordFile {
public:
    // Waits for another program that holds the file up to patience (a window, whose player
    // waits meanwhile, gives up sooner than a command).
    explicit HeldRecordFile(const std::string& fileName, std::chrono::milliseconds patience = FileLock::kPatience);

    const std::string& fileName() const { return fileName_; }
    bool exists() const { return !lock_.absent(); }
    // The file's bytes as held; empty when it is missing.
    const std::string& bytes() const { return bytes_; }
    // The game in the bytes; RecordError "FILE:LINE: what is wrong" when they do not read,
    // "File not found: FILE" when the file is missing.
    GameRecord record(const lexicon::WordIndex* index = nullptr) const;
    GameRecord record(const DictionaryLoad& load) const;
    // Saves the record in place of the file held, as writeRecord does; GameFileChanged when
    // another program (one that did not wait for the lock) changed, replaced or created the
    // file since it was held. Returns the text saved.
    std::string save(const GameRecord& record);

private:
    std::string fileName_;
    FileLock lock_;
    std::string bytes_;
};

// What a save of the game says when it fails: "FILE: cannot save the game: why".
Fault saveFailure(const AtomicFile& file, int err);

// The fault of a failed change or reading, as the window says it: a game file's with its
// reason, any other as its English sentence.
Fault faultOf(const std::exception& error);

// The start position's rows as the #position header has them.
std::string positionRows(const Grid& grid);

// A player's name as the file can hold it: 1 to 64 characters of UTF-8 text, no tab or
// other control character, and not "-" alone. The reason when not, else empty.
Reason nameProblem(std::string_view name);

// A turn as a player types it: "СТРОКа 3,5" or "СТРОКа 3,5 4,1 4,2 ...", in UTF-8. Without
// a path, the first path in reading order is taken, as the move list keeps it.
CheckedMove parseTurn(const Position& position, std::string_view text, const lexicon::WordIndex* index = nullptr,
                      const Rules& rules = {});

}  // namespace game
