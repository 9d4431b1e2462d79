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

// Every edit of a cell by the window's keys, clicks and moves goes through here, so that
// whatever follows the board (the move list, a game's record) has one place to watch.
void setBoardCell(State& s, int row, int col, char ch);

// True for a cell that holds a letter: neither blank nor border.
constexpr bool holdsLetter(char c) { return c != ' ' && c != '+'; }
