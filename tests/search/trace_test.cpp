/*
 * Checks traceShape, which follows the digits of the path template from the sweep cell over the
 * board, records each step's direction, builds the text of the cells passed and appends it to
 * PatternList when the placement is accepted. The fixture makes a fresh gridsolve state. place()
 * draws a move string into template rows 2 to 6 and sets the sweep fields traceShape reads, and
 * only then calls it. Each test then reads steps 1 to stepCount, the traced pattern, patternCount
 * and the list entries.
 */
#include <gtest/gtest.h>

#include <optional>

#include "search/trace.h"
#include "tests/search/template_rows.h"
#include "tests/support/test_state.h"
#include "tests/support/test_text.h"

namespace {

class Tracing : public ::testing::Test {
protected:
    // form is declared before s, so it is built first and s can bind to the state it owns;
    // reordering the members would bind s to an object not yet made.
    Tracing() : form(makeGridsolve()), s(form->state) {}

    // Lays the move string's digit 1 on (row, col), as a sweep does after krutim.
    void place(std::string_view moves, int row, int col) {
        putShape(s, moves);
        // A path of n moves covers n + 1 cells: "RRRR" gives pathLength 5 and stepCount 4.
        s.sweep.pathLength = static_cast<int>(moves.size()) + 1;
        s.sweep.stepCount = static_cast<int>(moves.size());
        s.sweep.sweepRow = row;
        s.sweep.sweepCol = col;
        traceShape(s);
    }
    void setBoard(const Rows& inner) {
        for (int r = 2; r <= 6; ++r) s.Board.row(r) = inner[static_cast<std::size_t>(r - 2)];
    }
    // Steps are kept from index 1, so this copies entries 1 to stepCount and skips entry 0.
    std::vector<int> steps() const { return std::vector<int>(s.tracing.steps.begin() + 1, s.tracing.steps.begin() + 1 + s.sweep.stepCount); }

    std::unique_ptr<TestForm> form;
    State& s;
};

// On the default position, row 5 reads "+ГО ОС+".
TEST_F(Tracing, WorkedExample) {
    // The template's digit 1 sits on the sweep cell, and each later digit lies one cell left of
    // the one before.
    setInnerRows(s, {"+     +", "+     +", "+     +", "+     +", "+  321+"});
    s.sweep.pathLength = 3;
    s.sweep.stepCount = 2;
    s.sweep.sweepRow = 5;
    s.sweep.sweepCol = 6;
    traceShape(s);
    // From (5,6), digit 2 is found to the left and digit 3 again to the left, so both steps are 4.
    // Columns 6, 5 and 4 of row 5, read in that order, give the stored text.
    EXPECT_EQ(steps(), (std::vector<int>{4, 4}));
    EXPECT_EQ(s.tracing.pattern, win("СО "));
    EXPECT_EQ(s.tracing.patternCount, 1);
    EXPECT_EQ(s.PatternList[1], win("СО "));

    // From column 3 the path's third cell is the border column 1. The traced text holds only the
    // two cells before it and is not stored, so patternCount stays 1 and entry 2 keeps the newgame
    // value.
    s.sweep.sweepCol = 3;
    traceShape(s);
    EXPECT_EQ(s.tracing.pattern, win("ОГ"));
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
        {"one empty cell in the middle", {win("+АА АА+"), "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, win("АА АА")},
        {"no empty cell", {win("+ААААА+"), "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, std::nullopt},
        {"two empty cells", {win("+А А А+"), "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, std::nullopt},
        {"swept cell empty, the rest letters", {win("+ СОГА+"), "+     +", "+     +", "+     +", "+     +"}, "RRRR", 2, 2, win(" СОГА")},
        {"empty cell at the path's end", {"+     +", "+     +", win("+С    +"), win("+О    +"), win("+Г    +")}, "UUU", 6, 2, win("ГОС ")},
        {"swept cell empty, a letter beyond", {"+     +", win("+ А   +"), "+     +", "+     +", "+     +"}, "D", 2, 3, win(" А")},
        {"leaves the area and comes back", {win("+ А   +"), "+     +", "+     +", "+     +", "+     +"}, "ULD", 2, 3, std::nullopt},
        {"leaves the area and stays out", {"+     +", "+     +", "+     +", "+     +", win("+А    +")}, "LL", 6, 2, std::nullopt},
        {"a border character on the path", {win("+А+ А+"), "+     +", "+     +", "+     +", "+     +"}, "RRR", 2, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        setBoard(c.board);
        // Each case starts from an empty count and a known value in entry 1, so a rejected
        // placement shows as both left unchanged.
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
    // Entry 3 is overwritten by the second placement, which shows that the list's contents do not
    // decide the slot; entry 4 is never reached.
    s.PatternList[3] = "999";
    s.tracing.patternCount = 1;
    place("LL", 5, 6);
    place("LL", 5, 6);
    EXPECT_EQ(s.tracing.patternCount, 3);
    EXPECT_EQ(s.PatternList[2], win("СО "));
    EXPECT_EQ(s.PatternList[3], win("СО "));
    EXPECT_EQ(s.PatternList[4], "11111");
}

TEST_F(Tracing, NeverWritesPastTheEndOfThePatternList) {
    // One slot short of the 4000 entries the test treats as the list's end: the first placement
    // fills entry 4000.
    s.tracing.patternCount = 3999;
    place("LL", 5, 6);
    EXPECT_EQ(s.tracing.patternCount, 4000);
    EXPECT_EQ(s.PatternList[4000], win("СО "));
    // Putting the marker back means any second write to entry 4000 would show.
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
        // No case has a cell holding digit 3, so the second step always keeps this filled-in 1;
        // the first step shows which neighbour holding 2 was taken.
        s.tracing.steps.fill(1);
        s.sweep.stepCount = 2;
        s.sweep.pathLength = 3;
        s.sweep.sweepRow = s.sweep.sweepCol = 4;
        traceShape(s);
        EXPECT_EQ(steps(), c.steps) << c.name;
    }
}

}  // namespace
