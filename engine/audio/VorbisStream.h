#pragma once
// An Ogg Vorbis clip played from its file a block at a time (music, long narration), converted
// on the way to the mixer's own format, so that a long clip never sits decoded in memory. The
// mixer's thread calls fill(); the game's thread only asks ended() and played().
#include <SDL2/SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VorbisFile;

class VorbisStream {
public:
    struct Format {
        SDL_AudioFormat format = AUDIO_S16SYS;
        int channels = 2;
        int rate = 44100;
    };

    VorbisStream(const std::string& path, Format out, bool loop);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    bool ok() const { return convert_ != nullptr; }
    // Always writes `len` bytes: the file's samples (from its start again when looping), then
    // silence once a one-shot has given its last sample.
    void fill(uint8_t* out, int len);
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    double played() const;   // seconds handed out so far (a loop counts on past its length)

private:
    bool feed();             // one more block of the file into the converter; false at the end

    std::unique_ptr<VorbisFile> file_;
    SDL_AudioStream* convert_ = nullptr;
    Format out_;
    int inRate_ = 0;
    bool loop_ = false;
    bool draining_ = false;      // the file is read to its end (a one-shot)
    int drainBlocks_ = 0;
    uint64_t framesIn_ = 0;      // frames read from the file since its start
    uint64_t outTotal_ = 0;      // frames a one-shot gives in all
    std::vector<int16_t> block_;
    int outFrame_ = 4;
    uint8_t silence_ = 0;
    std::atomic<bool> ended_{false};
    std::atomic<uint64_t> framesOut_{0};
};

}  // namespace engine
