#pragma once
// The patterns of a matching pass, filed so that a word finds the patterns it fits
// without being compared with each one. A word fits a pattern when the two differ at
// exactly one position, so they agree everywhere else: every pattern is filed once for
// each position, under its text with that position masked, and a word looks itself up
// the same way. The matches come out exactly as the plain loop over the patterns with
// matchWord finds them, in the patterns' order.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class CandidateIndex {
public:
    // patterns[j - 1] is candidate j; the views must stay valid while the index is used.
    CandidateIndex(std::vector<std::string_view> patterns, int length);

    // Calls onMatch(j, position) for every candidate j the word fits, j increasing.
    template <class OnMatch>
    void forEachMatch(std::string_view word, OnMatch&& onMatch) {
        collectMatches(word);
        for (const auto& [j, position] : hits_) onMatch(j, position);
    }

private:
    struct Bucket {
        std::uint64_t key = 0;
        int position = 0;  // 0: an empty bucket
        int first = -1;    // first entry of the bucket's list
    };
    struct Entry {
        int candidate;
        int next;
    };

    void file(int candidate, int position, std::uint64_t key);
    const Bucket* find(int position, std::uint64_t key) const;
    std::size_t home(int position, std::uint64_t key) const;
    void collectMatches(std::string_view word);

    std::vector<std::string_view> patterns_;
    int length_;
    std::vector<Bucket> buckets_;
    std::vector<Entry> entries_;
    std::vector<int> unfiled_;  // candidates the index cannot hold: checked one by one
    std::vector<std::pair<int, int>> hits_;
};
