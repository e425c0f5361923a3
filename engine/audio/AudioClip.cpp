#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"

namespace engine {

ClipData::~ClipData() {
    if (!chunk) return;
    // never free what a channel still plays
    if (auto* a = AudioSystem::instance(); a && a->mixerOpen())
        for (int ch = 0; ch < a->channelCount(); ++ch)
            if (Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(chunk);
}

AudioClip AudioClip::load(const std::string& relativePath) {
    // one clip per file, shared by everyone who loads it
    static std::map<std::string, std::weak_ptr<ClipData>> cache;
    if (auto it = cache.find(relativePath); it != cache.end())
        if (auto d = it->second.lock()) {
            AudioClip c;
            c.data_ = d;
            return c;
        }

    AudioClip clip;
    std::string path = assetPath(relativePath);
    std::error_code ec;
    if (relativePath.empty() || !std::filesystem::is_regular_file(path, ec)) {
        logLine("sound not found: " + relativePath);
        return clip;
    }
    auto d = std::make_shared<ClipData>();
    d->name = relativePath;
    d->path = path;
    float len = soundFileLength(path);
    AudioSystem* sys = AudioSystem::instance();
    if (sys && sys->mixerOpen()) {
        if (!sys->loadChunk(*d)) {
            logLine("cannot read sound " + relativePath + ": " + Mix_GetError());
            return clip;
        }
        if (len <= 0) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            int bytes = SDL_AUDIO_BITSIZE(format) / 8;
            if (freq > 0 && channels > 0 && bytes > 0) len = float(d->chunk->alen) / float(freq * channels * bytes);
        }
    }
    if (len <= 0) {
        logLine("cannot read sound " + relativePath + " (not a WAV or OGG file, or empty)");
        return clip;
    }
    d->length = len;
    cache[relativePath] = d;
    clip.data_ = d;
    return clip;
}

float AudioClip::length() const { return data_ ? data_->length : 0.f; }

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

}  // namespace engine
