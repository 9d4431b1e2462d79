#pragma once
// How a game begins: a five-letter start word in the middle row of an empty grid, played
// already, and two players with different names.

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "game/position.h"
#include "lexicon/word_index.h"
#include "platform/reason.h"

namespace game {

// A new game: the five-letter word (Windows-1251) in the middle row of an empty grid.
Position startPosition(std::string_view word);

// The start word a player gives (UTF-8, either case) in Windows-1251 upper case; nothing
// unless it is five letters А to Я.
std::optional<std::string> startWordOf(std::string_view utf8);

// A five-letter word of the index, picked by the random source (Windows-1251); nothing when
// the index has none. A seeded source repeats its picks.
std::optional<std::string> randomStartWord(const lexicon::WordIndex& index, std::mt19937_64& random);

// What keeps two names from naming a game's players: a name the game file cannot hold
// (nameProblem's reason), or the same name twice (kSameNames). Empty when nothing does.
inline constexpr std::string_view kSameNames = "the two players need different names";
Reason namesProblem(const std::array<std::string, kPlayers>& names);

}  // namespace game
