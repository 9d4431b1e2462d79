/*
 * Tests octoseek's walk search, from eight-step direction strings to the words listed by the whole
 * nnproc run. generateDirections fills s.generated.directionList. collectWalks traces each string
 * from the board's start cells into collectedList, keeping each walk's pattern and its cells.
 * keepDistinctWalks then fills DistinctPatternList and generatedCount from that list, and
 * collectAndKeep runs the three in that order. Every list here is 1-based, and a cell list holds
 * two digits per step, row then column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dictionary/generated_matching.h"
#include "octo/generated_paths.h"
#include "tests/octo/octo_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_state.h"

namespace {

const std::string kWorkedPattern = win("СГО ОСАВ");
const std::string kStraightOnPattern = win("СГО ОСАР");
// Traced from (3, 2): 1 steps down to (4, 2) and (5, 2), 0 right to (5, 6), and 3 up to (4, 6). A
// last 3 reaches (3, 6), where the worked walk's 2 went left to (4, 5). So 0 is column plus one, 1
// row plus one, 2 column minus one and 3 row minus one.
constexpr std::string_view kStraightOnCells = "4252535455564636";

// Directions 0 and 2, and 1 and 3, are opposite: for '1' then '3', (1 + 2) % 4 == 3, a step
// straight back.
bool opposite(char a, char b) { return (a - '0' + 2) % 4 == b - '0'; }

// Counts the entries 1 through count of a 1-based list that equal pattern.
int countPattern(const SlotList<Word8>& slots, int count, std::string_view pattern) {
    int n = 0;
    for (int i = 1; i <= count; ++i) n += slots[i] == pattern;
    return n;
}

void collectAndKeep(State& s) {
    generateDirections(s);
    collectWalks(s);
    keepDistinctWalks(s);
}

TEST(DirectionStrings, AreThe2915WithoutTurnBackGoingStraightOnAtTheEnd) {
    auto form = makeOctoseek();
    State& s = form->state;
    generateDirections(s);
    generateDirections(s);  // every call starts the list afresh
    // The first seven digits take four choices and then three each without turning back, 4 × 3^6 =
    // 2916. The eighth copies the seventh, and all zeros is left out, giving 2915.
    ASSERT_EQ(s.generated.directionCount, 2915);
    EXPECT_EQ(s.generated.directionList[1], "00000011");  // counter 1
    EXPECT_EQ(s.generated.directionList[2], "00000033");  // counter 2 turns back, 3 does not
    EXPECT_EQ(s.generated.directionList[3], "00000100");  // counter 4
    EXPECT_EQ(s.generated.directionList[2915], "33333333");
    std::set<std::string> distinct;
    for (int i = 1; i <= s.generated.directionCount; ++i) {
        const Word8& d = s.generated.directionList[i];
        ASSERT_EQ(d.length(), 8u) << i;
        // The copied last digit makes every walk's last step go straight on.
        EXPECT_EQ(d.at(8), d.at(7)) << d.str();
        for (std::size_t p = 1; p <= 7; ++p) EXPECT_TRUE(d.at(p) >= '0' && d.at(p) <= '3') << d.str();
        // Only the seven counted digits are checked for turning back; the eighth equals the
        // seventh and so never does.
        for (std::size_t p = 1; p <= 6; ++p) EXPECT_FALSE(opposite(d.at(p), d.at(p + 1))) << d.str();
        distinct.insert(d.str());
    }
    EXPECT_EQ(distinct.size(), 2915u);
    EXPECT_EQ(distinct.count("00000000"), 0u);
}

TEST(WalkDirections, ReadsTheCellsAfterTheStartCell) {
    auto form = makeOctoseek();
    CollectedWalk walk;
    // From (3, 2), whose К is not read, round the empty cell of row 5.
    ASSERT_TRUE(walkDirections(form->state.Board, 3, 2, Word8("11000032"), walk));
    // The cell list starts after the start cell: eight row-column pairs, one per step.
    EXPECT_EQ(walk.pattern, kWorkedPattern);
    EXPECT_EQ(walk.cells, "4252535455564645");
}

TEST(WalkDirections, FailsAtTheBorderOrASecondEmptyCell) {
    auto form = makeOctoseek();
    CollectedWalk walk;
    EXPECT_FALSE(walkDirections(form->state.Board, 2, 6, Word8("00000000"), walk));  // (2, 7) is border
    EXPECT_FALSE(walkDirections(form->state.Board, 2, 2, Word8("00001111"), walk));  // row 2 is empty
    EXPECT_FALSE(walkDirections(form->state.Board, 3, 2, Word8("1100003"), walk));   // seven steps only
}

TEST(CollectWalks, KeepsEveryEightCellWalkWithExactlyOneEmptyCell) {
    auto form = makeOctoseek();
    State& s = form->state;
    generateDirections(s);
    collectWalks(s);
    ASSERT_GT(s.generated.collectedCount, 0);
    int straightOn = 0;
    for (int i = 1; i <= s.generated.collectedCount; ++i) {
        const CollectedWalk& walk = s.generated.collectedList[i];
        ASSERT_EQ(walk.pattern.length(), 8u);
        ASSERT_EQ(walk.cells.length(), 16u);
        // The space in a pattern marks the walk's one empty cell.
        EXPECT_EQ(std::count(walk.pattern.view().begin(), walk.pattern.view().end(), ' '), 1);
        // On makeOctoseek's board the walks stay in rows and columns 2 to 6.
        for (char digit : walk.cells.view()) EXPECT_TRUE(digit >= '2' && digit <= '6') << walk.cells.str();
        straightOn += walk.cells == kStraightOnCells;
    }
    // The worked walk with its last step straight on, from (3, 2) and from (4, 3).
    EXPECT_EQ(straightOn, 2);
}

TEST(CollectWalks, NeedsExactlyOneEmptyCell) {
    // With every cell empty or every cell the same letter, no walk has exactly one empty cell.
    // Nothing is collected or kept, though the directions still number 2915.
    for (char cell : {' ', win("А")[0]}) {  // every cell empty, every cell А
        auto form = makeOctoseek();
        State& s = form->state;
        fillPlayable(s, cell);
        collectAndKeep(s);
        EXPECT_EQ(s.generated.directionCount, 2915);
        EXPECT_EQ(s.generated.collectedCount, 0);
        EXPECT_EQ(s.generated.generatedCount, 0);
    }
}

TEST(KeepDistinctWalks, DropsWalksThatRevisitACell) {
    auto form = makeOctoseek();
    State& s = form->state;
    // Round the two-by-two block at rows 3 and 4, columns 3 and 4, and back onto (3, 4).
    setPlayable(s, {"ABCDE", "FGHIJ", "KLMNO", "P RST", "UVWXY"});
    CollectedWalk revisiting;
    ASSERT_TRUE(walkDirections(s.Board, 4, 4, Word8("32103211"), revisiting));
    // 3 goes up to (3, 4), 2 left to (3, 3), 1 down to (4, 3), and 0 right back onto the start (4,
    // 4). The loop then repeats and ends down at the empty (5, 3).
    EXPECT_EQ(revisiting.cells, "3433434434334353");

    CollectedWalk first, last;
    ASSERT_TRUE(walkDirections(s.Board, 3, 2, Word8("11000033"), first));
    ASSERT_TRUE(walkDirections(s.Board, 2, 2, Word8("11101000"), last));
    // The list is filled by hand so that the revisiting walk sits between two that revisit
    // nothing.
    s.generated.collectedList[1] = first;
    s.generated.collectedList[2] = revisiting;
    s.generated.collectedList[3] = last;
    s.generated.collectedCount = 3;
    keepDistinctWalks(s);
    // The kept walks stay in their collected order.
    ASSERT_EQ(s.generated.generatedCount, 2);
    EXPECT_EQ(s.DistinctPatternList[1], first.pattern);
    EXPECT_EQ(s.DistinctPatternList[2], last.pattern);
}

TEST(MarkRepeatedWalks, OnlyTheLastOfIdenticalWalksKeepsItsPattern) {
    SlotList<Word8> slots(7);
    const std::vector<std::string> patterns = {"P1", "P2", "P3", "P4", "P5", "P6", "P7"};
    for (int i = 1; i <= 7; ++i) slots[i] = patterns[static_cast<std::size_t>(i) - 1];
    std::vector<CellList> cells;
    for (std::string_view list : {"2233", "2232", "2233", "4445", "2233", "2232", "2234"}) cells.emplace_back(list);
    // Slot i pairs with cells[i - 1]. "2233" is at slots 1, 3 and 5, and "2232" at 2 and 6, so
    // slots 1 to 3 are marked and the last of each keeps its pattern.
    markRepeatedWalks(slots, cells);
    std::vector<std::string> got;
    for (int i = 1; i <= 7; ++i) got.push_back(slots[i].str());
    EXPECT_EQ(got, (std::vector<std::string>{"88888888", "88888888", "88888888", "P4", "P5", "P6", "P7"}));
}

TEST(KeepDistinctWalks, MarksTheEarlierOfTwoStartsReachingTheSameCells) {
    auto form = makeOctoseek();
    State& s = form->state;
    collectAndKeep(s);
    ASSERT_GT(s.generated.generatedCount, 0);
    EXPECT_LE(s.generated.generatedCount, s.generated.collectedCount);
    // (3, 2) going down and (4, 3) going left both reach (4, 2) first: one pattern is kept.
    EXPECT_EQ(countPattern(s.DistinctPatternList, s.generated.generatedCount, kStraightOnPattern), 1);
    // Marked walks stay in DistinctPatternList and count toward generatedCount.
    EXPECT_GT(countPattern(s.DistinctPatternList, s.generated.generatedCount, kDiscardedWalk), 0);
}

// The whole search, with the eight-letter file read through the prefilter.
class NnprocTest : public ::testing::Test {
protected:
    // Writes the words as CRLF lines into the temporary folder and puts a line in the memo
    // beforehand, so the tests can see that the search replaces it.
    void runWith(std::initializer_list<std::string_view> words) {
        dir.write("MORVI6_2.TXT", crlfLines(words));
        s.listLineTotal = static_cast<int>(words.size()) + 1;
        s.Memo1->addLine("earlier");
        nnproc(s);
    }
    TempDir dir;
    std::unique_ptr<TestForm> form = makeOctoseek();
    State& s = form->state;
};

TEST_F(NnprocTest, ListsTheWordsOfTheKeptWalks) {
    runWith({win("АБВГДЕЖЗ"),    // fits no walk
             win("СГОЯОСАР")});  // fits the straight-on walk
    EXPECT_EQ(s.generated.directionCount, 2915);
    EXPECT_EQ(s.foundCount, 1);
    // The earlier memo line is gone. The listed word's fourth letter, the one on the walk's empty
    // cell, comes back in a different case.
    EXPECT_EQ(memoLines(s.Memo1), std::vector<std::string>{win("СГОяОСАР")});
    // The search leaves the canvas with its font and brush set.
    EXPECT_EQ(s.canvas->font.charset, 204);
    EXPECT_EQ(s.canvas->font.name, "lucida console");
    EXPECT_EQ(s.canvas->brushColor, Color::Green);
}

TEST_F(NnprocTest, ShowsNothingFoundWhenNoWordFits) {
    runWith({win("АБВГДЕЖЗ")});
    EXPECT_EQ(s.foundCount, 0);
    EXPECT_EQ(memoLines(s.Memo1), std::vector<std::string>{std::string(kNothingFound)});
}

TEST_F(NnprocTest, EmptyGridCollectsNothing) {
    fillPlayable(s, ' ');
    runWith({win("СГОЯОСАР")});
    // With no walk kept, even the word that fits the straight-on walk is not found.
    EXPECT_EQ(s.generated.generatedCount, 0);
    EXPECT_EQ(memoLines(s.Memo1), std::vector<std::string>{std::string(kNothingFound)});
}

}  // namespace
