/*
 * Checks the fixed-capacity Word8 string, the SlotList whose slots count from one, and the cp1251
 * converter. Word8 cuts text at its capacity and keeps stale bytes past its length. SlotList
 * throws on slots outside it and clips a fill to its bounds. The converter round-trips bytes
 * through UTF-8, refuses bad input when strict, and compares letters without regard to case.
 */
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "platform/short_string.h"
#include "platform/slot_list.h"
#include "tests/support/test_text.h"

namespace {

TEST(ShortString, CutsAtCapacityAndKeepsTheTailBeyondItsLength) {
    Word8 word("ABCDEFGHIJ");
    EXPECT_EQ(word, "ABCDEFGH");
    word = "XY";
    EXPECT_EQ(word.length(), 2u);
    // Positions count from one. Assigning "XY" only moves the length to 2, so position 3 still
    // holds C, the third byte of the earlier value.
    EXPECT_EQ(word.at(3), 'C');  // still readable by position
    word.set(9, 'Q');            // past the capacity: dropped
    word.append('Z');
    EXPECT_EQ(word, "XYZ");
    // Position 0 and position 9 both lie outside 1..8 and read as a zero byte rather than failing.
    EXPECT_EQ(word.at(0), '\0');
    EXPECT_EQ(word.at(9), '\0');
    EXPECT_FALSE(Word8("AB") == Word8("ABC"));  // equality compares lengths too
}

TEST(SlotList, NumbersFromOneAndRefusesEverySlotOutside) {
    SlotList<Word8> list(3);
    // The range given by 0 and 5 reaches past both ends of slots 1 to 3; it is clipped to them,
    // not refused.
    list.fill(0, 5, Word8("11111"));  // clipped to the list
    EXPECT_EQ(list[1], "11111");
    EXPECT_EQ(list[3], "11111");
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_FALSE(list.contains(4));
}

TEST(Cp1251, RoundTripsEveryByteThroughUtf8) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98) continue;  // the one byte without a character
        std::string byte(1, static_cast<char>(b));
        // The byte value is streamed with any failure so the failing byte is named.
        EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(byte)), byte) << b;
    }
    // The converter's own cases spell the Windows-1251 side as bytes.
    EXPECT_EQ(cp1251::toUtf8("\xCA\xCE\xD2 \xB8\xA8"), "КОТ ёЁ");
    EXPECT_EQ(cp1251::fromUtf8("Пусто..."), "\xCF\xF3\xF1\xF2\xEE...");
}

TEST(Cp1251, StrictDecodingRejectsMalformedOrUnmappableText) {
    for (const char* bad : {"\xFF", "\xD0", "\xC0\x80", "\xE2\x82", "日本"}) EXPECT_FALSE(cp1251::fromUtf8Strict(bad)) << bad;
    EXPECT_EQ(cp1251::fromUtf8Strict("ёж"), "\xB8\xE6");
}

TEST(Cp1251, IgnoresCaseOfLatinAndCyrillicLetters) {
    EXPECT_TRUE(cp1251::equalIgnoringCase(win("Кот Ab"), win("кОТ aB")));
    EXPECT_TRUE(cp1251::equalIgnoringCase(win("Ё"), win("ё")));
    // Е and ё must stay distinct, so case folding may only pair each letter with its own capital.
    EXPECT_FALSE(cp1251::equalIgnoringCase(win("Е"), win("ё")));
}

}  // namespace
