// octoseek's window: its real controls, the memo's hold on the keyboard, its searches' lists.

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "apps/octoseek/settings.h"
#include "tests/qt/picture.h"
#include "tests/qt/window_support.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_text.h"
#include "ui/qt/octoseek_controls.h"

namespace {

// Each test gets a fresh temporary folder with both word files, and a window opened with
// octoseek's settings whose reported errors are collected in errors.
class OctoseekWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The files must exist before openWindow, since the window reads MORVI6_2.TXT while
        // opening; the test without it gets its error at once.
        dir.write("MORVIKD6.TXT", wordFile({"ОН", "КОТ", "СЛОВО", "ЯЯЯ"}));
        dir.write("MORVI6_2.TXT", wordFile({"АБВГДЕЖЗ"}));
        window = openWindow(octoseekSettings(), errors.reporter());
    }
    State& state() { return window->state(); }
    // The widget's shown text, unlike state().Memo1, which the tracer test reads as the game's own
    // lines.
    QString memoText() const { return window->memoWidget()->toPlainText(); }

    TempDir dir;
    ErrorLog errors;
    std::unique_ptr<FormWindow> window;
};

TEST_F(OctoseekWindow, OpensWithItsControlsInPlace) {
    EXPECT_EQ(window->windowTitle(), "Octoseek");
    EXPECT_EQ(window->pos(), QPoint(839, 559));
    EXPECT_EQ(window->size(), QSize(374, 366));
    expectNoMaximiseButton(*window);
    EXPECT_EQ(colorAt(window->shownPicture(), 100, 362), Color::Green);

    const MemoWidget* memo = window->memoWidget();
    EXPECT_EQ(memo->geometry(), QRect(224, 24, 143, 335));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(memo->font().bold());
    EXPECT_EQ(memo->font().pixelSize(), 16);
    EXPECT_EQ(memoText(), QString::fromUtf8("Пусто...."));

    const QLabel* label = window->labelWidget();
    EXPECT_EQ(label->pos(), QPoint(232, 0));
    EXPECT_EQ(label->height(), 20);
    EXPECT_EQ(label->text(), "Start");
    EXPECT_TRUE(label->font().bold());

    const QTableWidget* grid = window->stringGridWidget();
    EXPECT_EQ(grid->geometry(), QRect(7, 216, 138, 129));
    // The 5×5 grid is laid out at its place but starts hidden and disabled.
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(OctoseekWindow, TheMemoKeepsTheKeyboardUntilAClickElsewhereDisablesIt) {
    EXPECT_EQ(window->focusWidget(), window->memoWidget());
    typeKey(*window, Qt::Key_Right);
    // Esc typed while the memo holds the keyboard must leave the program running.
    typeKey(*window, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(state().cursorCol, 2);
    EXPECT_FALSE(window->programEnded());

    // This click moves the cursor to column 5 and disables the memo, so the next Right reaches the
    // form and gives 6.
    clickAt(*window, {140, 100});  // a grid cell
    EXPECT_FALSE(window->memoWidget()->isEnabled());
    EXPECT_EQ(state().cursorCol, 5);
    typeKey(*window, Qt::Key_Right);
    EXPECT_EQ(state().cursorCol, 6);

    // Over the disabled memo the click reaches the form, which enables the memo; the next
    // click there goes to the memo and hands it the keyboard again.
    clickAt(*window, {300, 200});
    EXPECT_TRUE(window->memoWidget()->isEnabled());
    // The first click enabled the memo but left the keyboard with the form, so Left moves 6 to 5.
    // After the second click the memo has it, and Left leaves column 5 as is.
    typeKey(*window, Qt::Key_Left);
    EXPECT_EQ(state().cursorCol, 5);
    clickAt(*window, {300, 200});
    EXPECT_EQ(window->focusWidget(), window->memoWidget());
    typeKey(*window, Qt::Key_Left);
    EXPECT_EQ(state().cursorCol, 5);
}

// Any click outside the memo disables it; its words must stay readable all the same.
TEST_F(OctoseekWindow, TheDisabledMemoKeepsItsTextReadable) {
    clickAt(*window, {157, 300});  // the minus button
    ASSERT_FALSE(window->memoWidget()->isEnabled());
    const QWidget* viewport = window->memoWidget()->viewport();
    // The viewport's geometry is relative to the memo, so it is moved by the memo's position
    // before cutting it from the window's picture.
    const QImage shown = window->shownPicture().copy(viewport->geometry().translated(window->memoWidget()->pos()));
    // The background below the last line, and the darkest ink of the words.
    const QColor background = shown.pixelColor(shown.width() / 2, shown.height() - 3);
    QColor ink = background;
    // The darkest pixel by relative luminance stands for the ink. If none is darker than the
    // background, ink stays the background, the ratio is 1, and the check fails.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (relativeLuminance(shown.pixelColor(x, y)) < relativeLuminance(ink)) ink = shown.pixelColor(x, y);
    EXPECT_GE(contrastRatio(ink, background), 4.5) << ink.name().toStdString() << " on " << background.name().toStdString();
    const QPalette& palette = window->memoWidget()->palette();
    // The disabled palette's text on its base must reach the same 4.5:1 as the drawn pixels.
    EXPECT_GE(contrastRatio(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base)), 4.5);
}

TEST_F(OctoseekWindow, TheWordTracerListsItsWordsInTheMemoAndTheLabel) {
    clickAt(*window, {157, 300});  // the minus button
    // Only ОН, КОТ and СЛОВО are listed; ЯЯЯ from the word file is not.
    EXPECT_EQ(memoText(), QString::fromUtf8("ОН\nКОТ\nСЛОВО"));
    EXPECT_EQ(state().Memo1->lineCount(), 3);
    EXPECT_EQ(state().Memo1->indexOfIgnoringCase(cp1251::fromUtf8("слово")), 2);
    EXPECT_EQ(window->labelWidget()->text(), QString::fromUtf8("СЛОВО"));
    // The label grows to its caption without moving.
    EXPECT_EQ(window->labelWidget()->pos(), QPoint(232, 0));
    // The width is checked against the label's own font metrics, so it holds at any font size.
    EXPECT_GE(window->labelWidget()->width(), window->labelWidget()->fontMetrics().horizontalAdvance("СЛОВО"));
}

TEST_F(OctoseekWindow, AMissingBoardFileIsReportedAndTheWindowGoesOn) {
    // This button looks for MORVI6_1.TXT, which the fixture never writes. The error is logged, and
    // the clicks that follow still move the cursor.
    clickAt(*window, {100, 240});  // the hand-over button
    EXPECT_EQ(errors.messages, QStringList{"File not found: MORVI6_1.TXT"});
    // A click at 0,10 puts the cursor at row and column 2, and one at 205,219 puts it at 6.
    clickAt(*window, {0, 10});
    EXPECT_EQ(state().cursorRow, 2);
    EXPECT_EQ(state().cursorCol, 2);
    clickAt(*window, {205, 219});
    EXPECT_EQ(state().cursorRow, 6);
    EXPECT_EQ(state().cursorCol, 6);
}

TEST(OctoseekWithoutWords, AMissingWordFileLeavesTheDesignTexts) {
    TempDir dir;
    dir.write("MORVIKD6.TXT", wordFile({"КОТ"}));
    // The closer must exist before openWindow, as the box comes up while the window opens. It
    // records each box's text.
    MessageBoxCloser boxes;
    auto window = openWindow(octoseekSettings());
    EXPECT_EQ(boxes.texts, QStringList{"File not found: MORVI6_2.TXT"});
    EXPECT_EQ(window->memoWidget()->toPlainText(), "Memo1");
    EXPECT_EQ(window->labelWidget()->text(), "Label1");
    EXPECT_GE(window->labelWidget()->width(), window->labelWidget()->fontMetrics().horizontalAdvance("Label1"));
    clickAt(*window, {100, 10});  // the form takes the keyboard from the memo
    // Once the form has the keyboard, Latin r puts К at row 2, column 4, compared through win()'s
    // Windows-1251 bytes.
    typeKey(*window, Qt::Key_R, "r");
    EXPECT_EQ(window->state().Board.cell(2, 4), win("К")[0]);
}

}  // namespace
