#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <clocale>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

// Expected texts are written with the Finnish comma; the same row is checked with the point
// separator by swapping the character (no form groups digits, so every comma is the separator).
std::string withPoint(std::string s)
{
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

// Every table runs three times: under the C locale and with the process locale set to two
// comma locales. The program's users run a Finnish desktop, where Qt sets LC_NUMERIC from the
// environment; no form may follow it, so every row must give the same text in all three.
class InLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // The set-up script generates these locales; a missing one is a failure, never a skip.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << "cannot set the locale " << GetParam();
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

using DefaultText = InLocale;
using FormatNumber = InLocale;
using FormatText = InLocale;
using NearestInt = InLocale;
using NonFinite = InLocale;
using PrintItem = InLocale;
using ReadLeadingNumber = InLocale;
using SignBlank = InLocale;
using StoreInt16 = InLocale;
using StoreInt32 = InLocale;
using StoreSingle = InLocale;
using WholeNumbers = InLocale;
using RoundUp = InLocale;

struct DoubleRow {
    double v;
    std::string expected;
};
struct FloatRow {
    float v;
    std::string expected;
};

TEST_P(DefaultText, DoubleShowsShortestFormWithFifteenDigits)
{
    const std::vector<DoubleRow> rows = {
        {0.5, "0,5"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {200000.0 / 33000.0, "6,06060606060606"},
        {434.78, "434,78"},
        {17.0, "17"},
        {0.0, "0"},
        {-0.0, "0"},
        {-2.5, "-2,5"},
        {-0.25, "-0,25"},
        {0.9999999999999999, "1"},  // rounds up into a new digit
        {1e15, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e20, "100000000000000000000"},
        {1e-7, "0,0000001"},
        {1.5e-5, "0,000015"},
        {DBL_MAX, "179769313486232" + std::string(294, '0')},
        {std::numeric_limits<double>::denorm_min(), "0," + std::string(323, '0') + "494065645841247"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(defaultText(r.v, ','), r.expected) << r.v;
        EXPECT_EQ(defaultText(r.v, '.'), withPoint(r.expected)) << r.v;
    }
}

TEST_P(DefaultText, SingleShowsSevenDigits)
{
    const std::vector<FloatRow> rows = {
        {136.8f, "136,8"},
        {1.0f / 3.0f, "0,3333333"},
        {0.1f, "0,1"},
        {-0.0f, "0"},
        {16777217.0f, "16777220"},  // the float is 16777216; seven digits keep 1677722
        {1e-7f, "0,0000001"},
        {FLT_MAX, "3402823" + std::string(32, '0')},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(defaultText(r.v, ','), r.expected) << r.v;
        EXPECT_EQ(defaultText(r.v, '.'), withPoint(r.expected)) << r.v;
    }
}

TEST_P(DefaultText, IntegersArePlainDigits)
{
    EXPECT_EQ(defaultText(42LL), "42");
    EXPECT_EQ(defaultText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(defaultText(std::int32_t{200000}, ','), "200000");
}

TEST_P(SignBlank, BlankOrMinusAlwaysPointNoLeadingZero)
{
    const std::vector<DoubleRow> rows = {
        {0.73, " .73"},
        {-0.5, "-.5"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {42.0, " 42"},
        {2.5, " 2.5"},
        {-1234.5, "-1234.5"},
        {1.0 / 3.0, " .333333333333333"},
        {1e-7, " .0000001"},
        {1e20, " 100000000000000000000"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(signBlank(r.v), r.expected) << r.v;
        // The same form in a given separator, for the boxes the user edits.
        std::string komma = r.expected;
        for (char& c : komma)
            if (c == '.') c = ',';
        EXPECT_EQ(signBlank(r.v, ','), komma) << r.v;
        EXPECT_EQ(signBlank(r.v, '.'), r.expected) << r.v;
    }

    EXPECT_EQ(signBlank(136.8f), " 136.8");
    EXPECT_EQ(signBlank(136.8f, ','), " 136,8");
    EXPECT_EQ(signBlank(-0.25f, ','), "-,25");
    EXPECT_EQ(signBlank(std::int16_t{491}, ','), " 491");
    EXPECT_EQ(signBlank(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(signBlank(-0.25f), "-.25");
    EXPECT_EQ(signBlank(42), " 42");
    EXPECT_EQ(signBlank(std::int16_t{-7}), "-7");
    EXPECT_EQ(signBlank(0LL), " 0");
}

TEST_P(PrintItem, SignBlankWithUserSeparatorAndTrailingBlank)
{
    const std::vector<DoubleRow> rows = {
        {0.44, " ,44 "},
        {-0.5, "-,5 "},
        {12.0, " 12 "},
        {1234.56, " 1234,56 "},
        {0.0, " 0 "},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(printItem(r.v, ','), r.expected) << r.v;
        EXPECT_EQ(printItem(r.v, '.'), withPoint(r.expected)) << r.v;
    }
    EXPECT_EQ(printItem(0.1f, ','), " ,1 ");
    EXPECT_EQ(printItem(1.15f, '.'), " 1.15 ");
    EXPECT_EQ(printItem(42), " 42 ");
    EXPECT_EQ(printItem(std::int16_t{-3}, ','), "-3 ");
}

struct FormatRow {
    double v;
    const char* pattern;
    std::string expected;
};

TEST_P(FormatNumber, PatternsOfDoubles)
{
    const std::vector<FormatRow> rows = {
        // "#" places: nothing for a zero integer part, trailing "#" zeros dropped.
        {199.0, "####.#", "199,"},
        {52.0, "####.#", "52,"},
        {0.5, "####.#", ",5"},
        {123.45, "####.#", "123,5"},
        {0.996, "####.#", "1,"},
        {0.04, "####.#", ","},
        {0.4, "####", ""},
        {0.5, "####", "1"},
        {12345.6, "####", "12346"},
        {-75.0, "####", "-75"},
        {1.25, "##.###", "1,25"},
        {0.1234567, "##.###", ",123"},
        {12.5, "##.#######", "12,5"},
        {0.0013681, "#.#######", ",0013681"},
        // "0" places: always printed, integer digits beyond the width all printed.
        {85.0, "000.0", "085,0"},
        {434.78, "000", "435"},
        {200000.0, "000", "200000"},
        {33000.0, "000", "33000"},
        {7.0, "000", "007"},
        {30.0, "00", "30"},
        {5.0, "00", "05"},
        {5.25, "00.0", "05,3"},
        {99.96, "00.0", "100,0"},
        {0.4537, "0.00", "0,45"},
        {9.996, "0.00", "10,00"},
        {0.4537, "0.000", "0,454"},
        {1.0005, "0.000", "1,001"},  // 1.000499999... in binary, 1.00050000000000 in 15 digits
        {0.00047, "0.0000", "0,0005"},
        {0.00047, "0.00000", "0,00047"},
        {1e20, "0.00", "100000000000000000000,00"},
        // Half away from zero on the 15-digit decimal form, not on the binary value.
        {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},
        {2.45, "0.0", "2,5"},
        {0.35, "0.0", "0,4"},
        {-2.675, "0.00", "-2,68"},
        {-0.5, "####", "-1"},
        // A negative value that rounds to zero loses its sign.
        {-0.004, "0.00", "0,00"},
        {-0.3, "####", ""},
        // "Fixed": at least one integer digit, exactly two decimals, no grouping.
        {17.0, "fixed", "17,00"},
        {17.0, "Fixed", "17,00"},
        {0.5, "fixed", "0,50"},
        {1234567.891, "Fixed", "1234567,89"},
        {-0.125, "Fixed", "-0,13"},
        // Anything else falls back to the default conversion.
        {0.5, "", "0,5"},
        {1.0 / 3.0, "abc", "0,333333333333333"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(formatNumber(r.v, r.pattern, ','), r.expected) << r.v << " in " << r.pattern;
        EXPECT_EQ(formatNumber(r.v, r.pattern, '.'), withPoint(r.expected)) << r.v << " in " << r.pattern;
    }
}

TEST_P(FormatNumber, SinglesRoundOnTheirSevenDigitForm)
{
    EXPECT_EQ(formatNumber(0.0013681f, "#.#######", ','), ",0013681");
    // 0.35f is 0.3499999940...; its seven-digit form 0.3500000 rounds up.
    EXPECT_EQ(formatNumber(0.35f, "0.0", ','), "0,4");
    EXPECT_EQ(formatNumber(136.8f, "####.#", '.'), "136.8");
    EXPECT_EQ(formatNumber(30.0f, "00", ','), "30");
    EXPECT_EQ(formatNumber(std::int16_t{7}, "000", ','), "007");
}

TEST_P(FormatText, TextPassesUnchanged)
{
    EXPECT_EQ(formatText("A500HW", "#######"), "A500HW");
    EXPECT_EQ(formatText("12", "0.00"), "12");
}

TEST_P(NonFinite, EveryFormWritesAMarkerInsteadOfCrashing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(defaultText(nan, ','), "NaN");
    EXPECT_EQ(defaultText(-inf, ','), "-Inf");
    EXPECT_EQ(signBlank(inf), "Inf");
    EXPECT_EQ(printItem(static_cast<float>(nan), ','), "NaN ");
    EXPECT_EQ(formatNumber(inf, "0.00", ','), "Inf");
}

TEST_P(WholeNumbers, IntFloorsFixTruncates)
{
    EXPECT_EQ(Int(2.7), 2.0);
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Fix(2.7), 2.0);
    EXPECT_EQ(Int(2.5 + 0.5), 3.0);
    EXPECT_EQ(Int(100.0 * 0.4599) / 100.0, 0.45);  // a result cut to two decimals
}

// Up to the tenth on the 15-digit form: a shown count never stands for less than it counts,
// and a count that binary arithmetic left a hair off its tenth is that tenth.
TEST_P(RoundUp, TowardPlusInfinityOnTheFifteenDigitForm)
{
    struct Row {
        double v;
        double expected;
    };
    const Row rows[] = {
        {3.09, 3.1},
        {4.48, 4.5},
        {4.4, 4.4},
        {std::nextafter(4.4, 5.0), 4.4},  // one ulp above 4.4: the same 15 digits
        {std::nextafter(4.4, 0.0), 4.4},  // one ulp below
        {4.40000000000001, 4.5},          // a difference in the fifteenth digit counts
        {5.0, 5.0},
        {0.01, 0.1},                      // below the tenth: one tenth
        {1e-300, 0.1},
        {99.97, 100.0},                   // the carry runs into a new digit
        {-3.09, -3.0},                    // toward plus infinity
        {-0.05, 0.0},
        {0.0, 0.0},
        {1e20, 1e20},
    };
    for (const Row& r : rows) EXPECT_EQ(roundUpDecimals(r.v, 1), r.expected) << r.v;
    EXPECT_EQ(roundUpDecimals(2.671, 2), 2.68);
    EXPECT_EQ(roundUpDecimals(2.5, 0), 3.0);
    EXPECT_TRUE(std::isinf(roundUpDecimals(std::numeric_limits<double>::infinity(), 1)));
    EXPECT_TRUE(std::isnan(roundUpDecimals(std::numeric_limits<double>::quiet_NaN(), 1)));
}

// Cutting works on the shortest form that reads back as the value, so that a double a hair
// below a tenth is cut below it, where its 15-digit form would read the tenth itself.
TEST(CutDecimals, TowardMinusInfinityOnTheShortestForm)
{
    struct Row {
        double v;
        int decimals;
        double expected;
    };
    const Row rows[] = {
        {9.87, 1, 9.8},
        {12.96, 0, 12.0},
        {240.48, 0, 240.0},
        {5.6, 1, 5.6},
        {std::nextafter(5.6, 0.0), 1, 5.5},   // 5.599999999999999: its 15 digits read 5.6
        {std::nextafter(5.6, 10.0), 1, 5.6},
        {std::nextafter(26.0, 0.0), 0, 25.0},
        {25.56, 2, 25.56},
        {25.56, 5, 25.56},                    // nothing to cut
        {0.04, 1, 0.0},
        {1e-300, 1, 0.0},
        {-3.01, 1, -3.1},                     // toward minus infinity
        {-0.04, 1, -0.1},
        {-5.6, 1, -5.6},
        {0.0, 1, 0.0},
        {1e20, 0, 1e20},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cutDecimals(r.v, r.decimals), r.expected) << r.v << " " << r.decimals;
        EXPECT_LE(cutDecimals(r.v, r.decimals), r.v) << r.v;
    }
    EXPECT_TRUE(std::isinf(cutDecimals(std::numeric_limits<double>::infinity(), 1)));
    EXPECT_TRUE(std::isnan(cutDecimals(std::numeric_limits<double>::quiet_NaN(), 1)));
}

TEST_P(StoreInt16, RoundsHalfToEvenAndRefusesOutOfRange)
{
    struct Row {
        double v;
        bool ok;
        std::int16_t result;
    };
    const std::vector<Row> rows = {
        {41.5, true, 42},      {42.5, true, 42},     {-420.5, true, -420},  {0.5, true, 0},
        {1.5, true, 2},        {-0.5, true, 0},      {2.4999, true, 2},     {32767.4, true, 32767},
        {-32768.5, true, -32768},
        {32767.5, false, 0},   {-32768.6, false, 0}, {40000.0, false, 0},
        {std::nan(""), false, 0}, {INFINITY, false, 0}, {-INFINITY, false, 0},
    };
    for (const auto& r : rows) {
        std::int16_t target = 123;
        EXPECT_EQ(storeInt16(target, r.v), r.ok) << r.v;
        EXPECT_EQ(target, r.ok ? r.result : std::int16_t{123}) << r.v;
    }
}

TEST_P(StoreInt32, RoundsHalfToEvenAndRefusesOutOfRange)
{
    std::int32_t t = 5;
    EXPECT_TRUE(storeInt32(t, 2147483646.5));
    EXPECT_EQ(t, 2147483646);
    EXPECT_TRUE(storeInt32(t, -2147483648.5));
    EXPECT_EQ(t, INT32_MIN);
    EXPECT_TRUE(storeInt32(t, 200000.5));
    EXPECT_EQ(t, 200000);
    EXPECT_FALSE(storeInt32(t, 2147483647.5));  // the even neighbour 2^31 is out of range
    EXPECT_FALSE(storeInt32(t, 1e10));
    EXPECT_FALSE(storeInt32(t, std::nan("")));
    EXPECT_EQ(t, 200000);
}

TEST_P(StoreSingle, RoundsToSinglePrecisionAndRefusesOverflow)
{
    float t = 7.0f;
    EXPECT_TRUE(storeSingle(t, 136.8));
    EXPECT_EQ(t, 136.8f);
    EXPECT_EQ(defaultText(t, ','), "136,8");
    EXPECT_TRUE(storeSingle(t, 0x1.fffffefp127));  // above FLT_MAX but nearer to it than to 2^128
    EXPECT_EQ(t, FLT_MAX);
    EXPECT_TRUE(storeSingle(t, 1e-50));
    EXPECT_EQ(t, 0.0f);

    t = 7.0f;
    EXPECT_FALSE(storeSingle(t, 1e39));
    EXPECT_FALSE(storeSingle(t, -1e39));
    EXPECT_FALSE(storeSingle(t, 0x1.ffffffp127));  // the halfway point rounds to infinity
    EXPECT_FALSE(storeSingle(t, std::nan("")));
    EXPECT_FALSE(storeSingle(t, INFINITY));
    EXPECT_EQ(t, 7.0f);
}

TEST_P(NearestInt, HalfToEvenSaturating)
{
    EXPECT_EQ(nearestInt16(42.5), 42);
    EXPECT_EQ(nearestInt16(-420.5), -420);
    EXPECT_EQ(nearestInt16(32767.5), 32767);
    EXPECT_EQ(nearestInt16(40000.0), 32767);
    EXPECT_EQ(nearestInt16(-40000.0), -32768);
    EXPECT_EQ(nearestInt16(INFINITY), 32767);
    EXPECT_EQ(nearestInt16(std::nan("")), 0);
    EXPECT_EQ(nearestInt32(1e300), INT32_MAX);
    EXPECT_EQ(nearestInt32(-1e300), INT32_MIN);
    EXPECT_EQ(nearestInt32(-2.5), -2);
    EXPECT_EQ(nearestInt32(std::nan("")), 0);
}

// What the input boxes do with a typed text: the first comma becomes a point, then the reader.
double boxNumber(std::string text)
{
    if (auto p = text.find(','); p != std::string::npos) text[p] = '.';
    return readLeadingNumber(text);
}

TEST_P(ReadLeadingNumber, BoxTextsWithCommaOrPoint)
{
    struct Row {
        const char* text;
        double value;
    };
    const std::vector<Row> rows = {
        {"12,5", 12.5},  {"12.5", 12.5}, {",5", 0.5},      {"-3,25", -3.25}, {"250 mm", 250.0},
        {"1,5,3", 1.5},  {"1.234,5", 1.234}, {"2,5E3", 2500.0}, {"", 0.0},   {"abc", 0.0},
        {"  40", 40.0},  {",", 0.0},
    };
    for (const auto& r : rows) EXPECT_EQ(boxNumber(r.text), r.value) << '"' << r.text << '"';
}

TEST_P(ReadLeadingNumber, ReadsWhatItCanAndStops)
{
    struct Row {
        std::string text;
        double value;
    };
    const std::vector<Row> rows = {
        {"1 000", 1000.0},
        {"- 1 000", -1000.0},
        {"\t\n 7", 7.0},
        {"+5", 5.0},
        {"--5", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {",", 0.0},  // the reader itself knows only the point
        {"5.", 5.0},
        {".5e1", 5.0},
        {"2e-2", 0.02},
        {"2 E 3", 2000.0},
        {"2E", 2.0},
        {"2E+", 2.0},
        {"2E-x", 2.0},
        {"2E3.5", 2000.0},
        {"E5", 0.0},
        {"0.1", 0.1},
        {"2.675", 2.675},
        // Control characters, carriage return included, stop the reading.
        {std::string("\x01") + "5", 0.0},
        {std::string("5\x01") + "3", 5.0},
        {"\r5", 0.0},
        {"7\r\n8", 7.0},
        // Hexadecimal and octal integers.
        {"&H1F", 31.0},
        {"&h1f", 31.0},
        {"&O17", 15.0},
        {"&O8", 0.0},
        {"&H", 0.0},
        {"&X1", 0.0},
        {"&HFFFF", -1.0},
        {"&H8000", -32768.0},
        {"&H7FFF", 32767.0},
        {"&H10000", 65536.0},
        {"&HFFFFFFFF", -1.0},
        {"&H100000000", 0.0},
        {"-&H1F", 0.0},
        // Numbers beyond the double range.
        {"1E400", 0.0},
        {"-1E400", 0.0},
        {"1.8e308", 0.0},
        {"1E-400", 0.0},
        {"1E99999999999999999999999", 0.0},
        {"0E999999", 0.0},
        {std::string(1, '1').append(399, '0'), 0.0},
        {std::string(1, '1').append(308, '0'), 1e308},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"1234567890123456789012345678901234567890", 1234567890123456789012345678901234567890.0},
        {std::string(100000, '0') + "5", 5.0},
    };
    for (const auto& r : rows) EXPECT_EQ(readLeadingNumber(r.text), r.value) << '"' << r.text.substr(0, 40) << '"';
}

// What the reader found: a number (one too small to hold reads as 0), nothing that begins a
// number, or a number beyond the double range; the value is that of readLeadingNumber.
TEST_P(ReadLeadingNumber, TellsANumberFromNoneAndFromOneBeyondTheRange)
{
    using Kind = LeadingNumber::Kind;
    struct Row {
        std::string text;
        Kind kind;
        double value;
    };
    const std::vector<Row> rows = {
        {"", Kind::None, 0.0},          {"   ", Kind::None, 0.0},          {"abc", Kind::None, 0.0},
        {"-", Kind::None, 0.0},         {".", Kind::None, 0.0},            {"E5", Kind::None, 0.0},
        {"&H", Kind::None, 0.0},        {"&X1", Kind::None, 0.0},          {"-&H1F", Kind::None, 0.0},
        {"0", Kind::Number, 0.0},       {"-0.000", Kind::Number, 0.0},     {"0E999999", Kind::Number, 0.0},
        {"12abc", Kind::Number, 12.0},  {"-1", Kind::Number, -1.0},        {"1.7E308", Kind::Number, 1.7e308},
        {"1E-400", Kind::Number, 0.0},  {"1E-330", Kind::Number, 0.0},     {"&HFFFF", Kind::Number, -1.0},
        {"1E400", Kind::OutOfRange, 0.0}, {"-1E400", Kind::OutOfRange, 0.0}, {"1.8e308", Kind::OutOfRange, 0.0},
        {"1E99999999999999999999999", Kind::OutOfRange, 0.0}, {"&H100000000", Kind::OutOfRange, 0.0},
        {std::string(1, '1').append(399, '0'), Kind::OutOfRange, 0.0},
    };
    for (const auto& r : rows) {
        const LeadingNumber n = readLeadingNumberKind(r.text);
        EXPECT_EQ(n.kind, r.kind) << '"' << r.text.substr(0, 40) << '"';
        EXPECT_EQ(n.value, r.value) << '"' << r.text.substr(0, 40) << '"';
        EXPECT_EQ(n.value, readLeadingNumber(r.text)) << '"' << r.text.substr(0, 40) << '"';
    }
}

TEST_P(ReadLeadingNumber, NegativeZeroReadsAsZero)
{
    EXPECT_FALSE(std::signbit(readLeadingNumber("-0")));
    EXPECT_FALSE(std::signbit(readLeadingNumber("-0.000")));
}

TEST_P(ReadLeadingNumber, RoundsCorrectlyEvenBeyondTheDigitsItKeeps)
{
    // Exactly halfway between 1 and the next double: ties to even gives 1. A non-zero digit
    // far behind decides the tie upwards, however many zeros stand between.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(readLeadingNumber(half), 1.0);
    EXPECT_EQ(readLeadingNumber(half + std::string(2000, '0') + "1"), std::nextafter(1.0, 2.0));
}

TEST_P(ReadLeadingNumber, HugeInputsStayCheap)
{
    EXPECT_EQ(readLeadingNumber(std::string(5'000'000, '9')), 0.0);
    EXPECT_EQ(readLeadingNumber(std::string(5'000'000, ' ') + "3"), 3.0);
    EXPECT_EQ(readLeadingNumber("0." + std::string(5'000'000, '3')), 1.0 / 3.0);
}

// "fi_FI.UTF-8" -> "fi_FI_UTF_8": test names take letters, digits and "_" only.
std::string localeName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

const auto kLocales = ::testing::Values("C", "fi_FI.UTF-8", "de_DE.UTF-8");
INSTANTIATE_TEST_SUITE_P(Locales, DefaultText, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, FormatNumber, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, FormatText, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, NearestInt, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, NonFinite, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, PrintItem, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, ReadLeadingNumber, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, RoundUp, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, SignBlank, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, StoreInt16, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, StoreInt32, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, StoreSingle, kLocales, localeName);
INSTANTIATE_TEST_SUITE_P(Locales, WholeNumbers, kLocales, localeName);

}  // namespace
}  // namespace platform
