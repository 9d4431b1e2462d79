// The game played in the windows, without the windows: the session's record, its file,
// its list of moves, the opponent's letter typed on the board, undo and redo, an earlier
// position shown, and the plain list of moves when no game is open.

#include <array>
#include <string>

#include "game/move_text.h"
#include "game/record_file.h"
#include "tests/form/form_fixture.h"
#include "play/form_grid.h"
#include "play/game_session.h"

namespace {

// What the game window was told.
struct RecordingGameView : GameView {
    int changes = 0;
    int boardChanges = 0;
    void gameChanged(const GameSession&) override { ++changes; }
    void boardChanged(const GameSession&) override { ++boardChanges; }
};

const std::array<std::string, game::kPlayers> kNames{"Анна", "Борис"};

// ПАРУС in the middle row, board row 4. Listed at the start: ПАРУСа and УСы through 2,5
// and 4,5, and дА through 2,2 and 4,2.
struct GameSessionTest : FormTest {
    GameSessionTest() {
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        newgame(s);
        session.setView(&view);
    }
    std::string markedAt(std::size_t i) const {
        return cp1251::toUtf8(game::markedWord(session.listGrid(), session.moves().at(i)));
    }
    std::string boardRow(int row) const {
        std::string text;
        for (int col = 2; col <= 6; ++col) text += s.Board.cell(row, col);
        return cp1251::toUtf8(text);
    }
    // A letter typed into the board as the keys do it, then the board checked.
    void type(int row, int col, std::string_view letter) {
        s.Board.setCell(row, col, cp1251::fromUtf8(letter)[0]);
        session.boardMayHaveChanged(s);
    }
    game::GameRecord saved() const { return game::readRecord(std::string(kGameFile)); }

