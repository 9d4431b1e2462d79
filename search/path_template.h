#pragma once
struct State;

// Turns the path template in place into orientation s.sweep.orientation (1 to 8).
void krutim(State& s);
