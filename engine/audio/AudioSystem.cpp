/*
 * Starts, tracks and ends the sounds of each SoundSource, on SDL_mixer channels when the mixer is
 * open and by clock arithmetic otherwise. play and playOneShot go through start, which builds a
 * Voice, puts it on a channel as a decoded chunk or a stream, and stores it in the source's Record
 * only if that worked. Channel numbers are reused, so a voice also carries a serial that
 * channelSerial_ must still show before the channel counts as its own. Sounds end without notice;
 * prune finds the ended ones, from lateUpdate and from the calls that need a current list.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AudioSystem* gAudio = nullptr;
SystemRegistrar audioRegistrar(30, [] { return std::make_unique<AudioSystem>(); });
constexpr int kStartChannels = 64;
constexpr int kSilenceFrames = 2048;

// Rounds to the nearest mixer step after clamping: with a maximum of 128, 0.3 gives 38.4 and so
// 38.
int mixVolume(float v) { return int(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

// A streamed channel plays looped silence; this effect writes the stream's samples over it
// (the channel's volume, pause and halt then work as for any sound). The effect owns a share
// of the stream: the mixer lets it go when the channel stops.
void streamEffect(int, void* buffer, int len, void* stream) {
    (*static_cast<std::shared_ptr<VorbisStream>*>(stream))->fill(static_cast<uint8_t*>(buffer), len);
}
// Counterpart of the new in startStream; the voice's own share can outlive this one.
void streamDone(int, void* stream) { delete static_cast<std::shared_ptr<VorbisStream>*>(stream); }
}  // namespace

AudioSystem::AudioSystem() { gAudio = this; }

AudioSystem::~AudioSystem() {
    shutdown();
    // A newer system may have taken the pointer by now; only its current holder clears it.
    if (gAudio == this) gAudio = nullptr;
}

AudioSystem* AudioSystem::instance() { return gAudio; }

AudioSystem& audio() {
    // The constructor sets gAudio, so the return below is never null here. When an older
    // stand-alone system is replaced, the new one is built first and the old one's destructor
    // leaves the pointer alone.
    if (!gAudio) {
        static std::unique_ptr<AudioSystem> standalone;
        standalone = std::make_unique<AudioSystem>();
    }
    return *gAudio;
}

void AudioSystem::init(const AppConfig& cfg) {
    gAudio = this;
    if (cfg.headless) return;
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        Mix_Init(MIX_INIT_OGG);
        ok = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    if (!ok) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        static bool said = false;
        if (!said) logLine(std::string("no sound device (") + SDL_GetError() + "), playing silently");
        said = true;
        return;
    }
    mixerOpen_ = true;
    // Serial 0 marks a channel without a voice; voices count from 1.
    channelSerial_.assign(size_t(Mix_AllocateChannels(kStartChannels)), 0);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Streams are opened in the format the mixer reports, which can differ from the one requested
    // above.
    if (Mix_QuerySpec(&rate, &format, &channels)) {
        outRate_ = rate;
        outChannels_ = channels;
        outFormat_ = format;
    }
    silence_.assign(size_t(kSilenceFrames * outChannels_ * (SDL_AUDIO_BITSIZE(outFormat_) / 8)), 0);
    // The chunk points into silence_ without copying it, so the vector must not be resized or
    // freed while the chunk is in use.
    silenceChunk_ = Mix_QuickLoad_RAW(silence_.data(), Uint32(silence_.size()));
}

void AudioSystem::shutdown() {
    if (!mixerOpen_) return;
    // Halting comes first: it runs streamDone for each streamed channel and stops the use of
    // silenceChunk_ before that is freed.
    Mix_HaltChannel(-1);
    if (silenceChunk_) Mix_FreeChunk(silenceChunk_);
    silenceChunk_ = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen_ = false;
    channelSerial_.clear();
    records_.clear();
}

double AudioSystem::now() const { return clock_ ? clock_() : time().unscaledNow(); }

// Decodes at the first play and returns true at once afterwards. Without a mixer it returns false
// and leaves the clip unmarked, so a later call can still try.
bool AudioSystem::loadChunk(ClipData& c) {
    if (c.chunk) return true;
    if (!mixerOpen_ || c.failed) return false;
    c.chunk = Mix_LoadWAV(c.path.c_str());
    if (!c.chunk) {
        c.failed = true;   // said once, not at every play
        logLine("cannot read sound " + c.name + ": " + Mix_GetError());
        return false;
    }
    ClipData::decodedBytes += c.chunk->alen;
    return true;
}

AudioSystem::Record& AudioSystem::record(SoundSource& s) {
    // An id can be set and yet unknown here, for instance after shutdown cleared the records; the
    // source then gets a fresh one.
    if (s.engineId_ < 0 || !records_.count(s.engineId_)) {
        s.engineId_ = nextId_++;
        records_[s.engineId_];
    }
    return records_[s.engineId_];
}

AudioSystem::Record* AudioSystem::find(const SoundSource& s) {
    auto it = records_.find(s.engineId_);
    return it == records_.end() ? nullptr : &it->second;
}

// Say voice 5 ends on channel 3 and voice 9 is started there: channelSerial_[3] is now 9, so voice
// 5 no longer owns it and cannot halt or adjust the newer sound. Mix_Playing also counts paused
// channels, so a paused voice keeps its channel.
bool AudioSystem::owns(const Voice& v) const {
    return v.channel >= 0 && v.channel < int(channelSerial_.size()) && channelSerial_[size_t(v.channel)] == v.serial &&
           Mix_Playing(v.channel);
}

bool AudioSystem::alive(const Voice& v) const {
    if (mixerOpen_) return owns(v) && !(v.stream && v.stream->ended());
    if (v.loop) return true;
    // Started at 10 and paused at 12.5, a sound has progress 2.5; resumed at 20, it has played 3.5
    // seconds at 21. The time spent paused is never counted.
    double played = v.progress + (v.paused ? 0.0 : now() - v.startedAt);
    return played < v.clip->length;
}

void AudioSystem::halt(Voice& v) {
    if (mixerOpen_ && owns(v)) Mix_HaltChannel(v.channel);
    // The serial is cleared even if the channel has already fallen silent, so this voice cannot
    // match it again.
    if (v.channel >= 0 && v.channel < int(channelSerial_.size()) && channelSerial_[size_t(v.channel)] == v.serial)
        channelSerial_[size_t(v.channel)] = 0;
}

void AudioSystem::prune(Record& r) {
    // an ended stream still holds its channel (looping silence) until it is let go here
    std::erase_if(r.voices, [&](Voice& v) {
        if (alive(v)) return false;
        halt(v);
        return true;
    });
}

int AudioSystem::freeChannel() {
    int n = int(channelSerial_.size());
    for (int ch = 0; ch < n; ++ch)
        if (!Mix_Playing(ch)) return ch;
    // every channel busy: grow rather than cut a sound off
    int grown = Mix_AllocateChannels(n * 2);
    // The serial table must grow with the mixer's channels. From 64 they go to 128, and channel
    // 64, the first new one, is returned; -1 means the mixer did not grow.
    channelSerial_.resize(size_t(grown), 0);
    return grown > n ? n : -1;
}

void AudioSystem::start(SoundSource& s, const AudioClip& c, float scale, bool loop, bool main) {
    if (!c.valid()) return;
    Record& r = record(s);
    Voice v;
    v.clip = c.data();
    v.scale = scale;
    v.loop = loop;
    v.main = main;
    v.serial = nextSerial_++;
    v.level = std::clamp(s.volume_ * scale, 0.f, 1.f);
    if (mixerOpen_) {
        if (v.clip->streamed) {
            if (!startStream(v)) return;
        } else {
            if (!loadChunk(*v.clip)) return;
            // The mixer counts extra repeats: -1 loops without end, 0 plays once.
            if (!playOnChannel(v, v.clip->chunk, loop ? -1 : 0)) return;
        }
    } else {
        v.startedAt = now();
    }
    r.voices.push_back(std::move(v));
}

bool AudioSystem::playOnChannel(Voice& v, Mix_Chunk* chunk, int loops) {
    int ch = freeChannel();
    if (ch < 0) return false;
    // Set before playing, or the first samples could sound at the volume the channel's previous
    // sound left behind.
    Mix_Volume(ch, mixVolume(v.level));
    if (Mix_PlayChannel(ch, chunk, loops) < 0) return false;
    v.channel = ch;
    channelSerial_[size_t(ch)] = v.serial;
    return true;
}

bool AudioSystem::startStream(Voice& v) {
    VorbisStream::Format out{SDL_AudioFormat(outFormat_), outChannels_, outRate_};
    auto stream = std::make_shared<VorbisStream>(v.clip->path, out, v.loop);
    if (!stream->ok() || !silenceChunk_) {
        logLine("cannot stream sound " + v.clip->name + ": " + SDL_GetError());
        return false;
    }
    int ch = freeChannel();
    if (ch < 0) return false;
    // the effect first, so that the channel's very first samples are the stream's
    auto* share = new std::shared_ptr<VorbisStream>(stream);
    // Once registered, the effect owns the share and streamDone deletes it; if registration fails
    // it has to be deleted here.
    if (!Mix_RegisterEffect(ch, streamEffect, streamDone, share)) {
        delete share;
        return false;
    }
    Mix_Volume(ch, mixVolume(v.level));
    if (Mix_PlayChannel(ch, silenceChunk_, -1) < 0) {
        Mix_UnregisterEffect(ch, streamEffect);   // lets its share go
        return false;
    }
    v.channel = ch;
    channelSerial_[size_t(ch)] = v.serial;
    v.stream = std::move(stream);
    return true;
}

void AudioSystem::play(SoundSource& s) {
    Record& r = record(s);
    for (Voice& v : r.voices)
        if (v.main) halt(v);
    prune(r);
    // Resuming also lets one-shots paused along with the source go on.
    if (s.paused_) resume(s);
    start(s, s.clip, 1.f, s.loop, true);
}

void AudioSystem::playOneShot(SoundSource& s, const AudioClip& c, float volumeScale) {
    Record& r = record(s);
    prune(r);
    start(s, c, volumeScale, false, false);
}

void AudioSystem::pause(SoundSource& s) {
    s.paused_ = true;
    Record* r = find(s);
    if (!r) return;
    // Mix_Pause below goes by channel number alone, so voices that lost their channel must be
    // dropped first, or another source's sound would be paused. resume prunes for the same reason.
    prune(*r);
    double t = now();
    for (Voice& v : r->voices) {
        if (v.paused) continue;
        v.paused = true;
        if (mixerOpen_) Mix_Pause(v.channel);
        else v.progress += t - v.startedAt;
    }
}

void AudioSystem::resume(SoundSource& s) {
    s.paused_ = false;
    Record* r = find(s);
    if (!r) return;
    prune(*r);
    double t = now();
    for (Voice& v : r->voices) {
        if (!v.paused) continue;
        v.paused = false;
        if (mixerOpen_) Mix_Resume(v.channel);
        else v.startedAt = t;
    }
}

void AudioSystem::stop(SoundSource& s) {
    s.paused_ = false;
    Record* r = find(s);
    if (!r) return;
    // Halt before clearing: dropping a voice may release the last hold on its clip, whose samples
    // are then freed.
    for (Voice& v : r->voices) halt(v);
    r->voices.clear();
}

// Paused sounds do not count, unlike in soundsOf and soundCount.
bool AudioSystem::isPlaying(const SoundSource& s) {
    Record* r = find(s);
    if (!r) return false;
    for (const Voice& v : r->voices)
        if (!v.paused && alive(v)) return true;
    return false;
}

bool AudioSystem::soundsClipUnder(const std::string& prefix, const SoundSource* except) {
    for (auto& [id, r] : records_) {
        // A source that has no record has an id no entry matches, so nothing is skipped for it.
        if (except && except->engineId_ == id) continue;
        for (const Voice& v : r.voices)
            if (!v.paused && v.clip && v.clip->name.starts_with(prefix) && alive(v)) return true;
    }
    return false;
}

int AudioSystem::soundsOf(const SoundSource& s) {
    Record* r = find(s);
    if (!r) return 0;
    prune(*r);
    return int(r->voices.size());
}

std::vector<float> AudioSystem::levels(const SoundSource& s) {
    std::vector<float> out;
    Record* r = find(s);
    if (!r) return out;
    prune(*r);
    for (const Voice& v : r->voices) {
        // A volume of -1 only queries. The mixer's answer is in steps of 1/128, so 0.3 reads back
        // as 38/128, about 0.297, where the simulation returns 0.3.
        if (mixerOpen_) out.push_back(float(Mix_Volume(v.channel, -1)) / MIX_MAX_VOLUME);
        else out.push_back(v.level);
    }
    return out;
}

std::vector<std::string> AudioSystem::clipsOf(const SoundSource& s) {
    std::vector<std::string> out;
    Record* r = find(s);
    if (!r) return out;
    prune(*r);
    for (const Voice& v : r->voices) out.push_back(v.clip ? v.clip->name : std::string());
    return out;
}

std::vector<double> AudioSystem::streamPositions(const SoundSource& s) {
    std::vector<double> out;
    Record* r = find(s);
    if (!r) return out;
    prune(*r);
    // Only startStream sets a stream, so the list is empty in simulation and for decoded clips.
    for (const Voice& v : r->voices)
        if (v.stream) out.push_back(v.stream->played());
    return out;
}

int AudioSystem::soundCount() {
    int n = 0;
    for (auto& [id, r] : records_) {
        prune(r);
        n += int(r.voices.size());
    }
    return n;
}

// Each voice keeps its own scale, so the level is recomputed, not compounded: volume 0.5 and scale
// 0.8 give 0.4. Nothing is pruned here, hence the alive check before touching a channel.
void AudioSystem::applyVolume(SoundSource& s) {
    Record* r = find(s);
    if (!r) return;
    for (Voice& v : r->voices) {
        v.level = std::clamp(s.volume_ * v.scale, 0.f, 1.f);
        if (mixerOpen_ && alive(v)) Mix_Volume(v.channel, mixVolume(v.level));
    }
}

void AudioSystem::forget(SoundSource& s) {
    if (Record* r = find(s)) {
        for (Voice& v : r->voices) halt(v);
        records_.erase(s.engineId_);
    }
    // With the id reset, a later play on this source begins a new record.
    s.engineId_ = -1;
}

// Pruning each frame returns the channels of ended streams and drops the finished voices' hold on
// their clips, even if nobody asks about the source again.
void AudioSystem::lateUpdate() {
    for (auto& [id, r] : records_) prune(r);
}

}  // namespace engine
