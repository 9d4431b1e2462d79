#pragma once
// Iterative deepening, the one loop every root search of the look-ahead runs, whether one
// look-ahead searches the root's moves or several share them out: depth 1, 2, ... until the
// values are exact, the depth bound is reached or the search is stopped.

#include <algorithm>

namespace analysis {

// How a depth of the deepening ended.
enum class DepthEnd { Stopped, Cut, Exact };

// The next depth of the deepening. The depth one short of the empty cells is left out: it
// costs as much as the depth that reaches the end, and its values, with the other player
// making the last move, order that search no better than the depth before it.
inline int nextDepth(int depth, int empty, int limit) {
    int next = depth + 1;
    if (next == empty - 1 && next > 2) ++next;
    return limit > 0 ? std::min(next, limit) : next;
}

// searchDepth(depth) searches one depth and says how it ended; stopped() whether the time or
// the caller has ended the search. Depth 1 needs no look-ahead and is never stopped.
template <class Stopped, class SearchDepth>
void deepen(int empty, int limit, Stopped&& stopped, SearchDepth&& searchDepth) {
    for (int depth = 1;; depth = nextDepth(depth, empty, limit)) {
        if (depth > 1 && stopped()) break;
        const DepthEnd done = searchDepth(depth);
        if (done != DepthEnd::Cut || (limit > 0 && depth >= limit)) break;
    }
}

}  // namespace analysis
