#include "platform/text/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <cfloat>
#include <system_error>

namespace platform {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A non-negative decimal number 0.d1d2d3... x 10^pointPos. `digits` has no leading zeros and,
// after normalise(), no trailing zeros; an empty `digits` is zero.
struct Decimal {
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
    void normalise()
    {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) pointPos = 0;
    }
};

// The digits and the place of the point of a number std::to_chars wrote in scientific form
// ("d.ddde+XX" or "de-XX"); not normalised.
Decimal scientificDecimal(std::string_view s)
{
    Decimal d;
    const std::size_t e = s.find('e');
    d.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    d.pointPos = exp10 + 1;
    return d;
}

// A decimal read back as the nearest double, through "0.<digits>e<point>".
double decimalValue(const Decimal& d)
{
    if (d.isZero()) return 0.0;
    std::string s = "0.";
    s += d.digits;
    s.push_back('e');
    char exp[16];
    const auto res = std::to_chars(exp, exp + sizeof exp, d.pointPos);
    s.append(exp, res.ptr);
    double r = 0;
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}

// |a| (finite) with `after` digits after the first significant one, correctly rounded;
// not normalised. std::to_chars writes "." whatever the process locale says.
Decimal printedDecimal(double a, int after)
{
    Decimal d;
    a = std::fabs(a);
    if (a == 0.0) return d;
    char buf[900];
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, after);
    if (res.ec != std::errc()) return d;  // cannot happen for a finite double
    return scientificDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

// The exact decimal value of |a|: a double's exact expansion has at most 767 significant
// digits, so 800 digits after the first one lose nothing.
Decimal exactDecimal(double a)
{
    Decimal d = printedDecimal(a, 800);
    d.normalise();
    return d;
}

// Adds one unit in the last place of `digits`; a run of nines (or no digit at all) carries
// into a new leading "1".
void addUnit(Decimal& d)
{
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') --i;
    if (i == 0) {
        d.digits.assign(1, '1');  // not = "1": a false -Wrestrict of GCC 12 at -O3
        d.pointPos += 1;
    } else {
        d.digits[i - 1] = static_cast<char>(d.digits[i - 1] + 1);
        d.digits.resize(i);
    }
}

// Keeps the first `keep` digits and rounds half away from zero on the next one. `keep` may be
// zero (the value becomes 0 or one unit just above the kept places) or negative (0).
void roundAt(Decimal& d, long long keep)
{
    if (d.isZero()) return;
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    if (keep >= static_cast<long long>(d.digits.size())) {
        d.normalise();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) addUnit(d);
    d.normalise();
}

// Keeps the digits of `decimals` decimals and drops the rest; where any were dropped and
// `outward` is set, the kept value goes one unit further from zero.
void keepDecimals(Decimal& d, int decimals, bool outward)
{
    const long long keep = static_cast<long long>(d.pointPos) + decimals;
    if (keep >= static_cast<long long>(d.digits.size())) return;
    if (keep <= 0) {
        d.digits.clear();
        d.pointPos = -decimals;
    } else {
        d.digits.resize(static_cast<std::size_t>(keep));
    }
    if (outward) addUnit(d);
    d.normalise();
}

