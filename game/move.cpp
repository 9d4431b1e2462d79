#include "game/move.h"

namespace game {

bool listedBefore(const Move& a, const Move& b) {
    if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
    if (a.word != b.word) return a.word < b.word;  // char_traits<char> compares bytes as unsigned
    return a.cell < b.cell;
}

}  // namespace game
