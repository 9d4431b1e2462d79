// Whether a played word can still be read again, against every simple path of the grid,
// and the live words a position keeps as moves are played.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "analysis/live_words.h"
#include "game/grid.h"
#include "game/position.h"
#include "game/rules.h"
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

// Whether a path (a mask of cells) has a cell for each letter of the word, one of them empty.
bool roomFor(const game::Grid& grid, std::uint32_t path, const std::string& word) {
    bool emptyOnIt = false;
    for (int cell = 0; cell < game::kCells; ++cell)
        emptyOnIt = emptyOnIt || (((path >> cell) & 1U) && game::isEmpty(grid.at(cell)));
    return emptyOnIt && std::popcount(path) == static_cast<int>(word.size());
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
            EXPECT_TRUE(roomFor(grid, path, word));
        }
    }
    // Both answers come up often enough to be tried.
    EXPECT_GT(live, 20);
    EXPECT_GT(dead, 20);
}

// The word numbers of live words, in order.
std::vector<std::uint32_t> numbersOf(const analysis::LiveWords& live) {
    std::vector<std::uint32_t> numbers;
    for (const analysis::LiveWord& word : live.words()) numbers.push_back(word.number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(LiveWords, PositionsThatDifferOnlyInWordsThatCannotComeBackShareAKey) {
    // ОТ can be read again with its О in the empty cell 1,4; КОТ and ТОК only along full paths.
    const lexicon::WordIndex index = indexOf(winWords({"ОТ", "КОТ", "ТОК"}));
    const game::Grid grid = gridOf({"КОТ +", "+++++", "+++++", "+++++", "+++++"});
    auto keyOf = [&](const std::vector<std::string_view>& played) {
        game::Position position(grid, winWords(played));
        analysis::LiveWords live;
        live.findIn(position, index);
        return position.key();
    };
    struct Case {
        const char* name;
        std::vector<std::string_view> played, other;
        bool sameKey;
    };
    const Case cases[] = {
        {"a word no path can read again", {"ТОК", "КОТ"}, {}, true},
        {"a word a path with an empty cell can read", {"ОТ"}, {}, false},
        {"a word the index lacks", {"ЖУК"}, {}, true},
        {"a word played twice", {"ОТ", "ОТ"}, {"ОТ"}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOf(c.played) == keyOf(c.other), c.sameKey) << c.name;
}

TEST(LiveWords, FollowedMoveByMoveTheyAreWhatAFreshLookFinds) {
    const lexicon::WordIndex index = indexOf(winWords({"КО", "ОК", "КОТ", "ТОК", "КТО", "ОКО", "ТОТ", "КОТО", "ТОКО"}));
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        game::Position position(randomGrid(seed, 7, 3), winWords({"КОТ", "ТОК"}));
        std::vector<analysis::LiveWords> live(1);  // a ply each
        live[0].findIn(position, index);
        std::vector<std::uint64_t> keys{position.key()};
        for (;;) {
            const std::vector<game::Move> moves = game::legalMoves(position, index);
            if (moves.empty()) break;
            const game::Move& move = moves[random() % moves.size()];
            position.play(move);
            live.emplace_back();
            live.back().follow(position, move, live[live.size() - 2]);
            keys.push_back(position.key());
            for (const analysis::LiveWord& word : live.back().words()) {
                // The path kept still has room for the word, one empty cell at least.
                EXPECT_TRUE(roomFor(position.grid(), word.path, position.played()[word.at]));
            }
            // With the first player to move, a position set up with the same grid and words
            // has the same live words and, once they are found, the same key.
            if (position.toMove() != 0) continue;
            game::Position fresh(position.grid(), position.played());
            analysis::LiveWords found;
            found.findIn(fresh, index);
            EXPECT_EQ(numbersOf(live.back()), numbersOf(found));
            EXPECT_EQ(position.key(), fresh.key());
            ++compared;
        }
        // Each move taken back gives back the key before it.
        for (keys.pop_back(); !keys.empty(); keys.pop_back()) {
            position.unplay();
            EXPECT_EQ(position.key(), keys.back());
        }
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
