#pragma once
// The fixed catalogues of path shapes. Each function writes shape s.sweep.shapeIndex, in its
// base orientation, into template rows 2 to 6; an index outside its catalogue writes
// nothing. The last shape of some catalogues also marks "*" at (1, 1) on the canvas.

struct State;

void tver4(State& s);  // length 2, 2 shapes
void tver3(State& s);  // length 3, 4 shapes
void tver2(State& s);  // length 4, 7 shapes
void tut5(State& s);   // length 5, 9 shapes
void tut6(State& s);   // length 6, 50 shapes
void tut7(State& s);   // length 7, 91 shapes
void tut8_1(State& s);  // length 8: gridsolve shapes 1 to 227, octoseek shapes 1 to 255
void tut8_2(State& s);  // length 8: octoseek shapes 256 to 475

// octoseek's eight-cell catalogue is split over tut8_1 and tut8_2 at this shape.
inline constexpr int kFirstShapeOfSecondHalf = 256;
