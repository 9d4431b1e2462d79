/*
 * Fills sentence patterns: each %1 to %9 that has a value is replaced, and everything else is
 * copied byte for byte.
 */
#include "platform/reason.h"

std::string Reason::text() const { return fillPattern(pattern_, values_); }

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With the single value "x", "%1 or %2" gives "x or %2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
