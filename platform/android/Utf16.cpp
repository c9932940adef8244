/*
 * Converts between UTF-8 and UTF-16 without ever failing: what is ill-formed comes out as U+FFFD
 * and the rest is kept. Each direction reads one code point at a time and hands it to an append
 * helper that writes it in the other encoding. The helpers do no checking, so the two public
 * functions must pass them valid code points only.
 */
#include "Utf16.h"

#include <cstdint>

namespace utf16 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Above U+FFFF the 20 bits left after subtracting 0x10000 are split in two: U+1F600 leaves 0xF600,
// whose upper ten bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// The lead byte takes the top bits and each further byte six more: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// What a lead byte starts: how many continuation bytes follow, and the range the first of
/// them must lie in (which rules out overlong forms, surrogates and values past U+10FFFF).
struct Lead {
    int continuations;  // 0: not a lead byte
    std::uint8_t low;
    std::uint8_t high;
};

// 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards only values past U+10FFFF, so
// they fall through to 0 like stray continuation bytes. 0xED must be tested before the wider range
// that contains it.
Lead leadOf(std::uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {1, 0x80, 0xBF};
    if (b == 0xE0)
        return {2, 0xA0, 0xBF};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2, 0x80, 0xBF};
    if (b == 0xF0)
        return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {3, 0x80, 0xBF};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

std::u16string fromUtf8(std::string_view utf8) {
    std::u16string out;
    // This is enough for any input, since a sequence never yields more units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        const Lead lead = leadOf(b);
        if (lead.continuations == 0) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        // The longest well-formed start is taken; where it breaks off, one U+FFFD stands
        // for it and the byte that broke it is read afresh.
        char32_t c = b & (0x3F >> lead.continuations);
        std::size_t next = i + 1;
        bool whole = true;
        for (int k = 0; k < lead.continuations; ++k, ++next) {
            const std::uint8_t low = k == 0 ? lead.low : 0x80;
            const std::uint8_t high = k == 0 ? lead.high : 0xBF;
            if (next >= utf8.size() || static_cast<std::uint8_t>(utf8[next]) < low ||
                static_cast<std::uint8_t>(utf8[next]) > high) {
                whole = false;
                break;
            }
            c = (c << 6) | (static_cast<std::uint8_t>(utf8[next]) & 0x3F);
        }
        appendUtf16(out, whole ? c : kReplacement);
        // next is at least i + 1, so the loop moves on even after a break. In E2 82 41 the 41
        // breaks the sequence: one U+FFFD is written and 41 is then read as the letter A.
        i = next;
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size: a single unit can need three bytes, and the string grows as required.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half was used with the high one, so it is skipped here.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace utf16
