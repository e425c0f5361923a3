/*
 * Opens sound files through SDL and measures their length, and reads Ogg Vorbis samples block by
 * block. The small rw functions adapt SDL's file calls to the callbacks libvorbisfile expects, and
 * VorbisFile wraps the decoder on top of them. soundFileInfo tries a file as Vorbis first and then
 * as WAV; a length of 0 means neither worked.
 */
#include "engine/audio/SoundFile.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_endian.h>
#include <SDL2/SDL_rwops.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

namespace {
size_t rwRead(void* ptr, size_t size, size_t n, void* rw) { return SDL_RWread(static_cast<SDL_RWops*>(rw), ptr, size, n); }
// SDL returns the new position, while vorbisfile expects 0 for success and -1 for failure.
int rwSeek(void* rw, ogg_int64_t at, int whence) {
    int w = whence == SEEK_SET ? RW_SEEK_SET : whence == SEEK_CUR ? RW_SEEK_CUR : RW_SEEK_END;
    return SDL_RWseek(static_cast<SDL_RWops*>(rw), at, w) < 0 ? -1 : 0;
}
int rwClose(void* rw) { return SDL_RWclose(static_cast<SDL_RWops*>(rw)); }
long rwTell(void* rw) { return long(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }
}  // namespace

VorbisFile::VorbisFile(const std::string& path) : vf_(std::make_unique<OggVorbis_File>()) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return;
    const ov_callbacks io{rwRead, rwSeek, rwClose, rwTell};
    if (ov_open_callbacks(rw, vf_.get(), nullptr, 0, io) != 0) {
        SDL_RWclose(rw);   // not Ogg Vorbis: the file is still ours to close
        return;
    }
    // Set before the checks below, because the decoder now owns the file and the destructor must
    // clear it even if they fail. ok() is then true with channels_ at 0, and read returns -1.
    open_ = true;
    const vorbis_info* info = ov_info(vf_.get(), -1);
    ogg_int64_t total = ov_pcm_total(vf_.get(), -1);
    if (!info || info->channels < 1 || info->rate <= 0 || total < 0) return;
    channels_ = info->channels;
    rate_ = int(info->rate);
    frames_ = total;
}

VorbisFile::~VorbisFile() {
    if (open_) ov_clear(vf_.get());   // closes the file through the callbacks
}

// May return fewer frames than asked for before the end, so callers must loop until 0. In stereo a
// frame is 4 bytes: 4096 bytes make 1024 frames.
long VorbisFile::read(int16_t* out, int maxFrames) {
    if (!open_ || channels_ == 0) return -1;
    const int frameBytes = 2 * channels_;
    char* at = reinterpret_cast<char*>(out);
    int want = maxFrames * frameBytes;
    for (;;) {
        int section = 0;
        long got = ov_read(vf_.get(), at, want, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == OV_HOLE) continue;   // a damaged page: the stream picks up after it
        if (got < 0) return -1;
        return got / frameBytes;
    }
}

bool VorbisFile::rewind() { return open_ && ov_pcm_seek(vf_.get(), 0) == 0; }

SoundFileInfo soundFileInfo(const std::string& path) {
    SoundFileInfo info;
    {
        VorbisFile f(path);
        if (f.ok()) {
            // 441000 frames at 44100 Hz give 10 seconds.
            if (f.rate() > 0 && f.frames() > 0) info.length = float(double(f.frames()) / f.rate());
            info.vorbis = info.length > 0;
            return info;
        }
    }
    // A WAV: SDL's reader knows every shape of its header.
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the file, on failure too.
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb"); rw && SDL_LoadWAV_RW(rw, 1, &spec, &samples, &bytes)) {
        // 16-bit stereo has 4-byte frames, so 176400 bytes at 44100 Hz last 1 second.
        const int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        if (frame > 0 && spec.freq > 0) info.length = float(double(bytes / Uint32(frame)) / spec.freq);
        SDL_FreeWAV(samples);
    }
    return info;
}

}  // namespace engine
