#pragma once
// The fields of a line of text, and whole numbers written in them: the command line, the
// game file and the turns a player types all read their numbers and fields the same way.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of the text between separators, empty ones included: "a,,b" gives "a", "" and
// "b", and an empty text one empty field.
std::vector<std::string_view> splitFields(std::string_view text, char separator);

// A whole number written in decimal digits alone (no sign, no blank), from low to high.
template <class Number>
std::optional<Number> parseWhole(std::string_view digits, Number low, Number high) {
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    Number value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < low || value > high) return std::nullopt;
    return value;
}

// Text from outside (a line of a file, a turn as typed) as a message shows it: UTF-8
// characters as they are, but control characters and bytes that are no part of a UTF-8
// character written as \xHH, so that nothing shown is cut short by a NUL or taken by a
// terminal as a command; past `longest` characters, cut and ended by "…".
std::string shownText(std::string_view text, std::size_t longest = std::string_view::npos);
