// The game window's look-ahead and computer players through the real window: the value
// column filled in after each depth, sorted by value, the best row marked and chosen by Best
// Move, the line saying how deep; a game against the computer, which answers by itself, is
// stopped with Stop or Esc, and whose answer undo takes back with the person's move; two
// computers playing a whole game, and pausing it.

#include <QComboBox>
#include <QHeaderView>
#include <limits>
#include <map>

#include "analysis/lookahead.h"
#include "game/move_text.h"
#include "tests/qt/game_support.h"

namespace {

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

class GameLookaheadTest : public GameWindowFixture {
protected:
    // ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2,
    // and the game is soon over, so the values become exact at once.
    void SetUp() override {
        GameWindowFixture::SetUp();
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    }
    GameThinking& thinking() { return controller().thinking(); }
    QTableView& moves() { return *window().moves(); }
    QVariant value(int row) { return list().index(row, MovesModel::ValueColumn).data(); }
    bool bold(int row) { return list().index(row, MovesModel::WordColumn).data(Qt::FontRole).value<QFont>().bold(); }
    QString work() { return window().workLine()->text(); }
    void playRow(int row) {
        moves().setCurrentIndex(list().index(row, 0));
        QTest::keyClick(&moves(), Qt::Key_Return);
    }
    // A person's first move against a strong computer on the rich list, which then thinks
    // until stopped.
    void leaveTheComputerThinking() {
        dir.write("MORVIKD6.TXT", richWordFile());
        open();
        thinking().setComputerSeconds(3600);
        newGame("ПАРУС", "Анна", "Компьютер", {std::nullopt, Level::Strong});
        playRow(0);
        ASSERT_TRUE(thinking().thinking());
    }
    void clickHeader(int column) {
        QHeaderView* header = moves().horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
    // The values of the position as the engine ranks it, by the marked word.
    std::map<QString, int> engineValues() {
        analysis::Lookahead lookahead(controller().session().wordIndex());
        std::map<QString, int> values;
        const game::Position& position = session().record().current();
        for (const analysis::MoveValue& mv : lookahead.rank(position, {}).moves)
            values[QString::fromStdString(cp1251::toUtf8(game::markedWord(position.grid(), mv.move)))] = mv.value;
        return values;
    }
};

TEST_F(GameLookaheadTest, TheValuesFillTheColumnTheBestRowIsMarkedAndTheListSortsByValue) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    ASSERT_EQ(list().rowCount(), 6);
    EXPECT_EVENTUALLY(work() == QString("Values exact to the end of the game"));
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
    // Best Move selects that row, and the board shows it.
    window().action("best")->trigger();
    ASSERT_TRUE(moves().currentIndex().isValid());
    EXPECT_TRUE(bold(moves().currentIndex().row()));
    EXPECT_TRUE(shown().candidateNew);
    // The list keeps the controller's order until a header is clicked: by value, up, then down.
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
    EXPECT_EQ(cellText(*window().record(), 0, 2), first);
}

// A letter typed into a cell lists only the words through it: their values are those of the
// whole position, and the best of them is marked.
TEST_F(GameLookaheadTest, TheNarrowedListTakesTheValuesOfItsRows) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    EXPECT_EVENTUALLY(work() == QString("Values exact to the end of the game"));
    const std::map<QString, int> expected = engineValues();
    click(cellOf(2, 5));
    type("а");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(word(0), "ПАРУСа");
    EXPECT_EQ(value(0).toInt(), expected.at("ПАРУСа"));
    EXPECT_TRUE(bold(0));
    EXPECT_EQ(work(), "Values exact to the end of the game");
}

// Where a search cannot end, the line tells the depth of the values shown.
TEST_F(GameLookaheadTest, AValueSearchCutShortSaysItsDepth) {
    dir.write("MORVIKD6.TXT", richWordFile());
    open();
    thinking().setValueSeconds(1e-6);
    newGame("ПАРУС", "Анна", "Борис");
    EXPECT_EVENTUALLY(work() == QString("Values to depth 1"));
    for (int row = 0; row < list().rowCount(); ++row) EXPECT_EQ(value(row).toInt(), word(row).size());
}

// The worker reads a copy of the word index: the dictionary file replaced while it works is
// read anew for the list, and the values start again from the new words.
TEST_F(GameLookaheadTest, ADictionaryReplacedWhileTheValuesAreWorkedOnStartsThemAgain) {
    dir.write("MORVIKD6.TXT", richWordFile());
    open();
    thinking().setValueSeconds(3600);
    newGame("ПАРУС", "Анна", "Борис");
    EXPECT_EVENTUALLY(work().startsWith("Values to depth"));
    dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА", "РАД"}));
    controller().returnToCurrent();
    ASSERT_EQ(list().rowCount(), 8);  // РАд through 2,2 and 4,2 besides the six
    EXPECT_EVENTUALLY(work() == QString("Values exact to the end of the game"));
    const std::map<QString, int> expected = engineValues();
    for (int row = 0; row < list().rowCount(); ++row) {
        SCOPED_TRACE(word(row).toStdString());
        EXPECT_EQ(value(row).toInt(), expected.at(word(row)));
    }
}

