// The game's own window: a game from the new-game dialog to its end, entered by clicks on the
// board and traced paths with the last move marked after each turn; Esc, which never quits;
// the game reopened after a restart by the name it was last saved under, with its players; a
// new game in a file of its own; a folder given as a game file; the start-word dialog.

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>

#include "apps/gridsolve/settings.h"
#include "tests/qt/game_support.h"
#include "tests/support/unprivileged.h"

namespace {

// ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2.
class GameWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    }
    void expectLastMove(std::vector<int> path, int cell) {
        EXPECT_EQ(shown().lastPath, path);
        EXPECT_EQ(shown().lastNew, cell);
    }
    // The start dialog answered with these fields, as a player fills them and presses Enter.
    static std::function<void(QDialog&)> fill(const QString& word, const QString& first, const QString& second) {
        return [=](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("words")->setText(word);
            dialog.findChild<QLineEdit*>("first")->setText(first);
            dialog.findChild<QLineEdit*>("second")->setText(second);
            QTest::keyClick(dialog.findChild<QLineEdit*>("words"), Qt::Key_Return);
        };
    }
};

TEST_F(GameWindowTest, AWholeGameFromTheDialogToItsEndByClicksAndTraces) {
    open();
    {
        DialogAnswerer answer(QMessageBox::Ok, fill("парус", "Анна", "Борис"));
        host->askNewGame();
    }
    ASSERT_TRUE(session().isOpen());
    EXPECT_EQ(games().size(), 1);
    EXPECT_TRUE(window().status()->text().contains("▶ Анна"));
    EXPECT_TRUE(shown().lastPath.empty());
    EXPECT_TRUE(shown().takesMoves);
    EXPECT_EQ(list().rowCount(), 6);

    // Анна: А into 2,5, traced from П to the new А: ПАРУСа.
    enter(cellOf(2, 5), "а", {cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)});
    ASSERT_EQ(recordRows(), 1);
    EXPECT_EQ(cellText(*window().record(), 0, 2), "ПАРУСа");
    expectLastMove({cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)}, cellOf(2, 5));
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 1u);

    // Борис: Ы into 4,5, the list narrowed to its word, which a click on the row shows and Enter plays.
    click(cellOf(4, 5));
    type("ы");
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(word(0), "УСы");
    EXPECT_EQ(shown().candidateNew, cellOf(4, 5));
    QTest::keyClick(&board(), Qt::Key_Return);
    ASSERT_EQ(recordRows(), 2);
    expectLastMove({cellOf(3, 4), cellOf(3, 5), cellOf(4, 5)}, cellOf(4, 5));
    EXPECT_FALSE(shown().candidateNew);

    // Анна's word the dictionary lacks, РАД: played once she confirms it.
    {
        DialogAnswerer yes(QMessageBox::Yes);
        enter(cellOf(2, 2), "д", {cellOf(3, 3), cellOf(3, 2), cellOf(2, 2)});
        ASSERT_EQ(yes.texts.size(), 1);
        EXPECT_TRUE(yes.texts[0].contains("РАд")) << yes.texts[0].toStdString();
    }
    ASSERT_EQ(recordRows(), 3);
    expectLastMove({cellOf(3, 3), cellOf(3, 2), cellOf(2, 2)}, cellOf(2, 2));

    // Two passes end it.
    window().action("pass")->trigger();
    EXPECT_TRUE(shown().lastPath.empty());
    window().action("pass")->trigger();
    EXPECT_TRUE(session().record().current().isOver());
    EXPECT_TRUE(window().status()->text().contains("Game over: Анна wins by 6")) << window().status()->text().toStdString();
    EXPECT_FALSE(shown().takesMoves);
    EXPECT_FALSE(window().action("pass")->isEnabled());
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 5u);

    // An earlier turn clicked in the record shows its position with its move marked.
    const QModelIndex second = window().record()->model()->index(1, 0);
    QTest::mouseClick(window().record()->viewport(), Qt::LeftButton, {}, window().record()->visualRect(second).center());
    EXPECT_EQ(session().viewing(), 2u);
    expectLastMove({cellOf(3, 4), cellOf(3, 5), cellOf(4, 5)}, cellOf(4, 5));
    EXPECT_TRUE(shown().letters[static_cast<std::size_t>(cellOf(2, 2))].empty());
}

