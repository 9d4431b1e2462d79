#pragma once
// Text for the terminal: control characters, which a hostile word or file name could carry,
// become '?', so that nothing printed is a command to the terminal.

#include <string>
#include <string_view>

std::string terminalText(std::string_view utf8);
// The same for a line in Windows-1251, given back in UTF-8.
std::string terminalLine(std::string_view cp1251Line);
