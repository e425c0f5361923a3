#include "engine/render/Renderer.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererImpl.h"

namespace engine {

void logMissingOnce(const std::string& what, const std::string& file) {
    static std::set<std::string> told;
    if (told.insert(file).second) logLine(what + ": " + file);
}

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

std::string resolve(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return assetPath(path);
}

bool endsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// SVGs are rasterised at scales of 2^(k/4) of their natural size: a scaling animation crosses a
// bucket every ~19 %, so it re-rasterises a handful of times, not every frame.
int scaleBucket(float scale) { return int(std::ceil(std::log2(std::max(scale, 1e-3f)) * 4.f - 1e-3f)); }
float bucketScale(int bucket) { return std::exp2(bucket / 4.f); }

}  // namespace

Renderer::Impl::~Impl() { clear(); }

void Renderer::Impl::clear() {
    for (auto& [_, e] : pictures) {
        for (auto& [b, t] : e.sizes) SDL_DestroyTexture(t);
        if (e.fixed) SDL_DestroyTexture(e.fixed);
    }
    pictures.clear();
    for (auto& [_, m] : memory) SDL_DestroyTexture(m.texture);
    memory.clear();
    for (auto& [_, t] : texts) SDL_DestroyTexture(t.texture);
    texts.clear();
    for (auto& [_, f] : fonts) if (f) TTF_CloseFont(f);
    fonts.clear();
    if (dot) SDL_DestroyTexture(dot);
    dot = nullptr;
}

void Renderer::Impl::endFrame() {
    ++frame;
    // Texts not drawn for a while go, so a counting score does not pile up textures.
    for (auto it = texts.begin(); it != texts.end();) {
        if (frame - it->second.lastUsed > 90) {
            SDL_DestroyTexture(it->second.texture);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    if (frame % 120 == 0) {
        for (auto it = memory.begin(); it != memory.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = memory.erase(it);
            } else {
                ++it;
            }
        }
    }
}

Renderer::Impl::PictureEntry* Renderer::Impl::entry(const std::string& path) {
    auto it = pictures.find(path);
    if (it != pictures.end()) return it->second.failed ? nullptr : &it->second;
    PictureEntry& e = pictures[path];
    std::string file = resolve(path);
    e.svg = endsWith(path, ".svg");
    if (e.svg) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        if (in) ss << in.rdbuf();
        e.bytes = ss.str();
        SDL_Surface* s = nullptr;
        if (!e.bytes.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), int(e.bytes.size()));
            s = IMG_LoadSVG_RW(rw);
            SDL_RWclose(rw);
        }
        if (!s) {
            e.failed = true;
            logMissingOnce("picture missing or unreadable", file);
            return nullptr;
        }
        e.natural = {float(s->w), float(s->h)};
        SDL_FreeSurface(s);
    } else {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) {
            e.failed = true;
            logMissingOnce("picture missing or unreadable", file);
            return nullptr;
        }
        e.natural = {float(s->w), float(s->h)};
        e.fixed = toTexture(r, s);
        if (!e.fixed) {
            e.failed = true;
            logMissingOnce("picture could not be uploaded", file);
            return nullptr;
        }
    }
    return &e;
}

SDL_Texture* Renderer::Impl::memoryTexture(const PicturePtr& p) {
    if (!p || p->empty()) return nullptr;
    auto& m = memory[p.get()];
    if (m.owner.expired() || m.owner.lock() != p) {
        if (m.texture) SDL_DestroyTexture(m.texture);
        m = {};
        m.owner = p;
    }
    Uint32 fmt = p->channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ABGR8888;  // ABGR8888 = R,G,B,A bytes on little-endian
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN && p->channels == 4) fmt = SDL_PIXELFORMAT_RGBA8888;
    if (!m.texture || m.w != p->width || m.h != p->height || m.channels != p->channels) {
        if (m.texture) SDL_DestroyTexture(m.texture);
        m.texture = SDL_CreateTexture(r, fmt, SDL_TEXTUREACCESS_STREAMING, p->width, p->height);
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
    if (!e->svg) return {e->fixed, e->natural};
    float scale = std::max(std::fabs(pixelSize.x) / std::max(e->natural.x, 1.f),
                           std::fabs(pixelSize.y) / std::max(e->natural.y, 1.f));
    int bucket = scaleBucket(scale);
    // Never bigger than 4096 pixels a side (a zoomed-in background would be huge otherwise).
    float maxSide = std::max(e->natural.x, e->natural.y);
    while (bucket > -40 && maxSide * bucketScale(bucket) > 4096.f) --bucket;
    auto it = e->sizes.find(bucket);
    if (it != e->sizes.end()) return {it->second, e->natural};
    float k = bucketScale(bucket);
    int w = std::max(1, int(std::ceil(e->natural.x * k)));
    int h = std::max(1, int(std::ceil(e->natural.y * k)));
    SDL_RWops* rw = SDL_RWFromConstMem(e->bytes.data(), int(e->bytes.size()));
    SDL_Surface* surf = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    SDL_Texture* t = toTexture(sdl_, surf);
    e->sizes[bucket] = t;   // a failed size stays null and is not tried again each frame
    ++impl_->rasterisations;
    if (!t) return {};
    return {t, e->natural};
}

