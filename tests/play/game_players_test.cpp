// The game window's look-ahead and computer players, without the windows: the values put
// beside the listed rows, who is to move and what the window works on, how far undo and
// redo go against the computer, and the computer's move played through the session.

#include <array>
#include <atomic>
#include <string>

#include "analysis/lookahead.h"
#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "platform/cp1251.h"
#include "players/player.h"
#include "tests/form/form_fixture.h"
#include "play/game_players.h"
#include "play/game_session.h"
#include "play/move_values.h"

namespace {

using players::Level;

// A move as the list and the ranking hold it: a game move (cell, letter, word) read along
// a path; two paths of one game move are one move of the game.
game::Move move(int cell, char letter, std::uint32_t word, std::initializer_list<int> path) {
    game::Move m;
    m.cell = static_cast<std::uint8_t>(cell);
    m.letter = letter;
    m.word = word;
    for (int c : path) m.path.push(c);
    return m;
}

const game::Move kLong = move(5, 'A', 7, {5, 10, 11, 12});
const game::Move kLongOtherPath = move(5, 'A', 7, {5, 6, 11, 12});
const game::Move kShort = move(9, 'B', 3, {9, 14});
const game::Move kOther = move(20, 'C', 4, {20, 21, 22});
const game::Move kUnranked = move(24, 'D', 9, {24, 23});

TEST(MoveValues, GoBesideTheirRowsAndMarkTheBestListed) {
    struct Case {
        const char* what;
        std::vector<game::Move> listed;
        std::vector<analysis::MoveValue> ranked;
        std::vector<ListedValue> expected;
    };
    const std::vector<analysis::MoveValue> ranking{{kShort, 5}, {kLong, 2}, {kLongOtherPath, 2}, {kOther, -1}};
    const Case cases[] = {
        {"every move listed", {kLong, kLongOtherPath, kShort, kOther}, ranking,
         {{2, false}, {2, false}, {5, true}, {-1, false}}},
        {"a path the ranking lacks shares its game move's value", {kLongOtherPath, kShort}, {{kShort, 5}, {kLong, 2}},
         {{2, false}, {5, true}}},
        {"the ranking's best not listed: the best of those listed", {kOther, kLong, kLongOtherPath}, ranking,
         {{-1, false}, {2, true}, {2, true}}},
        {"a row that is no move of the position stays empty", {kUnranked, kOther}, ranking, {{{}, false}, {-1, true}}},
        {"no depth completed yet", {kLong, kShort}, {}, {{{}, false}, {{}, false}}},
        {"nothing listed", {}, ranking, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(valuesOfListed(c.listed, c.ranked), c.expected);
    }
}

TEST(MoveValues, EqualValuesMarkTheOneTheRankingPutsFirst) {
    const std::vector<analysis::MoveValue> ranked{{kOther, 3}, {kShort, 3}};
    const std::vector<ListedValue> values = valuesOfListed({kShort, kOther}, ranked);
    EXPECT_FALSE(values[0].best);
    EXPECT_TRUE(values[1].best);
}

struct Seats {
    Seat first, second;
};

GamePlayers seated(Seats seats) {
    GamePlayers players;
    players.setSeat(0, seats.first);
    players.setSeat(1, seats.second);
    return players;
}

// ПАРУС in the middle row, then a number of turns, each an А above one of its letters (АП,
// АА, АР ...), the last ones undone. A record takes moves without the dictionary.
game::GameRecord recordOf(int turns, int undone = 0) {
    game::GameRecord record(game::startPosition(cp1251::fromUtf8("ПАРУС")));
    for (int i = 0; i < turns; ++i) record.play(move(5 + i, cp1251::fromUtf8("А")[0], game::kNoWord, {5 + i, 10 + i}));
    for (int i = 0; i < undone; ++i) record.undo();
    return record;
}

TEST(GamePlayers, UndoAndRedoGoBackToAPersonToMove) {
    const Seat computer = Level::Strong;
    struct Case {
        const char* what;
        Seats seats;
        int played, undone;
        std::size_t undo, redo;
    };
    const Case cases[] = {
        {"two people: a turn each way", {{}, {}}, 3, 1, 1, 1},
        {"the computer answered: its turn and the person's", {{}, computer}, 2, 0, 2, 0},
        {"the computer to move: the person's turn alone", {{}, computer}, 3, 0, 1, 0},
        {"the computer moves first: back to the person after its first move", {computer, {}}, 3, 0, 2, 0},
        {"nothing leads back to a person", {computer, {}}, 1, 0, 0, 0},
        {"redo of a turn pair undone", {{}, computer}, 2, 2, 0, 2},
        {"redo as far as the turns undone go", {{}, computer}, 1, 1, 0, 1},
        {"two computers: a turn each way", {computer, Level::Greedy}, 3, 1, 1, 1},
        {"no turn at all", {{}, computer}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GamePlayers players = seated(c.seats);
        const game::GameRecord record = recordOf(c.played, c.undone);
        EXPECT_EQ(players.turnsToUndo(record), c.undo);
        EXPECT_EQ(players.turnsToRedo(record), c.redo);
    }
}

TEST(GamePlayers, TheWorkIsTheComputersOnItsTurnUnlessPausedBetweenTwoComputers) {
    const game::GameRecord personToMove = recordOf(0);
    const game::GameRecord secondToMove = recordOf(1);
    GamePlayers players = seated({{}, Level::Beginner});
    EXPECT_EQ(players.work(personToMove), GameWork::Values);
    EXPECT_EQ(players.work(secondToMove), GameWork::Computer);
    players.pause();  // a person plays: nothing to pause
    EXPECT_EQ(players.work(secondToMove), GameWork::Computer);

    players.setSeat(0, Level::Greedy);
    EXPECT_EQ(players.work(personToMove), GameWork::Computer);
    players.pause();
    EXPECT_TRUE(players.paused());
    EXPECT_EQ(players.work(personToMove), GameWork::Values);
    players.goOn();
    EXPECT_EQ(players.work(personToMove), GameWork::Computer);
    players.pause();
    players.setSeat(1, Level::Strong);  // a new choice goes on
    EXPECT_FALSE(players.paused());

    game::GameRecord over = recordOf(0);
    over.pass();
    over.pass();
    EXPECT_EQ(players.work(over), GameWork::Nothing);
}

const std::array<std::string, game::kPlayers> kNames{"Анна", "Компьютер"};

// ПАРУС in the middle row: ПАРУСа and УСы through 2,5 and 4,5, дА through 2,2 and 4,2.
struct ComputerGameTest : FormTest {
    ComputerGameTest() {
        dir.write("MORVIKD6.TXT", wordFile({"ДА", "УСЫ", "ПАРУС", "ПАРУСА"}));
        session.players().setSeat(1, Level::Greedy);
        session.newGame("ПАРУС", kNames, kFile);
    }
    // What the computer would play, chosen as the window's worker does it.
    std::optional<game::Move> computersChoice() {
        players::Player player(*session.players().seat(session.record().current().toMove()), session.wordIndex());
        return player.choose(session.record().current());
    }
    game::GameRecord saved() const { return game::readRecord(kFile); }

    static inline const std::string kFile = "game.wordgrid";
    lexicon::Lexicon dictionary{std::string(lexicon::kDictionaryFile)};
    GameSession session{dictionary};
};

TEST_F(ComputerGameTest, TheComputersMoveIsPlayedAndSavedAndUndoTakesItBackWithThePersons) {
    EXPECT_EQ(session.work(), GameWork::Values);
    session.play(session.moves()[0]);  // Анна: ПАРУСа
    EXPECT_EQ(session.work(), GameWork::Computer);
    const std::optional<game::Move> choice = computersChoice();
    ASSERT_TRUE(choice);
    session.playChosen(choice);
    EXPECT_EQ(session.record().played(), 2u);
    EXPECT_EQ(session.record().current().score(1), choice->length());
    EXPECT_EQ(saved().current(), session.record().current());
    EXPECT_EQ(session.work(), GameWork::Values);
    EXPECT_FALSE(session.moves().empty());  // listed for Анна again

    ASSERT_TRUE(session.canUndo());
    EXPECT_TRUE(session.undo());
    EXPECT_EQ(session.record().played(), 0u);
    EXPECT_EQ(saved().played(), 0u);
    EXPECT_EQ(session.record().current().toMove(), 0);
    EXPECT_FALSE(session.canUndo());
    EXPECT_TRUE(session.redo());
    EXPECT_EQ(session.record().played(), 2u);
    EXPECT_EQ(session.record().current().toMove(), 0);
}

TEST_F(ComputerGameTest, AComputerWithNoMovePassesAndAnEarlierPositionShownWaitsForIt) {
    session.play(session.moves()[0]);
    session.viewTurn(0);
    EXPECT_EQ(session.work(), GameWork::Nothing);
    session.playChosen(game::Move{});  // ignored while an earlier position is shown
    EXPECT_EQ(session.record().played(), 1u);
    session.returnToCurrent();
    EXPECT_EQ(session.work(), GameWork::Computer);
    session.playChosen(std::nullopt);
    EXPECT_EQ(session.record().played(), 2u);
    EXPECT_TRUE(session.record().turns().back().isPass());
    EXPECT_EQ(saved().played(), 2u);
}

// The search plays on a copy: stopped after any number of positions, the game, its list,
// and its file are as they were.
TEST_F(ComputerGameTest, ASearchStoppedAtAnyPointLeavesTheGameUntouched) {
    session.play(session.moves()[0]);
    const game::GameRecord record = session.record();
    const std::vector<game::Move> moves = session.moves();
    const std::string file = dir.read(kFile);
    for (int positions : {0, 1, 2, 5, 20, 1000}) {
        SCOPED_TRACE(positions);
        analysis::Lookahead lookahead(session.wordIndex(), 10);
        std::atomic<bool> stop = positions == 0;  // stopped before the first position
        analysis::Limits limits;
        limits.nodes = static_cast<std::uint64_t>(positions);
        limits.stop = &stop;
        lookahead.rank(session.record().current(), limits);
        players::Player(Level::Strong, session.wordIndex()).choose(session.record().current(), &stop);
        EXPECT_EQ(session.record().turns(), record.turns());
        EXPECT_EQ(session.record().current(), record.current());
        EXPECT_EQ(session.moves(), moves);
        EXPECT_EQ(dir.read(kFile), file);
    }
}

}  // namespace
