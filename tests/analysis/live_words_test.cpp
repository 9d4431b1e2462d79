// Whether a played word can still be read again, against every simple path of the grid.

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "analysis/live_words.h"
#include "game/grid.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

// Whether some simple path from cell on reads the rest of the word, each cell holding its
// letter or empty, one empty cell at least.
bool readsFrom(const game::Grid& grid, const std::string& word, std::size_t at, int cell, std::uint32_t used,
               bool emptySeen) {
    const char c = grid.at(cell);
    if (!(game::isEmpty(c) || c == word[at])) return false;
    emptySeen = emptySeen || game::isEmpty(c);
    used |= std::uint32_t{1} << cell;
    if (at + 1 == word.size()) return emptySeen;
    const auto& n = game::neighboursOf(cell);
    for (int k = 0; k < n.count; ++k) {
        const int next = n.cells[static_cast<std::size_t>(k)];
        if (!((used >> next) & 1U) && readsFrom(grid, word, at + 1, next, used, emptySeen)) return true;
    }
    return false;
}

bool readable(const game::Grid& grid, const std::string& word) {
    for (int cell = 0; cell < game::kCells; ++cell)
        if (readsFrom(grid, word, 0, cell, 0, false)) return true;
    return false;
}

TEST(LiveWords, AWordIsLiveExactlyWhenAPathWithAnEmptyCellCanReadIt) {
    const std::vector<std::string> words = winWords({"КОТ", "ТОК", "КОКОТ", "ТОКТОК", "ОКО", "КТОТО"});
    int live = 0, dead = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        const game::Grid grid = randomGrid(seed, static_cast<int>(seed % 5), 3);
        for (const std::string& word : words) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + cp1251::toUtf8(word));
            const std::uint32_t path = analysis::readAgainPath(grid, word);
            ASSERT_EQ(path != 0, readable(grid, word));
            (path != 0 ? live : dead) += 1;
            if (path == 0) continue;
            // The path given holds one cell per letter, one of them empty.
            EXPECT_EQ(std::popcount(path), static_cast<int>(word.size()));
            bool emptyOnIt = false;
            for (int cell = 0; cell < game::kCells; ++cell)
                emptyOnIt = emptyOnIt || (((path >> cell) & 1U) && game::isEmpty(grid.at(cell)));
            EXPECT_TRUE(emptyOnIt);
        }
    }
    // Both answers come up often enough to be tried.
    EXPECT_GT(live, 20);
    EXPECT_GT(dead, 20);
}

}  // namespace
