#pragma once
// A text of fixed capacity: a length and that many single-byte characters.
// Storing a longer text cuts it at the capacity. Bytes beyond the current length
// keep their values and stay addressable by position, so a shorter text written
// over a longer one leaves the old tail in place.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t Capacity>
class ShortString {
    static_assert(Capacity > 0 && Capacity < 256);

public:
    static constexpr std::size_t capacity = Capacity;

    constexpr ShortString() = default;
    constexpr ShortString(std::string_view text) { assign(text); }  // NOLINT: implicit by design

    constexpr void assign(std::string_view text) {
        length_ = static_cast<unsigned char>(std::min(text.size(), Capacity));
        for (std::size_t i = 0; i < length_; ++i) chars_[i] = text[i];
    }
    constexpr ShortString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    constexpr std::size_t length() const { return length_; }
    constexpr bool empty() const { return length_ == 0; }
    // Sets the length (cut at the capacity) without touching any character.
    constexpr void setLength(std::size_t n) { length_ = static_cast<unsigned char>(std::min(n, Capacity)); }

    // Character at 1-based position pos; positions past the capacity read as 0.
    constexpr char at(std::size_t pos) const { return pos >= 1 && pos <= Capacity ? chars_[pos - 1] : '\0'; }
    // Writes the character at 1-based position pos; writes past the capacity are dropped.
    constexpr void set(std::size_t pos, char c) {
        if (pos >= 1 && pos <= Capacity) chars_[pos - 1] = c;
    }

    // Appends one character; at full capacity the character is dropped.
    constexpr void append(char c) {
        if (length_ < Capacity) chars_[length_++] = c;
    }

    constexpr std::string_view view() const { return {chars_.data(), length_}; }
    std::string str() const { return std::string(view()); }

    friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
        return a.length_ == b.length_ && std::equal(a.chars_.begin(), a.chars_.begin() + a.length_, b.chars_.begin());
    }
    friend constexpr bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }

private:
    unsigned char length_ = 0;
    std::array<char, Capacity> chars_{};
};

using Row7 = ShortString<7>;     // a board or template row
using Word8 = ShortString<8>;    // a pattern, a marked word, a list entry
using CellList = ShortString<16>;  // eight cells as row and column digits
