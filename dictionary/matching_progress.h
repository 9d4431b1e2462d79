#pragma once
#include <string_view>

struct State;

// Writes a progress text in the program's progress field, in its progress size, and
// leaves the canvas at size 18, the size the searches' other texts use.
void drawProgressText(State& s, std::string_view text);

// octoseek's progress during a matching pass, called after each word: when the share of
// listLineNo in listLineTotal reaches a milestone percentage, the percentage (stretched
// by shownScale) is drawn at the progress position. progressText keeps what was shown,
// or "1" between milestones.
void showMatchingProgress(State& s, long double shownScale = 1.0L);
