// Picture files and cache entries that are not what they should be: an empty picture draws
// nothing and names the file once; a cache entry whose header was changed is never shown.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/PictureCache.h"
#include "support/CaptureStderr.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& name) {
    fs::path d = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

}  // namespace

// A zero-length file (a copy cut short, a disk that filled up) is a picture that cannot be
// read, whether its size is asked of the rasteriser or the frame rasterises it with the others.
TEST_F(RenderTest, AnEmptyPictureFileDrawsNothingAndIsNamedOnce) {
    const fs::path dir = scratch("pofito-empty-picture");
    for (const char* name : {"bos.svg", "bos.png"}) {
        SCOPED_TRACE(name);
        const std::string file = (dir / name).string();
        std::ofstream(file).close();
        Object* o = World::create(std::string("resim-") + name);
        o->add<SpriteRenderer>(Sprite{file}).size = {1, 1};
        std::string err = captureStderr([&] {
            App::get().frame();
            App::get().frame();
        });
        EXPECT_EQ(pixel(160, 90), 0x000000u) << "nothing is drawn where the picture stands";
        const size_t first = err.find(file);
        ASSERT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(file, first + 1), std::string::npos) << "named once: " << err;
        o->remove();
        App::get().frame();
    }
    fs::remove_all(dir);
}

// The header says which order the colour channels are in; changed, the same pixels would be
// drawn with red and blue swapped, so such an entry is refused like a damaged one.
TEST(PictureCacheHeader, AnEntryWhoseHeaderWasChangedIsRefusedAndRemoved) {
    PictureCache cache(scratch("pofito-cache-header").string());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 20, 10, 255));   // red
    struct Change {
        const char* what;
        std::streamoff at;
        uint32_t value;
    } changes[] = {
        {"channel order", 24, SDL_PIXELFORMAT_ARGB8888},   // the header's pixel format
        {"version", 4, 1},                                 // an entry of the older kind
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(cache.store(5, s));
        const std::string path = cache.entryPath(5, 16, 8);
        {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(c.at);
            f.write(reinterpret_cast<const char*>(&c.value), sizeof c.value);
        }
        SDL_Surface* back = cache.load(5, 16, 8);
        EXPECT_EQ(back, nullptr);
        if (back) SDL_FreeSurface(back);
        EXPECT_FALSE(fs::exists(path));
    }
    // Untouched, the same entry comes back red.
    ASSERT_TRUE(cache.store(5, s));
    SDL_Surface* back = cache.load(5, 16, 8);
    ASSERT_NE(back, nullptr);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<uint32_t*>(back->pixels)[0], back->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 250);
    EXPECT_EQ(b, 10);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
    fs::remove_all(cache.folder());
}
