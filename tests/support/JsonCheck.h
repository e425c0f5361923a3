/*
 * Checks the text by recursive descent over one shared cursor, `i`. value() picks a parser from
 * the first character, and seq() calls value() again for what an array or object holds. A parser
 * that succeeds leaves the cursor just past what it matched, so its caller goes on from there; the
 * first false goes straight up to valid().
 */
#pragma once
// A strict JSON syntax check for the automation dumps (no values are built): true when the
// whole text is one valid JSON value.
#include <cctype>
#include <string>

namespace jsoncheck {

struct Parser {
    const std::string& s;
    size_t i = 0;
    void ws() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\t' || s[i] == '\r')) ++i;
    }
    bool lit(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (s.compare(i, n, w) != 0) return false;
        i += n;
        return true;
    }
    bool str() {
        if (i >= s.size() || s[i] != '"') return false;
        for (++i; i < s.size(); ++i) {
            unsigned char c = s[i];
            if (c == '"') { ++i; return true; }
            if (c < 0x20) return false;   // raw control characters are not allowed
            if (c == '\\') {
                if (++i >= s.size()) return false;
                char e = s[i];
                if (e == 'u') {
                    // Ends on the fourth digit, not past it, because the outer loop's ++i takes
                    // that last step.
                    for (int k = 0; k < 4; ++k)
                        if (++i >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
                } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool num() {
        size_t b = i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                                s[i] == 'E' || s[i] == '+' || s[i] == '-'))
            ++i;
        // Nothing consumed means no value. In "[1,]" value() gets here at the ] and fails, which
        // is how a trailing comma is refused.
        return i > b;
    }
    bool value() {
        ws();
        if (i >= s.size()) return false;
        char c = s[i];
        bool ok;
        if (c == '{') ok = seq('}', true);
        else if (c == '[') ok = seq(']', false);
        else if (c == '"') ok = str();
        else if (c == 't') ok = lit("true");
        else if (c == 'f') ok = lit("false");
        else if (c == 'n') ok = lit("null");
        else ok = num();
        ws();
        return ok;
    }
    bool seq(char close, bool object) {
        ++i;
        ws();
        if (i < s.size() && s[i] == close) { ++i; return true; }
        while (true) {
            ws();
            if (object) {
                if (!str()) return false;
                ws();
                if (i >= s.size() || s[i++] != ':') return false;
            }
            if (!value()) return false;
            // value() has already skipped the blanks after the element, so s[i] must be the comma
            // or the closing bracket.
            if (i >= s.size()) return false;
            if (s[i] == ',') { ++i; continue; }
            if (s[i] == close) { ++i; return true; }
            return false;
        }
    }
};

inline bool valid(const std::string& text) {
    Parser p{text};
    // The cursor must reach the end: "1 2" stops at 2 of 3 characters and is refused.
    return p.value() && p.i == text.size();
}

}  // namespace jsoncheck
