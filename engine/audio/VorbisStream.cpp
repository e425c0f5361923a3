#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/SoundFile.h"

namespace engine {

namespace {
constexpr int kBlockFrames = 4096;   // frames decoded from the file at a time
}

VorbisStream::VorbisStream(const std::string& path, Format out, bool loop)
    : file_(std::make_unique<VorbisFile>(path)), out_(out), loop_(loop) {
    if (!file_->ok() || file_->channels() < 1 || file_->frames() <= 0 || out.channels <= 0 || out.rate <= 0) return;
    inRate_ = file_->rate();
    outFrame_ = SDL_AUDIO_BITSIZE(out.format) / 8 * out.channels;
    silence_ = out.format == AUDIO_U8 ? 0x80 : 0;
    block_.resize(size_t(kBlockFrames) * size_t(file_->channels()));
    convert_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(file_->channels()), inRate_, out.format, Uint8(out.channels), out.rate);
}

VorbisStream::~VorbisStream() {
    if (convert_) SDL_FreeAudioStream(convert_);
}

bool VorbisStream::feed() {
    long got = file_->read(block_.data(), kBlockFrames);
    if (got == 0 && loop_ && framesIn_ > 0) {
        // round again; a file that gave nothing at all would spin here for ever
        if (!file_->rewind()) return false;
        framesIn_ = 0;
        got = file_->read(block_.data(), kBlockFrames);
    }
    if (got <= 0) return false;   // the end of a one-shot, or a file that cannot be read on
    framesIn_ += uint64_t(got);
    return SDL_AudioStreamPut(convert_, block_.data(), int(got) * file_->channels() * 2) == 0;
}

void VorbisStream::fill(uint8_t* out, int len) {
    int have = 0;
    while (ok() && have < len && !ended()) {
        int want = len - have;
        if (draining_) {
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
            else SDL_AudioStreamPut(convert_, block_.data(), int(block_.size() * 2));
        } else if (!feed()) {
            draining_ = true;
            outTotal_ = uint64_t(std::llround(double(framesIn_) * out_.rate / inRate_));
            std::fill(block_.begin(), block_.end(), int16_t(0));
        }
    }
    if (!ok()) ended_.store(true, std::memory_order_release);
    if (have < len) std::memset(out + have, silence_, size_t(len - have));
    framesOut_.fetch_add(uint64_t(have / outFrame_), std::memory_order_relaxed);
}

double VorbisStream::played() const { return double(framesOut_.load(std::memory_order_relaxed)) / double(out_.rate); }

}  // namespace engine
