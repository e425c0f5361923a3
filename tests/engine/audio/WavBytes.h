#pragma once
// WAV files made in the tests: silent ones of a given length, or ones holding given samples.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wavtest {

inline void put16(std::string& s, uint16_t v) { s += char(v & 0xff); s += char(v >> 8); }
inline void put32(std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff); }

// The header of a WAV whose data chunk holds `dataSize` bytes (`saySize` when given: a header
// that claims more, or less, than is there); `extraChunk` puts a LIST chunk before the data, as
// some tools do.
inline std::string header(uint32_t dataSize, uint32_t rate, uint16_t channels, uint16_t bits, bool isFloat = false,
                          bool extraChunk = false, int64_t saySize = -1) {
    uint32_t block = channels * bits / 8;
    std::string list = "LIST";
    put32(list, 5);
    list += "INFOx";
    list += '\0';   // odd size: padded
    std::string s = "RIFF";
    put32(s, 36 + dataSize + (extraChunk ? uint32_t(list.size()) : 0));
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, isFloat ? 3 : 1);
    put16(s, channels);
    put32(s, rate);
    put32(s, rate * block);
    put16(s, uint16_t(block));
    put16(s, bits);
    if (extraChunk) s += list;
    s += "data";
    put32(s, saySize >= 0 ? uint32_t(saySize) : dataSize);
    return s;
}

// A silent PCM WAV of the given length.
inline std::string wavBytes(double seconds, uint32_t rate = 8000, uint16_t channels = 1, uint16_t bits = 16,
                            bool extraChunk = false) {
    uint32_t frames = uint32_t(seconds * rate + 0.5);
    uint32_t dataSize = frames * channels * bits / 8;
    std::string s = header(dataSize, rate, channels, bits, false, extraChunk);
    s.append(dataSize, '\0');
    return s;
}

// A WAV of these samples (interleaved, -1..1), stored as integers of `bits` or as 32-bit floats.
inline std::string wavOf(const std::vector<double>& samples, uint32_t rate, uint16_t channels, uint16_t bits,
                         bool isFloat = false) {
    std::string data;
    for (double x : samples) {
        if (isFloat) {
            float f = float(x);
            uint32_t u;
            std::memcpy(&u, &f, 4);
            put32(data, u);
        } else if (bits == 8) {
            data += char(uint8_t(std::lround(x * 128) + 128));
        } else {
            double scale = std::ldexp(1.0, bits - 1);
            int64_t v = std::min<int64_t>(int64_t(scale) - 1, std::llround(x * scale));
            for (int b = 0; b < bits / 8; ++b) data += char((uint64_t(v) >> (8 * b)) & 0xff);
        }
    }
    return header(uint32_t(data.size()), rate, channels, bits, isFloat) + data;
}

}  // namespace wavtest
