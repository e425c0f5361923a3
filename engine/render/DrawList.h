#pragma once
// What a frame draws onto the screen, kept as a list before any of it is drawn: each command
// with the texture state, clip and screen rectangle it needs, grouped by the graphic that drew
// it. The render system compares a frame's list with the last one to find what changed, then
// plays the list back only inside the changed rectangles (or not at all).
//
// Drawing into a texture (a baked layer, a turned raster being made) is not listed: it happens
// at once, as the picture being made is needed before the frame is played back.
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A texture's content changed (made, uploaded, drawn into): what showed it must be drawn again,
// even when it sits at the same address as a texture that went.
void noteTextureContent(SDL_Texture* t);
uint64_t textureContentVersion(SDL_Texture* t);
// Where a texture made from this surface has anything to show (cells with any pixel not
// clear): a blended copy of it changes only those parts of the screen, so a sparse picture
// (a layer of stars) that moves damages its stars, not its whole rectangle.
void noteTextureCoverage(SDL_Texture* t, const SDL_Surface* s);
// Those cells of a sparse texture (16 pixels, cols x rows, `count` of them show anything);
// false when it is not known to be sparse.
struct ShownCells { int cols = 0, rows = 0, count = 0; const uint8_t* cells = nullptr; };
bool textureShownCells(SDL_Texture* t, ShownCells& out);
// SDL's own software renderer (its target keeps its pixels once shown, and its blitters and
// scaling are the ones the damage and the turned rasters are made to match).
bool softwareRenderer(SDL_Renderer* r);
// Destroys a texture the renderer made and forgets its version.
void destroyTexture(SDL_Texture* t);
void forgetTextureVersions();   // the renderer went, and its textures with it

inline SDL_FRect asFloat(const SDL_Rect& r) { return {float(r.x), float(r.y), float(r.w), float(r.h)}; }

struct DrawCommand {
    enum class Kind : uint8_t { Copy, Geometry, Fill };
    Kind kind = Kind::Copy;
    bool hasSrc = false;
    bool clipped = false;
    bool ex = false;          // drawn by the turning copy (SDL_RenderCopyExF), as it was asked
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;   // the texture's, or the draw blend of a fill / plain geometry
    SDL_Color colour{255, 255, 255, 255};        // texture colour and alpha modulation, or the fill colour
    SDL_Texture* texture = nullptr;
    uint64_t textureVersion = 0;
    SDL_Rect src{};
    SDL_FRect dst{};          // a copy's destination; a fill's rectangle
    double angle = 0;         // a copy turned about its centre (degrees)
    SDL_Rect clip{};
    SDL_Rect bounds{};        // the pixels it may touch, inside its clip and the screen
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

// One graphic's commands in the frame: its identity, where it drew and a hash of all of it.
struct DrawnItem {
    uint64_t id = 0;
    uint64_t hash = 0;
    SDL_Rect bounds{};        // union of its commands' bounds (empty: it drew nothing)
    int firstCommand = 0, commandCount = 0;
    // The separate pieces it drew (a command each, or each quad of a batch of them, such as
    // a particle system's): where it changes, only these are drawn again, not the box around
    // all of them.
    int firstPiece = 0, pieceCount = 0;
};

class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    // Listing starts for a frame of a screen this size (while listing, draws onto the screen
    // are listed; without it, and into textures, they are drawn at once).
    void begin(SDL_Renderer* r, int width, int height);
    void end() { listing_ = false; closeItem(); }
    bool listing() const { return listing_; }
    // The commands from now on belong to this graphic.
    void beginItem(uint64_t id);

    // The drawing calls the renderer makes; same meaning as SDL's.
    void copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, double angle = 0,
              SDL_RendererFlip flip = SDL_FLIP_NONE, bool ex = false);
    void geometry(SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni);
    void fillRect(const SDL_Rect& r);   // the renderer's draw colour and blend mode

    const std::vector<DrawnItem>& items() const { return items_; }
    // Where scaled copies land: a software renderer samples a scaled copy that a clip cuts
    // differently from a whole one, so each is drawn whole or not at all. A scaled copy that
    // keeps its size is not among them: it is stretched once (below) and copied pixel for
    // pixel, which a clip cuts exactly.
    const std::vector<SDL_Rect>& wholeOnly() const { return wholeOnly_; }
    // Scaled copies held stretched: how many, their pixels' bytes, and how many were made.
    struct Stretched { size_t count = 0, bytes = 0, made = 0; };
    Stretched stretched() const;
    // The most bytes of stretched copies held at once; past it a scaled copy is drawn scaled.
    void setStretchedBytesCap(size_t bytes) { stretchedCap_ = bytes; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<SDL_Rect>& pieces() const { return pieces_; }
    bool empty() const { return commands_.empty(); }

    // Plays the listed frame back inside `area` only: the area is cleared to `background`,
    // then every command that reaches into it is drawn, clipped to it.
    void playInto(const SDL_Rect& area, SDL_Color background) const;

private:
    void closeItem();
    bool push(DrawCommand& c, SDL_Rect reach);
    void addPiece(SDL_Rect r);
    bool addShownCells(const DrawCommand& c, int srcW, int srcH);
    void run(const DrawCommand& c) const;
    SDL_Texture* stretchedCopy(SDL_Texture* t, uint64_t version, const SDL_Rect& src, int w, int h);
    SDL_Texture* stretch(SDL_Texture* t, const SDL_Rect& src, int w, int h);
    void dropUnusedStretched();

    SDL_Renderer* r_ = nullptr;
    int width_ = 0, height_ = 0;
    bool listing_ = false;
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawnItem> items_;
    std::vector<SDL_Rect> wholeOnly_;
    std::vector<SDL_Rect> pieces_;

    // A picture copied at another size than its own, stretched once into a texture of the size
    // it lands at, by the stretch the renderer's own scaled copy makes: copied from there it
    // gives the same pixels, and a damaged rectangle can cut it. Made for a size held two
    // frames running (a picture that keeps changing size is drawn scaled, whole).
    struct StretchKey {
        SDL_Texture* texture;
        uint64_t version;
        SDL_Rect src;
        int w, h;
        bool operator==(const StretchKey& o) const {
            return texture == o.texture && version == o.version && SDL_RectEquals(&src, &o.src) && w == o.w && h == o.h;
        }
    };
    struct StretchKeyHash { size_t operator()(const StretchKey& k) const; };
    struct StretchEntry {
        SDL_Texture* copy = nullptr;   // null: seen, not made yet
        uint64_t lastUsed = 0;
    };
    std::unordered_map<StretchKey, StretchEntry, StretchKeyHash> stretched_;
    uint64_t frame_ = 0;
    bool software_ = false;
    size_t stretchedBytes_ = 0, stretchedMade_ = 0;
    size_t stretchedCap_ = size_t(32) << 20;
};

}  // namespace engine
