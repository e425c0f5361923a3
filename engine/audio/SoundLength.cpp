#include "engine/audio/SoundLength.h"

#include <SDL2/SDL_rwops.h>

#include <cstdint>
#include <cstring>
#include <algorithm>

namespace engine {

namespace {
uint32_t u32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint64_t u64(const std::string& b, size_t at) { return uint64_t(u32(b, at)) | uint64_t(u32(b, at + 4)) << 32; }
}  // namespace

WavLayout wavLayout(const std::string& b, uint64_t fileSize) {
    WavLayout w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint64_t size = u32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            w.format = u16(b, body);
            w.channels = u16(b, body + 2);
            w.rate = u32(b, body + 4);
            w.byteRate = u32(b, body + 8);
            w.blockAlign = u16(b, body + 12);
            w.bits = u16(b, body + 14);
            // the extensible header names its real format in the first two bytes of a GUID
            if (w.format == 0xFFFE && size >= 40 && body + 26 <= b.size()) w.format = u16(b, body + 24);
        } else if (id == "data") {
            if (!w.byteRate) return WavLayout{};
            // a streamed header may leave the size open or too large: take what is there
            uint64_t have = fileSize > body ? fileSize - body : 0;
            w.dataOffset = body;
            w.dataSize = std::min(size, have);
            return w;
        }
        at = body + size + (size & 1);
    }
    return WavLayout{};
}

float wavLength(const std::string& b, uint64_t fileSize) {
    WavLayout w = wavLayout(b, fileSize);
    return w.valid() ? float(double(w.dataSize) / double(w.byteRate)) : 0.f;
}

float oggLength(const std::string& b, const std::string& tail) {
    if (b.size() < 28 || b.compare(0, 4, "OggS") != 0) return 0;
    // first packet: the codec's identification header
    size_t segments = uint8_t(b[26]);
    size_t packet = 27 + segments;
    double rate = 0;
    uint64_t preSkip = 0;
    if (packet + 16 <= b.size() && b.compare(packet, 7, "\x01vorbis") == 0) {
        rate = u32(b, packet + 12);
    } else if (packet + 12 <= b.size() && b.compare(packet, 8, "OpusHead") == 0) {
        rate = 48000;   // Opus positions count at 48 kHz whatever the input rate was
        preSkip = u16(b, packet + 10);
    }
    if (rate <= 0) return 0;
    size_t last = tail.rfind("OggS");
    while (last != std::string::npos && last + 14 > tail.size()) last = last ? tail.rfind("OggS", last - 1) : std::string::npos;
    if (last == std::string::npos) return 0;
    uint64_t granule = u64(tail, last + 6);
    if (granule == ~uint64_t(0) || granule < preSkip) return 0;
    return float(double(granule - preSkip) / rate);
}

SoundFileInfo soundFileInfo(const std::string& path) {
    // only the head and the tail of the file are needed, however long the music; read through
    // SDL's files, as every sound is played, so a phone's packaged assets read the same way
    SoundFileInfo info;
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return info;
    const Sint64 total = SDL_RWsize(in);
    if (total <= 0) {
        SDL_RWclose(in);
        return info;
    }
    const uint64_t size = uint64_t(total), window = 64 * 1024;
    auto readAt = [&](uint64_t at, size_t n) {
        std::string bytes(n, '\0');
        if (SDL_RWseek(in, Sint64(at), RW_SEEK_SET) < 0) return std::string();
        bytes.resize(SDL_RWread(in, bytes.data(), 1, n));
        return bytes;
    };
    std::string head = readAt(0, size_t(std::min(size, window)));
    if (head.compare(0, 4, "RIFF") == 0) {
        info.wav = wavLayout(head, size);
        if (info.wav.valid()) info.length = float(double(info.wav.dataSize) / double(info.wav.byteRate));
    } else if (head.compare(0, 4, "OggS") == 0) {
        const size_t n = size_t(std::min(size, window));
        info.length = oggLength(head, readAt(size - n, n));
    }
    SDL_RWclose(in);
    return info;
}

float soundFileLength(const std::string& path) { return soundFileInfo(path).length; }

}  // namespace engine
