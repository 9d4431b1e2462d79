/*
 * Checks turns against the rules and searches the grid for paths. turnProblem holds the checks
 * that need no path. checkMove runs it first, then walks the given path cell by cell to build a
 * Move, and numbers the word when an index is given. findPath gets the path the move list keeps
 * from a depth-first walk. legalMoves and passProblem hand the position to the move generator.
 * winner and resultOf read the position's margin and scores.
 */
#include "game/rules.h"

#include <cstdlib>

#include "game/move_generator.h"
#include "game/move_list.h"
#include "game/move_text.h"
#include "platform/cp1251.h"

namespace game {

namespace {

using cp1251::isLowerLetter;
using cp1251::toUpper;

// The sum of row and column distances must be exactly 1, so a diagonal step (sum 2) or the same
// cell twice (sum 0) is not adjacent.
bool adjacent(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

std::string utf8(std::string_view cp) { return cp1251::toUtf8(cp); }

// The place of the one lower-case letter of a marked word of 2 to 25 letters, or -1.
int newLetterPlace(std::string_view marked) {
    // A word with no lower-case letter also gives -1, because place stays -1. For example,
    // "СТРОКа" gives 5, while "СТрОКа" gives -1 at its second lower-case letter.
    if (marked.size() < lexicon::kShortestWord || marked.size() > lexicon::kLongestWord) return -1;
    int place = -1;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (isLowerLetter(marked[i])) {
            if (place >= 0) return -1;
            place = static_cast<int>(i);
        } else if (!isLetter(marked[i])) {
            return -1;
        }
    }
    return place;
}

}  // namespace

// The checks run in a fixed order and the first one that fails is the reason returned, so a
// finished game is reported before any fault of the word.
Reason turnProblem(const Position& position, std::string_view marked, Cell cell, const Rules& rules) {
    const Grid& grid = position.grid();
    if (position.isOver()) return Reason("the game is over");
    const int place = newLetterPlace(marked);
    if (place < 0)
        return quoted(utf8(marked), " is no marked word: 2 to 25 letters А to Я, the new letter alone in lower case");
    // The rules' shortest length is checked only after the form, so a malformed short word is
    // reported as malformed.
    if (marked.size() < static_cast<std::size_t>(rules.minLength))
        return quoted(utf8(marked), " is too short: this game's words have %2 letters or more",
                      {std::to_string(rules.minLength)});
    if (!isEmpty(grid.at(cell))) return Reason("cell %1 is not empty", {cellText(cell)});
    // The word is put back in upper case before asking whether it was played. For example,
    // "СТРОКа" is looked up as "СТРОКА".
    std::string word(marked);
    word[static_cast<std::size_t>(place)] = toUpper(word[static_cast<std::size_t>(place)]);
    if (position.isPlayed(word)) return Reason("%1 has been played already", {utf8(word)});
    return {};
}

CheckedMove checkMove(const Position& position, std::string_view marked, Cell cell, const std::vector<Cell>& path,
                      const lexicon::WordIndex* index, const Rules& rules) {
    auto fail = [](std::string pattern, std::vector<std::string> values) {
        return CheckedMove{std::nullopt, Reason(std::move(pattern), std::move(values))};
    };
    // After this passes, the word is well formed, so place is at least 0 and indexing the word by
    // it below stays in range.
    if (auto problem = turnProblem(position, marked, cell, rules); !problem.empty())
        return CheckedMove{std::nullopt, std::move(problem)};
    const Grid& grid = position.grid();
    const int place = newLetterPlace(marked);
    // Equal lengths let each path index i read marked[i].
    if (path.size() != marked.size())
        return fail("the path has %1 cells for a word of %2 letters",
                    {std::to_string(path.size()), std::to_string(marked.size())});
    Move move;
    move.cell = static_cast<std::uint8_t>(indexOf(cell));
    move.letter = toUpper(marked[static_cast<std::size_t>(place)]);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Cell at = path[i];
        // The repeat test comes before the push, so a repeated cell is named rather than pushed a
        // second time.
        if (move.path.contains(indexOf(at))) return fail("cell %1 is on the path twice", {cellText(at)});
        if (i > 0 && !adjacent(path[i - 1], at))
            return fail("cells %1 and %2 on the path are not adjacent", {cellText(path[i - 1]), cellText(at)});
        move.path.push(indexOf(at));
        // Exactly the path position of the lower-case letter must be the new letter's cell. With
        // place 5, path[5] must be cell, and no other path entry may be.
        const bool isNew = static_cast<int>(i) == place;
        if (isNew != (at == cell))
            return fail("the new letter's cell %1 is not where the word's lower-case letter is on the path", {cellText(cell)});
        if (!isNew && grid.at(at) != marked[i])
            return isEmpty(grid.at(at)) ? fail("cell %1 is empty, not %2", {cellText(at), utf8(std::string(1, marked[i]))})
                                        : fail("cell %1 holds %2, not %3", {cellText(at), utf8(std::string(1, grid.at(at))),
                                                                            utf8(std::string(1, marked[i]))});
    }
    // Without an index, move.word keeps the value Move gives it.
    if (index != nullptr) move.word = wordNumber(*index, wordOf(grid, move));
    return CheckedMove{move, {}};
}

