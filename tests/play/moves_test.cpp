// The form's side of the moves list: what Enter, showing, making and hiding a move draw
// on the canvas, and how the rest of the form leaves the grid when no move is shown.

#include "game/move_text.h"
#include "tests/form/form_fixture.h"
#include "play/form_grid.h"
#include "play/move_finder.h"

namespace {

constexpr TextStyle kPathCell = textLook(kLucida, 30, true, Color::White, Color::Navy);
constexpr TextStyle kNewLetter = textLook(kLucida, 30, true, Color::Orange, Color::Navy);

// What the moves window's title says: how many moves, and whether the board has moved on.
struct Title {
    std::size_t moves;
    bool outOfDate;
    friend bool operator==(const Title&, const Title&) = default;
};

// The moves window as the finder sees it: what it was told.
struct RecordingView : MovesView {
    int listings = 0;
    std::vector<Title> titles;
    void listMoves(const MoveFinder& finder) override {
        ++listings;
        titleChanged(finder);
    }
    void titleChanged(const MoveFinder& finder) override { titles.push_back({finder.moves().size(), finder.outOfDate()}); }
};

// gridsolve's state with a finder and a recording view, after newgame, on the default
// position with the dictionary ОН, ЯК, КОТЫ: КОТы first, then Он four times, then яК.
struct MovesForm {
    MovesForm() {
        newgame(base.state);
        finder.setView(&view);
    }
    RecordingView view;
    MoveFinder finder;
    TestForm base{gridsolveSettings(), &finder};
    RecordingCanvas& canvas = base.canvas;
};

struct MovesTest : FormTest {
    MovesTest() { dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК", "КОТЫ"})); }
    MovesForm form;
    State& s = form.base.state;

    // The three texts of one whole cell at board (row, column): both sides, then the letter.
    static void expectWholeCell(const std::vector<const CanvasOp*>& texts, std::size_t at, int row, int column,
                                const std::string& letter, const TextStyle& look) {
        const int x = 42 * column - 70, y = 42 * row + 15;
        expectTextOp(*texts.at(at), {x - 8, y, " ", look}, "left side");
        expectTextOp(*texts.at(at + 1), {x + 8, y, " ", look}, "right side");
        expectTextOp(*texts.at(at + 2), {x, y, letter, look}, "letter");
    }
};

TEST_F(MovesTest, EnterFindsEveryMoveListsThemAndDrawsTheFirst) {
    FormKeyDown(s, VirtualKey::Return);
    ASSERT_EQ(form.finder.moves().size(), 6u);
    EXPECT_EQ(game::markedWord(form.finder.searchedGrid(), form.finder.moves()[0]), win("КОТы"));
    EXPECT_EQ(form.finder.shown(), 0u);
    EXPECT_EQ(form.view.listings, 1);
    EXPECT_EQ(form.view.titles, (std::vector<Title>{{6, false}}));

    // К, О, Т of КОТЕР in the path style, then ы in the empty cell above Т.
    const auto texts = textOps(form.canvas);
    ASSERT_EQ(texts.size(), 12u);
    expectWholeCell(texts, 0, 3, 2, win("К"), kPathCell);
    expectWholeCell(texts, 3, 3, 3, win("О"), kPathCell);
    expectWholeCell(texts, 6, 3, 4, win("Т"), kPathCell);
    expectWholeCell(texts, 9, 2, 4, win("ы"), kNewLetter);
    EXPECT_EQ(s.Board.cell(2, 4), ' ');
}

TEST_F(MovesTest, ShowingAnotherMoveDrawsTheOldOneBackFirst) {
    FormKeyDown(s, VirtualKey::Return);
    s.cursorRow = 3;  // the cursor on К, inside the first move's path
    form.canvas.clear();
    form.finder.showMove(s, 1);  // Он: О of КОТЕР, н above it
    const auto texts = textOps(form.canvas);
    ASSERT_EQ(texts.size(), 4u * 3 + 1 + 2u * 3);
    expectWholeCell(texts, 0, 3, 2, win("К"), kNormalCell);
    expectTextOp(*texts[3], {14, 141, win("К"), kCursorCell}, "the cursor back on К");
    expectWholeCell(texts, 4, 3, 3, win("О"), kNormalCell);
    expectWholeCell(texts, 7, 3, 4, win("Т"), kNormalCell);
    expectWholeCell(texts, 10, 2, 4, " ", kNormalCell);
    expectWholeCell(texts, 13, 3, 3, win("О"), kPathCell);
    expectWholeCell(texts, 16, 2, 3, win("н"), kNewLetter);
    EXPECT_EQ(form.finder.shown(), 1u);

    form.canvas.clear();
    form.finder.showMove(s, 1);  // shown already
    form.finder.showMove(s, 6);  // past the list
    EXPECT_TRUE(form.canvas.ops().empty());
}

TEST_F(MovesTest, MakingAMoveWritesTheLetterAndPutsTheListOutOfDate) {
    FormKeyDown(s, VirtualKey::Return);
    form.canvas.clear();
    form.finder.makeMove(s, 1);
    EXPECT_EQ(s.Board.cell(2, 3), win("Н")[0]);
    EXPECT_FALSE(form.finder.shown());
    EXPECT_TRUE(form.finder.outOfDate());
    EXPECT_EQ(form.view.titles.back(), (Title{6, true}));
    for (const CanvasOp* op : textOps(form.canvas)) EXPECT_NE(op->brush, Color::Navy);

    form.canvas.clear();
    form.finder.showMove(s, 0);
    form.finder.makeMove(s, 0);
    EXPECT_TRUE(form.canvas.ops().empty());
    EXPECT_EQ(s.Board.cell(2, 4), ' ');

    FormKeyDown(s, VirtualKey::Return);
    EXPECT_FALSE(form.finder.outOfDate());
    EXPECT_EQ(form.view.titles.back(), (Title{form.finder.moves().size(), false}));
}

TEST_F(MovesTest, KeysAndClicksTakeTheMoveOffAndTypingPutsTheListOutOfDate) {
    FormKeyDown(s, VirtualKey::Return);
    FormKeyDown(s, VirtualKey::Right);
    EXPECT_FALSE(form.finder.shown());
    EXPECT_FALSE(form.finder.outOfDate());

    FormKeyDown(s, VirtualKey::Return);
    FormMouseDown(s, MouseButton::Left, 600, 500);  // nowhere in particular
    EXPECT_FALSE(form.finder.shown());

    FormKeyDown(s, VirtualKey::Return);
    form.canvas.clear();
    FormKeyPress(s, 'r');  // К into the cursor cell: the board is no longer the one searched
    EXPECT_FALSE(form.finder.shown());
    EXPECT_TRUE(form.finder.outOfDate());
    EXPECT_EQ(form.view.titles.back(), (Title{6, true}));
    FormKeyDown(s, VirtualKey::Back);  // and empty again: the list describes the board once more
    EXPECT_FALSE(form.finder.outOfDate());
    EXPECT_EQ(form.view.titles.back(), (Title{6, false}));
}

// With no move shown the form draws exactly what it draws without a moves list; a move
// shown is drawn again after a full redraw.
TEST_F(MovesTest, RedrawsAreUnchangedUntilAMoveIsShown) {
    auto plain = makeGridsolve();
    FormPaint(plain->state);
    FormPaint(s);
    ASSERT_EQ(form.canvas.ops().size(), plain->canvas.ops().size());
    for (std::size_t i = 0; i < form.canvas.ops().size(); ++i) {
        const CanvasOp& a = form.canvas.ops()[i];
        const CanvasOp& b = plain->canvas.ops()[i];
        EXPECT_TRUE(a.kind == b.kind && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.text == b.text &&
                    a.font == b.font && a.brush == b.brush && a.pen == b.pen)
            << "operation " << i;
    }

    FormKeyDown(s, VirtualKey::Return);
    form.canvas.clear();
    FormPaint(s);
    const auto texts = textOps(form.canvas);
    ASSERT_GE(texts.size(), 12u);
    expectWholeCell(texts, texts.size() - 12, 3, 2, win("К"), kPathCell);
    expectWholeCell(texts, texts.size() - 3, 2, 4, win("ы"), kNewLetter);
}

// Enter answers from the dictionary file as it is now, as the sweep of Space does.
TEST_F(MovesTest, TheIndexFollowsTheDictionaryFile) {
    FormKeyDown(s, VirtualKey::Return);
    const auto first = form.finder.moves();
    FormKeyDown(s, VirtualKey::Return);
    EXPECT_EQ(form.finder.moves(), first);
    dir.write("MORVIKD6.TXT", wordFile({"ЯК"}));
    FormKeyDown(s, VirtualKey::Return);
    ASSERT_EQ(form.finder.moves().size(), 1u);
    EXPECT_EQ(game::markedWord(form.finder.searchedGrid(), form.finder.moves()[0]), win("яК"));
}

TEST_F(MovesTest, AMissingDictionaryRaisesTheRunTimeErrorAndListsNothing) {
    std::filesystem::remove(dir.path() / "MORVIKD6.TXT");
    EXPECT_THROW(FormKeyDown(s, VirtualKey::Return), InOutError);
    EXPECT_EQ(form.view.listings, 0);
    EXPECT_TRUE(form.canvas.ops().empty());
    dir.write("MORVIKD6.TXT", wordFile({"ЯК"}));
    FormKeyDown(s, VirtualKey::Return);  // the next Enter tries again
    EXPECT_EQ(form.finder.moves().size(), 1u);
}

TEST_F(MovesTest, TitleCountsTheMoves) {
    dir.write("MORVIKD6.TXT", wordFile({"ЯК"}));
    FormKeyDown(s, VirtualKey::Return);
    EXPECT_EQ(form.view.titles.back(), (Title{1, false}));
    s.Board.setCell(2, 2, win("Ж")[0]);  // where Я went, next to the only К
    FormKeyDown(s, VirtualKey::Return);
    EXPECT_EQ(form.view.titles.back(), (Title{0, false}));
    EXPECT_FALSE(form.finder.shown());
}

TEST(MovesInOctoseek, EnterDoesWhatItDidBefore) {
    auto form = makeOctoseek();
    FormKeyDown(form->state, VirtualKey::Return);
    const auto texts = FormTest::textOps(form->canvas);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(kNormalCell == *texts[0]);
    EXPECT_TRUE(kCursorCell == *texts[1]);
}

}  // namespace
