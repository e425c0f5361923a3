#pragma once
// The sound system: SDL2_mixer channels on the desktop, a simulated mixer without a device
// (headless, or when the device cannot be opened). The simulation counts each sound's progress
// on the unscaled game clock from its clip's real length, so "is it still playing?" answers the
// same as with a device. Time scale never affects sound.
//
// With a device, short clips are decoded whole the first time they play and kept while anyone
// holds the clip: when the last holder goes (its scene is gone) and no sound of it is still
// going, the decoded samples are freed. Ogg Vorbis clips longer than streamLongerThan() (the
// music, long narration) are never decoded whole: each of their sounds is a channel of its own that reads
// the file a block at a time, so two tracks can cross-fade, each with its own volume, and
// pause, loop and stop like any other sound.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/App.h"

struct Mix_Chunk;

namespace engine {

class VorbisStream;

struct ClipData {
    std::string name;       // the relative path it was loaded by
    std::string path;
    float length = 0;       // seconds
    bool streamed = false;  // Ogg Vorbis played from the file, never decoded whole
    bool failed = false;    // the mixer could not decode it (said once)
    Mix_Chunk* chunk = nullptr;   // decoded samples, from the first play on
    ~ClipData();
    static inline size_t decodedBytes = 0;   // of every clip's decoded samples, now
};

class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    const char* name() const override { return "audio"; }
    void init(const AppConfig& cfg) override;
    void shutdown() override;
    void lateUpdate() override;

    bool simulated() const { return !mixerOpen_; }
    bool mixerOpen() const { return mixerOpen_; }
    int channelCount() const { return int(channelSerial_.size()); }

    // The clock the simulation counts on (default: the unscaled game clock). Tests may drive it.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    double now() const;

    // engine side (SoundSource)
    void play(SoundSource& s);
    void playOneShot(SoundSource& s, const AudioClip& c, float volumeScale);
    void pause(SoundSource& s);
    void resume(SoundSource& s);
    void stop(SoundSource& s);
    bool isPlaying(const SoundSource& s);
    void applyVolume(SoundSource& s);
    void forget(SoundSource& s);
    int soundsOf(const SoundSource& s);
    // The levels (0..1) its sounds play at now: the source's volume times each sound's own scale.
    std::vector<float> levels(const SoundSource& s);   // sounds it has started that are still going (paused included)
    // The clips of its sounds that are still going (paused included), oldest first.
    std::vector<std::string> clipsOf(const SoundSource& s);
    // Sounds still going, of every source (paused included).
    int soundCount();
    // Whether any source other than `except` sounds (not paused) a clip whose path begins with
    // `prefix`: the game asks it of its spoken clips, whatever channel a scene plays them on.
    bool soundsClipUnder(const std::string& prefix, const SoundSource* except = nullptr);
    // Seconds each of its streamed sounds has played (mixer only; a loop counts on).
    std::vector<double> streamPositions(const SoundSource& s);
    bool loadChunk(ClipData& c);          // mixer: decodes the clip once

    // Ogg Vorbis clips longer than this (seconds) are played from their file; read when a clip loads.
    static float streamLongerThan() { return streamLongerThan_; }
    static void setStreamLongerThan(float seconds) { streamLongerThan_ = seconds; }
    // Memory held by decoded clips now (bytes).
    static size_t decodedBytes() { return ClipData::decodedBytes; }

    static AudioSystem* instance();

private:
    struct Voice {
        std::shared_ptr<ClipData> clip;
        float scale = 1;
        float level = 1;        // what it plays at: source volume times scale
        bool loop = false;
        bool main = false;
        bool paused = false;
        double startedAt = 0;   // simulated: clock when it last started or resumed
        double progress = 0;    // simulated: seconds played before that
        int channel = -1;       // mixer
        uint64_t serial = 0;
        std::shared_ptr<VorbisStream> stream;   // mixer, streamed clips: what its channel plays
    };
    struct Record {
        std::vector<Voice> voices;
    };
    Record& record(SoundSource& s);
    Record* find(const SoundSource& s);
    bool owns(const Voice& v) const;    // its channel still plays it
    bool alive(const Voice& v) const;
    void halt(Voice& v);
    bool playOnChannel(Voice& v, Mix_Chunk* chunk, int loops);
    bool startStream(Voice& v);
    void start(SoundSource& s, const AudioClip& c, float scale, bool loop, bool main);
    void prune(Record& r);
    int freeChannel();

    bool mixerOpen_ = false;
    std::function<double()> clock_;
    std::unordered_map<int, Record> records_;
    static inline int nextId_ = 1;   // never reused, even by a later system
    uint64_t nextSerial_ = 1;
    std::vector<uint64_t> channelSerial_;   // which voice a channel plays
    // the mixer's own format, and the silence a streamed channel loops while its stream writes
    int outRate_ = 44100, outChannels_ = 2;
    uint16_t outFormat_ = 0;
    std::vector<uint8_t> silence_;
    Mix_Chunk* silenceChunk_ = nullptr;
    static inline float streamLongerThan_ = 5.f;
};

// The running sound system (a stand-alone simulated one outside the app).
AudioSystem& audio();

}  // namespace engine
