#pragma once
// Counters of lines read from a file, which a hostile file could make overflow: they
// stop at their type's largest value instead.

#include <limits>

template <class Integer>
constexpr void saturatingIncrement(Integer& n) {
    if (n < std::numeric_limits<Integer>::max()) ++n;
}
