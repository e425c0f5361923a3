#pragma once
// Graphics drawn once into a texture and shown from it afterwards, so that a picture made of
// many finished pieces (the strokes of a drawing) costs one texture copy a frame, however many
// pieces it holds.
//
//   layer.bake(*stroke->get<LineRenderer>());   // drawn into the layer, then switched off
//   layer.clear();                              // empty again (destroy the pieces yourself)
//
// The layer is drawn at its own place in the drawing order: give it the draw layer and order of
// the pieces and create it before them, so it lies where they did and a piece still being drawn
// lies over it. The texture holds the pieces as the screen showed them; when the view or the
// screen size changes, every baked piece that still exists is drawn into it again.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

class BakedLayer : public Comp<BakedLayer, Graphic> {
public:
    BakedLayer() = default;
    BakedLayer(const BakedLayer& o);
    BakedLayer& operator=(const BakedLayer&) = delete;
    ~BakedLayer() override;

    // Takes `g` into the layer (drawn in at the next frame that is drawn) and switches it off.
    void bake(Graphic& g);
    // Forgets every baked piece and empties the texture. The pieces stay switched off.
    void clear();
    size_t bakedCount() const { return baked_.size() + pending_.size(); }   // taken in so far

    void draw(Renderer& r) override;

    // Times the pieces were all drawn in again (a changed view; tests).
    uint64_t rebakeCount() const { return rebakes_; }

private:
    struct Piece { Graphic* g; uint64_t creation; };
    bool alive(const Piece& p) const;
    void drawInto(Renderer& r, const std::vector<Piece>& pieces);
    void releaseTexture();

    std::vector<Piece> baked_;     // in the order they were baked (drawn in that order again)
    std::vector<Piece> pending_;   // not yet drawn into the texture
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int w_ = 0, h_ = 0;
    struct View { float a, b, c, d, tx, ty; bool operator==(const View&) const = default; } view_{};
    SDL_Rect used_{0, 0, 0, 0};    // the part of the texture that holds anything
    bool cleared_ = true;
    uint64_t rebakes_ = 0;
};

}  // namespace engine
