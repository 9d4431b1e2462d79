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
// "FILE:LINE: what is wrong". Writing gives this exact form, so that a record in it read and
// written back is the same to the byte.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/record.h"
#include "game/rules.h"
#include "lexicon/word_index.h"
#include "platform/run_time_error.h"

namespace game {

inline constexpr std::string_view kRecordFormatLine = "#wordgrid-game 1";
// Far above a real record (some sixty short lines).
inline constexpr std::size_t kLargestRecord = std::size_t{256} << 10;
inline constexpr std::size_t kLongestRecordLine = 4096;
inline constexpr std::size_t kLongestName = 64;

class RecordError : public RunTimeError {
public:
    using RunTimeError::RunTimeError;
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
// Replaces the file atomically; raises RunTimeError naming the file on failure.
void writeRecord(const std::string& fileName, const GameRecord& record);

// The start position's rows as the #position header has them.
std::string positionRows(const Grid& grid);

// A player's name as the file can hold it: 1 to 64 characters of UTF-8 text, no tab or
// other control character, and not "-" alone. The reason when not, else empty.
std::string nameProblem(std::string_view name);

// A turn as a player types it: "СТРОКа 3,5" or "СТРОКа 3,5 4,1 4,2 ...", in UTF-8. Without
// a path, the first path in reading order is taken, as the move list keeps it.
CheckedMove parseTurn(const Position& position, std::string_view text, const lexicon::WordIndex* index = nullptr,
                      const Rules& rules = {});

}  // namespace game
