#pragma once
// The rules of a turn. A move puts one letter А to Я into an empty cell and claims one word
// of 2 to 25 letters read along a path of distinct, orthogonally adjacent cells through
// that cell, every other cell of which holds a letter; the word must not have been played
// in this game. It scores its length. A player may pass at any turn.
//
// A game may have its own rules (house_rules.h): a longer shortest word, and a pass only
// where no move exists. Every check here takes them; without them, today's rules hold.
//
// Moves from the index are what the generator lists; a word outside the index is still a
// legal move in a record (an opponent's list may have a word ours lacks).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/house_rules.h"
#include "game/move.h"
#include "game/position.h"
#include "lexicon/word_index.h"
#include "platform/reason.h"

namespace game {

// A move, or why it is not one.
struct CheckedMove {
    std::optional<Move> move;
    Reason error;
};

// Checks a move given as a marked word (Windows-1251: the word in upper case with the new
// letter in lower case), the new letter's cell and the path. The index, where given,
// numbers the word.
CheckedMove checkMove(const Position& position, std::string_view marked, Cell cell, const std::vector<Cell>& path,
                      const lexicon::WordIndex* index = nullptr, const Rules& rules = {});

// What keeps the marked word from being a move into the cell whatever its path (the game
// over, a malformed word, one shorter than the rules allow, a cell that is not empty, a word
// played already); empty if nothing does.
Reason turnProblem(const Position& position, std::string_view marked, Cell cell, const Rules& rules = {});

// What keeps the player to move from passing: the game over, or, where the rules allow a
// pass only without a move, a move of the game's words (RuledWords). Empty if nothing does.
Reason passProblem(const Position& position, const Rules& rules, const lexicon::WordIndex& ruledWords);

// The first path in reading order that reads the marked word through the cell on the
// grid with the new letter in it: the path the move list keeps.
std::optional<Path> findPath(const Grid& grid, std::string_view marked, Cell cell);

// The legal moves from the index, in list order; none once the game is over.
std::vector<Move> legalMoves(const Position& position, const lexicon::WordIndex& index);

// Who won a finished game: 0 or 1, or nothing for a draw.
std::optional<int> winner(const Position& position);

// How a finished game ended: the winner (nothing for a draw) and by how many points.
struct GameResult {
    std::optional<int> winner;
    int margin = 0;
};
GameResult resultOf(const Position& position);

}  // namespace game
