#pragma once
// How long a sound file plays, read from its headers without decoding it (WAV: the data
// chunk and byte rate; Ogg Vorbis or Opus: the last page's sample position), and where a WAV
// keeps its samples, for playing it from the file.
#include <cstdint>
#include <string>

namespace engine {

// The layout of a WAV file's samples; empty (not valid) for anything else.
struct WavLayout {
    uint16_t format = 0;                   // 1 integer PCM, 3 float (an extensible header's sub-format)
    uint16_t channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    uint64_t dataOffset = 0, dataSize = 0;   // the size cut to what the file holds
    bool valid() const { return byteRate > 0 && dataOffset > 0; }
};

struct SoundFileInfo {
    float length = 0;   // seconds; 0 when unreadable
    WavLayout wav;
};

SoundFileInfo soundFileInfo(const std::string& path);
float soundFileLength(const std::string& path);   // seconds; 0 when unreadable
WavLayout wavLayout(const std::string& head, uint64_t fileSize);
float wavLength(const std::string& head, uint64_t fileSize);
float oggLength(const std::string& head, const std::string& tail);
}
