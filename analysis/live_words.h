#pragma once
// Whether a played word still matters: a later move could read it again only along a path
// of cells that hold its letters or are empty, one of them empty at least. A word no such
// path spells can never come back, so two positions that differ only in it play alike.

#include <cstdint>
#include <string_view>

#include "game/grid.h"

namespace analysis {

// The cells of a path along which a later move could read the word again, as a mask; 0
// when there is none. A path that keeps clear of a cell filled later still serves then.
std::uint32_t readAgainPath(const game::Grid& grid, std::string_view word);

}  // namespace analysis
