#pragma once
#include <string_view>

struct State;

// octoseek's progress during a matching pass, called after each word: when the share of
// listLineNo in listLineTotal reaches a milestone percentage, the percentage (stretched
// by shownScale) is drawn at the progress position. progressText keeps what was shown,
// or "1" between milestones.
void showMatchingProgress(State& s, long double shownScale = 1.0L);
