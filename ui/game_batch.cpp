/*
 * Runs one game action from the command line on a game record file and prints the game's status
 * afterwards. runGameBatch either builds a new record from a start word and two player names,
 * refusing a file that exists already, or reads the given record and then lists its legal moves,
 * plays or passes one turn, takes one back, or only reports it. Every change is written back to
 * the file before the status is printed. Usage faults end with status 2, illegal turns and other
 * exceptions with 1, and a failed standard output also gives 1.
 */
#include "ui/game_batch.h"

#include <algorithm>
#include <iostream>
#include <random>

#include "game/move_text.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "lexicon/lexicon.h"
#include "platform/cp1251.h"
#include "state/program_settings.h"
#include "ui/batch.h"
#include "ui/game_text.h"

namespace {

// Bad options, exit status 2; a turn that is not legal, exit status 1.
struct UsageFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct TurnFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A new game's start word: five letters, given in either case, or one of the dictionary's.
std::string startWord(const std::string& given, lexicon::Lexicon& lexicon) {
    // The random word is drawn uniformly from the dictionary's words of game::kSide letters,
    // seeded afresh on each call; an empty list raises an error rather than a usage fault.
    if (given == "random") {
        const auto words = lexicon::wordsOfLength(lexicon.index(), game::kSide);
        if (words.empty()) throw RunTimeError(lexicon.fileName() + ": no word of five letters to start with");
        std::random_device seed;
        return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(seed)];
    }
    // The text is converted from UTF-8 to Windows-1251 and then upper-cased, so "слово" and
    // "СЛОВО" are the same word, and the size test counts one byte per letter.
    const std::string word = cp1251::toUpper(cp1251::fromUtf8(given));
    if (word.size() != static_cast<std::size_t>(game::kSide) ||
        !std::all_of(word.begin(), word.end(), cp1251::isUpperLetter))
        throw UsageFault("--start takes a word of five letters А to Я, or random, not '" + terminalText(given) + "'");
    return word;
}

std::array<std::string, game::kPlayers> playerNames(const std::string& given) {
    // Without the option the players are named "1" and "2".
    if (given.empty()) return {"1", "2"};
    const std::size_t comma = given.find(',');
    // Exactly one comma is accepted: "ab" and "a,b,c" are refused, while an empty name on either
    // side is left to nameProblem.
    if (comma == std::string::npos || given.find(',', comma + 1) != std::string::npos)
        throw UsageFault("--players takes two names separated by a comma");
    std::array<std::string, game::kPlayers> names{given.substr(0, comma), given.substr(comma + 1)};
    for (const std::string& name : names)
        if (auto problem = game::nameProblem(name); !problem.empty()) throw UsageFault("--players: " + problem);
    if (names[0] == names[1]) throw UsageFault("--players needs two different names");
    return names;
}

void printStatus(const game::GameRecord& record) {
    std::cout << statusText(record);
}

}  // namespace

int runGameBatch(const CommandLine& options) {
    lexicon::Lexicon lexicon{std::string(kDictionaryFile)};
    try {
        if (!options.newGameFile.empty()) {
            const std::string word = startWord(options.startWord, lexicon);
            const auto names = playerNames(options.players);
            game::GameRecord record(game::startPosition(word), names);
            // The word and the names are checked before this test, so their faults are reported
            // first; an existing file is never overwritten.
            if (stampOf(options.newGameFile)) throw RunTimeError(options.newGameFile + ": the file exists already");
            game::writeRecord(options.newGameFile, record);
            printStatus(record);
        } else {
            game::GameRecord record = game::readRecord(options.gameFile);
            if (options.all) {
                const auto& index = lexicon.index();
                const game::Grid& grid = record.current().grid();
                for (const game::Move& move : game::legalMoves(record.current(), index))
                    std::cout << cp1251::toUtf8(game::moveLine(grid, move)) << '\n';
            } else if (options.play) {
                // "-" passes the turn, which is refused once the game is over; any other text is
                // parsed as a move on the current position.
                if (*options.play == "-") {
                    if (record.current().isOver()) throw TurnFault("the game is over");
                    record.pass();
                } else {
                    game::CheckedMove checked = game::parseTurn(record.current(), *options.play);
                    if (!checked.move) throw TurnFault(checked.error);
                    record.play(*checked.move);
                }
                // A refused turn throws before this line, so the file is written only after a pass
                // or move that succeeded.
                game::writeRecord(options.gameFile, record);
                printStatus(record);
            } else if (options.undo) {
                if (!record.undo()) throw TurnFault("there is no turn to take back");
                game::writeRecord(options.gameFile, record);
                printStatus(record);
            } else {
                printStatus(record);
            }
        }
    } catch (const UsageFault& e) {
        std::cerr << "gridsolve: " << terminalText(e.what()) << '\n';
        return 2;
    } catch (const TurnFault& e) {
        // Only the paths that read a game file throw TurnFault, so the message is prefixed with
        // the file it concerns.
        std::cerr << terminalText(options.gameFile) << ": " << terminalText(e.what()) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << terminalText(e.what()) << '\n';
        return 1;
    }
    // Flushing first lets a failed write show in the stream state, which turns an otherwise
    // successful run into status 1.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
