// libFuzzer target: the settings reader (key=value lines, sections, comments). Every key that
// is read back gives its text, or a number that is finite, or the caller's fallback.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Settings s;
    s.loadText(text);
    // Ask for every key the text could have named (the part before each '=').
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        (void)s.has(key);
        (void)s.get(key, "yok");
        (void)s.getInt(key, 7);
        if (!std::isfinite(s.getFloat(key, 0.5f))) std::abort();
        (void)s.getBool(key, true);
    }
    return 0;
}
