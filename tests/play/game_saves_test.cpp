// The game in the windows when its file cannot be saved, or holds another program's game:
// every change (a move, a word the dictionary lacks, a pass, undo, redo, a new game, a game
// from a grid, the computer's move, Save As) whose save fails at any step leaves the record,
// the list and the file as they were, says why, and goes through when tried again; two
// sessions on one file never replace each other's turns.

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/move_text.h"
#include "game/record_file.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "game/new_game.h"
#include "play/game_session.h"
#include "tests/form/form_fixture.h"
#include "tests/support/failing_save.h"
#include "tests/support/unprivileged.h"

namespace {

const std::array<std::string, game::kPlayers> kNames{"Анна", "Борис"};

const std::string kFile = "GAME.TXT";

// Everything of the game a player sees or the file keeps.
struct Picture {
    std::vector<game::Turn> turns;
    std::size_t played = 0;
    game::Position current;
    std::vector<std::string> board;
    std::vector<std::string> moves;
    std::string fileName;
    std::string file;
    friend bool operator==(const Picture&, const Picture&) = default;
};

void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.played << " turns played; board";
    for (const std::string& row : p.board) *os << " [" << row << "]";
    *os << "; " << p.moves.size() << " moves; file " << p.fileName << ":\n" << p.file;
}

