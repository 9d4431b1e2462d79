/*
 * Splits lines on a separator and renders outside text for messages. The rendering walks UTF-8 one
 * character at a time and escapes whatever cannot be shown as it is.
 */
#include "platform/text_fields.h"

#include <algorithm>

#include "platform/cp1251.h"

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // A text ending in the separator therefore yields a final empty field.
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

namespace {

// The length of the UTF-8 character that the byte starts, or 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += "\\x";
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
}

}  // namespace

std::string shownText(std::string_view text, std::size_t longest) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == longest) {
            // The cut happens only while text remains: with longest 2, "ab" stays "ab" but "abc"
            // becomes "ab…".
            out += "\u2026";
            break;
        }
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        const std::string_view piece = text.substr(at, std::max<std::size_t>(length, 1));
        // A truncated sequence, or one decodeUtf8 rejects such as an encoded surrogate, counts as
        // no character.
        const auto points = length > 0 && piece.size() == length ? cp1251::decodeUtf8(piece) : std::nullopt;
        if (!points || points->size() != 1) {
            appendEscaped(out, text.substr(at, 1));  // no character starts here: this byte alone
            ++at;
            continue;
        }
        // Control characters are escaped in full, so U+0085 written as C2 85 shows as \xC2\x85.
        if (isControl((*points)[0]))
            appendEscaped(out, piece);
        else
            out.append(piece);
        at += piece.size();
    }
    return out;
}
