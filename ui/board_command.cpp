/*
 * Around a command, hides the shown move, then reports a possible board change.
 */
#include "ui/board_command.h"

#include "state/state.h"

BoardCommand::BoardCommand(State& s) : s_(s) {
    if (s_.moves != nullptr) s_.moves->hideMove(s_);
}

BoardCommand::~BoardCommand() {
    if (s_.moves != nullptr) s_.moves->boardMayHaveChanged(s_);
}
