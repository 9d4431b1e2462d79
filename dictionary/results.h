#pragma once
// The result list: the distinct marked words of a sweep, shown beside the board
// (gridsolve) or in the memo (octoseek), and kept in PatternList for every redraw.

#include <string_view>

struct State;

// Reduces FoundList to its distinct marked words and shows them (canvas columns or Memo1).
void cycle3(State& s);

// Shown in place of the list when a search found nothing.
inline constexpr std::string_view kEmptyResult = "\xCF\xF3\xF1\xF2\xEE...";  // Пусто...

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
