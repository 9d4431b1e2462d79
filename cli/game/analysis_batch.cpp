/*
 * Runs gridsolve's look-ahead commands without a window: --best ranks a game file's legal moves,
 * --review hands over to printReview, and --selfplay plays two computer levels against each other
 * over a run of games. Each narrows the dictionary's index, to the game's minimum length or to
 * words that are not rude, and gives it to a look-ahead team or to two players. Results are
 * tab-separated lines on standard output; faults thrown inside become exit statuses through
 * runCommand.
 */
#include "cli/game/analysis_batch.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

#include "analysis/lookahead.h"
#include "cli/command_line.h"
#include "cli/game/command_faults.h"
#include "cli/game/review_batch.h"
#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "lexicon/lexicon.h"
#include "platform/cp1251.h"
#include "platform/run_time_error.h"
#include "play/rude_words.h"
#include "players/player.h"
#include "workers/team.h"

namespace {

// Seconds per move when --seconds is absent: the ranking's time bound for --best unless --depth or
// --exact sets another, and each player's time for --selfplay.
constexpr double kDefaultSeconds = 2;

void printBest(const CommandLine& options, lexicon::Lexicon& lexicon) {
    const game::GameRecord record =
        game::readRecord(options.gameFile, [&]() -> const lexicon::WordIndex& { return lexicon.index(); });
    const game::Position& position = record.current();
    // Moves are ranked under the game's own minimum word length.
    const game::RuledWords words(lexicon.index(), record.rules().minLength);
    workers::Team team(words.index(), threadsOf(options));
    const analysis::Ranking ranking = team.rank(position, limitsOf(options, kDefaultSeconds));
    // Each line carries how far the search went: "exact" when it ran to the end, otherwise e.g.
    // "depth 6" for a search that stopped at six.
    const std::string reach = ranking.exact ? "exact" : "depth " + std::to_string(ranking.depth);
    for (const analysis::MoveValue& mv : ranking.moves)
        std::cout << cp1251::toUtf8(game::moveLine(position.grid(), mv.move)) << '\t' << mv.move.length() << '\t'
                  << mv.value << '\t' << reach << '\n';
}

// Splits --players at its first comma into two level names; an empty value gives "strong,greedy".
// Text with no comma, or a side computerLevelNamed does not know, is a usage fault and so exit
// status 2.
std::array<players::Level, game::kPlayers> levelsOf(const std::string& given) {
    const std::string text = given.empty() ? "strong,greedy" : given;
    const std::size_t comma = text.find(',');
    const auto first = comma == std::string::npos ? std::nullopt : game::computerLevelNamed(text.substr(0, comma));
    const auto second = comma == std::string::npos ? std::nullopt : game::computerLevelNamed(text.substr(comma + 1));
    if (!first || !second)
        throw UsageFault("--players takes two of beginner, greedy and strong with --selfplay, not '" +
                         terminalText(given) + "'");
    return {*first, *second};
}

// One player's results over all games, kept by player rather than by seat, because the players
// change seats from game to game.
struct Tally {
    std::string name;
    int wins = 0, draws = 0, losses = 0;
    long long margin = 0;  // its score minus the other's, over all games
    long long moves = 0;
    double seconds = 0;
};

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void playGames(const CommandLine& options, lexicon::Lexicon& lexicon) {
    const auto levels = levelsOf(options.players);
    // The computer never plays a rude word, nor starts a game with one.
    const lexicon::WordIndex index = cleanWords(lexicon.index());
    // Without --seed the run uses seed 1, so the same options draw the same start words.
    const std::uint64_t seed = options.seed.value_or(1);
    const double seconds = options.seconds.value_or(kDefaultSeconds);
    std::mt19937_64 random(seed);

    const int threads = threadsOf(options);
    // Each player gets its own seed from the run's: with seed 1, player 1 gets 3 and player 2 gets
    // 4.
    std::array<players::Player, game::kPlayers> seats{players::Player(levels[0], index, seed * 2 + 1, seconds, threads),
                                                      players::Player(levels[1], index, seed * 2 + 2, seconds, threads)};
    std::array<Tally, game::kPlayers> tallies;
    for (int p = 0; p < game::kPlayers; ++p) {
        std::string& name = tallies[static_cast<std::size_t>(p)].name;
        name = game::nameOf(levels[static_cast<std::size_t>(p)]);
        // Equal levels would print one name twice, so each gets its number, e.g. "strong 1" and
        // "strong 2".
        if (levels[0] == levels[1]) name.append(1, ' ').append(std::to_string(p + 1));
    }

    for (int g = 0; g < options.selfplay; ++g) {
        const std::optional<std::string> start = game::randomStartWord(index, random);
        if (!start) throw RunTimeError(lexicon.fileName() + ": no word of five letters to start with");
        const std::string& word = *start;
        // The players take turns to move first; order[k] is the player in seat k.
        const std::array<std::size_t, game::kPlayers> order = g % 2 == 0 ? std::array<std::size_t, 2>{0, 1}
                                                                         : std::array<std::size_t, 2>{1, 0};
        game::Position position = game::startPosition(word);
        while (!position.isOver()) {
            // toMove gives a seat; order turns it into the player who sits there.
            const std::size_t who = order[static_cast<std::size_t>(position.toMove())];
            const auto begun = std::chrono::steady_clock::now();
            const std::optional<game::Move> move = seats[who].choose(position);
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begun;
            // Only a chosen move is timed and counted; a pass adds nothing to the time per move.
            if (move) {
                tallies[who].seconds += spent.count();
                ++tallies[who].moves;
                position.play(*move);
            } else {
                position.pass();
            }
        }
        const auto result = game::winner(position);
        // Scores and the winner are by seat, so each player's tally is found through order[seat].
        for (std::size_t seat = 0; seat < order.size(); ++seat) {
            Tally& t = tallies[order[seat]];
            const int own = position.score(static_cast<int>(seat)), other = position.score(1 - static_cast<int>(seat));
            t.margin += own - other;
            if (!result)
                ++t.draws;
            else if (*result == static_cast<int>(seat))
                ++t.wins;
            else
                ++t.losses;
        }
        std::cout << g + 1 << '\t' << cp1251::toUtf8(word) << '\t' << tallies[order[0]].name << '\t'
                  << tallies[order[1]].name << '\t' << position.score(0) << '\t' << position.score(1) << '\t'
                  << (result ? tallies[order[static_cast<std::size_t>(*result)]].name : std::string("draw")) << '\n';
    }
    // Mean margin is divided by the number of games; ms per move is 0 for a player that never
    // moved.
    std::cout << "player\twins\tdraws\tlosses\tmean margin\tms per move\n";
    for (const Tally& t : tallies)
        std::cout << t.name << '\t' << t.wins << '\t' << t.draws << '\t' << t.losses << '\t'
                  << fixed(static_cast<double>(t.margin) / options.selfplay, 2) << '\t'
                  << fixed(t.moves > 0 ? t.seconds * 1000 / static_cast<double>(t.moves) : 0.0, 1) << '\n';
}

}  // namespace

// Only one command runs, --best before --review before --selfplay; runCommand turns a usage fault
// into 2 and any other exception into 1.
int runAnalysisBatch(const CommandLine& options) {
    lexicon::Lexicon lexicon{std::string(lexicon::kDictionaryFile)};
    return runCommand([&] {
        if (options.best)
            printBest(options, lexicon);
        else if (options.review)
            printReview(options, lexicon.index());
        else
            playGames(options, lexicon);
    });
}
