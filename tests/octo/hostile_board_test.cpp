#include <gtest/gtest.h>

#include "octo/generated_paths.h"
#include "octo/word_tracer.h"
#include "tests/octo/octo_fixtures.h"
#include "tests/support/test_state.h"

namespace {

// Boards a board file can bring in: no border at all, and bytes that are no letters
// (the tracer's own marks 0 and 1, '+' inside the playable area, 0xFF), on rows of
// any length.
void setHostileBoard(State& s, int variant) {
    for (int r = 1; r <= 7; ++r) {
        Row7& row = s.Board.row(r);
        row = std::string(7, win("А")[0]);
        for (int c = 1; c <= 7; ++c) {
            int mix = (r * 7 + c + variant) % 6;
            if (variant > 0 && mix == 0) row.set(static_cast<std::size_t>(c), '\0');
            if (variant > 0 && mix == 1) row.set(static_cast<std::size_t>(c), '\x01');
            if (variant > 0 && mix == 2) row.set(static_cast<std::size_t>(c), '\xFF');
            if (variant > 1 && mix == 3) row.set(static_cast<std::size_t>(c), '+');
        }
        if (variant > 2) row.setLength(static_cast<std::size_t>(r % 4));
    }
    s.Board.setCell(1, 4, ' ');  // an empty cell on the border row draws walks out there
    s.Board.setCell(4, 4, ' ');
}

TEST(HostileBoard, WalksStayInsideRowsAndColumnsOneToSeven) {
    for (int variant = 0; variant <= 3; ++variant) {
        auto form = makeOctoseek();
        State& s = form->state;
        setHostileBoard(s, variant);
        generateDirections(s);
        collectWalks(s);
        keepDistinctWalks(s);
        EXPECT_LE(s.generated.generatedCount, s.generated.collectedCount);
        int onBorder = 0;
        for (int i = 1; i <= s.generated.collectedCount; ++i) {
            std::string_view cells = s.generated.collectedList[i].cells.view();
            for (char digit : cells) {
                ASSERT_TRUE(digit >= '1' && digit <= '7') << variant;
            }
            onBorder += cells.find_first_of("17") != std::string_view::npos;
        }
        if (variant == 0) {
            EXPECT_GT(onBorder, 0);  // without a border the walks do reach rows and columns 1 and 7
        }
    }
}

TEST(HostileBoard, TracerTakesAnyBytesInBoardAndDictionary) {
    for (int variant = 0; variant <= 3; ++variant) {
        auto form = makeOctoseek();
        State& s = form->state;
        setHostileBoard(s, variant);
        s.Dictionary = {std::string("\x00\x01", 2), std::string("\x01\x00", 2) + win("А"), win("АА"),
                        "\xFF" + win("А") + "\xFF", std::string(40, win("А")[0]), "++", std::string(1, '\0')};
        minus8(s);
        for (int i = 0; i < s.Memo1->lineCount(); ++i) EXPECT_GE(s.Memo1->line(i).size(), 2u);
    }
}

}  // namespace
