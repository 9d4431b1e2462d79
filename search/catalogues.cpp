#include "search/catalogues.h"
#include "board/state.h"

// Not built yet.
void tver4(State&) {}
void tver3(State&) {}
void tver2(State&) {}
void tut5(State&) {}
void tut6(State&) {}
void tut7(State&) {}
void tut8_1(State&) {}
void tut8_2(State&) {}
