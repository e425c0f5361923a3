#pragma once
// The renderer's caches (engine side only): pictures per path and size bucket, textures of
// in-memory pictures, fonts per size, text textures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// The game's rounded font ships with the content (Comfortaa, under the SIL Open Font License).
inline constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold.ttf";

struct Renderer::Impl {
    SDL_Renderer* r = nullptr;
    uint64_t frame = 0;
    uint64_t rasterisations = 0;   // SVG rasterisations so far (tests)

    struct PictureEntry {
        bool svg = false, failed = false;
        Vec2 natural;
        std::string bytes;                   // the SVG source, rasterised again per size bucket
        std::map<int, SDL_Texture*> sizes;   // SVG: size bucket -> texture
        SDL_Texture* fixed = nullptr;        // PNG
    };
    std::unordered_map<std::string, PictureEntry> pictures;

    struct MemoryTex {
        std::weak_ptr<Picture> owner;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0, channels = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Picture*, MemoryTex> memory;

    struct TextTex { SDL_Texture* texture; int w, h; uint64_t lastUsed; };
    std::unordered_map<std::string, TextTex> texts;
    std::unordered_map<std::string, TTF_Font*> fonts;
    SDL_Texture* dot = nullptr;

    std::vector<SDL_Vertex> scratchVerts;
    std::vector<int> scratchIdx;

    ~Impl();
    void clear();
    void endFrame();
    PictureEntry* entry(const std::string& path);
    SDL_Texture* memoryTexture(const PicturePtr& p);
    TTF_Font* font(const std::string& path, int px, int outline);
};

}  // namespace engine
