#pragma once
// The marker strings the pattern lists hold in slots without a pattern.

#include <string_view>

inline constexpr std::string_view kEmptyPattern = "11111";     // PatternList: never written
inline constexpr std::string_view kEmptyDistinct = "22222";    // DistinctPatternList: never written
inline constexpr std::string_view kRepeatedPattern = "999";    // PatternList: a repeat of an earlier slot
inline constexpr std::string_view kDiscardedWalk = "88888888"; // a generated walk that is not kept

// The slots a search start resets: PatternList 1 to 3000, DistinctPatternList 1 to 1000.
inline constexpr int kPatternSlotsReset = 3000;
inline constexpr int kDistinctSlotsReset = 1000;

// The length of the words octoseek hunts, and of gridsolve's longest.
inline constexpr int kEightLetters = 8;
