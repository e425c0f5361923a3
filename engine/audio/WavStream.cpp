/*
 * Plays a WAV from its file by pulling: fill() asks the converter for output and calls feed() for
 * another block only when the converter comes up short. A loop seeks back to the start of the
 * samples inside feed(). A one-shot goes over to draining, where silence pushes out the
 * converter's last samples and a computed frame total decides where the sound stops. Only ended_
 * and framesOut_ are atomic, so the rest belongs to the thread that calls fill().
 */
#include "engine/audio/WavStream.h"

#include <SDL2/SDL_rwops.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr size_t kBlock = 16 * 1024;   // bytes of the file read at a time

SDL_AudioFormat sourceFormat(const WavLayout& w) {
    if (w.format == 1 && w.bits == 8) return AUDIO_U8;
    if (w.format == 1 && w.bits == 16) return AUDIO_S16LSB;
    if (w.format == 1 && w.bits == 32) return AUDIO_S32LSB;
    if (w.format == 3 && w.bits == 32) return AUDIO_F32LSB;
    return 0;
}
}  // namespace

bool WavStream::canStream(const WavLayout& w) {
    // Passing this also means blockAlign is above zero, which the divisions by it below rely on,
    // and that there is at least one whole frame.
    return w.valid() && sourceFormat(w) != 0 && w.channels > 0 && w.rate > 0 &&
           w.blockAlign == w.channels * w.bits / 8 && w.dataSize >= w.blockAlign;
}

WavStream::WavStream(const std::string& path, const WavLayout& w, Format out, bool loop)
    : wav_(w), out_(out), loop_(loop) {
    // Returning early leaves convert_ null, so ok() is false and the first fill() gives silence
    // and marks the stream ended.
    if (!canStream(w) || out.channels <= 0 || out.rate <= 0) return;
    wav_.dataSize -= wav_.dataSize % wav_.blockAlign;
    outFrame_ = SDL_AUDIO_BITSIZE(out.format) / 8 * out.channels;
    silence_ = out.format == AUDIO_U8 ? 0x80 : 0;
    file_ = SDL_RWFromFile(path.c_str(), "rb");
    if (!file_) return;
    if (SDL_RWseek(file_, Sint64(wav_.dataOffset), RW_SEEK_SET) < 0) {
        SDL_RWclose(file_);
        file_ = nullptr;
        return;
    }
    convert_ = SDL_NewAudioStream(sourceFormat(w), Uint8(w.channels), int(w.rate), out.format, Uint8(out.channels), out.rate);
    // A whole number of frames, so that no read splits one: with 6-byte frames, 16384 becomes
    // 16380.
    block_.resize(kBlock - kBlock % wav_.blockAlign);
}

WavStream::~WavStream() {
    if (convert_) SDL_FreeAudioStream(convert_);
    if (file_) SDL_RWclose(file_);
}

bool WavStream::feed() {
    if (pos_ >= wav_.dataSize) {
        if (!loop_) return false;
        if (SDL_RWseek(file_, Sint64(wav_.dataOffset), RW_SEEK_SET) < 0) return false;
        pos_ = 0;
    }
    size_t want = size_t(std::min<uint64_t>(block_.size(), wav_.dataSize - pos_));
    size_t got = SDL_RWread(file_, block_.data(), 1, want);
    got -= got % wav_.blockAlign;
    if (got == 0) {
        // the file is shorter than its header says: its end is here
        if (pos_ == 0) return false;
        // Taking the shorter size makes the repeated feed() see the end and rewind. It goes no
        // deeper than that, since a read of nothing at position 0 returns false.
        wav_.dataSize = pos_;
        return loop_ ? feed() : false;
    }
    pos_ += got;
    return SDL_AudioStreamPut(convert_, block_.data(), int(got)) == 0;
}

void WavStream::fill(uint8_t* out, int len) {
    int have = 0;
    while (ok() && have < len && !ended()) {
        int want = len - have;
        if (draining_) {
            // framesOut_ grows only at the end of fill(), so the frames written earlier in this
            // call are added from `have`.
            uint64_t given = framesOut_.load(std::memory_order_relaxed) + uint64_t(have / outFrame_);
            uint64_t left = outTotal_ > given ? outTotal_ - given : 0;
            want = int(std::min<uint64_t>(uint64_t(want), left * uint64_t(outFrame_)));
            if (want == 0) {
                ended_.store(true, std::memory_order_release);
                break;
            }
        }
        int n = SDL_AudioStreamGet(convert_, out + have, want);
        if (n < 0) {
            ended_.store(true, std::memory_order_release);   // the converter failed: nothing more comes
            break;
        }
        have += n;
        if (n == want) continue;
        if (draining_) {
            // The resampler holds the file's last samples back for its filter: silence
            // pushes them out (the stream's own flush loses them when its buffer is empty).
            if (++drainBlocks_ > 8) ended_.store(true, std::memory_order_release);
            else SDL_AudioStreamPut(convert_, block_.data(), int(block_.size()));
        } else if (!feed()) {
            draining_ = true;
            // Uses dataSize as feed() may have shortened it. For example, 22050 frames at 22050 Hz
            // give 44100 at an output rate of 44100.
            outTotal_ = uint64_t(std::llround(double(wav_.dataSize / wav_.blockAlign) * out_.rate / wav_.rate));
            // From here on feed() is not called again, so its buffer can serve as silence; 8-bit
            // samples are unsigned and rest at 0x80.
            std::memset(block_.data(), wav_.bits == 8 ? 0x80 : 0, block_.size());
        }
    }
    if (!ok()) ended_.store(true, std::memory_order_release);
    if (have < len) std::memset(out + have, silence_, size_t(len - have));
    framesOut_.fetch_add(uint64_t(have / outFrame_), std::memory_order_relaxed);
}

double WavStream::played() const { return double(framesOut_.load(std::memory_order_relaxed)) / double(out_.rate); }

}  // namespace engine
