// UTF-8 text counted in characters, not bytes: "Ä", "µ" and "⏎" are one character each.
//
// Positions are 1-based. The cutting functions are tolerant: arguments outside the text
// never throw; they return the part of the text that the request covers (possibly "").
//
// Invalid UTF-8 never crashes anything: every byte that does not start a well-formed sequence
// (stray continuation bytes, truncated or overlong sequences, surrogates, values past U+10FFFF)
// counts as one character of its own. Cutting, searching, trimming and case mapping keep such
// a byte as it is; toU32 and asc read it as the Latin-1 character of the same value (0xC4 ->
// U+00C4 "Ä"), which is what a stray byte from a legacy 8-bit text most likely meant.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::size_t charLen(std::string_view s);
// The first / last n characters (n <= 0 gives "", n beyond the length the whole text).
std::string charLeft(std::string_view s, long long n);
std::string charRight(std::string_view s, long long n);
// The characters at positions start1 .. start1+n-1 that exist; n < 0 means "to the end".
// A start before 1 still covers the same window: charMid("abc", 0, 2) -> "a".
std::string charMid(std::string_view s, long long start1, long long n = -1);
// 1-based character position of needle in hay at or after start1 (a start below 1 counts as 1);
// 0 when absent. An empty needle is found at start1 when start1 lies within hay.
long long charInStr(long long start1, std::string_view hay, std::string_view needle);

std::u32string toU32(std::string_view s);
// The character at byte i (i < s.size()) as toU32 reads it; i moves past it.
char32_t nextChar(std::string_view s, std::size_t& i);
// Code points that cannot be encoded (surrogates, past U+10FFFF) become U+FFFD.
std::string fromU32(std::u32string_view s);
std::string chr(char32_t c);
char32_t asc(std::string_view s);  // the first character; 0 for ""

// Blanks (U+0020) only; tabs and other white space stay.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);

// ASCII and the Latin-1 letters (ä/Ä, ö/Ö, å/Å, é/É, ...), plus the pairs of the Windows
// western code page that Finnish uses in loanwords (š/Š, ž/Ž) and œ/Œ, ÿ/Ÿ. Other characters
// (ß, µ, Greek, ...) stay as they are.
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);

// A text in double quotes as the dumps show it: a double quote, a backslash, CR, LF and tab
// escaped as \" \\ \r \n \t, any other control character as \xNN; the rest as it is.
std::string quoted(std::string_view text);

}  // namespace platform
