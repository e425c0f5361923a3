// Pictures: an SVG's size read from its text, the disk cache of rasterised pictures, pictures
// left off the screen, and pictures given back when nothing draws them any more.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/platform/Asset.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/SvgSize.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What the rasteriser itself makes of the file when asked for its natural size.
std::optional<Vec2> rasterisedSize(const std::string& text) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* s = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!s) return std::nullopt;
    Vec2 v{float(s->w), float(s->h)};
    SDL_FreeSurface(s);
    return v;
}

fs::path freshFolder(const char* name) {
    fs::path d = fs::temp_directory_path() / name;
    fs::remove_all(d);
    return d;
}

SDL_Surface* pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * (s->pitch / 4) + x] = x < w / 2 ? 0xff2040c0u : uint32_t(x * 7919 + y * 31);
    return s;
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch, static_cast<uint8_t*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}

}  // namespace

// Every picture of the game: the size read from the text is the size the rasteriser gives.
TEST(SvgSize, EveryContentPictureReadsAsTheRasteriserSizesIt) {
    auto files = asset::list("art", ".svg");
    ASSERT_GT(files.size(), 50u);
    for (const auto& f : files) {
        auto text = asset::readAll(f);
        ASSERT_TRUE(text) << f;
        auto read = svgNaturalSize(*text);
        auto raster = rasterisedSize(*text);
        ASSERT_TRUE(raster) << f;
        ASSERT_TRUE(read) << f;
        EXPECT_EQ(read->x, raster->x) << f;
        EXPECT_EQ(read->y, raster->y) << f;
    }
}

struct SvgCase { const char* name; const char* text; bool known; };

class SvgSizeCases : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeCases, AgreesWithTheRasteriserOrDeclines) {
    const SvgCase& c = GetParam();
    std::string text = c.text;
    auto read = svgNaturalSize(text);
    ASSERT_EQ(read.has_value(), c.known);
    if (!c.known) return;
    auto raster = rasterisedSize(text);
    ASSERT_TRUE(raster);
    EXPECT_EQ(read->x, raster->x);
    EXPECT_EQ(read->y, raster->y);
}


