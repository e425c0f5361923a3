#pragma once
// One place where the engine writes to stderr, so tests can silence or capture it.
#include <string>

namespace engine {
void logLine(const std::string& line);     // "pofito: <line>" on stderr
void setLogQuiet(bool quiet);
}
