/*
 * Puts moves in the order the look-ahead tries them. rootMoves folds the listed moves into
 * distinct game moves, records which one each listed move became, and orders them longest word
 * first; orderMoves sorts a ply's moves the same way with a counting sort, then pulls the table's
 * best move to the front.
 */
#include "analysis/move_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "game/grid.h"

namespace analysis {

RootMoves rootMoves(const std::vector<game::Move>& listed, bool ordering) {
    RootMoves roots;
    for (const game::Move& move : listed) {
        auto same = std::find_if(roots.unique.begin(), roots.unique.end(),
                                 [&](const game::Move& m) { return game::sameGameMove(m, move); });
        // With no earlier copy, same - begin equals unique.size(), which is the index the push
        // below gives the move: listed A, B, A2 (A2 the same game move as A) gives of = 0, 1, 0.
        roots.of.push_back(static_cast<std::size_t>(same - roots.unique.begin()));
        if (same == roots.unique.end()) roots.unique.push_back(move);
    }
    roots.order.resize(roots.unique.size());
    std::iota(roots.order.begin(), roots.order.end(), std::size_t{0});
    if (ordering)
        std::stable_sort(roots.order.begin(), roots.order.end(), [&](std::size_t a, std::size_t b) {
            return roots.unique[a].length() > roots.unique[b].length();
        });
    return roots;
}

void orderMoves(const std::vector<game::Move>& listed, const Table::Entry* entry, std::vector<game::Move>& tried) {
    // Longer words first, equal lengths in list order: a count of the moves of each length
    // gives each its place (a counting sort), with no comparisons and no buffer to allocate.
    std::array<std::uint32_t, game::kCells + 1> start{};
    const auto rank = [](const game::Move& move) { return static_cast<std::size_t>(game::kCells - move.length()); };
    for (const game::Move& move : listed) ++start[rank(move) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    tried.resize(listed.size());
    for (const game::Move& move : listed) tried[start[rank(move)]++] = move;
    if (entry == nullptr) return;
    auto best = std::find_if(tried.begin(), tried.end(), [&](const game::Move& m) { return entry->isBest(m); });
    if (best != tried.end()) std::rotate(tried.begin(), best, best + 1);
}

}  // namespace analysis