// ПАРУС in the middle row. Listed at the start: ПАРУСа and УСы through 2,5 and 4,5, and
// дА through 2,2 and 4,2.
struct GameSavesTest : FormTest {
    GameSavesTest() { dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА", "КОТИК"})); }
    Picture picture() const {
        Picture p;
        if (session.isOpen()) {
            p.turns = session.record().turns();
            p.played = session.record().played();
            p.current = session.record().current();
            for (const game::Move& move : session.moves())
                p.moves.push_back(cp1251::toUtf8(game::markedWord(session.record().current().grid(), move)));
            for (int row = 1; row <= game::kSide; ++row) {
                std::string text;
                for (int col = 1; col <= game::kSide; ++col) text += session.shownGrid().at(game::Cell{row, col});
                p.board.push_back(cp1251::toUtf8(text));
            }
        }
        p.fileName = session.fileName();
        p.file = dir.exists(p.fileName) ? dir.read(p.fileName) : "(none)";
        return p;
    }
    // РУСы, with Ы above С: a word the dictionary lacks.
    game::Move unlisted() {
        const game::CheckedMove checked =
            session.check(cp1251::fromUtf8("РУСы"), {2, 5}, {{3, 3}, {3, 4}, {3, 5}, {2, 5}});
        EXPECT_TRUE(checked.move) << checked.error;
        return *checked.move;
    }
    // The file reads back to the game as the session has it.
    void expectFileHoldsTheGame() const {
        const game::GameRecord saved = game::readRecord(session.fileName());
        EXPECT_EQ(saved.current(), session.record().current());
        EXPECT_EQ(saved.played(), session.record().played());
    }

    lexicon::Lexicon dictionary{std::string(lexicon::kDictionaryFile)};
    GameSession session{dictionary};
};

struct Change {
    const char* name;
    std::function<void(GameSavesTest&)> before;  // brings the game to where the change is made
    std::function<void(GameSavesTest&)> change;
    std::string file = kFile;  // the file the change saves
};

const Change kChanges[] = {
    {"a move", [](GameSavesTest&) {}, [](GameSavesTest& t) { t.session.play(t.session.moves().at(0)); }},
    {"a word the dictionary lacks", [](GameSavesTest&) {}, [](GameSavesTest& t) { t.session.play(t.unlisted()); }},
    {"a pass", [](GameSavesTest&) {}, [](GameSavesTest& t) { t.session.pass(); }},
    {"undo", [](GameSavesTest& t) { t.session.play(t.session.moves().at(0)); },
     [](GameSavesTest& t) { ASSERT_TRUE(t.session.undo()); }},
    {"redo",
     [](GameSavesTest& t) {
         t.session.play(t.session.moves().at(0));
         t.session.undo();
     },
     [](GameSavesTest& t) { ASSERT_TRUE(t.session.redo()); }},
    {"a new game", [](GameSavesTest& t) { t.session.play(t.session.moves().at(0)); },
     [](GameSavesTest& t) { ASSERT_EQ(t.session.newGame("котик", kNames, kFile), ""); }},
    {"a game from a grid", [](GameSavesTest&) {},
     [](GameSavesTest& t) {
         game::Grid grid = game::startPosition(cp1251::fromUtf8("ПАРУС")).grid();
         grid.set(game::Cell{1, 1}, cp1251::fromUtf8("Я")[0]);
         ASSERT_EQ(t.session.startFromGrid(grid, "парус", kNames, kFile), "");
     }},
    {"the computer's move", [](GameSavesTest& t) { t.session.setSeat(0, players::Level::Greedy); },
     [](GameSavesTest& t) { t.session.playChosen(t.session.moves().at(0)); }},
    {"save as", [](GameSavesTest& t) { t.session.play(t.session.moves().at(0)); },
     [](GameSavesTest& t) { t.session.saveAs("other.txt"); }, "other.txt"},
};

TEST_F(GameSavesTest, AChangeThatCannotBeSavedLeavesTheGameAndTheFileAsTheyWere) {
    for (const Change& change : kChanges) {
        for (const SaveStep step : kSaveSteps) {
            SCOPED_TRACE(std::string(change.name) + ", failing to " + stepName(step));
            ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
            session.setSeat(0, std::nullopt);
            change.before(*this);
            const bool fileThere = dir.exists(change.file);
            const Picture before = picture();
            bool saved = false;
            {
                FailingStep failing(step, step == SaveStep::FlushFolder ? EIO : ENOSPC);
                try {
                    change.change(*this);
                    saved = true;
                } catch (const RunTimeError& e) {
                    const std::string message = e.what();
                    EXPECT_EQ(message.rfind(change.file + ": cannot save the game: ", 0), 0u) << message;
                    EXPECT_NE(message.find(step == SaveStep::FlushFolder ? "could not be flushed to the disk (Input/output error)"
                                                                           : "No space left on device"),
                              std::string::npos)
                        << message;
                    EXPECT_EQ(session.saveFailure(), message);
                }
            }
            // A file made where there was none takes no hidden name: that step is not taken.
            EXPECT_EQ(saved, step == SaveStep::Name && !fileThere);
            if (!saved) {
                EXPECT_EQ(picture(), before);
                if (change.file != kFile) {
                    EXPECT_FALSE(dir.exists(change.file));
                }
                EXPECT_FALSE(session.fileChangedElsewhere());
                // Tried again, it goes through.
                change.change(*this);
            }
            EXPECT_NE(picture(), before);
            EXPECT_EQ(session.saveFailure(), "");
            expectFileHoldsTheGame();
            EXPECT_EQ(session.fileName(), change.file);
            // Nothing but the game's files is left in the folder.
            for (const std::string& name : dir.fileNames()) EXPECT_NE(name[0], '.') << name;
            if (change.file != kFile) {
                std::filesystem::remove(dir.path() / change.file);
                session.open(kFile);
            }
        }
    }
}

TEST_F(GameSavesTest, TheComputerWaitsAfterAMoveItCouldNotSave) {
    ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
    session.setSeat(1, players::Level::Greedy);
    session.play(session.moves().at(0));
    ASSERT_EQ(session.work(), GameWork::Computer);
    {
        FailingStep failing(SaveStep::Place, ENOSPC);
        EXPECT_THROW(session.playChosen(session.moves().at(0)), RunTimeError);
    }
    EXPECT_EQ(session.record().played(), 1u);
    EXPECT_TRUE(session.players().paused());
    EXPECT_EQ(session.work(), GameWork::Values) << "no thinking into the same failure again";
    session.players().goOn();  // Go on
    EXPECT_EQ(session.work(), GameWork::Computer);
    session.playChosen(session.moves().at(0));
    EXPECT_EQ(session.record().played(), 2u);
    EXPECT_FALSE(session.players().paused());
}

// The message of the reason a save cannot be made.
template <class Change>
std::string saveFailureOf(Change&& change) {
    try {
        change();
    } catch (const RunTimeError& e) {
        return e.what();
    }
    return "saved";
}

// A file the user may not write, in a folder the user may write, and the other way round:
// each message says which it is, and names the folder.
TEST_F(GameSavesTest, AFileOrAFolderThatIsNotWritableIsNamed) {
    ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
    {
        FailingStep failing(SaveStep::Open, EACCES);
        EXPECT_EQ(saveFailureOf([&] { session.pass(); }), "GAME.TXT: cannot save the game: the file is not writable");
    }
    using std::filesystem::perms;
    const std::string folder = dir.path().string();
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const perms searchable = perms::owner_exec | perms::group_exec | perms::others_exec;
    std::filesystem::permissions(dir.path() / "GAME.TXT", readOnly);
    std::filesystem::permissions(dir.path(), perms::all);
    EXPECT_EQ(runUnprivileged([&] {
                  return saveFailureOf([&] { session.pass(); }) == "GAME.TXT: cannot save the game: the file is not writable" ? 0 : 1;
              }),
              0);
    std::filesystem::permissions(dir.path() / "GAME.TXT", perms::all);
    std::filesystem::permissions(dir.path(), readOnly | searchable);
    EXPECT_EQ(runUnprivileged([&] {
                  return saveFailureOf([&] { session.pass(); }) ==
                                 "GAME.TXT: cannot save the game: the folder " + folder + " is not writable"
                             ? 0
                             : 1;
              }),
              0);
    std::filesystem::permissions(dir.path(), perms::owner_all);
    EXPECT_EQ(session.record().played(), 0u);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 0u);
}

