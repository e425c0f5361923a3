#pragma once
// Ogg Vorbis files made in the tests, written by the sound tools' own encoder: tones of a given
// level and length, so that what the engine plays can be told apart and measured.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sfx/OggYaz.h"

namespace oggtest {

// A sine whose RMS level is `rms` (of full scale), `seconds` long, on every channel.
inline std::vector<float> tone(double rms, double seconds, int rate = 44100, int channels = 1, double hz = 441) {
    const size_t frames = size_t(seconds * rate + 0.5);
    std::vector<float> s(frames * size_t(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * size_t(channels) + size_t(c)] = float(rms * std::sqrt(2.0) * std::sin(2 * M_PI * hz * double(i) / rate));
    return s;
}

inline std::string write(const std::filesystem::path& p, const std::vector<float>& samples, int rate = 44100, int channels = 1) {
    return ses::oggYaz(p.string(), samples, channels, rate, 4.f) ? p.string() : std::string();
}

}  // namespace oggtest
