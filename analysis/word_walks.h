#pragma once
// The words the look-ahead finds moves with, and the walk that finds the moves a new
// letter adds: the moves whose path passes its cell.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "game/move_generator.h"
#include "lexicon/word_index.h"

namespace analysis {

struct Words {
    // The words' beginnings read backwards are indexed unless their text would pass
    // largestBeginnings bytes.
    Words(const lexicon::WordIndex& wordIndex, std::size_t largestBeginnings);

    const lexicon::WordIndex& index;
    // For the walks from a letter (lexicon/reversed_beginnings.h); none for a list too large.
    std::optional<lexicon::WordIndex> backward;
    // Per node of the index: the most letters a word adds after it, so that walks which
    // cannot beat a bar are left out.
    std::vector<std::uint8_t> mostAfter;
};

namespace detail {

// The generator in every empty cell, keeping the moves whose path passes the letter: the
// walks from the letter for a list too large to index its beginnings backwards. A move whose
// first path misses the letter is left out; the parent's moves have it.
template <class Visitor>
struct Passing {
    Visitor& visit;
    int through;

    bool goesOn(const game::Path& path, int, lexicon::WordIndex::Node node) const {
        if constexpr (requires { visit.goesOn(path.size() + 1, node); }) return visit.goesOn(path.size() + 1, node);
        return true;
    }
    void operator()(const game::Move& move) {
        if (move.path.contains(through)) visit(move);
    }
};

}  // namespace detail

// Calls visit(const Move&) for the moves whose path passes the letter in cell `through`
// (see game::forEachMoveThroughLetter), by the walks from that letter, or by the generator
// when the words' beginnings are not indexed backwards.
template <class Visitor>
void forEachMoveThrough(const game::Grid& grid, int through, const Words& words, const game::PlayedWords& played,
                        Visitor&& visit) {
    if (words.backward) {
        game::forEachMoveThroughLetter(grid, through, words.index, *words.backward, played, visit);
        return;
    }
    detail::Passing<std::remove_reference_t<Visitor>> passing{visit, through};
    for (int cell = 0; cell < game::kCells; ++cell)
        if (game::isEmpty(grid.at(cell))) game::forEachMoveAt(grid, cell, words.index, played, passing);
}

}  // namespace analysis
