// The game's controller without the windows: the picture it hands the window after each
// command, the look-ahead's values and the computer's move fetched from their thread, and
// the worker's mail, which never brings a result of a position the game has left; a game's
// own rules and clock, the rude words, and the player's own words.

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "game/move_text.h"
#include "game/record_file.h"
#include "platform/atomic_file.h"
#include "platform/cp1251.h"
#include "play/game_controller.h"
#include "play/job_thread.h"
#include "tests/form/form_fixture.h"
#include "tests/support/failing_save.h"

namespace {

using players::Level;

// Waits for mail on this thread, as the window's event loop would.
struct Mailbox {
    std::atomic<int> waiting{0};
    // The returned callback only counts calls. Mail here is delivered by deliverUntil's polling,
    // not by reacting to the count.
    std::function<void()> wake() {
        return [this] { ++waiting; };
    }
    // Delivers until the condition holds; false after two seconds without it.
    template <class Deliver, class Condition>
    bool deliverUntil(Deliver deliver, Condition done) {
        // Polls every millisecond for up to two seconds of steady time. deliver runs before each
        // check, so a condition met after the first delivery returns at once.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
             std::chrono::steady_clock::now() < until;) {
            deliver();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

TEST(JobThread, MailOfAJobReplacedOrCancelledNeverArrives) {
    Mailbox mailbox;
    int finished = 0;
    // finished counts calls of the second callback; the checks below expect one call for the first
    // two jobs together and none for a cancelled job.
    JobThread thread(mailbox.wake(), [&] { ++finished; });
    std::vector<int> delivered;
    std::atomic<bool> release = false;
    // The first job posts at once and then spins until the next start sets stop, so its mail is
    // already queued when it is replaced.
    thread.start([&](const std::atomic<bool>& stop, const JobThread::Post& post) {
        post([&] { delivered.push_back(1); });
        while (!stop && !release) std::this_thread::yield();
    });
    // The first job is stopped and waited for; what it posted is dropped.
    thread.start([&](const std::atomic<bool>&, const JobThread::Post& post) { post([&] { delivered.push_back(2); }); });
    ASSERT_TRUE(mailbox.deliverUntil([&] { thread.deliver(); }, [&] { return finished == 1; }));
    // Only 2 arrives: the replaced job's mail was queued first, yet it is dropped.
    EXPECT_EQ(delivered, std::vector<int>{2});
    EXPECT_FALSE(thread.running());

    thread.start([&](const std::atomic<bool>&, const JobThread::Post& post) { post([&] { delivered.push_back(3); }); });
    // cancel drops the job and whatever it posted, whether the post came before the cancel or not.
    // The deliver after it finds nothing and finished stays at 1.
    thread.cancel();
    thread.deliver();
    EXPECT_EQ(delivered, std::vector<int>{2});
    EXPECT_EQ(finished, 1);
}

TEST(JobThread, AFailingDeliveryLeavesTheRestToArriveAndIsReportedAfter) {
    Mailbox mailbox;
    int finished = 0;
    JobThread thread(mailbox.wake(), [&] { ++finished; });
    int after = 0;
    thread.start([&](const std::atomic<bool>&, const JobThread::Post& post) {
        // One posted item throws. The checks require deliver to let the runtime_error out while
        // the second item still runs and the finish is still reported.
        post([] { throw std::runtime_error("the disk is full"); });
        post([&] { ++after; });
    });
    bool failed = false;
    ASSERT_TRUE(mailbox.deliverUntil(
        [&] {
            try {
                thread.deliver();
            } catch (const std::runtime_error&) {
                failed = true;
            }
        },
        [&] { return finished == 1; }));
    EXPECT_TRUE(failed);
    EXPECT_EQ(after, 1);
}

// Player names in UTF-8, as they come back on the screen's players and record rows.
const std::array<std::string, game::kPlayers> kNames{"Анна", "Борис"};

// ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2.
struct GameControllerTest : FormTest {
    // Each test starts with a four-word dictionary and the controller shown. A hidden controller
    // neither searches nor runs the clock, as tests below check.
    GameControllerTest() {
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        controller.setShown(true);
    }
    Reason newGame(std::optional<std::array<Seat, 2>> seats = std::nullopt, const game::Rules& rules = {},
                        std::string_view start = "ПАРУС") {
        // Every game is saved as game.wordgrid, which the file tests read and write directly. An
        // empty Reason means the game opened; otherwise it holds the refusal, as the min-length
        // case shows.
        return controller.newGame(start, kNames, seats, "game.wordgrid", rules);
    }
    bool deliverUntil(const std::function<bool()>& done) {
        return mailbox.deliverUntil([&] { controller.deliver(); }, done);
    }
    // Cells are plain indices from game::indexOf, so paths and chosen cells compare as numbers.
    static int at(int row, int col) { return game::indexOf({row, col}); }
    // A path traced with the mouse over the board.
    WordOutcome trace(std::initializer_list<int> cells) {
        // press must come first and release last; only release returns the outcome of the whole
        // path.
        controller.press(*cells.begin());
        for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) controller.enter(*cell);
        return controller.release();
    }

    Mailbox mailbox;
    MoveClock::Time now{};  // the clock's time, moved on by the tests
    // The clock function returns now, so the clock test moves time by adding to it instead of
    // sleeping.
    GameController controller{mailbox.wake(), [this] { return now; }};
};

TEST_F(GameControllerTest, ThePictureFollowsTheGameTurnByTurn) {
    EXPECT_FALSE(controller.screen().open);
    ASSERT_EQ(newGame(), "");
    GameScreen screen = controller.screen();
    EXPECT_TRUE(screen.open);
    EXPECT_EQ(screen.fileName, "game.wordgrid");
    EXPECT_EQ(screen.players[0].name, "Анна");
    EXPECT_TRUE(screen.players[0].toMove);
    EXPECT_EQ(screen.standing.moveNumber, 1u);
    // Six rows: ПАРУСа, УСы and дА, each through the two cells the fixture names.
    ASSERT_EQ(screen.moves.size(), 6u);
    EXPECT_EQ(screen.moves[0].word, "ПАРУСа");
    EXPECT_EQ(screen.moves[0].cell, "2,5");
    EXPECT_EQ(screen.notice.kind, Notice::Kind::LegalMoves);
    EXPECT_EQ(screen.notice.count, 6u);
    EXPECT_TRUE(screen.enabled.moves && screen.enabled.pass && !screen.enabled.undo);

    // playRow(0) plays the first row, ПАРУСа through 2,5. lastPath runs along row 3 and ends on
    // the new letter at 2,5.
    controller.playRow(0);
    screen = controller.screen();
    EXPECT_EQ(screen.board.lastPath, (std::vector<int>{at(3, 1), at(3, 2), at(3, 3), at(3, 4), at(3, 5), at(2, 5)}));
    EXPECT_EQ(screen.board.lastNew, at(2, 5));
    controller.pass();
    screen = controller.screen();
    ASSERT_EQ(screen.record.size(), 2u);
    EXPECT_TRUE(screen.board.lastPath.empty());  // after a pass
    EXPECT_EQ(screen.record[0].player, "Анна");
    EXPECT_EQ(screen.record[0].word, "ПАРУСа");
    // 6 points for the six-letter word; РУСы later gets 4 for four letters.
    EXPECT_EQ(screen.record[0].score, 6);
    EXPECT_EQ(screen.record[1].player, "Борис");
    // A pass shows as a row with no word.
    EXPECT_FALSE(screen.record[1].word);
    EXPECT_EQ(screen.players[0].score, 6);

    // viewTurn(1) shows the first turn, ПАРУСа, with its new letter. The board takes no moves and
    // moving and passing stay off until returnToCurrent.
    controller.viewTurn(1);
    screen = controller.screen();
    EXPECT_EQ(screen.notice.kind, Notice::Kind::Viewing);
    EXPECT_EQ(screen.notice.turn, 1u);
    EXPECT_EQ(screen.board.lastNew, at(2, 5));  // the move of the turn shown
    EXPECT_FALSE(screen.board.takesMoves);
    EXPECT_TRUE(screen.offerReturn);
    EXPECT_FALSE(screen.enabled.moves);
    EXPECT_FALSE(screen.enabled.pass);
    controller.returnToCurrent();

    // After Борис's pass and now Анна's the game is over: Анна wins by the 6 points of her word,
    // and both the notice and the pass button go.
    controller.pass();
    screen = controller.screen();
    EXPECT_TRUE(screen.standing.over);
    EXPECT_EQ(screen.standing.winner, 0);
    EXPECT_EQ(screen.standing.margin, 6);
    EXPECT_EQ(screen.notice.kind, Notice::Kind::None);
    EXPECT_FALSE(screen.enabled.pass);
}

TEST_F(GameControllerTest, TheValuesArriveAfterEachDepthAndStandForTheSamePosition) {
    ASSERT_EQ(newGame(), "");
    // The search posts values depth by depth. Once the work line reads Exact, the rows carry
    // values and at least one is marked best.
    ASSERT_TRUE(deliverUntil([&] { return controller.screen().work.kind == WorkLine::Kind::Exact; }));
    const GameScreen screen = controller.screen();
    ASSERT_TRUE(screen.moves[0].value.value);
    EXPECT_TRUE(std::any_of(screen.moves.begin(), screen.moves.end(), [](const ListedMove& m) { return m.value.best; }));

    // Hidden, the game is worked on no more; shown again, it is worked on anew.
    controller.setShown(false);
    // Hiding stops the search thread at once and clears the values, so showing again restarts it
    // at Searching with nothing old on the rows.
    EXPECT_FALSE(controller.thinking().running());
    EXPECT_EQ(controller.screen().work.kind, WorkLine::Kind::None);
    EXPECT_FALSE(controller.screen().moves[0].value.value);
    controller.setShown(true);
    EXPECT_EQ(controller.screen().work.kind, WorkLine::Kind::Searching);
    ASSERT_TRUE(deliverUntil([&] { return controller.screen().work.kind == WorkLine::Kind::Exact; }));
}

TEST_F(GameControllerTest, TheComputersMoveIsPlayedOnlyWhereItWasAskedFor) {
    // Анна plays by hand and Борис is the Greedy computer.
    ASSERT_EQ(newGame(std::array<Seat, 2>{std::nullopt, Level::Greedy}), "");
    controller.playRow(0);
    // While Борис thinks, the board waits, the move list is off and undo stays on, so the player
    // can take back the move that set him thinking.
    EXPECT_TRUE(controller.boardWaits());
    GameScreen screen = controller.screen();
    EXPECT_EQ(screen.work.kind, WorkLine::Kind::Thinking);
    EXPECT_EQ(screen.work.player, "Борис");
    EXPECT_EQ(screen.work.button, WorkLine::Button::Stop);
    EXPECT_FALSE(screen.enabled.moves);
    EXPECT_TRUE(screen.enabled.undo);
    // The computer's move reaches the record only through delivered mail, so the test must keep
    // delivering until it does.
    ASSERT_TRUE(deliverUntil([&] { return controller.session().record().played() == 2; }));
    EXPECT_FALSE(controller.boardWaits());

    // Undo while the computer thinks: its thinking ends and nothing of it is played later.
    controller.undo();
    // With the computer's move played, one undo goes back to Анна's turn: played() falls from 2 to
    // 0.
    EXPECT_EQ(controller.session().record().played(), 0u);
    controller.playRow(0);
    controller.undo();
    // Fifty deliveries give any late mail from the cancelled thinking its chance to arrive. None
    // is played, so the count stays 0.
    for (int i = 0; i < 50; ++i) controller.deliver();
    EXPECT_EQ(controller.session().record().played(), 0u);
}

TEST_F(GameControllerTest, AMoveIsEnteredOnTheBoardByACellItsLetterAndATrace) {
    ASSERT_EQ(newGame(), "");
    // Pressing a cell alone chooses it for the new letter, and the list narrows to the two moves
    // through it.
    controller.press(at(2, 5));
    GameScreen screen = controller.screen();
    EXPECT_EQ(screen.board.chosen, at(2, 5));
    EXPECT_EQ(screen.notice.kind, Notice::Kind::ChooseLetter);
    EXPECT_EQ(screen.moves.size(), 2u);  // ПАРУСа and УСы through 2,5
    // typeLetter takes one byte of the converted text. The list narrows to the single move with А
    // at 2,5, and row 0 is selected for Enter.
    controller.typeLetter(cp1251::fromUtf8("А")[0]);
    screen = controller.screen();
    EXPECT_EQ(screen.notice.kind, Notice::Kind::ThroughCell);
    ASSERT_EQ(screen.moves.size(), 1u);
    EXPECT_EQ(screen.selected, 0u);  // what Enter plays
    EXPECT_EQ(screen.board.candidateNew, at(2, 5));
    EXPECT_EQ(screen.board.chosenLetter, "А");

    // A trace that misses the new letter plays nothing and keeps the entry.
    EXPECT_EQ(trace({at(3, 1), at(3, 2)}).kind, WordOutcome::Kind::Nothing);
    EXPECT_EQ(controller.screen().board.chosen, at(2, 5));
    // The full trace along row 3 ending on 2,5 matches the chosen cell and letter. It plays ПАРУСа
    // and clears both the chosen cell and the selection.
    const WordOutcome played = trace({at(3, 1), at(3, 2), at(3, 3), at(3, 4), at(3, 5), at(2, 5)});
    EXPECT_EQ(played.kind, WordOutcome::Kind::Played);
    EXPECT_EQ(played.word, "ПАРУСа");
    screen = controller.screen();
    EXPECT_EQ(screen.players[0].score, 6);
    EXPECT_FALSE(screen.board.chosen);
    EXPECT_FALSE(screen.selected);

    // Борис's word the dictionary lacks, РУСы with Ы above С: played once he confirms it.
    controller.press(at(2, 3));
    // escape returns true here, with a chosen cell to drop.
    EXPECT_TRUE(controller.escape());  // Esc gives the cell up
    EXPECT_FALSE(controller.screen().board.chosen);
    controller.press(at(4, 5));
    controller.typeLetter(cp1251::fromUtf8("Ы")[0]);
    // The trace spells РУСы along a real path, but the word is not in the dictionary. The outcome
    // says so, and nothing is played until playUnlisted.
    const WordOutcome unlisted = trace({at(3, 3), at(3, 4), at(3, 5), at(4, 5)});
    EXPECT_EQ(unlisted.kind, WordOutcome::Kind::NotInDictionary);
    EXPECT_EQ(unlisted.word, "РУСы");
    EXPECT_EQ(controller.session().record().played(), 1u);
    controller.playUnlisted();
    EXPECT_EQ(controller.session().record().played(), 2u);
    // Борис scores 4 for the four letters once the word is played.
    EXPECT_EQ(controller.screen().players[1].score, 4);
}

TEST_F(GameControllerTest, AWordTypedIsPlayedWhenListedAndOtherwiseThroughTheLetterTyped) {
    ASSERT_EQ(newGame(), "");
    // Case in typed words does not matter: парусА finds the listed ПАРУСа.
    EXPECT_EQ(controller.enterWord("парусА").kind, WordOutcome::Kind::Played);
    EXPECT_EQ(controller.session().record().played(), 1u);
    EXPECT_EQ(controller.enterWord("русы").kind, WordOutcome::Kind::NotAMove);  // no cell chosen
    controller.press(at(4, 5));
    controller.typeLetter(cp1251::fromUtf8("Ы")[0]);
    EXPECT_EQ(controller.enterWord("кот").kind, WordOutcome::Kind::NotAMove);  // no Ы in it
    const WordOutcome unlisted = controller.enterWord("русы");
    EXPECT_EQ(unlisted.kind, WordOutcome::Kind::NotInDictionary);
    // dropUnlisted forgets the pending word, so the playUnlisted after it plays nothing and the
    // record stays at 1.
    controller.dropUnlisted();
    controller.playUnlisted();
    EXPECT_EQ(controller.session().record().played(), 1u);
}

// Flattens the move list and the record into strings so two screens can be compared whole; a pass
// prints as -.
std::vector<std::string> wordsOf(const GameScreen& screen) {
    std::vector<std::string> words;
    for (const ListedMove& move : screen.moves) words.push_back(move.word);
    for (const RecordRow& row : screen.record) words.push_back(std::to_string(row.number) + " " + row.word.value_or("-"));
    return words;
}

TEST_F(GameControllerTest, AChangeThatCannotBeSavedLeavesThePictureAndSaysWhy) {
    ASSERT_EQ(newGame(), "");
    const GameScreen before = controller.screen();
    EXPECT_EQ(before.saveFailure, "");
    {
        // Inside this block the save's write step fails with ENOSPC, and each change that needs a
        // save throws RunTimeError instead of being applied.
        FailingStep failing(SaveStep::Write, ENOSPC);
        EXPECT_THROW(controller.playRow(0), RunTimeError);
        EXPECT_THROW(controller.pass(), RunTimeError);
    }
    GameScreen after = controller.screen();
    // Neither the list nor the record moved, because a change shows only once its save succeeds.
    // The failure message gives the file name and the system's error text.
    EXPECT_EQ(wordsOf(after), wordsOf(before));
    EXPECT_EQ(after.players[0].score, 0);
    EXPECT_EQ(after.saveFailure, "game.wordgrid: cannot save the game: No space left on device");
    EXPECT_FALSE(after.fileChangedElsewhere);
    // Once saving works again the same move plays and the failure message clears.
    controller.playRow(0);
    after = controller.screen();
    EXPECT_EQ(after.saveFailure, "");
    EXPECT_EQ(after.record.size(), 1u);
}

// Another program saved a turn to the file: the window is told, its change is refused with
// its game kept, and a reload shows the other program's game.
TEST_F(GameControllerTest, AFileChangedElsewhereIsShownAndCanBeReloaded) {
    ASSERT_EQ(newGame(), "");
    // checkFile reports false while the file is as this controller last saved it.
    EXPECT_FALSE(controller.checkFile());
    // Another writer adds a pass to the file through the record functions, not through the
    // controller.
    game::GameRecord theirs = game::readRecord("game.wordgrid");
    theirs.pass();
    game::writeRecord("game.wordgrid", theirs);
    const std::string saved = dir.read("game.wordgrid");

    // The controller flags the change but keeps its own game, with an empty record, until a
    // reload.
    EXPECT_TRUE(controller.checkFile());
    GameScreen screen = controller.screen();
    EXPECT_TRUE(screen.fileChangedElsewhere);
    EXPECT_TRUE(screen.record.empty());
    // A change to a file changed elsewhere throws GameFileChanged and leaves the file byte for
    // byte as the other writer saved it.
    EXPECT_THROW(controller.playRow(0), game::GameFileChanged);
    screen = controller.screen();
    EXPECT_TRUE(screen.fileChangedElsewhere);
    EXPECT_EQ(screen.saveFailure, "game.wordgrid: another program changed the file since it was read; nothing was saved");
    EXPECT_TRUE(screen.record.empty());
    EXPECT_EQ(dir.read("game.wordgrid"), saved);

    // reload takes the other writer's game, with its pass as the first turn, and clears both
    // flags. Playing afterwards saves normally on top of it.
    controller.reload();
    screen = controller.screen();
    EXPECT_FALSE(screen.fileChangedElsewhere);
    EXPECT_EQ(screen.saveFailure, "");
    ASSERT_EQ(screen.record.size(), 1u);
    EXPECT_FALSE(screen.record[0].word) << "the other program's pass";
    controller.playRow(0);
    EXPECT_EQ(game::readRecord("game.wordgrid").played(), 2u);

    // The other way out: this game saved elsewhere.
    theirs.pass();
    // The other writer passes again, so the file differs from this controller's game once more.
    game::writeRecord("game.wordgrid", theirs);
    EXPECT_THROW(controller.pass(), game::GameFileChanged);
    // saveAs writes this controller's own two turns under a new name and ties the game to it,
    // which clears the changed flag.
    controller.saveAs("mine.wordgrid");
    screen = controller.screen();
    EXPECT_FALSE(screen.fileChangedElsewhere);
    EXPECT_EQ(screen.fileName, "mine.wordgrid");
    EXPECT_EQ(game::readRecord("mine.wordgrid").played(), 2u);
}

TEST_F(GameControllerTest, TheComputersMoveThatCannotBeSavedWaitsForGoOn) {
    ASSERT_EQ(newGame(std::array<Seat, 2>{std::nullopt, Level::Greedy}), "");
    controller.playRow(0);
    bool failed = false;
    {
        // With the Place step failing, the computer's move throws out of deliver and is not added
        // to the record.
        FailingStep failing(SaveStep::Place, ENOSPC);
        ASSERT_TRUE(mailbox.deliverUntil(
            [&] {
                try {
                    controller.deliver();
                } catch (const RunTimeError&) {
                    failed = true;
                }
            },
            [&] { return failed; }));
    }
    EXPECT_EQ(controller.session().record().played(), 1u);
    GameScreen screen = controller.screen();
    EXPECT_EQ(screen.saveFailure, "game.wordgrid: cannot save the game: No space left on device");
    // The work line then offers GoOn and thinking has stopped. Later deliveries make no second
    // attempt.
    EXPECT_EQ(screen.work.button, WorkLine::Button::GoOn);
    EXPECT_FALSE(controller.thinking().thinking());
    for (int i = 0; i < 20; ++i) controller.deliver();
    EXPECT_EQ(controller.session().record().played(), 1u) << "no second try by itself";

    // stopOrGoOn, pressed while GoOn is offered, sets the computer to work again; this time its
    // move is saved and the failure clears.
    controller.stopOrGoOn();
    ASSERT_TRUE(deliverUntil([&] { return controller.session().record().played() == 2; }));
    EXPECT_EQ(controller.screen().saveFailure, "");
    EXPECT_EQ(game::readRecord("game.wordgrid").played(), 2u);
}

TEST_F(GameControllerTest, ThePlayerWhoseClockRunsOutPasses) {
    // The rules here are a minimum length of 2, forced passes and a 30-second clock per turn.
    ASSERT_EQ(newGame(std::nullopt, {2, game::Passes::Forced, 30}), "");
    EXPECT_EQ(controller.screen().clockLeft, 30.0);
    now += std::chrono::seconds(10);
    EXPECT_EQ(controller.clockLeft(), 20.0);
    EXPECT_FALSE(controller.tick());
    // Hidden, or under a dialog, the clock holds.
    controller.setShown(false);
    now += std::chrono::seconds(100);
    EXPECT_FALSE(controller.tick());
    controller.setShown(true);
    // The 100 seconds between cancelWork and refreshWork are not charged, so 20 seconds still
    // remain.
    controller.cancelWork();
    now += std::chrono::seconds(100);
    controller.refreshWork();
    EXPECT_EQ(controller.clockLeft(), 20.0);
    // Twenty more seconds bring the clock to 0. tick then makes Анна pass, marked timeUp in the
    // record, on the screen and in the file's "time" field.
    now += std::chrono::seconds(20);
    EXPECT_TRUE(controller.tick());  // a pass, though moves exist and passes are forced
    const game::GameRecord& record = controller.session().record();
    ASSERT_EQ(record.played(), 1u);
    EXPECT_TRUE(record.turns()[0].timeUp);
    EXPECT_TRUE(controller.screen().record[0].timeUp);
    EXPECT_NE(dir.read("game.wordgrid").find("Анна\t-\ttime\n"), std::string::npos);
    EXPECT_EQ(controller.clockLeft(), 30.0) << "anew for Борис";
    controller.playRow(0);
    EXPECT_EQ(controller.clockLeft(), 30.0) << "anew for Анна";
}

TEST_F(GameControllerTest, TheRulesDecideTheListAndThePass) {
    // Minimum length 4 with forced passes: only ПАРУСа is listed, through its two cells, and
    // passing is off while a move exists.
    ASSERT_EQ(newGame(std::nullopt, {4, game::Passes::Forced, {}}), "");
    GameScreen screen = controller.screen();
    EXPECT_EQ(screen.rules.minLength, 4);
    ASSERT_EQ(screen.moves.size(), 2u);  // ПАРУСа alone: УСы and дА are too short
    EXPECT_FALSE(screen.enabled.pass);
    controller.pass();
    // The refused pass records nothing.
    EXPECT_EQ(controller.session().record().played(), 0u);
    controller.playRow(0);
    screen = controller.screen();
    // With nothing left to play, pass is enabled; taking it makes two turns.
    EXPECT_TRUE(screen.moves.empty());
    EXPECT_TRUE(screen.enabled.pass);
    controller.pass();
    EXPECT_EQ(controller.session().record().played(), 2u);
    // A minimum length of 5 is refused with a message naming the values the rule accepts.
    EXPECT_EQ(newGame(std::nullopt, {5, game::Passes::Any, {}}), "#rule min-length takes 2, 3 or 4, not \"5\"");
}

// СУКНО in the middle row: СУКа through 2,3 and 4,3 is a rude word, НОс through 2,5 and 4,5
// is not.
TEST_F(GameControllerTest, TheListHidesTheRudeWordsUnlessShownAndTheComputerNeverPlaysThem) {
    // The word file is rewritten before this game starts, and this game's list follows the new
    // words.
    dir.write("MORVIKD6.TXT", wordFile({"НОС", "СУКА", "СУКНО"}));
    ASSERT_EQ(newGame(std::nullopt, {}, "СУКНО"), "");
    GameScreen screen = controller.screen();
    // Hidden by default, the two rude rows leave two rows showing, and notice.hidden counts the
    // two left out.
    ASSERT_EQ(screen.moves.size(), 2u);
    EXPECT_EQ(screen.moves[0].word, "НОс");
    EXPECT_EQ(screen.notice.hidden, 2u);
    // showRude brings all four rows back, with СУКа first.
    controller.showRude(true);
    screen = controller.screen();
    EXPECT_TRUE(screen.rudeShown);
    EXPECT_EQ(screen.moves.size(), 4u);
    EXPECT_EQ(screen.moves[0].word, "СУКа");

    // The computer passes up the longer word; where passes are forced and the rude words are
    // all that is left, the rules come first.
    const struct {
        game::Passes passes;
        std::vector<std::string_view> words;
        std::optional<std::string> played;
    } cases[] = {
        {game::Passes::Any, {"НОС", "СУКА", "СУКНО"}, "НОс"},
        {game::Passes::Any, {"СУКА", "СУКНО"}, std::nullopt},
        {game::Passes::Forced, {"СУКА", "СУКНО"}, "СУКа"},
    };
    // Each case rewrites the dictionary and starts a game where Анна is the Greedy computer, then
    // waits for her first turn. She plays НОс when it exists, passes when only rude words are left
    // and passes are free, and plays СУКа when passes are forced.
    for (const auto& c : cases) {
        std::string words;
        for (std::string_view word : c.words) words += win(word) + "\r\n";
        dir.write("MORVIKD6.TXT", words);
        ASSERT_EQ(newGame(std::array<Seat, 2>{Level::Greedy, std::nullopt}, {2, c.passes, {}}, "СУКНО"), "");
        ASSERT_TRUE(deliverUntil([&] { return controller.session().record().played() == 1; }));
        const game::Turn& turn = controller.session().record().turns()[0];
        // markedWord renders the move on the start grid the way the list shows it, and a pass
        // compares as nullopt.
        EXPECT_EQ(turn.move ? std::optional(cp1251::toUtf8(game::markedWord(controller.session().record().start().grid(),
                                                                             *turn.move)))
                            : std::nullopt,
                  c.played);
    }
}

TEST_F(GameControllerTest, WordsAcceptedAndStruckReachTheWordFilesAndCanBeTakenBack) {
    ASSERT_EQ(newGame(), "");
    controller.playRow(0);  // Анна: ПАРУСа
    // Борис's РУСы, which the dictionary lacks, accepted as he plays it.
    controller.press(at(4, 5));
    controller.typeLetter(cp1251::fromUtf8("Ы")[0]);
    ASSERT_EQ(controller.enterWord("русы").kind, WordOutcome::Kind::NotInDictionary);
    // playUnlisted(true) plays the word and also accepts it, adding РУСЫ to the word file and русы
    // in lowercase to MYWORDS.TXT.
    controller.playUnlisted(true);
    EXPECT_EQ(controller.session().record().played(), 2u);
    EXPECT_EQ(controller.ownWords().accepted, std::vector<std::string>{"русы"});
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ДА", "УСЫ", "РУСЫ", "ПАРУС", "ПАРУСА"}));
    EXPECT_EQ(dir.read("MYWORDS.TXT"), "русы\n");

    // Анна strikes дА from her list: never offered again.
    GameScreen screen = controller.screen();
    // The list is kept so its size can be compared once both words are taken back.
    const std::vector<ListedMove> listed = screen.moves;
    const auto da = std::find_if(screen.moves.begin(), screen.moves.end(), [](const ListedMove& m) { return m.word == "дА"; });
    ASSERT_NE(da, screen.moves.end());
    // strikeRow takes the row's index in the shown list. Striking removes ДА from the word file
    // and records it in lowercase among the struck words.
    controller.strikeRow(static_cast<std::size_t>(da - screen.moves.begin()));
    screen = controller.screen();
    EXPECT_TRUE(std::none_of(screen.moves.begin(), screen.moves.end(), [](const ListedMove& m) { return m.word == "дА"; }));
    EXPECT_EQ(controller.ownWords().struck, std::vector<std::string>{"да"});
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"УСЫ", "РУСЫ", "ПАРУС", "ПАРУСА"}));

    // Both taken back: the dictionary is as it was.
    controller.takeBackOwnWord("ДА");
    // takeBackOwnWord matches without regard to case, as ДА and Русы show. It undoes both the
    // strike and the acceptance in the word file.
    controller.takeBackOwnWord("Русы");
    EXPECT_EQ(dir.read("MORVIKD6.TXT"), wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
    EXPECT_EQ(controller.ownWords().accepted, std::vector<std::string>{});
    EXPECT_EQ(controller.ownWords().struck, std::vector<std::string>{});
    EXPECT_EQ(controller.screen().moves.size(), listed.size()) << "дА back in the list";
}

}  // namespace

