/*
 * Maps computer levels to the names the game file and command line use, and back.
 */
#include "game/seat.h"

#include <iterator>

namespace game {

namespace {

// The names follow the enum's order, so a level's value is its index here.
constexpr std::string_view kNames[] = {"beginner", "greedy", "strong"};

}  // namespace

std::optional<ComputerLevel> computerLevelNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<ComputerLevel>(i);
    return std::nullopt;
}

std::string_view nameOf(ComputerLevel level) { return kNames[static_cast<std::size_t>(level)]; }

}  // namespace game
