/*
 * Hands playback calls on to the audio system and keeps only the clip, the flags, the volume and a
 * record number here. A negative engineId_ means the system has no record of this source, so
 * setVolume(), isPlaying() and the teardown then make no call at all.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

SoundSource::~SoundSource() {
    // instance() may give null, so teardown goes through it and not through audio().
    if (auto* a = AudioSystem::instance(); a && engineId_ >= 0) a->forget(*this);
}

void SoundSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (engineId_ >= 0) audio().applyVolume(*this);
}

void SoundSource::play() { audio().play(*this); }
void SoundSource::playOneShot(const AudioClip& c, float volumeScale) { audio().playOneShot(*this, c, volumeScale); }
void SoundSource::pause() { audio().pause(*this); }
void SoundSource::resume() { audio().resume(*this); }
void SoundSource::stop() { audio().stop(*this); }
bool SoundSource::isPlaying() const { return engineId_ >= 0 && audio().isPlaying(*this); }

void SoundSource::Started() {
    if (playOnStart) play();
}

void SoundSource::Removed() {
    if (auto* a = AudioSystem::instance(); a && engineId_ >= 0) a->forget(*this);
}

std::unique_ptr<Component> SoundSource::clone() const {
    auto c = std::make_unique<SoundSource>(*this);
    c->engineId_ = -1;   // a copy starts silent, with its own sounds
    c->paused_ = false;
    return c;
}

}  // namespace engine
