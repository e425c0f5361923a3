#pragma once
// The renderer's caches (engine side only): pictures per path and size bucket, textures of
// in-memory pictures, fonts per size, text textures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

// The game's rounded font ships with the content (Comfortaa, under the SIL Open Font License).
inline constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold.ttf";

struct Renderer::Impl {
    SDL_Renderer* r = nullptr;
    uint64_t frame = 0;
    uint64_t rasterisations = 0;   // SVG rasterisations so far (tests)
    uint64_t cacheHits = 0;        // of those, pictures taken from the disk cache instead (tests)
    uint64_t culled = 0;           // sprites not drawn because they lie off the screen (tests)
    PictureCache diskCache;

    // A picture's textures; the file's bytes are not kept: a new size reads the file again.
    struct Raster {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
        bool opaque = false;
        bool uniform = false;    // one colour all over: any size of it draws as a fill of that colour
        SDL_Color colour{};
    };
    struct PictureEntry {
        bool svg = false, failed = false;
        bool noStretch = false;              // SVG: cannot be rasterised at another shape than its own
        Vec2 natural;
        uint64_t content = 0;                // hash of the file (disk cache key)
        std::map<int, Raster> sizes;         // SVG: rasterised size (w * 65536 + h) -> texture
        struct Settle { int count = 0; uint64_t lastFrame = 0; };
        std::map<int, Settle> settling;      // SVG: sizes asked for lately that it does not have
        Raster fixed;                        // PNG
        bool loaded = false;                 // PNG: fixed was made (a failed upload stays null)
    };
    std::unordered_map<std::string, PictureEntry> pictures;
    // Pictures not drawn for this many drawn frames give their textures back (scenes that are
    // gone, panels long closed); drawing them again rasterises them again (or reads the cache).
    uint64_t keepFrames = 240;
    uint64_t releaseAt = 0;        // a scene went: the frame at which to give back what it used
    // Pictures that were skipped off the screen, rasterised one per frame after the first
    // frames so that scrolling them in does not stall a frame.
    std::map<std::string, Vec2> warmUp;   // path -> size on screen
    // Pictures a frame needs that are not made yet, gathered by a collecting pass over the
    // frame (Renderer::collecting_) and then made all at once on every core.
    struct Need { std::string path; int key, w, h; };
    std::vector<Need> needs;
    void rasteriseNeeds();

    struct MemoryTex {
        std::weak_ptr<Picture> owner;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, channels = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Picture*, MemoryTex> memory;

    // Turned copies of pictures at the angles they are drawn at (rasterised through the
    // triangle filler once, then copied upright each frame): by the picture's texture and the
    // turn (angle step, mirror, size on screen). Made only for a turn drawn two frames running,
    // so a picture that keeps turning is drawn directly rather than made again every frame.
    struct Turned {
        SDL_Texture* texture = nullptr;   // null: seen, not made yet
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
        uint64_t sourceVersion = 0;       // of the picture's texture when it was made
        bool blitted = false;             // made by our blitter (its texture may be larger than w x h)
        Vec2 offset;                      // from the turned quad's middle to the raster's
    };
    std::map<std::pair<SDL_Texture*, uint64_t>, Turned> turned;
    size_t turnedMade = 0;                // made so far (tests)
    void dropTurned(SDL_Texture* source);  // the picture's texture goes: its turned copies too
    void dropUnusedTurned();
    // With the software renderer a turned copy is made by our own blitter (TurnBlit.h), for
    // about what copying it costs, so one is made for every turn drawn, also while a picture
    // keeps turning; a copy not drawn in the last frame (a turn passed through) gives its
    // texture to the next turn. The blitter reads the picture's pixels, kept by its texture.
    struct TurnSource {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        uint64_t version = 0;
        SDL_Rect shown{};   // the part with any pixel not clear: only that is turned
    };
    std::unordered_map<SDL_Texture*, TurnSource> turnSources;
    std::vector<Turned> turnSpare;        // textures of turns passed through, for the next ones
    int softwareTurns = -1;               // whether the renderer is SDL's software one (-1: not asked yet)
    bool turnsInSoftware();
    const TurnSource* turnSource(SDL_Texture* picture);
    SDL_Texture* spareTurnTexture(int w, int h);   // a streaming texture of at least w x h
    void recycleTurns();                  // each drawn frame

    struct TextTex { SDL_Texture* texture; int w, h; uint64_t lastUsed; };
    std::unordered_map<std::string, TextTex> texts;
    // Typed text makes a texture per letter shown; beyond this many bytes the oldest not drawn
    // lately go at once instead of after their 90 frames.
    size_t textBytesCap = 4u << 20;
    void capTexts();
    // Fonts by file, size and outline; one not used for fontKeepFrames drawn frames is closed
    // (each holds its glyphs; a text that grows or shrinks in steps opens one per size).
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
        std::shared_ptr<const std::string> file;   // the font file's bytes it reads its glyphs from
    };
    std::unordered_map<std::string, OpenFont> fonts;
    uint64_t fontKeepFrames = 600;
    SDL_Texture* dot = nullptr;

    // This frame's drawing onto the screen, listed before it is played back (RenderSystem).
    DrawList list;

    std::vector<SDL_Vertex> scratchVerts;
    std::vector<int> scratchIdx;

    // What the caches hold now (the memory log, tests): entries and their pixels' bytes.
    struct Held { size_t count = 0, bytes = 0; };
    struct Sizes { Held pictures, turned, texts, memory, stretched; size_t fonts = 0, pictureEntries = 0; };
    Sizes sizes() const;
    // One line per picture texture of at least minBytes: path, size, frames since drawn.
    std::string listPictures(size_t minBytes) const;

    ~Impl();
    void clear();
    void endFrame(Renderer& r);
    void releaseUnused(uint64_t keep);
    // A scene went a few frames ago: pictures, turned copies, texts and fonts the scenes still
    // loaded did not use since go now, and the freed memory back to the system.
    void releaseGoneScene();
    static constexpr uint64_t kReleaseFollowUpFrames = 12;   // more than a new size takes to settle
    uint64_t releaseFollowUpAt = 0;   // the frame of the second look after a scene went
    // An off-screen sprite of the picture keeps the one size nearest to what it would be drawn at.
    void keepSizeNear(PictureEntry& e, Vec2 pixelSize);
    void offScreen(const Sprite& s, Vec2 pixelSize);
    PictureEntry* entry(const std::string& path);
    SDL_Texture* memoryTexture(const PicturePtr& p);
    TTF_Font* font(const std::string& path, int px, int outline);
};

}  // namespace engine
