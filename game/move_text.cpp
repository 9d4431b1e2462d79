#include "game/move_text.h"

#include <charconv>

#include "platform/cp1251.h"

namespace game {

std::string wordOf(const Grid& before, const Move& move) {
    std::string word;
    word.reserve(static_cast<std::size_t>(move.length()));
    for (int i = 0; i < move.length(); ++i) {
        const int cell = move.path[i];
        word.push_back(cell == move.cell ? move.letter : before.at(cell));
    }
    return word;
}

std::string markedWord(const Grid& before, const Move& move) {
    std::string word = wordOf(before, move);
    const int at = move.letterAt();
    if (at >= 0) word[static_cast<std::size_t>(at)] = cp1251::toLower(move.letter);
    return word;
}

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
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > kSide) return std::nullopt;
        return value;
    };
    auto row = number(text.substr(0, comma)), col = number(text.substr(comma + 1));
    if (!row || !col) return std::nullopt;
    return Cell{*row, *col};
}

std::optional<std::vector<Cell>> parseCells(std::string_view text) {
    std::vector<Cell> cells;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        auto cell = parseCell(text.substr(start, end - start));
        if (!cell || cells.size() == static_cast<std::size_t>(kCells)) return std::nullopt;
        cells.push_back(*cell);
        start = end + 1;
    }
    return cells;
}

std::string quoted(std::string_view text, std::string_view rest) {
    // Appended piece by piece: GCC 12 misreads a chain of string additions as an
    // overlapping copy in optimised builds.
    std::string out;
    out.reserve(text.size() + rest.size() + 2);
    out.append(1, '"').append(text).append(1, '"').append(rest);
    return out;
}

}  // namespace game
