// gridsolve's game window: a game from its start word to its end through the windows,
// the filter, an earlier position shown read-only, the game reopened after a restart, and
// a damaged game file.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include "apps/gridsolve/settings.h"
#include "game/record_file.h"
#include "tests/qt/window_support.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/game/game_window.h"

namespace {

// ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        start();
    }
    void start() {
        window = openWindow(gridsolveSettings(), errors.reporter());
        game = gameForm(*window).gameWindow();
    }
    GameSession& session() { return gameForm(*window).controller().session(); }
    const game::Position& position() { return session().record().current(); }
    QTableView& moves() { return *game->moves(); }
    QString word(int row) { return moves().model()->index(row, 0).data().toString(); }
    QString recordRow(int row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) cells << cellText(*game->record(), row, column);
        return cells.join(' ');
    }
    // The row selected, played with Enter.
    void playRow(int row) {
        moves().setCurrentIndex(moves().model()->index(row, 0));
        QTest::keyClick(&moves(), Qt::Key_Return);
    }
    // The cursor put on a board cell and a letter typed there on the main window.
    void typeOnBoard(int row, int col, const QString& letter) {
        window->state().cursorRow = row;
        window->state().cursorCol = col;
        typeKey(*window, Qt::Key(letter.at(0).unicode()), letter);
    }
    // The record in the window, row by row, and the same number of turns in the saved file.
    void expectRecord(const QStringList& rows) {
        ASSERT_EQ(game->record()->model()->rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) EXPECT_EQ(recordRow(row), rows[row]);
        EXPECT_EQ(game::readRecord("GAME.TXT").played(), static_cast<std::size_t>(rows.size()));
    }
    void expectScores(int first, int second) {
        EXPECT_EQ(position().score(0), first);
        EXPECT_EQ(position().score(1), second);
        EXPECT_TRUE(game->status()->text().contains(QString("Анна: %1").arg(first))) << game->status()->text().toStdString();
        EXPECT_TRUE(game->status()->text().contains(QString("Борис: %1").arg(second)));
    }

    TempDir dir;
    ErrorLog errors;
    std::unique_ptr<FormWindow> window;
    GameWindow* game = nullptr;
};

