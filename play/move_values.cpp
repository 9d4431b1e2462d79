#include "play/move_values.h"

std::vector<ListedValue> valuesOfListed(const std::vector<game::Move>& listed,
                                        const std::vector<analysis::MoveValue>& ranked) {
    std::vector<ListedValue> rows(listed.size());
    // The ranking runs best first, so the first of its moves found in the list is the best listed.
    std::optional<std::size_t> bestRanked;
    for (std::size_t row = 0; row < listed.size(); ++row) {
        for (std::size_t r = 0; r < ranked.size(); ++r) {
            if (!game::sameGameMove(listed[row], ranked[r].move)) continue;
            rows[row].value = ranked[r].value;
            if (!bestRanked || r < *bestRanked) bestRanked = r;
            break;
        }
    }
    if (bestRanked)
        for (std::size_t row = 0; row < listed.size(); ++row)
            rows[row].best = game::sameGameMove(listed[row], ranked[*bestRanked].move);
    return rows;
}
