#include "dictionary/matching.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "state/state.h"
#include "dictionary/candidate_index.h"
#include "dictionary/matching_progress.h"
#include "dictionary/prefilter.h"
#include "dictionary/word_files.h"
#include "dictionary/word_match.h"

namespace {


bool isUnusedSlot(const Word8& slot) { return slot == kRepeatedPattern || slot == kEmptyPattern; }

// The distinct patterns met so far, looked up by value, so that duplicate removal costs
// one probe per slot instead of a comparison with every later slot.
class SeenPatterns {
public:
    explicit SeenPatterns(std::size_t mostPatterns) {
        std::size_t size = 16;
        while (size < 2 * mostPatterns) size *= 2;
        table_.assign(size, nullptr);
    }

    // True when an equal pattern was remembered before; otherwise remembers this one,
    // which must stay in place while the table is in use.
    bool seenBefore(const Word8& pattern) {
        std::size_t mask = table_.size() - 1;
        for (std::size_t i = hash(pattern.view()) & mask;; i = (i + 1) & mask) {
            if (table_[i] == nullptr) {
                table_[i] = &pattern;
                return false;
            }
            if (*table_[i] == pattern) return true;
        }
    }

private:
    static std::size_t hash(std::string_view text) {
        std::uint64_t h = 1469598103934665603ULL ^ text.size();
        for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::vector<const Word8*> table_;
};

// The first length characters of a pattern in reverse order: the same path read from
// its other end.
Word8 reversedPattern(const Word8& pattern, int length) {
    Word8 reversed;
    for (auto k = std::min<std::size_t>(pattern.length(), static_cast<std::size_t>(std::max(length, 0))); k >= 1; --k)
        reversed.append(pattern.at(k));
    return reversed;
}

// Writes the reversed patterns after the distinct ones and sets candidateCount. Only
// as many are reversed as the list has room for.
void addReversedPatterns(State& s, int length) {
    auto slots = static_cast<int>(s.DistinctPatternList.size());
    int distinct = std::clamp(s.distinctCount, 0, slots);
    int reversible = std::min(distinct, slots - distinct);
    for (int i = 1; i <= reversible; ++i)
        s.DistinctPatternList[distinct + i] = reversedPattern(s.DistinctPatternList[i], length);
    s.candidateCount = distinct + reversible;
}

}  // namespace

std::vector<std::string_view> candidatePatterns(const State& s) {
    // Nothing writes to the candidate slots during a pass, so views into them hold.
    std::vector<std::string_view> candidates;
    const int count = std::min(s.candidateCount, static_cast<int>(s.DistinctPatternList.size()));
    candidates.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int j = 1; j <= count; ++j) candidates.push_back(s.DistinctPatternList[j].view());
    return candidates;
}

namespace {

// gridsolve matches its longer words against the prefiltered file.
bool usesPrefilter(int lengthSetting) { return lengthSetting >= 6 && lengthSetting <= 8; }

}  // namespace

void cycle1(State& s) {
    s.tracing.patternCount = 0;
    const int limit = static_cast<int>(std::min<long long>(s.sweep.patternScanLimit, static_cast<long long>(s.PatternList.size())));
    s.DistinctPatternList.fill(1, kDistinctSlotsReset, Word8(kEmptyDistinct));
    // A slot is repeated exactly when an earlier examined slot holds the same pattern,
    // so one pass in order both marks the repeats and packs the first occurrences.
    SeenPatterns seen(static_cast<std::size_t>(std::max(limit, 0)));
    int packed = 0;
    for (int i = 1; i <= limit; ++i) {
        Word8& slot = s.PatternList[i];
        if (isUnusedSlot(slot)) continue;
        if (seen.seenBefore(slot)) {
            slot = Word8(kRepeatedPattern);
        } else if (s.DistinctPatternList.contains(packed + 1)) {
            s.DistinctPatternList[++packed] = slot;
        }
    }
    s.distinctCount = packed;
}

void cycle2(State& s) {
    const int length = s.settings.choosesLength ? s.sweep.pathLength : kEightLetters;
    addReversedPatterns(s, length);
    const bool prefiltered = s.settings.choosesLength && usesPrefilter(s.lengthSetting);
    if (prefiltered) cycle7(s);
    const bool showsProgress = s.settings.showsMatchingProgress;
    if (showsProgress) s.listLineNo = 0;

    CandidateIndex candidates(candidatePatterns(s), length);
    // cycle7 leaves the reader at the start of the words it wrote; by now the work file's
    // name may hold another program's, so it is not reopened.
    LengthScan scan(s.wordReader, length, prefiltered ? LengthScan::From::OpenFile : LengthScan::From::Reopened);
    while (auto word = scan.next()) {
        candidates.forEachMatch(*word, [&](int, int p) { recordFoundWord(s, markedWord(*word, p)); });
        if (showsProgress) {
            s.listLineNo = scan.linesRead();
            showMatchingProgress(s);
        }
    }
    if (showsProgress) s.listLineNo = scan.linesRead();
    if (s.settings.choosesLength) {
        // Left assigned to the dictionary for the next search; the eight-letter file
        // stays open, and the next pass reopens it from the start.
        s.wordReader.close();
        s.wordReader.assign(std::string(kDictionaryFile));
    }
}

void cycle4(State& s) {
    auto count = std::min<long long>({s.foundCount, static_cast<long long>(s.FoundList.size()), static_cast<long long>(s.PatternList.size())});
    for (long long i = 1; i <= count; ++i) s.PatternList[i] = s.FoundList[i];
}

bool recordFoundWord(State& s, const Word8& marked) {
    if (!s.FoundList.contains(static_cast<long long>(s.foundCount) + 1)) return false;
    s.FoundList[++s.foundCount] = marked;
    return true;
}