// Two windows on one game file: the one that saves second has not seen the other's turn,
// and is refused; its game stays, the file keeps the other's, and a reload shows it.
TEST_F(GameSavesTest, TwoSessionsOnOneFileNeverReplaceEachOthersTurns) {
    ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
    GameSession other{dictionary};
    other.open(kFile);
    ASSERT_TRUE(other.isOpen());

    session.play(session.moves().at(0));  // ПАРУСа for Анна
    const std::string saved = dir.read("GAME.TXT");
    const game::GameRecord otherBefore = other.record();
    EXPECT_FALSE(other.fileChangedElsewhere());
    try {
        other.pass();
        ADD_FAILURE() << "saved over a turn it has not seen";
    } catch (const game::GameFileChanged& e) {
        EXPECT_EQ(std::string(e.what()), "GAME.TXT: another program changed the file since it was read; nothing was saved");
    }
    EXPECT_TRUE(other.fileChangedElsewhere());
    EXPECT_EQ(other.record().turns(), otherBefore.turns());
    EXPECT_EQ(dir.read("GAME.TXT"), saved);
    EXPECT_THROW(other.newGame("КОТИК", kNames, kFile), game::GameFileChanged);
    EXPECT_EQ(dir.read("GAME.TXT"), saved);

    other.reload();
    EXPECT_FALSE(other.fileChangedElsewhere());
    EXPECT_EQ(other.record().current(), session.record().current());
    other.pass();  // Борис passes
    EXPECT_TRUE(session.checkFile());
    EXPECT_TRUE(session.fileChangedElsewhere());
    EXPECT_THROW(session.pass(), game::GameFileChanged);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 2u);

    // Saved elsewhere, the refused game is kept whole; its own file is its own again.
    session.saveAs("mine.txt");
    EXPECT_FALSE(session.fileChangedElsewhere());
    session.pass();
    EXPECT_EQ(game::readRecord("mine.txt").played(), 2u);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 2u);
    EXPECT_FALSE(other.checkFile());
}

// Another program that keeps the file held (one stopped in the middle of its change) keeps
// the window waiting two seconds at most: the change is refused, and goes through later.
TEST_F(GameSavesTest, AFileHeldTooLongByAnotherProgramRefusesTheChangeInTime) {
    ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
    {
        FileLock theirs;
        ASSERT_EQ(theirs.acquire("GAME.TXT"), 0);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(saveFailureOf([&] { session.pass(); }),
                  "GAME.TXT: another program kept the game file locked for 2 seconds; nothing was saved");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_EQ(session.record().played(), 0u);
    session.pass();
    expectFileHoldsTheGame();
}

// A file that was taken away holds no turn to lose: the next change saves the game anew.
// A file another program made where there was none is not replaced.
TEST_F(GameSavesTest, AFileTakenAwayIsMadeAnewAndOneMadeMeanwhileIsKept) {
    ASSERT_EQ(session.newGame("ПАРУС", kNames, kFile), "");
    std::filesystem::remove(dir.path() / "GAME.TXT");
    EXPECT_FALSE(session.checkFile());
    session.pass();
    expectFileHoldsTheGame();

    GameSession other{dictionary};
    std::filesystem::remove(dir.path() / "GAME.TXT");
    session.pass();  // the game is over, and saved again
    // A new game in another program, which has never read the file, does not replace it.
    EXPECT_THROW(other.newGame("КОТИК", kNames, kFile), game::GameFileChanged);
    EXPECT_EQ(game::readRecord("GAME.TXT").played(), 2u);
}

}  // namespace
