#pragma once
// std::from_chars / std::to_chars for every number type, floating point included: the
// standard functions where the library has them for floating point, else an exact,
// locale-independent stand-in with the same rules (no leading blanks or '+', no "0x" prefix,
// the value left alone when out of range; to_chars the shortest text that reads back exactly).
// The browser build's libc++ has them for integers only.
#include <charconv>
#include <system_error>
#include <type_traits>

namespace engine {

std::from_chars_result fromCharsFloat(const char* first, const char* last, float& value);
std::from_chars_result fromCharsFloat(const char* first, const char* last, double& value);
std::to_chars_result toCharsFloat(char* first, char* last, float value);
std::to_chars_result toCharsFloat(char* first, char* last, double value);

// The stand-in itself, built on every target so that the tests hold it against the library's.
std::from_chars_result portableFromChars(const char* first, const char* last, float& value);
std::from_chars_result portableFromChars(const char* first, const char* last, double& value);
std::to_chars_result portableToChars(char* first, char* last, float value);
std::to_chars_result portableToChars(char* first, char* last, double value);

template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return fromCharsFloat(first, last, value);
    else
        return std::from_chars(first, last, value);
}

template <class T>
std::to_chars_result toChars(char* first, char* last, T value) {
    if constexpr (std::is_floating_point_v<T>)
        return toCharsFloat(first, last, value);
    else
        return std::to_chars(first, last, value);
}

}  // namespace engine