TEST_F(GameWindowTest, AWholeGameThroughTheWindows) {
    EXPECT_FALSE(game->isVisible());
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    EXPECT_EQ(moves().model()->rowCount(), 6);
    EXPECT_EQ(moves().currentIndex().row(), 0);
    EXPECT_TRUE(game->status()->text().contains("▶ Анна"));
    EXPECT_TRUE(game->status()->text().contains("Move 1"));
    expectScores(0, 0);
    expectRecord({});

    // Анна plays the first row, ПАРУСа into 2,5.
    playRow(0);
    expectScores(6, 0);
    expectRecord({"1 Анна ПАРУСа 6"});
    EXPECT_TRUE(game->status()->text().contains("▶ Борис"));
    EXPECT_TRUE(game->status()->text().contains("Move 2"));

    // Борис's letter Ы typed into 4,5 on the grid, Enter: only УСы is listed.
    typeOnBoard(5, 6, "Ы");
    expectRecord({"1 Анна ПАРУСа 6"});
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(moves().model()->rowCount(), 1);
    EXPECT_EQ(word(0), "УСы");
    playRow(0);
    expectScores(6, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3"});

    // Анна's word РАД the dictionary lacks: Д typed into 2,2, the word in the filter box.
    typeOnBoard(3, 3, "Д");
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(moves().model()->rowCount(), 1);
    EXPECT_EQ(word(0), "дА");
    typeText(game->filter(), "рад");
    EXPECT_EQ(moves().model()->rowCount(), 0);
    QTest::keyClick(game->filter(), Qt::Key_Return);
    expectScores(9, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3", "3 Анна РАд 3"});

    // Борис passes; Анна's undo goes back across the pass and the move; redo comes back.
    QTest::mouseClick(game->passButton(), Qt::LeftButton);
    expectScores(9, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3", "3 Анна РАд 3", "4 Борис pass –"});
    EXPECT_TRUE(game->status()->text().contains("▶ Анна"));
    typeKey(*window, Qt::Key_Z, {}, Qt::ControlModifier);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3", "3 Анна РАд 3"});
    EXPECT_TRUE(game->status()->text().contains("▶ Борис"));
    QTest::keySequence(game, QKeySequence(Qt::CTRL | Qt::Key_Z));
    expectScores(6, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3"});
    EXPECT_EQ(window->state().Board.cell(3, 3), ' ');
    QTest::keySequence(game, QKeySequence(Qt::CTRL | Qt::Key_Y));
    expectScores(9, 3);
    EXPECT_EQ(window->state().Board.cell(3, 3), cp1251::fromUtf8("Д")[0]);
    typeKey(*window, Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
    expectScores(9, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3", "3 Анна РАд 3", "4 Борис pass –"});
    EXPECT_FALSE(game->redoButton()->isEnabled());

    // Анна passes too: the game is over.
    typeKey(*window, Qt::Key_P, {}, Qt::ControlModifier);
    EXPECT_TRUE(position().isOver());
    expectScores(9, 3);
    expectRecord({"1 Анна ПАРУСа 6", "2 Борис УСы 3", "3 Анна РАд 3", "4 Борис pass –", "5 Анна pass –"});
    EXPECT_TRUE(game->status()->text().contains("Game over: Анна wins by 6"));
    EXPECT_EQ(moves().model()->rowCount(), 0);
    EXPECT_FALSE(game->passButton()->isEnabled());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST_F(GameWindowTest, TheFilterKeepsTheWordsThatContainItsLetters) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    typeText(game->filter(), "у");
    EXPECT_EQ(moves().model()->rowCount(), 4);
    typeText(game->filter(), "сЫ");
    ASSERT_EQ(moves().model()->rowCount(), 2);
    EXPECT_EQ(word(0), "УСы");
    // The row selected is the move shown and the one Enter plays.
    QTest::keyClick(&moves(), Qt::Key_Down);
    QTest::keyClick(&moves(), Qt::Key_Return);
    EXPECT_EQ(window->state().Board.cell(5, 6), cp1251::fromUtf8("Ы")[0]);
    EXPECT_EQ(game->filter()->text(), "");
}

// A long list played from its bottom: the next player's list starts at its first row,
// selected and in view.
TEST_F(GameWindowTest, AfterATurnTheListShowsItsFirstRowSelected) {
    window.reset();
    std::string words;
    for (const std::string_view word : {"БА", "ВА", "ГА", "ДА", "ЖА", "ЗА", "КА", "ЛА", "МА", "НА", "ПАРУС", "ТА", "ФА",
                                        "ХА", "ЦА", "ЧА", "ША"})
        words += wordFile({word});
    dir.write("MORVIKD6.TXT", words);
    start();
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    ASSERT_EQ(moves().model()->rowCount(), 32);
    moves().setCurrentIndex(moves().model()->index(31, 0));
    ASSERT_GT(moves().verticalScrollBar()->value(), 0);
    QTest::keyClick(&moves(), Qt::Key_Return);
    EXPECT_EQ(game->record()->model()->rowCount(), 1);
    EXPECT_EQ(moves().verticalScrollBar()->value(), 0);
    EXPECT_EQ(moves().currentIndex().row(), 0);
    EXPECT_TRUE(moves().selectionModel()->isRowSelected(0));
}

// The opponent's letter typed over with another: every move is listed again, but the
// keyboard stays on the grid, so the next Enter lists the words through the new letter
// instead of playing a row.
TEST_F(GameWindowTest, ALetterTypedOverTheOpponentsLetterKeepsTheKeyboardOnTheGrid) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    ASSERT_TRUE(QTest::qWaitForWindowActive(game));
    typeOnBoard(5, 6, "Ы");
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(moves().model()->rowCount(), 1);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeOnBoard(5, 6, "А");
    EXPECT_EQ(moves().model()->rowCount(), 6);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(moves().model()->rowCount(), 1);
    EXPECT_EQ(word(0), "ПАРУСа");
    EXPECT_EQ(game->record()->model()->rowCount(), 0);
}

TEST_F(GameWindowTest, EscInTheGameWindowQuitsWithTheGameSaved) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    playRow(0);
    QTest::keyClick(&moves(), Qt::Key_Escape);
    EXPECT_TRUE(window->programEnded());
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 1u);
}

TEST_F(GameWindowTest, AnEarlierTurnIsShownReadOnlyUntilThePlayerReturns) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    playRow(0);
    playRow(0);
    QTest::mouseClick(game->record()->viewport(), Qt::LeftButton, {},
                      game->record()->visualRect(game->record()->model()->index(0, 0)).center());
    EXPECT_EQ(session().viewing(), 1u);
    EXPECT_TRUE(game->notice()->text().contains("Read-only"));
    EXPECT_TRUE(game->backButton()->isVisible());
    EXPECT_FALSE(moves().isEnabled());
    EXPECT_EQ(window->state().Board.cell(5, 6), ' ');
    QTest::mouseClick(game->backButton(), Qt::LeftButton);
    EXPECT_FALSE(session().viewing());
    EXPECT_NE(window->state().Board.cell(5, 6), ' ');
    EXPECT_TRUE(moves().isEnabled());
}

TEST_F(GameWindowTest, TheGameIsReopenedAfterARestart) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    playRow(0);
    const game::Position before = position();
    window.reset();
    start();
    ASSERT_TRUE(session().isOpen());
    EXPECT_EQ(position(), before);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
    EXPECT_EQ(recordRow(0), "1 Анна ПАРУСа 6");
    EXPECT_EQ(window->state().Board.cell(3, 6), cp1251::fromUtf8("А")[0]);
    expectScores(6, 0);
}

// A file that does not read, opened with Open or found at start: the reader's message in
// a message box, no game, the board as without one, the file untouched.
TEST_F(GameWindowTest, ADamagedFileShowsTheReadersMessageInABoxAndOpensNothing) {
    const std::string damaged = "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n1\tКОТ\t9,9\n";
    window.reset();
    const QImage withoutGame = openWindow(gridsolveSettings())->shownPicture();
    for (const std::string file : {"OLD.TXT", "GAME.TXT"}) {
        SCOPED_TRACE(file);
        dir.write(file, damaged);
        MessageBoxCloser boxes;
        auto opened = openWindow(gridsolveSettings());
        if (file == "OLD.TXT") gameForm(*opened).openGame("OLD.TXT");
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts[0].startsWith(QString::fromStdString(file) + ":4: ")) << boxes.texts[0].toStdString();
        EXPECT_FALSE(gameForm(*opened).controller().session().isOpen());
        EXPECT_FALSE(gameForm(*opened).gameWindow()->isVisible());
        EXPECT_EQ(opened->shownPicture(), withoutGame);
        EXPECT_EQ(dir.read(file), damaged);
    }
}