TEST_F(GameWindowTest, EscStopsOrClearsButNeverQuits) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    QSignalSpy quits(host.get(), &GameHost::quitRequested);
    click(cellOf(2, 5));
    EXPECT_EQ(shown().chosen, cellOf(2, 5));
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(shown().chosen);
    QTest::keyClicks(window().filter(), "a");
    QTest::keyClick(window().filter(), Qt::Key_Escape);
    EXPECT_TRUE(window().filter()->text().isEmpty());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(quits.count(), 0);
    QTest::keySequence(&window(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(quits.count(), 1);
}

// The game reopened at start is the one played last, by the name it was last saved under,
// with its players.
TEST_F(GameWindowTest, TheGameIsReopenedAfterARestartByItsLastNameWithItsPlayers) {
    open();
    newGame("ПАРУС", "Анна", "Компьютер", {std::nullopt, Level::Beginner});
    const QString first = gameFile();
    host->saveAs(QDir(GameHost::gamesFolder()).filePath("Вечер"));
    EXPECT_TRUE(gameFile().endsWith("Вечер.wordgrid"));
    enter(cellOf(2, 5), "а", {cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)});
    EXPECT_EVENTUALLY(recordRows() == 2);  // the computer answers
    const game::Position played = session().record().current();
    host.reset();

    open();
    host->start({});
    ASSERT_TRUE(session().isOpen());
    EXPECT_TRUE(gameFile().endsWith("Вечер.wordgrid"));
    EXPECT_EQ(session().record().current(), played);
    EXPECT_EQ(session().players().seat(1), Level::Beginner);
    EXPECT_EQ(window().seatChoice(1)->currentText(), "Computer: beginner");
    EXPECT_EQ(game::readRecord(first.toStdString()).played(), 0u);
    // Open Recent lists both, the last first.
    const QList<QAction*> recent = window().recentMenu()->actions();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_TRUE(recent[0]->text().endsWith("Вечер.wordgrid"));
    EXPECT_EQ(recent[1]->text(), first);
}

TEST_F(GameWindowTest, ANewGameNeverReplacesAnotherGamesFile) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    enter(cellOf(2, 5), "а", {cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)});
    const QString first = gameFile();
    const std::string saved = dir.read(QDir(dir.path()).relativeFilePath(first).toStdString());
    newGame("ПАРУС", "Анна", "Борис");
    EXPECT_NE(gameFile(), first);
    EXPECT_EQ(games().size(), 2);
    EXPECT_EQ(dir.read(QDir(dir.path()).relativeFilePath(first).toStdString()), saved);
    EXPECT_TRUE(games().join('\n').contains("Анна – Борис")) << games().join('\n').toStdString();
}

TEST_F(GameWindowTest, AFolderGivenAsAGameFileIsSaidAndTheStartGoesOnWithTheLastGame) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    const QString last = gameFile();
    host.reset();
    open();
    DialogAnswerer ok;
    host->start(QString::fromStdString(dir.path().string()));
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].contains("folder")) << ok.texts[0].toStdString();
    EXPECT_EQ(gameFile(), last);
}

