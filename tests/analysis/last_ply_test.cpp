// The last ply's longest move, through every window, against the longest legal move.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/last_ply.h"
#include "game/rules.h"
#include "tests/analysis/analysis_fixtures.h"

namespace {

using namespace analysis_test;

TEST(LastPly, TheLongestMoveOrABoundOnItOutsideTheWindow) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    for (std::size_t largest : {lexicon::WordIndex::kLargestText, std::size_t{0}}) {
        const analysis::Words words(index, largest);
        int withMoves = 0, without = 0;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            forEachChild(words, randomPosition(seed, 1 + static_cast<int>(seed % 5)),
                         [&](const game::Position& position, analysis::Ply& parent, analysis::Ply& child) {
                int longest = 0;
                for (const game::Move& move : game::legalMoves(position, index)) longest = std::max(longest, move.length());
                (longest > 0 ? withMoves : without) += 1;
                // The game ends after this ply when no move is left or none can follow.
                const bool ends = longest == 0 || position.grid().emptyCount() == 1;
                // Full windows, and null windows at every bar.
                for (int alpha = -1; alpha <= 6; ++alpha) {
                    for (int beta : {alpha + 1, 100}) {
                        SCOPED_TRACE("seed " + std::to_string(seed) + " window " + std::to_string(alpha) + ", " +
                                     std::to_string(beta));
                        const analysis::Result result =
                            analysis::longestMove(words, position.grid(), parent, child, alpha, beta);
                        if (result.value <= alpha) {
                            EXPECT_LE(longest, result.value);  // an upper bound
                        } else if (result.value >= beta) {
                            EXPECT_GE(longest, result.value);  // a lower bound
                        } else {
                            EXPECT_EQ(longest, result.value);
                        }
                        EXPECT_EQ(result.complete, ends);
                    }
                }
            });
        }
        // Both kinds of position come up.
        EXPECT_GT(withMoves, 20);
        EXPECT_GT(without, 2);
    }
}

}  // namespace
