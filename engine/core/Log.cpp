#include "engine/core/Log.h"

#include <SDL2/SDL_log.h>

#include <cstdio>

namespace engine {
namespace {
bool gQuiet = false;

void stderrLine(void*, int, SDL_LogPriority, const char* message) { std::fprintf(stderr, "pofito: %s\n", message); }

// On the desktop the lines keep the program's own "pofito: " prefix.
[[maybe_unused]] const bool gOutput = [] {
#ifndef __ANDROID__
    SDL_LogSetOutputFunction(stderrLine, nullptr);
#endif
    return true;
}();
}
void logLine(const std::string& line) {
    if (gQuiet) return;
    // Through SDL's log, so it reaches logcat on a phone; on the desktop it is one stderr line.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO, "%s", line.c_str());
}
void setLogQuiet(bool quiet) { gQuiet = quiet; }
}  // namespace engine
