#pragma once
// The result list: the distinct marked words of a sweep, shown beside the board
// (gridsolve) or in the memo (octoseek), and kept in PatternList for every redraw.

#include <string_view>

class Memo;
struct State;

// Reduces FoundList to its distinct marked words and shows them (canvas columns or Memo1).
void cycle3(State& s);

// The face of the result words drawn beside the board.
inline constexpr std::string_view kResultFontName = "courier new";

// Shown in place of the list when a search found nothing.
inline constexpr std::string_view kEmptyResult = "\xCF\xF3\xF1\xF2\xEE...";  // Пусто...
// octoseek's memo when it lists nothing, before a search and after one that finds nothing.
inline constexpr std::string_view kNothingFound = "\xCF\xF3\xF1\xF2\xEE....";  // Пусто....

// The searches that list every hit in the memo stop at this many lines, far more than a
// real word list gives, and say so in the list's last line.
inline constexpr int kMaxMemoResults = 10000;
inline constexpr std::string_view kResultsCut = "\xD1\xEF\xE8\xF1\xEE\xEA \xEE\xE1\xF0\xE5\xE7\xE0\xED....";  // Список обрезан....

// Adds a result line to the memo while it has room; once full, adds kResultsCut instead
// and returns false, so the search can stop.
bool listResult(Memo& memo, std::string_view line);

struct ResultPosition {
    int x;
    int y;
    friend bool operator==(const ResultPosition&, const ResultPosition&) = default;
};

// gridsolve: where result entry n (from 1) is drawn. Entries fill columns of 23 from
// the top; a column is as wide as a word of shownLength letters needs.
ResultPosition resultPosition(const State& s, int n);
// gridsolve: where kEmptyResult is drawn.
ResultPosition emptyResultPosition(const State& s);
