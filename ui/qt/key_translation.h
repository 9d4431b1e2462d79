#pragma once
// Qt key events in the terms the form's handlers take: the virtual key code of the key
// that went down, and the Windows-1251 characters it typed.

#include <QKeyEvent>
#include <string>

// The virtual key code of the pressed key; 0 for a key that has none.
int virtualKeyOf(const QKeyEvent& event);

// The characters the key typed, as Windows-1251 bytes; those without a byte are left out.
std::string cp1251CharactersOf(const QKeyEvent& event);