TEST_F(GameWindowTest, TheBoardEditedByHandIsSaidInTheWindowWithANewGameOffered) {
    gameForm(*window).newGame("ПАРУС", "Анна", "Борис");
    typeOnBoard(2, 2, "Я");
    typeOnBoard(2, 3, "Я");
    EXPECT_TRUE(game->notice()->text().contains("edited by hand"));
    EXPECT_TRUE(game->fromBoardButton()->isVisible());
}

// The game window beside the main window, never over its grid: on a large screen, and on
// one of 800 by 600 where neither side has the room; from the first move to the end,
// whose result line is the longest text the window shows.
TEST(GameWindowPlacement, NeverCoversTheGrid) {
    struct Case {
        const char* name;
        int windowLeft;
        QRect screen;
    };
    const Case cases[] = {
        {"a large screen", 618, QRect(0, 0, 1920, 1080)},
        {"800 by 600", 3200 + 618, QRect(3200, 0, 800, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        QSettings().remove("gameWindow");
        ProgramSettings settings = gridsolveSettings();
        settings.windowLeft = c.windowLeft;
        ErrorLog errors;
        auto window = openWindow(settings, errors.reporter());
        GameWindow* game = gameForm(*window).gameWindow();
        gameForm(*window).newGame("ПАРУС", "Анна Каренина-Вронская", "Борис Годунов-Шуйский");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
        const auto expectBeside = [&] {
            EXPECT_TRUE(c.screen.contains(window->frameGeometry()));
            EXPECT_FALSE(game->frameGeometry().intersects(window->frameGeometry()))
                << "game " << game->frameGeometry().x() << "," << game->frameGeometry().y() << " "
                << game->frameGeometry().width() << "x" << game->frameGeometry().height();
            EXPECT_TRUE(c.screen.contains(game->frameGeometry()));
        };
        expectBeside();
        typeKey(*window, Qt::Key_P, {}, Qt::ControlModifier);
        typeKey(*window, Qt::Key_P, {}, Qt::ControlModifier);
        ASSERT_TRUE(gameForm(*window).controller().session().record().current().isOver());
        QTest::qWait(20);
        expectBeside();
        EXPECT_TRUE(errors.messages.isEmpty());
    }
}

}  // namespace
