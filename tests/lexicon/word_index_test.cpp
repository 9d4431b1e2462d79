/*
 * Tests how WordIndex builds its letter tree from the text of a word list: which lines count as
 * words, how line ends are read, and how nodes are numbered. The tree is read through its node
 * calls: letters gives a node's children as a bit mask keyed by letter number, firstChild gives
 * the first of those children, and child picks one by letter. The children of a node sit side by
 * side, so child(n, letter) is firstChild(n) plus the number of lower letters present. Building
 * the same words from lines in any order must give the same node numbers.
 */
#include "lexicon/word_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "lexicon/lexicon.h"

#include "tests/game/game_fixtures.h"

namespace {

using namespace game_test;

// Only the first three lines count: 2 to 25 letters, with no blanks, each an upper-case letter
// from А to Я.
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
    // КОТ and КИТ appear twice each but count once, and КО, a prefix of listed words, is not a
    // word.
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
    // child gives an empty result when the letter is missing, so К must exist before it is read.
    const auto k = index.child(lexicon::WordIndex::kRoot, lexicon::letterNumber(win("К")[0]));
    ASSERT_TRUE(k);
    // The children take consecutive numbers in letter order, whatever order the words arrived in.
    const auto first = index.firstChild(*k);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("А")[0])), first);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("О")[0])), first + 1);
    EXPECT_EQ(index.child(*k, lexicon::letterNumber(win("Я")[0])), first + 2);
    EXPECT_FALSE(index.child(*k, lexicon::letterNumber(win("Б")[0])));
    for (auto node : {first, first + 1, first + 2}) EXPECT_TRUE(index.endsWord(node));
}

TEST(WordIndex, LinesEndInLineFeedsWithOrWithoutCarriageReturns) {
    // The empty line between the CR-LF pairs adds nothing, and СОН needs no line end at the text's
    // end.
    const auto index = lexicon::WordIndex::build(win("КОТ\r\nОН\nКИТ\r\n\r\nСОН"));
    EXPECT_EQ(index.wordCount(), 4u);
    for (auto word : {"КОТ", "ОН", "КИТ", "СОН"}) EXPECT_TRUE(index.contains(win(word))) << word;
}

TEST(WordIndex, EmptyListGivesAnIndexOfNoWords) {
    // An empty line and a Latin letter give no words, so the root has no children and its letter
    // mask is 0.
    const auto index = indexOf({"", "X"});
    EXPECT_EQ(index.wordCount(), 0u);
    EXPECT_EQ(index.letters(lexicon::WordIndex::kRoot), 0u);
    EXPECT_FALSE(index.contains(win("ОН")));
}

TEST(WordIndex, AWordEndsAtALineFeedACarriageReturnBeforeOneOrTheTextsEnd) {
    const std::string a25(25, win("А")[0]);
    const std::string b8(8, win("Б")[0]);
    struct Case {
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {win("КОТ"), {win("КОТ")}},
        {win("КОТ\r"), {win("КОТ")}},
        {win("КОТ\r\r\n"), {}},
        {win("КОТ\r\r"), {}},
        {win("КОТ\rЫ\n"), {}},
        {win("\rКОТ\n"), {}},
        {win("КОТ.\nОН"), {win("ОН")}},
        {a25 + "\n" + a25 + win("А") + "\n" + b8, {b8, a25}},
        {b8 + b8 + b8 + win("Я") + "\r\n" + b8 + b8 + b8 + win("ЯЯ"), {b8 + b8 + b8 + win("Я")}},
        {b8 + win("ОНО") + "\n" + b8 + win("ОН") + b8 + b8, {b8 + win("ОНО")}},
        {a25 + a25 + a25 + win("\n\r\nОН\r"), {win("ОН")}},
        {"\n\n\r\n", {}},
        // The last word of the text goes in first, the one before it after it.
        {win("ЯЯ\nКОТОВАСИЯ\nАА"), {win("АА"), win("ЯЯ"), win("КОТОВАСИЯ")}},
    };
    for (const Case& c : cases) {
        // A copy of just the text's size, so that the address sanitizer sees a read past its end.
        const auto exact = std::make_unique<char[]>(c.text.size());
        std::copy(c.text.begin(), c.text.end(), exact.get());
        const auto index = lexicon::WordIndex::build(std::string_view(exact.get(), c.text.size()));
        std::vector<std::string> found;
        // Found is gathered by length and then in the letter order of wordsOfLength, so 8 Б come
        // before 25 А, and АА before ЯЯ.
        for (std::size_t length = lexicon::kShortestWord; length <= lexicon::kLongestWord; ++length)
            for (const auto& word : lexicon::wordsOfLength(index, length)) found.push_back(word);
        EXPECT_EQ(found, c.words) << cp1251::toUtf8(c.text);
        EXPECT_EQ(index.wordCount(), c.words.size()) << cp1251::toUtf8(c.text);
    }
}

