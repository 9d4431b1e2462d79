// The rules of a game: whose turn, what a move must be, scores, passes and the end.

#include <gtest/gtest.h>

#include "game/move_list.h"
#include "game/move_text.h"
#include "game/new_game.h"
#include "game/rules.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

// ПАРУС in the middle row, played, as a new game has it.
game::Position parusStart() { return game::startPosition(win("ПАРУС")); }

// The start word takes 5 cells, so 20 stay empty; no one has scored and no turn has passed.
TEST(GameRules, ANewGameHasTheStartWordPlayedAndTheFirstPlayerToMove) {
    const game::Position p = parusStart();
    EXPECT_EQ(p.played(), winWords({"ПАРУС"}));
    EXPECT_EQ(p.toMove(), 0);
    EXPECT_EQ(p.score(0) + p.score(1), 0);
    EXPECT_EQ(p.grid().emptyCount(), 20);
    EXPECT_FALSE(p.isOver());
}

TEST(GameRules, LegalMovesLeaveOutEveryPlayedWord) {
    // ПАРУС again through the row below is the start word; ПАРУСА is new.
    game::Position p(gridOf({"", "", "ПАРУС", "ПАРУ"}), winWords({"ПАРУС"}));
    const auto index = indexOf(winWords({"ПАРУС", "ПАРУСА", "УСЫ"}));
    // The lambda asks again on each call, so the second check sees the position after the move.
    auto lines = [&] { return linesOf(p.grid(), game::legalMoves(p, index)); };
    // Each line gives the word with its new letter in lower case, then the new cell, then the path
    // in reading order.
    EXPECT_EQ(lines(), (std::vector<std::string>{"ПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5", "ПАРУСа\t4,5\t3,1 3,2 3,3 3,4 3,5 4,5",
                                                 "УСы\t2,5\t3,4 3,5 2,5", "УСы\t4,5\t3,4 3,5 4,5"}));
    const auto first = game::legalMoves(p, index).front();
    p.play(first);
    EXPECT_EQ(p.score(0), 6);
    // After ПАРУСА goes into 2,5, that cell holds А, so УСы at 2,5 is gone. ПАРУСА at 4,5 is gone
    // too, since it has been played.
    EXPECT_EQ(lines(), (std::vector<std::string>{"УСы\t4,5\t3,4 3,5 4,5"})) << "ПАРУСА is played now";
}

TEST(GameRules, PassesAndTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;
        int passes;
        bool over;
    } cases[] = {
        {"one pass goes on", {"", "", "ПАРУС"}, 1, false},
        {"both pass one after the other", {"", "", "ПАРУС"}, 2, true},
        {"full grid", {"ПАРУС", "ПАРУС", "ПАРУС", "ПАРУС", "ПАРУС"}, 0, true},
    };
    for (const Case& c : cases) {
        game::Position p(gridOf(c.rows), {});
        for (int i = 0; i < c.passes; ++i) p.pass();
        EXPECT_EQ(p.isOver(), c.over) << c.name;
        EXPECT_EQ(p.toMove(), c.passes % 2) << c.name;
        // On a finished position legalMoves must be empty; on a running one this check asks
        // nothing.
        EXPECT_TRUE(game::legalMoves(p, indexOf(winWords({"ПАРУСА"}))).empty() || !c.over) << c.name;
    }
}

TEST(GameRules, APassBetweenMovesDoesNotEndTheGame) {
    game::Position p = parusStart();
    const auto index = indexOf(winWords({"ПАРУСА", "УСЫ"}));
    p.pass();
    // Player 1 plays the first listed move, ПАРУСА, scoring 6.
    p.play(game::legalMoves(p, index).front());
    // The passes are not back to back, so the game goes on.
    p.pass();
    EXPECT_FALSE(p.isOver());
    EXPECT_EQ(p.score(1), 6);
}

TEST(GameRules, EqualScoresDrawAndTheHigherWins) {
    game::Position p = parusStart();
    // УСы and СУп are both three-letter words, so the two players end level and winner gives no
    // one.
    p.play(*game::checkMove(p, win("УСы"), {2, 5}, {{3, 4}, {3, 5}, {2, 5}}).move);
    p.play(*game::checkMove(p, win("СУп"), {4, 4}, {{3, 5}, {3, 4}, {4, 4}}).move);
    p.pass();
    p.pass();
    ASSERT_TRUE(p.isOver());
    EXPECT_EQ(game::winner(p), std::nullopt);
    game::Position q = parusStart();
    q.play(*game::checkMove(q, win("УСы"), {2, 5}, {{3, 4}, {3, 5}, {2, 5}}).move);
    q.pass();
    q.pass();
    EXPECT_EQ(game::winner(q), 0);
}

