#pragma once
// The letter that a typed character writes into the grid: a Cyrillic letter in either
// case gives itself, and a character typed on the Latin layout gives the letter that the
// Russian typewriter arrangement puts on the same key.

// The upper-case Windows-1251 letter for the character, or 0 when it writes nothing.
char letterForKey(unsigned char key);
