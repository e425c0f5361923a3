#pragma once
// Helpers for the platform tests: a scratch folder that goes away, and stderr captured into a
// string (the platform layer reports trouble there, one line per case).
#include "support/CaptureStderr.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace platform_test {

using ::captureStderr;


struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/pofito-platform-XXXXXX";
        const char* p = mkdtemp(tmpl);
        path = p ? p : "/tmp/pofito-platform-fallback";
    }
    ~TempDir() {
        std::error_code ec;
        // Folders made read-only by a test must be writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0700);
        ::chmod(path.c_str(), 0700);
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};


// How many damaged stores were moved aside in the folder.
inline int asideCount(const std::string& dir) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
}

inline int countLines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace platform_test
