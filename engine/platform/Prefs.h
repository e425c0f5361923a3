#pragma once
// The preference store: string, integer and float values by UTF-8 key, kept in SQLite in the
// data folder. Every set is committed before it returns. A missing key reads as "", 0 or 0.0.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Prefs {
public:
    enum class Type { None, Int, Float, String };

    // Opens (or creates) <dataDir>/prefs.sqlite. A store that cannot be opened or is corrupt is
    // moved aside and a fresh one started; a folder that cannot be written keeps values in
    // memory for this run. Each case says so in one line on stderr. Never throws.
    bool open(const std::string& dataDir);
    void openInMemory();
    void close();
    bool persistent() const;

    bool has(const std::string& key) const;
    Type typeOf(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.f) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void remove(const std::string& key);
    void clear();
    std::vector<std::string> keys() const;

    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

Prefs& prefs();

}  // namespace engine
