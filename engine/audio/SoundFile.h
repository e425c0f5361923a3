#pragma once
// Sound files as the engine reads them: Ogg Vorbis through libvorbisfile (its length from the
// stream itself, and its samples a block at a time for streaming), anything else SDL's own
// readers know (WAV) decoded whole by the mixer. Every file is opened through SDL's files, as
// every other asset is, so a phone's packaged assets read the same way.
#include <cstdint>
#include <memory>
#include <string>

struct OggVorbis_File;
struct SDL_RWops;

namespace engine {

class VorbisFile {
public:
    explicit VorbisFile(const std::string& path);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool ok() const { return open_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    int64_t frames() const { return frames_; }   // the whole stream, exact to the sample
    // Up to `maxFrames` frames of signed 16-bit samples in the machine's byte order,
    // interleaved; 0 at the end of the stream, -1 when it cannot be read on.
    long read(int16_t* out, int maxFrames);
    bool rewind();

private:
    std::unique_ptr<OggVorbis_File> vf_;
    bool open_ = false;
    int channels_ = 0, rate_ = 0;
    int64_t frames_ = 0;
};

struct SoundFileInfo {
    float length = 0;      // seconds; 0 when it cannot be read
    bool vorbis = false;   // Ogg Vorbis: can be streamed
};

SoundFileInfo soundFileInfo(const std::string& path);

}  // namespace engine
