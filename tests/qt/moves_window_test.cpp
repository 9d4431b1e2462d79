// gridsolve's moves window: Enter lists every move, the row selected is shown on the
// grid's canvas, activating a row makes the move, and the rest of the window takes the
// shown move off the grid.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTableView>

#include "apps/gridsolve/settings.h"
#include "tests/qt/picture.h"
#include "tests/qt/window_support.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/game/moves_window.h"

namespace {

// A point inside the letter cell of board row and column 2 to 6.
QPoint insideCell(int row, int column) { return {42 * column - 70 + 2, 42 * row + 15 + 2}; }
const QRect kGrid(0, 90, 230, 230);

// A double click as the window system delivers it: press, release, double click, release.
void doubleClick(QWidget* widget, QPoint at) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

class MovesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On the default position: КОТы, Он four times, яК.
        dir.write("MORVIKD6.TXT", wordFile({"ОН", "ЯК", "КОТЫ"}));
        window = openWindow(gridsolveSettings(), errors.reporter());
    }
    State& state() { return window->state(); }
    const QImage& canvas() { return window->canvasImage(); }
    int navyOnGrid() { return countPixels(canvas(), kGrid, Color::Navy); }

    // Enter in the main window; the moves window then has the keyboard.
    QTableView& pressEnter() {
        typeKey(*window, Qt::Key_Return, "\r");
        MovesWindow* moves = gameForm(*window).movesWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(moves));
        return *moves->table();
    }

    TempDir dir;
    ErrorLog errors;
    std::unique_ptr<FormWindow> window;
};

TEST_F(MovesWindowTest, EnterListsEveryMoveAndShowsTheFirstOnTheGrid) {
    EXPECT_EQ(navyOnGrid(), 0);
    QTableView& table = pressEnter();
    EXPECT_EQ(gameForm(*window).movesWindow()->windowTitle(), "6 moves");
    ASSERT_EQ(table.model()->rowCount(), 6);
    const QStringList first{cellText(table, 0, 0), cellText(table, 0, 1), cellText(table, 0, 2)};
    EXPECT_EQ(first, (QStringList{"КОТы", "4", "1,3"}));
    EXPECT_EQ(cellText(table, 1, 0), "Он");
    EXPECT_EQ(cellText(table, 5, 0), "яК");
    EXPECT_EQ(table.currentIndex().row(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &table; }));

    // КОТы: К, О, Т of КОТЕР on navy, Ы in orange in the empty cell above Т.
    for (int column : {2, 3, 4}) EXPECT_EQ(colorAt(canvas(), insideCell(3, column).x(), insideCell(3, column).y()), Color::Navy);
    EXPECT_EQ(colorAt(canvas(), insideCell(3, 5).x(), insideCell(3, 5).y()), Color::Teal);
    EXPECT_GT(countPixels(canvas(), QRect(insideCell(2, 4), QSize(20, 36)), Color::Orange), 10);
    EXPECT_EQ(window->shownPicture(), canvas());
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(MovesWindowTest, SelectingAnotherRowShowsThatMoveInstead) {
    QTableView& table = pressEnter();
    QTest::keyClick(&table, Qt::Key_Down);  // Он with Н above О of КОТЕР
    EXPECT_EQ(colorAt(canvas(), insideCell(3, 3).x(), insideCell(3, 3).y()), Color::Navy);
    EXPECT_EQ(colorAt(canvas(), insideCell(3, 2).x(), insideCell(3, 2).y()), Color::Teal);
    EXPECT_GT(countPixels(canvas(), QRect(insideCell(2, 3), QSize(20, 36)), Color::Orange), 10);
    EXPECT_EQ(countPixels(canvas(), QRect(insideCell(2, 4), QSize(20, 36)), Color::Orange), 0);

    table.setCurrentIndex(table.model()->index(5, 0));  // яК, as a click on the row selects it
    EXPECT_EQ(colorAt(canvas(), insideCell(3, 2).x(), insideCell(3, 2).y()), Color::Navy);
    EXPECT_EQ(colorAt(canvas(), insideCell(3, 3).x(), insideCell(3, 3).y()), Color::Teal);
}

TEST_F(MovesWindowTest, ActivatingARowMakesTheMoveAndTheListGoesOutOfDate) {
    QTableView& table = pressEnter();
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(state().Board.cell(2, 3), cp1251::fromUtf8("Н")[0]);
    EXPECT_EQ(navyOnGrid(), 0);
    EXPECT_EQ(gameForm(*window).movesWindow()->windowTitle(), "6 moves (out of date: press Enter)");
    QTest::keyClick(&table, Qt::Key_Down);  // an out-of-date list shows nothing
    EXPECT_EQ(navyOnGrid(), 0);

    // Enter again lists the moves of the new board; a double click makes one.
    typeKey(*window, Qt::Key_Return, "\r");
    EXPECT_EQ(gameForm(*window).movesWindow()->windowTitle().endsWith("out of date: press Enter)"), false);
    const QRect firstRow = table.visualRect(table.model()->index(0, 0));
    doubleClick(table.viewport(), firstRow.center());
    EXPECT_EQ(state().Board.cell(2, 4), cp1251::fromUtf8("Ы")[0]);
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(MovesWindowTest, KeysClicksARedrawAndClosingTheList) {
    pressEnter();
    typeKey(*window, Qt::Key_Right);
    EXPECT_EQ(navyOnGrid(), 0);
    EXPECT_EQ(colorAt(canvas(), insideCell(2, 3).x(), insideCell(2, 3).y()), Color::Purple);  // the cursor

    pressEnter();
    clickAt(*window, insideCell(6, 6));
    EXPECT_EQ(navyOnGrid(), 0);

    // A move shown stays shown when the window is drawn anew from the state.
    pressEnter();
    window->hide();
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return navyOnGrid() > 0; }));

    gameForm(*window).movesWindow()->close();
    EXPECT_EQ(navyOnGrid(), 0);
    EXPECT_EQ(window->shownPicture(), canvas());
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST(MovesWithoutWords, TheMissingDictionaryIsReportedAndNoListOpens) {
    TempDir dir;
    ErrorLog errors;
    auto window = openWindow(gridsolveSettings(), errors.reporter());
    typeKey(*window, Qt::Key_Return, "\r");
    EXPECT_EQ(errors.messages, (QStringList{"File not found: MORVIKD6.TXT", "File not found: MORVIKD6.TXT"}));
    EXPECT_FALSE(gameForm(*window).movesWindow()->isVisible());
}

}  // namespace
