/*
 * Reads UTF-8 byte strings as characters, writes code points back as UTF-8, and builds
 * character-counted cutting, searching and case mapping on top. Reading goes through decodeAt,
 * which takes at least one byte per call, so the loops that step by its length always end; code
 * points are written by append. Character positions become byte offsets by walking with skipChars,
 * so the cost grows with the distance walked. Trimming and quoting work on single bytes instead,
 * because an ASCII byte never occurs inside a multi-byte sequence. The functions share no state.
 */
#include "platform/text/chars.h"

#include <cstdio>

namespace platform {
namespace {

// When valid is false, len is 1, so a caller can copy the single byte s[i] and step on by len.
struct Step {
    char32_t cp;      // the character; for an invalid byte its Latin-1 reading
    std::size_t len;  // bytes taken
    bool valid;       // a well-formed UTF-8 sequence
};

bool inRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

// One character at byte i (< s.size()), by the well-formed sequences of UTF-8; anything else
// is one invalid byte.
Step decodeAt(std::string_view s, std::size_t i)
{
    // Where char is signed, bytes from 0x80 up would be negative; the cast keeps the range tests
    // and cp correct.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, true};
    const Step bad{b0, 1, false};
    const std::size_t left = s.size() - i;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    auto cont = [&](std::size_t k) { return inRange(at(k), 0x80, 0xBF); };

    // 0xC0 and 0xC1 are left out because they could only encode values below 0x80. Example: C3 84
    // gives (3 << 6) | 4 = 0xC4.
    if (inRange(b0, 0xC2, 0xDF)) {
        // The length test must come first: it keeps at(1) from reading past the end of s.
        if (left < 2 || !cont(1)) return bad;
        return {static_cast<char32_t>(((b0 & 0x1Fu) << 6) | (at(1) & 0x3Fu)), 2, true};
    }
    if (inRange(b0, 0xE0, 0xEF)) {
        if (left < 3) return bad;
        const unsigned lo = (b0 == 0xE0) ? 0xA0 : 0x80;  // no overlong forms
        // ED A0 80 would decode to 0xD800, the first surrogate.
        const unsigned hi = (b0 == 0xED) ? 0x9F : 0xBF;  // no surrogates
        if (!inRange(at(1), lo, hi) || !cont(2)) return bad;
        return {static_cast<char32_t>(((b0 & 0x0Fu) << 12) | ((at(1) & 0x3Fu) << 6) | (at(2) & 0x3Fu)), 3, true};
    }
    if (inRange(b0, 0xF0, 0xF4)) {
        if (left < 4) return bad;
        const unsigned lo = (b0 == 0xF0) ? 0x90 : 0x80;  // no overlong forms
        // F4 90 80 80 would decode to 0x110000, one past the limit.
        const unsigned hi = (b0 == 0xF4) ? 0x8F : 0xBF;  // nothing past U+10FFFF
        if (!inRange(at(1), lo, hi) || !cont(2) || !cont(3)) return bad;
        return {static_cast<char32_t>(((b0 & 0x07u) << 18) | ((at(1) & 0x3Fu) << 12) | ((at(2) & 0x3Fu) << 6) |
                                      (at(3) & 0x3Fu)),
                4, true};
    }
    // Reached by lead bytes 0x80..0xC1 and 0xF5..0xFF.
    return bad;
}

// Byte offset after skipping `count` characters from byte `from` (the end if the text is shorter).
std::size_t skipChars(std::string_view s, std::size_t from, long long count)
{
    std::size_t i = from;
    // A count of zero or less leaves i at from. A decoded length never exceeds the bytes left, so
    // i stops at s.size() at the latest.
    for (long long k = 0; k < count && i < s.size(); ++k) i += decodeAt(s, i).len;
    return i;
}

void append(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Example: 0xE4 gives 0xC0 | 3 and 0x80 | 0x24, the bytes C3 A4.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t upper(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xFF has to stay outside this range: 0xFF - 32 is 0xDF, which is ß and not its capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ except ÷
    switch (c) {
    case 0xFF: return 0x178;    // ÿ -> Ÿ
    case 0x161: return 0x160;   // š -> Š
    case 0x17E: return 0x17D;   // ž -> Ž
    case 0x153: return 0x152;   // œ -> Œ
    default: return c;
    }
}

char32_t lower(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À..Þ except ×
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x17D: return 0x17E;
    case 0x152: return 0x153;
    default: return c;
    }
}

template <typename Map>
std::string mapCase(std::string_view s, Map map)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Step st = decodeAt(s, i);
        // An invalid byte is copied raw; sent through append, a stray C4 would grow into the two
        // bytes C3 84.
        if (st.valid) append(out, map(st.cp));
        else out.push_back(s[i]);
        i += st.len;
    }
    return out;
}

}  // namespace

