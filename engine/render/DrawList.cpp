#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

// What the list knows of a texture: its content's version and, for a sparse picture, which
// cells of it show anything.
struct TextureInfo {
    uint64_t version = 0;
    int cols = 0, rows = 0;
    std::vector<uint8_t> shown;   // cols x rows cells of kCell pixels; empty: not known or not sparse
    int shownCount = 0;
};
constexpr int kCell = 16;

std::unordered_map<SDL_Texture*, TextureInfo>& versions() {
    static std::unordered_map<SDL_Texture*, TextureInfo> v;
    return v;
}
uint64_t nextVersion = 1;

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}
uint64_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}
uint64_t packColour(SDL_Color c) { return uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24; }
uint64_t packRect(const SDL_Rect& r) {
    return uint64_t(uint16_t(r.x)) | uint64_t(uint16_t(r.y)) << 16 | uint64_t(uint16_t(r.w)) << 32 |
           uint64_t(uint16_t(r.h)) << 48;
}

// The whole pixels a span of floats may touch, with a pixel to spare for the rounding of
// the software renderer's edges and filtering.
SDL_Rect reachOf(float x0, float y0, float x1, float y1) {
    int ix0 = int(std::floor(x0)) - 1, iy0 = int(std::floor(y0)) - 1;
    int ix1 = int(std::ceil(x1)) + 1, iy1 = int(std::ceil(y1)) + 1;
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

}  // namespace

void noteTextureContent(SDL_Texture* t) {
    if (t) versions()[t] = TextureInfo{nextVersion++};
}

uint64_t textureContentVersion(SDL_Texture* t) {
    auto it = versions().find(t);
    return it == versions().end() ? 0 : it->second.version;
}

void noteTextureCoverage(SDL_Texture* t, const SDL_Surface* s) {
    if (!t || !s || s->format->BytesPerPixel != 4 || !s->format->Amask || s->w < 2 * kCell || s->h < 2 * kCell) return;
    TextureInfo& info = versions()[t];
    info.cols = (s->w + kCell - 1) / kCell;
    info.rows = (s->h + kCell - 1) / kCell;
    info.shown.assign(size_t(info.cols) * info.rows, 0);
    const Uint32 a = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
        uint8_t* cells = info.shown.data() + size_t(y / kCell) * info.cols;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & a) cells[x / kCell] = 1;
    }
    info.shownCount = 0;
    for (uint8_t c : info.shown) info.shownCount += c;
    // mostly covered: the rectangle itself says as much, for less
    if (info.shownCount * 2 > int(info.shown.size())) info.shown.clear();
}

bool textureShownCells(SDL_Texture* t, ShownCells& out) {
    auto f = versions().find(t);
    if (f == versions().end() || f->second.shown.empty()) return false;
    out = {f->second.cols, f->second.rows, f->second.shownCount, f->second.shown.data()};
    return true;
}

void destroyTexture(SDL_Texture* t) {
    if (!t) return;
    versions().erase(t);
    SDL_DestroyTexture(t);
}

void forgetTextureVersions() { versions().clear(); }

bool softwareRenderer(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DrawList::~DrawList() {
    for (auto& [_, e] : stretched_)
        if (e.copy) destroyTexture(e.copy);
}

void DrawList::begin(SDL_Renderer* r, int width, int height) {
    if (r != r_) {
        // another renderer: the stretched copies went with the old one's textures
        stretched_.clear();
        stretchedBytes_ = 0;
        software_ = softwareRenderer(r);
    }
    ++frame_;
    if (frame_ % 30 == 0) dropUnusedStretched();
    r_ = r;
    width_ = width;
    height_ = height;
    listing_ = true;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    items_.clear();
    wholeOnly_.clear();
    pieces_.clear();
}

void DrawList::beginItem(uint64_t id) {
    closeItem();
    DrawnItem it;
    it.id = id;
    it.hash = 0x6A09E667F3BCC909ull;
    it.firstCommand = int(commands_.size());
    it.firstPiece = int(pieces_.size());
    items_.push_back(it);
}

void DrawList::closeItem() {
    // An item that drew nothing on the screen is not kept: it cannot have changed a pixel.
    if (!items_.empty() && items_.back().commandCount == 0) {
        pieces_.resize(size_t(items_.back().firstPiece));
        items_.pop_back();
    }
}

void DrawList::addPiece(SDL_Rect r) {
    SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&r, &screen, &r)) return;
    const DrawCommand& c = commands_.back();
    if (c.clipped && !SDL_IntersectRect(&r, &c.clip, &r)) return;
    pieces_.push_back(r);
    ++items_.back().pieceCount;
}