// |a| rounded half away from zero to `sigDigits` significant digits.
Decimal significant(double a, int sigDigits)
{
    // Three guard digits decide the rounding unless they read "500": the true rest then lies
    // within half a unit of the third guard digit of exactly one half, and only the exact
    // expansion can tell on which side. (A guard rounding that carried into the kept digits
    // reads "000" and has already rounded up, as the exact rest of at least .9995 requires.)
    // The digits are worked on in place here and the string built only from the kept ones,
    // which fit a short string's own buffer.
    a = std::fabs(a);
    if (a == 0.0) return {};
    char buf[64];
    // The shortest form that reads back as a is within half a unit in the last place of the
    // binary number of its exact value. For a normal double that is less than a ninth of a
    // unit in the 15th significant digit (2^-53 * 10^15 < 0.111), so when the shortest form
    // has no more than sigDigits <= 15 digits, the exact value rounds to it: the common case
    // is done without the much slower fixed-precision conversion.
    if (sigDigits <= kDoubleDigits && a >= DBL_MIN && a <= DBL_MAX) {
        const auto shortest = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        if (shortest.ec == std::errc()) {
            const std::string_view s(buf, static_cast<std::size_t>(shortest.ptr - buf));
            const std::size_t e = s.find('e');
            // "d.ddde+XX" or "de+XX": the digits are all but the point.
            const std::size_t count = e - (e > 1 ? 1 : 0);
            if (e != std::string_view::npos && count <= static_cast<std::size_t>(sigDigits)) {
                Decimal d;
                char dig[24];
                std::size_t n = 0;
                for (std::size_t i = 0; i < e; ++i)
                    if (s[i] != '.') dig[n++] = s[i];
                while (n > 0 && dig[n - 1] == '0') --n;
                if (n == 0) return Decimal{};
                int exp10 = 0;
                std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
                d.pointPos = exp10 + 1;
                d.digits.assign(dig, n);
                return d;
            }
        }
    }
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, sigDigits + 2);
    if (res.ec != std::errc() || sigDigits < 0 || sigDigits + 3 > 40) {
        Decimal d = printedDecimal(a, sigDigits + 2);
        if (!d.isZero() && d.digits.compare(static_cast<std::size_t>(sigDigits), 3, "500") == 0)
            d = exactDecimal(a);
        roundAt(d, sigDigits);
        return d;
    }
    // "d.ddd...e+XX": sigDigits + 3 digits, the first before the point.
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = s.find('e');
    char dig[40];
    std::size_t n = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') dig[n++] = s[i];
    const auto keep = static_cast<std::size_t>(sigDigits);
    if (dig[keep] == '5' && dig[keep + 1] == '0' && dig[keep + 2] == '0') {
        Decimal d = exactDecimal(a);
        roundAt(d, sigDigits);
        return d;
    }
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    Decimal d;
    d.pointPos = exp10 + 1;
    // roundAt on the digits: keep sigDigits, half away from zero on the next one.
    const bool up = dig[keep] >= '5';
    n = keep;
    if (up) {
        while (n > 0 && dig[n - 1] == '9') --n;
        if (n == 0) {
            dig[0] = '1';
            n = 1;
            d.pointPos += 1;
        } else {
            dig[n - 1] = static_cast<char>(dig[n - 1] + 1);
        }
    }
    while (n > 0 && dig[n - 1] == '0') --n;
    if (n == 0) return Decimal{};
    d.digits.assign(dig, n);
    return d;
}

// Digits before the point, without leading zeros ("" for a value below 1).
std::string integerDigits(const Decimal& d)
{
    if (d.pointPos <= 0) return {};
    const auto n = static_cast<std::size_t>(d.pointPos);
    std::string s = d.digits.substr(0, n);
    s.append(n - s.size(), '0');
    return s;
}

// All digits after the point, without trailing zeros.
std::string fractionDigits(const Decimal& d)
{
    if (d.pointPos >= static_cast<int>(d.digits.size())) return {};
    if (d.pointPos >= 0) return d.digits.substr(static_cast<std::size_t>(d.pointPos));
    return std::string(static_cast<std::size_t>(-d.pointPos), '0') + d.digits;
}

// Exactly `count` digits after the point.
std::string fractionDigits(const Decimal& d, int count)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) {
        const long long idx = static_cast<long long>(d.pointPos) + j;
        s.push_back(idx >= 0 && idx < static_cast<long long>(d.digits.size())
                        ? d.digits[static_cast<std::size_t>(idx)]
                        : '0');
    }
    return s;
}

std::optional<std::string> nonFinite(double v)
{
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Inf" : "Inf");
    return std::nullopt;
}

// Shortest form of a finite value; `zeroBeforePoint` chooses "0,5" or ",5".
std::string plainDigits(double v, int sigDigits, char sep, bool zeroBeforePoint)
{
    const Decimal d = significant(v, sigDigits);
    if (d.isZero()) return "0";
    std::string s = integerDigits(d);
    if (s.empty() && zeroBeforePoint) s.assign(1, '0');  // not = "0", as above
    const std::string frac = fractionDigits(d);
    if (!frac.empty()) {
        s.push_back(sep);
        s += frac;
    }
    return s;
}

std::string defaultForm(double v, int sigDigits, char sep)
{
    if (auto t = nonFinite(v)) return *t;
    std::string body = plainDigits(v, sigDigits, sep, true);
    // -0 and anything else that shows as zero get no sign.
    return (v < 0 && body != "0") ? "-" + body : body;
}

std::string signBlankForm(double v, int sigDigits, char sep)
{
    if (auto t = nonFinite(v)) return *t;
    std::string body = plainDigits(v, sigDigits, sep, false);
    return ((v < 0 && body != "0") ? "-" : " ") + body;
}