TEST_F(GameWindowTest, AGameInAFolderThatCannotBeWrittenIsSaidWhenItOpens) {
    if (const std::optional<int> status = rerunAsNobody()) {
        EXPECT_EQ(*status, 0);
        return;
    }
    open();
    newGame("ПАРУС", "Анна", "Борис");
    const std::filesystem::path folder = dir.path() / "shelf";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "old.wordgrid";
    std::filesystem::copy_file(session().fileName(), file);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    DialogAnswerer cancel(QMessageBox::Cancel);
    host->open(QString::fromStdString(file.string()));
    EXPECT_EQ(session().fileName(), file.string());
    ASSERT_EQ(cancel.texts.size(), 1);
    EXPECT_TRUE(cancel.texts[0].contains("cannot be written")) << cancel.texts[0].toStdString();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A start word that is no five letters keeps the dialog open with the word still typed and
// the reason beside it; one the dictionary lacks is asked about first.
TEST_F(GameWindowTest, TheStartDialogKeepsItsInputAndSaysWhy) {
    open();
    QString keptWord, reason;
    DialogAnswerer* answerer = nullptr;
    // Each step waits for what the one before it did: the reason shown, the question answered.
    DialogAnswerer answer(QMessageBox::No, [&](QDialog& dialog) {
        auto* words = dialog.findChild<QLineEdit*>("words");
        auto* said = dialog.findChild<QLabel*>("reason");
        if (words->text().isEmpty()) {
            words->setText("пар");
            QTest::keyClick(words, Qt::Key_Return);
        } else if (words->text() == "пар" && said->isVisible()) {
            keptWord = words->text();
            reason = said->text();
            words->setText("такси");  // no word of this dictionary: the answer is No
            QTest::keyClick(words, Qt::Key_Return);
        } else if (words->text() == "такси" && answerer->texts.size() == 1) {
            words->setText("парус");
            QTest::keyClick(words, Qt::Key_Return);
        }
    });
    answerer = &answer;
    host->askNewGame();
    EXPECT_EQ(keptWord, "пар");
    EXPECT_FALSE(reason.isEmpty());
    ASSERT_EQ(answer.texts.size(), 1);
    EXPECT_TRUE(answer.texts[0].contains("такси")) << answer.texts[0].toStdString();
    ASSERT_TRUE(session().isOpen());
    EXPECT_EQ(cp1251::toUtf8(session().record().start().played().front()), "ПАРУС");
}

// On a screen of 800 by 600 the whole window fits with the values in sight and six rows of
// moves at least; on one of 1024 by 768, twelve rows of moves and eight turns of the record.
// Long words and names are never cut short.
TEST_F(GameWindowTest, TheWindowUsesTheScreenItIsOn) {
    std::string words = wordFile({"ПАРУС", "ПАРУСА", "УСЫ", "ДА", "РАД", "САД", "ПАР", "РУСЫ", "УРАН", "ПАРА", "ПАРК"});
    for (const char* word : {"АП", "ПА", "АР", "РА", "УС", "СУ", "АС", "СА", "РУ", "УР"}) words += wordFile({word});
    dir.write("MORVIKD6.TXT", words);
    const struct {
        const char* screen;
        int rows;
        int turns;
    } cases[] = {{"small", 6, 3}, {"laptop", 12, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        QScreen* screen = nullptr;
        for (QScreen* each : QGuiApplication::screens())
            if (each->name() == c.screen) screen = each;
        ASSERT_NE(screen, nullptr);
        QSettings(QStringLiteral("wordgrid"), QStringLiteral("wordgrid")).clear();
        host = std::make_unique<GameHost>();
        window().setScreen(screen);
        window().move(screen->geometry().topLeft());
        host->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        newGame("ПАРУС", "Анна Каренина-Вронская", "Борис Годунов-Шуйский");
        QTest::qWait(50);
        EXPECT_TRUE(screen->availableGeometry().contains(window().frameGeometry())) << window().frameGeometry().width();
        QTableView& moves = *window().moves();
        const int rowHeight = moves.verticalHeader()->defaultSectionSize();
        EXPECT_GE(moves.viewport()->height() / rowHeight, c.rows);
        EXPECT_GE(window().record()->viewport()->height() / rowHeight, c.turns);
        const int value = moves.columnViewportPosition(MovesModel::ValueColumn);
        EXPECT_GE(value, 0);
        EXPECT_LE(value + moves.columnWidth(MovesModel::ValueColumn), moves.viewport()->width());
        // Nothing cut to "…": the tables draw whole texts, the names wrap, the choices of players are as wide as their text.
        EXPECT_EQ(moves.textElideMode(), Qt::ElideNone);
        EXPECT_EQ(window().record()->textElideMode(), Qt::ElideNone);
        EXPECT_GE(moves.columnWidth(MovesModel::WordColumn), moves.fontMetrics().horizontalAdvance(word(0)));
        for (int p = 0; p < 2; ++p) {
            QComboBox* seat = window().seatChoice(p);
            EXPECT_GE(seat->width(), seat->sizeHint().width());
        }
        EXPECT_TRUE(window().status()->wordWrap());
        host.reset();
    }
}

// gridsolve's form stays the solver: its game keys and --game open this same window beside
// it, and a new game can start from the board as the form has it.
TEST_F(GameWindowTest, GridsolvesGameKeysOpenTheGameWindowBesideTheForm) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    const QString played = gameFile();
    host.reset();

    auto form = std::make_unique<FormWindow>(gridsolveSettings(), FormWindow::ErrorReporter{},
                                             std::make_unique<GameForm>(played.toStdString()));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    GameHost& game = gameForm(*form).game();
    EXPECT_EVENTUALLY(game.window().isVisible());
    EXPECT_EQ(QString::fromStdString(game.controller().session().fileName()), played);
    EXPECT_TRUE(game.window().action("formBoard")->isVisible());

    // The form's board as it stands, letters typed into it, becomes a new game's start.
    form->state().cursorRow = 2;
    form->state().cursorCol = 2;
    typeKey(*form, Qt::Key(QChar(u'Я').unicode()), "Я");
    {
        DialogAnswerer answer(QMessageBox::Ok, [](QDialog& dialog) {
            QTest::keyClick(dialog.findChild<QLineEdit*>("first"), Qt::Key_Return);
        });
        game.window().action("formBoard")->trigger();
    }
    const game::Grid start = game.controller().session().record().start().grid();
    EXPECT_EQ(start.at(game::Cell{1, 1}), cp1251::fromUtf8("Я")[0]);
    EXPECT_NE(QString::fromStdString(game.controller().session().fileName()), played);

    // Ctrl+N on the form asks for a new game in the same window.
    {
        DialogAnswerer answer(QMessageBox::Ok, [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("words")->setText("парус");
            QTest::keyClick(dialog.findChild<QLineEdit*>("words"), Qt::Key_Return);
        });
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        typeKey(*form, Qt::Key_N, {}, Qt::ControlModifier);
    }
    ASSERT_EQ(game.controller().session().record().start().played().size(), 1u);
    EXPECT_EQ(cp1251::toUtf8(game.controller().session().record().start().played().front()), "ПАРУС");
    EXPECT_FALSE(form->programEnded());
}

// Two windows on one game's file: the second is told when the first has saved a turn, its
// own change is refused rather than saved over that turn, and a reload shows it; nothing of
// either game is lost.
TEST_F(GameWindowTest, TwoWindowsOnOneFileNeverSaveOverEachOthersTurns) {
    open();
    newGame("ПАРУС", "Анна", "Борис");
    GameHost other;
    other.present();
    other.open(gameFile());
    ASSERT_TRUE(other.controller().session().isOpen());

    enter(cellOf(2, 5), "а", {cellOf(3, 1), cellOf(3, 2), cellOf(3, 3), cellOf(3, 4), cellOf(3, 5), cellOf(2, 5)});
    other.window().activateWindow();
    EXPECT_EVENTUALLY(other.window().alert()->isVisible());
    {
        // The refused change's box offers Reload and Save As.
        DialogAnswerer reload("Reload");
        other.window().action("pass")->trigger();
        ASSERT_EQ(reload.texts.size(), 1);
    }
    EXPECT_EQ(other.controller().session().record().played(), 1u);
    EXPECT_FALSE(other.window().alert()->isVisible());
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 1u);
    other.window().action("pass")->trigger();  // Борис passes, in the other window
    EXPECT_EQ(game::readRecord(session().fileName()).played(), 2u);
}

}  // namespace
