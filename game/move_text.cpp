#include "game/move_text.h"

namespace game {

std::string cellText(Cell cell) { return std::to_string(cell.row) + ',' + std::to_string(cell.col); }

std::string moveLine(const Move& move) {
    std::string line = move.word + '\t' + cellText(move.cell) + '\t';
    for (std::size_t i = 0; i < move.path.size(); ++i) {
        if (i > 0) line += ' ';
        line += cellText(move.path[i]);
    }
    return line;
}

}  // namespace game
