#include <SDL2/SDL_mixer.h>

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Asset.h"

namespace engine {

ClipData::~ClipData() {
    if (!chunk) return;
    // Every sound of the clip holds it, so none is left by now; should a channel still play
    // the samples anyway, it stops before they go.
    if (auto* a = AudioSystem::instance(); a && a->mixerOpen())
        for (int ch = 0; ch < a->channelCount(); ++ch)
            if (Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
    decodedBytes -= std::min<size_t>(decodedBytes, chunk->alen);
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
    if (relativePath.empty() || !asset::exists(relativePath)) {
        logLine("sound not found: " + relativePath);
        return clip;
    }
    auto d = std::make_shared<ClipData>();
    d->name = relativePath;
    d->path = path;
    SoundFileInfo info = soundFileInfo(path);
    if (info.length <= 0) {
        logLine("cannot read sound " + relativePath + " (not an Ogg Vorbis or WAV file, or empty)");
        return clip;
    }
    d->length = info.length;
    d->streamed = info.vorbis && info.length > AudioSystem::streamLongerThan();
    cache[relativePath] = d;
    clip.data_ = d;
    return clip;
}

float AudioClip::length() const { return data_ ? data_->length : 0.f; }
bool AudioClip::streamed() const { return data_ && data_->streamed; }

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

}  // namespace engine