TEST(GameRules, AMoveMustReadItsWordThroughTheNewCell) {
    const game::Position p = parusStart();
    struct Case {
        const char* name;
        std::string_view marked;
        game::Cell cell;
        std::vector<game::Cell> path;
        std::string error;  // empty: legal
    } cases[] = {
        {"legal, in the dictionary or not", "УСы", {2, 5}, {{3, 4}, {3, 5}, {2, 5}}, ""},
        {"cell taken", "УСы", {3, 5}, {{3, 4}, {3, 5}, {3, 5}}, "cell 3,5 is not empty"},
        {"no new letter", "УСЫ", {2, 5}, {{3, 4}, {3, 5}, {2, 5}}, "\"УСЫ\" is no marked word"},
        {"two new letters", "Усы", {2, 5}, {{3, 4}, {3, 5}, {2, 5}}, "\"Усы\" is no marked word"},
        {"one letter", "ы", {2, 5}, {{2, 5}}, "\"ы\" is no marked word"},
        {"path too short", "УСы", {2, 5}, {{3, 5}, {2, 5}}, "the path has 2 cells for a word of 3 letters"},
        {"gap in the path", "ПРы", {2, 3}, {{3, 1}, {3, 3}, {2, 3}}, "cells 3,1 and 3,3 on the path are not adjacent"},
        {"diagonal step", "Ры", {2, 4}, {{3, 3}, {2, 4}}, "cells 3,3 and 2,4 on the path are not adjacent"},
        {"cell twice", "УСУы", {2, 4}, {{3, 4}, {3, 5}, {3, 4}, {2, 4}}, "cell 3,4 is on the path twice"},
        {"new letter elsewhere on the path", "Сы", {2, 5}, {{2, 5}, {3, 5}}, "the new letter's cell 2,5 is not where"},
        {"letters differ", "УСы", {2, 4}, {{3, 3}, {3, 4}, {2, 4}}, "cell 3,3 holds Р, not У"},
        {"an empty cell on the path", "ОСы", {1, 5}, {{2, 4}, {2, 5}, {1, 5}}, "cell 2,4 is empty, not О"},
        {"the start word again", "ПАРУс", {2, 5}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}}, "ПАРУС has been played already"},
    };
    for (const Case& c : cases) {
        const auto checked = game::checkMove(p, win(c.marked), c.cell, c.path);
        if (c.error.empty()) {
            EXPECT_TRUE(checked.move) << c.name << ": " << checked.error;
        } else {
            EXPECT_FALSE(checked.move) << c.name;
            // The test matches part of the message, so the error can carry more text after the
            // quoted piece.
            EXPECT_NE(checked.error.text().find(c.error), std::string::npos) << c.name << ": " << checked.error;
        }
    }
}

TEST(GameRules, FindPathTakesTheFirstPathInReadingOrderAsTheListDoes) {
    const auto grid = gridOf({"", "", "ПАРУС", "АР"});
    const auto index = indexOf(winWords({"ПАРА"}));
    // Every listed move's path must be the one findPath returns for the same marked word and cell.
    for (const game::Move& move : game::findMoves(grid, index)) {
        const std::string marked = game::markedWord(grid, move);
        const auto path = game::findPath(grid, marked, move.where());
        ASSERT_TRUE(path) << cp1251::toUtf8(marked);
        EXPECT_EQ(*path, move.path) << cp1251::toUtf8(marked);
    }
    EXPECT_FALSE(game::findPath(grid, win("ПАРАд"), {4, 3})) << "no Д-free path reads it";
    // findPath looks only at letters and adjacency, not at the dictionary.
    EXPECT_TRUE(game::findPath(grid, win("АРп"), {4, 3})) << "a word outside the dictionary has a path too";
}

TEST(GameRules, TheKeyTellsPositionsApartButNotTheOrderOfPlay) {
    game::Position a = parusStart(), b = parusStart();
    const auto usy = *game::checkMove(a, win("УСы"), {2, 5}, {{3, 4}, {3, 5}, {2, 5}}).move;
    const auto sup = *game::checkMove(a, win("СУп"), {4, 4}, {{3, 5}, {3, 4}, {4, 4}}).move;
    // Equal positions give equal keys before anything has been played.
    EXPECT_EQ(a.key(), b.key());
    a.play(usy);
    EXPECT_NE(a.key(), b.key());
    a.play(sup);
    b.play(sup);
    b.play(usy);
    // The same two moves in either order give the same grid, words and player to move, so the keys
    // match.
    EXPECT_EQ(a.key(), b.key()) << "same grid, words and player to move";
    // A pass changes only the player to move, and that alone makes the keys differ.
    b.pass();
    EXPECT_NE(a.key(), b.key());
}

}  // namespace
