/*
 * Holds the game state and keeps its key up to date by XOR instead of recomputing it. play and
 * pass first push a Taken entry with the key and the passes before the turn, then change the grid,
 * the words, the scores, the player to move and the key. unplay pops that entry to restore what it
 * cannot read off the position. The key is the XOR of a part for each lettered cell, one for each
 * word not forgotten, and constants for the second player to move and for a pass just made.
 * wordNumber and playedIn map words to the index's node numbers.
 */
#include "game/position.h"

#include <algorithm>

#include "game/move_text.h"

namespace game {

namespace {

// The key's parts (Zobrist): a well-mixed number for each letter in each cell, each played
// word, the second player to move and a pass just made.
constexpr std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t cellKey(int cell, char letter) {
    // The cell goes in the high bits and the letter byte in the low eight, so each (cell, letter)
    // pair gives mix a distinct input.
    return mix((static_cast<std::uint64_t>(cell) << 8) | static_cast<unsigned char>(letter));
}

std::uint64_t wordKey(std::string_view word) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    // Each byte is folded in by XOR and then a multiply, so the order of the letters changes h.
    for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return mix(h ^ 0x5555);
}

constexpr std::uint64_t kSecondToMove = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kAfterPass = 0xD1B54A32D192ED03ULL;

}  // namespace

Position::Position(const Grid& grid, std::vector<std::string> played) : grid_(grid), played_(std::move(played)) {
    for (int i = 0; i < kCells; ++i)
        if (!isEmpty(grid_.at(i))) key_ ^= cellKey(i, grid_.at(i));
    for (const std::string& word : played_) key_ ^= wordKey(word);
}

bool Position::isPlayed(std::string_view word) const {
    return std::find(played_.begin(), played_.end(), word) != played_.end();
}

void Position::play(const Move& move) {
    // Saved before anything changes, so unplay can restore the key and the passes exactly.
    taken_.push_back({key_, move.cell, passes_});
    // The word is read before the letter is set, because wordOf expects the new letter's cell to
    // be blank still.
    played_.push_back(wordOf(grid_, move));
    grid_.set(move.cell, move.letter);
    // The score gained is the path's length: a five-cell path adds 5.
    scores_[static_cast<std::size_t>(toMove_)] += move.length();
    toMove_ = 1 - toMove_;
    key_ ^= cellKey(move.cell, move.letter) ^ wordKey(played_.back()) ^ kSecondToMove;
    // The after-pass part is in the key only while passes_ > 0, so a move after a pass takes it
    // out.
    if (passes_ > 0) key_ ^= kAfterPass;
    passes_ = 0;
}

void Position::pass() {
    taken_.push_back({key_, -1, passes_});
    toMove_ = 1 - toMove_;
    key_ ^= kSecondToMove;
    // Only the first pass in a row adds this part. A second pass leaves it in place and brings
    // passes_ to 2, which ends the game.
    if (passes_ == 0) key_ ^= kAfterPass;
    ++passes_;
}

void Position::unplay() {
    const Taken taken = taken_.back();
    taken_.pop_back();
    // Flipped first, so toMove_ again names the player who made the turn, whose score is then
    // reduced.
    toMove_ = 1 - toMove_;
    if (taken.cell >= 0) {
        grid_.set(taken.cell, ' ');
        // wordOf pushes one letter per path cell, so the word's size equals the length that play
        // added.
        scores_[static_cast<std::size_t>(toMove_)] -= static_cast<int>(played_.back().size());
        played_.pop_back();
    }
    passes_ = taken.passesBefore;
    // Restoring the saved key also undoes any forget calls made since this turn.
    key_ = taken.keyBefore;
}

// A second XOR would bring the word back into the key, so a word must be forgotten at most once
// before unplay.
void Position::forget(std::size_t word) { key_ ^= wordKey(played_[word]); }

std::uint32_t wordNumber(const lexicon::WordIndex& index, std::string_view word) {
    lexicon::WordIndex::Node node = lexicon::WordIndex::kRoot;
    for (char c : word) {
        // Any byte outside А to Я means the word cannot be in the index.
        if (!isLetter(c)) return kNoWord;
        auto next = index.child(node, lexicon::letterNumber(c));
        if (!next) return kNoWord;
        node = *next;
    }
    // The node where the word ends is its number. A prefix that ends no word gives kNoWord.
    return index.endsWord(node) ? node : kNoWord;
}

PlayedWords playedIn(const Position& position, const lexicon::WordIndex& index) {
    PlayedWords played;
    for (const std::string& word : position.played()) played.add(wordNumber(index, word));
    return played;
}

}  // namespace game
