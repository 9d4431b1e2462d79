#pragma once
// The game state's reset and the board file through which gridsolve hands a position
// over to octoseek.

#include <string>

struct State;

// Gives the board, lists, cursor and settings their defaults.
void newgame(State& s);
// Writes the board to the board file (gridsolve).
void reshet(State& s);
// Reads the board file into the board (octoseek).
void loadBoardFile(State& s);
// Reads a board file of another name the same way (the command line's --board).
void loadBoardFrom(State& s, const std::string& fileName);

// True for a cell that holds a letter: neither blank nor border.
constexpr bool holdsLetter(char c) { return c != ' ' && c != '+'; }
