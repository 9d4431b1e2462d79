/*
 * Checks the shape catalogues against their own pictures and against each other, then checks the
 * load functions that copy a catalogue's pictures into a State's path template. For each table
 * entry, faultOf verifies that the picture is the path that entry's move string draws. Each load
 * function must write exactly the pictures in its range of shape numbers and leave the template
 * alone outside that range. The last shape it loads also draws a single "*" text on the canvas.
 * Fixed pictures pin down the exact drawings of chosen shapes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "search/catalogues.h"
#include "search/shape_catalogue.h"
#include "tests/search/template_rows.h"
#include "tests/support/test_state.h"

namespace {

// The catalogue is held by reference to the global one. length is the number of cells in each
// path, and size is the number of entries.
struct CatalogueCase {
    const char* name;
    const ShapeCatalogue& catalogue;
    int length;
    int size;
};

const std::vector<CatalogueCase> kCatalogues = {
    {"length 2", twoCellShapes, 2, 2},
    {"length 3", threeCellShapes, 3, 4},
    {"length 4", fourCellShapes, 4, 7},
    {"length 5", fiveCellShapes, 5, 9},
    {"length 6", sixCellShapes, 6, 50},
    {"length 7", sevenCellShapes, 7, 91},
    {"gridsolve length 8", gridsolveEightCellShapes, 8, 227},
    {"octoseek length 8", octoseekEightCellShapes, 8, 475},
};

// Checks a picture on its own terms: border, digits 1 to L once each, blanks elsewhere,
// each digit one move of the move string from the one before, lowest row 6, rightmost
// column 6. Returns what is wrong, or "" when nothing is.
std::string faultOf(const Rows& rows, std::string_view moves, int length) {
    if (rows.size() != 5) return "not five rows";
    // Indexed by digit from 1 to length, with slot 0 unused. A row of 0 means "not seen yet",
    // because real cells lie in rows 2 to 6.
    std::vector<std::pair<int, int>> at(static_cast<std::size_t>(length) + 1, {0, 0});
    for (int r = 2; r <= 6; ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r - 2)];
        // Template row r is rows[r − 2]. Its characters 1 to 5 are columns 2 to 6, which is why
        // the column index below is c − 1.
        if (row.size() != 7 || row.front() != '+' || row.back() != '+') return "row " + std::to_string(r) + " is not +.....+";
        for (int c = 2; c <= 6; ++c) {
            const char ch = row[static_cast<std::size_t>(c - 1)];
            if (ch == ' ') continue;
            // Any character other than a digit 1 to length, including '0' or '+', falls outside
            // that range and is reported as stray.
            const int digit = ch - '0';
            if (digit < 1 || digit > length) return std::string("stray '") + ch + "'";
            if (at[static_cast<std::size_t>(digit)].first != 0) return std::string("digit ") + ch + " twice";
            at[static_cast<std::size_t>(digit)] = {r, c};
        }
    }
    int lowest = 0, rightmost = 0;
    for (int k = 1; k <= length; ++k) {
        const auto [r, c] = at[static_cast<std::size_t>(k)];
        if (r == 0) return "digit " + std::to_string(k) + " missing";
        lowest = std::max(lowest, r);
        rightmost = std::max(rightmost, c);
        if (k == 1) continue;
        const auto [pr, pc] = at[static_cast<std::size_t>(k - 1)];
        // moves[k − 2] is the step from digit k − 1 to digit k, so a path of L cells needs L − 1
        // letters. The test checks that length before calling.
        const char move = moves[static_cast<std::size_t>(k - 2)];
        const std::pair<int, int> delta{r - pr, c - pc};
        // Any letter other than U, D or L is taken as R.
        const std::pair<int, int> expected = move == 'U' ? std::pair{-1, 0} : move == 'D' ? std::pair{1, 0} : move == 'L' ? std::pair{0, -1} : std::pair{0, 1};
        if (delta != expected) return "digit " + std::to_string(k) + " is not a " + move + " move from the one before";
    }
    // Every picture is anchored to the bottom right corner. In the eight-cell example, digit 1
    // sits at (6, 6).
    if (lowest != 6 || rightmost != 6) return "the path does not touch row 6 and column 6";
    return "";
}

TEST(ShapeCatalogues, EveryEntryIsAPathDrawnByItsMoveString) {
    for (const auto& c : kCatalogues) {
        ASSERT_EQ(c.catalogue.size(), c.size) << c.name;
        EXPECT_EQ(c.catalogue.pathLength(), c.length) << c.name;
        for (int n = 1; n <= c.size; ++n) {
            const std::string_view moves = c.catalogue.moves(n);
            ASSERT_EQ(moves.size(), static_cast<std::size_t>(c.length - 1)) << c.name << " shape " << n;
            EXPECT_EQ(faultOf(pictureRows(*c.catalogue.picture(n)), moves, c.length), "") << c.name << " shape " << n << " " << moves;
        }
        // Shape numbers outside 1 to size give an empty move string and a null picture.
        EXPECT_EQ(c.catalogue.moves(0), "");
        EXPECT_EQ(c.catalogue.picture(0), nullptr);
        EXPECT_EQ(c.catalogue.picture(c.size + 1), nullptr);
    }
}

TEST(ShapeCatalogues, GridsolveEightCellShapesAreOctoseeksInTheSameOrder) {
    // next only moves forward through octoseek's list. Each gridsolve shape must therefore match
    // an octoseek entry later than the one the previous shape matched, which proves gridsolve's
    // list is an ordered subsequence of octoseek's.
    int next = 1;
    for (int n = 1; n <= gridsolveEightCellShapes.size(); ++n) {
        while (next <= octoseekEightCellShapes.size() && octoseekEightCellShapes.moves(next) != gridsolveEightCellShapes.moves(n)) ++next;
        ASSERT_LE(next, octoseekEightCellShapes.size()) << "gridsolve shape " << n << " out of order";
        ++next;
    }
    EXPECT_EQ(gridsolveEightCellShapes.moves(1), "ULLLDRR");
    EXPECT_EQ(gridsolveEightCellShapes.moves(59), "LLLLURU");  // octoseek 61, after two of octoseek's own
    EXPECT_EQ(gridsolveEightCellShapes.moves(227), "RRULULU");
}

using LoadFunction = void (*)(State&);

// Gridsolve's tut8_2 has first 1 and last 0, an empty range, so it leaves the template unchanged
// for every number. Octoseek splits its 475 shapes between tut8_1 (1 to 255) and tut8_2 (256 to
// 475).
struct LoaderCase {
    const char* name;
    LoadFunction load;
    bool octoseek;
    const ShapeCatalogue& catalogue;
    int first, last;  // the shape numbers the function loads
    int marked;       // the shape whose load draws "*", 0 for none
};

const std::vector<LoaderCase> kLoaders = {
    {"tver4", tver4, false, twoCellShapes, 1, 2, 0},
    {"tver3", tver3, false, threeCellShapes, 1, 4, 0},
    {"tver2", tver2, false, fourCellShapes, 1, 7, 0},
    {"tut5", tut5, false, fiveCellShapes, 1, 9, 0},
    {"tut6", tut6, false, sixCellShapes, 1, 50, 50},
    {"tut7", tut7, false, sevenCellShapes, 1, 91, 91},
    {"gridsolve tut8_1", tut8_1, false, gridsolveEightCellShapes, 1, 227, 227},
    {"gridsolve tut8_2", tut8_2, false, gridsolveEightCellShapes, 1, 0, 0},
    {"octoseek tut8_1", tut8_1, true, octoseekEightCellShapes, 1, 255, 0},
    {"octoseek tut8_2", tut8_2, true, octoseekEightCellShapes, 256, 475, 475},
};

// Rows no shape can hold, so that anything a load leaves behind shows.
const Rows kDirty = {"+98989+", "+89898+", "+98989+", "+89898+", "+98989+"};

// Loads every shape number from 0 to one past the catalogue into a dirty template: inside
// its range a function writes exactly the entry's picture, outside it writes nothing; only
// the last shape draws "*" at (1, 1), with the canvas's font and brush.
TEST(CatalogueFunctions, LoadTheirRangeAndMarkTheLastShape) {
    for (const auto& c : kLoaders) {
        // A fresh form for each loader. The font and brush set next are the values the mark must
        // be drawn with.
        auto form = c.octoseek ? makeOctoseek() : makeGridsolve();
        State& s = form->state;
        s.canvas->font.name = "lucida console";
        s.canvas->font.size = 18;
        s.canvas->brushColor = Color::Green;
        // Numbers 0 and size + 1 are included to check that out-of-range loads write nothing.
        for (int n = 0; n <= c.catalogue.size() + 1; ++n) {
            // Refilled with dirty rows and cleared canvas on every pass, so each load is judged on
            // its own output.
            setInnerRows(s, kDirty);
            form->canvas.clear();
            s.sweep.shapeIndex = n;
            c.load(s);
            const bool inRange = n >= c.first && n <= c.last;
            // Inside the range, the inner rows must equal the picture exactly, with blanks
            // replacing every dirty digit. Outside the range they must still be the dirty rows.
            EXPECT_EQ(innerRows(s), inRange ? pictureRows(*c.catalogue.picture(n)) : kDirty) << c.name << " shape " << n;
            EXPECT_EQ(s.PathTemplate.row(1), "+++++++");
            EXPECT_EQ(s.PathTemplate.row(7), "+++++++");
            // Only the loader's marked shape may touch the canvas. Every other load, and every
            // load by a loader with no mark, must leave it empty.
            if (c.marked == 0 || n != c.marked) {
                EXPECT_TRUE(form->canvas.ops().empty()) << c.name << " shape " << n;
                continue;
            }
            ASSERT_EQ(form->canvas.ops().size(), 1u) << c.name;
            const CanvasOp& mark = form->canvas.ops()[0];
            EXPECT_EQ(mark.kind, CanvasOp::Kind::Text);
            EXPECT_EQ(mark.text, "*");
            EXPECT_EQ(mark.x, 1);
            EXPECT_EQ(mark.y, 1);
            EXPECT_EQ(mark.font, s.canvas->font);
            EXPECT_EQ(mark.brush, Color::Green);
        }
    }
}

// Eight loads of shape 50 produce eight marks, so the mark is drawn on every load, not just the
// first.
TEST(CatalogueFunctions, MarkAtEveryLoadOfTheLastShape) {
    auto form = makeGridsolve();
    form->state.sweep.shapeIndex = 50;
    for (int o = 1; o <= 8; ++o) tut6(form->state);
    EXPECT_EQ(form->canvas.texts(), std::vector<std::string>(8, "*"));
}

struct PictureCase {
    const char* name;
    LoadFunction load;
    bool octoseek;
    int shape;
    Rows rows;
};

// Each name gives the move string in parentheses. For example, ULLL starts at (6, 6), goes up to
// (5, 6) for digit 2, then left three times to (5, 3) for digit 5, which gives "+ 5432+" over "+
// 1+".
TEST(CatalogueFunctions, DrawTheNamedPictures) {
    const std::vector<PictureCase> cases = {
        {"length 2 shape 2 (U)", tver4, false, 2, {"+     +", "+     +", "+     +", "+    2+", "+    1+"}},
        {"length 3 shape 2 (LU)", tver3, false, 2, {"+     +", "+     +", "+     +", "+   3 +", "+   21+"}},
        {"length 5 shape 1 (ULLL)", tut5, false, 1, {"+     +", "+     +", "+     +", "+ 5432+", "+    1+"}},
        {"length 5 shape 2 (LLLL)", tut5, false, 2, {"+     +", "+     +", "+     +", "+     +", "+54321+"}},
        {"length 7 shape 61 (DLULLL)", tut7, false, 61, {"+     +", "+     +", "+     +", "+76541+", "+   32+"}},
        {"gridsolve 8 shape 1 (ULLLDRR)", tut8_1, false, 1, {"+     +", "+     +", "+     +", "+ 5432+", "+ 6781+"}},
        {"octoseek shape 1 (ULLLDRR)", tut8_1, true, 1, {"+     +", "+     +", "+     +", "+ 5432+", "+ 6781+"}},
        {"octoseek shape 2 (ULLLDRR)", tut8_1, true, 2, {"+     +", "+     +", "+     +", "+ 5432+", "+ 6781+"}},
        {"gridsolve 8 shape 227 (RRULULU)", tut8_1, false, 227, {"+     +", "+  8  +", "+  76 +", "+   54+", "+  123+"}},
        {"octoseek shape 255 (DLUURUL)", tut8_1, true, 255, {"+     +", "+   87+", "+   56+", "+   41+", "+   32+"}},
        {"octoseek shape 256 (ULUURUL)", tut8_2, true, 256, {"+   87+", "+   56+", "+   4 +", "+   32+", "+    1+"}},
        {"octoseek shape 475 (DRRULUL)", tut8_2, true, 475, {"+     +", "+     +", "+  87 +", "+  165+", "+  234+"}},
    };
    for (const auto& c : cases) {
        auto form = c.octoseek ? makeOctoseek() : makeGridsolve();
        // Starting from dirty rows shows that a load blanks every cell outside its path.
        setInnerRows(form->state, kDirty);
        form->state.sweep.shapeIndex = c.shape;
        c.load(form->state);
        EXPECT_EQ(innerRows(form->state), c.rows) << c.name;
    }
}

}  // namespace
