// A ply's moves from its parent's against the rules' legal moves of the same position.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/ply_moves.h"
#include "game/rules.h"
#include "tests/analysis/analysis_fixtures.h"

namespace {

using namespace analysis_test;

using GameMove = std::tuple<int, char, std::uint32_t>;

std::vector<GameMove> gameMoves(const std::vector<game::Move>& moves) {
    std::vector<GameMove> all;
    for (const game::Move& move : moves) all.emplace_back(move.cell, move.letter, move.word);
    std::sort(all.begin(), all.end());
    return all;
}

TEST(PlyMoves, AChildsMovesFromItsParentsAreItsLegalMovesEachOnceCellAfterCell) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    // With the walks from the new letter, and with the generator for a list too large for them.
    for (std::size_t largest : {lexicon::WordIndex::kLargestText, std::size_t{0}}) {
        const analysis::Words words(index, largest);
        int compared = 0;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", largest " + std::to_string(largest));
            std::vector<game::Move> walked;
            forEachChild(words, randomPosition(seed, 2 + static_cast<int>(seed % 5)),
                         [&](const game::Position& position, analysis::Ply& parent, analysis::Ply& child) {
                             analysis::listMovesFromParent(words, position.grid(), parent, child, walked);
                             const std::vector<GameMove> listed = gameMoves(child.listed);
                             EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
                             // The rules list a game move once for each place of its new letter.
                             std::vector<GameMove> legal = gameMoves(game::legalMoves(position, index));
                             legal.erase(std::unique(legal.begin(), legal.end()), legal.end());
                             EXPECT_EQ(listed, legal);
                             EXPECT_TRUE(std::is_sorted(child.listed.begin(), child.listed.end(),
                                                        [](const auto& a, const auto& b) { return a.cell < b.cell; }));
                             compared += static_cast<int>(listed.size());
                         });
        }
        EXPECT_GT(compared, 100);  // the positions do have moves to compare
    }
}

}  // namespace