    RecordingGameView view;
    MoveFinder finder;
    lexicon::Lexicon dictionary{std::string(lexicon::kDictionaryFile)};
    GameSession session{finder, dictionary};
    TestForm form{gridsolveSettings(), &session};
    State& s = form.state;
};

TEST_F(GameSessionTest, ANewGameGoesOnTheBoardListsItsMovesAndIsSaved) {
    EXPECT_EQ(session.newGame(s, "парус", kNames), "");
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(boardRow(4), "ПАРУС");
    EXPECT_EQ(boardRow(3), "     ");
    ASSERT_EQ(session.moves().size(), 6u);
    EXPECT_EQ(markedAt(0), "ПАРУСа");
    EXPECT_EQ(markedAt(2), "УСы");
    EXPECT_EQ(markedAt(5), "дА");
    EXPECT_EQ(session.shown(), 0u);
    EXPECT_EQ(view.changes, 1);
    EXPECT_EQ(saved().current(), session.record().current());
    EXPECT_EQ(saved().names(), kNames);
}

TEST_F(GameSessionTest, ANewGameNeedsFiveLettersAndTwoNames) {
    struct Case {
        std::string word;
        std::array<std::string, game::kPlayers> names;
    };
    for (const Case& c : {Case{"ПАР", kNames}, Case{"PARUS", kNames}, Case{"ПАРУС", {"Анна", "Анна"}},
                          Case{"ПАРУС", {"", "Борис"}}}) {
        SCOPED_TRACE(c.word + " " + c.names[0]);
        EXPECT_NE(session.newGame(s, c.word, c.names), "");
        EXPECT_FALSE(session.isOpen());
    }
    EXPECT_FALSE(dir.exists(std::string(kGameFile)));
}

TEST_F(GameSessionTest, MovesPassesUndoAndRedoAreSavedEachTime) {
    session.newGame(s, "ПАРУС", kNames);
    session.playMove(s, 0);  // ПАРУСа in 2,5 for Анна
    EXPECT_EQ(boardRow(3), "    А");
    EXPECT_EQ(session.record().current().score(0), 6);
    EXPECT_EQ(session.record().current().toMove(), 1);
    EXPECT_EQ(saved().played(), 1u);
    // The word played is listed no more: УСы into 4,5, and дА beside either А.
    ASSERT_EQ(session.moves().size(), 5u);
    EXPECT_EQ(markedAt(0), "УСы");
    session.pass(s);
    EXPECT_EQ(saved().played(), 2u);
    EXPECT_TRUE(session.undo(s));
    EXPECT_TRUE(session.undo(s));
    EXPECT_FALSE(session.undo(s));
    EXPECT_EQ(boardRow(3), "     ");
    EXPECT_EQ(saved().played(), 0u);
    EXPECT_TRUE(session.redo(s));
    EXPECT_TRUE(session.redo(s));
    EXPECT_FALSE(session.redo(s));
    EXPECT_EQ(boardRow(3), "    А");
    EXPECT_EQ(session.record().current().passes(), 1);
    EXPECT_EQ(saved().played(), 2u);
}

TEST_F(GameSessionTest, TheOpponentsLetterTypedThenEnterListsTheWordsThroughItsCell) {
    session.newGame(s, "ПАРУС", kNames);
    type(5, 6, "Ы");
    EXPECT_EQ(session.boardState(), BoardState::LetterTyped);
    EXPECT_EQ(view.boardChanges, 1);
    session.findAll(s);
    ASSERT_EQ(session.moves().size(), 1u);
    EXPECT_EQ(markedAt(0), "УСы");
    EXPECT_EQ(session.typedCell(), (game::Cell{4, 5}));
    session.playMove(s, 0);
    EXPECT_EQ(session.record().current().score(0), 3);
    EXPECT_FALSE(session.typedCell());
    EXPECT_EQ(session.moves().size(), 3u);  // ПАРУСа into 2,5, дА twice
}

TEST_F(GameSessionTest, TakingTheTypedLetterAwayListsEveryMoveAgain) {
    session.newGame(s, "ПАРУС", kNames);
    type(5, 6, "Ы");
    session.findAll(s);
    type(5, 6, " ");
    EXPECT_FALSE(session.typedCell());
    EXPECT_EQ(session.moves().size(), 6u);
    EXPECT_EQ(session.boardState(), BoardState::AsPlayed);
}

TEST_F(GameSessionTest, AWordTheDictionaryLacksIsPlayedThroughTheTypedCell) {
    session.newGame(s, "ПАРУС", kNames);
    EXPECT_NE(session.playWord(s, "русы"), "");  // no letter typed yet
    type(3, 6, "Ы");
    session.findAll(s);
    EXPECT_NE(session.playWord(s, "кот"), "");   // no Ы in it
    EXPECT_NE(session.playWord(s, "ыпа"), "");   // no path reads it
    EXPECT_EQ(session.playWord(s, "русы"), "");  // Р У С of ПАРУС and Ы above С
    EXPECT_EQ(session.record().current().score(0), 4);
    EXPECT_EQ(cp1251::toUtf8(session.record().current().played().back()), "РУСЫ");
    EXPECT_EQ(saved().played(), 1u);
}

TEST_F(GameSessionTest, ABoardEditedOtherwiseIsSaidSoAndListsNothingNew) {
    session.newGame(s, "ПАРУС", kNames);
    type(3, 2, "Я");
    type(5, 2, "Я");
    EXPECT_EQ(session.boardState(), BoardState::Edited);
    session.findAll(s);
    EXPECT_EQ(session.moves().size(), 6u);
    EXPECT_EQ(session.boardState(), BoardState::Edited);
    // Recording the edited board starts a game from it.
    EXPECT_EQ(session.startFromBoard(s, "парус", kNames), "");
    EXPECT_EQ(boardRow(3), "Я    ");
    EXPECT_EQ(session.record().current().played(), std::vector<std::string>{cp1251::fromUtf8("ПАРУС")});
}

TEST_F(GameSessionTest, AnEarlierPositionIsShownReadOnlyUntilTheReturn) {
    session.newGame(s, "ПАРУС", kNames);
    session.playMove(s, 0);
    session.viewTurn(s, 0);
    EXPECT_EQ(session.viewing(), 0u);
    EXPECT_EQ(boardRow(3), "     ");
    session.playMove(s, 0);
    session.pass(s);
    EXPECT_EQ(session.record().played(), 1u);
    session.findAll(s);  // Enter brings the current position back
    EXPECT_FALSE(session.viewing());
    EXPECT_EQ(boardRow(3), "    А");
}

TEST_F(GameSessionTest, AnUnfinishedSavedGameIsReopenedAtStartAndAFinishedOneIsNot) {
    session.newGame(s, "ПАРУС", kNames);
    session.playMove(s, 2);
    {
        MoveFinder otherFinder;
        GameSession restarted{otherFinder, dictionary};
        restarted.resumeSaved(s);
        ASSERT_TRUE(restarted.isOpen());
        EXPECT_EQ(restarted.record().current(), session.record().current());
    }
    session.pass(s);
    session.pass(s);
    ASSERT_TRUE(session.record().current().isOver());
    MoveFinder otherFinder;
    GameSession restarted{otherFinder, dictionary};
    restarted.resumeSaved(s);
    EXPECT_FALSE(restarted.isOpen());
}

TEST_F(GameSessionTest, ADamagedFileOpensNothingAndIsLeftAsItIs) {
    const std::string damaged = "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n1\tКОТ\t9,9\n";
    dir.write("OLD.TXT", damaged);
    try {
        session.open(s, "OLD.TXT");
        ADD_FAILURE() << "no error";
    } catch (const game::RecordError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("OLD.TXT:4: ", 0), 0u) << e.what();
    }
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(dir.read("OLD.TXT"), damaged);
    EXPECT_EQ(session.fileName(), kGameFile);
}

TEST_F(GameSessionTest, WithNoGameOpenEnterListsEveryMoveAsBefore) {
    session.findAll(s);
    EXPECT_EQ(finder.searchedGrid(), playableGrid(s.Board));
    EXPECT_FALSE(session.isOpen());
    EXPECT_TRUE(session.moves().empty());
}

}  // namespace
