/*
 * Graphics wait in a list until the next real draw, are rendered into a texture the size of the
 * screen, and from then on only the used part of that texture is copied out each frame. The
 * texture is a cache: it is rebuilt from the list of baked pieces when the renderer, the screen
 * size or the view changes, or after a clear. Pieces are raw pointers the layer does not own, so
 * each is checked against the living graphics before it is drawn.
 */
#include "engine/render/BakedLayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

BakedLayer::BakedLayer(const BakedLayer& o) : Comp<BakedLayer, Graphic>(o) {}   // a copy starts empty

BakedLayer::~BakedLayer() { releaseTexture(); }

void BakedLayer::releaseTexture() {
    // The renderer takes its textures with it when it goes; only ours of the living one is freed.
    Renderer* r = renderer();
    if (texture_ && r && r->sdl() == owner_) destroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
}

void BakedLayer::bake(Graphic& g) {
    // A layer in its own list would call its own draw() again and again.
    if (&g == this) return;
    g.setEnabled(false);
    pending_.push_back({&g, g.creationIndex()});
}

void BakedLayer::clear() {
    baked_.clear();
    pending_.clear();
    used_ = {0, 0, 0, 0};
    cleared_ = false;   // the texture is emptied at the next draw
}

// The address is looked up before it is dereferenced; the creation index then tells the piece from
// a newer graphic at the same address.
bool BakedLayer::alive(const Piece& p) const {
    for (Graphic* g : Graphic::all())
        if (g == p.g) return g->creationIndex() == p.creation && !g->object().removed();
    return false;
}

// Needs texture_ to exist. The caller's render target and clip are put back at the end.
void BakedLayer::drawInto(Renderer& r, const std::vector<Piece>& pieces) {
    if (pieces.empty()) return;
    SDL_Renderer* sdl = r.sdl();
    SDL_Texture* before = SDL_GetRenderTarget(sdl);
    SDL_Rect clip;
    SDL_RenderGetClipRect(sdl, &clip);
    bool clipped = SDL_RenderIsClipEnabled(sdl);
    SDL_SetRenderTarget(sdl, texture_);
    // A set, so that many pieces do not each scan the whole list as alive() does.
    std::unordered_set<const Graphic*> living(Graphic::all().begin(), Graphic::all().end());
    for (const Piece& p : pieces) {
        if (!living.count(p.g) || p.g->creationIndex() != p.creation || p.g->object().removed()) continue;
        p.g->draw(r);
        Bounds b;
        if (!p.g->worldBounds(b)) {
            // Without bounds the piece may have drawn anywhere, so the whole texture counts as
            // used.
            used_ = {0, 0, w_, h_};
            continue;
        }
        Vec2 a = r.worldToScreen(b.min), c = r.worldToScreen(b.max);
        // Padded for rounding and soft edges: x from 10.4 to 20.6 gives a box starting at 8, 15
        // wide.
        SDL_Rect box{int(std::min(a.x, c.x)) - 2, int(std::min(a.y, c.y)) - 2, int(std::abs(c.x - a.x)) + 5,
                     int(std::abs(c.y - a.y)) + 5};
        if (used_.w <= 0 || used_.h <= 0) used_ = box;
        else SDL_UnionRect(&used_, &box, &used_);
    }
    SDL_Rect screen{0, 0, w_, h_};
    if (!SDL_IntersectRect(&used_, &screen, &used_)) used_ = {0, 0, 0, 0};
    SDL_SetRenderTarget(sdl, before);
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
    noteTextureContent(texture_);
}

void BakedLayer::draw(Renderer& r) {
    SDL_Renderer* sdl = r.sdl();
    if (!sdl || r.collecting()) return;   // baking draws for real, so not in a pass that only gathers pictures
    if (baked_.empty() && pending_.empty() && cleared_) return;   // nothing to show

    // The origin and both unit axes on screen identify the view, so a pan, zoom or turn changes
    // the key.
    Vec2 o = r.worldToScreen({0, 0});
    Vec2 ex = r.worldToScreen({1, 0}) - o, ey = r.worldToScreen({0, 1}) - o;
    View key{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    bool fresh = false;
    if (!texture_ || owner_ != sdl || w_ != r.width() || h_ != r.height()) {
        releaseTexture();
        w_ = r.width();
        h_ = r.height();
        texture_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
        if (!texture_) {
            // No target textures here: the pieces are drawn one by one, as before baking.
            for (auto* list : {&baked_, &pending_})
                for (const Piece& p : *list)
                    if (alive(p)) p.g->draw(r);
            // Both lists are kept, so the next draw tries to create the texture again.
            return;
        }
        owner_ = sdl;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        fresh = true;
    }
    if (fresh || !(key == view_) || !cleared_) {
        // Empty the texture, then draw again whatever is still baked (in its order).
        SDL_Texture* before = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, texture_);
        Uint8 cr, cg, cb, ca;
        // SDL_RenderClear fills with the current draw colour, so that is borrowed and restored.
        SDL_GetRenderDrawColor(sdl, &cr, &cg, &cb, &ca);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        SDL_SetRenderDrawColor(sdl, cr, cg, cb, ca);
        SDL_SetRenderTarget(sdl, before);
        noteTextureContent(texture_);
        used_ = {0, 0, 0, 0};
        cleared_ = true;
        view_ = key;
        if (!baked_.empty()) {
            std::vector<Piece> keep;
            // Only here do destroyed pieces leave the list; until a rebuild their pixels stay in
            // the texture.
            for (const Piece& p : baked_)
                if (alive(p)) keep.push_back(p);
            baked_ = keep;
            drawInto(r, baked_);
            ++rebakes_;
        }
    }
    // New pieces go on top of the older ones, and without a rebuild they alone are drawn.
    if (!pending_.empty()) {
        drawInto(r, pending_);
        for (const Piece& p : pending_) baked_.push_back(p);
        pending_.clear();
    }
    if (used_.w <= 0 || used_.h <= 0) return;
    // Clamped first, as a value above 255 would wrap in Uint8; an alpha of 0.5 gives 128.
    SDL_SetTextureAlphaMod(texture_, Uint8(std::lround(clamp01(color.a) * 255.f)));
    r.copyToScreen(texture_, used_, used_);
}

}  // namespace engine
