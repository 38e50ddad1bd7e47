/*
 * Checks UTF-8 text functions that count, cut and search by character instead of by byte, with
 * positions starting at 1. Fixed rows cover ordinary text first, then conversion to and from code
 * points, trimming and case mapping. Malformed input comes last: a byte outside a valid sequence
 * counts as one character and keeps its value, and random byte strings check that counting,
 * cutting, searching and converting agree on that rule.
 */
#include "platform/text/chars.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

namespace platform {
namespace {

TEST(CharCount, UserVisibleCharactersCountOnce)
{
    EXPECT_EQ(charLen(""), 0u);
    EXPECT_EQ(charLen("abc"), 3u);
    EXPECT_EQ(charLen("ÄÖµ⏎"), 4u);
    EXPECT_EQ(charLen("Käyttörajatila"), 14u);
    EXPECT_EQ(charLen("\xF0\x9F\x98\x80x"), 2u);  // a four-byte character
}

TEST(CharCut, LeftRightMid)
{
    // "ä" and "ö" take two bytes, so these 10 characters are 12 bytes.
    const std::string s = "Käyttötila";  // 10 characters
    EXPECT_EQ(charLeft(s, 2), "Kä");
    EXPECT_EQ(charLeft(s, 0), "");
    EXPECT_EQ(charLeft(s, -1), "");
    EXPECT_EQ(charLeft(s, 100), s);
    EXPECT_EQ(charRight(s, 5), "ötila");
    EXPECT_EQ(charRight(s, 0), "");
    EXPECT_EQ(charRight(s, LLONG_MAX), s);

    EXPECT_EQ(charMid(s, 2, 3), "äyt");
    EXPECT_EQ(charMid(s, 5), "tötila");
    EXPECT_EQ(charMid(s, 10), "a");
    EXPECT_EQ(charMid(s, 11), "");
    EXPECT_EQ(charMid(s, 3, 0), "");
    // Start plus count does not fit a long long here, so the end cannot come from a plain sum.
    EXPECT_EQ(charMid(s, 3, LLONG_MAX), "yttötila");
    EXPECT_EQ(charMid(s, LLONG_MAX, 1), "");
    // A window that starts before the text keeps only the positions that exist.
    EXPECT_EQ(charMid(s, 0, 2), "K");
    EXPECT_EQ(charMid(s, -5, 3), "");
    // A count of -1 sets no limit.
    EXPECT_EQ(charMid(s, -1, -1), s);
    EXPECT_EQ(charMid(s, LLONG_MIN, LLONG_MAX), "");
}

TEST(CharInStr, OneBasedCharacterPositions)
{
    const std::string s = "Käyttörajatila";
    // Counted in bytes, "raja" would begin at 9.
    EXPECT_EQ(charInStr(1, s, "raja"), 7);
    EXPECT_EQ(charInStr(1, s, "ö"), 6);
    EXPECT_EQ(charInStr(7, s, "raja"), 7);
    EXPECT_EQ(charInStr(8, s, "raja"), 0);
    EXPECT_EQ(charInStr(1, s, "x"), 0);
    EXPECT_EQ(charInStr(0, s, "K"), 1);
    // An empty search text is found at the start position, unless that lies past the last
    // character.
    EXPECT_EQ(charInStr(3, s, ""), 3);
    EXPECT_EQ(charInStr(15, s, ""), 0);
    EXPECT_EQ(charInStr(1, "", "a"), 0);
}

TEST(CharCodes, ConversionsBetweenUtf8AndCodePoints)
{
    EXPECT_EQ(toU32("Ä⏎µ"), U"Ä⏎µ");
    EXPECT_EQ(fromU32(U"Ä⏎µ"), "Ä⏎µ");
    EXPECT_EQ(chr(U'Ä'), "Ä");
    EXPECT_EQ(chr(13) + chr(10), "\r\n");
    EXPECT_EQ(chr(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(chr(0x110000), "\xEF\xBF\xBD");
    EXPECT_EQ(asc("Äx"), U'Ä');
    EXPECT_EQ(asc(""), 0u);
}

TEST(Trim, BlanksOnly)
{
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(ltrim("  a "), "a ");
    EXPECT_EQ(rtrim("  a "), "  a");
    EXPECT_EQ(trim("\ta \n"), "\ta \n");
    EXPECT_EQ(trim("   "), "");
}

TEST(CaseMapping, AsciiAndLatin1Letters)
{
    // "÷" is 32 above "×" just as "ä" is above "Ä", so shifting the whole range by 32 would
    // corrupt it.
    EXPECT_EQ(ucase("käyttöikä åäö é þ ß µ ÷ 1,5"), "KÄYTTÖIKÄ ÅÄÖ É Þ ß µ ÷ 1,5");
    EXPECT_EQ(lcase("KÄYTTÖIKÄ ÅÄÖ É Þ × XC1"), "käyttöikä åäö é þ × xc1");
    EXPECT_EQ(ucase("ÿšžœ"), "ŸŠŽŒ");
    EXPECT_EQ(lcase("ŸŠŽŒ"), "ÿšžœ");
}

TEST(InvalidUtf8, EachBadByteIsOneCharacterKeptAsItIs)
{
    // The literal is split because "b" is a hex digit and would otherwise extend the escape.
    const std::string latin1 = "a\xC4" "b";  // "aÄb" from an 8-bit text
    EXPECT_EQ(charLen(latin1), 3u);
    EXPECT_EQ(toU32(latin1), U"aÄb");
    EXPECT_EQ(charMid(latin1, 2, 1), "\xC4");
    EXPECT_EQ(ucase(latin1), "A\xC4" "B");
    EXPECT_EQ(asc("\xC4"), 0xC4u);

    EXPECT_EQ(charLen("\xE2\x8F"), 2u);      // truncated sequence
    EXPECT_EQ(charLen("\xC0\xAF"), 2u);      // overlong "/"
    EXPECT_EQ(charLen("\xED\xA0\x80"), 3u);  // encoded surrogate
    EXPECT_EQ(charLen("\xF4\x90\x80\x80"), 4u);  // past U+10FFFF

    // "ä" is C3 A4; a lone A4 byte after it is found as character 2, not inside the "ä".
    EXPECT_EQ(charInStr(1, "\xC3\xA4\xA4", "\xA4"), 2);
}

TEST(InvalidUtf8, RandomBytesNeverBreakTheCharacterFunctions)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 12);
    for (int round = 0; round < 2000; ++round) {
        std::string s;
        for (int k = length(rng); k > 0; --k) s.push_back(static_cast<char>(byte(rng)));
        const auto n = static_cast<long long>(charLen(s));
        ASSERT_EQ(toU32(s).size(), charLen(s));
        for (long long k = 0; k <= n + 1; ++k) {
            ASSERT_EQ(charLeft(s, k) + charMid(s, k + 1), s);
            ASSERT_EQ(charLeft(s, n - k) + charRight(s, k), s) << k;
            if (k < n) {  // every tail is found where it starts, and not later
                const std::string tail = charMid(s, k + 1);
                ASSERT_EQ(charInStr(k + 1, s, tail), k + 1);
                // Repeated text may match earlier: in "aaa" the tail "a" from position 3 is first
                // found at 1.
                const long long first = charInStr(1, s, tail);
                ASSERT_TRUE(first >= 1 && first <= k + 1) << first;
            }
        }
        ASSERT_EQ(charLen(ucase(s)), charLen(s));
        // Characters are compared, not bytes: a lone C4 comes back as the two-byte "Ä".
        ASSERT_EQ(charLen(fromU32(toU32(s))), charLen(s));
    }
}

}  // namespace
}  // namespace platform