namespace {

// The row as the review pane shows it: word, value, best word, best value, loss, label.
std::string rowText(const ReviewRow& row) {
    // Rows the review has not reached print as "not yet". The label prints as its number, and
    // "exact" is added only when set.
    if (!row.reviewed) return "not yet";
    return (row.played ? row.played->word : "-") + " " + std::to_string(row.value) + " " +
           (row.best ? row.best->word : "-") + " " + std::to_string(row.bestValue) + " " + std::to_string(row.loss) +
           " " + std::to_string(static_cast<int>(row.label)) + (row.exact ? " exact" : "");
}

std::vector<std::string> rowsOf(const ReviewScreen& screen) {
    std::vector<std::string> rows;
    for (const ReviewRow& row : screen.rows) rows.push_back(rowText(row));
    return rows;
}

}  // namespace

TEST_F(GameControllerTest, TheReviewFillsItsRowsInTheBackgroundAndGoesOnWhereItStopped) {
    ASSERT_EQ(newGame(), "");
    controller.playRow(0);  // Анна: ПАРУСа
    controller.pass();      // Борис passes, with moves to make
    ReviewScreen screen = controller.reviewScreen();
    ASSERT_EQ(screen.rows.size(), 2u);
    EXPECT_EQ(screen.reviewed, 0u);
    EXPECT_EQ(screen.rows[0].played->word, "ПАРУСа");
    EXPECT_FALSE(screen.rows[1].played);

    // Stopped at once and taken up again.
    controller.startReview();
    // Stopped at once and started again, the review must still end with the same rows as a run
    // straight through, which another controller checks below.
    controller.stopReview();
    EXPECT_FALSE(controller.reviewScreen().running);
    controller.startReview();
    // The wait is on review().running(), so delivery goes on until the background work has ended.
    ASSERT_TRUE(deliverUntil([&] { return !controller.review().running(); }));
    screen = controller.reviewScreen();
    ASSERT_EQ(screen.reviewed, 2u);
    const std::vector<std::string> whole = rowsOf(screen);
    for (const ReviewRow& row : screen.rows) {
        EXPECT_TRUE(row.exact);
        // Per row, loss is the best value minus the value of the move played.
        EXPECT_EQ(row.loss, row.bestValue - row.value);
        ASSERT_TRUE(row.best);
    }
    EXPECT_EQ(screen.rows[0].advantage, screen.rows[0].value);  // from a lead of 0, for the first player
    // For Борис's row, advantage is still counted for Анна: her 6 points minus the value of his
    // turn.
    EXPECT_EQ(screen.rows[1].advantage, 6 - screen.rows[1].value);
    EXPECT_EQ(screen.players[0].words, std::vector<std::string>{"ПАРУСА"});
    EXPECT_EQ(screen.players[0].total, 6);
    EXPECT_EQ(screen.players[0].longest, "ПАРУСА");
    EXPECT_EQ(screen.players[1].turns, 1);
    EXPECT_EQ(screen.players[1].lost, screen.rows[1].loss);

    // A turn's position shown with the move played and the best move.
    controller.viewReviewedTurn(1);
    // viewReviewedTurn(1) shows the position before ПАРУСа, with both the move played and the best
    // move marked.
    const BoardScreen board = controller.screen().board;
    ASSERT_TRUE(board.reviewPlayed);
    EXPECT_EQ(board.reviewPlayed->word, "ПАРУСа");
    EXPECT_EQ(board.reviewPlayed->cell, at(2, 5));
    ASSERT_TRUE(board.reviewBest);
    EXPECT_EQ(board.reviewBest->word, screen.rows[0].best->word);
    EXPECT_TRUE(board.letters[static_cast<std::size_t>(at(2, 5))].empty());  // the position before the turn
    controller.returnToCurrent();
    EXPECT_FALSE(controller.screen().board.reviewPlayed);

    // The same rows as one run through, by another window's controller.
    GameController other{mailbox.wake()};
    // A second controller, made without a clock function, opens the saved file and reviews it in
    // one run. Its rows must equal those built after the stop and restart.
    other.open("game.wordgrid");
    other.startReview();
    ASSERT_TRUE(mailbox.deliverUntil([&] { other.deliver(); }, [&] { return !other.review().running(); }));
    EXPECT_EQ(rowsOf(other.reviewScreen()), whole);

    // Taken back, a turn's review is dropped; the turns before it stand.
    controller.undo();
    // undo takes back Борис's pass, leaving one row whose review is kept exactly as before.
    screen = controller.reviewScreen();
    ASSERT_EQ(screen.rows.size(), 1u);
    EXPECT_EQ(rowText(screen.rows[0]), whole[0]);
}
