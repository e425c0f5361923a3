// How long the renderer's caches keep what they hold, and what they hold (for the memory log and
// the tests of what a gone scene gives back). Bytes are the textures' pixels (4 a pixel, as the
// software renderer keeps them).
#include "engine/render/RendererImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Memory.h"
#include "engine/render/DrawList.h"

namespace engine {

void Renderer::Impl::keepSizeNear(PictureEntry& e, Vec2 pixelSize) {
    // Only the size it would be drawn from when it scrolls in stays: the sizes other scenes drew
    // it at (a background zoomed in one game, shown whole in another) go with those scenes.
    Raster* best = nullptr;
    float bestOff = std::numeric_limits<float>::max();
    for (auto& [key, r] : e.sizes) {
        if (r.uniform && r.texture) {   // a fill at any size: this one serves all
            r.lastUsed = frame;
            return;
        }
        float off = std::fabs(float(key >> 16) - std::fabs(pixelSize.x)) + std::fabs(float(key & 0xffff) - std::fabs(pixelSize.y));
        if (off < bestOff) {
            bestOff = off;
            best = &r;
        }
    }
    if (best) best->lastUsed = frame;
}

void Renderer::Impl::capTexts() {
    size_t bytes = 0;
    for (const auto& [_, t] : texts) bytes += size_t(t.w) * size_t(t.h) * 4;
    while (bytes > textBytesCap) {
        // the one drawn longest ago goes; what this frame or the last one drew stays (it may be
        // drawn yet this frame, or be one of two texts shown by turns)
        auto oldest = texts.end();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (it->second.lastUsed + 1 < frame && (oldest == texts.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == texts.end()) return;
        bytes -= size_t(oldest->second.w) * size_t(oldest->second.h) * 4;
        destroyTexture(oldest->second.texture);
        texts.erase(oldest);
    }
}

void Renderer::Impl::releaseGoneScene() {
    // The new scene's first frames may still draw a picture from a size the gone scene made
    // (until its own size settles): what they used goes at a second look, once that is over.
    if (frame == releaseFollowUpAt) {
        releaseFollowUpAt = 0;
    } else {   // a scene went (another one may have gone before this one's second look)
        releaseFollowUpAt = frame + kReleaseFollowUpFrames;
        releaseAt = releaseFollowUpAt;
    }
    releaseUnused(2);
    // a text, font or turned copy the scenes still loaded did not use in these frames was the
    // gone one's
    auto unusedSince = [&](uint64_t lastUsed) { return frame - lastUsed > 2; };
    std::erase_if(texts, [&](const auto& kv) {
        if (!unusedSince(kv.second.lastUsed)) return false;
        destroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(fonts, [&](const auto& kv) {
        if (!unusedSince(kv.second.lastUsed)) return false;
        if (kv.second.font) TTF_CloseFont(kv.second.font);
        return true;
    });
    std::erase_if(turned, [&](const auto& kv) {
        if (!unusedSince(kv.second.lastUsed)) return false;
        if (kv.second.texture) destroyTexture(kv.second.texture);
        return true;
    });
    giveFreedMemoryBack();   // the gone scene's memory back to the system
}

namespace {
void add(Renderer::Impl::Held& h, SDL_Texture* t) {
    if (!t) return;
    int w = 0, h2 = 0;
    if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h2) != 0) return;
    ++h.count;
    h.bytes += size_t(w) * size_t(h2) * 4;
}
}  // namespace

Renderer::Impl::Sizes Renderer::Impl::sizes() const {
    Sizes s;
    s.pictureEntries = pictures.size();
    for (const auto& [_, e] : pictures) {
        for (const auto& [k, r] : e.sizes) add(s.pictures, r.texture);
        add(s.pictures, e.fixed.texture);
    }
    for (const auto& [_, t] : turned) add(s.turned, t.texture);
    for (const auto& t : turnSpare) add(s.turned, t.texture);
    for (const auto& [_, t] : texts) add(s.texts, t.texture);
    for (const auto& [_, m] : memory) add(s.memory, m.texture);
    s.fonts = fonts.size();
    const DrawList::Stretched st = list.stretched();
    s.stretched = {st.count, st.bytes};
    return s;
}

std::string Renderer::Impl::listPictures(size_t minBytes) const {
    std::string out;
    auto line = [&](const std::string& path, SDL_Texture* t, uint64_t lastUsed) {
        Held h;
        add(h, t);
        if (!h.count || h.bytes < minBytes) return;
        int w = 0, hh = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &hh);
        out += "    " + path + " " + std::to_string(w) + "x" + std::to_string(hh) + ", drawn " +
               std::to_string(frame - lastUsed) + " frames ago\n";
    };
    for (const auto& [path, e] : pictures) {
        for (const auto& [k, r] : e.sizes) line(path, r.texture, r.lastUsed);
        line(path, e.fixed.texture, e.fixed.lastUsed);
    }
    return out;
}

}  // namespace engine
