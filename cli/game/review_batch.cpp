#include "cli/game/review_batch.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/review.h"
#include "cli/command_line.h"
#include "game/move_text.h"
#include "game/house_rules.h"
#include "game/record_file.h"
#include "platform/cp1251.h"
#include "workers/review_turns.h"

namespace {

// The review's default time for each turn.
constexpr double kTurnSeconds = 1;

// The marked word and the cell of a move as --all prints them, tab-separated; "-" for none.
std::string moveFields(const game::Grid& grid, const std::optional<game::Move>& move) {
    if (!move) return "-\t-";
    return cp1251::toUtf8(game::markedWord(grid, *move)) + '\t' + game::cellText(move->where());
}

}  // namespace

analysis::Limits limitsOf(const CommandLine& options, double defaultSeconds) {
    analysis::Limits limits;
    if (options.depth > 0)
        limits.depth = options.depth;
    else if (!options.exact)
        limits.seconds = options.seconds.value_or(defaultSeconds);
    return limits;
}

int threadsOf(const CommandLine& options) { return options.threads > 0 ? options.threads : workers::cores(); }

void printReview(const CommandLine& options, const lexicon::WordIndex& index) {
    // Numbered by the index, so that a listed word is valued as one.
    const game::GameRecord record = game::readRecord(options.gameFile, &index);
    const std::vector<analysis::PlayedTurn> turns = analysis::playedTurns(record);
    std::vector<std::size_t> all(turns.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;

    // The turns end in any order; each line is printed once those before it are.
    std::vector<std::optional<analysis::TurnReview>> done(turns.size());
    std::size_t printed = 0;
    // Valued under the game's own rules: its words of the minimum length or more.
    const game::RuledWords words(index, record.rules().minLength);
    workers::Team team(words.index(), threadsOf(options));
    workers::reviewTurns(team, turns, all, limitsOf(options, kTurnSeconds), [&](const analysis::TurnReview& review) {
        done[review.turn] = review;
        for (; printed < done.size() && done[printed]; ++printed) {
            const analysis::TurnReview& r = *done[printed];
            const game::Grid& grid = turns[printed].before.grid();
            std::cout << printed + 1 << '\t' << record.names()[static_cast<std::size_t>(r.player)] << '\t'
                      << moveFields(grid, r.played) << '\t' << r.values.playedValue << '\t'
                      << moveFields(grid, r.values.best) << '\t' << r.values.bestValue << '\t' << r.loss << '\t'
                      << analysis::labelName(r.label) << '\t'
                      << (r.values.exact ? std::string("exact") : "depth " + std::to_string(r.values.depth)) << '\n';
        }
    });
    std::vector<analysis::TurnReview> reviews;
    for (const auto& review : done) reviews.push_back(*review);
    const auto players = analysis::summarize(reviews);
    std::cout << '\n';
    for (std::size_t p = 0; p < players.size(); ++p) {
        std::cout << record.names()[p] << '\t' << players[p].turns << '\t' << players[p].lost;
        for (int count : players[p].labels) std::cout << '\t' << count;
        std::cout << '\n';
    }
}
