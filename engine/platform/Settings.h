#pragma once
// Settings of the build: addresses, identifiers and switches that differ between releases
// (package id, song and privacy addresses, support e-mail). A plain key=value text file,
// settings.ini among the assets; `#` or `;` starts a comment line, `[name]` starts a section
// whose keys read as "name.key". The caller names the default of every value, so a missing
// file or key is never an error.
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // Replaces the values with those of the file; false (and no values) when it cannot be read.
    bool loadFile(const std::string& path);
    void loadText(const std::string& text);

    bool has(const std::string& key) const;
    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    bool getBool(const std::string& key, bool fallback = false) const;   // 1/0, true/false, yes/no, on/off
    void set(const std::string& key, const std::string& value);
    void clear();

private:
    std::map<std::string, std::string> values_;
};

// The app's settings, read from assetPath("settings.ini") on first use.
Settings& settings();

}  // namespace engine
