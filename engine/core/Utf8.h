#pragma once
// UTF-8 stepping and Turkish letter case, with no library behind them.
//
// Stepping treats a broken sequence the way the common Unicode libraries do: a valid lead byte
// takes the trail bytes that fit it, up to the first one that does not; any other byte is one
// character on its own. So a damaged text still counts and types out without losing its tail.
//
// Case covers the letters our texts can hold: ASCII, Latin-1 and Latin Extended-A, with the
// Turkish rules i <-> İ and ı <-> I. Anything else passes through unchanged. Header-only, so the
// build-time voice tool uses the same rules as the game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline bool isTrail(uint8_t b) { return (b & 0xC0) == 0x80; }

// Index just past the character that starts at i (i < s.size()).
inline size_t next(std::string_view s, size_t i) {
    const size_t n = s.size();
    const uint8_t b = static_cast<uint8_t>(s[i++]);
    if (b < 0xC2 || b > 0xF4 || i == n) return i;
    const uint8_t t1 = static_cast<uint8_t>(s[i]);
    if (b < 0xE0) return isTrail(t1) ? i + 1 : i;
    if (b < 0xF0) {
        const bool ok = b == 0xE0 ? (t1 >= 0xA0 && t1 <= 0xBF)
                      : b == 0xED ? (t1 >= 0x80 && t1 <= 0x9F)
                                  : isTrail(t1);
        if (!ok) return i;
        if (++i == n || !isTrail(static_cast<uint8_t>(s[i]))) return i;
        return i + 1;
    }
    const bool ok = b == 0xF0 ? (t1 >= 0x90 && t1 <= 0xBF)
                  : b == 0xF4 ? (t1 >= 0x80 && t1 <= 0x8F)
                              : isTrail(t1);
    if (!ok) return i;
    for (int k = 0; k < 2; ++k)
        if (++i == n || !isTrail(static_cast<uint8_t>(s[i]))) return i;
    return i + 1;
}

inline size_t count(std::string_view s) {
    size_t c = 0;
    for (size_t i = 0; i < s.size(); i = next(s, i)) ++c;
    return c;
}

// The first n characters (all of s when it has fewer).
inline std::string_view prefix(std::string_view s, size_t n) {
    size_t i = 0;
    while (n-- > 0 && i < s.size()) i = next(s, i);
    return s.substr(0, i);
}

// The code point of a well-formed character, or -1 for a broken one.
inline int32_t decode(std::string_view ch) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(ch[k]); };
    switch (ch.size()) {
        case 1: return b(0) < 0x80 ? b(0) : -1;
        case 2: return b(0) >= 0xC2 ? ((b(0) & 0x1F) << 6) | (b(1) & 0x3F) : -1;
        case 3: return b(0) >= 0xE0 ? ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F) : -1;
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return -1;
    }
}

inline void append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace detail {

// Latin Extended-A is made of upper/lower pairs; these say which member of a pair is the small
// letter. Returns the partner, or -1 when cp has none.
inline int32_t extendedAPartner(int32_t cp, bool wantUpper) {
    if (cp < 0x100 || cp > 0x17F) return -1;
    const bool oddIsLower = (cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
    const bool evenIsLower = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (!oddIsLower && !evenIsLower) return -1;
    const bool isLower = oddIsLower ? (cp & 1) : !(cp & 1);
    if (isLower != wantUpper) return -1;  // already in the asked case
    return isLower ? cp - 1 : cp + 1;
}

// Upper case of one letter: into `out`, or false when the letter stays as it is.
inline bool upper(int32_t cp, std::string& out) {
    int32_t u = -1;
    if (cp == 'i') u = 0x130;                                   // i -> İ
    else if (cp >= 'a' && cp <= 'z') u = cp - 32;
    else if (cp == 0xB5) u = 0x39C;                             // micro sign -> capital mu
    else if (cp == 0xDF) { out += "SS"; return true; }          // ß
    else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) u = cp - 32;
    else if (cp == 0xFF) u = 0x178;                             // ÿ -> Ÿ
    else if (cp == 0x131) u = 'I';                              // ı -> I
    else if (cp == 0x149) { append(out, 0x2BC); out += 'N'; return true; }  // ŉ -> ʼN
    else if (cp == 0x17F) u = 'S';                              // long s
    else if (cp != 0x130) u = extendedAPartner(cp, true);
    if (u < 0) return false;
    append(out, static_cast<uint32_t>(u));
    return true;
}

inline bool lower(int32_t cp, std::string& out) {
    int32_t l = -1;
    if (cp == 'I') l = 0x131;                                   // I -> ı
    else if (cp >= 'A' && cp <= 'Z') l = cp + 32;
    else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) l = cp + 32;
    else if (cp == 0x130) l = 'i';                              // İ -> i
    else if (cp == 0x178) l = 0xFF;                             // Ÿ -> ÿ
    else if (cp != 0x131) l = extendedAPartner(cp, false);
    if (l < 0) return false;
    append(out, static_cast<uint32_t>(l));
    return true;
}

template <class Map>
std::string mapLetters(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size() + 4);
    for (size_t i = 0; i < s.size();) {
        const size_t j = next(s, i);
        const std::string_view ch = s.substr(i, j - i);
        const int32_t cp = decode(ch);
        if (cp < 0 || !map(cp, out)) out += ch;
        i = j;
    }
    return out;
}

}  // namespace detail

// Turkish upper case: "istanbul ılık" -> "İSTANBUL ILIK".
inline std::string turkishUpper(std::string_view s) { return detail::mapLetters(s, detail::upper); }
// Turkish lower case: "KAYDEDİLDİ. IŞIK" -> "kaydedildi. ışık".
inline std::string turkishLower(std::string_view s) { return detail::mapLetters(s, detail::lower); }

}  // namespace engine::utf8
