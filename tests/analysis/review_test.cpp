// A game looked back on: each turn's value and the best move's, against the plain minimax,
// for moves of the list, passes and words the list lacks; the labels; the players' sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/review.h"
#include "game/position.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "tests/analysis/analysis_fixtures.h"

namespace {

using namespace analysis_test;

TEST(Review, LabelsGoByThePointsLost) {
    const std::pair<int, const char*> cases[] = {{0, "best"},    {1, "inaccuracy"}, {2, "inaccuracy"}, {3, "mistake"},
                                                 {5, "mistake"}, {6, "blunder"},    {25, "blunder"}};
    for (const auto& [loss, name] : cases) EXPECT_EQ(analysis::labelName(analysis::labelOf(loss)), name) << loss;
}

// A word the list lacks: a new Ж beside a letter, read from the Ж.
std::optional<game::Move> unlistedWord(const game::Position& position) {
    const game::Grid& grid = position.grid();
    for (int cell = 0; cell < game::kCells; ++cell) {
        if (!game::isEmpty(grid.at(cell))) continue;
        const game::Neighbours& n = game::neighboursOf(cell);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if (!game::isLetter(grid.at(next))) continue;
            const std::string marked = win("ж") + std::string(1, grid.at(next));
            return game::checkMove(position, marked, game::cellAt(cell), {game::cellAt(cell), game::cellAt(next)}).move;
        }
    }
    return std::nullopt;
}

