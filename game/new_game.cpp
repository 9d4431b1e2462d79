/*
 * Builds a new game's start and checks what a player gives for one. startPosition writes the word
 * into the middle row and records it as played. startWordOf turns a typed word into one byte per
 * letter, and randomStartWord draws a word from the index. namesProblem vets the two names before
 * a record is made.
 */
#include "game/new_game.h"

#include <algorithm>

#include "game/record_file.h"
#include "lexicon/lexicon.h"
#include "platform/cp1251.h"

namespace game {

Position startPosition(std::string_view word) {
    Grid grid;
    // With kSide 5, (5+1)/2 gives row 3.
    const int middle = (kSide + 1) / 2;
    // Letters past kSide are not written, yet the whole word is recorded as played.
    for (std::size_t i = 0; i < word.size() && i < static_cast<std::size_t>(kSide); ++i)
        grid.set(Cell{middle, static_cast<int>(i) + 1}, word[i]);
    return Position(grid, {std::string(word)});
}

std::optional<std::string> startWordOf(std::string_view utf8) {
    std::string word = cp1251::toUpper(cp1251::fromUtf8(utf8));
    // The size is checked after conversion to one byte per letter, so five Cyrillic letters (ten
    // UTF-8 bytes) pass.
    if (word.size() != static_cast<std::size_t>(kSide) || !std::all_of(word.begin(), word.end(), isLetter))
        return std::nullopt;
    return word;
}

std::optional<std::string> randomStartWord(const lexicon::WordIndex& index, std::mt19937_64& random) {
    const std::vector<std::string> words = lexicon::wordsOfLength(index, kSide);
    if (words.empty()) return std::nullopt;
    // The remainder is always below words.size(), and the same seed gives the same word.
    return words[static_cast<std::size_t>(random() % words.size())];
}

Reason namesProblem(const std::array<std::string, kPlayers>& names) {
    for (const std::string& name : names)
        if (Reason problem = nameProblem(name); !problem.empty()) return problem;
    // Compared byte for byte, and only after each name passed nameProblem.
    if (names[0] == names[1]) return Reason(std::string(kSameNames));
    return {};
}

}  // namespace game
