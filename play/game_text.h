#pragma once
// A game's state in words, in UTF-8: the grid, the players with their scores, and whose
// turn it is or how the game ended. The batch prints it; the window shows the same facts.

#include <string>

#include "game/record.h"

// The five rows as the game file's #position has them, one a line; then each player's
// name and score, tab-separated; then "To move: NAME" or "Game over: NAME wins by N" or
// "Game over: a draw".
std::string statusText(const game::GameRecord& record);

// "To move: Анна", "Game over: Анна wins by 6", "Game over: a draw".
std::string turnText(const game::GameRecord& record);