bool DrawList::push(DrawCommand& c, SDL_Rect reach) {
    c.clipped = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
    if (c.clipped) SDL_RenderGetClipRect(r_, &c.clip);
    SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&reach, &screen, &c.bounds)) return false;
    if (c.clipped && !SDL_IntersectRect(&c.bounds, &c.clip, &c.bounds)) return false;
    if (items_.empty()) beginItem(0);
    DrawnItem& it = items_.back();
    uint64_t h = it.hash;
    h = mix(h, uint64_t(c.kind) | uint64_t(c.hasSrc) << 8 | uint64_t(c.clipped) << 9 | uint64_t(c.ex) << 10 |
                   uint64_t(c.flip) << 12 | uint64_t(c.blend) << 16);
    h = mix(h, packColour(c.colour));
    h = mix(h, uint64_t(reinterpret_cast<uintptr_t>(c.texture)));
    h = mix(h, c.textureVersion);
    if (c.hasSrc) h = mix(h, packRect(c.src));
    h = mix(h, bits(c.dst.x) | bits(c.dst.y) << 32);
    h = mix(h, bits(c.dst.w) | bits(c.dst.h) << 32);
    h = mix(h, bits(c.angle));
    if (c.clipped) h = mix(h, packRect(c.clip));
    for (int i = 0; i < c.vertexCount; ++i) {
        const SDL_Vertex& v = vertices_[size_t(c.firstVertex + i)];
        h = mix(h, bits(v.position.x) | bits(v.position.y) << 32);
        h = mix(h, bits(v.tex_coord.x) | bits(v.tex_coord.y) << 32);
        h = mix(h, packColour(v.color));
    }
    for (int i = 0; i < c.indexCount; ++i) h = mix(h, uint64_t(uint32_t(indices_[size_t(c.firstIndex + i)])));
    it.hash = h;
    if (it.commandCount == 0) it.bounds = c.bounds;
    else SDL_UnionRect(&it.bounds, &c.bounds, &it.bounds);
    ++it.commandCount;
    commands_.push_back(c);
    return true;
}

namespace {
void textureState(SDL_Texture* t, DrawCommand& c) {
    SDL_GetTextureColorMod(t, &c.colour.r, &c.colour.g, &c.colour.b);
    SDL_GetTextureAlphaMod(t, &c.colour.a);
    SDL_GetTextureBlendMode(t, &c.blend);
    c.textureVersion = textureContentVersion(t);
}
}  // namespace

