#pragma once
// Bounds of a word list held in memory, far above any real one (the game's noun lists have
// some 50 000 lines of about 10 bytes): past either, a load fails with a message naming the
// file and keeps nothing.

#include <cstddef>

struct WordFileBounds {
    std::size_t lines = 4'000'000;
    std::size_t bytes = std::size_t{128} << 20;
};
