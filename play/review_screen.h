#pragma once
// What the review pane shows, as plain values: a row for each turn of the game, filled in as
// the review reaches it, and each player's sums. Texts are UTF-8.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// By the points a turn lost: 0 best, 1 or 2 an inaccuracy, 3 to 5 a mistake, 6 or more a
// blunder.
enum class TurnLabel { Best, Inaccuracy, Mistake, Blunder };

// A move drawn on the board: its path in reading order, its new letter's cell and letter.
struct DrawnMove {
    std::vector<int> path;
    int cell = 0;
    std::string letter;
    std::string word;  // the marked word
    std::string where;  // the new letter's cell as row,column
};

struct ReviewRow {
    std::size_t number = 0;  // from 1
    std::string player;
    int side = 0;                     // 0 for the first player, 1 for the second
    std::optional<DrawnMove> played;  // nothing for a pass
    bool reviewed = false;            // the values below are there
    int value = 0;                    // what the turn played was worth
    std::optional<DrawnMove> best;    // the best move; nothing when no move existed
    int bestValue = 0;
    int loss = 0;
    TurnLabel label = TurnLabel::Best;
    int depth = 0;
    bool exact = false;
    // For the chart: the first player's lead at the end of the game as the look-ahead sees
    // it, after the turn played and had the best move been played instead.
    int advantage = 0;
    int bestAdvantage = 0;
};

struct ReviewSummary {
    std::string name;
    int turns = 0;         // reviewed
    int lost = 0;          // points lost in the turns reviewed
    std::array<int, 4> labels{};  // the turns reviewed of each label, by TurnLabel
    std::vector<std::string> words;  // the words played, in order
    int total = 0;         // the score
    std::string longest;   // the first of the longest words played; empty if none
};

struct ReviewScreen {
    std::vector<ReviewRow> rows;   // every turn of the game, in order
    std::size_t reviewed = 0;      // the rows reviewed so far
    bool running = false;          // the review is going on in the background
    std::array<ReviewSummary, 2> players;
};
