#pragma once
// Who plays a side of a game: a person, or the computer at one of its levels. The game file
// keeps it, so that a game goes on against the computer wherever it is opened.

#include <optional>
#include <string_view>

namespace game {

enum class ComputerLevel { Beginner, Greedy, Strong };
// Nothing for a person.
using Seat = std::optional<ComputerLevel>;

// The names the game file and the command line use: beginner, greedy, strong.
std::optional<ComputerLevel> computerLevelNamed(std::string_view name);
std::string_view nameOf(ComputerLevel level);

}  // namespace game