struct Pattern {
    int minIntegerDigits = 0;
    bool point = false;
    int decimals = 0;
    int minDecimals = 0;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<Pattern> parsePattern(std::string_view p)
{
    if (equalsIgnoringCase(p, "fixed")) return Pattern{1, true, 2, 2};
    if (p.empty()) return std::nullopt;
    Pattern pat;
    int integerPlaces = 0;
    int firstIntegerZero = -1;
    for (char c : p) {
        if (c == '.') {
            if (pat.point) return std::nullopt;
            pat.point = true;
        } else if (c == '0' || c == '#') {
            if (pat.point) {
                ++pat.decimals;
                if (c == '0') pat.minDecimals = pat.decimals;  // places up to the last "0"
            } else {
                if (c == '0' && firstIntegerZero < 0) firstIntegerZero = integerPlaces;
                ++integerPlaces;
            }
        } else {
            return std::nullopt;
        }
    }
    if (firstIntegerZero >= 0) pat.minIntegerDigits = integerPlaces - firstIntegerZero;
    return pat;
}

std::string formatFinite(double v, int sigDigits, std::string_view pattern, char sep)
{
    if (auto t = nonFinite(v)) return *t;
    const std::optional<Pattern> pat = parsePattern(pattern);
    if (!pat) return defaultForm(v, sigDigits, sep);

    Decimal d = significant(v, sigDigits);
    roundAt(d, static_cast<long long>(d.pointPos) + pat->decimals);

    std::string integer = integerDigits(d);
    if (static_cast<int>(integer.size()) < pat->minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(pat->minIntegerDigits) - integer.size(), '0');
    std::string frac = fractionDigits(d, pat->decimals);
    while (static_cast<int>(frac.size()) > pat->minDecimals && frac.back() == '0') frac.pop_back();

    std::string s;
    if (v < 0 && !d.isZero()) s.push_back('-');
    s += integer;
    if (pat->point) s.push_back(sep);
    s += frac;
    return s;
}

double roundHalfEven(double v)
{
    const double fl = std::floor(v);
    const double diff = v - fl;  // exact: the fraction of a double is representable
    if (diff > 0.5) return fl + 1.0;
    if (diff < 0.5) return fl;
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

template <typename Int>
bool storeRounded(Int& target, double v)
{
    if (!std::isfinite(v)) return false;
    const double r = roundHalfEven(v);
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return false;
    target = static_cast<Int>(r);
    return true;
}

template <typename Int>
Int nearestRounded(double v)
{
    if (std::isnan(v)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(roundHalfEven(v));  // within (lo, hi): the result is in range
}

}  // namespace

// ---- default conversion --------------------------------------------------------------------
std::string defaultText(double v, char sep) { return defaultForm(v, kDoubleDigits, sep); }
std::string defaultText(float v, char sep) { return defaultForm(static_cast<double>(v), kSingleDigits, sep); }
std::string defaultText(long long v) { return std::to_string(v); }

// ---- sign-blank form -----------------------------------------------------------------------
std::string signBlank(double v) { return signBlankForm(v, kDoubleDigits, '.'); }
std::string signBlank(float v) { return signBlankForm(static_cast<double>(v), kSingleDigits, '.'); }
// Appended, not " " + ...: GCC 12 at -O3 takes that for an overlapping copy.
std::string signBlank(long long v) { return std::string(v < 0 ? 0 : 1, ' ').append(std::to_string(v)); }
std::string signBlank(double v, char sep) { return signBlankForm(v, kDoubleDigits, sep); }
std::string signBlank(float v, char sep) { return signBlankForm(static_cast<double>(v), kSingleDigits, sep); }

// ---- print item ----------------------------------------------------------------------------
std::string printItem(double v, char sep) { return signBlank(v, sep) + ' '; }
std::string printItem(float v, char sep) { return signBlank(v, sep) + ' '; }
std::string printItem(long long v) { return signBlank(v) + ' '; }

// ---- format patterns -----------------------------------------------------------------------
std::string formatNumber(double v, std::string_view pattern, char sep)
{
    return formatFinite(v, kDoubleDigits, pattern, sep);
}
std::string formatNumber(float v, std::string_view pattern, char sep)
{
    return formatFinite(static_cast<double>(v), kSingleDigits, pattern, sep);
}
std::string formatText(std::string_view text, std::string_view /*pattern*/) { return std::string(text); }

// ---- whole numbers -------------------------------------------------------------------------
double roundUpDecimals(double v, int decimals)
{
    if (!std::isfinite(v) || v == 0.0) return v;
    Decimal d = significant(v, kDoubleDigits);
    // A positive value goes one unit up where digits are dropped.
    keepDecimals(d, decimals, v > 0);
    const double r = decimalValue(d);
    return v < 0 ? -r : r;
}

double cutDecimals(double v, int decimals)
{
    if (!std::isfinite(v) || v == 0.0) return v;
    // The shortest form that reads back as v: unlike the 15-digit form it is never rounded up
    // into a place the cut keeps.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    if (res.ec != std::errc()) return v;  // cannot happen for a finite double
    Decimal d = scientificDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    d.normalise();
    // A negative value goes one unit down where digits are dropped.
    keepDecimals(d, decimals, v < 0);
    const double c = decimalValue(d);
    return v < 0 ? -c : c;
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

// ---- checked stores ------------------------------------------------------------------------
bool storeInt32(std::int32_t& target, double v) { return storeRounded(target, v); }

bool storeSingle(float& target, double v)
{
    if (!std::isfinite(v)) return false;
    // Halfway between FLT_MAX and 2^128: from here on the nearest float is infinity.
    constexpr double overflowFrom = 0x1.ffffffp127;
    if (std::fabs(v) >= overflowFrom) return false;
    target = static_cast<float>(v);
    return true;
}

std::int16_t detail::nearestInt16OutOfRange(double v) { return nearestRounded<std::int16_t>(v); }
std::int32_t nearestInt32(double v) { return nearestRounded<std::int32_t>(v); }

float detail::nearestSingleOutOfRange(double v) {
    float f = 0;
    if (storeSingle(f, v)) return f;
    return v > 0 ? FLT_MAX : v < 0 ? -FLT_MAX : 0.0f;
}

// ---- leading-number reader -----------------------------------------------------------------
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view t) : text_(t) {}
    // The next character that is not a blank, tab or line feed; -1 at the end.
    int peek()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n'))
            ++pos_;
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    void next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(int c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

LeadingNumber readRadixInteger(Cursor& in)
{
    using Kind = LeadingNumber::Kind;
    in.next();  // '&'
    const int marker = in.peek();
    int base = 0;
    if (marker == 'H' || marker == 'h') base = 16;
    else if (marker == 'O' || marker == 'o') base = 8;
    else return {};
    in.next();
    std::uint64_t acc = 0;
    bool tooWide = false;
    bool any = false;
    for (int d; (d = digitValue(in.peek())) < base; in.next()) {
        any = true;
        if (!tooWide) {
            acc = acc * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
            tooWide = acc > 0xFFFFFFFFu;
        }
    }
    if (!any) return {};
    if (tooWide) return {0.0, Kind::OutOfRange};
    if (acc <= 0xFFFFu)
        return {static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(acc))), Kind::Number};
    return {static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(acc))), Kind::Number};
}

}  // namespace

