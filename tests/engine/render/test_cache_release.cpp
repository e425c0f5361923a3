// What the renderer's caches give back: a gone scene's sizes of a picture, texts and fonts go
// with it (also when a scene still loaded shows the same picture off the screen), and typed text
// does not pile up a texture per letter.
#include "RenderFixture.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

Renderer::Impl* impl() { return RenderSystem::get()->renderer().impl(); }

int sizesOf(const char* path) {
    auto it = impl()->pictures.find(path);
    return it == impl()->pictures.end() ? 0 : int(it->second.sizes.size());
}

void frames(int n) {
    for (int i = 0; i < n; ++i) App::get().frame();
}

}  // namespace

// The menu's scrolling sky has tiles off the screen; the sizes the games drew the sky at stayed
// for as long as the menu was shown.
TEST_F(RenderTest, AnOffScreenSpriteKeepsOnlyItsOwnSizeOfAPicture) {
    SceneManager::registerBuilder("CacheTestGiden", [](Scene&) {
        World::create("buyukMars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1.5f, 1.5f};
    });
    SceneManager::registerBuilder("CacheTestKalan", [](Scene&) {
        World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {0.5f, 0.5f};
        Object* uzak = World::create("uzaktakiMars");
        uzak->localPosition = {40, 0, 0};
        uzak->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {0.5f, 0.5f};
    });
    Scene* giden = scenes().loadNow("CacheTestGiden", false);
    scenes().loadNow("CacheTestKalan", false);
    frames(12);
    ASSERT_GE(sizesOf("art/planets/mars.svg"), 2);
    scenes().unload(giden);
    frames(30);
    EXPECT_EQ(sizesOf("art/planets/mars.svg"), 1);
    // and the one that stays is the one the remaining sprites draw: nothing is made again
    uint64_t before = impl()->rasterisations;
    frames(5);
    EXPECT_EQ(impl()->rasterisations, before);
}

TEST_F(RenderTest, AGoneScenesTextsAndFontsGoWithIt) {
    SceneManager::registerBuilder("CacheTestYazili", [](Scene&) {
        World::create("baslik")->add<TextLabel>("Satürn halkalı bir gezegendir", 0.3f);
        World::create("alt")->add<TextLabel>("Uranüs", 0.2f).outlineWidth = 0.02f;
    });
    SceneManager::registerBuilder("CacheTestKalanYazi", [](Scene&) {
        Object* o = World::create("kalan");
        o->localPosition = {0, -0.6f, 0};
        o->add<TextLabel>("Ay", 0.25f);
    });
    Scene* giden = scenes().loadNow("CacheTestYazili", false);
    scenes().loadNow("CacheTestKalanYazi", false);
    frames(3);
    ASSERT_EQ(impl()->texts.size(), 4u);   // two texts, one with its outline, and the one that stays
    ASSERT_GE(impl()->fonts.size(), 3u);   // a size for each and one outlined
    scenes().unload(giden);
    frames(30);   // well before texts (90 frames) and fonts (600) would go unused
    EXPECT_EQ(impl()->texts.size(), 1u);
    EXPECT_EQ(impl()->fonts.size(), 0u);   // the text that stays is drawn from its texture
    // what stays is still drawn from its texture
    uint64_t textsBefore = impl()->texts.size();
    frames(2);
    EXPECT_EQ(impl()->texts.size(), textsBefore);
    EXPECT_NE(captureScreen({0, 0, 320, 180}).pixels, std::vector<uint8_t>(320 * 180 * 3, 0));
}

// A narration typed a letter at a time makes a texture for every length shown; the ones already
// passed go once they hold more than the cap, while the text on screen is still drawn.
TEST_F(RenderTest, TypedTextKeepsItsTexturesUnderTheCap) {
    Object* o = World::create("anlatim");
    o->localPosition = {0, 0, 0};
    auto& t = o->add<TextLabel>("", 0.4f);
    t.outlineWidth = 0.03f;
    const std::string metin = "Güneş bir yıldızdır ve çok sıcaktır; Dünya onun çevresinde döner.";
    impl()->textBytesCap = 64 * 1024;
    for (size_t n = 1; n <= metin.size(); ++n) {
        if ((static_cast<unsigned char>(metin[n - 1]) & 0xC0) == 0x80 && n < metin.size()) continue;   // whole letters
        t.text = metin.substr(0, n);
        App::get().frame();
        size_t bytes = 0;
        for (auto& [_, x] : impl()->texts) bytes += size_t(x.w) * x.h * 4;
        // what the last two frames drew may stay above the cap: two lengths with their outlines
        size_t lastTwo = 0;
        for (auto& [_, x] : impl()->texts)
            if (x.lastUsed + 1 >= impl()->frame) lastTwo += size_t(x.w) * x.h * 4;
        EXPECT_LE(bytes, std::max<size_t>(64 * 1024, lastTwo)) << "after " << n << " bytes typed";
    }
    // the whole text is on the screen
    EXPECT_NE(captureScreen({0, 0, 320, 180}).pixels, std::vector<uint8_t>(320 * 180 * 3, 0));
}

// The next scene's first frames draw a picture from a size the gone scene made (until its own
// size settles); that size goes too, once they are over.
TEST_F(RenderTest, ASizeTheNextScenesFirstFramesBorrowedGoesAfterThem) {
    static SpriteRenderer* buyuyen = nullptr;
    SceneManager::registerBuilder("CacheTestBuyuyen", [](Scene&) {
        buyuyen = &World::create("buyuyenMars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"});
        buyuyen->size = {6.f, 6.f};
    });
    SceneManager::registerBuilder("CacheTestSonraki", [](Scene&) {
        World::create("mars")->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {6.35f, 6.35f};
    });
    Scene* giden = scenes().loadNow("CacheTestBuyuyen", false);
    frames(2);
    for (int i = 0; i < 6; ++i) {   // growing: drawn from its sizes in steps
        buyuyen->size = {6.f + 0.1f * float(i), 6.f + 0.1f * float(i)};
        frames(1);
    }
    ASSERT_GE(sizesOf("art/planets/mars.svg"), 2);   // its first size and a step it grew through
    scenes().loadNow("CacheTestSonraki", false);
    scenes().unload(giden);
    frames(40);   // well before pictures unused for keepFrames would go
    auto& sizes = impl()->pictures["art/planets/mars.svg"].sizes;
    ASSERT_EQ(sizes.size(), 1u);   // the next scene's own size, which it draws
    EXPECT_GE(sizes.begin()->second.lastUsed + 1, impl()->frame);
}
