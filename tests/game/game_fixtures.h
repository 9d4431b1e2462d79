#pragma once
// Grids, word lists and readable moves for the move search tests.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/move_text.h"
#include "lexicon/word_index.h"
#include "platform/cp1251.h"
#include "tests/support/test_text.h"

namespace game_test {

using ::win;

// Rows from the top, in UTF-8; missing rows and cells are blank.
inline game::Grid gridOf(const std::vector<std::string_view>& rows) {
    game::Grid grid;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string row = win(rows[r]);
        for (std::size_t c = 0; c < row.size(); ++c)
            grid.set({static_cast<int>(r) + 1, static_cast<int>(c) + 1}, row[c]);
    }
    return grid;
}

inline lexicon::WordIndex indexOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return lexicon::WordIndex::build(text);
}

inline std::vector<std::string> winWords(const std::vector<std::string_view>& utf8) {
    std::vector<std::string> words;
    for (auto w : utf8) words.push_back(win(w));
    return words;
}

// A random grid of К, О and Т with a few cells blocked (`blocked` draws, which may meet) and
// then `empty` cells emptied, the same grid for the same seed.
inline game::Grid randomGrid(std::uint32_t seed, int empty, int blocked) {
    std::mt19937 random(seed);
    const std::string letters = win("КОТ");
    game::Grid grid;
    for (int i = 0; i < game::kCells; ++i) grid.set(i, letters[random() % letters.size()]);
    for (int i = 0; i < blocked; ++i) grid.set(static_cast<int>(random() % game::kCells), '+');
    for (int placed = 0; placed < empty;) {
        const int cell = static_cast<int>(random() % game::kCells);
        if (game::isEmpty(grid.at(cell))) continue;
        grid.set(cell, ' ');
        ++placed;
    }
    return grid;
}

// Each move of the grid as its text line, in UTF-8.
inline std::vector<std::string> linesOf(const game::Grid& grid, const std::vector<game::Move>& moves) {
    std::vector<std::string> lines;
    for (const auto& m : moves) lines.push_back(cp1251::toUtf8(game::moveLine(grid, m)));
    return lines;
}

}  // namespace game_test
