// Fields and whole numbers as the command line, the game file and typed turns read them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_fields.h"

namespace {

TEST(TextFields, SplitKeepsEmptyFieldsAtEitherEndAndBetween) {
    const struct {
        std::string text;
        std::vector<std::string_view> fields;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {",a,,b,", {"", "a", "", "b", ""}},
    };
    // An empty text still yields one empty field, and n separators give n+1 fields: ",a,,b," has
    // four commas and five fields.
    for (const auto& c : cases) EXPECT_EQ(splitFields(c.text, ','), c.fields) << c.text;
}

TEST(TextFields, AWholeNumberIsDigitsAloneWithinItsBounds) {
    const struct {
        std::string text;
        std::optional<int> number;
    } cases[] = {
        {"1", 1},  {"25", 25}, {"007", 7},        {"0", std::nullopt},   {"26", std::nullopt}, {"", std::nullopt},
        {"-1", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // With bounds 1 to 25, 0 and 26 fall outside and give nullopt. Leading zeros are accepted, so
    // 007 gives 7, but a sign, a space, a point or a value too big for int is refused.
    for (const auto& c : cases) EXPECT_EQ(parseWhole(c.text, 1, 25), c.number) << c.text;
    // The template argument widens the result type, and the largest unsigned long long parses when
    // the bound is that same maximum.
    EXPECT_EQ(parseWhole<unsigned long long>("18446744073709551615", 0, ~0ULL), ~0ULL);
}

}  // namespace