LeadingNumber readLeadingNumberKind(std::string_view text)
{
    using Kind = LeadingNumber::Kind;
    Cursor in(text);
    int c = in.peek();
    if (c == '&') return readRadixInteger(in);

    bool negative = false;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        in.next();
    }

    // Significant digits (leading zeros dropped) and the place of the point relative to them.
    // Beyond kMaxDigits only "was there a non-zero digit" matters for correct rounding.
    constexpr std::size_t kMaxDigits = 800;
    std::string digits;
    long long pointPos = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool seenPoint = false;
    for (;;) {
        c = in.peek();
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (seenPoint) --pointPos;
            } else {
                if (digits.size() < kMaxDigits) digits.push_back(static_cast<char>(c));
                else if (c != '0') sticky = true;
                if (!seenPoint) ++pointPos;
            }
            in.next();
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            in.next();
        } else {
            break;
        }
    }
    if (!anyDigit) return {};

    long long exponent = 0;
    if (c == 'E' || c == 'e') {
        in.next();
        c = in.peek();
        bool expNegative = false;
        if (c == '+' || c == '-') {
            expNegative = (c == '-');
            in.next();
            c = in.peek();
        }
        // Without digits the marker is not part of the number; the exponent stays 0.
        constexpr long long kExponentCap = 1'000'000'000'000LL;
        for (; c >= '0' && c <= '9'; in.next(), c = in.peek())
            if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
        if (expNegative) exponent = -exponent;
    }

    if (digits.empty()) return {0.0, Kind::Number};
    const long long scale = pointPos + exponent;  // value = 0.digits x 10^scale
    // Far outside the double range either way: above it no limit holds the number, below it
    // the number is as good as 0.
    if (scale > 400) return {0.0, Kind::OutOfRange};
    if (scale < -400) return {0.0, Kind::Number};
    if (sticky) digits.push_back('1');

    std::string buf = "0." + digits + "e" + std::to_string(scale);
    double value = 0.0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value)) return {0.0, scale > 0 ? Kind::OutOfRange : Kind::Number};
    if (value == 0.0) return {0.0, Kind::Number};
    return {negative ? -value : value, Kind::Number};
}

double readLeadingNumber(std::string_view text) { return readLeadingNumberKind(text).value; }

}  // namespace platform
