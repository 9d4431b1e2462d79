// The game played in the windows, without the windows: the session's record, its file saved
// before each change is made, its legal moves, a word the dictionary lacks, undo and redo,
// and an earlier position shown read-only.

#include <array>
#include <filesystem>
#include <string>

#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "play/game_session.h"
#include "tests/form/form_fixture.h"

namespace {

const std::array<std::string, game::kPlayers> kNames{"Анна", "Борис"};
const std::string kFile = "game.wordgrid";

std::vector<game::Cell> cells(std::initializer_list<game::Cell> list) { return list; }

// ПАРУС in the middle row. Listed at the start: ПАРУСа and УСы through 2,5 and 4,5, and дА
// through 2,2 and 4,2.
struct GameSessionTest : FormTest {
    GameSessionTest() { dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"})); }
    std::string markedAt(std::size_t i) const {
        return cp1251::toUtf8(game::markedWord(session.record().current().grid(), session.moves().at(i)));
    }
    std::string row(int r) const {
        std::string text;
        for (int c = 1; c <= game::kSide; ++c) text += session.shownGrid().at(game::Cell{r, c});
        return cp1251::toUtf8(text);
    }
    game::GameRecord saved() const { return game::readRecord(kFile); }

    lexicon::Lexicon dictionary{std::string(lexicon::kDictionaryFile)};
    GameSession session{dictionary};
};

TEST_F(GameSessionTest, ANewGameListsItsMovesAndIsSavedToItsFile) {
    EXPECT_EQ(session.newGame("парус", kNames, kFile), "");
    ASSERT_TRUE(session.isOpen());
    EXPECT_EQ(session.fileName(), kFile);
    EXPECT_EQ(row(3), "ПАРУС");
    ASSERT_EQ(session.moves().size(), 6u);
    EXPECT_EQ(markedAt(0), "ПАРУСа");
    EXPECT_EQ(markedAt(2), "УСы");
    EXPECT_EQ(markedAt(5), "дА");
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
        EXPECT_NE(session.newGame(c.word, c.names, kFile), "");
        EXPECT_FALSE(session.isOpen());
    }
    EXPECT_FALSE(dir.exists(kFile));
}

TEST_F(GameSessionTest, MovesPassesUndoAndRedoAreSavedEachTime) {
    session.newGame("ПАРУС", kNames, kFile);
    session.play(session.moves()[0]);  // ПАРУСа in 2,5 for Анна
    EXPECT_EQ(row(2), "    А");
    EXPECT_EQ(session.record().current().score(0), 6);
    EXPECT_EQ(session.record().current().toMove(), 1);
    EXPECT_EQ(saved().played(), 1u);
    // The word played is listed no more: УСы into 4,5, and дА beside either А.
    ASSERT_EQ(session.moves().size(), 5u);
    EXPECT_EQ(markedAt(0), "УСы");
    session.pass();
    EXPECT_EQ(saved().played(), 2u);
    EXPECT_TRUE(session.undo());
    EXPECT_TRUE(session.undo());
    EXPECT_FALSE(session.undo());
    EXPECT_EQ(row(2), "     ");
    EXPECT_EQ(saved().played(), 0u);
    EXPECT_TRUE(session.redo());
    EXPECT_TRUE(session.redo());
    EXPECT_FALSE(session.redo());
    EXPECT_EQ(row(2), "    А");
    EXPECT_EQ(session.record().current().passes(), 1);
    EXPECT_EQ(saved().played(), 2u);
}

// A change that cannot be saved leaves the game as it was, and the file too.
TEST_F(GameSessionTest, AChangeThatCannotBeSavedIsNotMade) {
    session.newGame("ПАРУС", kNames, kFile);
    session.play(session.moves()[0]);
    const game::GameRecord before = session.record();
    const std::vector<game::Move> moves = session.moves();
    std::filesystem::remove(kFile);
    std::filesystem::create_directory(kFile);  // the save meets a folder under the file's name
    EXPECT_THROW(session.play(session.moves()[0]), RunTimeError);
    EXPECT_THROW(session.pass(), RunTimeError);
    EXPECT_THROW(session.undo(), RunTimeError);
    EXPECT_EQ(session.record().turns(), before.turns());
    EXPECT_EQ(session.record().current(), before.current());
    EXPECT_EQ(session.moves(), moves);
    std::filesystem::remove(kFile);
    session.pass();  // the same change again, once it can be saved
    EXPECT_EQ(saved().played(), 2u);
}

TEST_F(GameSessionTest, AWordTheDictionaryLacksIsAMoveOfTheRules) {
    session.newGame("ПАРУС", kNames, kFile);
    // Р У С of ПАРУС and Ы above С.
    const game::CheckedMove checked = session.check(cp1251::fromUtf8("РУСы"), {2, 5}, cells({{3, 3}, {3, 4}, {3, 5}, {2, 5}}));
    ASSERT_TRUE(checked.move) << checked.error;
    EXPECT_EQ(checked.move->word, game::kNoWord);
    EXPECT_FALSE(session.check(cp1251::fromUtf8("РУСы"), {2, 5}, cells({{3, 3}, {3, 4}, {2, 5}, {3, 5}})).move);
    session.play(*checked.move);
    EXPECT_EQ(session.record().current().score(0), 4);
    EXPECT_EQ(cp1251::toUtf8(session.record().current().played().back()), "РУСЫ");
    EXPECT_EQ(saved().played(), 1u);
}

TEST_F(GameSessionTest, AGameRecordedFromAGridKeepsItsWordsPlayed) {
    game::Grid grid = session.isOpen() ? game::Grid{} : game::startPosition(cp1251::fromUtf8("ПАРУС")).grid();
    grid.set(game::Cell{2, 1}, cp1251::fromUtf8("Я")[0]);
    EXPECT_NE(session.startFromGrid(grid, "парус, я", kNames, kFile), "");  // one letter is no word
    EXPECT_EQ(session.startFromGrid(grid, "парус, парус", kNames, kFile), "");
    EXPECT_EQ(row(2), "Я    ");
    EXPECT_EQ(session.record().current().played(), std::vector<std::string>{cp1251::fromUtf8("ПАРУС")});
}

TEST_F(GameSessionTest, AnEarlierPositionIsShownReadOnlyUntilTheReturn) {
    session.newGame("ПАРУС", kNames, kFile);
    session.play(session.moves()[0]);
    session.viewTurn(0);
    EXPECT_EQ(session.viewing(), 0u);
    EXPECT_EQ(row(2), "     ");
    session.play(session.moves()[0]);
    session.pass();
    EXPECT_EQ(session.record().played(), 1u);
    session.returnToCurrent();
    EXPECT_FALSE(session.viewing());
    EXPECT_EQ(row(2), "    А");
}

TEST_F(GameSessionTest, ADamagedFileOpensNothingAndIsLeftAsItIs) {
    const std::string damaged = "#wordgrid-game 1\n#position ...../...../ПАРУС/...../.....\n#played ПАРУС\n1\tКОТ\t9,9\n";
    dir.write("OLD.TXT", damaged);
    session.newGame("ПАРУС", kNames, kFile);
    try {
        session.open("OLD.TXT");
        FAIL() << "opened";
    } catch (const game::RecordError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("OLD.TXT:4: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(session.fileName(), kFile);
    EXPECT_EQ(session.record().played(), 0u);
    EXPECT_EQ(dir.read("OLD.TXT"), damaged);
}

}  // namespace