INSTANTIATE_TEST_SUITE_P(
    Roots, SvgSizeCases,
    ::testing::Values(
        SvgCase{"plain", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'><rect width='5' height='5'/></svg>", true},
        SvgCase{"fraction_rounds_up", "<svg width=\"254.08\" height=\"208\" viewBox=\"0 0 10 10\"><rect width='5' height='5'/></svg>", true},
        SvgCase{"viewbox_only", "<svg viewBox='0 0 300 150'><rect width='5' height='5'/></svg>", true},
        SvgCase{"viewbox_commas", "<svg viewBox='-5,-5,120,80'><rect width='5' height='5'/></svg>", true},
        SvgCase{"width_only", "<svg width='100' viewBox='0 0 50 70'><rect width='5' height='5'/></svg>", true},
        SvgCase{"px_and_mm", "<svg width='120px' height='10mm'><rect width='5' height='5'/></svg>", true},
        SvgCase{"prolog_and_comment", "<?xml version='1.0'?><!-- <svg width='1' height='1'> --><svg width='33' height='44'><rect width='5' height='5'/></svg>", true},
        SvgCase{"spaces_round_equals", "<svg\n  width = \"90\"\n  height = '30'><rect width='5' height='5'/></svg>", true},
        SvgCase{"percent", "<svg width='100%' height='100%'><rect width='5' height='5'/></svg>", false},
        SvgCase{"no_size", "<svg><rect width='5' height='5'/></svg>", false},
        SvgCase{"not_svg", "PNG....", false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the disk cache ---

TEST(PictureCache, GivesBackExactlyWhatWasStored) {
    PictureCache cache(freshFolder("pofito-cache-roundtrip").string());
    SDL_Surface* s = pattern(37, 23);
    ASSERT_TRUE(cache.store(42, s));
    SDL_Surface* back = cache.load(42, 37, 23);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->format->format, s->format->format);
    EXPECT_TRUE(samePixels(s, back));
    EXPECT_EQ(cache.load(43, 37, 23), nullptr);   // other content
    EXPECT_EQ(cache.load(42, 36, 23), nullptr);   // other size
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
}

// A torn write (cut short), a flipped byte, a stale header: never shown, removed, written anew.
TEST(PictureCache, ATornOrDamagedEntryIsIgnoredAndRemoved) {
    PictureCache cache(freshFolder("pofito-cache-torn").string());
    SDL_Surface* s = pattern(40, 20);
    for (int damage = 0; damage < 3; ++damage) {
        ASSERT_TRUE(cache.store(7, s));
        std::string path = cache.entryPath(7, 40, 20);
        auto size = fs::file_size(path);
        if (damage == 0) {
            fs::resize_file(path, size - 5);
        } else {
            std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(damage == 1 ? std::streamoff(size - 3) : std::streamoff(8));   // a pixel, or the content key
            f.put('\x5a');
        }
        EXPECT_EQ(cache.load(7, 40, 20), nullptr) << damage;
        EXPECT_FALSE(fs::exists(path)) << damage;
    }
    SDL_FreeSurface(s);
}

TEST(PictureCache, AFolderThatCannotBeWrittenOnlyMeansNoCache) {
    fs::path file = freshFolder("pofito-cache-blocked");
    std::ofstream(file.string()) << "a file where the folder should be";
    PictureCache cache((file / "resimler").string());
    SDL_Surface* s = pattern(8, 8);
    EXPECT_FALSE(cache.store(1, s));
    EXPECT_EQ(cache.load(1, 8, 8), nullptr);
    SDL_FreeSurface(s);
    fs::remove(file);
}

// --- in the renderer ---

TEST_F(RenderTest, ASecondRunTakesItsPicturesFromTheDiskCache) {
    fs::path dir = freshFolder("pofito-cache-runs");
    auto run = [&](uint64_t& rasters, uint64_t& hits, unsigned& centre) {
        App::get().shutdown();
        engine::SceneManager::registerBuilder("RenderTestSahne", [](engine::Scene&) {});
        AppConfig cfg;
        cfg.headless = true;
        cfg.width = 320;
        cfg.height = 180;
        cfg.entryScene = "RenderTestSahne";
        cfg.cacheDir = dir.string();
        ASSERT_TRUE(App::get().init(cfg));
        RenderSystem::get()->setLazyHeadless(false);
        Object* cam = World::create("MainCamera");
        camera = &cam->add<Camera>();
        World::create("gezegen")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1.2f, 1.2f};
        App::get().frame();
        auto* impl = RenderSystem::get()->renderer().impl();
        rasters = impl->rasterisations;
        hits = impl->cacheHits;
        centre = pixel(160, 90);
    };
    uint64_t r1 = 0, h1 = 0, r2 = 0, h2 = 0;
    unsigned c1 = 0, c2 = 0;
    run(r1, h1, c1);
    run(r2, h2, c2);
    EXPECT_EQ(h1, 0u);
    EXPECT_GE(r1, 1u);
    EXPECT_EQ(h2, r2);        // everything came from the cache
    EXPECT_EQ(c1, c2);        // and looks the same
    EXPECT_NE(c1, 0u);
}

TEST_F(RenderTest, APictureOffTheScreenIsNotRasterisedForTheFirstFrame) {
    World::create("gorunen")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1, 1};
    Object* uzak = World::create("uzakta");
    uzak->localPosition = {40, 0, 0};   // far right of a 3.2-unit-wide view
    uzak->add<SpriteRenderer>(Sprite{"art/planets/jupiter.svg"}).size = {1, 1};
    App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    EXPECT_EQ(impl->rasterisations, 1u);
    EXPECT_GE(impl->culled, 1u);
    // once the first frames are out, it is made ready before it scrolls in
    for (int i = 0; i < 4; ++i) App::get().frame();
    EXPECT_EQ(impl->rasterisations, 2u);
    uint64_t before = impl->rasterisations;
    uzak->localPosition = {0.5f, 0, 0};
    App::get().frame();
    EXPECT_EQ(impl->rasterisations, before);
}

TEST_F(RenderTest, PicturesNobodyDrawsAnyMoreAreGivenBack) {
    Object* o = World::create("gezegen");
    o->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1, 1};
    App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    auto countTextures = [&] {
        int n = 0;
        for (auto& [_, e] : impl->pictures) n += int(e.sizes.size());
        return n;
    };
    EXPECT_EQ(countTextures(), 1);
    o->remove();
    for (uint64_t i = 0; i < impl->keepFrames + 40; ++i) App::get().frame();
    EXPECT_EQ(countTextures(), 0);
}

// A scene that goes gives its pictures back within a few frames, not after keepFrames; the
// pictures of the scenes still loaded stay, also those that lie off the screen.
TEST_F(RenderTest, AGoneScenesPicturesAreGivenBackAtOnce) {
    SceneManager::registerBuilder("RenderTestGiden", [](Scene&) {
        World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1, 1};
    });
    SceneManager::registerBuilder("RenderTestKalan", [](Scene&) {
        World::create("jupiter")->add<SpriteRenderer>(Sprite{"art/planets/jupiter.svg"}).size = {1, 1};
        Object* uzak = World::create("uzakta");
        uzak->localPosition = {40, 0, 0};
        uzak->add<SpriteRenderer>(Sprite{"art/planets/venus.svg"}).size = {1, 1};
    });
    Scene* giden = scenes().loadNow("RenderTestGiden", false);
    scenes().loadNow("RenderTestKalan", false);
    for (int i = 0; i < 8; ++i) App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    auto textures = [&](const char* path) {
        auto it = impl->pictures.find(path);
        return it == impl->pictures.end() ? 0 : int(it->second.sizes.size());
    };
    ASSERT_EQ(textures("art/planets/mars.svg"), 1);
    ASSERT_EQ(textures("art/planets/venus.svg"), 1);   // made ready off the screen
    scenes().unload(giden);
    for (int i = 0; i < 6; ++i) App::get().frame();
    EXPECT_EQ(textures("art/planets/mars.svg"), 0);
    EXPECT_EQ(textures("art/planets/jupiter.svg"), 1);
    EXPECT_EQ(textures("art/planets/venus.svg"), 1);
}

