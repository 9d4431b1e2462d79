/*
 * Tests krutim, which rewrites whatever the State's path template holds into one of eight
 * orientations, chosen by sweep.orientation. The fixture loads the eight-cell example, and orient
 * sets the orientation, calls krutim and returns rows 2 to 6. The tests check each orientation's
 * result and where digit 1 ends up. They also check that a second call acts on the first call's
 * result, and that every row comes back seven characters long with border rows intact.
 */
#include <gtest/gtest.h>

#include "search/path_template.h"
#include "tests/search/template_rows.h"
#include "tests/support/test_state.h"

namespace {

// The eight-cell example: up from (6, 6), left along row 5, down, right along row 6.
const Rows kExample = {"+     +", "+     +", "+     +", "+ 5432+", "+ 6781+"};

class Krutim : public ::testing::Test {
protected:
    // s refers into form's state, so form must be declared before s. Members are initialised in
    // declaration order.
    Krutim() : form(makeGridsolve()), s(form->state) { setInnerRows(s, kExample); }

    Rows orient(int orientation) {
        s.sweep.orientation = orientation;
        krutim(s);
        return innerRows(s);
    }
    // Scans the whole 7 by 7 template, borders included, and returns {0, 0} when the digit is
    // absent.
    std::pair<int, int> cellOf(char digit) const {
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= 7; ++c)
                if (s.PathTemplate.cell(r, c) == digit) return {r, c};
        return {0, 0};
    }

    std::unique_ptr<TestForm> form;
    State& s;
};

struct OrientationCase {
    int orientation;
    Rows rows;                   // rows 2 to 6 afterwards
    std::pair<int, int> digit1;  // where digit 1 lands
};

// Orientation 2 is a transposition: digit 2 moves from (5, 6) to (6, 5), and digit 4 from (5, 4)
// to (4, 5), while digit 1 stays at (6, 6).
TEST_F(Krutim, TurnsTheExampleIntoEachOrientation) {
    const std::vector<OrientationCase> cases = {
        {1, {"+     +", "+     +", "+     +", "+ 5432+", "+ 6781+"}, {6, 6}},
        {2, {"+     +", "+   56+", "+   47+", "+   38+", "+   21+"}, {6, 6}},
        {3, {"+     +", "+65   +", "+74   +", "+83   +", "+12   +"}, {6, 2}},
        {4, {"+   21+", "+   38+", "+   47+", "+   56+", "+     +"}, {2, 6}},
        {5, {"+12   +", "+83   +", "+74   +", "+65   +", "+     +"}, {2, 2}},
        {6, {"+ 6781+", "+ 5432+", "+     +", "+     +", "+     +"}, {2, 6}},
        {7, {"+     +", "+     +", "+     +", "+2345 +", "+1876 +"}, {6, 2}},
        {8, {"+1876 +", "+2345 +", "+     +", "+     +", "+     +"}, {2, 2}},
    };
    for (const auto& c : cases) {
        setInnerRows(s, kExample);
        EXPECT_EQ(orient(c.orientation), c.rows) << "orientation " << c.orientation;
        EXPECT_EQ(cellOf('1'), c.digit1) << "orientation " << c.orientation;
        EXPECT_EQ(s.PathTemplate.row(1), "+++++++");
        EXPECT_EQ(s.PathTemplate.row(7), "+++++++");
    }
}

// krutim transforms whatever the template holds, so calls compose.
TEST_F(Krutim, ComposesWithoutReloading) {
    struct Composition {
        std::vector<int> orientations;
        // The orientation whose single application equals the two in sequence. For example, 3
        // applied twice equals 8.
        int sameAs;  // 1: back to the base shape
    };
    const std::vector<Composition> cases = {
        {{2, 2}, 1}, {{5, 5}, 1}, {{6, 6}, 1}, {{7, 7}, 1}, {{8, 8}, 1}, {{3, 4}, 1}, {{4, 3}, 1}, {{3, 3}, 8},
    };
    for (const auto& c : cases) {
        setInnerRows(s, kExample);
        // The expected rows come from one application to a fresh example. The template is then
        // reloaded so the composition starts from the same shape.
        const Rows expected = orient(c.sameAs);
        setInnerRows(s, kExample);
        Rows got;
        for (int o : c.orientations) got = orient(o);
        EXPECT_EQ(got, expected) << "orientations " << c.orientations[0] << " then " << c.orientations[1];
    }
}

// A template row read short from the board file still comes back as seven characters.
TEST_F(Krutim, WritesEveryRowWithSevenCharacters) {
    // The rows are shortened, border row 7 included. Each later orient then works on the previous
    // call's seven-character output.
    s.PathTemplate.row(3) = "+AB";
    s.PathTemplate.row(7) = "++";
    for (int o = 1; o <= 8; ++o) {
        orient(o);
        for (int r = 1; r <= 7; ++r) EXPECT_EQ(s.PathTemplate.row(r).length(), 7u) << "orientation " << o << ", row " << r;
    }
}

}  // namespace
