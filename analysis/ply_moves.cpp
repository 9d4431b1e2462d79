#include "analysis/ply_moves.h"

#include <algorithm>

namespace analysis {

namespace {

// Starts a ply's lists afresh, with nothing yet found for the ply below.
void clearLists(Ply& here) {
    here.newLongest.clear();
    here.newMoves.clear();
    here.newMovesFound.clear();
    here.listed.clear();
}

// Adds a move unless it repeats a game move listed already: copies of one game move come
// from the same cell, one after the other.
void keep(std::vector<game::Move>& listed, const game::Move& move) {
    for (auto it = listed.rbegin(); it != listed.rend() && it->cell == move.cell; ++it)
        if (game::sameGameMove(*it, move)) return;
    listed.push_back(move);
}

// The moves through the cell of the move that led here that its letter adds, whichever word
// it made: found once for the parent's moves with that letter in that cell, and kept there.
NewMoves newMoves(const Words& words, const game::Grid& grid, Ply& parent, const Ply& here,
                  std::vector<game::Move>& walked) {
    const Step& last = here.last;
    const char letter = grid.at(last.cell);
    for (const NewMoves& known : parent.newMoves)
        if (known.cell == last.cell && known.letter == letter) return known;
    std::vector<game::Move>& found = parent.newMovesFound;
    const std::size_t begin = found.size();
    // Found with the parent's played words: a word this ply's position adds is the one the
    // move made, which the caller leaves out; one it drops can no longer be read anyway.
    // The walk meets them in no order: put them cell after cell, each game move once.
    walked.clear();
    forEachMoveThrough(grid, last.cell, words, parent.live.played(),
                       [&walked](const game::Move& move) { walked.push_back(move); });
    std::stable_sort(walked.begin(), walked.end(),
                     [](const game::Move& a, const game::Move& b) { return a.cell < b.cell; });
    for (const game::Move& move : walked) {
        bool seen = false;
        for (std::size_t i = found.size(); i > begin && found[i - 1].cell == move.cell && !seen; --i)
            seen = game::sameGameMove(found[i - 1], move);
        if (!seen) found.push_back(move);
    }
    parent.newMoves.push_back({last.cell, letter, begin, found.size()});
    return parent.newMoves.back();
}

}  // namespace

void listMoves(const Words& words, const game::Grid& grid, Ply& here) {
    clearLists(here);
    game::forEachMove(grid, words.index, here.live.played(), [&here](const game::Move& move) { keep(here.listed, move); });
}

void listMovesFromParent(const Words& words, const game::Grid& grid, Ply& parent, Ply& here,
                         std::vector<game::Move>& walked) {
    clearLists(here);
    const Step& last = here.last;
    const NewMoves added = newMoves(words, grid, parent, here, walked);
    const std::vector<game::Move>& found = parent.newMovesFound;
    std::vector<game::Move>& listed = here.listed;
    auto from = parent.listed.begin();
    std::size_t add = added.begin;
    for (int cell = 0; cell < game::kCells; ++cell) {
        if (!game::isEmpty(grid.at(cell))) continue;
        while (from != parent.listed.end() && from->cell < cell) ++from;
        for (; from != parent.listed.end() && from->cell == cell; ++from)
            if (from->word != last.word) listed.push_back(*from);
        for (; add < added.end && found[add].cell == cell; ++add)
            if (found[add].word != last.word) keep(listed, found[add]);
    }
}

}  // namespace analysis
