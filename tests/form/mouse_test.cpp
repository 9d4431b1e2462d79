/*
 * Drives FormMouseDown on gridsolve and octoseek test forms and checks, by pixel position, which
 * region a click falls in and what follows. The effects checked are end requests counted by the
 * host, search calls seen by SearchRecorder, letter picks, cursor moves, word-length choices,
 * board-file saves and loads, and the text ops left on the canvas. Most cases build a fresh form,
 * so state carries from one click to the next only where a test chains clicks on one form. Region
 * tables put a hit and a miss on each side of every edge. Save and load failures come from
 * blockBoardFile or a missing board file and are expected as InOutError.
 */
#include "platform/run_time_error.h"
#include "tests/form/form_fixture.h"

namespace {

using MouseTest = FormTest;

// win turns UTF-8 text into the one-byte encoding the board stores, so element 0 is the whole
// letter.
const char kA = win("А")[0];
const char kYa = win("Я")[0];

// A gridsolve state whose canvas font is the one the form's creation leaves.
std::unique_ptr<TestForm> makeCreatedGridsolve() {
    auto form = makeGridsolve();
    form->canvas.font.name = "lucida console";
    return form;
}

// What a gridsolve click did, as far as the region tests tell it apart.
enum class Effect { Nothing, End, Sweep, Pick, Cell, Length };

// The checks run in a fixed order because pick and length clicks also draw on the canvas. Any
// canvas op is read as Cell only once every other effect has been ruled out.
Effect gridsolveEffect(int x, int y) {
    auto form = makeGridsolve();
    State& s = form->state;
    // The recorder is compared by size rather than cleared, so calls left by earlier code do not
    // count as a sweep.
    const std::size_t callsBefore = SearchRecorder::calls().size();
    FormMouseDown(s, MouseButton::Left, x, y);
    if (form->host.endCount > 0) return Effect::End;
    if (SearchRecorder::calls().size() > callsBefore) return Effect::Sweep;
    if (s.pickPending) return Effect::Pick;
    // A fresh gridsolve form has length setting 5, as the length test's misses also expect, so any
    // other value means a length was chosen.
    if (s.lengthSetting != 5) return Effect::Length;
    if (!form->canvas.ops().empty()) return Effect::Cell;
    return Effect::Nothing;
}

struct RegionCase {
    int x, y;
    Effect effect;
};

TEST_F(MouseTest, GridsolveRegionsHaveStrictBounds) {
    // The hits mark the inclusive ranges and the misses lie one pixel outside them: End is 7..108
    // × 23..74, Sweep 111..212 × 23..72, Pick 13..212 × 359..462, Cell 8..205 × 100..309 and
    // Length 226..274 × 20..450.
    const RegionCase cases[] = {
        {7, 23, Effect::End},         {108, 74, Effect::End},       {6, 50, Effect::Nothing},
        {50, 22, Effect::Nothing},    {50, 75, Effect::Nothing},    {109, 50, Effect::Nothing},
        {111, 23, Effect::Sweep},     {212, 72, Effect::Sweep},     {110, 50, Effect::Nothing},
        {213, 50, Effect::Nothing},   {150, 73, Effect::Nothing},   {13, 359, Effect::Pick},
        {212, 462, Effect::Pick}, {5, 400, Effect::Nothing},    {213, 400, Effect::Nothing},
        {100, 358, Effect::Nothing},  {100, 464, Effect::Nothing},  {8, 100, Effect::Cell},
        {205, 309, Effect::Cell},     {7, 150, Effect::Nothing},    {206, 150, Effect::Nothing},
        {210, 200, Effect::Nothing},  {100, 99, Effect::Nothing},   {100, 310, Effect::Nothing},
        {226, 20, Effect::Length},    {274, 450, Effect::Length},   {225, 300, Effect::Nothing},
        {275, 300, Effect::Nothing},  {250, 455, Effect::Nothing},  {400, 300, Effect::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridsolveEffect(c.x, c.y), c.effect) << "click at " << c.x << "," << c.y;
}

TEST_F(MouseTest, SpaceButtonSavesTheBoardAndSweepsWithTheMarkOff) {
    auto form = makeGridsolve();
    // The point (150,50) lies in the Sweep band.
    FormMouseDown(form->state, MouseButton::Left, 150, 50);
    ASSERT_EQ(SearchRecorder::names(), std::vector<std::string>{"start"});
    // The board file is already written when start is recorded, so the save comes before the
    // search.
    EXPECT_FALSE(SearchRecorder::calls()[0].boardFileBytes.empty()) << "saved before the sweep";
    const auto texts = textOps(form->canvas);
    ASSERT_EQ(texts.size(), 2u);
    // Exactly one op, the cursor cell redrawn in the normal style at (14,99), exists when start
    // runs; the cursor style comes back only after it.
    EXPECT_EQ(SearchRecorder::calls()[0].opsBefore, 1u);
    expectTextOp(*texts[0], {14, 99, " ", kNormalCell}, "before the sweep");
    expectTextOp(*texts[1], {14, 99, " ", kCursorCell}, "after the sweep");
}

TEST_F(MouseTest, SpaceButtonWithAFailedSaveDoesNotSweep) {
    // With the save made to fail, the throw must come before start, so the recorder stays empty.
    blockBoardFile();
    auto form = makeGridsolve();
    EXPECT_THROW(FormMouseDown(form->state, MouseButton::Left, 150, 50), InOutError);
    EXPECT_TRUE(SearchRecorder::calls().empty());
}

struct PickCase {
    int x, y;
    char letter;  // 0: nothing picked
    int keyRow, keyCol;
};

TEST_F(MouseTest, LetterKeyboardPicksByTheKeyFormula) {
    const PickCase cases[] = {
        {13, 360, kA, 1, 1},   {200, 460, kYa, 4, 8},  {38, 359, kA, 1, 1},   {39, 359, win("Б")[0], 1, 2},
        {13, 384, kA, 1, 1},   {13, 385, win("И")[0], 2, 1}, {212, 462, kYa, 4, 8},
        {12, 400, 0, 0, 0},    {6, 360, 0, 0, 0},       {100, 463, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("click at " + std::to_string(c.x) + "," + std::to_string(c.y));
        auto form = makeCreatedGridsolve();
        State& s = form->state;
        FormMouseDown(s, MouseButton::Left, c.x, c.y);
        // A miss must leave the pick untouched: the letter stays at its '?' default, nothing is
        // pending and nothing is drawn.
        if (c.letter == 0) {
            EXPECT_EQ(s.pickedLetter, '?');
            EXPECT_FALSE(s.pickPending);
            EXPECT_TRUE(form->canvas.ops().empty());
            continue;
        }
        EXPECT_EQ(s.pickedLetter, c.letter);
        EXPECT_EQ(s.pickedKeyRow, c.keyRow);
        EXPECT_EQ(s.pickedKeyCol, c.keyCol);
        EXPECT_TRUE(s.pickPending);
        const auto texts = textOps(form->canvas);
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(redrewScreen(form->canvas)) << "the mark, then the whole screen";
        // Where the tests expect the mark: Я at row 4, column 8 is drawn at (26·8−13, 26·4+336) =
        // (195, 440).
        const ExpectedText mark{26 * c.keyCol - 13, 26 * c.keyRow + 336, std::string(1, c.letter), kPickedMark};
        expectTextOp(*texts.front(), mark, "mark drawn at once");
        // The full redraw paints over the mark's spot, so the last op there must still be the
        // mark, not a plain key.
        expectTextOp(*form->canvas.lastTextAt(mark.x, mark.y), mark, "mark kept by the redraw");
    }
}

struct CellCase {
    int x, y;
    int row, col;
};

TEST_F(MouseTest, GridClickSelectsTheCell) {
    // The pairs 42/43 and 136/137, 181/182 and 226/227 pin the cell edges at both axes' low ends
    // and along the rows.
    const CellCase cases[] = {
        {100, 100, 2, 4}, {205, 309, 6, 6}, {8, 100, 2, 2}, {42, 136, 2, 2}, {43, 137, 3, 3},
        {50, 181, 3, 3},  {50, 182, 4, 3},  {50, 226, 4, 3}, {50, 227, 5, 3}, {50, 271, 6, 3},
    };
    for (const auto& c : cases) {
        auto form = makeGridsolve();
        State& s = form->state;
        // A click with no letter pending moves only the cursor, so the board must come out
        // unchanged.
        const Grid7 before = s.Board;
        FormMouseDown(s, MouseButton::Left, c.x, c.y);
        EXPECT_EQ(s.cursorRow, c.row) << "click at " << c.x << "," << c.y;
        EXPECT_EQ(s.cursorCol, c.col) << "click at " << c.x << "," << c.y;
        EXPECT_EQ(s.Board, before);
        EXPECT_TRUE(redrewScreen(form->canvas));
    }
}

TEST_F(MouseTest, PickedLetterGoesIntoTheNextClickedCellOnly) {
    auto form = makeGridsolve();
    State& s = form->state;
    FormMouseDown(s, MouseButton::Left, 200, 460);  // Я
    // The pending letter goes into the clicked cell and the pick is cleared, so the next grid
    // click writes nothing.
    FormMouseDown(s, MouseButton::Left, 100, 100);  // row 2, column 4
    EXPECT_EQ(s.Board.cell(2, 4), kYa);
    EXPECT_EQ(s.pickedLetter, '?');
    EXPECT_FALSE(s.pickPending);
    FormMouseDown(s, MouseButton::Left, 140, 100);  // row 2, column 5
    EXPECT_EQ(s.Board.cell(2, 5), ' ');
}

TEST_F(MouseTest, TypedKeyCancelsThePlacing) {
    auto form = makeGridsolve();
    State& s = form->state;
    FormMouseDown(s, MouseButton::Left, 13, 360);  // А
    // A typed key ends the placing without clearing pickedLetter, so the following grid click
    // leaves the cell blank.
    FormKeyPress(s, '1');
    FormMouseDown(s, MouseButton::Left, 100, 100);
    EXPECT_EQ(s.Board.cell(2, 4), ' ');
    EXPECT_EQ(s.pickedLetter, kA) << "the mark stays on its key";
}

TEST_F(MouseTest, RightClickEmptiesTheCellUnlessALetterIsPending) {
    auto form = makeGridsolve();
    State& s = form->state;
    FormMouseDown(s, MouseButton::Right, 14, 150);  // row 3, column 2: К
    EXPECT_EQ(s.Board.cell(3, 2), ' ');

    FormMouseDown(s, MouseButton::Left, 200, 460);   // Я
    // While a letter is pending, a right click places it instead of emptying the cell.
    FormMouseDown(s, MouseButton::Right, 56, 150);  // row 3, column 3: О
    EXPECT_EQ(s.Board.cell(3, 3), kYa);

    FormMouseDown(s, MouseButton::Middle, 98, 150);  // only the right button empties
    EXPECT_EQ(s.Board.cell(3, 4), win("Т")[0]);
}

struct LengthCase {
    int y;
    int length;  // 0: nothing chosen
};

TEST_F(MouseTest, WordLengthColumnChoosesByHeight) {
    // From 87 the bands step by 52 (87, 139, …, 399). The top band, from 20, gives 2, and the
    // bottom band, 399..450, gives 9. Anything past 450 chooses nothing.
    const LengthCase cases[] = {
        {20, 2},  {86, 2},  {87, 3},  {138, 3}, {139, 4}, {242, 5}, {243, 6},
        {346, 7}, {398, 8}, {399, 9}, {450, 9}, {451, 0}, {455, 0}, {510, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        auto form = makeCreatedGridsolve();
        State& s = form->state;
        FormMouseDown(s, MouseButton::Left, 250, c.y);
        if (c.length == 0) {
            EXPECT_EQ(s.lengthSetting, 5);
            EXPECT_TRUE(form->canvas.ops().empty());
            continue;
        }
        EXPECT_EQ(s.lengthSetting, c.length);
        const auto texts = textOps(form->canvas);
        // The label is placed by length: length 2 goes at (246, 57) and length 9 at (246, 421).
        expectTextOp(*texts[0], {246, 52 * c.length - 47, std::to_string(c.length), kChosenLength}, "label at once");
        EXPECT_TRUE(redrewScreen(form->canvas)) << "then the whole screen";
        // Only length 9 writes the board file, and it adds the second label "0>8".
        EXPECT_EQ(dir.exists(std::string(kBoardFile)), c.length == 9);
        if (c.length == 9) expectTextOp(*texts[1], {235, 422, "0>8", kChosenLength}, "hand-over label");
    }
}

TEST_F(MouseTest, HandOverWithAFailedSaveKeepsTheSetting) {
    blockBoardFile();
    auto form = makeGridsolve();
    // Even though the save throws, lengthSetting is expected to stay at kHandOverSetting rather
    // than fall back.
    EXPECT_THROW(FormMouseDown(form->state, MouseButton::Left, 250, 420), InOutError);
    EXPECT_EQ(form->state.lengthSetting, kHandOverSetting);
}

// octoseek: which of its commands a click starts.
std::string octoseekCommand(int x, int y) {
    auto form = makeOctoseek();
    State& s = form->state;
    // Unlike gridsolveEffect, this clears the recorder, so the first recorded call is the one this
    // click started.
    SearchRecorder::calls().clear();
    // Starting the cursor at 4,4 makes a grid click visible as a cursor change, as long as the
    // click does not land on 4,4 itself.
    s.cursorRow = 4;
    s.cursorCol = 4;
    try {
        FormMouseDown(s, MouseButton::Left, x, y);
    } catch (const InOutError&) {
        return "load";  // no board file in the test directory
    }
    if (form->host.endCount > 0) return "end";
    if (!SearchRecorder::calls().empty()) return SearchRecorder::calls()[0].name;
    if (s.cursorRow != 4 || s.cursorCol != 4) return "cell";
    return form->canvas.ops().empty() ? "nothing" : "redraw";
}

struct OctoseekCase {
    int x, y;
    std::string command;
};

TEST_F(MouseTest, OctoseekRegionsAreTestedInOrder) {
    // The three search buttons share y 277..318: start covers x 5..64, nnproc 65..154 and minus8
    // 155..214. End covers 6..64 × 227..265, load 66..272 with y reaching 268, and the grid 0..205
    // × 10..219.
    const OctoseekCase cases[] = {
        {157, 300, "minus8"}, {155, 300, "minus8"}, {159, 300, "minus8"}, {214, 277, "minus8"},
        {154, 300, "nnproc"}, {65, 318, "nnproc"},  {64, 300, "start"},   {5, 300, "start"},
        {4, 300, "nothing"},  {215, 300, "nothing"}, {100, 276, "nothing"}, {100, 319, "nothing"},
        {6, 227, "end"},      {64, 265, "end"},     {65, 240, "nothing"}, {30, 266, "nothing"},
        {66, 240, "load"},    {220, 240, "load"},   {272, 268, "load"},   {273, 240, "nothing"},
        {30, 267, "nothing"}, {100, 226, "nothing"}, {0, 10, "cell"},     {205, 219, "cell"},
        {206, 100, "nothing"}, {100, 9, "nothing"}, {100, 220, "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(octoseekCommand(c.x, c.y), c.command) << "click at " << c.x << "," << c.y;
}

TEST_F(MouseTest, OctoseekSearchButtonsRunWithTheMarkOff) {
    auto form = makeOctoseek();
    // The point (30,300) falls on the start button.
    FormMouseDown(form->state, MouseButton::Left, 30, 300);
    ASSERT_EQ(SearchRecorder::names(), std::vector<std::string>{"start"});
    EXPECT_EQ(SearchRecorder::calls()[0].opsBefore, 1u);
    const auto texts = textOps(form->canvas);
    ASSERT_EQ(texts.size(), 2u);
    // The cursor cell 2,2 sits at (14,9) on octoseek. It is drawn plain before the search and in
    // the cursor style after.
    expectTextOp(*texts[0], {14, 9, " ", kNormalCell}, "before");
    expectTextOp(*texts[1], {14, 9, " ", kCursorCell}, "after");
    EXPECT_FALSE(dir.exists(std::string(kBoardFile))) << "octoseek never writes the board file";
}

TEST_F(MouseTest, OctoseekGridClickSelectsAndRightClickEmpties) {
    // Octoseek's grid edges are x 42/43 and y 93/94, with (0,10) already in cell 2,2.
    const CellCase cases[] = {{0, 10, 2, 2}, {205, 219, 6, 6}, {42, 93, 3, 2}, {43, 94, 4, 3}};
    for (const auto& c : cases) {
        auto form = makeOctoseek();
        FormMouseDown(form->state, MouseButton::Left, c.x, c.y);
        EXPECT_EQ(form->state.cursorRow, c.row) << "click at " << c.x << "," << c.y;
        EXPECT_EQ(form->state.cursorCol, c.col) << "click at " << c.x << "," << c.y;
    }
    auto form = makeOctoseek();
    FormMouseDown(form->state, MouseButton::Right, 100, 120);  // row 4, column 4: О of СЛОВА
    EXPECT_EQ(form->state.Board.cell(4, 4), ' ');
    // The emptied cell is redrawn in the cursor style, so the cursor ends on the cell that was
    // right-clicked.
    const CanvasOp* cell = form->canvas.lastTextAt(98, 93);
    ASSERT_NE(cell, nullptr);
    expectTextOp(*cell, {98, 93, " ", kCursorCell}, "redrawn as an empty cursor cell");
}

TEST_F(MouseTest, HandOverButtonLoadsTheBoardFile) {
    // The border of '+' frames the letter cells, putting Я at row 2, column 2.
    dir.write(std::string(kBoardFile), wordFile({"+++++++", "+Я    +", "+     +", "+     +", "+     +", "+     +", "+++++++"}));
    auto form = makeOctoseek();
    State& s = form->state;
    FormMouseDown(s, MouseButton::Left, 220, 240);
    EXPECT_EQ(s.Board.row(2), win("+Я    +"));
    EXPECT_EQ(s.Board.row(3), "+     +");
    const auto texts = textOps(form->canvas);
    ASSERT_GT(texts.size(), 2u);
    // The cursor is turned off before loading, so the first op is the normal style.
    EXPECT_TRUE(kNormalCell == *texts.front());
    expectTextOp(*texts.back(), {14, 9, win("Я"), kCursorCell}, "the loaded letter under the cursor");
}

TEST_F(MouseTest, HandOverWithoutABoardFileChangesNothing) {
    auto form = makeOctoseek();
    const Grid7 before = form->state.Board;
    EXPECT_THROW(FormMouseDown(form->state, MouseButton::Left, 220, 240), InOutError);
    EXPECT_EQ(form->state.Board, before);
    // Only the op that turns the cursor off is drawn before the throw, and nothing puts the cursor
    // style back.
    ASSERT_EQ(form->canvas.ops().size(), 1u);
    EXPECT_TRUE(kNormalCell == form->canvas.ops()[0]) << "the cell stays in the normal style";
}

struct MemoCase {
    int x, y;
    bool enabled;
};

TEST_F(MouseTest, OctoseekClicksEnableTheMemoOnlyOverIt) {
    // The hits mark the memo's area as 231..349 × 26..359, and each miss is one pixel outside it.
    const MemoCase cases[] = {
        {231, 26, true},   {349, 359, true},  {300, 200, true}, {230, 100, false},
        {350, 100, false}, {300, 25, false},  {300, 360, false}, {100, 100, false},
    };
    for (const auto& c : cases) {
        auto form = makeOctoseek();
        // The memo starts in the opposite state, so each case checks a real switch in either
        // direction.
        form->memo.setEnabled(!c.enabled);
        FormMouseDown(form->state, MouseButton::Left, c.x, c.y);
        EXPECT_EQ(form->memo.enabled(), c.enabled) << "click at " << c.x << "," << c.y;
    }
}

}  // namespace