namespace {

// A depth-first walk for one word, starts and steps in cell order, so that the first path
// found is the first in reading order.
class PathFinder {
public:
    PathFinder(const Grid& grid, std::string_view word, int cell, int place)
        : grid_(grid), word_(word), cell_(cell), place_(place) {}

    // A start that fails leaves path_ empty again, because step pops every cell it pushed.
    std::optional<Path> find() {
        for (int start = 0; start < kCells; ++start)
            if (step(start)) return path_;
        return std::nullopt;
    }

private:
    bool fits(int cell) const {
        const int i = path_.size();
        // At the lower-case letter's position only the new letter's cell fits. Elsewhere that cell
        // is excluded, and the grid letter must equal the word's letter there.
        if (i == place_) return cell == cell_;
        return cell != cell_ && grid_.at(cell) == word_[static_cast<std::size_t>(i)];
    }

    bool step(int cell) {
        if (path_.contains(cell) || !fits(cell)) return false;
        path_.push(cell);
        if (path_.size() == static_cast<int>(word_.size())) return true;
        const auto& n = neighboursOf(cell);
        // Neighbours are tried in the order neighboursOf lists them, and the first full path found
        // ends the search.
        for (int k = 0; k < n.count; ++k)
            if (step(n.cells[static_cast<std::size_t>(k)])) return true;
        path_.pop();
        return false;
    }

    const Grid& grid_;
    std::string_view word_;
    int cell_;
    int place_;
    Path path_;
};

}  // namespace

std::optional<Path> findPath(const Grid& grid, std::string_view marked, Cell cell) {
    const int place = newLetterPlace(marked);
    // Only the word's form and the empty cell are checked here; the rules' length and words
    // already played are not.
    if (place < 0 || !isEmpty(grid.at(cell))) return std::nullopt;
    return PathFinder(grid, marked, indexOf(cell), place).find();
}

std::vector<Move> legalMoves(const Position& position, const lexicon::WordIndex& index) {
    if (position.isOver()) return {};
    return findMoves(position.grid(), index, playedIn(position, index));
}

Reason passProblem(const Position& position, const Rules& rules, const lexicon::WordIndex& ruledWords) {
    if (position.isOver()) return Reason("the game is over");
    // Only a forced-pass game pays for generating the moves, and it does so at every pass.
    if (rules.passes == Passes::Forced && !legalMoves(position, ruledWords).empty())
        return Reason("a move exists: this game allows a pass only without one");
    return {};
}

std::optional<int> winner(const Position& position) {
    // A positive margin gives side 0, a negative one side 1, and zero is a draw.
    if (position.margin() > 0) return 0;
    if (position.margin() < 0) return 1;
    return std::nullopt;
}

GameResult resultOf(const Position& position) {
    const std::optional<int> won = winner(position);
    // For scores of 30 and 24 with side 0 winning, the margin is 6; a draw gives 0.
    return {won, won ? position.score(*won) - position.score(1 - *won) : 0};
}

}  // namespace game
