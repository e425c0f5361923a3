#pragma once
// Sound clips and sound sources (SDL2_mixer channels). Headless: the same API with playback
// counted on the game clock from each clip's real length.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct ClipData;

// A loaded sound (Ogg Vorbis, or a WAV). An empty clip plays nothing. Loading reads only the headers;
// the samples are decoded (or, for a long clip, streamed) when it plays.
class AudioClip {
public:
    AudioClip() = default;
    static AudioClip load(const std::string& relativePath);   // "sfx/click.ogg"; missing -> empty, one stderr line
    bool valid() const { return bool(data_); }
    explicit operator bool() const { return valid(); }
    float length() const;                                     // seconds; 0 when empty
    bool streamed() const;                                    // long: played from its file
    const std::string& name() const;
    bool operator==(const AudioClip& o) const { return data_ == o.data_; }
    std::shared_ptr<ClipData> data() const { return data_; }

private:
    std::shared_ptr<ClipData> data_;
};

class SoundSource : public Comp<SoundSource> {
public:
    ~SoundSource() override;
    AudioClip clip;
    bool loop = false;
    bool playOnStart = false;

    float volume() const { return volume_; }
    void setVolume(float v);                  // reaches sounds already playing
    void play();                              // restarts `clip` (looping when `loop`)
    void playOneShot(const AudioClip& c, float volumeScale = 1.f);   // over whatever plays
    void pause();
    void resume();
    void stop();                              // stops everything this source started
    bool isPlaying() const;                   // any sound it started is still sounding
    bool isPaused() const { return paused_; }

    void Started() override;
    void Removed() override;
    std::unique_ptr<Component> clone() const override;

private:
    friend class AudioSystem;
    float volume_ = 1.f;
    bool paused_ = false;
public:
    int engineId_ = -1;  // the audio system's record of this source
};

}  // namespace engine