std::size_t charLen(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += decodeAt(s, i).len) ++n;
    return n;
}

std::string charLeft(std::string_view s, long long n)
{
    if (n <= 0) return {};
    return std::string(s.substr(0, skipChars(s, 0, n)));
}

std::string charRight(std::string_view s, long long n)
{
    if (n <= 0) return {};
    const auto len = static_cast<long long>(charLen(s));
    if (n >= len) return std::string(s);
    // Example: the last 2 of 5 characters start after skipping 5 - 2 = 3 from the front.
    return std::string(s.substr(skipChars(s, 0, len - n)));
}

std::string charMid(std::string_view s, long long start1, long long n)
{
    // Example: start1 = -1 and n = 4 cover positions -1 to 2, and 4 - 1 - 1 = 2 characters are
    // taken from the left.
    if (start1 < 1) {
        if (n < 0) return std::string(s);
        // Positions start1 .. 0 do not exist; what is left of the window starts at 1.
        // n > 0 and start1 <= 0 have opposite signs, so the sum cannot overflow.
        return charLeft(s, n + start1 - 1);
    }
    // A start past the end gives from == s.size(), where substr still returns "" instead of
    // throwing.
    const std::size_t from = skipChars(s, 0, start1 - 1);
    if (n < 0) return std::string(s.substr(from));
    return std::string(s.substr(from, skipChars(s, from, n) - from));
}

long long charInStr(long long start1, std::string_view hay, std::string_view needle)
{
    if (start1 < 1) start1 = 1;
    const auto len = static_cast<long long>(charLen(hay));
    // Tested before the empty needle, so an empty hay gives 0 for every needle.
    if (start1 > len) return 0;
    if (needle.empty()) return start1;

    long long pos = start1;
    // From here on b is the byte offset of character number pos; both advance together.
    std::size_t b = skipChars(hay, 0, start1 - 1);
    for (;;) {
        const std::size_t f = hay.find(needle, b);
        if (f == std::string_view::npos) return 0;
        // The byte search may hit the middle of a character. For hay C3 84 and needle 84, f is 1
        // but b steps from 0 to 2, so the next search starts behind that character.
        while (b < f) {
            b += decodeAt(hay, b).len;
            ++pos;
        }
        if (b == f) return pos;
        // The match began inside a character: not a match of whole characters; search on.
    }
}

char32_t nextChar(std::string_view s, std::size_t& i)
{
    const Step st = decodeAt(s, i);
    i += st.len;
    return st.cp;
}

std::u32string toU32(std::string_view s)
{
    std::u32string out;
    // Enough for the whole result, since each character takes at least one byte.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Step st = decodeAt(s, i);
        out.push_back(st.cp);
        i += st.len;
    }
    return out;
}

// Not an exact inverse of toU32: a stray byte C4 read there as U+00C4 is written here as C3 84.
std::string fromU32(std::u32string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) append(out, c);
    return out;
}

std::string chr(char32_t c)
{
    std::string out;
    append(out, c);
    return out;
}

char32_t asc(std::string_view s) { return s.empty() ? 0 : decodeAt(s, 0).cp; }

std::string ltrim(std::string_view s)
{
    // The result is npos for an empty or all-blank text; substr would throw on it.
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string rtrim(std::string_view s)
{
    const std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

// The temporary from ltrim lives until rtrim has returned its own copy.
std::string trim(std::string_view s) { return rtrim(ltrim(s)); }

std::string ucase(std::string_view s) { return mapCase(s, upper); }
std::string lcase(std::string_view s) { return mapCase(s, lower); }

std::string quoted(std::string_view text)
{
    std::string s = "\"";
    // With a signed char, bytes from 0x80 up would pass the c < 0x20 test and be escaped; as
    // unsigned they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\r': s += "\\r"; break;
            case '\n': s += "\\n"; break;
            case '\t': s += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    // A hex byte: no decimal point, so the C library's locale cannot alter it.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    s += buf;
                } else {
                    s += static_cast<char>(c);
                }
        }
    }
    return s + "\"";
}

}  // namespace platform