// Words over a few letters, so that they share long beginnings, and words that give nodes
// of many children (up to all 32 letters).
std::vector<std::string> manyWords() {
    // With seed 7, each word has 2 to 25 letters drawn only from letter numbers 0, 7 and 14, so
    // the words share long prefixes.
    std::mt19937 random(7);
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) {
        std::string word(2 + random() % 24, ' ');
        for (char& c : word) c = lexicon::letterByte(static_cast<int>(random() % 3) * 7);
        words.push_back(word);
    }
    // When a % 5 is 0, b runs through every letter, so the node for the first letter a gets a
    // child for each letter; the words b, a, a add nodes reached from many first letters.
    for (int a = 0; a < lexicon::kLetters; ++a)
        for (int b = 0; b < lexicon::kLetters; b += 1 + a % 5) {
            words.push_back({lexicon::letterByte(a), lexicon::letterByte(b)});
            words.push_back({lexicon::letterByte(b), lexicon::letterByte(a), lexicon::letterByte(a)});
        }
    return words;
}

std::string linesOf(const std::vector<std::string>& words) {
    std::string text;
    // Every word ends in CR LF, the last one too.
    for (const auto& word : words) text += word + "\r\n";
    return text;
}

// The nodes lie depth first, each node's children side by side in letter order, as the
// node numbers the game keeps for the words played rely on.
void expectDepthFirstLayout(const lexicon::WordIndex& index) {
    // Child numbering starts at 1, after the root at 0. For КОТЫ, КИТ and КОТ: К is 1, И and О are
    // 2 and 3, Т under И is 4, Т under О is 5, and Ы is 6, so next ends at 7, the nodeCount.
    lexicon::WordIndex::Node next = 1;
    std::function<void(lexicon::WordIndex::Node)> visit = [&](lexicon::WordIndex::Node node) {
        const std::uint32_t letters = index.letters(node);
        if (letters == 0) return;
        const lexicon::WordIndex::Node first = index.firstChild(node);
        ASSERT_EQ(first, next) << node;
        // All of a node's children are numbered before any of their own children, so each child's
        // subtree starts after the whole sibling block.
        next += static_cast<lexicon::WordIndex::Node>(std::popcount(letters));
        // rest &= rest - 1 clears the lowest bit, so the children are visited in letter order and
        // numbered from lowest to highest.
        for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1)
            visit(*index.child(node, std::countr_zero(rest)));
    };
    visit(lexicon::WordIndex::kRoot);
    // The final next must equal nodeCount, so no node is skipped or left unreached.
    EXPECT_EQ(next, index.nodeCount());
}

TEST(WordIndex, TheOrderOfTheLinesChangesNoNode) {
    std::vector<std::string> words = manyWords();
    const auto expected = lexicon::WordIndex::build(linesOf(words));
    expectDepthFirstLayout(expected);
    const std::set<std::string> distinct(words.begin(), words.end());
    EXPECT_EQ(expected.wordCount(), distinct.size());
    for (const auto& word : distinct) EXPECT_TRUE(expected.contains(word)) << cp1251::toUtf8(word);
    for (std::size_t length = lexicon::kShortestWord; length <= lexicon::kLongestWord; ++length) {
        std::vector<std::string> ofLength;
        for (const auto& word : distinct)
            if (word.size() == length) ofLength.push_back(word);
        // The std::set gives each length's words in byte order, and wordsOfLength must give them
        // in the same order.
        EXPECT_EQ(lexicon::wordsOfLength(expected, length), ofLength) << length;
    }

    // The orders act one after another on the same vector, so the stable sort by length keeps the
    // descending order from the step before it within each length.
    const std::function<void(std::vector<std::string>&)> orders[] = {
        [](auto& w) { std::sort(w.begin(), w.end()); },
        [](auto& w) { std::sort(w.rbegin(), w.rend()); },
        [](auto& w) {
            std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
        },
        [](auto& w) { std::shuffle(w.begin(), w.end(), std::mt19937(11)); },
    };
    for (std::size_t order = 0; order < std::size(orders); ++order) {
        orders[order](words);
        const auto index = lexicon::WordIndex::build(linesOf(words));
        ASSERT_EQ(index.nodeCount(), expected.nodeCount()) << order;
        EXPECT_EQ(index.wordCount(), expected.wordCount()) << order;
        for (lexicon::WordIndex::Node node = 0; node < index.nodeCount(); ++node) {
            ASSERT_EQ(index.letters(node), expected.letters(node)) << order << " " << node;
            ASSERT_EQ(index.endsWord(node), expected.endsWord(node)) << order << " " << node;
            // firstChild is compared only for nodes that have children.
            if (index.letters(node) != 0) {
                ASSERT_EQ(index.firstChild(node), expected.firstChild(node)) << order << " " << node;
            }
        }
    }
}

}  // namespace
