#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <thread>
#include <tuple>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/platform/Asset.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/SvgSize.h"
#include "engine/render/TurnBlit.h"

namespace engine {

void logMissingOnce(const std::string& what, const std::string& file) {
    static std::set<std::string> told;
    if (told.insert(file).second) logLine(what + ": " + file);
}

namespace {
// An SVG held in memory, rasterised by `load`. SDL gives no stream over zero bytes (and closing
// that null stream crashes), so an empty or oversized text is a picture that cannot be read.
template <class Load>
SDL_Surface* svgFromText(const std::string& text, Load load) {
    if (text.empty() || text.size() > size_t(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = load(rw);
    SDL_RWclose(rw);
    return s;
}
}  // namespace

SDL_Color Renderer::toSdl(Color c) {
    auto b = [](float v) { return Uint8(std::lround(clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// --- camera mapping ---

Vec2 Renderer::worldToScreen(Vec2 w) const {
    if (camera_) return camera_->worldToScreen(w, screenSize());
    return {width_ * 0.5f + w.x * 100.f, height_ * 0.5f - w.y * 100.f};
}

float Renderer::pixelsPerUnit() const {
    if (camera_ && camera_->halfHeight > 0) return camera_->pixelsPerUnit({float(width_), float(height_)});
    return 100.f;
}

// --- pictures ---

namespace {

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Whether a 32-bit picture covers every pixel (then it can be copied without blending).
bool fullyOpaque(const SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return s && !s->format->Amask;
    const Uint32 a = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & a) != a) return false;
    }
    return true;
}

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    // SDL's software blitters blend and copy pixels of the screen's own byte order several
    // times faster than they swap bytes: the rasteriser's RGBA is kept as the screen's ARGB.
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && softwareRenderer(r)) {
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(s);
            s = argb;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    noteTextureContent(t);
    noteTextureCoverage(t, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void describeColour(Renderer::Impl::Raster& r, const SDL_Surface* s) {
    // A raster of a few pixels says little of the picture (a button that grows from nothing is
    // one pixel at first): only one big enough to show the picture's detail counts.
    constexpr int kSeen = 16;
    if (!s || s->format->BytesPerPixel != 4 || s->w < kSeen || s->h < kSeen) return;
    const Uint32 first = *static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != first) return;
    }
    r.uniform = true;
    SDL_GetRGBA(first, s->format, &r.colour.r, &r.colour.g, &r.colour.b, &r.colour.a);
    if (!s->format->Amask) r.colour.a = 255;
}

// A rasterised picture made a texture (the surface is freed), with what drawing it needs to know:
// whether it covers every pixel, and whether it is one colour all over (a dimmer, a plain
// panel), which is then drawn as a plain fill at any size, neither scaled nor sampled.
Renderer::Impl::Raster upload(SDL_Renderer* renderer, SDL_Surface* s, uint64_t frame) {
    Renderer::Impl::Raster r{nullptr, frame, fullyOpaque(s)};
    describeColour(r, s);
    r.texture = toTexture(renderer, s);
    return r;
}

// An SVG is rasterised at exactly the size it is drawn, so it is copied to the screen pixel for
// pixel (a scaled copy costs several times as much in a software renderer). A picture whose
// drawn size keeps changing (a scaling animation) is drawn meanwhile from sizes of 2^(k/4) of
// its natural size, so it crosses a size every ~19 % and is rasterised a handful of times, not
// every frame; once it has been drawn at one size for kSettleFrames frames it gets that size.
constexpr int kSettleFrames = 8;
constexpr float kMaxSide = 4096.f;   // a zoomed-in background would be huge otherwise

int scaleBucket(float scale) { return int(std::ceil(std::log2(std::max(scale, 1e-3f)) * 4.f - 1e-3f)); }
float bucketScale(int bucket) { return std::exp2(bucket / 4.f); }

struct RasterSize {
    int w, h;
    int key() const { return w * 65536 + h; }
};

float drawnScale(const Renderer::Impl::PictureEntry& e, Vec2 pixelSize) {
    float scale = std::max(std::fabs(pixelSize.x) / std::max(e.natural.x, 1.f),
                           std::fabs(pixelSize.y) / std::max(e.natural.y, 1.f));
    float maxSide = std::max(e.natural.x, e.natural.y);
    return std::min(scale, kMaxSide / std::max(maxSide, 1.f));
}

RasterSize sizeAt(const Renderer::Impl::PictureEntry& e, float k) {
    // a hair below a whole pixel stays that pixel (float noise must not add a column)
    return {std::max(1, int(std::ceil(e.natural.x * k - 0.01f))), std::max(1, int(std::ceil(e.natural.y * k - 0.01f)))};
}

// How far from a size a picture may be drawn and still be copied pixel for pixel.
float sizeSlack(int n) { return std::max(1.01f, 0.004f * float(n)); }

// The size a picture is rasterised at to be drawn at pixelSize: its own shape at that scale,
// or, drawn squashed or stretched against its shape, the drawn size itself where it allows that.
RasterSize exactSize(const Renderer::Impl::PictureEntry& e, Vec2 pixelSize) {
    RasterSize own = sizeAt(e, drawnScale(e, pixelSize));
    if (e.noStretch) return own;
    int w = std::max(1, int(std::ceil(std::fabs(pixelSize.x) - 0.01f))), h = std::max(1, int(std::ceil(std::fabs(pixelSize.y) - 0.01f)));
    if (w > int(kMaxSide) || h > int(kMaxSide)) return own;
    if (std::abs(w - own.w) <= sizeSlack(own.w) && std::abs(h - own.h) <= sizeSlack(own.h)) return own;
    return {w, h};
}

// Whether w x h is of another shape than the picture's own (then it is rasterised stretched).
bool otherShape(const Renderer::Impl::PictureEntry& e, int w, int h) {
    RasterSize own = sizeAt(e, float(w) / std::max(e.natural.x, 1.f));
    return std::abs(own.h - h) > sizeSlack(h);
}

RasterSize bucketSize(const Renderer::Impl::PictureEntry& e, Vec2 pixelSize) {
    int bucket = scaleBucket(drawnScale(e, pixelSize));
    float maxSide = std::max(e.natural.x, e.natural.y);
    while (bucket > -40 && maxSide * bucketScale(bucket) > kMaxSide + 0.5f) --bucket;
    return sizeAt(e, bucketScale(bucket));
}

}  // namespace

Renderer::Impl::~Impl() { clear(); }

void Renderer::Impl::dropTurned(SDL_Texture* source) {
    auto it = turned.lower_bound({source, 0});
    while (it != turned.end() && it->first.first == source) {
        if (it->second.texture) destroyTexture(it->second.texture);
        it = turned.erase(it);
    }
    turnSources.erase(source);
}

void Renderer::Impl::dropUnusedTurned() {
    for (auto it = turned.begin(); it != turned.end();) {
        // one not made is forgotten at once; a made one after a second unseen
        uint64_t keep = it->second.texture ? 60 : 2;
        if (frame - it->second.lastUsed > keep) {
            if (it->second.texture) destroyTexture(it->second.texture);
            it = turned.erase(it);
        } else {
            ++it;
        }
    }
    // the pixels of pictures no longer turned
    std::erase_if(turnSources, [&](const auto& kv) {
        auto at = turned.lower_bound({kv.first, 0});
        return at == turned.end() || at->first.first != kv.first;
    });
}

bool Renderer::Impl::turnsInSoftware() {
    if (softwareTurns < 0) softwareTurns = softwareRenderer(r);
    return softwareTurns == 1;
}

// The picture's pixels, read back once from its texture (a render target copy): the software
// renderer keeps them where SDL does not let us read them.
const Renderer::Impl::TurnSource* Renderer::Impl::turnSource(SDL_Texture* picture) {
    const uint64_t version = textureContentVersion(picture);
    auto found = turnSources.find(picture);
    if (found != turnSources.end() && found->second.version == version) return &found->second;
    int w = 0, h = 0;
    if (SDL_QueryTexture(picture, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    TurnSource src;
    src.w = w;
    src.h = h;
    src.version = version;
    src.pixels.resize(size_t(w) * size_t(h));
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(r);
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_BlendMode blend;
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureColorMod(picture, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(picture, &ca);
    bool ok = SDL_SetRenderTarget(r, copy) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);   // its own pixels, alpha and all
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, 255);
        ok = SDL_RenderCopy(r, picture, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, src.pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetTextureBlendMode(picture, blend);
        SDL_SetTextureColorMod(picture, cr, cg, cb);
        SDL_SetTextureAlphaMod(picture, ca);
    }
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    SDL_DestroyTexture(copy);
    if (!ok) return nullptr;
    // A layer of a figure drawn on the figure's whole grid (eyes, a mouth) is mostly clear:
    // turning only its shown part makes a smaller raster to turn, copy and redraw around.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = src.pixels.data() + size_t(y) * w;
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y;
    }
    src.shown = x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    TurnSource& kept = turnSources[picture];
    kept = std::move(src);
    return &kept;
}

SDL_Texture* Renderer::Impl::spareTurnTexture(int w, int h) {
    size_t best = turnSpare.size();
    long long bestArea = 0;
    for (size_t i = 0; i < turnSpare.size(); ++i) {
        const Turned& t = turnSpare[i];
        const long long area = (long long)t.w * t.h;
        if (t.w >= w && t.h >= h && area <= 2ll * w * h && (best == turnSpare.size() || area < bestArea)) {
            best = i;
            bestArea = area;
        }
    }
    if (best < turnSpare.size()) {
        SDL_Texture* t = turnSpare[best].texture;
        turnSpare.erase(turnSpare.begin() + long(best));
        return t;
    }
    // some room over, so the next turns of the same picture (a few pixels larger) fit
    auto roomy = [](int n) { return (n + n / 8 + 7) & ~7; };
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, roomy(w), roomy(h));
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    return t;
}

void Renderer::Impl::recycleTurns() {
    // A blitted turn not drawn in the last frame was passed through (or went): its texture
    // serves the next turn instead of waiting out a second, as making it again costs no more
    // than drawing it once (a picture that keeps turning would otherwise hold a texture for
    // each of sixty frames).
    for (auto it = turned.begin(); it != turned.end();) {
        Turned& t = it->second;
        if (t.blitted && t.texture && t.lastUsed + 1 < frame) {
            int tw = 0, th = 0;
            SDL_QueryTexture(t.texture, nullptr, nullptr, &tw, &th);
            turnSpare.push_back({t.texture, tw, th, frame});
            it = turned.erase(it);
        } else {
            ++it;
        }
    }
    // a spare the next two frames did not take fits none of the turns drawn now
    std::erase_if(turnSpare, [&](const Turned& t) {
        if (frame - t.lastUsed <= 2) return false;
        destroyTexture(t.texture);
        return true;
    });
}

void Renderer::Impl::clear() {
    for (auto& [_, t] : turned) if (t.texture) destroyTexture(t.texture);
    turned.clear();
    for (auto& t : turnSpare) destroyTexture(t.texture);
    turnSpare.clear();
    turnSources.clear();
    for (auto& [_, e] : pictures) {
        for (auto& [b, t] : e.sizes) if (t.texture) destroyTexture(t.texture);
        if (e.fixed.texture) destroyTexture(e.fixed.texture);
    }
    pictures.clear();
    warmUp.clear();
    for (auto& [_, m] : memory) destroyTexture(m.texture);
    memory.clear();
    for (auto& [_, t] : texts) destroyTexture(t.texture);
    texts.clear();
    for (auto& [_, f] : fonts) if (f.font) TTF_CloseFont(f.font);
    fonts.clear();
    if (dot) destroyTexture(dot);
    dot = nullptr;
}

void Renderer::Impl::releaseUnused(uint64_t keep) {
    for (auto& [_, e] : pictures) {
        std::erase_if(e.settling, [&](const auto& kv) { return kv.second.lastFrame + 2 < frame; });
        for (auto it = e.sizes.begin(); it != e.sizes.end();) {
            if (frame - it->second.lastUsed > keep) {
                if (it->second.texture) {
                    dropTurned(it->second.texture);
                    destroyTexture(it->second.texture);
                }
                it = e.sizes.erase(it);
            } else {
                ++it;
            }
        }
        if (e.loaded && frame - e.fixed.lastUsed > keep) {
            if (e.fixed.texture) {
                dropTurned(e.fixed.texture);
                destroyTexture(e.fixed.texture);
            }
            e.fixed = {};
            e.loaded = false;
        }
    }
}

void Renderer::Impl::endFrame(Renderer& rr) {
    ++frame;
    recycleTurns();
    // Texts not drawn for a while go, so a counting score does not pile up textures.
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > 90) {
            destroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    if (frame % 30 == 0) {
        dropUnusedTurned();
        for (auto it = fonts.begin(); it != fonts.end();) {
            if (frame - it->second.lastUsed > fontKeepFrames) {
                if (it->second.font) TTF_CloseFont(it->second.font);
                it = fonts.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (releaseAt && frame >= releaseAt) {
        releaseAt = 0;
        releaseGoneScene();   // RendererCaches.cpp
    } else if (frame % 30 == 0) {
        releaseUnused(keepFrames);
    }
    // After the first frames, one picture that waits off the screen a frame.
    if (frame > 2) {
        while (!warmUp.empty()) {
            auto it = warmUp.begin();
            Sprite sp{it->first};
            Vec2 size = it->second;
            warmUp.erase(it);
            uint64_t before = rasterisations;
            rr.texture(sp, size);
            if (rasterisations != before) break;
        }
    }
    if (frame % 120 == 0) {
        for (auto it = memory.begin(); it != memory.end();) {
            if (it->second.owner.expired()) {
                destroyTexture(it->second.texture);
                it = memory.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void Renderer::Impl::offScreen(const Sprite& s, Vec2 pixelSize) {
    if (s.picture || s.path.empty()) return;
    // Still in the scene: what it has stays; what it lacks is made once the first frames are out.
    auto it = pictures.find(s.path);
    if (it == pictures.end() || it->second.failed) {
        if (it == pictures.end()) warmUp[s.path] = pixelSize;
        return;
    }
    PictureEntry& e = it->second;
    if (!e.svg) {
        if (e.loaded) e.fixed.lastUsed = frame;
        else warmUp[s.path] = pixelSize;
        return;
    }
    keepSizeNear(e, pixelSize);   // RendererCaches.cpp
    if (e.sizes.empty()) warmUp[s.path] = pixelSize;
}

void Renderer::Impl::rasteriseNeeds() {
    // one job per picture and size, however many sprites asked for it
    std::sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) {
        return std::tie(a.path, a.key) < std::tie(b.path, b.key);
    });
    needs.erase(std::unique(needs.begin(), needs.end(),
                            [](const Need& a, const Need& b) { return a.path == b.path && a.key == b.key; }),
                needs.end());
    if (needs.empty()) return;
    struct Job {
        PictureEntry* e;
        Need need;
        std::string bytes;
        SDL_Surface* surface = nullptr;
        bool fromCache = false;
    };
    std::vector<Job> jobs;
    for (Need& n : needs) {
        auto it = pictures.find(n.path);
        if (it == pictures.end() || it->second.failed || it->second.sizes.count(n.key)) continue;
        jobs.push_back({&it->second, std::move(n)});
    }
    needs.clear();
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    auto inParallel = [&](size_t count, const std::function<void(size_t)>& work) {
        std::atomic<size_t> next{0};
        auto worker = [&] {
            for (size_t i; (i = next++) < count;) work(i);
        };
        std::vector<std::thread> pool;
        for (unsigned k = 1; k < std::min<size_t>(cores, count); ++k) pool.emplace_back(worker);
        worker();
        for (auto& t : pool) t.join();
    };
    // 1. the disk cache, else the file
    inParallel(jobs.size(), [&](size_t i) {
        Job& j = jobs[i];
        j.surface = diskCache.load(j.e->content, j.need.w, j.need.h);
        j.fromCache = j.surface != nullptr;
        if (!j.surface) j.bytes = asset::readAll(j.need.path).value_or(std::string());
    });
    // 2. rasterise: a large picture as strips of rows, each on its own core
    struct Strip { Job* job; std::string text; int y0, y1; };
    std::vector<Strip> strips;
    for (Job& j : jobs) {
        if (j.surface || j.bytes.empty()) continue;
        j.e->content = contentHash(j.bytes);
        int w = j.need.w, h = j.need.h;
        int parts = int(std::min<size_t>(cores, size_t(w) * h / (192 * 1024)));
        if (parts >= 2 && h >= 2 * parts) {
            std::vector<Strip> mine;
            for (int k = 0; k < parts; ++k) {
                int y0 = h * k / parts, y1 = h * (k + 1) / parts;
                auto t = svgStrip(j.bytes, w, h, y0, y1);
                if (!t) break;
                mine.push_back({&j, std::move(*t), y0, y1});
            }
            if (int(mine.size()) == parts) {
                j.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
                if (j.surface) {
                    for (auto& m : mine) strips.push_back(std::move(m));
                    continue;
                }
            }
        }
        if (otherShape(*j.e, w, h)) {
            // drawn squashed: rasterised squashed, as one strip of the whole height
            if (auto t = svgStretched(j.bytes, w, h)) {
                j.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
                if (j.surface) {
                    strips.push_back({&j, std::move(*t), 0, h});
                    continue;
                }
            } else {
                j.e->noStretch = true;
            }
        }
        strips.push_back({&j, {}, 0, h});   // whole
    }
    inParallel(strips.size(), [&](size_t i) {
        Strip& st = strips[i];
        Job& j = *st.job;
        const std::string& text = st.text.empty() ? j.bytes : st.text;
        const int stripH = st.y1 - st.y0;
        SDL_Surface* part = svgFromText(text, [&](SDL_RWops* rw) { return IMG_LoadSizedSVG_RW(rw, j.need.w, stripH); });
        if (st.text.empty()) {   // the whole picture
            // The rasteriser keeps the picture's proportions and rounds on its own: a pixel
            // off the size asked for is still the picture (dropping it left it undrawn for good).
            j.surface = part;
            return;
        }
        if (part && part->format->format != j.surface->format->format) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(part, j.surface->format->format, 0);
            SDL_FreeSurface(part);
            part = c;
        }
        if (!part || part->w != j.need.w || part->h != st.y1 - st.y0) {
            if (part) SDL_FreeSurface(part);
            // a strip that failed leaves its rows clear; the whole picture is then not kept
            j.bytes.clear();
            return;
        }
        for (int y = 0; y < part->h; ++y)
            std::memcpy(static_cast<uint8_t*>(j.surface->pixels) + size_t(st.y0 + y) * j.surface->pitch,
                        static_cast<uint8_t*>(part->pixels) + size_t(y) * part->pitch, size_t(part->w) * 4);
        SDL_FreeSurface(part);
    });
    // 3. kept on disk for the next start
    inParallel(jobs.size(), [&](size_t i) {
        Job& j = jobs[i];
        if (j.surface && !j.fromCache && !j.bytes.empty() && j.surface->w == j.need.w && j.surface->h == j.need.h)
            diskCache.store(j.e->content, j.surface);
    });
    // 4. uploaded here: the renderer belongs to this thread
    for (Job& j : jobs) {
        j.e->sizes[j.need.key] = upload(r, j.surface, frame);
        ++rasterisations;
        if (j.fromCache) ++cacheHits;
    }
}

Renderer::Impl::PictureEntry* Renderer::Impl::entry(const std::string& path) {
    auto it = pictures.find(path);
    if (it != pictures.end()) return it->second.failed ? nullptr : &it->second;
    PictureEntry& e = pictures[path];
    e.svg = endsWith(path, ".svg");
    if (e.svg) {
        // The size comes from the root element's text; only an SVG that does not say it is
        // rasterised to learn it.
        std::optional<std::string> bytes = asset::readAll(path);
        std::optional<Vec2> natural = bytes ? svgNaturalSize(*bytes) : std::nullopt;
        if (bytes && !natural) {
            if (SDL_Surface* s = svgFromText(*bytes, [](SDL_RWops* rw) { return IMG_LoadSVG_RW(rw); })) {
                natural = Vec2{float(s->w), float(s->h)};
                SDL_FreeSurface(s);
                ++rasterisations;
            }
        }
        if (!natural) {
            e.failed = true;
            logMissingOnce("picture missing or unreadable", path);
            return nullptr;
        }
        e.natural = *natural;
        e.content = contentHash(*bytes);
    } else {
        SDL_RWops* rw = asset::open(path);
        SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!s) {
            e.failed = true;
            logMissingOnce("picture missing or unreadable", path);
            return nullptr;
        }
        e.natural = {float(s->w), float(s->h)};
        e.fixed.texture = toTexture(r, s);
        e.fixed.lastUsed = frame;
        e.loaded = true;
        if (!e.fixed.texture) {
            e.failed = true;
            logMissingOnce("picture could not be uploaded", path);
            return nullptr;
        }
    }
    return &e;
}

SDL_Texture* Renderer::Impl::memoryTexture(const PicturePtr& p) {
    if (!p || p->empty()) return nullptr;
    auto& m = memory[p.get()];
    if (m.owner.expired() || m.owner.lock() != p) {
        if (m.texture) destroyTexture(m.texture);
        m = {};
        m.owner = p;
    }
    Uint32 fmt = p->channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ABGR8888;  // ABGR8888 = R,G,B,A bytes on little-endian
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN && p->channels == 4) fmt = SDL_PIXELFORMAT_RGBA8888;
    if (!m.texture || m.w != p->width || m.h != p->height || m.channels != p->channels) {
        if (m.texture) destroyTexture(m.texture);
        m.texture = SDL_CreateTexture(r, fmt, SDL_TEXTUREACCESS_STREAMING, p->width, p->height);
        noteTextureContent(m.texture);
        if (!m.texture) return nullptr;
        SDL_SetTextureBlendMode(m.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m.texture, SDL_ScaleModeLinear);
        m.w = p->width;
        m.h = p->height;
        m.channels = p->channels;
        m.version = ~uint64_t(0);
    }
    if (m.version != p->version) {
        size_t need = size_t(p->width) * p->height * p->channels;
        if (p->pixels.size() < need) return nullptr;
        SDL_UpdateTexture(m.texture, nullptr, p->pixels.data(), p->width * p->channels);
        noteTextureContent(m.texture);
        m.version = p->version;
    }
    return m.texture;
}

Vec2 Renderer::naturalSize(const Sprite& s) {
    if (s.picture) return s.picture->empty() ? Vec2{} : Vec2{float(s.picture->width), float(s.picture->height)};
    if (s.path.empty() || !impl_) return {};
    auto* e = impl_->entry(s.path);
    return e ? e->natural : Vec2{};
}

namespace {
SpriteTexture drawable(const Renderer::Impl::Raster& r, Vec2 natural) {
    if (!r.texture) return {};
    return {r.texture, natural, r.opaque, r.uniform, r.colour};
}
}  // namespace

SpriteTexture Renderer::texture(const Sprite& s, Vec2 pixelSize) {
    if (!impl_) return {};
    if (s.picture) {
        SDL_Texture* t = impl_->memoryTexture(s.picture);
        if (!t) return {};
        return {t, {float(s.picture->width), float(s.picture->height)}};
    }
    if (s.path.empty()) return {};
    auto* e = impl_->entry(s.path);
    if (!e) return {};
    if (!e->svg) {
        if (!e->loaded) {   // given back while unused: load it again
            SDL_RWops* rw = asset::open(s.path);
            e->fixed.texture = toTexture(sdl_, rw ? IMG_Load_RW(rw, 1) : nullptr);
            e->loaded = true;
        }
        e->fixed.lastUsed = impl_->frame;
        return {e->fixed.texture, e->natural};
    }
    // One colour all over: whatever size it has is drawn as a fill, none other is made.
    for (auto& [key, r] : e->sizes)
        if (r.uniform && r.texture) {
            r.lastUsed = impl_->frame;
            return drawable(r, e->natural);
        }
    RasterSize want = exactSize(*e, pixelSize);
    auto it = e->sizes.find(want.key());
    if (it != e->sizes.end()) {
        it->second.lastUsed = impl_->frame;
        return drawable(it->second, e->natural);
    }
    // A pixel off a size it has (a scrolling or following picture whose edges round to a pixel
    // either side from frame to frame): that one, copied pixel for pixel, not a new size.
    for (auto& [key, r] : e->sizes)
        if (r.texture && std::abs((key >> 16) - want.w) <= 1 && std::abs((key & 0xffff) - want.h) <= 1) {
            r.lastUsed = impl_->frame;
            return drawable(r, e->natural);
        }
    if (!e->sizes.empty()) {
        // It has been drawn at other sizes: a new size is made only once it stays.
        auto& settle = e->settling[want.key()];
        if (settle.lastFrame + 1 < impl_->frame) settle.count = 0;
        if (settle.lastFrame != impl_->frame || settle.count == 0) ++settle.count;
        settle.lastFrame = impl_->frame;
        if (settle.count < kSettleFrames) {
            want = bucketSize(*e, pixelSize);
            it = e->sizes.find(want.key());
            if (it != e->sizes.end()) {
                it->second.lastUsed = impl_->frame;
                return drawable(it->second, e->natural);
            }
        } else {
            e->settling.clear();
        }
    }
    int w = want.w, h = want.h;
    if (collecting_) {   // asked for by this frame: made with the others, on every core
        impl_->needs.push_back({s.path, want.key(), w, h});
        return {};
    }
    SDL_Surface* surf = impl_->diskCache.load(e->content, w, h);
    if (surf) {
        ++impl_->cacheHits;
    } else if (std::optional<std::string> bytes = asset::readAll(s.path)) {
        // The file may have changed since its size was read: key the entry by what is drawn.
        e->content = contentHash(*bytes);
        std::optional<std::string> stretched;
        if (otherShape(*e, w, h)) {
            stretched = svgStretched(*bytes, w, h);
            if (!stretched) e->noStretch = true;
        }
        const std::string& text = stretched ? *stretched : *bytes;
        surf = svgFromText(text, [&](SDL_RWops* rw) { return IMG_LoadSizedSVG_RW(rw, w, h); });
        if (surf && (surf->w != w || surf->h != h)) {
            // not the size asked for (the file's size changed under us): do not keep it
        } else if (surf) {
            impl_->diskCache.store(e->content, surf);
        }
    }
    Impl::Raster made = upload(sdl_, surf, impl_->frame);
    e->sizes[want.key()] = made;   // a failed size stays null and is not tried again each frame
    ++impl_->rasterisations;
    return drawable(made, e->natural);
}

namespace {

// One run of a wrapped picture coordinate: quad fraction [s0,s1] shows texture [t0,t1].
using Run = Renderer::Run;

// Cuts every run into pieces at most `maxPixels` long on screen (`pixels` is the length of the
// whole quad side). SDL's software renderer overflows inside one turned textured triangle that
// is both large on screen and cut from a large texture (SDL 2.26: pixels read from the wrong
// place, or a crash); small pieces keep every triangle well inside its limits.
void splitLong(std::vector<Run>& runs, float pixels, float maxPixels) {
    static std::vector<Run> out;
    out.clear();
    for (const Run& r : runs) {
        int n = std::max(1, int(std::ceil(std::fabs(r.s1 - r.s0) * pixels / maxPixels)));
        n = std::min(n, 64);
        for (int i = 0; i < n; ++i) {
            float a = float(i) / float(n), b = float(i + 1) / float(n);
            out.push_back({r.s0 + (r.s1 - r.s0) * a, r.s0 + (r.s1 - r.s0) * b, r.t0 + (r.t1 - r.t0) * a,
                           r.t0 + (r.t1 - r.t0) * b});
        }
    }
    runs.swap(out);
}

void splitRuns(float a0, float a1, std::vector<Run>& out) {
    out.clear();
    if (a0 == a1) return;
    float lo = std::min(a0, a1), hi = std::max(a0, a1);
    float p = lo;
    while (p < hi - 1e-6f) {
        float cell = std::floor(p + 1e-6f);
        float q = std::min(hi, cell + 1.f);
        float s0 = (p - a0) / (a1 - a0), s1 = (q - a0) / (a1 - a0);
        out.push_back({s0, s1, p - cell, q - cell});
        p = q;
        if (out.size() > 64) break;   // absurd tiling: stop rather than flood the frame
    }
}

// A picture that shows anything in at most a quarter of its 16-pixel cells (a layer of stars)
// is copied upright and unscaled as copies of the runs of those cells, inside `view`: the same
// pixels, as the cells left out are clear, at the cost of its stars only wherever a part of
// the screen is drawn again, instead of every clear pixel around them.
bool worthCopyingByCells(const ShownCells& shown) { return shown.count * 4 <= shown.cols * shown.rows; }

void copyShownCells(DrawList& dl, SDL_Texture* t, const ShownCells& shown, const SDL_Rect& src, const SDL_Rect& dst,
                    const SDL_Rect& view) {
    constexpr int kCell = 16;   // the cells DrawList notes
    SDL_Rect seen;
    if (!SDL_IntersectRect(&dst, &view, &seen)) return;
    const int dx = dst.x - src.x, dy = dst.y - src.y;
    const SDL_Rect part{seen.x - dx, seen.y - dy, seen.w, seen.h};   // in the picture
    const int cx0 = std::max(0, part.x / kCell), cx1 = std::min(shown.cols - 1, (part.x + part.w - 1) / kCell);
    const int cy0 = std::max(0, part.y / kCell), cy1 = std::min(shown.rows - 1, (part.y + part.h - 1) / kCell);
    for (int cy = cy0; cy <= cy1; ++cy) {
        const uint8_t* row = shown.cells + size_t(cy) * shown.cols;
        const int y0 = std::max(part.y, cy * kCell), y1 = std::min(part.y + part.h, (cy + 1) * kCell);
        for (int cx = cx0; cx <= cx1; ++cx) {
            if (!row[cx]) continue;
            int last = cx;
            while (last < cx1 && row[last + 1]) ++last;
            const int x0 = std::max(part.x, cx * kCell), x1 = std::min(part.x + part.w, (last + 1) * kCell);
            const SDL_Rect piece{x0, y0, x1 - x0, y1 - y0};
            dl.copy(t, &piece, SDL_FRect{float(x0 + dx), float(y0 + dy), float(piece.w), float(piece.h)});
            cx = last;
        }
    }
}

// An upright (or mirrored) picture, tiled or not, is copied as rectangles, one per tile: at its
// rasterised size each lands pixel for pixel, which a software renderer does several times
// faster than drawing triangles. `size` is the quad's extent on screen from corner `at`
// (negative when mirrored).
bool copyUpright(DrawList& dl, const SpriteTexture& t, Vec2 at, Vec2 size, Color tint, const std::vector<Run>& ru,
                 const std::vector<Run>& rv, const SDL_Rect& view) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(t.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    SDL_Color k = Renderer::toSdl(tint);
    SDL_SetTextureColorMod(t.texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t.texture, k.a);
    const bool blended = !(t.opaque && k.a == 255);
    SDL_SetTextureBlendMode(t.texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    ShownCells cells;
    const ShownCells* shown = blended && textureShownCells(t.texture, cells) && worthCopyingByCells(cells) ? &cells : nullptr;
    // one axis: the run's span on screen (edges on whole pixels, so tiles meet without a seam),
    // its part of the texture, and whether it runs backwards
    struct Span { int d0, d1, t0, t1; bool back; };
    auto span = [](float at, float size, const Run& run, int texSize) {
        float a = at + size * run.s0, b = at + size * run.s1;
        Span sp{int(std::lround(std::min(a, b))), int(std::lround(std::max(a, b))), int(std::lround(run.t0 * texSize)),
                int(std::lround(run.t1 * texSize)), b < a};
        // within a pixel of the texture's part (a few on a big picture, whose proportions the
        // rasteriser kept while the quad's differ by a hair): exactly that many pixels, so it is
        // not scaled; a scaled, blended copy of a background costs a software renderer ~10 ms
        int dl = sp.d1 - sp.d0, tl = sp.t1 - sp.t0;
        const float slack = sizeSlack(tl);
        if (dl != tl && float(std::abs(dl - tl)) <= slack && std::fabs(std::fabs(b - a) - float(tl)) < slack) {
            if (sp.back) sp.d0 = sp.d1 - tl; else sp.d1 = sp.d0 + tl;
        }
        return sp;
    };
    for (const Run& y : rv) {
        Span sy = span(at.y, size.y, y, th);
        if (sy.d1 <= sy.d0 || sy.t1 <= sy.t0) continue;
        for (const Run& x : ru) {
            Span sx = span(at.x, size.x, x, tw);
            if (sx.d1 <= sx.d0 || sx.t1 <= sx.t0) continue;
            SDL_Rect src{sx.t0, sy.t0, sx.t1 - sx.t0, sy.t1 - sy.t0};
            SDL_Rect dst{sx.d0, sy.d0, sx.d1 - sx.d0, sy.d1 - sy.d0};
            int flip = (sx.back ? SDL_FLIP_HORIZONTAL : 0) | (sy.back ? SDL_FLIP_VERTICAL : 0);
            if (flip) dl.copy(t.texture, &src, asFloat(dst), 0.0, SDL_RendererFlip(flip), true);
            else if (shown && dst.w == src.w && dst.h == src.h) copyShownCells(dl, t.texture, *shown, src, dst, view);
            else dl.copy(t.texture, &src, asFloat(dst));
        }
    }
    return true;
}

// A whole picture onto a rectangle of the screen, upright, mirrored or turned, copied by the
// renderer's blitters: a software renderer copies an upright rectangle as rows and turns a
// picture with one pass over the rectangle it lands in, where its triangle filler costs ten
// times that (it fills each of the two triangles through a temporary picture of the whole
// quad). `c` are the corners that show the picture's top-left, top-right, bottom-right and
// bottom-left. False for a quad that is no rectangle (a skewed one): triangles draw that.
bool copyQuad(DrawList& dl, SDL_Texture* t, const Vec2 c[4], SDL_Color k) {
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    float w = ex.length(), h = ey.length();
    if (w < 1e-3f || h < 1e-3f) return true;   // nothing to see
    Vec2 far = c[0] + ex + ey;
    if (std::fabs(far.x - c[2].x) > 0.05f || std::fabs(far.y - c[2].y) > 0.05f) return false;
    if (std::fabs(ex.x * ey.x + ex.y * ey.y) > 1e-3f * w * h) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
        // upright: edges on whole pixels, and exactly the picture's size when within a pixel of
        // it, so it is copied pixel for pixel rather than scaled
        auto edges = [](float a, float b, int tex, int& d0, int& len) {
            float lo = std::min(a, b), hi = std::max(a, b);
            d0 = int(std::lround(lo));
            len = int(std::lround(hi)) - d0;
            if (len != tex && std::abs(len - tex) <= 1 && std::fabs(hi - lo - float(tex)) < sizeSlack(tex)) len = tex;
        };
        SDL_Rect dst;
        edges(c[0].x, c[1].x, tw, dst.x, dst.w);
        edges(c[0].y, c[3].y, th, dst.y, dst.h);
        if (dst.w <= 0 || dst.h <= 0) return true;
        int flip = (ex.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ey.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip) dl.copy(t, nullptr, asFloat(dst), 0.0, SDL_RendererFlip(flip), true);
        else dl.copy(t, nullptr, asFloat(dst));
        return true;
    }
    // turned: the picture's x axis along ex; a y axis the other way round than a turn gives is
    // a mirror image, drawn flipped
    bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    double degrees = std::atan2(double(ex.y), double(ex.x)) * 180.0 / 3.14159265358979323846;
    Vec2 centre = c[0] + (ex + ey) * 0.5f;
    // the turned picture's corners are clear: blended, even where an upright copy of an opaque
    // picture left its blending off
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // a picture drawn within a pixel of its raster's size is turned at that size (not scaled first)
    if (std::fabs(w - float(tw)) < 1.01f && std::fabs(h - float(th)) < 1.01f) {
        dst = {std::round(centre.x - tw * 0.5f), std::round(centre.y - th * 0.5f), float(tw), float(th)};
    }
    dl.copy(t, nullptr, dst, degrees, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, true);
    return true;
}

// The shown part of the picture turned by our blitter into a spare streaming texture (the
// software renderer: no triangles, one pass over the box it covers). `ux` and `uy` are the
// whole picture's turned edges; the raster holds its shown part only, `offset` from the middle
// of the whole. Null when no texture could be had.
SDL_Texture* blitTurn(Renderer::Impl& impl, const Renderer::Impl::TurnSource* src, Vec2 ux, Vec2 uy, int& tw, int& th,
                      Vec2& offset) {
    const SDL_Rect& part = src->shown;
    const float fx0 = float(part.x) / float(src->w), fx1 = float(part.x + part.w) / float(src->w);
    const float fy0 = float(part.y) / float(src->h), fy1 = float(part.y + part.h) / float(src->h);
    const Vec2 ex = ux * (fx1 - fx0), ey = uy * (fy1 - fy0);
    offset = ux * ((fx0 + fx1) * 0.5f - 0.5f) + uy * ((fy0 + fy1) * 0.5f - 0.5f);
    tw = int(std::ceil(std::fabs(ex.x) + std::fabs(ey.x))) + 2;
    th = int(std::ceil(std::fabs(ex.y) + std::fabs(ey.y))) + 2;
    SDL_Texture* made = impl.spareTurnTexture(tw, th);
    if (!made) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect locked{0, 0, tw, th};
    if (SDL_LockTexture(made, &locked, &pixels, &pitch) != 0) {
        destroyTexture(made);
        return nullptr;
    }
    const Vec2 corner = Vec2{tw * 0.5f, th * 0.5f} - (ex + ey) * 0.5f;
    const PixelsView shown{src->pixels.data() + size_t(part.y) * src->w + part.x, part.w, part.h, src->w * 4};
    turnBlit(shown, {static_cast<uint32_t*>(pixels), tw, th, pitch}, corner, ex, ey);
    SDL_UnlockTexture(made);
    noteTextureContent(made);
    return made;
}

}  // namespace

void Renderer::drawSprite(const Sprite& s, const Vec2 c[4], Color tint, Vec2 uvMin, Vec2 uvMax) {
    if (tint.a <= 0.f) return;
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    float tilesX = std::max(std::fabs(uvMax.x - uvMin.x), 1e-3f), tilesY = std::max(std::fabs(uvMax.y - uvMin.y), 1e-3f);
    Vec2 pixelSize{ex.length() / tilesX, ey.length() / tilesY};
    // Off the screen (or outside the clip): neither drawn nor, yet, rasterised.
    {
        float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        SDL_Rect view = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
        if (x1 < float(view.x) || y1 < float(view.y) || x0 > float(view.x + view.w) || y0 > float(view.y + view.h)) {
            ++impl_->culled;
            impl_->offScreen(s, pixelSize);
            return;
        }
    }
    SpriteTexture t = texture(s, pixelSize);
    if (!t || collecting_) return;
    if (t.uniform) {
        Color k{tint.r * t.colour.r / 255.f, tint.g * t.colour.g / 255.f, tint.b * t.colour.b / 255.f,
                tint.a * t.colour.a / 255.f};
        if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f) {
            float x0 = std::min(c[0].x, c[2].x), y0 = std::min(c[0].y, c[2].y);
            fillRect({x0, y0, std::fabs(ex.x), std::fabs(ey.y)}, k);
        } else {
            fillQuad(c, k);
        }
        return;
    }
    static std::vector<Run> ru, rv;
    splitRuns(uvMin.x, uvMax.x, ru);
    splitRuns(uvMin.y, uvMax.y, rv);
    const SDL_Rect view = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
    if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f && copyUpright(impl_->list, t, c[0], {ex.x, ey.y}, tint, ru, rv, view))
        return;
    const bool whole = ru.size() == 1 && rv.size() == 1 && ru[0].t0 == 0.f && ru[0].t1 == 1.f && rv[0].t0 == 0.f &&
                       rv[0].t1 == 1.f && ru[0].s0 < ru[0].s1 && rv[0].s0 < rv[0].s1;
    if (whole && !s.picture && drawTurned(t, c, tint)) return;
    turnedGeometry(t.texture, c, toSdl(tint), ru, rv);
}

// The triangles of a turned, mirrored or tiled quad (through the triangle filler).
void Renderer::turnedGeometry(SDL_Texture* tex, const Vec2 c[4], SDL_Color col, std::vector<Run>& ru, std::vector<Run>& rv) {
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    // Pieces there would only add seams.
    constexpr float kParca = 256.f;
    const bool dondurulmus = std::fabs(ex.y) > 0.5f || std::fabs(ey.x) > 0.5f || ex.x < 0 || ey.y < 0;
    if (dondurulmus && ex.length() > kParca) splitLong(ru, ex.length(), kParca);
    if (dondurulmus && ey.length() > kParca) splitLong(rv, ey.length(), kParca);
    auto& verts = impl_->scratchVerts;
    auto& idx = impl_->scratchIdx;
    verts.clear();
    idx.clear();
    for (const Run& y : rv)
        for (const Run& x : ru) {
            int base = int(verts.size());
            auto at = [&](float sx, float sy) { Vec2 p = c[0] + ex * sx + ey * sy; return SDL_FPoint{p.x, p.y}; };
            verts.push_back({at(x.s0, y.s0), col, {x.t0, y.t0}});
            verts.push_back({at(x.s1, y.s0), col, {x.t1, y.t0}});
            verts.push_back({at(x.s1, y.s1), col, {x.t1, y.t1}});
            verts.push_back({at(x.s0, y.s1), col, {x.t0, y.t1}});
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
    if (!verts.empty())
        impl_->list.geometry(tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

// A whole picture turned (or mirrored across a turn): drawn from a turned raster of the size
// it covers on screen, copied upright, which costs about what an upright picture does. The turn
// is told apart in steps that move the picture's far corner by under a quarter of a pixel, so
// no step shows. With the software renderer our own blitter makes the raster for every turn
// drawn (a picture that keeps turning too); elsewhere the renderer's triangles make it, once
// the turn holds for two frames, and until then the picture is drawn directly (false).
bool Renderer::drawTurned(const SpriteTexture& t, const Vec2 c[4], Color tint) {
    SDL_Renderer* r = sdl_;
    if (SDL_GetRenderTarget(r) != nullptr) return false;   // baking into a layer: directly
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    float w = ex.length(), h = ey.length();
    if (w < 1.f || h < 1.f || w > 2048.f || h > 2048.f) return false;
    const float radius = 0.5f * std::sqrt(w * w + h * h);
    const double step = 0.25 / double(radius);
    const double angle = std::atan2(double(ex.y), double(ex.x));
    const bool mirrored = ex.x * ey.y - ex.y * ey.x < 0;
    const int64_t a = std::llround(angle / step);
    // a hair of a pixel in size is the same picture
    const int64_t qw = std::lround(w * 4.f), qh = std::lround(h * 4.f);
    const uint64_t key = (uint64_t(a & 0xFFFFFF) << 40) ^ (uint64_t(qw & 0xFFFFF) << 20) ^ uint64_t(qh & 0xFFFFF) ^
                         (mirrored ? 1ull << 63 : 0);
    const bool software = impl_->turnsInSoftware();
    const uint64_t version = textureContentVersion(t.texture);
    auto& entry = impl_->turned[{t.texture, key}];
    if (entry.texture && entry.sourceVersion != version) {   // the picture was drawn anew
        destroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    const bool seenLastFrame = entry.lastUsed + 1 == impl_->frame;
    const bool first = entry.lastUsed == 0 && !entry.texture;
    entry.lastUsed = impl_->frame;
    Vec2 centre = c[0] + (ex + ey) * 0.5f;
    // The renderer's triangles draw the quad q into a target texture of tw x th.
    auto fillTurn = [&](SDL_Texture* picture, int tw, int th, const Vec2 q[4]) -> SDL_Texture* {
        SDL_Texture* made = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
        if (!made) return nullptr;
        SDL_Rect clip;
        const bool clipped = SDL_RenderIsClipEnabled(r);
        if (clipped) SDL_RenderGetClipRect(r, &clip);
        if (SDL_SetRenderTarget(r, made) != 0) {
            destroyTexture(made);
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_BlendMode was;
        SDL_GetTextureBlendMode(picture, &was);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);   // the picture's own pixels, alpha and all
        static std::vector<Run> ru, rv;
        ru = {{0, 1, 0, 1}};
        rv = {{0, 1, 0, 1}};
        turnedGeometry(picture, q, SDL_Color{255, 255, 255, 255}, ru, rv);
        SDL_SetTextureBlendMode(picture, was);
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        if (clipped) SDL_RenderSetClipRect(r, &clip);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        noteTextureContent(made);
        return made;
    };
    if (!entry.texture) {
        if (!software && (first || !seenLastFrame)) return false;
        // the quad at the quantised angle, about the middle of a texture that holds it
        const float qa = float(double(a) * step);
        Vec2 ux{std::cos(qa) * w, std::sin(qa) * w};
        Vec2 uy{-ux.y / w * h, ux.x / w * h};
        if (mirrored) uy = {-uy.x, -uy.y};
        int tw = 0, th = 0;
        Vec2 offset;
        SDL_Texture* made = nullptr;
        if (software) {
            const Impl::TurnSource* src = impl_->turnSource(t.texture);
            if (src && (src->shown.w <= 0 || src->shown.h <= 0)) {   // shows nothing
                impl_->turned.erase({t.texture, key});
                return true;
            }
            if (src) made = blitTurn(*impl_, src, ux, uy, tw, th, offset);
        } else {
            tw = int(std::ceil(std::fabs(ux.x) + std::fabs(uy.x))) + 2;
            th = int(std::ceil(std::fabs(ux.y) + std::fabs(uy.y))) + 2;
            Vec2 mid{tw * 0.5f, th * 0.5f};
            Vec2 q[4] = {mid - (ux + uy) * 0.5f, mid + (ux - uy) * 0.5f, mid + (ux + uy) * 0.5f, mid + (uy - ux) * 0.5f};
            made = fillTurn(t.texture, tw, th, q);
        }
        if (!made) {   // drawn directly
            impl_->turned.erase({t.texture, key});
            return false;
        }
        entry.texture = made;
        entry.w = tw;
        entry.h = th;
        entry.offset = offset;
        entry.sourceVersion = version;
        entry.blitted = software;
        ++impl_->turnedMade;
    }
    SDL_Color k = toSdl(tint);
    SDL_SetTextureColorMod(entry.texture, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(entry.texture, k.a);
    centre = centre + entry.offset;
    SDL_Rect dst{int(std::lround(centre.x - entry.w * 0.5f)), int(std::lround(centre.y - entry.h * 0.5f)), entry.w, entry.h};
    const SDL_Rect part{0, 0, entry.w, entry.h};
    impl_->list.copy(entry.texture, entry.blitted ? &part : nullptr, asFloat(dst));
    return true;
}

void Renderer::drawSprite(const Sprite& s, const SDL_FRect& r, Color tint) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    drawSprite(s, c, tint);
}

// Four vertices that show a whole texture in one colour as two triangles of a quad, the way
// pictures and texts are handed in: copied instead (see copyQuad).
static bool wholeTextureQuad(const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (nv != 4 || !idx || ni != 6) return false;
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (idx[i] != kQuad[i]) return false;
    static const float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        if (v[i].tex_coord.x != kUv[i][0] || v[i].tex_coord.y != kUv[i][1]) return false;
        const SDL_Color& a = v[i].color;
        const SDL_Color& b = v[0].color;
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    return true;
}

void Renderer::drawGeometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (nv <= 0 || collecting_) return;
    if (tex && wholeTextureQuad(v, nv, idx, ni)) {
        Vec2 c[4];
        for (int i = 0; i < 4; ++i) c[i] = {v[i].position.x, v[i].position.y};
        if (copyQuad(impl_->list, tex, c, v[0].color)) return;
    }
    if (!tex) {
        // Untextured and fully opaque: drawn without blending, which a software renderer does
        // straight into the frame instead of through a blended copy of every triangle.
        bool opaque = true;
        for (int i = 0; i < nv && opaque; ++i) opaque = v[i].color.a == 255;
        if (opaque) {
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            impl_->list.geometry(nullptr, v, nv, idx, ni);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            return;
        }
    }
    impl_->list.geometry(tex, v, nv, idx, ni);
}

void Renderer::copyToScreen(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst) {
    if (impl_ && !collecting_) impl_->list.copy(t, &src, asFloat(dst));
}

// --- shapes ---

void Renderer::fillQuad(const Vec2 c[4], Color col) {
    if (col.a <= 0.f || collecting_) return;
    SDL_Color k = toSdl(col);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{c[i].x, c[i].y}, k, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    drawGeometry(nullptr, v, 4, idx, 6);
}

void Renderer::fillRect(const SDL_FRect& r, Color col) {
    if (col.a <= 0.f || collecting_) return;
    // Upright: a rectangle fill (edges on whole pixels), which a software renderer does much
    // faster than two triangles.
    SDL_Color k = toSdl(col);
    SDL_SetRenderDrawColor(sdl_, k.r, k.g, k.b, k.a);
    SDL_SetRenderDrawBlendMode(sdl_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float x0 = std::min(r.x, r.x + r.w), y0 = std::min(r.y, r.y + r.h);
    SDL_Rect px{int(std::lround(x0)), int(std::lround(y0)), 0, 0};
    px.w = int(std::lround(x0 + std::fabs(r.w))) - px.x;
    px.h = int(std::lround(y0 + std::fabs(r.h))) - px.y;
    if (px.w > 0 && px.h > 0) impl_->list.fillRect(px);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::drawLine(Vec2 a, Vec2 b, float w, Color col) {
    Vec2 d = b - a;
    float len = d.length();
    if (len < 1e-6f) return;
    Vec2 n{-d.y / len * w * 0.5f, d.x / len * w * 0.5f};
    Vec2 c[4] = {a + n, b + n, b - n, a - n};
    fillQuad(c, col);
}

SDL_Texture* Renderer::softDot() {
    if (!impl_) return nullptr;
    if (impl_->dot) return impl_->dot;
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2.f - 1.f, dy = (y + 0.5f) / n * 2.f - 1.f;
            float d = std::sqrt(dx * dx + dy * dy);
            // A solid core with a soft rim: reads as a dot at small sizes and as a glow when big.
            float a = d >= 1.f ? 0.f : (d < 0.5f ? 1.f : 1.f - (d - 0.5f) / 0.5f);
            a = a * a * (3.f - 2.f * a);
            px[y * (s->pitch / 4) + x] = (Uint32(a * 255.f + 0.5f) << 24) | 0x00ffffffu;
        }
    impl_->dot = toTexture(sdl_, s);
    return impl_->dot;
}

// --- text ---

namespace {
// A font file's bytes, shared by the open sizes of it and gone with the last of them.
std::shared_ptr<const std::string> fontFile(const std::string& file) {
    static std::unordered_map<std::string, std::weak_ptr<const std::string>> read;
    if (auto kept = read[file].lock()) return kept;
    std::optional<std::string> bytes = asset::readAll(file);
    if (!bytes || bytes->empty()) return nullptr;
    auto kept = std::make_shared<const std::string>(std::move(*bytes));
    read[file] = kept;
    return kept;
}
}  // namespace

TTF_Font* Renderer::Impl::font(const std::string& path, int px, int outline) {
    std::string file = path.empty() ? std::string(kDefaultFont) : path;
    std::string key = file + '|' + std::to_string(px) + '|' + std::to_string(outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        it->second.lastUsed = frame;
        return it->second.font;
    }
    // The file is read once into memory for every size of it: the font library reads a glyph
    // from its file each time it loads one, and loads many again (its cache has a slot per
    // glyph number modulo 256, and a line's layout loads every glyph's advance once more).
    std::shared_ptr<const std::string> bytes = fontFile(file);
    SDL_RWops* rw = bytes && bytes->size() <= size_t(INT32_MAX) ? SDL_RWFromConstMem(bytes->data(), int(bytes->size())) : nullptr;
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) {
        logMissingOnce("font missing or unreadable", file);
    } else if (outline > 0) {
        TTF_SetFontOutline(f, outline);
    }
    fonts[key] = {f, frame, f ? std::move(bytes) : nullptr};
    return f;
}

namespace {
// The font size, outline and wrap width in whole pixels that a text image of this style is made at.
struct TextPixels { int px = 0, outline = 0, wrap = 0; };
TextPixels textPixels(const TextStyle& st, float maxWidth, bool outline) {
    TextPixels p;
    p.px = std::clamp(int(std::lround(st.pixelSize)), 1, 512);
    p.outline = outline ? std::max(1, int(std::lround(st.outlinePixels))) : 0;
    // The outline pass is wider by the outline on both sides; give it that much more room so
    // its lines break where the fill's do.
    p.wrap = st.wrap && maxWidth > 0 ? std::max(1, int(maxWidth)) + 2 * p.outline : 0;
    return p;
}
std::string textKey(const std::string& utf8, const TextStyle& st, const TextPixels& p, bool oneLine) {
    return st.font + '|' + std::to_string(p.px) + '|' + std::to_string(p.outline) + '|' + std::to_string(p.wrap) + '|' +
           std::to_string(int(st.hAlign)) + (oneLine ? "|1|" : "|") + utf8;
}
}  // namespace

Renderer::TextImage Renderer::textImage(const std::string& utf8, const TextStyle& st, float maxWidth, bool outline) {
    return makeTextImage(utf8, st, maxWidth, outline, false);
}

Renderer::TextImage Renderer::lineImage(const std::string& utf8, const TextStyle& st, bool outline) {
    return makeTextImage(utf8, st, 0, outline, true);
}

Renderer::TextImage Renderer::makeTextImage(const std::string& utf8, const TextStyle& st, float maxWidth, bool outline, bool oneLine) {
    if (!impl_ || utf8.empty()) return {};
    const TextPixels p = textPixels(st, oneLine ? 0.f : maxWidth, outline);
    std::string key = textKey(utf8, st, p, oneLine);
    auto it = impl_->texts.find(key);
    if (it != impl_->texts.end()) {
        it->second.lastUsed = impl_->frame;
        return {it->second.texture, it->second.w, it->second.h};
    }
    TTF_Font* f = impl_->font(st.font, p.px, p.outline);
    if (!f) return {};
    SDL_Surface* s = nullptr;
    if (oneLine) {
        // the font library lays a line out once here, where its wrapped drawing of even one
        // line does so three times: a typed letter costs a third
        s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    } else {
        int align = st.hAlign == HAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                  : st.hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
        TTF_SetFontWrappedAlign(f, align);
        s = TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(p.wrap));
    }
    if (!s) return {};
    int w = s->w, h = s->h;
    SDL_Texture* t = toTexture(sdl_, s);
    if (!t) return {};
    impl_->texts[key] = {t, w, h, impl_->frame};
    impl_->capTexts();   // RendererCaches.cpp
    return {t, w, h};
}

void Renderer::forgetLineImage(const std::string& utf8, const TextStyle& st, bool outline) {
    if (!impl_ || utf8.empty()) return;
    auto it = impl_->texts.find(textKey(utf8, st, textPixels(st, 0, outline), true));
    if (it == impl_->texts.end()) return;
    destroyTexture(it->second.texture);
    impl_->texts.erase(it);
}

int Renderer::lineX(HAlign align, int blockWidth, int lineWidth) {
    // integer halves, as the font library centres each line of its wrapped drawing
    if (align == HAlign::Right) return blockWidth - lineWidth;
    if (align == HAlign::Center) return blockWidth / 2 - lineWidth / 2;
    return 0;
}

Renderer::TextBlock Renderer::layoutText(const std::string& utf8, const TextStyle& st, float maxWidth) {
    TextBlock b;
    if (!impl_ || utf8.empty()) return b;
    const TextPixels fp = textPixels(st, maxWidth, false);
    TTF_Font* fill = impl_->font(st.font, fp.px, 0);
    if (!fill) return b;
    // `rest` runs to the end of the text, so it ends where the text's own terminator is
    b.lines = splitLines(utf8, fp.wrap > 0, [&](std::string_view rest) {
        int extent = 0, count = 0;
        return TTF_MeasureUTF8(fill, rest.data(), fp.wrap, &extent, &count) == 0 ? count : 0;
    });
    // The block textImage makes: as wide as the wrap (a single left-aligned line that was not
    // cut only as wide as it is), or without wrapping as its widest line; one row as tall as
    // the whole text's tallest glyph (at least a line skip) and a line skip for every further line.
    auto block = [&](TTF_Font* f, int wrap, TextBlock::Pass& pass) {
        int tw = 0, th = 0;
        if (TTF_SizeUTF8(f, utf8.c_str(), &tw, &th) != 0 || tw == 0) return;
        const int n = int(b.lines.size());
        pass.lineSkip = TTF_FontLineSkip(f);
        if (wrap > 0) {
            pass.w = n <= 1 && st.hAlign == HAlign::Left ? std::min(wrap, tw) : wrap;
        } else if (n > 1) {
            for (const TextLine& l : b.lines) {
                int lw = 0, lh = 0;
                if (TTF_SizeUTF8(f, utf8.substr(l.begin, l.end - l.begin).c_str(), &lw, &lh) == 0) pass.w = std::max(pass.w, lw);
            }
        } else {
            pass.w = tw;
        }
        pass.h = std::max(th, pass.lineSkip) + pass.lineSkip * (n - 1);
    };
    block(fill, fp.wrap, b.fill);
    if (st.outlinePixels > 0) {
        const TextPixels op = textPixels(st, maxWidth, true);
        if (TTF_Font* outline = impl_->font(st.font, op.px, op.outline)) block(outline, op.wrap, b.outline);
    }
    return b;
}

Vec2 Renderer::measureText(const std::string& utf8, const TextStyle& st, float maxWidth) {
    TextBlock b = layoutText(utf8, st, maxWidth);
    return {float(b.fill.w), float(b.fill.h)};
}

Vec2 Renderer::drawText(const std::string& utf8, const SDL_FRect& rect, const TextStyle& st) {
    TextImage fill = textImage(utf8, st, rect.w, false);
    if (!fill.texture) return {};
    float x = st.hAlign == HAlign::Left ? rect.x : st.hAlign == HAlign::Right ? rect.x + rect.w - fill.w
                                                                                : rect.x + (rect.w - fill.w) * 0.5f;
    float y = st.vAlign == VAlign::Top ? rect.y : st.vAlign == VAlign::Bottom ? rect.y + rect.h - fill.h
                                                                               : rect.y + (rect.h - fill.h) * 0.5f;
    auto blit = [&](const TextImage& im, float ox, float oy, Color c) {
        if (collecting_) return;
        SDL_Color k = toSdl(c);
        SDL_SetTextureColorMod(im.texture, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(im.texture, k.a);
        SDL_FRect dst{ox, oy, float(im.w), float(im.h)};
        impl_->list.copy(im.texture, nullptr, dst);
    };
    if (st.outlinePixels > 0 && st.outlineColor.a > 0) {
        TextImage ol = textImage(utf8, st, rect.w, true);
        if (ol.texture) {
            Color oc = st.outlineColor;
            oc.a *= st.color.a;
            blit(ol, x - (ol.w - fill.w) * 0.5f, y - (ol.h - fill.h) * 0.5f, oc);
        }
    }
    blit(fill, x, y, st.color);
    return {float(fill.w), float(fill.h)};
}

// --- clipping ---

void Renderer::pushClip(const SDL_Rect& r) {
    SDL_Rect c = r;
    if (!clips_.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clips_.back(), &r, &out)) out = {r.x, r.y, 0, 0};
        c = out;
    }
    clips_.push_back(c);
    SDL_RenderSetClipRect(sdl_, &c);
}

void Renderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    SDL_RenderSetClipRect(sdl_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
