#pragma once
// The drawing primitives every Graphic uses. Screen coordinates are pixels from the top-left
// corner, y down. World graphics convert through the current camera (worldToScreen()).
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "engine/render/TextLines.h"

namespace engine {

class Camera;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 32;            // font size in screen pixels
    Color color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;               // wrap words at the rect's width
    float outlinePixels = 0;         // 0 = no outline
    Color outlineColor{0, 0, 0, 1};
    std::string font;                // a font file path; empty = Comfortaa Bold
    float lineSpacing = 1.f;         // factor of the font's line height
};

// A picture ready to draw: the texture and its natural size in picture units (SVG user units
// or PNG pixels; 100 units = 1 world unit for sprites).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    Vec2 natural;
    bool opaque = false;   // every pixel fully covered: drawn without blending when untinted
    bool uniform = false;  // every pixel the same colour (a dimmer, a plain panel): drawn as a fill
    SDL_Color colour{};    // that colour
    explicit operator bool() const { return texture != nullptr; }
};

class Renderer {
public:
    SDL_Renderer* sdl() const { return sdl_; }
    Vec2 screenSize() const { return {float(width_), float(height_)}; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The camera the world is drawn through this frame (may be null: then 1 unit = 100 px
    // around the screen centre).
    const Camera* camera() const { return camera_; }
    Vec2 worldToScreen(Vec2 world) const;
    float pixelsPerUnit() const;

    // --- pictures ---
    // Natural size in picture units without rasterising at a size (zero when missing).
    Vec2 naturalSize(const Sprite& s);
    // A texture of the picture rasterised for drawing at about `pixelSize` on screen (SVGs are
    // re-rasterised only when the size bucket changes; PNGs and in-memory pictures ignore it).
    SpriteTexture texture(const Sprite& s, Vec2 pixelSize);
    // Draws the sprite onto a quad given by its corners on screen: top-left, top-right,
    // bottom-right, bottom-left. `uvMin`/`uvMax` choose the part of the picture (values beyond
    // 0..1 wrap, so the picture tiles).
    void drawSprite(const Sprite& s, const Vec2 corners[4], Color tint,
                    Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    // Sprite into an upright screen rect.
    void drawSprite(const Sprite& s, const SDL_FRect& rect, Color tint);
    // Raw triangles with a texture (or none); positions in screen pixels, uv in 0..1.
    void drawGeometry(SDL_Texture* tex, const SDL_Vertex* v, int nv, const int* idx = nullptr, int ni = 0);

    // A part of a texture copied as it is onto the screen (with the texture's own modulation).
    void copyToScreen(SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst);

    // --- shapes ---
    void fillRect(const SDL_FRect& rect, Color c);
    void fillQuad(const Vec2 corners[4], Color c);
    void drawLine(Vec2 a, Vec2 b, float widthPixels, Color c);
    // A soft round dot (white, modulated by colour): particles and glow.
    SDL_Texture* softDot();

    // --- text ---
    // Draws UTF-8 text inside a screen rect with the style's alignment; returns the size used.
    Vec2 drawText(const std::string& utf8, const SDL_FRect& rect, const TextStyle& style);
    // Size of the text block in pixels (wrapped at maxWidth when style.wrap and maxWidth > 0).
    Vec2 measureText(const std::string& utf8, const TextStyle& style, float maxWidth = 0);
    // The text as a white texture (tint it with colour/alpha modulation), cached for a while.
    // outline = true gives the outline pass (larger by style.outlinePixels on every side).
    struct TextImage { SDL_Texture* texture = nullptr; int w = 0, h = 0; };
    TextImage textImage(const std::string& utf8, const TextStyle& style, float maxWidth, bool outline);
    // The lines textImage breaks a text into and the block it makes of it, without drawing: a
    // typewriter draws its text a line at a time, each line's lineImage at (lineX(...),
    // index x lineSkip) in the block; the outline pass's block lies centred on the fill's, as
    // textImage's does.
    struct TextBlock {
        std::vector<TextLine> lines;
        struct Pass { int w = 0, h = 0, lineSkip = 0; };
        Pass fill, outline;   // outline: all zero when the style has none
    };
    TextBlock layoutText(const std::string& utf8, const TextStyle& style, float maxWidth);
    // Where a line of that width starts in a block of this width, by the alignment.
    static int lineX(HAlign align, int blockWidth, int lineWidth);
    // One line of text (no line break in it), its glyphs where textImage's block has them in
    // that line's row; only as tall as they reach, so it is placed by the layout, not its height.
    TextImage lineImage(const std::string& utf8, const TextStyle& style, bool outline);
    // A line image that will not be asked for again (a line typed further) goes at once.
    void forgetLineImage(const std::string& utf8, const TextStyle& style, bool outline);

    // --- clipping (UI masks): nested rects intersect ---
    void pushClip(const SDL_Rect& r);
    void popClip();

    static SDL_Color toSdl(Color c);

    // True during a pass over the frame that only gathers the pictures it needs (a scene was
    // just built; they are then rasterised together on every core): nothing reaches the screen.
    // A graphic whose draw() changes its own state (bakes, counts) does nothing in it.
    bool collecting() const { return collecting_; }

    // engine side
    struct Impl;
    struct Run { float s0, s1, t0, t1; };   // one run of a wrapped picture coordinate (drawing)
    Impl* impl() const { return impl_; }

private:
    friend class RenderSystem;
    void turnedGeometry(SDL_Texture* tex, const Vec2 c[4], SDL_Color col, std::vector<Run>& ru, std::vector<Run>& rv);
    bool drawTurned(const SpriteTexture& t, const Vec2 c[4], Color tint);
    TextImage makeTextImage(const std::string& utf8, const TextStyle& style, float maxWidth, bool outline, bool oneLine);
    SDL_Renderer* sdl_ = nullptr;
    int width_ = 0, height_ = 0;
    const Camera* camera_ = nullptr;
    Impl* impl_ = nullptr;
    std::vector<SDL_Rect> clips_;
    bool collecting_ = false;   // a pass that only notes the pictures the frame needs
};

// The renderer of the running app (null before the render system has started).
Renderer* renderer();

// Logs "<what>: <file>" once per file (missing pictures and fonts).
void logMissingOnce(const std::string& what, const std::string& file);

}  // namespace engine