// A picture of one colour all over (the dimmer) is drawn as a fill: the same pixels as the
// picture would give, at any size and tint, from the one raster it was first made at.
TEST_F(RenderTest, AOneColourPictureIsAFillAtAnySize) {
    Object* o = World::create("perde");
    auto& perde = o->add<SpriteRenderer>(Sprite{"art/ui/perde.svg"});
    perde.size = {1, 1};
    App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    ASSERT_EQ(impl->rasterisations, 1u);
    // #0B0A2A at 70 % over the black background
    auto expected = [](float alpha) {
        auto ch = [&](int v) { return unsigned(std::lround(v * 0.7f * alpha)); };
        return (ch(0x0B) << 16) | (ch(0x0A) << 8) | ch(0x2A);
    };
    auto near = [](unsigned a, unsigned b) {
        for (int sh : {0, 8, 16})
            if (std::abs(int((a >> sh) & 0xff) - int((b >> sh) & 0xff)) > 2) return false;
        return true;
    };
    EXPECT_PRED2(near, pixelAt({0, 0}), expected(1.f));
    perde.size = {3, 1.5f};   // wider than the view, not square
    perde.color = {1, 1, 1, 0.5f};
    for (int i = 0; i < 12; ++i) App::get().frame();
    EXPECT_PRED2(near, pixelAt({1.4f, 0.5f}), expected(0.5f));
    EXPECT_EQ(impl->rasterisations, 1u);
}

// A picture first drawn at a pixel or two (a button that grows from nothing) is one colour at that
// size: grown, it is still its picture, not a fill.
TEST_F(RenderTest, APictureFirstDrawnTinyIsNotTakenForOneColour) {
    auto& mars = World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"});
    mars.size = {0.004f, 0.004f};
    App::get().frame();
    mars.size = {1.5f, 1.5f};
    for (int i = 0; i < 12; ++i) App::get().frame();
    std::set<unsigned> colours;
    for (float x : {-0.5f, -0.25f, 0.f, 0.25f, 0.5f})
        for (float y : {-0.4f, 0.f, 0.4f}) colours.insert(pixelAt({x, y}));
    EXPECT_GE(colours.size(), 3u);
}