TEST(Review, EveryTurnIsValuedAsThePlainMinimaxValuesItAtEachDepthAndExact) {
    const lexicon::WordIndex index = indexOf(kSmallWords);
    int compared = 0;
    for (int empty = 1; empty <= 5; ++empty) {
        const std::vector<std::uint32_t> seeds =
            empty == 5 ? std::vector<std::uint32_t>{1, 5} : std::vector<std::uint32_t>{1, 2, 3};
        for (std::uint32_t seed : seeds) {
            const game::Position position = randomPosition(seed * 7919U + static_cast<std::uint32_t>(empty), empty);
            const std::vector<game::Move> listed = game::legalMoves(position, index);
            // The turns: the first, the middle and the last move of the list, a pass, a word
            // the list lacks.
            std::vector<std::optional<game::Move>> turns{std::nullopt, unlistedWord(position)};
            ASSERT_TRUE(turns.back());
            for (std::size_t at : {std::size_t{0}, listed.size() / 2, listed.size() - 1})
                if (at < listed.size()) turns.push_back(listed[at]);
            analysis::Lookahead lookahead(index);
            for (int depth : {1, 2, 3, kToTheEnd}) {
                std::vector<int> values;
                for (const game::Move& move : listed) values.push_back(plainMoveValue(position, index, move, depth));
                for (const std::optional<game::Move>& played : turns) {
                    SCOPED_TRACE("empty " + std::to_string(empty) + " seed " + std::to_string(seed) + " depth " +
                                 std::to_string(depth) + " turn " +
                                 (played ? cp1251::toUtf8(game::markedWord(position.grid(), *played)) : "-"));
                    game::Position after = position;
                    if (played)
                        after.play(*played);
                    else
                        after.pass();
                    const int playedValue = (played ? played->length() : 0) - plainValue(after, index, depth - 1);
                    // The best: the first of the highest in list order, or a word the list lacks
                    // that beats them all.
                    std::optional<game::Move> best;
                    int bestValue = 0;
                    if (!values.empty()) {
                        const auto top = std::max_element(values.begin(), values.end());
                        best = listed[static_cast<std::size_t>(top - values.begin())];
                        bestValue = *top;
                    }
                    if (played && played->word == game::kNoWord && (!best || playedValue > bestValue)) {
                        best = played;
                        bestValue = playedValue;
                    }

                    analysis::Limits limits;
                    limits.depth = depth == kToTheEnd ? 0 : depth;
                    const analysis::TurnValues turn = lookahead.valueTurn(position, played, limits);
                    EXPECT_EQ(turn.playedValue, playedValue);
                    EXPECT_EQ(turn.bestValue, bestValue);
                    ASSERT_EQ(turn.best.has_value(), best.has_value());
                    if (best) {
                        EXPECT_TRUE(game::sameGameMove(*turn.best, *best))
                            << cp1251::toUtf8(game::markedWord(position.grid(), *turn.best));
                    }
                    if (depth == kToTheEnd) {
                        EXPECT_TRUE(turn.exact);
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 100);
}

// The trap: ТОК scores 3 and leaves ТОКИ, 4, to the opponent; ОН scores 2 and ends it; ТОТ,
// a word the list lacks, scores 3 and ends it too.
struct Trap {
    lexicon::WordIndex index = indexOf(winWords({"ТОК", "ТОКИ", "ОН"}));
    game::Position start{gridOf({"ТО  +", "+++++", "+++++", "+++++", "+++++"}), {}};

    // A turn as the game file's --play takes it, in UTF-8.
    game::Move move(const game::Position& position, const std::string& turn) const {
        return *game::parseTurn(position, turn, &index).move;
    }
};

TEST(Review, TurnsOfAGameTheirLabelsAndThePlayersSums) {
    Trap trap;
    struct Case {
        const char* name;
        std::vector<std::string> turns;  // marked word and cell, or "-"
        // Per turn: played value, best word (marked; "-" for none), best value, loss, label.
        std::vector<std::string> reviewed;
        std::vector<int> advantage;  // the first player's, after each turn
        std::vector<int> lost;       // each player's points lost
    };
    const Case cases[] = {
        {"a trap taken, then the game finished by the reply",
         {"ТОк 1,3", "ТОКи 1,4"},
         {"-1 Он 2 3 mistake", "4 ТОКи 4 0 best"},
         {-1, -1},
         {3, 0}},
        {"a pass where a move was, then a pass with none",
         {"-", "Он 1,3", "-"},
         {"-2 Он 2 4 mistake", "2 Он 2 0 best", "0 - 0 0 best"},
         {-2, -2, -2},
         {4, 0}},
        {"a word the list lacks that beats every move", {"ТОт 1,3"}, {"3 ТОт 3 0 best"}, {3}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameRecord record(trap.start, {"A", "B"});
        for (const std::string& turn : c.turns) {
            if (turn == "-")
                record.pass();
            else
                record.play(trap.move(record.current(), turn));
        }
        analysis::Lookahead lookahead(trap.index);
        std::vector<analysis::TurnReview> reviews;
        std::vector<std::string> reviewed;
        std::vector<int> advantage;
        const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
        ASSERT_EQ(turns.size(), c.turns.size());
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const analysis::TurnReview r = analysis::reviewTurn(lookahead, turns[i].before, turns[i].turn, i, {});
            EXPECT_EQ(r.turn, i);
            EXPECT_EQ(r.player, static_cast<int>(i % 2));
            EXPECT_TRUE(r.values.exact);
            const std::string best =
                r.values.best ? cp1251::toUtf8(game::markedWord(turns[i].before.grid(), *r.values.best)) : "-";
            reviewed.push_back(std::to_string(r.values.playedValue) + " " + best + " " +
                               std::to_string(r.values.bestValue) + " " + std::to_string(r.loss) + " " +
                               std::string(analysis::labelName(r.label)));
            advantage.push_back(r.advantage);
            reviews.push_back(r);
        }
        EXPECT_EQ(reviewed, c.reviewed);
        EXPECT_EQ(advantage, c.advantage);
        const auto players = analysis::summarize(reviews);
        for (std::size_t p = 0; p < players.size(); ++p) {
            int labelled = 0;
            for (int count : players[p].labels) labelled += count;
            EXPECT_EQ(players[p].turns, labelled);
            EXPECT_EQ(players[p].lost, c.lost[p]);
        }
        EXPECT_EQ(players[0].turns + players[1].turns, static_cast<int>(c.turns.size()));
    }
}

}  // namespace
