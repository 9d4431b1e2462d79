/*
 * Files every pattern under its first length bytes packed into a 64-bit key, once for each
 * position with that byte cleared, in an open-addressing hash table whose buckets head linked
 * lists of entries. A word packs itself the same way, and each lookup gives the patterns that
 * agree with it everywhere except that position. When the length is outside 1 to 8, or a pattern
 * is shorter than the length, the pattern is kept in unfiled_ and compared with matchWord instead.
 * The hits gathered in hits_ are what forEachMatch hands on.
 */
#include "dictionary/candidate_index.h"

#include <algorithm>

#include "dictionary/word_match.h"
#include "platform/cp1251.h"

namespace {

constexpr int kMostPackedLength = 8;  // bytes in a 64-bit key

// The first length bytes, byte k (1-based) in bits 8(k - 1) to 8k - 1.
std::uint64_t pack(std::string_view text, int length) {
    // E.g. "AB" with length 2 gives key ('B' << 8) | 'A': the first byte ends lowest.
    std::uint64_t key = 0;
    for (int k = length; k >= 1; --k) key = (key << 8) | static_cast<unsigned char>(text[static_cast<std::size_t>(k - 1)]);
    return key;
}

// Clears the byte of the 1-based position: position 2 clears bits 8 to 15.
std::uint64_t masked(std::uint64_t key, int position) { return key & ~(std::uint64_t{0xFF} << (8 * (position - 1))); }

}  // namespace

CandidateIndex::CandidateIndex(std::vector<std::string_view> patterns, int length)
    : patterns_(std::move(patterns)), length_(length) {
    const bool packable = length_ >= 1 && length_ <= kMostPackedLength;
    std::size_t filed = 0;
    for (std::string_view p : patterns_) filed += packable && static_cast<int>(p.size()) >= length_ ? length_ : 0;
    // The table is a power of two, at least 16 and at least twice the entries, so the mask in home
    // works and probes always reach an empty bucket; e.g. 3 patterns of length 8 make 24 entries
    // and 64 buckets.
    std::size_t size = 16;
    while (size < 2 * filed) size *= 2;
    buckets_.resize(size);
    entries_.reserve(filed);
    // Filed from the last candidate to the first, each at the head of its list, so that
    // every list runs in increasing candidate order.
    for (int j = static_cast<int>(patterns_.size()); j >= 1; --j) {
        std::string_view pattern = patterns_[static_cast<std::size_t>(j - 1)];
        if (!packable || static_cast<int>(pattern.size()) < length_) {
            unfiled_.push_back(j);
            continue;
        }
        if (!hasBlank(pattern, length_)) continue;  // never fits any word
        const std::uint64_t key = pack(pattern, length_);
        for (int position = 1; position <= length_; ++position) file(j, position, masked(key, position));
    }
    // unfiled_ was filled from last to first; reversing it puts it in increasing order.
    std::reverse(unfiled_.begin(), unfiled_.end());
}

std::size_t CandidateIndex::home(int position, std::uint64_t key) const {
    // The position is mixed in, so one masked text filed at two positions falls in different
    // buckets.
    std::uint64_t h = (key ^ (static_cast<std::uint64_t>(position) * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(h ^ (h >> 31)) & (buckets_.size() - 1);
}

void CandidateIndex::file(int candidate, int position, std::uint64_t key) {
    // Linear probing: the first (position, key) to reach an empty bucket claims it.
    for (std::size_t i = home(position, key);; i = (i + 1) & (buckets_.size() - 1)) {
        Bucket& bucket = buckets_[i];
        if (bucket.position == 0) {
            bucket.key = key;
            bucket.position = position;
        } else if (bucket.position != position || bucket.key != key) {
            continue;
        }
        // The new entry becomes the head of the bucket's list.
        entries_.push_back({candidate, bucket.first});
        bucket.first = static_cast<int>(entries_.size()) - 1;
        return;
    }
}

const CandidateIndex::Bucket* CandidateIndex::find(int position, std::uint64_t key) const {
    for (std::size_t i = home(position, key);; i = (i + 1) & (buckets_.size() - 1)) {
        const Bucket& bucket = buckets_[i];
        // An empty bucket ends the probe: that (position, key) was never filed.
        if (bucket.position == 0) return nullptr;
        if (bucket.position == position && bucket.key == key) return &bucket;
    }
}

void CandidateIndex::collectMatches(std::string_view word) {
    hits_.clear();
    // A word shorter than the length differs from every pattern past its end; the plain
    // comparison decides for it.
    if (static_cast<int>(word.size()) >= length_ && length_ >= 1 && length_ <= kMostPackedLength) {
        const std::uint64_t key = pack(word, length_);
        for (int position = 1; position <= length_; ++position) {
            const Bucket* bucket = find(position, masked(key, position));
            if (bucket == nullptr) continue;
            const char letter = word[static_cast<std::size_t>(position - 1)];
            // If the word's letter there is no upper-case letter, it fits none of this bucket's
            // patterns.
            if (!cp1251::isUpperLetter(letter)) continue;
            for (int e = bucket->first; e >= 0; e = entries_[static_cast<std::size_t>(e)].next) {
                const int j = entries_[static_cast<std::size_t>(e)].candidate;
                // Equal everywhere else; the word fits only where the two really differ.
                if (patterns_[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(position - 1)] != letter)
                    hits_.emplace_back(j, position);
            }
        }
        for (int j : unfiled_)
            if (int position = matchWord(word, patterns_[static_cast<std::size_t>(j - 1)], length_)) hits_.emplace_back(j, position);
    } else {
        for (int j = 1; j <= static_cast<int>(patterns_.size()); ++j)
            if (int position = matchWord(word, patterns_[static_cast<std::size_t>(j - 1)], length_)) hits_.emplace_back(j, position);
    }
    // Hits come out by position and then from unfiled_; sorting the (candidate, position) pairs
    // restores increasing candidate order.
    std::sort(hits_.begin(), hits_.end());
}
