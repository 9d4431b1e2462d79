#include "cli/game/game_batch.h"

#include <iostream>
#include <optional>
#include <random>

#include "cli/command_line.h"
#include "cli/game/command_faults.h"
#include "game/move_text.h"
#include "game/new_game.h"
#include "game/record_file.h"
#include "game/rules.h"
#include "lexicon/lexicon.h"
#include "platform/cp1251.h"
#include "play/game_text.h"
#include "play/rude_words.h"

namespace {

// A turn that is no move: the game file's name, then why.
std::runtime_error turnFault(const CommandLine& options, const Reason& why) {
    return std::runtime_error(options.gameFile + ": " + why.text());
}

// A new game's start word: five letters, given in either case, or one of the dictionary's,
// never a rude one.
std::string startWord(const std::string& given, lexicon::Lexicon& lexicon) {
    if (given == "random") {
        std::mt19937_64 random(std::random_device{}());
        auto word = game::randomStartWord(cleanWords(lexicon.index()), random);
        if (!word) throw RunTimeError(lexicon.fileName() + ": no word of five letters to start with");
        return *word;
    }
    auto word = game::startWordOf(given);
    if (!word) throw UsageFault("--start takes a word of five letters А to Я, or random, not '" + terminalText(given) + "'");
    return *word;
}

std::array<std::string, game::kPlayers> playerNames(const std::string& given) {
    if (given.empty()) return {"1", "2"};
    const std::size_t comma = given.find(',');
    if (comma == std::string::npos || given.find(',', comma + 1) != std::string::npos)
        throw UsageFault("--players takes two names separated by a comma");
    std::array<std::string, game::kPlayers> names{given.substr(0, comma), given.substr(comma + 1)};
    if (auto problem = game::namesProblem(names); !problem.empty())
        throw UsageFault(problem == game::kSameNames ? "--players needs two different names" : "--players: " + problem.text());
    return names;
}

// The rules --min-length and --passes give (the option table has checked their values).
game::Rules rulesOf(const CommandLine& options) {
    game::Rules rules;
    rules.minLength = options.minLength.value_or(rules.minLength);
    if (options.passes) rules.passes = *game::passesNamed(*options.passes);
    return rules;
}

// The file is created only where none stands, even should another program create one
// while this one makes the game.
void newGame(const CommandLine& options, lexicon::Lexicon& lexicon) {
    const std::string word = startWord(options.startWord, lexicon);
    const auto names = playerNames(options.players);
    game::GameRecord record(game::startPosition(word), names);
    record.setRules(rulesOf(options));
    const std::string exists = options.newGameFile + ": the file exists already";
    {
        game::HeldRecordFile held(options.newGameFile);
        if (held.exists()) throw RunTimeError(exists);
        try {
            held.save(record);
        } catch (const game::GameFileChanged&) {
            throw RunTimeError(exists);
        }
    }
    std::cout << statusText(record);
}

// A turn played or taken back holds the file from the reading to the saving, so that two
// commands at once each add their turn to the other's; a program that changed the file
// without waiting for it makes the save refuse (GameFileChanged), the file left as it is.
// The file is let go before the position is printed. The dictionary is read only for a
// pass under forced passes, where a move existing refuses it.
void changeGame(const CommandLine& options, lexicon::Lexicon& lexicon) {
    std::optional<game::HeldRecordFile> held(std::in_place, options.gameFile);
    game::GameRecord record = held->record([&]() -> const lexicon::WordIndex& { return lexicon.index(); });
    const game::Rules& rules = record.rules();
    if (options.play) {
        if (*options.play == "-") {
            if (record.current().isOver()) throw turnFault(options, Reason("the game is over"));
            if (rules.passes == game::Passes::Forced) {
                const game::RuledWords words(lexicon.index(), rules.minLength);
                if (auto problem = game::passProblem(record.current(), rules, words.index()); !problem.empty())
                    throw turnFault(options, problem);
            }
            record.pass();
        } else {
            game::CheckedMove checked = game::parseTurn(record.current(), *options.play, nullptr, rules);
            if (!checked.move) throw turnFault(options, checked.error);
            record.play(*checked.move);
        }
    } else if (!record.undo()) {
        throw turnFault(options, Reason("there is no turn to take back"));
    }
    held->save(record);
    held.reset();
    std::cout << statusText(record);
}

void onGame(const CommandLine& options, lexicon::Lexicon& lexicon) {
    if (options.play || options.undo) return changeGame(options, lexicon);
    game::GameRecord record =
        game::readRecord(options.gameFile, [&]() -> const lexicon::WordIndex& { return lexicon.index(); });
    if (options.all) {
        const game::Grid& grid = record.current().grid();
        const game::RuledWords words(lexicon.index(), record.rules().minLength);
        for (const game::Move& move : game::legalMoves(record.current(), words.index()))
            std::cout << cp1251::toUtf8(game::moveLine(grid, move)) << '\n';
        return;
    }
    std::cout << statusText(record);
}

}  // namespace

int runGameBatch(const CommandLine& options) {
    lexicon::Lexicon lexicon{std::string(lexicon::kDictionaryFile)};
    return runCommand([&] {
        if (!options.newGameFile.empty())
            newGame(options, lexicon);
        else
            onGame(options, lexicon);
    });
}
