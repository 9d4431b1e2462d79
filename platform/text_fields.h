#pragma once
// The fields of a line of text, and whole numbers written in them: the command line, the
// game file and the turns a player types all read their numbers and fields the same way.

#include <charconv>
#include <optional>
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
