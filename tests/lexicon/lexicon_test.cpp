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
    // 4 lines of 3 letters make 12 bytes of words, so bounds equal to the file's own size load all
    // the words.
    EXPECT_EQ(lexicon::loadWordIndex("words.txt", {4, 12}).wordCount(), 4u);
}

// The lines of a text, its bytes of words, and the line whose bytes pass one byte fewer, line
// by line.
struct TextSize {
    // lineOverBytes is the number of the last non-empty line, the line where a bound one byte
    // below the total fails. For КОТ\r\n\n\n it is 1, with 3 lines and 3 bytes.
    std::size_t lines = 0, bytes = 0, lineOverBytes = 0;
};

TextSize sizeByLines(const std::string& text) {
    TextSize size;
    std::size_t start = 0;
    // A final line feed starts no extra line, since the loop ends when start reaches the text's
    // size.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Only one carriage return before the line end is removed, so \r\r\n leaves a line of 1
        // byte.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++size.lines;
        size.bytes += line.size();
        if (!line.empty()) size.lineOverBytes = size.lines;
        start = end + 1;
    }
    return size;
}

TEST(Lexicon, BoundsMeetTheTextExactly) {
    std::string mixed;
    // Line i holds i % 9 copies of К, so every ninth line is empty, and it ends in CR LF unless i
    // % 3 is 0.
    for (int i = 0; i < 400; ++i) mixed += std::string(static_cast<std::size_t>(i % 9), win("К")[0]) + (i % 3 ? "\r\n" : "\n");
    const std::string texts[] = {
        win("КОТ\r\nТОК\r\n"), win("КОТ\nТОК"), win("КОТ\r"), win("КОТ\r\n\n\n"), "\r\r\n", win("\r\n\r\nОН\r\r"),
        mixed, mixed + win("КОТ\r"), std::string(239, win("К")[0]) + "\r\n" + std::string(300, 'x') + "\r",
    };
    TempDir dir;
    for (const std::string& text : texts) {
        dir.write("words.txt", text);
        const TextSize size = sizeByLines(text);
        // The exact bounds are inclusive and must load without throwing.
        EXPECT_NO_THROW(lexicon::loadWordIndex("words.txt", {size.lines, size.bytes})) << size.lines;
        // One line fewer fails at the last line, and one byte fewer fails at the last non-empty
        // line, as sizeByLines works it out.
        const std::pair<WordFileBounds, std::string> past[] = {
            {{size.lines - 1, size.bytes + 1000},
             "words.txt:" + std::to_string(size.lines) + ": more than " + std::to_string(size.lines - 1) + " lines"},
            {{size.lines + 1000, size.bytes - 1}, "words.txt:" + std::to_string(size.lineOverBytes) + ": more than " +
                                                      std::to_string(size.bytes - 1) + " bytes of words"},
        };
        for (const auto& [bounds, error] : past) {
            try {
                lexicon::loadWordIndex("words.txt", bounds);
                ADD_FAILURE() << error;
            } catch (const RunTimeError& e) {
                EXPECT_EQ(std::string(e.what()), error);
            }
        }
    }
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
    // Only a bound of all 11 bytes takes in the line feed that ends ТОКАРЬ.
    EXPECT_TRUE(lexicon::WordIndex::build(text, text.size()).contains(win("ТОКАРЬ")));
}

TEST(Lexicon, ReloadsOnlyWhenTheFileChanges) {
    TempDir dir;
    dir.write("words.txt", wordFile({"КОТ"}));
    lexicon::Lexicon lexicon("words.txt");
    const lexicon::WordIndex* first = &lexicon.index();
    EXPECT_TRUE(first->contains(win("КОТ")));
    // index gives back the same object while the file is unchanged, and loads counts each read of
    // the file.
    EXPECT_EQ(&lexicon.index(), first);
    EXPECT_EQ(lexicon.index().wordCount(), 1u);
    EXPECT_EQ(lexicon.loads(), 1u);
    dir.write("words.txt", wordFile({"КИТ", "ТОК"}));  // another size
    EXPECT_EQ(lexicon.index().wordCount(), 2u);
    EXPECT_EQ(lexicon.loads(), 2u) << "an index made from the first load is out of date";
    std::filesystem::remove(dir.path() / "words.txt");
    // A missing file throws InOutError, and the test then checks that index loads again once the
    // file is written back.
    EXPECT_THROW(lexicon.index(), InOutError);
    dir.write("words.txt", wordFile({"СОК"}));
    EXPECT_TRUE(lexicon.index().contains(win("СОК")));
}

TEST(Lexicon, WordsOfOneLengthInLetterOrder) {
    // ПАРУСА has six letters and КОТ three, so only the three five-letter words come back, in
    // letter order.
    const auto index = lexicon::WordIndex::build(win("ПАРУС\nКОТ\nАРБУЗ\nСЛОНЫ\nПАРУСА\n"));
    const std::vector<std::string> five{win("АРБУЗ"), win("ПАРУС"), win("СЛОНЫ")};
    EXPECT_EQ(lexicon::wordsOfLength(index, 5), five);
    EXPECT_TRUE(lexicon::wordsOfLength(index, 4).empty());
}

TEST(Lexicon, ANarrowedIndexHoldsTheLongerWordsLessThoseLeftOut) {
    const auto index = lexicon::WordIndex::build(win("КО\nКОТ\nКОТЫ\nТОК\nСОК\nТОКАРЬ\n"));
    // The result keeps words of at least 3 letters, less those listed. КО is dropped by its
    // length, and ЖОПА is not in the index at all.
    const auto narrowed = lexicon::narrowed(index, 3, {win("ТОКАРЬ"), win("КО"), win("ЖОПА")});
    for (const char* word : {"КОТ", "КОТЫ", "ТОК", "СОК"}) EXPECT_TRUE(narrowed.contains(win(word))) << word;
    EXPECT_FALSE(narrowed.contains(win("КО")));
    EXPECT_FALSE(narrowed.contains(win("ТОКАРЬ")));
    EXPECT_EQ(narrowed.wordCount(), 4u);
    // Nothing narrowed: the same words, laid out as the dictionary's own index.
    EXPECT_EQ(lexicon::narrowed(index, 2).nodeCount(), index.nodeCount());
}

}  // namespace
