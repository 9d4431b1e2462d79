#include "dictionary/matching_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "state/state.h"

namespace {

constexpr std::array<long double, 7> kMilestones = {15, 30, 45, 60, 75, 90, 100};

}  // namespace

void showMatchingProgress(State& s, long double shownScale) {
    s.progressText.assign(1, '1');  // between milestones
    if (s.listLineTotal <= 0) return;  // the eight-letter file was never counted
    // In extended precision, as the window's run time computes it: a percentage that is
    // whole on paper stays whole, where a double may land just below it.
    const long double percent = static_cast<long double>(s.listLineNo) / s.listLineTotal * 100.0L;
    const long double milestone = std::trunc(percent + 1.0L);
    if (std::find(kMilestones.begin(), kMilestones.end(), milestone) == kMilestones.end()) return;
    // At a milestone the percentage is at most 100, so the shown number is small.
    s.progressText = std::to_string(static_cast<long long>(std::trunc(percent * shownScale)) + 1);
    s.view->showProgress(s, s.progressText + "%  ");
}

