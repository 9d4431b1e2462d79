/*
 * Builds the positions and games that the look-ahead benchmarks start from. gameIndexOf reads a
 * folder's dictionary file and builds its word index at most once per folder name, keeping it for
 * the rest of the process. benchPosition and longestWordGame take that index and play moves from a
 * start chosen by startOf: either the crowded board taken from a freshly reset gridsolve form, or
 * the opening position of a start word converted from UTF-8 to cp1251. Game starts always play
 * longestOf's pick; the crowded start plays the first listed move.
 */
#include "bench/game_positions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "apps/gridsolve/settings.h"
#include "dictionary/word_files.h"
#include "game/new_game.h"
#include "game/rules.h"
#include "platform/cp1251.h"
#include "play/form_grid.h"
#include "state/board.h"
#include "state/state.h"
#include "ui/form.h"
#include "ui/headless_form.h"

const lexicon::WordIndex& gameIndexOf(const WordFolder& words) {
    // This is a function-local static, so the map is filled on first use. It is keyed by folder
    // name only, so two folders with the same name share the first one's index.
    static std::map<std::string, lexicon::WordIndex> built;
    auto it = built.find(words.name);
    if (it == built.end()) {
        std::ifstream file(words.path / kDictionaryFile, std::ios::binary);
        const std::string lines(std::istreambuf_iterator<char>(file), {});
        // std::map nodes never move, so references returned for earlier folders stay valid as more
        // folders are added.
        it = built.emplace(words.name, lexicon::WordIndex::build(lines)).first;
    }
    return it->second;
}

std::string nameOf(Start start) { return start == Start::Crowded ? "crowded" : "game"; }

namespace {

game::Position startOf(Start start, const std::string& startWord) {
    if (start == Start::Game) return game::startPosition(cp1251::fromUtf8(startWord));
    HeadlessForm form(gridsolveSettings());
    newgame(form.state);
    setBenchBoard(form.state, BenchBoard::Crowded);
    // The crowded start is the form's playable grid wrapped as a position, with its second
    // argument empty.
    return game::Position(playableGrid(form.state.Board), {});
}

const game::Move& longestOf(const std::vector<game::Move>& moves) {
    // The comparison is strict, so among moves of equal length the first one listed wins. Callers
    // pass only non-empty lists, because max_element's end iterator must not be dereferenced.
    return *std::max_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.length() < b.length(); });
}

}  // namespace

game::Position benchPosition(const lexicon::WordIndex& index, int empty, Start start, const std::string& startWord) {
    game::Position position = startOf(start, startWord);
    // The loop stops once the empty count is at or below `empty`, or when no legal move is left.
    // In the second case the returned position has more empty cells than asked for.
    while (position.grid().emptyCount() > empty) {
        const auto moves = game::legalMoves(position, index);
        if (moves.empty()) break;
        position.play(start == Start::Game ? longestOf(moves) : moves.front());
    }
    return position;
}

game::GameRecord longestWordGame(const lexicon::WordIndex& index, const std::string& startWord) {
    game::GameRecord record(startOf(Start::Game, startWord));
    // The loop ends only when the position reports itself over; a side with no move passes and the
    // other side plays on.
    while (!record.current().isOver()) {
        const std::vector<game::Move> moves = game::legalMoves(record.current(), index);
        if (moves.empty())
            record.pass();
        else
            record.play(longestOf(moves));
    }
    return record;
}
