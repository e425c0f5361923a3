#pragma once
// How long a sound file plays, read from its headers without decoding it (WAV: the data
// chunk and byte rate; Ogg Vorbis or Opus: the last page's sample position).
#include <cstdint>
#include <string>

namespace engine {
float soundFileLength(const std::string& path);   // seconds; 0 when unreadable
float wavLength(const std::string& head, uint64_t fileSize);
float oggLength(const std::string& head, const std::string& tail);
}
