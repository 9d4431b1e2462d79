#include "dictionary/generated_matching.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "board/state.h"
#include "dictionary/matching.h"
#include "dictionary/prefilter.h"
#include "platform/cp1251.h"

namespace {

constexpr int kWordLength = 8;
constexpr int kFontSize = 18;
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// A pattern packed for the quick test: its eight bytes, and the high bit set in every
// byte that differs from any word whatever it holds (past the pattern's end). A
// discarded walk has all eight set and so never passes.
struct PackedPattern {
    std::uint64_t bytes = 0;
    std::uint64_t alwaysDifferent = kHighBits;
};

std::uint64_t packBytes(std::string_view text) {
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < text.size() && i < 8; ++i)
        packed |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
    return packed;
}

PackedPattern pack(const Word8& slot) {
    PackedPattern packed;
    if (slot == kDiscardedWalk) return packed;
    packed.bytes = packBytes(slot.view());
    for (std::size_t i = 0; i < slot.length(); ++i) packed.alwaysDifferent &= ~(std::uint64_t{0x80} << (8 * i));
    return packed;
}

// matchWord accepts only a single differing position, so a slot that differs from the
// word in any other number of positions is passed over without calling it.
bool differsInOnePosition(std::uint64_t word, const PackedPattern& pattern) {
    std::uint64_t x = word ^ pattern.bytes;
    std::uint64_t nonZeroBytes = (((x & kLowSevenBits) + kLowSevenBits) | x) & kHighBits;
    return std::popcount(nonZeroBytes | pattern.alwaysDifferent) == 1;
}

void recordHit(State& s, std::string_view word, int position) {
    Word8 marked(word);
    marked.set(static_cast<std::size_t>(position), cp1251::toLower(word[static_cast<std::size_t>(position) - 1]));
    ++s.foundCount;
    // A full FoundList stops storing; the memo still lists every hit.
    if (s.FoundList.contains(s.foundCount)) s.FoundList[s.foundCount] = marked;
    s.Memo1.addLine(marked.view());
}

void drawProgressText(State& s, std::string_view text) {
    s.canvas.font.size = s.settings.progressFontSize;
    s.canvas.textOut(s.settings.progressX, s.settings.progressY, text);
    s.canvas.font.size = kFontSize;
}

// The milestone percentage of this pass. The shown value is scaled by 2.1 because the
// denominator counts the whole eight-letter file while this pass reads the filtered one.
// Everything stays in floating point until a milestone is certain, so a zero total
// (an infinite ratio) draws nothing.
void showProgress(State& s) {
    s.progressText = "1";
    double percent = static_cast<double>(s.listLineNo) / s.listLineTotal * 100;
    double milestone = std::trunc(percent + 1);
    for (double shownAt : {15.0, 30.0, 45.0, 60.0, 75.0, 90.0, 100.0}) {
        if (milestone != shownAt) continue;
        s.progressText = std::to_string(static_cast<long long>(std::trunc(percent * 2.1)) + 1);
        drawProgressText(s, s.progressText + "%  ");
        return;
    }
}

}  // namespace

void cycle5(State& s) {
    s.Memo1.clear();
    s.candidateCount = s.generatedCount;
    s.pathLength = kWordLength;
    s.foundCount = 0;
    cycle7(s);
    s.listLineNo = 1;

    int candidates = s.candidateCount;
    if (candidates > static_cast<int>(s.DistinctPatternList.size())) candidates = static_cast<int>(s.DistinctPatternList.size());
    std::vector<PackedPattern> packed(static_cast<std::size_t>(std::max(candidates, 0)));
    for (int j = 1; j <= candidates; ++j) packed[static_cast<std::size_t>(j) - 1] = pack(s.DistinctPatternList[j]);

    while (!s.wordReader.eof()) {
        std::string_view word = s.wordReader.readLine();
        ++s.listLineNo;
        if (word.size() == kWordLength) {
            std::uint64_t packedWord = packBytes(word);
            for (int j = 1; j <= candidates; ++j) {
                if (!differsInOnePosition(packedWord, packed[static_cast<std::size_t>(j) - 1])) continue;
                int position = matchWord(word, s.DistinctPatternList[j].view(), kWordLength);
                if (position >= 1 && position <= kWordLength) recordHit(s, word, position);
            }
        }
        showProgress(s);
    }
    drawProgressText(s, "100%  ");
    s.wordReader.close();
    s.wordReader.assign(std::string(kEightLetterFile));
}
