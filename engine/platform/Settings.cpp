/*
 * Turns key=value text into a flat map of strings and answers typed lookups from it. Loading from
 * a path reads the whole file and hands it to the same parser that the shared instance feeds with
 * the settings.ini asset. Values stay text until a getter converts them, so a malformed number or
 * switch shows up only as the caller's fallback at lookup, not as a load error.
 */
#include "engine/core/CharConv.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Asset.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/App.h"

namespace engine {

namespace {

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return s.substr(b, e - b);
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

bool Settings::loadFile(const std::string& path) {
    values_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str());
    return true;
}

void Settings::loadText(const std::string& text) {
    values_.clear();
    std::istringstream in(text);
    std::string line, section;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // a BOM from some editors
        first = false;
        // Trimming also drops the '\r' that getline leaves on lines with CRLF endings.
        std::string t = trim(line);
        if (t.empty() || t[0] == '#' || t[0] == ';') continue;
        if (t.front() == '[' && t.back() == ']') {
            // An empty "[]" resets the section, so the keys after it are stored without a prefix.
            section = trim(t.substr(1, t.size() - 2));
            continue;
        }
        // Splits at the first '=', so "url=a?b=c" gives key "url" and value "a?b=c".
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(t.substr(0, eq));
        if (key.empty()) continue;
        std::string value = trim(t.substr(eq + 1));
        // Runs after the trim, so quotes preserve outer spaces; the size check leaves a lone '"'
        // as it is.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // A repeated key keeps its last value.
        values_[section.empty() ? key : section + "." + key] = value;
    }
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& s = it->second;
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number in int's range: "12" gives 12, while "12px", "+5" and an
    // empty value give the fallback.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& s = it->second;
    float v = 0;
    auto r = engine::fromChars(s.data(), s.data() + s.size(), v);
    // Infinity and NaN also give the fallback.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v) ? v : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::string v = lower(it->second);
    if (v == "1" || v == "true" || v == "yes" || v == "on") return true;
    if (v == "0" || v == "false" || v == "no" || v == "off") return false;
    return fallback;
}

void Settings::set(const std::string& key, const std::string& value) { values_[key] = value; }
void Settings::clear() { values_.clear(); }

Settings& settings() {
    // Loaded once, on the first call; without the asset the map starts empty.
    static Settings s = [] {
        Settings loaded;
        if (auto text = asset::readAll("settings.ini")) loaded.loadText(*text);
        return loaded;
    }();
    return s;
}

}  // namespace engine
