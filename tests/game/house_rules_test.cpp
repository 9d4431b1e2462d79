// A game's own rules: the shortest word and when a pass is allowed, through the moves listed,
// the check of a turn, and the game file read and written back; and the pass the clock makes.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;
using game::Passes;

// ПАРУС in the middle row: дА through 2,2 and 4,2, УСы through 2,5 and 4,5, ПАРа through
// 2,3 and 4,3, ПАРУСа through 2,5 and 4,5.
const lexicon::WordIndex kIndex = indexOf(winWords({"ДА", "УСЫ", "ПАРА", "ПАРУС", "ПАРУСА"}));

std::vector<std::string> wordsOf(const game::Position& position, const std::vector<game::Move>& moves) {
    std::vector<std::string> words;
    for (const game::Move& move : moves) {
        const std::string word = cp1251::toUtf8(game::wordOf(position.grid(), move));
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    return words;
}

const std::string kHead =
    "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n#player1 Анна\n#player2 Борис\n";

struct RulesCase {
    game::Rules rules;
    std::string lines;               // the rule lines of its file
    std::vector<std::string> words;  // the words of the first player's moves
};

TEST(HouseRules, EachRuleReachesTheMovesTheCheckAndTheFile) {
    const RulesCase cases[] = {
        {{2, Passes::Any, {}}, "", {"ПАРУСА", "ПАРА", "УСЫ", "ДА"}},
        {{3, Passes::Any, {}}, "#rule min-length 3\n", {"ПАРУСА", "ПАРА", "УСЫ"}},
        {{4, Passes::Any, {}}, "#rule min-length 4\n", {"ПАРУСА", "ПАРА"}},
        {{2, Passes::Forced, {}}, "#rule passes forced\n", {"ПАРУСА", "ПАРА", "УСЫ", "ДА"}},
        {{4, Passes::Forced, 60}, "#rule min-length 4\n#rule passes forced\n#rule clock 60\n", {"ПАРУСА", "ПАРА"}},
    };
    const game::Position start = game::startPosition(win("ПАРУС"));
    for (const RulesCase& c : cases) {
        SCOPED_TRACE(c.lines);
        const game::RuledWords words(kIndex, c.rules.minLength);

        // The moves: the dictionary's own, less the words shorter than the minimum.
        const std::vector<game::Move> moves = game::legalMoves(start, words.index());
        std::vector<game::Move> longEnough = game::legalMoves(start, kIndex);
        std::erase_if(longEnough, [&](const game::Move& m) { return m.length() < c.rules.minLength; });
        EXPECT_EQ(linesOf(start.grid(), moves), linesOf(start.grid(), longEnough));
        EXPECT_EQ(wordsOf(start, moves), c.words);

        // The check: a word shorter than the minimum is no move, whatever the dictionary says.
        for (const auto& [turn, length] : {std::pair{"дА 2,2", 2}, std::pair{"УСы 2,5", 3}, std::pair{"ПАРа 2,3", 4}}) {
            const game::CheckedMove checked = game::parseTurn(start, turn, &kIndex, c.rules);
            EXPECT_EQ(checked.move.has_value(), length >= c.rules.minLength) << turn << ": " << checked.error;
        }
        const bool forced = c.rules.passes == Passes::Forced;
        EXPECT_EQ(game::passProblem(start, c.rules, words.index()).empty(), !forced);

        // The file: the rule lines after the known headers, read and written back to the byte;
        // a pass where a move exists is a fault under forced passes, read with the dictionary.
        const std::string text = kHead + c.lines + "#event club night\n" +
                                 "Анна\tПАРУСа\t2,5\t3,1 3,2 3,3 3,4 3,5 2,5\t6\t6\nБорис\t-\n";
        const game::GameRecord read = game::parseRecord(text, "game.txt");
        EXPECT_EQ(read.rules(), c.rules);
        EXPECT_EQ(game::recordText(read), text);
        game::GameRecord made(start, {"Анна", "Борис"});
        made.setRules(c.rules);
        EXPECT_EQ(game::recordText(made), kHead + c.lines);
        const std::size_t passLine = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        try {
            game::parseRecord(text, "game.txt", &kIndex);
            EXPECT_FALSE(forced) << "a pass beside УСы was read";
        } catch (const game::RecordError& e) {
            EXPECT_TRUE(forced) << e.what();
            EXPECT_EQ(std::string(e.what()),
                      "game.txt:" + std::to_string(passLine) + ": a move exists: this game allows a pass only without one");
        }
    }
}

TEST(HouseRules, APassIsForcedOnlyWhereNoWordOfTheMinimumLengthIsLeft) {
    // дА and УСы alone: moves under the minimum of 2 and 3, none under 4.
    const lexicon::WordIndex shortWords = indexOf(winWords({"ДА", "УСЫ", "ПАРУС"}));
    const game::Position start = game::startPosition(win("ПАРУС"));
    for (int minLength : {2, 3, 4}) {
        const game::Rules rules{minLength, Passes::Forced, {}};
        EXPECT_EQ(game::passProblem(start, rules, game::RuledWords(shortWords, minLength).index()).empty(), minLength == 4)
            << minLength;
    }
    game::Position over = start;
    over.pass();
    over.pass();
    EXPECT_EQ(game::passProblem(over, {}, shortWords), "the game is over");
}

TEST(HouseRules, APassTheClockMadeIsKeptAsSuch) {
    const std::string text = kHead + "#rule clock 30\nАнна\t-\ttime\nБорис\t-\n";
    const game::GameRecord record = game::parseRecord(text, "game.txt");
    ASSERT_EQ(record.turns().size(), 2u);
    EXPECT_TRUE(record.turns()[0].timeUp);
    EXPECT_FALSE(record.turns()[1].timeUp);
    EXPECT_TRUE(record.current().isOver());
    EXPECT_EQ(game::recordText(record), text);
}

TEST(HouseRules, RulesOutOfRangeCannotStandInAGame) {
    EXPECT_EQ(game::rulesProblem({}), "");
    EXPECT_EQ(game::rulesProblem({4, Passes::Forced, 3600}), "");
    EXPECT_EQ(game::rulesProblem({5, Passes::Any, {}}), "#rule min-length takes 2, 3 or 4, not \"5\"");
    EXPECT_EQ(game::rulesProblem({2, Passes::Any, 4}), "#rule clock takes seconds from 5 to 3600, not \"4\"");
}

}  // namespace
