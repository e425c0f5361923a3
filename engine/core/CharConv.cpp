/*
 * Converts text to float or double and back through strtof, strtod and snprintf. parse() first
 * turns away or cuts short what strtod would take but from_chars would not, then converts a
 * terminated copy and maps the end pointer back into the caller's range. format() tries rising
 * precisions until the text reads back equal. The portable functions use this pair on every
 * target; the others use it only when the library's feature macro shows no floating-point support.
 */
#include "engine/core/CharConv.h"

#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// The C library reads numbers in the "C" locale unless a program changes it, which this one
// never does; the rules std::from_chars adds on top of strtod are checked here.
template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    // strtod skips leading blanks and accepts '+', so the character after an optional '-' is
    // checked here; 'i' and 'n' let "inf" and "nan" through. The cast keeps isdigit defined for
    // bytes above 127.
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    // "0x1p3": from_chars reads the "0" and stops; strtod would read hexadecimal.
    if (p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        // "-0x1p3" gives -0.0 and stops at the 'x'.
        value = first[0] == '-' ? T(-0.0) : T(0);
        return {p + 1, std::errc()};
    }
    std::string text(first, last);   // strtod needs the end marked
    char* end = nullptr;
    errno = 0;
    T v = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    // ERANGE may also accompany a tiny subnormal result that is still usable, so only infinity or
    // zero counts as out of range. "1e999" returns here, before value is written.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}

// The shortest %g text that reads back as the same value.
template <class T>
std::to_chars_result format(char* first, char* last, T value) {
    char buf[64];
    int n = 0;
    // Nine significant digits bring back any finite float exactly, and 17 any double; 0.5 already
    // matches at one digit.
    const int most = std::is_same_v<T, float> ? 9 : 17;
    for (int digits = 1; digits <= most; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, double(value));
        T back = std::is_same_v<T, float> ? T(std::strtof(buf, nullptr)) : T(std::strtod(buf, nullptr));
        // NaN never equals itself, so it needs its own way out.
        if (back == value || std::isnan(value)) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, std::errc()};
}
}  // namespace

std::from_chars_result portableFromChars(const char* f, const char* l, float& v) { return parse(f, l, v); }
std::from_chars_result portableFromChars(const char* f, const char* l, double& v) { return parse(f, l, v); }
std::to_chars_result portableToChars(char* f, char* l, float v) { return format(f, l, v); }
std::to_chars_result portableToChars(char* f, char* l, double v) { return format(f, l, v); }

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::from_chars_result fromCharsFloat(const char* f, const char* l, float& v) { return std::from_chars(f, l, v); }
std::from_chars_result fromCharsFloat(const char* f, const char* l, double& v) { return std::from_chars(f, l, v); }
std::to_chars_result toCharsFloat(char* f, char* l, float v) { return std::to_chars(f, l, v); }
std::to_chars_result toCharsFloat(char* f, char* l, double v) { return std::to_chars(f, l, v); }
#else
std::from_chars_result fromCharsFloat(const char* f, const char* l, float& v) { return parse(f, l, v); }
std::from_chars_result fromCharsFloat(const char* f, const char* l, double& v) { return parse(f, l, v); }
std::to_chars_result toCharsFloat(char* f, char* l, float v) { return format(f, l, v); }
std::to_chars_result toCharsFloat(char* f, char* l, double v) { return format(f, l, v); }
#endif

}  // namespace engine
