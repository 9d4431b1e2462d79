// The word index loaded from the dictionary file: the bounds, the cut, and a file that
// changes on disk.

#include <gtest/gtest.h>


#include "lexicon/lexicon.h"
#include "platform/run_time_error.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"

namespace {

TEST(Lexicon, BoundsStopTheLoadWithTheFileAndLine) {
    TempDir dir;
    dir.write("words.txt", wordFile({"КОТ", "ТОК", "КИТ", "СОК"}));
    struct Case {
        WordFileBounds bounds;
        std::string error;
    } cases[] = {
        {{3, 1000}, "words.txt:4: more than 3 lines"},
        {{100, 7}, "words.txt:3: more than 7 bytes of words"},
        {{1, 1}, "words.txt: larger than 3 bytes"},
    };
    for (const Case& c : cases) {
        try {
            lexicon::loadWordIndex("words.txt", c.bounds);
            ADD_FAILURE() << c.error;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    EXPECT_EQ(lexicon::loadWordIndex("words.txt", {4, 12}).wordCount(), 4u);
}

TEST(Lexicon, ACutNeverIndexesAFragmentOfAWord) {
    const std::string text = win("КОТ\nТОКАРЬ\n");
    // Cut inside ТОКАРЬ: ТОК would be a word of its own.
    for (std::size_t bound = 4; bound < text.size(); ++bound) {
        const auto index = lexicon::WordIndex::build(text, bound);
        EXPECT_TRUE(index.contains(win("КОТ"))) << bound;
        EXPECT_FALSE(index.contains(win("ТОК"))) << bound;
        EXPECT_FALSE(index.contains(win("ТОКАРЬ"))) << bound;
    }
    EXPECT_TRUE(lexicon::WordIndex::build(text, text.size()).contains(win("ТОКАРЬ")));
}

TEST(Lexicon, ReloadsOnlyWhenTheFileChanges) {
    TempDir dir;
    dir.write("words.txt", wordFile({"КОТ"}));
    lexicon::Lexicon lexicon("words.txt");
    const lexicon::WordIndex* first = &lexicon.index();
    EXPECT_TRUE(first->contains(win("КОТ")));
    EXPECT_EQ(&lexicon.index(), first);
    EXPECT_EQ(lexicon.index().wordCount(), 1u);
    dir.write("words.txt", wordFile({"КИТ", "ТОК"}));  // another size
    EXPECT_EQ(lexicon.index().wordCount(), 2u);
    std::filesystem::remove(dir.path() / "words.txt");
    EXPECT_THROW(lexicon.index(), InOutError);
    dir.write("words.txt", wordFile({"СОК"}));
    EXPECT_TRUE(lexicon.index().contains(win("СОК")));
}

TEST(Lexicon, WordsOfOneLengthInLetterOrder) {
    const auto index = lexicon::WordIndex::build(win("ПАРУС\nКОТ\nАРБУЗ\nСЛОНЫ\nПАРУСА\n"));
    const std::vector<std::string> five{win("АРБУЗ"), win("ПАРУС"), win("СЛОНЫ")};
    EXPECT_EQ(lexicon::wordsOfLength(index, 5), five);
    EXPECT_TRUE(lexicon::wordsOfLength(index, 4).empty());
}

}  // namespace