namespace {

// One run of a wrapped picture coordinate: quad fraction [s0,s1] shows texture [t0,t1].
struct Run { float s0, s1, t0, t1; };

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

}  // namespace

void Renderer::drawSprite(const Sprite& s, const Vec2 c[4], Color tint, Vec2 uvMin, Vec2 uvMax) {
    if (tint.a <= 0.f) return;
    Vec2 ex = c[1] - c[0], ey = c[3] - c[0];
    float tilesX = std::max(std::fabs(uvMax.x - uvMin.x), 1e-3f), tilesY = std::max(std::fabs(uvMax.y - uvMin.y), 1e-3f);
    SpriteTexture t = texture(s, {ex.length() / tilesX, ey.length() / tilesY});
    if (!t) return;
    static std::vector<Run> ru, rv;
    splitRuns(uvMin.x, uvMax.x, ru);
    splitRuns(uvMin.y, uvMax.y, rv);
    // Only a turned or mirrored quad goes through the software renderer's triangle filler (an
    // upright one is copied as a rectangle); pieces there would only add seams.
    constexpr float kParca = 256.f;
    const bool dondurulmus = std::fabs(ex.y) > 0.5f || std::fabs(ey.x) > 0.5f || ex.x < 0 || ey.y < 0;
    if (dondurulmus && ex.length() > kParca) splitLong(ru, ex.length(), kParca);
    if (dondurulmus && ey.length() > kParca) splitLong(rv, ey.length(), kParca);
    SDL_Color col = toSdl(tint);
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
        SDL_RenderGeometry(sdl_, t.texture, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

void Renderer::drawSprite(const Sprite& s, const SDL_FRect& r, Color tint) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    drawSprite(s, c, tint);
}

void Renderer::drawGeometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (nv <= 0) return;
    SDL_RenderGeometry(sdl_, tex, v, nv, idx, ni);
}

// --- shapes ---

void Renderer::fillQuad(const Vec2 c[4], Color col) {
    if (col.a <= 0.f) return;
    SDL_Color k = toSdl(col);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{c[i].x, c[i].y}, k, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl_, nullptr, v, 4, idx, 6);
}

void Renderer::fillRect(const SDL_FRect& r, Color col) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    fillQuad(c, col);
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

TTF_Font* Renderer::Impl::font(const std::string& path, int px, int outline) {
    std::string file = resolve(path.empty() ? std::string(kDefaultFont) : path);
    std::string key = file + '|' + std::to_string(px) + '|' + std::to_string(outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) {
        logMissingOnce("font missing or unreadable", file);
    } else if (outline > 0) {
        TTF_SetFontOutline(f, outline);
    }
    fonts[key] = f;
    return f;
}

Renderer::TextImage Renderer::textImage(const std::string& utf8, const TextStyle& st, float maxWidth, bool outline) {
    if (!impl_ || utf8.empty()) return {};
    int px = std::clamp(int(std::lround(st.pixelSize)), 1, 512);
    int ol = outline ? std::max(1, int(std::lround(st.outlinePixels))) : 0;
    // The outline pass is wider by the outline on both sides; give it that much more room so
    // its lines break where the fill's do.
    int wrap = st.wrap && maxWidth > 0 ? std::max(1, int(maxWidth)) + 2 * ol : 0;
    std::string key = st.font + '|' + std::to_string(px) + '|' + std::to_string(ol) + '|' + std::to_string(wrap) + '|' +
                      std::to_string(int(st.hAlign)) + '|' + utf8;
    auto it = impl_->texts.find(key);
    if (it != impl_->texts.end()) {
        it->second.lastUsed = impl_->frame;
        return {it->second.texture, it->second.w, it->second.h};
    }
    TTF_Font* f = impl_->font(st.font, px, ol);
    if (!f) return {};
    int align = st.hAlign == HAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
              : st.hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(f, align);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrap));
    if (!s) return {};
    int w = s->w, h = s->h;
    SDL_Texture* t = toTexture(sdl_, s);
    if (!t) return {};
    impl_->texts[key] = {t, w, h, impl_->frame};
    return {t, w, h};
}

Vec2 Renderer::measureText(const std::string& utf8, const TextStyle& st, float maxWidth) {
    TextImage im = textImage(utf8, st, maxWidth, false);
    return {float(im.w), float(im.h)};
}

Vec2 Renderer::drawText(const std::string& utf8, const SDL_FRect& rect, const TextStyle& st) {
    TextImage fill = textImage(utf8, st, rect.w, false);
    if (!fill.texture) return {};
    float x = st.hAlign == HAlign::Left ? rect.x : st.hAlign == HAlign::Right ? rect.x + rect.w - fill.w
                                                                                : rect.x + (rect.w - fill.w) * 0.5f;
    float y = st.vAlign == VAlign::Top ? rect.y : st.vAlign == VAlign::Bottom ? rect.y + rect.h - fill.h
                                                                               : rect.y + (rect.h - fill.h) * 0.5f;
    auto blit = [&](const TextImage& im, float ox, float oy, Color c) {
        SDL_Color k = toSdl(c);
        SDL_SetTextureColorMod(im.texture, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(im.texture, k.a);
        SDL_FRect dst{ox, oy, float(im.w), float(im.h)};
        SDL_RenderCopyF(sdl_, im.texture, nullptr, &dst);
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
