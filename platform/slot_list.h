#pragma once
// A list of a fixed number of slots, numbered from 1. Its size is set once, at
// construction; every access is checked, so no read or write can land outside it.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

template <class T>
class SlotList {
public:
    explicit SlotList(std::size_t slots) : slots_(slots) {}

    std::size_t size() const { return slots_.size(); }
    bool contains(long long index) const { return index >= 1 && static_cast<std::size_t>(index) <= slots_.size(); }

    T& operator[](long long index) { return slots_[checked(index)]; }
    const T& operator[](long long index) const { return slots_[checked(index)]; }

    // Sets slots first to last (inclusive, clipped to the list) to value.
    void fill(long long first, long long last, const T& value) {
        for (long long i = std::max(first, 1LL); i <= last && contains(i); ++i) slots_[i - 1] = value;
    }

private:
    std::size_t checked(long long index) const {
        if (!contains(index)) throw std::out_of_range("slot " + std::to_string(index) + " outside list of " + std::to_string(slots_.size()));
        return static_cast<std::size_t>(index - 1);
    }
    std::vector<T> slots_;
};
