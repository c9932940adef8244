// UTF-8 and UTF-16 both ways: every character whole, NULs included, and each ill-formed
// part read as one replacement character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf16.h"

namespace {

TEST(Utf16Test, WellFormedTextsCrossBothWaysUnchanged) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // The explicit length of 3 keeps the NUL and the letter after it, since building from the bare
    // literal would stop at the NUL. The non-ASCII rows reach both sides of the surrogate
    // boundary: U+FFFF still fits one unit and three bytes, while U+10000 and U+10FFFF are the
    // first and last characters that take a pair and four bytes.
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"Zo\xC3\xAB", u"Zo\u00EB"},
        {"\xE4\xB8\xAD\xEF\xBF\xBF", u"\u4E2D\uFFFF"},
        {"\xF0\x9F\x98\xBA", u"\U0001F63A"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", u"\U00010000\U0010FFFF"},
        {"\xF0\x9D\x94\x84nna \xF0\x9F\x90\xB1", u"\U0001D504nna \U0001F431"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16::fromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16::toUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16Test, EachIllFormedPartOfUtf8BecomesOneReplacement) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    // A sequence cut short counts as one part, so F0 9F 98 gives one replacement. Where the second
    // byte can't follow the lead, each byte stands alone: ED A0 BD gives three. Literals are split
    // before A and B because a hex escape would swallow those letters as digits.
    const Case cases[] = {
        {"a stray continuation",
         "\x80"
         "A",
         u"\uFFFDA"},
        {"a byte that starts nothing", "\xFF\xFE", u"\uFFFD\uFFFD"},
        {"modified UTF-8's NUL (overlong)", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\xBD", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a five-byte form", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut off at the end", "x\xF0\x9F\x98", u"x\uFFFD"},
        {"cut off by a letter",
         "\xF0\x9F"
         "A\xE2\x82"
         "B",
         u"\uFFFDA\uFFFDB"},
        {"good after bad", "\xC3\xF0\x9F\x98\xBA", u"\uFFFD\U0001F63A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16::fromUtf8(c.utf8), c.utf16) << c.what;
}

TEST(Utf16Test, ASurrogateWithoutItsPartnerBecomesAReplacement) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(utf16::toUtf8(u"\xD83D"), replacement);
    EXPECT_EQ(utf16::toUtf8(u"x\xDE3Ay"), "x" + replacement + "y");
    EXPECT_EQ(utf16::toUtf8(u"\xDE3A\xD83D"), replacement + replacement) << "the halves in the wrong order";
    // The first high half has no partner and is replaced alone; the second must still pair with
    // DE3A to give U+1F63A.
    EXPECT_EQ(utf16::toUtf8(u"\xD83D\xD83D\xDE3A"), replacement + "\xF0\x9F\x98\xBA");
}

}  // namespace
