// Number <-> text conversions of the platform layer.
//
// Every number the program shows goes through one of four text forms:
//
//  - default conversion  (defaultText): shortest form, at most 15 significant digits for a
//    double and 7 for a float, plain digits (never an exponent), a leading zero before the
//    separator ("0,5"), the user's decimal separator, no blanks, "-" before a negative value.
//  - sign-blank form     (signBlank):   a blank before a value that is not negative, "-" before
//    a negative one, always "." as the decimal mark, no zero before the point (" .73", "-.5").
//    With a separator given, the same form in that separator (" ,73"): the form of a number the
//    program writes into a box the user edits, so that the box never shows both separators.
//  - print item          (printItem):   the sign-blank form with the user's separator and one
//    trailing blank (" ,44 ").
//  - format patterns     (formatNumber): "0"/"#" digit patterns and "Fixed", see formatNumber.
//
// Rounding to 15 (double) or 7 (float) significant digits is done on the exact decimal value
// of the binary number, half away from zero; a pattern then rounds that decimal form again,
// half away from zero, so 2.675 in "0.00" gives "2.68" (decimal, not binary, rounding).
//
// Non-finite values never come out of a sound calculation; should one arrive anyway every
// form writes "NaN", "Inf" or "-Inf" instead of crashing.
#pragma once

#include <concepts>
#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Locale {
    char decimalSeparator = ',';  // the user's separator, read at start-up; tests pin it
};

template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// ---- default conversion --------------------------------------------------------------------
std::string defaultText(double v, char sep);
std::string defaultText(float v, char sep);  // single 136.8f -> "136,8"
std::string defaultText(long long v);        // 16/32-bit integers: plain digits
template <WholeNumber T>
std::string defaultText(T v) { return defaultText(static_cast<long long>(v)); }
template <WholeNumber T>
std::string defaultText(T v, char /*sep*/) { return defaultText(static_cast<long long>(v)); }

// ---- sign-blank form -----------------------------------------------------------------------
std::string signBlank(double v);
std::string signBlank(float v);
std::string signBlank(long long v);  // " 42", "-42"
template <WholeNumber T>
std::string signBlank(T v) { return signBlank(static_cast<long long>(v)); }
std::string signBlank(double v, char sep);
std::string signBlank(float v, char sep);  // " ,25"
template <WholeNumber T>
std::string signBlank(T v, char /*sep*/) { return signBlank(static_cast<long long>(v)); }

// ---- print item ----------------------------------------------------------------------------
std::string printItem(double v, char sep);
std::string printItem(float v, char sep);
std::string printItem(long long v);  // " 42 "
template <WholeNumber T>
std::string printItem(T v) { return printItem(static_cast<long long>(v)); }
template <WholeNumber T>
std::string printItem(T v, char /*sep*/) { return printItem(static_cast<long long>(v)); }

// ---- format patterns -----------------------------------------------------------------------
// A pattern is digit places "0" (always printed) and "#" (printed only when significant) with at
// most one "." (always printed, as the user's separator), or the named format "Fixed" (any case)
// = "0.00". The value is rounded half away from zero to the pattern's decimals.
//  - Integer digits beyond the pattern's width are all printed ("000" of 200000 -> "200000");
//    with no "0" before the point a zero integer part prints nothing ("####.#" of 0.5 -> ",5",
//    "####" of 0.4 -> "").
//  - Trailing "#" decimals drop their trailing zeros ("####.#" of 52 -> "52,").
//  - A negative value gets "-" in front; a negative value that rounds to zero prints as zero
//    without the sign ("0.00" of -0.004 -> "0,00", "####" of -0.3 -> ""): a "-0,00" result is
//    noise to the reader and would differ from the same value computed as +0.
//  - No digit grouping. An empty pattern or one that is none of the above gives the default
//    conversion.
std::string formatNumber(double v, std::string_view pattern, char sep);
std::string formatNumber(float v, std::string_view pattern, char sep);
template <WholeNumber T>
std::string formatNumber(T v, std::string_view pattern, char sep)
{
    return formatNumber(static_cast<double>(v), pattern, sep);
}
// A text formatted with a number pattern passes unchanged.
std::string formatText(std::string_view text, std::string_view pattern);

// ---- whole numbers -------------------------------------------------------------------------
double Int(double v);  // floor
double Fix(double v);  // truncate toward zero

