#include "analysis/last_ply.h"

#include <algorithm>
#include <array>

namespace analysis {

namespace {

// The two longest moves through a cell with different words, above a bar.
struct TwoLongest {
    const Words& words;
    std::array<int, 2> length;
    std::array<std::uint32_t, 2> word;

    bool goesOn(int letters, lexicon::WordIndex::Node node) const {
        return letters + words.mostAfter[node] > length[1];
    }
    void operator()(const game::Move& move) {
        const int len = move.length();
        if (len <= length[1]) return;
        if (move.word == word[0]) {
            length[0] = std::max(length[0], len);
        } else if (len > length[0]) {
            length[1] = length[0];
            word[1] = word[0];
            length[0] = len;
            word[0] = move.word;
        } else {
            length[1] = len;
            word[1] = move.word;
        }
    }
};

// The longest move above a bar: only its length counts, and a walk that cannot beat the
// longest word found so far is left out.
struct Longest {
    const Words& words;
    int longest;  // the bar, then the longest word above it
    int enough;   // a word this long settles the search
    bool found = false;

    // Asked by the generator, and by the walks from a letter.
    bool goesOn(const game::Path& path, int, lexicon::WordIndex::Node node) const {
        return goesOn(path.size() + 1, node);
    }
    bool goesOn(int letters, lexicon::WordIndex::Node node) const {
        return longest < enough && letters + words.mostAfter[node] > longest;
    }
    void operator()(const game::Move& move) {
        if (move.length() <= longest) return;
        longest = move.length();
        found = true;
    }
};

// The new letter's two longest moves, if the parent's other moves with that letter in that
// cell found them already.
const NewLongest* knownNewLongest(const game::Grid& grid, const Ply& parent, const Ply& here) {
    const char letter = grid.at(here.last.cell);
    for (const NewLongest& entry : parent.newLongest)
        if (entry.cell == here.last.cell && entry.letter == letter) return &entry;
    return nullptr;
}

// Finds the new letter's two longest moves, and keeps them in the parent for its other
// moves with that letter in that cell.
const NewLongest& newLongest(const Words& words, const game::Grid& grid, Ply& parent, const Ply& here) {
    const Step& last = here.last;
    const char letter = grid.at(last.cell);
    // Below the second longest word of the parent's moves in other cells, a new move never
    // decides: whatever word was played, a move at least that long stands.
    int first = 0, second = 0;
    std::uint32_t firstWord = game::kNoWord;
    for (const game::Move& move : parent.listed) {
        if (move.cell == last.cell) continue;
        if (move.length() > first) {
            if (move.word != firstWord) second = first;
            first = move.length();
            firstWord = move.word;
        } else if (move.length() > second && move.word != firstWord) {
            second = move.length();
        }
    }
    TwoLongest two{words, {second, second}, {game::kNoWord, game::kNoWord}};
    forEachMoveThrough(grid, last.cell, words, parent.live.played(), two);
    NewLongest entry{last.cell, letter, {0, 0}, {two.word[0], two.word[1]}};
    for (int k = 0; k < 2; ++k) entry.length[k] = two.word[k] == game::kNoWord ? 0 : two.length[k];
    parent.newLongest.push_back(entry);
    return parent.newLongest.back();
}

// The answer when no move beats alpha: none at all ends the game, and so does a move into
// the last empty cell.
Result noneAbove(const Words& words, const game::Grid& grid, const Ply& here, int alpha, bool lastEmpty) {
    // Whether the game ends here decides if the line is complete, so look for any move.
    if (alpha >= 2) {
        Longest any{words, 1, 2};
        game::forEachMove(grid, words.index, here.live.played(), any);
        if (any.found) return {alpha, lastEmpty};
    }
    return {0, true};  // no move at all: the game ends here
}

}  // namespace

Result longestMove(const Words& words, const game::Grid& grid, Ply& parent, const Ply& here, int alpha, int beta) {
    const bool lastEmpty = grid.emptyCount() == 1;
    // The parent's moves in other cells stand, but for its word; the longest of the new
    // letter's moves is shared by every word the parent could make with it.
    const Step& last = here.last;
    int kept = 0;
    for (const game::Move& move : parent.listed)
        if (move.cell != last.cell && move.word != last.word) kept = std::max(kept, move.length());
    if (kept > 0 && kept >= beta) return {kept, lastEmpty};
    if (const NewLongest* added = knownNewLongest(grid, parent, here); added != nullptr || beta - alpha > 1) {
        if (added == nullptr) added = &newLongest(words, grid, parent, here);
        const int longest = std::max(kept, added->word[0] != last.word ? added->length[0] : added->length[1]);
        if (longest == 0) return {0, true};  // no move at all: the game ends here
        return {longest, lastEmpty};
    }
    // A narrow window only asks whether a new move beats the bar: a walk with that bar
    // ends sooner than one that finds the longest moves. Every move scores at least 2, so
    // below that any move found will do; a window closing below 2 still needs one found,
    // to tell a move from none.
    const int bar = std::max({alpha, 1, kept});
    Longest longest{words, bar, std::max(beta, bar + 1)};
    forEachMoveThrough(grid, last.cell, words, here.live.played(), longest);
    if (longest.found) return {longest.longest, lastEmpty};
    if (kept > 0 && kept > alpha) return {kept, lastEmpty};
    // No move beats alpha: an upper bound, which holds at any depth when this move fills
    // the last empty cell.
    if (kept > 0) return {alpha, lastEmpty};
    return noneAbove(words, grid, here, alpha, lastEmpty);
}

}  // namespace analysis
