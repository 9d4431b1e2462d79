/*
 * Works out which played words a later move could still read again, and keeps one cell mask per
 * such word for a path it could follow. Reader walks depth-first from each cell in turn, lets an
 * empty cell stand for any letter, and accepts a path only if it crosses an empty cell. findIn
 * builds the set from scratch; follow updates it after one move, reading again only the words
 * whose path holds the newly filled cell. The position forgets every word that drops out.
 */
#include "analysis/live_words.h"

#include <cstdint>
#include <string>

namespace analysis {

namespace {

class Reader {
public:
    Reader(const game::Grid& grid, std::string_view word) : grid_(grid), word_(word) {}

    bool readsFrom(int cell) { return step(cell, 0, 0, false); }
    std::uint32_t path() const { return path_; }

private:
    // Whether the word's letters from `at` on can be read starting on cell.
    bool step(int cell, std::size_t at, std::uint32_t used, bool emptySeen) {
        const char c = grid_.at(cell);
        const bool empty = game::isEmpty(c);
        if (!empty && c != word_[at]) return false;
        emptySeen = emptySeen || empty;
        used |= std::uint32_t{1} << cell;
        // path_ is written even when no empty cell was seen; readAgainPath reads it only after
        // readsFrom has returned true.
        if (at + 1 == word_.size()) {
            path_ = used;
            return emptySeen;
        }
        const auto& n = game::neighboursOf(cell);
        for (int k = 0; k < n.count; ++k) {
            const int next = n.cells[static_cast<std::size_t>(k)];
            if (!((used >> next) & 1U) && step(next, at + 1, used, emptySeen)) return true;
        }
        return false;
    }

    const game::Grid& grid_;
    std::string_view word_;
    std::uint32_t path_ = 0;  // the cells of the last path read to the end
};

}  // namespace

std::uint32_t readAgainPath(const game::Grid& grid, std::string_view word) {
    if (word.empty()) return 0;
    Reader reader(grid, word);
    // Start cells are tried from 0 up, and the first one that reads the word gives the path.
    for (int cell = 0; cell < game::kCells; ++cell)
        if (reader.readsFrom(cell)) return reader.path();
    return 0;
}

void LiveWords::add(const LiveWord& word) {
    words_.push_back(word);
    played_.add(word.number);
}

void LiveWords::findIn(game::Position& position, const lexicon::WordIndex& index) {
    words_.clear();
    played_.clear();
    const std::vector<std::string>& played = position.played();
    for (std::size_t at = 0; at < played.size(); ++at) {
        const std::uint32_t number = game::wordNumber(index, played[at]);
        // A word the index lacks, or a repeat of one already added, gets path 0 and is forgotten.
        const std::uint32_t path =
            number == game::kNoWord || played_.contains(number) ? 0 : readAgainPath(position.grid(), played[at]);
        if (path != 0)
            add({number, static_cast<std::uint32_t>(at), path});
        else
            position.forget(at);
    }
}

void LiveWords::follow(game::Position& position, const game::Move& move, const LiveWords& before) {
    words_.clear();
    played_.clear();
    const game::Grid& grid = position.grid();
    const std::vector<std::string>& played = position.played();
    // One whose path keeps clear of the new letter can still be read along that path.
    for (const LiveWord& word : before.words_) {
        // For example, with a path of cells 3, 4 and 8 and a move into cell 4, the word is
        // searched again from every cell; a move into cell 5 keeps the mask as it is.
        const std::uint32_t path = (word.path >> move.cell) & 1U ? readAgainPath(grid, played[word.at]) : word.path;
        if (path != 0)
            add({word.number, word.at, path});
        else
            position.forget(word.at);
    }
    // The move's word is the last played one, and its number comes from the move, not from the
    // index.
    const std::size_t newest = played.size() - 1;
    if (const std::uint32_t path = readAgainPath(grid, played[newest]); path != 0)
        add({move.word, static_cast<std::uint32_t>(newest), path});
    else
        position.forget(newest);
}

}  // namespace analysis
