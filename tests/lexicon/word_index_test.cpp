#include "lexicon/word_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

TEST(WordIndex, TakesOnlyLinesThatAreWordsOfTwoToTwentyFiveLetters) {
    const std::string longest(25, win("А")[0]);
    const std::vector<std::string> lines = {
        win("КОТ"), win("ОН"), longest,                 // words
        "", win("Я"), longest + win("А"),              // too short, too long
        win("КОТ "), win(" КОТ"), win("КО Т"),         // blanks
        win("ЁЖ"), win("кот"), win("КОт"), "CAT", "\t\r",  // not А to Я
    };
    const auto index = indexOf(lines);
    EXPECT_EQ(index.wordCount(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(index.contains(lines[i]), i < 3) << i;
}

TEST(WordIndex, PrefixesAreNotWordsUnlessListed) {
    const auto index = indexOf({win("КОТЫ"), win("КИТ"), win("КОТ"), win("КИТ"), win("КОТ")});
    EXPECT_EQ(index.wordCount(), 3u);  // duplicates once
    EXPECT_TRUE(index.contains(win("КОТ")));
    EXPECT_TRUE(index.contains(win("КОТЫ")));
    EXPECT_FALSE(index.contains(win("КО")));
    EXPECT_FALSE(index.contains(win("КИТЫ")));
    // root, К, О, И, Т under О, Т under И, Ы: one node for each distinct prefix
    EXPECT_EQ(index.nodeCount(), 7u);
}

TEST(WordIndex, ChildrenLieInLetterOrder) {
    // The words arrive out of order; the children of К must still be А, О, Я in turn.
    const auto index = indexOf({win("КЯ"), win("КА"), win("КО")});
    const auto k = index.child(lexicon::WordIndex::kRoot, lexicon::letterNumber(win("К")[0]));
    ASSERT_TRUE(k);
    const auto first = index.firstChild(*k);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("А")[0])), first);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("О")[0])), first + 1);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("Я")[0])), first + 2);
    EXPECT_FALSE(index.child(*k, lexicon::letterNumber(win("Б")[0])));
    for (auto node : {first, first + 1, first + 2}) EXPECT_TRUE(index.endsWord(node));
}

TEST(WordIndex, LinesEndInLineFeedsWithOrWithoutCarriageReturns) {
    const auto index = lexicon::WordIndex::build(win("КОТ\r\nОН\nКИТ\r\n\r\nСОН"));
    EXPECT_EQ(index.wordCount(), 4u);
    for (auto word : {"КОТ", "ОН", "КИТ", "СОН"}) EXPECT_TRUE(index.contains(win(word))) << word;
}

TEST(WordIndex, EmptyListGivesAnIndexOfNoWords) {
    const auto index = indexOf({"", "X"});
    EXPECT_EQ(index.wordCount(), 0u);
    EXPECT_EQ(index.letters(lexicon::WordIndex::kRoot), 0u);
    EXPECT_FALSE(index.contains(win("ОН")));
}

}  // namespace
