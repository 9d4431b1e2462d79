/*
 * Turns a move into the text that displays and record files show, and reads cells and paths back
 * from such text. wordOf reads the path's letters on the grid as it was before the move.
 * markedWord, cellText and pathText build on wordOf, and moveLine joins their results with tabs.
 * parseCell and parseCells read a single cell or a blank-separated list of cells. quoted wraps
 * outside text for fault messages.
 */
#include "game/move_text.h"

#include "platform/cp1251.h"
#include "platform/text_fields.h"

namespace game {

std::string wordOf(const Grid& before, const Move& move) {
    std::string word;
    word.reserve(static_cast<std::size_t>(move.length()));
    for (int i = 0; i < move.length(); ++i) {
        const int cell = move.path[i];
        // The new letter is not on the grid before the move, so its cell takes move.letter instead
        // of the grid's blank.
        word.push_back(cell == move.cell ? move.letter : before.at(cell));
    }
    return word;
}

std::string markedWord(const Grid& before, const Move& move) {
    std::string word = wordOf(before, move);
    const int at = move.letterAt();
    // When letterAt is negative the word is returned all in upper case.
    if (at >= 0) word[static_cast<std::size_t>(at)] = cp1251::toLower(move.letter);
    return word;
}

// Row first, then column: Cell{3,4} gives "3,4".
std::string cellText(Cell cell) { return std::to_string(cell.row) + ',' + std::to_string(cell.col); }

std::string pathText(const Path& path) {
    std::string text;
    for (int i = 0; i < path.size(); ++i) {
        if (i > 0) text += ' ';
        text += cellText(path.cell(i));
    }
    return text;
}

std::string moveLine(const Grid& before, const Move& move) {
    return markedWord(before, move) + '\t' + cellText(move.where()) + '\t' + pathText(move.path);
}

std::optional<Cell> parseCell(std::string_view text) {
    const auto parts = splitFields(text, ',');
    if (parts.size() != 2) return std::nullopt;
    // Each part must be a whole number from 1 to kSide, so "0,3" or "3,6" give nothing.
    auto row = parseWhole(parts[0], 1, kSide), col = parseWhole(parts[1], 1, kSide);
    if (!row || !col) return std::nullopt;
    return Cell{*row, *col};
}

std::optional<std::vector<Cell>> parseCells(std::string_view text) {
    const auto parts = splitFields(text, ' ');
    // The count is checked before any cell is parsed, so a list of more than kCells cells is
    // refused at once.
    if (parts.size() > static_cast<std::size_t>(kCells)) return std::nullopt;
    std::vector<Cell> cells;
    for (std::string_view part : parts) {
        auto cell = parseCell(part);
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

Reason quoted(std::string_view text, std::string_view rest, std::vector<std::string> values) {
    // The quoted text becomes the first value, so the pattern opens with "%1" in quotes and rest's
    // own placeholders begin at %2.
    values.insert(values.begin(), shownText(text, kLongestQuoted));
    return Reason("\"%1\"" + std::string(rest), std::move(values));
}

}  // namespace game
