// The classic form toolkit's arithmetic and string semantics, written once.
// Positions count from 1 (Mid, InStr); Int() rounds down; rounding of halves goes to even;
// Val() reads a leading number; texts compare by character code.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Largest whole number not above x.
inline long long Int(double x) { return static_cast<long long>(std::floor(x)); }

// Round to the nearest whole number, halves to even (banker's rounding).
inline long long RoundEven(double x) { return static_cast<long long>(std::nearbyint(x)); }

// Numeric value of one character as a digit; any other character counts 0.
inline int DigitVal(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

// Character at 1-based position p, or '\0' when p lies outside the text.
inline char CharAt(std::string_view s, long long p) {
    return (p >= 1 && p <= static_cast<long long>(s.size())) ? s[static_cast<size_t>(p - 1)] : '\0';
}

// Mid(s, start, len): len < 0 means to the end. Out-of-range starts give the empty text.
inline std::string Mid(std::string_view s, long long start, long long len = -1) {
    if (start < 1 || start > static_cast<long long>(s.size())) return {};
    size_t from = static_cast<size_t>(start - 1);
    size_t n = len < 0 ? std::string_view::npos : static_cast<size_t>(len);
    return std::string(s.substr(from, n));
}

inline std::string Left(std::string_view s, long long n) {
    if (n <= 0) return {};
    return std::string(s.substr(0, static_cast<size_t>(n)));
}

inline std::string Right(std::string_view s, long long n) {
    if (n <= 0) return {};
    if (static_cast<size_t>(n) >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - static_cast<size_t>(n)));
}

// InStr(start, s, t): 1-based position of t in s at or after start, 0 when absent.
inline long long InStr(long long start, std::string_view s, std::string_view t) {
    if (start < 1) start = 1;
    if (static_cast<size_t>(start - 1) > s.size()) return 0;
    size_t p = s.find(t, static_cast<size_t>(start - 1));
    return p == std::string_view::npos ? 0 : static_cast<long long>(p) + 1;
}
inline long long InStr(std::string_view s, std::string_view t) { return InStr(1, s, t); }

// Val(): the value of the leading number of a text (blanks skipped, an optional sign,
// digits and one decimal point); 0 when there is none.
inline double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) { neg = s[i] == '-'; ++i; }
    double v = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v = v * 10 + (s[i] - '0'); ++i; any = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        double f = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v += (s[i] - '0') * f; f /= 10; ++i; any = true; }
    }
    if (!any) return 0;
    return neg ? -v : v;
}

// Val() of a text, rounded to a whole number the way an integer assignment does.
inline long long ValInt(std::string_view s) { return RoundEven(Val(s)); }

// Number as plain decimal text, without the leading blank of the classic Str().
inline std::string Str(long long n) { return std::to_string(n); }

// Format(n, "00000")-style zero padding.
inline std::string ZeroPad(long long n, int width) {
    std::string t = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<size_t>(width - static_cast<int>(t.size())), '0');
    return n < 0 ? "-" + t : t;
}

// Bytes of the well-formed UTF-8 character at s[i] (a byte of 0x80 or more), or 1 where none
// begins there: a stray continuation byte, a cut, overlong or surrogate sequence.
inline size_t Utf8Length(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const unsigned c = at(0);
    const auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 1;
    if (c >= 0xE0 && c <= 0xEF) {
        const bool second = c == 0xE0 ? cont(1, 0xA0) : c == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
        return second && cont(2) ? 3 : 1;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const bool second = c == 0xF0 ? cont(1, 0x90) : c == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
        return second && cont(2) && cont(3) ? 4 : 1;
    }
    return 1;
}

// Number of characters of a UTF-8 text; each byte that is no part of a well-formed character
// counts as one, as an editor shows it.
inline long long Len(std::string_view s) {
    long long n = 0;
    for (size_t i = 0; i < s.size(); ++n) i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : Utf8Length(s, i);
    return n;
}

// RGB colour as one integer: red in the lowest byte.
inline std::int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace vb
