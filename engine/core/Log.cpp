#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gQuiet = false;
}
void logLine(const std::string& line) {
    if (gQuiet) return;
    std::fprintf(stderr, "pofito: %s\n", line.c_str());
}
void setLogQuiet(bool quiet) { gQuiet = quiet; }
}  // namespace engine
