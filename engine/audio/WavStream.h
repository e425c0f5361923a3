#pragma once
// A WAV played from its file a block at a time (music, long narration), converted on the way
// to the mixer's own format, so that a long clip never sits decoded in memory. The mixer's
// thread calls fill(); the game's thread only asks ended() and played().
#include <SDL2/SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundLength.h"

struct SDL_RWops;

namespace engine {

class WavStream {
public:
    struct Format {
        SDL_AudioFormat format = AUDIO_S16SYS;
        int channels = 2;
        int rate = 44100;
    };
    // Integer PCM of 8, 16 or 32 bits, or 32-bit float: what the converter reads.
    static bool canStream(const WavLayout& w);

    WavStream(const std::string& path, const WavLayout& w, Format out, bool loop);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    bool ok() const { return file_ && convert_; }
    // Always writes `len` bytes: the file's samples (from its start again when looping), then
    // silence once a one-shot has given its last sample.
    void fill(uint8_t* out, int len);
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    double played() const;   // seconds handed out so far (a loop counts on past its length)

private:
    bool feed();             // one more block of the file into the converter; false at the end

    SDL_RWops* file_ = nullptr;
    SDL_AudioStream* convert_ = nullptr;
    WavLayout wav_;
    Format out_;
    bool loop_ = false;
    bool draining_ = false;      // the file is read to its end (a one-shot)
    int drainBlocks_ = 0;
    uint64_t outTotal_ = 0;      // frames a one-shot gives in all
    uint64_t pos_ = 0;       // bytes of the data chunk read
    std::vector<uint8_t> block_;
    int outFrame_ = 4;
    uint8_t silence_ = 0;
    std::atomic<bool> ended_{false};
    std::atomic<uint64_t> framesOut_{0};
};

}  // namespace engine