// Rasterised with a scene's other new pictures, a picture gets a texture at every size, also
// where the rasteriser rounds its size a pixel away from the one asked for (the narration box
// once vanished for good at one window size).
TEST_F(RenderTest, APictureMadeWithTheOthersIsDrawnAtEverySize) {
    const std::string path = "art/ui/yazi_kutusu.svg";
    auto* impl = RenderSystem::get()->renderer().impl();
    ASSERT_NE(impl->entry(path), nullptr);
    int missing = 0;
    for (int w = 840; w < 900; ++w) {
        const int h = int(std::lround(w * 260.0 / 1200.0)) + (w % 3 == 0 ? 1 : 0);
        impl->needs.push_back({path, w * 65536 + h, w, h});
        impl->rasteriseNeeds();
        auto& sizes = impl->pictures[path].sizes;
        ASSERT_TRUE(sizes.count(w * 65536 + h)) << w << "x" << h;
        if (!sizes[w * 65536 + h].texture) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

// A picture whose size on screen rounds to a pixel either side from frame to frame (it scrolls,
// or the camera follows) keeps the raster it has instead of being made again or scaled.
TEST_F(RenderTest, APictureAPixelOffItsSizeKeepsItsRaster) {
    auto& mars = World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"});
    mars.size = {1, 1};
    App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    ASSERT_EQ(impl->rasterisations, 1u);
    const float pixel = 1.f / (camera->worldToScreen({1, 0}).x - camera->worldToScreen({0, 0}).x);
    for (int i = 0; i < 30; ++i) {
        mars.size = {1 + (i % 2) * pixel, 1 + (i % 3 == 0) * pixel};
        App::get().frame();
    }
    EXPECT_EQ(impl->rasterisations, 1u);
    EXPECT_EQ(impl->pictures["art/planets/mars.svg"].sizes.size(), 1u);
}

// A picture drawn squashed against its own shape (the menu's moon ground) is rasterised squashed,
// at exactly the size it is drawn, so it is copied pixel for pixel instead of scaled each frame.
TEST_F(RenderTest, APictureDrawnSquashedIsRasterisedSquashed) {
    auto& mars = World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"});
    mars.size = {2.4f, 1.2f};   // twice as wide as high, of a round picture
    for (int i = 0; i < 3; ++i) App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    auto& sizes = impl->pictures["art/planets/mars.svg"].sizes;
    ASSERT_EQ(sizes.size(), 1u);
    int w = 0, h = 0;
    SDL_QueryTexture(sizes.begin()->second.texture, nullptr, nullptr, &w, &h);
    const Vec2 drawn = camera->worldToScreen({1.2f, 0.6f}) - camera->worldToScreen({-1.2f, -0.6f});
    EXPECT_NEAR(w, std::fabs(drawn.x), 1.01);
    EXPECT_NEAR(h, std::fabs(drawn.y), 1.01);
    EXPECT_NEAR(float(w) / float(h), 2.f, 0.1f);
    // and it is the planet, squashed: its colour near both ends of the long axis, the
    // background beyond the short one
    const unsigned space = pixelAt({0, 0.9f});
    EXPECT_NE(pixelAt({1.1f, 0}), space);
    EXPECT_NE(pixelAt({-1.1f, 0}), space);
    EXPECT_NE(pixelAt({0, 0.5f}), space);
    EXPECT_EQ(pixelAt({0, 0.75f}), space);
}

// --- strips: a big picture rasterised in parts on several cores ---

TEST(SvgStrip, StripsPutTogetherAreTheWholePicture) {
    for (const char* f : {"art/backgrounds/uzay.svg", "art/backgrounds/yildiz_katmani_1.svg", "art/backgrounds/zemin_ay.svg",
                          "art/planets/saturn.svg"}) {
        auto text = asset::readAll(f);
        ASSERT_TRUE(text) << f;
        Vec2 n = *svgNaturalSize(*text);
        int w = int(std::ceil(n.x * 0.7f)), h = int(std::ceil(n.y * 0.7f));
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
        SDL_Surface* whole = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(whole->w, w);
        ASSERT_EQ(whole->h, h);
        int worst = 0;
        const int cuts[] = {0, h / 3, h / 3 + 1, (2 * h) / 3, h};
        for (int k = 0; k + 1 < 5; ++k) {
            auto strip = svgStrip(*text, w, h, cuts[k], cuts[k + 1]);
            ASSERT_TRUE(strip) << f;
            SDL_RWops* srw = SDL_RWFromConstMem(strip->data(), int(strip->size()));
            SDL_Surface* part = IMG_LoadSizedSVG_RW(srw, w, cuts[k + 1] - cuts[k]);
            SDL_RWclose(srw);
            ASSERT_NE(part, nullptr);
            ASSERT_EQ(part->w, w);
            ASSERT_EQ(part->h, cuts[k + 1] - cuts[k]);
            for (int y = 0; y < part->h; ++y)
                for (int x = 0; x < w; ++x) {
                    auto* a = static_cast<uint8_t*>(part->pixels) + y * part->pitch + x * 4;
                    auto* b = static_cast<uint8_t*>(whole->pixels) + (cuts[k] + y) * whole->pitch + x * 4;
                    // as drawn: colour weighted by coverage (a transparent pixel has no colour)
                    worst = std::max(worst, std::abs(int(a[3]) - int(b[3])));
                    for (int c = 0; c < 3; ++c)
                        worst = std::max(worst, std::abs(int(a[c]) * a[3] - int(b[c]) * b[3]) / 255);
                }
            SDL_FreeSurface(part);
        }
        EXPECT_LE(worst, 8) << f;   // antialiasing of an edge on a cut may differ a little
        SDL_FreeSurface(whole);
    }
}

TEST(SvgStrip, PicturesThatDependOnTheirViewportAreNotCut) {
    EXPECT_FALSE(svgStrip("<svg width='100' height='100'><rect width='100%' height='50%'/></svg>", 100, 100, 0, 50));
    EXPECT_FALSE(svgStrip("<svg width='100' height='100'><linearGradient gradientUnits='userSpaceOnUse'/></svg>", 100, 100, 0, 50));
    EXPECT_FALSE(svgStrip("<svg width='100' height='50' viewBox='0 0 10 10'></svg>", 100, 50, 0, 25));   // letterboxed
    EXPECT_FALSE(svgStrip("<svg width='100' height='100' preserveAspectRatio='none'></svg>", 100, 100, 0, 50));
    EXPECT_TRUE(svgStrip("<svg width='100' height='100'><linearGradient x2='100%'/><rect width='5' height='5'/></svg>", 100, 100, 0, 50));
}
