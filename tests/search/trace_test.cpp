#include <gtest/gtest.h>

#include <optional>

#include "search/trace.h"
#include "tests/search/template_rows.h"
#include "tests/support/test_state.h"

namespace {

// Letters in Windows-1251.
#define A "\xC0"   // А
#define G "\xC3"   // Г
#define O "\xCE"   // О
#define S "\xD1"   // С

class Tracing : public ::testing::Test {
protected:
    Tracing() : form(makeGridsolve()), s(form->state) {}

    // Lays the move string's digit 1 on (row, col), as a sweep does after krutim.
    void place(std::string_view moves, int row, int col) {
        putShape(s, moves);
        s.sweep.pathLength = static_cast<int>(moves.size()) + 1;
        s.sweep.stepCount = static_cast<int>(moves.size());
        s.sweep.sweepRow = row;
        s.sweep.sweepCol = col;
        traceShape(s);
    }
    void setBoard(const Rows& inner) {
        for (int r = 2; r <= 6; ++r) s.Board.row(r) = inner[static_cast<std::size_t>(r - 2)];
    }
    std::vector<int> steps() const { return std::vector<int>(s.tracing.steps.begin() + 1, s.tracing.steps.begin() + 1 + s.sweep.stepCount); }

    std::unique_ptr<TestForm> form;
    State& s;
};

// On the default position, row 5 reads "+ГО ОС+".
TEST_F(Tracing, WorkedExample) {
    setInnerRows(s, {"+     +", "+     +", "+     +", "+     +", "+  321+"});
    s.sweep.pathLength = 3;
    s.sweep.stepCount = 2;
    s.sweep.sweepRow = 5;
    s.sweep.sweepCol = 6;
    traceShape(s);
    EXPECT_EQ(steps(), (std::vector<int>{4, 4}));
    EXPECT_EQ(s.tracing.pattern, S O " ");
    EXPECT_EQ(s.tracing.patternCount, 1);
    EXPECT_EQ(s.PatternList[1], S O " ");

    s.sweep.sweepCol = 3;
    traceShape(s);
    EXPECT_EQ(s.tracing.pattern, O G);
    EXPECT_EQ(s.tracing.patternCount, 1);
    EXPECT_EQ(s.PatternList[2], "11111");
}

struct PlacementCase {
    const char* name;
    Rows board;  // rows 2 to 6
    std::string_view moves;
    int row, col;
    std::optional<std::string> stored;  // the pattern kept, or none
};

TEST_F(Tracing, AcceptsPathsInsideTheAreaWithExactlyOneEmptyCell) {
    const std::vector<PlacementCase> cases = {
        {"one empty cell in the middle", {"+" A A " " A A "+", "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, A A " " A A},
        {"no empty cell", {"+" A A A A A "+", "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, std::nullopt},
        {"two empty cells", {"+" A " " A " " A "+", "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, std::nullopt},
        {"swept cell empty, the rest letters", {"+ " S O G A "+", "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, " " S O G A},
        {"empty cell at the path's end", {"+     +", "+     +", "+" S "    +", "+" O "    +", "+" G "    +"}, "UUU", 6, 2, G O S " "},
        {"swept cell empty, a letter beyond", {"+     +", "+ " A "   +", "+     +", "+     +", "+     +"}, "D", 2, 3, std::string(" " A)},
        {"leaves the area and comes back", {"+ " A "   +", "+     +", "+     +", "+     +", "+     +"}, "ULD", 2, 3, std::nullopt},
        {"leaves the area and stays out", {"+     +", "+     +", "+     +", "+     +", "+" A "    +"}, "LL", 6, 2, std::nullopt},
        {"a border character on the path", {"+" A "+ " A "+", "+     +", "+     +", "+     +", "+     +"}, "RRR", 2, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        setBoard(c.board);
        s.tracing.patternCount = 0;
        s.PatternList[1] = "11111";
        place(c.moves, c.row, c.col);
        if (c.stored) {
            EXPECT_EQ(s.tracing.patternCount, 1) << c.name;
            EXPECT_EQ(s.PatternList[1], *c.stored) << c.name;
        } else {
            EXPECT_EQ(s.tracing.patternCount, 0) << c.name;
            EXPECT_EQ(s.PatternList[1], "11111") << c.name;
        }
    }
}

// Each accepted placement goes to the entry after patternCount, whatever the list holds
// above it; the same pattern is stored as often as it is made.
TEST_F(Tracing, AppendsAfterPatternCountAndKeepsRepeats) {
    s.PatternList[3] = "999";
    s.tracing.patternCount = 1;
    place("LL", 5, 6);
    place("LL", 5, 6);
    EXPECT_EQ(s.tracing.patternCount, 3);
    EXPECT_EQ(s.PatternList[2], S O " ");
    EXPECT_EQ(s.PatternList[3], S O " ");
    EXPECT_EQ(s.PatternList[4], "11111");
}

TEST_F(Tracing, NeverWritesPastTheEndOfThePatternList) {
    s.tracing.patternCount = 3999;
    place("LL", 5, 6);
    EXPECT_EQ(s.tracing.patternCount, 4000);
    EXPECT_EQ(s.PatternList[4000], S O " ");
    s.PatternList[4000] = "11111";
    place("LL", 5, 6);
    EXPECT_EQ(s.tracing.patternCount, 4000);
    EXPECT_EQ(s.PatternList[4000], "11111");
}

// The walk probes up, down, right, left and takes the first neighbour holding the next
// digit; with none, the step keeps its old direction and the walk stays where it is.
TEST_F(Tracing, StepDerivationProbesUpDownRightLeft) {
    struct Case {
        const char* name;
        Rows rows;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {"up before the rest", {"+     +", "+  2  +", "+ 212 +", "+  2  +", "+     +"}, {1, 1}},
        {"down before right", {"+     +", "+     +", "+ 212 +", "+  2  +", "+     +"}, {3, 1}},
        {"right before left", {"+     +", "+     +", "+ 212 +", "+     +", "+     +"}, {2, 1}},
        {"left", {"+     +", "+     +", "+ 21  +", "+     +", "+     +"}, {4, 1}},
        {"no next digit: the old direction stays", {"+     +", "+     +", "+  1  +", "+     +", "+     +"}, {1, 1}},
    };
    for (const auto& c : cases) {
        setInnerRows(s, c.rows);
        s.tracing.steps.fill(1);
        s.sweep.stepCount = 2;
        s.sweep.pathLength = 3;
        s.sweep.sweepRow = s.sweep.sweepCol = 4;
        traceShape(s);
        EXPECT_EQ(steps(), c.steps) << c.name;
    }
}

}  // namespace
