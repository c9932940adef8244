#pragma once

#include <string>
#include <string_view>

/// Conversions between the game's UTF-8 texts and the UTF-16 of Java strings. JNI's own
/// "UTF" calls speak modified UTF-8 (NUL as two bytes, characters outside the Basic
/// Multilingual Plane as two three-byte halves), so the front end converts through UTF-16
/// itself: every character arrives as it was, NULs included.
namespace utf16 {

/// UTF-8 to UTF-16. Ill-formed bytes become U+FFFD, one for each longest start of a
/// sequence that breaks off (a stray or truncated sequence, an overlong form, an encoded
/// surrogate, a value past U+10FFFF), as the Unicode standard recommends; Java's decoder
/// does the same except that it takes a whole encoded surrogate as one.
std::u16string fromUtf8(std::string_view utf8);
/// UTF-16 to UTF-8. A surrogate without its partner becomes U+FFFD.
std::string toUtf8(std::u16string_view utf16);

}  // namespace utf16