TEST_F(GameLookaheadTest, TheComputerAnswersByItselfAndUndoTakesBackBothTurns) {
    open();
    newGame("ПАРУС", "Анна", "Компьютер", {std::nullopt, Level::Greedy});
    EXPECT_EQ(window().seatChoice(1)->currentText(), "Computer: greedy");
    playRow(0);  // ПАРУСа
    EXPECT_EVENTUALLY(recordRows() == 2);
    EXPECT_EQ(cellText(*window().record(), 1, 1), "Компьютер");
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 2u);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_TRUE(moves().isEnabled());
    // The board shows the computer's move, not a row of the person's list.
    EXPECT_EQ(shown().lastNew, session().record().turns()[1].move->cell);
    EXPECT_FALSE(shown().candidateNew);
    EXPECT_EVENTUALLY(work() == QString("Values exact to the end of the game"));

    QTest::keySequence(&window(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(recordRows(), 0);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 0u);
    EXPECT_FALSE(window().action("undo")->isEnabled());
    // Redo brings both back, with the person to move again.
    window().action("redo")->trigger();
    EXPECT_EQ(recordRows(), 2);
    EXPECT_FALSE(thinking().thinking());
}

TEST_F(GameLookaheadTest, WhileTheComputerThinksTheBoardWaitsAndStopMakesItMoveAtOnce) {
    leaveTheComputerThinking();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(window().stopButton()->isVisible());
    EXPECT_EVENTUALLY(work().startsWith("Компьютер is thinking… depth ") && work().contains(": ")) << work().toStdString();
    // The person's clicks, keys and list wait: the board and the record stay as they are.
    EXPECT_FALSE(moves().isEnabled());
    EXPECT_FALSE(window().action("pass")->isEnabled());
    EXPECT_FALSE(shown().takesMoves);
    click(cellOf(2, 2));
    type("т");
    QTest::keySequence(&window(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(shown().chosen);
    EXPECT_EQ(recordRows(), 1);
    // The window goes on answering: Stop and the choice of players work.
    EXPECT_TRUE(window().stopButton()->isEnabled());
    EXPECT_TRUE(window().seatChoice(1)->isEnabled());

    QTest::mouseClick(window().stopButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(recordRows() == 2);
    EXPECT_FALSE(thinking().thinking());
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 2u);
    EXPECT_TRUE(moves().isEnabled());
    EXPECT_FALSE(window().stopButton()->isVisible());

    // Esc stops it too, instead of ending the program.
    playRow(0);
    ASSERT_TRUE(thinking().thinking());
    EXPECT_EVENTUALLY(work().contains("depth"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EVENTUALLY(recordRows() == 4);
    EXPECT_TRUE(window().isVisible());
}

// Undo while the computer thinks: it stops without a move, and the person's move goes back.
TEST_F(GameLookaheadTest, UndoWhileTheComputerThinksStopsItFirst) {
    leaveTheComputerThinking();
    if (HasFatalFailure()) return;
    window().action("undo")->trigger();
    EXPECT_FALSE(thinking().thinking());
    EXPECT_EQ(recordRows(), 0);
    EXPECT_EQ(session().record().current().toMove(), 0);
    EXPECT_TRUE(moves().isEnabled());
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 0u);
}

TEST_F(GameLookaheadTest, TwoComputersPlayTheWholeGame) {
    open();
    newGame("ПАРУС", "Первый", "Второй", {Level::Greedy, Level::Beginner});
    EXPECT_EVENTUALLY(session().record().current().isOver());
    EXPECT_GE(recordRows(), 2);
    EXPECT_TRUE(window().status()->text().contains("Game over"));
    EXPECT_EQ(game::readRecord(session().fileName()).current(), session().record().current());
    EXPECT_FALSE(thinking().thinking());
}

// Between two computers Stop plays the move thought of so far and pauses the game, which
// Go on starts again; a side handed to a person in the window stops the computer's turns.
TEST_F(GameLookaheadTest, AGameOfTwoComputersIsPausedWithStopAndGoesOn) {
    dir.write("MORVIKD6.TXT", richWordFile());
    open();
    thinking().setComputerSeconds(3600);
    newGame("ПАРУС", "Первый", "Второй", {Level::Strong, Level::Strong});
    ASSERT_TRUE(thinking().thinking());
    EXPECT_EVENTUALLY(work().contains("depth"));
    QTest::mouseClick(window().stopButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(recordRows() == 1);
    EXPECT_FALSE(thinking().thinking());
    EXPECT_TRUE(session().players().paused());
    EXPECT_EQ(window().stopButton()->text(), "Go on");
    QTest::mouseClick(window().stopButton(), Qt::LeftButton);
    EXPECT_TRUE(thinking().thinking());
    EXPECT_EQ(session().record().current().toMove(), 1);

    // The second side handed to a person in the window: its turn waits for the person, and
    // the game's file says so.
    window().seatChoice(1)->setCurrentIndex(0);
    emit window().seatChoice(1)->activated(0);
    EXPECT_FALSE(thinking().thinking());
    EXPECT_EQ(recordRows(), 1);
    EXPECT_TRUE(moves().isEnabled());
    EXPECT_FALSE(game::readRecord(session().fileName()).seat(1));
}

}  // namespace