void DrawList::copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                    bool ex) {
    if (!t) return;
    if (!listing_ || SDL_GetRenderTarget(r_) != nullptr) {
        if (ex) SDL_RenderCopyExF(r_, t, src, &dst, angle, nullptr, flip);
        else SDL_RenderCopyF(r_, t, src, &dst);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = t;
    textureState(t, c);
    c.hasSrc = src != nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    c.angle = angle;
    c.flip = flip;
    c.ex = ex;
    float x0 = std::min(dst.x, dst.x + dst.w), x1 = std::max(dst.x, dst.x + dst.w);
    float y0 = std::min(dst.y, dst.y + dst.h), y1 = std::max(dst.y, dst.y + dst.h);
    if (ex && angle != 0) {
        // turned about its centre: within the circle through its corners
        float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
        float r = 0.5f * std::sqrt(dst.w * dst.w + dst.h * dst.h);
        x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
    }
    if (!push(c, reachOf(x0, y0, x1, y1))) return;
    int tw = 0, th = 0;
    if (src) tw = src->w, th = src->h;
    else SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (!(ex && angle != 0) && !addShownCells(c, tw, th)) addPiece(commands_.back().bounds);
    if (ex && angle != 0) return;   // a turned copy is blitted whole, then clipped
    // the renderer's own rounding of the destination
    const int w = int(dst.w), h = int(dst.h);
    if (w == tw && h == th) return;
    // (cut by its own clip, the full frame shows it stretched with the cut's proportions: so
    // must every frame)
    const SDL_Rect lands{int(dst.x), int(dst.y), w, h};
    SDL_Rect inClip;
    const DrawCommand& listed = commands_.back();
    const bool cut = listed.clipped && !(SDL_IntersectRect(&lands, &listed.clip, &inClip) && SDL_RectEquals(&inClip, &lands));
    if (!ex && !cut && w > 0 && h > 0) {
        const SDL_Rect part = src ? *src : SDL_Rect{0, 0, tw, th};
        if (SDL_Texture* st = stretchedCopy(t, c.textureVersion, part, w, h)) {
            // the same pixels from a copy of its own size (what was hashed stays the scaled copy)
            DrawCommand& drawn = commands_.back();
            drawn.texture = st;
            drawn.hasSrc = false;
            drawn.dst = asFloat(lands);
            return;
        }
    }
    wholeOnly_.push_back(commands_.back().bounds);
}

size_t DrawList::StretchKeyHash::operator()(const StretchKey& k) const {
    uint64_t h = mix(0x243F6A8885A308D3ull, uint64_t(reinterpret_cast<uintptr_t>(k.texture)));
    h = mix(h, k.version);
    h = mix(h, packRect(k.src));
    h = mix(h, uint64_t(uint32_t(k.w)) | uint64_t(uint32_t(k.h)) << 32);
    return size_t(h);
}

DrawList::Stretched DrawList::stretched() const {
    Stretched out;
    for (const auto& [_, e] : stretched_) out.count += e.copy != nullptr;
    out.bytes = stretchedBytes_;
    out.made = stretchedMade_;
    return out;
}

// The stretched copy of `src` of `t` at w x h, when it is there or can be made now: a size
// first seen this frame waits for the next (it may be one step of a growing or turning
// picture). Only for the software renderer's smooth scaling, whose stretch is known (see
// stretch()); a GL renderer draws its changed frames whole anyway.
SDL_Texture* DrawList::stretchedCopy(SDL_Texture* t, uint64_t version, const SDL_Rect& src, int w, int h) {
    // (a texture whose content was never noted could be another one at the same address)
    if (!software_ || version == 0 || w > 4096 || h > 4096 || src.w <= 0 || src.h <= 0) return nullptr;
    SDL_ScaleMode mode;
    if (SDL_GetTextureScaleMode(t, &mode) != 0 || mode != SDL_ScaleModeLinear) return nullptr;
    auto [it, fresh] = stretched_.try_emplace(StretchKey{t, version, src, w, h});
    StretchEntry& e = it->second;
    if (e.copy) {
        e.lastUsed = frame_;
        return e.copy;
    }
    const bool seenLastFrame = !fresh && e.lastUsed + 1 == frame_;
    if (!seenLastFrame) {
        e.lastUsed = frame_;   // (a second sight in the same frame changes nothing)
        return nullptr;
    }
    const size_t bytes = size_t(w) * size_t(h) * 4;
    if (stretchedBytes_ + bytes > stretchedCap_) return nullptr;
    e.lastUsed = frame_;
    e.copy = stretch(t, src, w, h);
    if (!e.copy) return nullptr;
    stretchedBytes_ += bytes;
    ++stretchedMade_;
    return e.copy;
}

// The software renderer copies a smoothly scaled picture by stretching the source part into
// a scratch picture of the destination's size (its own colours and alpha, untouched by colour,
// opacity or blending) and then blending that in, or by stretching it straight in when there
// is nothing to blend. A copy of the source, unblended and unmodulated, into a texture of that
// size runs the same stretch, so copying that texture later gives the same pixels, and clips
// exactly, which a scaled copy does not (its clipped part is stretched with other proportions).
SDL_Texture* DrawList::stretch(SDL_Texture* t, const SDL_Rect& src, int w, int h) {
    Uint32 format = 0;
    if (SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    SDL_Texture* made = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(r_, &clip);
    if (SDL_SetRenderTarget(r_, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    Uint8 cr, cg, cb, ca;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(t, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(t, &ca);
    SDL_GetTextureBlendMode(t, &blend);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, w, h};
    const bool ok = SDL_RenderCopy(r_, t, &src, &whole) == 0;
    SDL_SetRenderTarget(r_, nullptr);   // runs the copy
    SDL_SetTextureColorMod(t, cr, cg, cb);
    SDL_SetTextureAlphaMod(t, ca);
    SDL_SetTextureBlendMode(t, blend);
    if (clipped) SDL_RenderSetClipRect(r_, &clip);
    else SDL_RenderSetClipRect(r_, nullptr);
    if (!ok) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    noteTextureContent(made);
    return made;
}

void DrawList::dropUnusedStretched() {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        StretchEntry& e = it->second;
        // one not made is forgotten soon; a made one after a second unseen
        const uint64_t keep = e.copy ? 60 : 2;
        if (frame_ - e.lastUsed > keep) {
            if (e.copy) {
                destroyTexture(e.copy);
                stretchedBytes_ -= size_t(it->first.w) * size_t(it->first.h) * 4;
            }
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
}

// A blended, unturned copy of a sparse picture: its pieces are the cells that show anything.
bool DrawList::addShownCells(const DrawCommand& c, int srcW, int srcH) {
    if (c.blend != SDL_BLENDMODE_BLEND || srcW <= 0 || srcH <= 0 || (c.ex && c.angle != 0)) return false;
    auto f = versions().find(c.texture);
    if (f == versions().end() || f->second.shown.empty()) return false;
    const TextureInfo& info = f->second;
    const SDL_Rect s = c.hasSrc ? c.src : SDL_Rect{0, 0, info.cols * kCell, info.rows * kCell};
    const int cx0 = std::max(0, s.x / kCell), cx1 = std::min(info.cols - 1, (s.x + srcW - 1) / kCell);
    const int cy0 = std::max(0, s.y / kCell), cy1 = std::min(info.rows - 1, (s.y + srcH - 1) / kCell);
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 8192) return false;   // too many to be worth it
    const float kx = c.dst.w / float(srcW), ky = c.dst.h / float(srcH);
    const bool backX = c.flip & SDL_FLIP_HORIZONTAL, backY = c.flip & SDL_FLIP_VERTICAL;
    int added = 0;
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            if (!info.shown[size_t(cy) * info.cols + cx]) continue;
            // the cell within the source part, as offsets from its corner
            float u0 = float(std::max(cx * kCell, s.x) - s.x), u1 = float(std::min((cx + 1) * kCell, s.x + srcW) - s.x);
            float v0 = float(std::max(cy * kCell, s.y) - s.y), v1 = float(std::min((cy + 1) * kCell, s.y + srcH) - s.y);
            if (backX) std::swap(u0, u1), u0 = float(srcW) - u0, u1 = float(srcW) - u1;
            if (backY) std::swap(v0, v1), v0 = float(srcH) - v0, v1 = float(srcH) - v1;
            SDL_Rect r = reachOf(c.dst.x + u0 * kx, c.dst.y + v0 * ky, c.dst.x + u1 * kx, c.dst.y + v1 * ky);
            r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};   // a scaled copy's filtering reaches a little further
            addPiece(r);
            ++added;
        }
    if (added == 0) addPiece({c.bounds.x, c.bounds.y, 0, 0});
    return true;
}

void DrawList::geometry(SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
    if (nv <= 0) return;
    if (!listing_ || SDL_GetRenderTarget(r_) != nullptr) {
        SDL_RenderGeometry(r_, t, v, nv, idx, ni);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.texture = t;
    if (t) textureState(t, c);
    else SDL_GetRenderDrawBlendMode(r_, &c.blend);
    c.firstVertex = int(vertices_.size());
    c.vertexCount = nv;
    c.firstIndex = int(indices_.size());
    c.indexCount = idx ? ni : 0;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < nv; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    vertices_.insert(vertices_.end(), v, v + nv);
    if (idx) indices_.insert(indices_.end(), idx, idx + ni);
    if (!push(c, reachOf(x0, y0, x1, y1))) {   // off the screen: its vertices are not needed
        vertices_.resize(size_t(c.firstVertex));
        indices_.resize(size_t(c.firstIndex));
        return;
    }
    // A batch of separate quads (particles, dots): each its own piece, when there are not so
    // many that the pieces cost more than the box around them.
    const int quads = idx && ni % 6 == 0 ? ni / 6 : 0;
    if (quads > 1 && quads <= 256) {
        for (int q = 0; q < quads; ++q) {
            if (idx[q * 6] < 0 || idx[q * 6] >= nv) return addPiece(commands_.back().bounds);
            const SDL_FPoint& p0 = v[idx[q * 6]].position;
            float qx0 = p0.x, qx1 = p0.x, qy0 = p0.y, qy1 = p0.y;
            for (int k = 1; k < 6; ++k) {
                int i = idx[q * 6 + k];
                if (i < 0 || i >= nv) return addPiece(commands_.back().bounds);
                const SDL_FPoint& p = v[i].position;
                qx0 = std::min(qx0, p.x), qx1 = std::max(qx1, p.x), qy0 = std::min(qy0, p.y), qy1 = std::max(qy1, p.y);
            }
            addPiece(reachOf(qx0, qy0, qx1, qy1));
        }
        return;
    }
    addPiece(commands_.back().bounds);
}

void DrawList::fillRect(const SDL_Rect& rect) {
    if (!listing_ || SDL_GetRenderTarget(r_) != nullptr) {
        SDL_RenderFillRect(r_, &rect);
        return;
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    SDL_GetRenderDrawColor(r_, &c.colour.r, &c.colour.g, &c.colour.b, &c.colour.a);
    SDL_GetRenderDrawBlendMode(r_, &c.blend);
    c.dst = {float(rect.x), float(rect.y), float(rect.w), float(rect.h)};
    if (push(c, rect)) addPiece(commands_.back().bounds);
}

void DrawList::run(const DrawCommand& c) const {
    switch (c.kind) {
        case DrawCommand::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
            SDL_SetTextureAlphaMod(c.texture, c.colour.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            if (c.ex) SDL_RenderCopyExF(r_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst, c.angle, nullptr, c.flip);
            else SDL_RenderCopyF(r_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            break;
        case DrawCommand::Kind::Geometry:
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
                SDL_SetTextureAlphaMod(c.texture, c.colour.a);
                SDL_SetTextureBlendMode(c.texture, c.blend);
            } else {
                SDL_SetRenderDrawBlendMode(r_, c.blend);
            }
            SDL_RenderGeometry(r_, c.texture, vertices_.data() + c.firstVertex, c.vertexCount,
                               c.indexCount ? indices_.data() + c.firstIndex : nullptr, c.indexCount);
            break;
        case DrawCommand::Kind::Fill:
            SDL_SetRenderDrawColor(r_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
            SDL_SetRenderDrawBlendMode(r_, c.blend);
            SDL_RenderFillRectF(r_, &c.dst);
            break;
    }
}

void DrawList::playInto(const SDL_Rect& area, SDL_Color bg) const {
    if (!r_ || area.w <= 0 || area.h <= 0) return;
    SDL_RenderSetClipRect(r_, &area);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r_, &area);
    SDL_Rect current = area;
    for (const DrawCommand& c : commands_) {
        if (!SDL_HasIntersection(&c.bounds, &area)) continue;
        SDL_Rect clip = area;
        if (c.clipped && !SDL_IntersectRect(&c.clip, &area, &clip)) continue;
        if (!SDL_RectEquals(&clip, &current)) {
            SDL_RenderSetClipRect(r_, &clip);
            current = clip;
        }
        run(c);
    }
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
