#include <gtest/gtest.h>

#include "dictionary/generated_matching.h"
#include "dictionary/results.h"
#include "tests/octo/octo_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

const std::string kSgoWord = win("СГОЯОСАР");
const std::string kSgoPattern = win("СГО ОСАР");
const std::string kSgoMarked = win("СГОяОСАР");
const std::string kKoterWord = win("КОТЕРСЛА");
const std::string kKoterPattern = win("КОТЕРСЛ ");
const std::string kKoterMarked = win("КОТЕРСЛа");

// The eight-letter file, with listLineTotal as the start-up count leaves it.
void writeWords(const TempDir& dir, State& s, const std::vector<std::string_view>& words) {
    std::string text;
    for (auto word : words) text += std::string(word) + "\r\n";
    dir.write("MORVI6_2.TXT", text);
    s.listLineTotal = static_cast<int>(words.size()) + 1;
}

// The generated patterns as the generated-path search hands them over.
void setPatterns(State& s, const std::vector<std::string_view>& patterns) {
    for (std::size_t i = 0; i < patterns.size(); ++i) s.DistinctPatternList[static_cast<long long>(i) + 1] = patterns[i];
    s.generated.generatedCount = static_cast<int>(patterns.size());
}

// cycle5 on the default position.
class Cycle5Test : public ::testing::Test {
protected:
    std::vector<std::string> found() const {
        std::vector<std::string> words;
        for (int i = 1; i <= s.foundCount; ++i) words.push_back(s.FoundList[i].str());
        return words;
    }
    TempDir dir;
    std::unique_ptr<TestForm> form = makeOctoseek();
    State& s = form->state;
};

TEST_F(Cycle5Test, ListsEveryHitInWordOrderThenSlotOrder) {
    writeWords(dir, s, {kKoterWord, win("КОТЕРСЛ"), kSgoWord, win("КОТЕРСЛАА")});
    setPatterns(s, {kSgoPattern, kDiscardedWalk, kSgoPattern, kKoterPattern, win("КОТЕРСЛ")});
    s.shownCount = 7;
    s.Memo1->addLine(kNothingFound);
    cycle5(s);

    const std::vector<std::string> expected = {kKoterMarked, kSgoMarked, kSgoMarked};
    EXPECT_EQ(s.foundCount, 3);
    EXPECT_EQ(found(), expected);
    EXPECT_EQ(memoLines(s.Memo1), expected);
    EXPECT_EQ(s.candidateCount, 5);
    EXPECT_EQ(s.sweep.pathLength, 8);
    // The patterns and the shown result list are left as they were.
    EXPECT_EQ(s.DistinctPatternList[1], kSgoPattern);
    EXPECT_EQ(s.DistinctPatternList[2], kDiscardedWalk);
    EXPECT_EQ(s.DistinctPatternList[4], kKoterPattern);
    EXPECT_EQ(s.shownCount, 7);
    EXPECT_EQ(s.PatternList[1], kEmptyPattern);
    // Ready for the sweep's matching pass.
    EXPECT_FALSE(s.wordReader.isOpen());
    EXPECT_EQ(s.wordReader.name(), "MORVI6_2.TXT");
    EXPECT_EQ(s.canvas->font.size, 18);
    EXPECT_EQ(progressDraws(form->canvas).back(), "100%  ");
}

TEST(Cycle5, RecordsNothingFromAnEmptyFileOrDiscardedWalks) {
    struct Case {
        std::vector<std::string_view> words;
        std::vector<std::string_view> patterns;
    };
    for (const Case& c : {Case{{}, {kSgoPattern}}, Case{{kSgoWord, kKoterWord}, {kDiscardedWalk, kDiscardedWalk}}}) {
        TempDir dir;
        auto form = makeOctoseek();
        State& s = form->state;
        writeWords(dir, s, c.words);
        setPatterns(s, c.patterns);
        s.Memo1->addLine("earlier");
        cycle5(s);
        EXPECT_EQ(s.foundCount, 0);
        EXPECT_EQ(s.Memo1->lineCount(), 0);
        EXPECT_EQ(progressDraws(form->canvas), std::vector<std::string>{"100%  "});
    }
}

TEST_F(Cycle5Test, DrawsTheScaledPercentageAtTheMilestones) {
    // 299 words that pass the prefilter: a filtered file of 300 lines with its empty last one.
    writeWords(dir, s, std::vector<std::string_view>(299, kKoterWord));
    s.listLineTotal = 1001;
    cycle5(s);
    std::vector<std::string> draws = progressDraws(form->canvas);
    // Milestone 15 at line numbers 141 to 150, milestone 30 at 291 to 300, then the end.
    ASSERT_EQ(draws.size(), 21u);
    EXPECT_EQ(draws[0], "30%  ");
    EXPECT_EQ(draws[9], "32%  ");
    EXPECT_EQ(draws[10], "62%  ");
    EXPECT_EQ(draws[19], "63%  ");
    EXPECT_EQ(draws[20], "100%  ");
    for (const CanvasOp& op : form->canvas.ops()) EXPECT_EQ(op.font.size, 14);
    EXPECT_EQ(s.listLineNo, 301);
    EXPECT_EQ(s.progressText, "1");  // the last line is no milestone
    EXPECT_EQ(s.canvas->font.size, 18);
}

TEST_F(Cycle5Test, KeepsListingHitsOnceFoundListIsFull) {
    writeWords(dir, s, {kSgoWord});
    std::vector<std::string_view> patterns(3005, kSgoPattern);
    setPatterns(s, patterns);
    cycle5(s);
    EXPECT_EQ(s.Memo1->lineCount(), 3005);
    EXPECT_EQ(s.foundCount, 3000);  // the words stored
    EXPECT_EQ(s.FoundList[3000], kSgoMarked);
}

// An eight-letter list that repeats one word: every copy hits again. The memo stops at
// its bound with a line saying so, and the pass ends there.
TEST_F(Cycle5Test, StopsListingAtTheMemosBoundAndSaysSo) {
    writeWords(dir, s, std::vector<std::string_view>(kMaxMemoResults / 2 + 1000, kSgoWord));
    setPatterns(s, {kSgoPattern, kSgoPattern});
    cycle5(s);
    ASSERT_EQ(s.Memo1->lineCount(), kMaxMemoResults + 1);
    EXPECT_EQ(s.Memo1->line(kMaxMemoResults - 1), kSgoMarked);
    EXPECT_EQ(s.Memo1->line(kMaxMemoResults), kResultsCut);
    EXPECT_EQ(s.foundCount, 3000);
    EXPECT_EQ(progressDraws(form->canvas).back(), "100%  ");
    EXPECT_FALSE(s.wordReader.isOpen());
}

}  // namespace
