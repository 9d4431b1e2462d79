/*
 * Collects every move the generator reports and puts it in listing order, comparing the marked
 * words made from the grid, since a move holds numbers, not text.
 */
#include "game/move_list.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "game/move_text.h"

namespace game {

std::vector<Move> findMoves(const Grid& grid, const lexicon::WordIndex& index, const PlayedWords& played) {
    std::vector<Move> moves;
    forEachMove(grid, index, played, [&](const Move& move) { moves.push_back(move); });
    sortForListing(grid, moves);
    return moves;
}

void sortForListing(const Grid& grid, std::vector<Move>& moves) {
    // The marked words are made once, not at every comparison.
    std::vector<std::string> marked;
    marked.reserve(moves.size());
    for (const Move& move : moves) marked.push_back(markedWord(grid, move));
    std::vector<std::size_t> order(moves.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort moves indices, not moves, so marked[i] stays with moves[i] throughout; the last tie
    // falls to the lower cell number, that is the earlier row, then column.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (marked[a].size() != marked[b].size()) return marked[a].size() > marked[b].size();
        if (marked[a] != marked[b]) return marked[a] < marked[b];  // char_traits<char> compares bytes as unsigned
        return moves[a].cell < moves[b].cell;
    });
    std::vector<Move> sorted;
    sorted.reserve(moves.size());
    // Rebuilding the vector from the order applies the permutation in one pass.
    for (std::size_t i : order) sorted.push_back(moves[i]);
    moves = std::move(sorted);
}

}  // namespace game
