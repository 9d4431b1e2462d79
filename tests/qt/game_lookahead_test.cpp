// The game window's look-ahead and computer players through the real window: the value
// column filled in after each depth, sorted by value, the best row marked, the line saying
// how deep; a game against the computer, which answers by itself, is stopped with Stop or
// Esc, and whose answer undo takes back with the person's move; two computers playing a
// whole game, and pausing it.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>

#include "analysis/lookahead.h"
#include "apps/gridsolve/settings.h"
#include "game/move_text.h"
#include "game/record_file.h"
#include "tests/qt/window_support.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/game_thinking.h"
#include "ui/qt/game_window.h"

namespace {

using players::Level;

// Every word of two and three letters over П А Р У С О Т: with the board nearly empty no
// search of it gets far, so the computer is still thinking when it is stopped.
std::string richWordFile() {
    const std::vector<std::string> letters{"П", "А", "Р", "У", "С", "О", "Т"};
    std::string bytes;
    for (const auto& a : letters)
        for (const auto& b : letters) {
            bytes += wordFile({a + b});
            for (const auto& c : letters) bytes += wordFile({a + b + c});
        }
    return bytes + wordFile({"ПАРУС"});
}

std::array<Seat, 2> seats(Seat first, Seat second) { return {first, second}; }
std::array<Seat, 2> people() { return {}; }

class GameLookaheadTest : public ::testing::Test {
protected:
    // ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2,
    // and the game is soon over, so the values become exact at once.
    void SetUp() override { dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"})); }
    void start() {
        window = openWindow(gridsolveSettings(), errors.reporter());
        game = window->gameWindow();
        thinking = window->gameThinking();
    }
    GameSession& session() { return *window->gameSession(); }
    QTableView& moves() { return *game->moves(); }
    QAbstractItemModel& list() { return *moves().model(); }
    QString word(int row) { return list().index(row, MovesModel::WordColumn).data().toString(); }
    QVariant value(int row) { return list().index(row, MovesModel::ValueColumn).data(); }
    bool bold(int row) { return list().index(row, MovesModel::WordColumn).data(Qt::FontRole).value<QFont>().bold(); }
    int recordRows() { return game->record()->rowCount(); }
    void playRow(int row) {
        moves().setCurrentIndex(list().index(row, 0));
        QTest::keyClick(&moves(), Qt::Key_Return);
    }
    // A person's first move against a strong computer on the rich list, which then thinks
    // until stopped.
    void leaveTheComputerThinking() {
        dir.write("MORVIKD6.TXT", richWordFile());
        start();
        thinking->setComputerSeconds(3600);
        window->newGame("ПАРУС", "Анна", "Компьютер", seats(std::nullopt, Level::Strong));
        playRow(0);
        ASSERT_TRUE(thinking->thinking());
    }
    void clickHeader(int column) {
        QHeaderView* header = moves().horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
    // The values of the position as the engine ranks it, by the marked word.
    std::map<QString, int> engineValues() {
        analysis::Lookahead lookahead(session().wordIndex());
        std::map<QString, int> values;
        for (const analysis::MoveValue& mv : lookahead.rank(session().record().current(), {}).moves)
            values[QString::fromStdString(cp1251::toUtf8(game::markedWord(session().listGrid(), mv.move)))] = mv.value;
        return values;
    }

    TempDir dir;
    ErrorLog errors;
    std::unique_ptr<FormWindow> window;
    GameWindow* game = nullptr;
    GameThinking* thinking = nullptr;
};

TEST_F(GameLookaheadTest, TheValuesFillTheColumnTheBestRowIsMarkedAndTheListSortsByValue) {
    start();
    window->newGame("ПАРУС", "Анна", "Борис", people());
    ASSERT_EQ(list().rowCount(), 6);
    QTRY_COMPARE(game->workLine()->text(), QString("exact"));
    const std::map<QString, int> expected = engineValues();
    int best = std::numeric_limits<int>::min();
    for (const auto& [text, v] : expected) best = std::max(best, v);
    int boldRows = 0;
    for (int row = 0; row < list().rowCount(); ++row) {
        SCOPED_TRACE(word(row).toStdString());
        ASSERT_TRUE(value(row).isValid());
        EXPECT_EQ(value(row).toInt(), expected.at(word(row)));
        const bool marked = list().index(row, MovesModel::ValueColumn).data(Qt::DecorationRole).isValid();
        EXPECT_EQ(marked, bold(row));
        if (bold(row)) {
            ++boldRows;
            EXPECT_EQ(value(row).toInt(), best);
        }
    }
    EXPECT_EQ(boldRows, 1);
    // The list keeps the session's order until a header is clicked: by value, up, then down.
    EXPECT_EQ(word(0), "ПАРУСа");
    for (int click = 0; click < 2; ++click) {
        clickHeader(MovesModel::ValueColumn);
        const bool up = moves().horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
        EXPECT_EQ(moves().horizontalHeader()->sortIndicatorSection(), MovesModel::ValueColumn);
        for (int row = 1; row < list().rowCount(); ++row)
            EXPECT_TRUE(up ? value(row - 1).toInt() <= value(row).toInt() : value(row - 1).toInt() >= value(row).toInt());
    }
    if (moves().horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder) clickHeader(MovesModel::ValueColumn);
    EXPECT_TRUE(bold(0));
    // The row played is the one selected in the sorted list.
    const QString first = word(0);
    playRow(0);
    ASSERT_EQ(recordRows(), 1);
    EXPECT_EQ(game->record()->item(0, 2)->text(), first);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

// A letter typed for the opponent lists only the words through its cell: their values are
// those of the whole position, and the best of them is marked.
TEST_F(GameLookaheadTest, TheFilteredListTakesTheValuesOfItsRows) {
    start();
    window->newGame("ПАРУС", "Анна", "Борис", people());
    QTRY_COMPARE(game->workLine()->text(), QString("exact"));
    const std::map<QString, int> expected = engineValues();
    window->state().cursorRow = 3;
    window->state().cursorCol = 6;
    typeKey(*window, Qt::Key(QChar(u'А').unicode()), "А");
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(word(0), "ПАРУСа");
    EXPECT_EQ(value(0).toInt(), expected.at("ПАРУСа"));
    EXPECT_TRUE(bold(0));
    EXPECT_EQ(game->workLine()->text(), "exact");
}

// Where a search cannot end, the line tells the depth of the values shown.
TEST_F(GameLookaheadTest, AValueSearchCutShortSaysItsDepth) {
    dir.write("MORVIKD6.TXT", richWordFile());
    start();
    thinking->setValueSeconds(1e-6);
    window->newGame("ПАРУС", "Анна", "Борис", people());
    QTRY_COMPARE(game->workLine()->text(), QString("depth 1"));
    for (int row = 0; row < list().rowCount(); ++row) EXPECT_EQ(value(row).toInt(), word(row).size());
}

// The worker reads a copy of the word index: the dictionary file replaced while it works is
// read anew for the list, and the values start again from the new words.
TEST_F(GameLookaheadTest, ADictionaryReplacedWhileTheValuesAreWorkedOnStartsThemAgain) {
    dir.write("MORVIKD6.TXT", richWordFile());
    start();
    thinking->setValueSeconds(3600);
    window->newGame("ПАРУС", "Анна", "Борис", people());
    QTRY_VERIFY(game->workLine()->text().startsWith("depth"));
    dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА", "РАД"}));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    typeKey(*window, Qt::Key_Return, "\r");
    ASSERT_EQ(list().rowCount(), 8);  // РАд through 2,2 and 4,2 besides the six
    QTRY_COMPARE(game->workLine()->text(), QString("exact"));
    const std::map<QString, int> expected = engineValues();
    for (int row = 0; row < list().rowCount(); ++row) {
        SCOPED_TRACE(word(row).toStdString());
        EXPECT_EQ(value(row).toInt(), expected.at(word(row)));
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST_F(GameLookaheadTest, TheComputerAnswersByItselfAndUndoTakesBackBothTurns) {
    start();
    window->newGame("ПАРУС", "Анна", "Компьютер", seats(std::nullopt, Level::Greedy));
    EXPECT_EQ(game->seatChoice(1)->currentText(), "Computer: greedy");
    playRow(0);  // ПАРУСа
    QTRY_COMPARE(recordRows(), 2);
    EXPECT_EQ(game->record()->item(1, 1)->text(), "Компьютер");
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 2u);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_TRUE(moves().isEnabled());
    QTRY_COMPARE(game->workLine()->text(), QString("exact"));

    QTest::keySequence(game, QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(recordRows(), 0);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 0u);
    EXPECT_FALSE(game->undoButton()->isEnabled());
    // Redo brings both back, with the person to move again.
    QTest::mouseClick(game->redoButton(), Qt::LeftButton);
    EXPECT_EQ(recordRows(), 2);
    EXPECT_FALSE(thinking->thinking());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

TEST_F(GameLookaheadTest, WhileTheComputerThinksTheBoardWaitsAndStopMakesItMoveAtOnce) {
    leaveTheComputerThinking();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game->stopButton()->isVisible());
    QTRY_VERIFY(game->workLine()->text().startsWith("Компьютер is thinking… depth 1: "));
    // The person's keys, clicks and list wait: the board and the record stay as they are.
    EXPECT_FALSE(moves().isEnabled());
    EXPECT_FALSE(game->passButton()->isEnabled());
    const game::Grid board = playableGrid(window->state().Board);
    window->state().cursorRow = 2;
    window->state().cursorCol = 2;
    typeKey(*window, Qt::Key(QChar(u'Т').unicode()), "Т");
    typeKey(*window, Qt::Key_P, {}, Qt::ControlModifier);
    EXPECT_EQ(playableGrid(window->state().Board), board);
    EXPECT_EQ(recordRows(), 1);
    // The window goes on answering: the thinking line moves on, Stop and the choice of players work.
    QTRY_VERIFY(game->workLine()->text().startsWith("Компьютер is thinking… depth 2: "));
    EXPECT_TRUE(game->stopButton()->isEnabled());
    EXPECT_TRUE(game->seatChoice(1)->isEnabled());

    QTest::mouseClick(game->stopButton(), Qt::LeftButton);
    QTRY_COMPARE(recordRows(), 2);
    EXPECT_FALSE(thinking->thinking());
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 2u);
    EXPECT_TRUE(moves().isEnabled());
    EXPECT_FALSE(game->stopButton()->isVisible());

    // Esc stops it too, instead of ending the program.
    playRow(0);
    ASSERT_TRUE(thinking->thinking());
    QTRY_VERIFY(game->workLine()->text().contains("depth"));
    QTest::keyClick(game, Qt::Key_Escape);
    QTRY_COMPARE(recordRows(), 4);
    EXPECT_FALSE(window->programEnded());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
}

// Undo while the computer thinks: it stops without a move, and the person's move goes back.
TEST_F(GameLookaheadTest, UndoWhileTheComputerThinksStopsItFirst) {
    leaveTheComputerThinking();
    if (HasFatalFailure()) return;
    QTest::mouseClick(game->undoButton(), Qt::LeftButton);
    EXPECT_FALSE(thinking->thinking());
    EXPECT_EQ(recordRows(), 0);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_TRUE(moves().isEnabled());
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 0u);
}

TEST_F(GameLookaheadTest, TwoComputersPlayTheWholeGame) {
    start();
    window->newGame("ПАРУС", "Первый", "Второй", seats(Level::Greedy, Level::Beginner));
    QTRY_VERIFY(session().record().current().isOver());
    EXPECT_GE(recordRows(), 2);
    EXPECT_TRUE(game->status()->text().contains("Game over"));
    EXPECT_EQ(game::readRecord("GAME.TXT").current(), session().record().current());
    EXPECT_FALSE(thinking->thinking());
}

// Between two computers Stop plays the move thought of so far and pauses the game, which
// Go on starts again; a side handed to a person in the window stops the computer's turns.
TEST_F(GameLookaheadTest, AGameOfTwoComputersIsPausedWithStopAndGoesOn) {
    dir.write("MORVIKD6.TXT", richWordFile());
    start();
    thinking->setComputerSeconds(3600);
    window->newGame("ПАРУС", "Первый", "Второй", seats(Level::Strong, Level::Strong));
    ASSERT_TRUE(thinking->thinking());
    QTRY_VERIFY(game->workLine()->text().contains("depth"));
    QTest::mouseClick(game->stopButton(), Qt::LeftButton);
    QTRY_COMPARE(recordRows(), 1);
    EXPECT_FALSE(thinking->thinking());
    EXPECT_TRUE(session().players().paused());
    EXPECT_EQ(game->stopButton()->text(), "Go on");
    QTest::mouseClick(game->stopButton(), Qt::LeftButton);
    EXPECT_TRUE(thinking->thinking());
    EXPECT_EQ(session().record().current().toMove(), 1);

    // The second side handed to a person in the window: its turn waits for the person.
    game->seatChoice(1)->setCurrentIndex(0);
    emit game->seatChoice(1)->activated(0);
    EXPECT_FALSE(thinking->thinking());
    EXPECT_EQ(recordRows(), 1);
    EXPECT_TRUE(moves().isEnabled());
}

// The choice of players is kept with the game's file: a game reopened at start goes on
// against the computer.
TEST_F(GameLookaheadTest, TheComputerIsStillThereAfterARestart) {
    start();
    window->newGame("ПАРУС", "Анна", "Компьютер", seats(std::nullopt, Level::Beginner));
    window.reset();
    start();
    ASSERT_TRUE(session().isOpen());
    EXPECT_EQ(session().players().seat(1), Level::Beginner);
    EXPECT_EQ(game->seatChoice(1)->currentText(), "Computer: beginner");
    EXPECT_FALSE(session().players().seat(0));
}

}  // namespace
