#pragma once
// A key or click other than Enter, as gridsolve's list of every move sees it: the move
// shown leaves the grid before the command, and afterwards the list learns whether the
// board changed.

struct State;

class BoardCommand {
public:
    explicit BoardCommand(State& s);
    ~BoardCommand();
    BoardCommand(const BoardCommand&) = delete;
    BoardCommand& operator=(const BoardCommand&) = delete;

private:
    State& s_;
};
