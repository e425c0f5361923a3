#pragma once
// Rasterised pictures kept on disk between runs, so a second start copies pixels instead of
// rasterising SVGs again. An entry is named by the hash of the picture file's bytes and the
// size it was rasterised at; it holds a checked header and run-length coded pixels. Entries are
// written to a temporary file and renamed into place, and one that is torn, stale or of another
// size is ignored (and removed), so the cache can never show a wrong picture.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// FNV-1a, 64 bits: the key of a picture file's content.
uint64_t contentHash(std::string_view bytes);

class PictureCache {
public:
    PictureCache() = default;                       // off
    explicit PictureCache(std::string folder);      // the folder is made when the first entry is written
    bool enabled() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }

    // The picture of that content at exactly w x h, or null (caller frees the surface).
    SDL_Surface* load(uint64_t content, int w, int h) const;
    // Keeps a 32-bit surface; false when it could not be written (full disk, no folder): then
    // the picture is simply rasterised again next time.
    bool store(uint64_t content, SDL_Surface* s) const;

    std::string entryPath(uint64_t content, int w, int h) const;

private:
    std::string folder_;
};

}  // namespace engine
