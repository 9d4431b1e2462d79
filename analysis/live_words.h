#pragma once
// Whether a played word still matters: a later move could read it again only along a path
// of cells that hold its letters or are empty, one of them empty at least. A word no such
// path spells can never come back, so two positions that differ only in it play alike: the
// look-ahead has the position forget it (game::Position::forget), and they share a key.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "game/move.h"
#include "game/move_generator.h"
#include "game/position.h"
#include "lexicon/word_index.h"

namespace analysis {

// The cells of a path along which a later move could read the word again, as a mask; 0
// when there is none. A path that keeps clear of a cell filled later still serves then.
std::uint32_t readAgainPath(const game::Grid& grid, std::string_view word);

// A played word that could still be read again, and so still tells positions apart.
struct LiveWord {
    std::uint32_t number = 0;  // in the index
    std::uint32_t at = 0;      // its place among the position's played words
    std::uint32_t path = 0;    // the cells of a path it could be read along
};

// The played words of a position that could still be read again.
class LiveWords {
public:
    const std::vector<LiveWord>& words() const { return words_; }
    // The same words, as the generator skips them.
    const game::PlayedWords& played() const { return played_; }

    // The live words of the position; it forgets the others, and the words the index lacks
    // (never a move), and repeats of a word.
    void findIn(game::Position& position, const lexicon::WordIndex& index);
    // The live words after a move just played on the position, from those before it: a word
    // stays live unless the new letter filled its path and no other path is left, and the
    // move's own word is live if a path is left for it. The position forgets the others.
    void follow(game::Position& position, const game::Move& move, const LiveWords& before);

private:
    void add(const LiveWord& word);

    std::vector<LiveWord> words_;
    game::PlayedWords played_;
};

}  // namespace analysis
