#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/candidate_index.h"
#include "dictionary/matching.h"
#include "dictionary/word_match.h"
#include "tests/support/test_text.h"

namespace {

using Matches = std::vector<std::pair<int, int>>;

Matches plainLoop(const std::vector<std::string>& patterns, std::string_view word, int length) {
    Matches matches;
    for (int j = 1; j <= static_cast<int>(patterns.size()); ++j)
        if (int p = matchWord(word, patterns[static_cast<std::size_t>(j - 1)], length)) matches.emplace_back(j, p);
    return matches;
}

Matches indexed(CandidateIndex& index, std::string_view word) {
    Matches matches;
    index.forEachMatch(word, [&](int j, int p) { matches.emplace_back(j, p); });
    return matches;
}

// Texts over a tiny alphabet, so that near misses, repeats and odd bytes are common.
std::string randomText(std::mt19937& random, int length) {
    static const std::string kAlphabet = win("АБВ  аЁ") + std::string(1, '\0') + "1";
    std::string text;
    for (int k = 0; k < length; ++k) text += kAlphabet[random() % kAlphabet.size()];
    return text;
}

TEST(CandidateIndex, FindsWhatThePlainLoopFindsInTheSameOrder) {
    std::mt19937 random(12345);
    for (int length : {1, 2, 3, 5, 8}) {
        std::vector<std::string> patterns;
        for (int j = 0; j < 400; ++j) {
            // Mostly full-length patterns; some shorter or longer, as hostile lists may hold.
            int size = length + static_cast<int>(random() % 5) - (random() % 4 == 0 ? 2 : 0);
            patterns.push_back(randomText(random, std::max(size, 0)));
        }
        patterns.push_back(patterns.front());  // the same pattern twice
        std::vector<std::string_view> views(patterns.begin(), patterns.end());
        CandidateIndex index(views, length);
        for (int w = 0; w < 3000; ++w) {
            std::string word = randomText(random, length + (w % 10 == 0 ? -1 : 0));
            ASSERT_EQ(indexed(index, word), plainLoop(patterns, word, length)) << "length " << length << ", word " << w;
        }
    }
}

TEST(CandidateIndex, MatchesAtTheBlankAndNowhereElse) {
    // КО_, _ОТ, КОТ (no blank), КО (short): КОТ fits the first two only.
    const std::vector<std::string> patterns = {win("КО "), win(" ОТ"), win("КОТ"), win("КО")};
    std::vector<std::string_view> views(patterns.begin(), patterns.end());
    CandidateIndex index(views, 3);
    EXPECT_EQ(indexed(index, win("КОТ")), (Matches{{1, 3}, {2, 1}}));
    EXPECT_EQ(indexed(index, win("КОт")), Matches{});  // lower case at the blank
}

}  // namespace