// ---- rounding up on the decimal form --------------------------------------------------------
// v rounded toward plus infinity to `decimals` decimals, on its 15-significant-digit decimal
// form (that of the default conversion): 3.09 -> 3.1, 4.48 -> 4.5, and a tenth that binary
// arithmetic left a hair above itself (4.4000000000000004) stays 4.4. Non-finite values pass.
double roundUpDecimals(double v, int decimals);

// ---- cutting on the decimal form -----------------------------------------------------------
// v cut toward minus infinity to `decimals` decimals, on its shortest decimal form that reads
// back as v (not its 15-digit form, which may round up): 9.87 -> 9.8, 240.48 -> 240 with no
// decimals, and the double just below 5.6 (5.599999999999999) -> 5.5, never 5.6. The result
// is never above v. Non-finite values pass.
double cutDecimals(double v, int decimals);

// ---- checked stores ------------------------------------------------------------------------
// 16/32-bit stores round half to even (41.5 -> 42, 42.5 -> 42, -420.5 -> -420). On a value out
// of range after rounding, or a non-finite one, they return false and leave the target unchanged.
bool storeInt32(std::int32_t& target, double v);
inline bool storeInt16(std::int16_t& target, double v) {
    // Exactly the values that round into the range; NaN and infinities fail the test.
    if (!(v >= -32768.5 && v < 32767.5)) return false;
    // Adding and taking away 1.5 * 2^52 leaves v rounded to a whole number, halves to the
    // even neighbour (the default rounding of the floating-point unit, which the program
    // never changes).
    constexpr double kRound = 0x1.8p52;
    target = static_cast<std::int16_t>((v + kRound) - kRound);
    return true;
}
// Rounds to single precision; false (target unchanged) for a non-finite value or one whose
// magnitude exceeds FLT_MAX after rounding. Values too small for a float become 0 or subnormal.
bool storeSingle(float& target, double v);
// Half to even, saturating to the type's range; NaN gives 0. For callers whose rule on an
// overflow is "keep the nearest value in range".
std::int32_t nearestInt32(double v);
namespace detail {
std::int16_t nearestInt16OutOfRange(double v);
}
inline std::int16_t nearestInt16(double v) {
    std::int16_t r = 0;
    if (storeInt16(r, v)) return r;
    return detail::nearestInt16OutOfRange(v);
}
// The same for a single: one beyond the single range keeps the nearest value in range (+-FLT_MAX),
// a value that is no number gives 0.
namespace detail {
float nearestSingleOutOfRange(double v);
}
inline float nearestSingle(double v) {
    // Within the single range the store is the plain rounding; the search loops store often.
    if (v >= -FLT_MAX && v <= FLT_MAX) return static_cast<float>(v);
    return detail::nearestSingleOutOfRange(v);
}

// ---- leading-number reader -----------------------------------------------------------------
// Reads the number at the start of text; never fails and has no side effect.
//  - Blanks, tabs and line feeds are skipped wherever they stand ("- 1 000" -> -1000); every
//    other character (carriage return and other control characters included) can only stop
//    the reading.
//  - Optional "+" or "-", digits with at most one "." (the only decimal mark), then an optional
//    exponent "E"/"e" with optional sign and digits; an exponent marker without digits after it
//    is not part of the number ("2E" -> 2, "2E+x" -> 2).
//  - "&H" / "&O" (either case) read a hexadecimal / octal integer, without a sign in front. As
//    in the 16/32-bit integers these literals denote, a value up to &HFFFF is a 16-bit pattern
//    and one up to &HFFFFFFFF a 32-bit pattern, both read two's complement (&HFFFF -> -1,
//    &H8000 -> -32768, &H10000 -> 65536, &HFFFFFFFF -> -1); a wider value is out of range.
//  - Reading stops at the first character that cannot continue the number; nothing read -> 0.
//  - A value beyond the double range (1E400, a 400-digit number, &H with more than 32 bits)
//    reads as 0, as does one too small to be held at all (1E-400). Time is linear in the length.
double readLeadingNumber(std::string_view text);

// The same reading, with what it found: a number (its value; one too small to be held reads
// as 0), nothing that begins a number (value 0), or a number beyond the double range (value 0).
// A caller that must refuse what is not a number, or what no limit can hold, asks for this.
struct LeadingNumber {
    enum class Kind { Number, None, OutOfRange };
    double value = 0;
    Kind kind = Kind::None;
};
LeadingNumber readLeadingNumberKind(std::string_view text);

}  // namespace platform
