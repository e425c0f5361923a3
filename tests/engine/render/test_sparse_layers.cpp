// A sparse picture (a layer of stars) is listed as copies of the cells of it that show
// anything: the screen shows exactly what one copy of the whole picture shows.
#include <cstring>

#include "RenderFixture.h"
#include "engine/render/RendererImpl.h"

using namespace engine;

namespace {
constexpr const char* kStars = "art/backgrounds/yildiz_katmani_1.svg";

// The sprite's raster copied whole in one copy, as a sprite was before: the reference.
class WholeCopy : public Comp<WholeCopy, Graphic> {
public:
    SpriteRenderer* of = nullptr;
    void draw(Renderer& r) override {
        SpriteTexture t = r.texture(of->picture, {float(r.width()), float(r.height())});
        if (!t) return;
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        SDL_Color k = Renderer::toSdl(of->color);
        SDL_SetTextureColorMod(t.texture, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(t.texture, k.a);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        r.copyToScreen(t.texture, {0, 0, w, h}, {0, 0, w, h});
    }
};
}  // namespace

class SparseLayers : public RenderTest {
protected:
    void SetUp() override { startApp(1280, 720); }
    Renderer::Impl* impl() { return RenderSystem::get()->renderer().impl(); }
    // The commands of the last listed frame that copy this texture.
    int copiesOf(SDL_Texture* t) {
        int n = 0;
        for (const DrawCommand& c : impl()->list.commands()) n += c.texture == t;
        return n;
    }
};

TEST_F(SparseLayers, AreCopiedByTheCellsThatShowAndLookTheSame) {
    camera->background = Color::rgb(0x1B1A55);
    Object* o = World::create("yildizlar");
    auto& s = o->add<SpriteRenderer>(Sprite{kStars});
    s.size = {camera->halfHeight * 2.f * 16.f / 9.f, camera->halfHeight * 2.f};   // the whole screen
    auto& whole = o->add<WholeCopy>();
    whole.of = &s;
    for (Color tint : {Color{1, 1, 1, 1}, Color{1, 0.8f, 0.6f, 0.5f}}) {
        SCOPED_TRACE(tint.a);
        s.color = tint;
        s.setEnabled(true);
        whole.setEnabled(false);
        for (int i = 0; i < 3; ++i) App::get().frame();
        SpriteTexture t = RenderSystem::get()->renderer().texture(s.picture, {1280, 720});
        ASSERT_TRUE(t);
        ShownCells shown;
        ASSERT_TRUE(textureShownCells(t.texture, shown));
        EXPECT_LT(shown.count * 4, shown.cols * shown.rows) << "a layer of stars is sparse";
        const int pieces = copiesOf(t.texture);
        Picture cells = captureScreen({0, 0, 1280, 720});

        s.setEnabled(false);
        whole.setEnabled(true);
        for (int i = 0; i < 2; ++i) App::get().frame();
        EXPECT_EQ(copiesOf(t.texture), 1);
        Picture one = captureScreen({0, 0, 1280, 720});

        EXPECT_GT(pieces, 20);   // its stars, a copy for each run of cells
        ASSERT_EQ(cells.pixels.size(), one.pixels.size());
        EXPECT_EQ(std::memcmp(cells.pixels.data(), one.pixels.data(), one.pixels.size()), 0);
        // and there are stars to see: not the background everywhere
        size_t lit = 0;
        for (size_t i = 0; i + 2 < one.pixels.size(); i += 3) lit += one.pixels[i + 1] > 0x1A + 0x30;
        EXPECT_GT(lit, 200u);
    }
}

TEST_F(SparseLayers, APictureMostlyCoveredIsCopiedWhole) {
    Object* o = World::create("gezegen");
    o->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {8.f, 8.f};
    for (int i = 0; i < 3; ++i) App::get().frame();
    SpriteTexture t = RenderSystem::get()->renderer().texture(Sprite{"art/planets/mars.svg"}, {576, 576});
    ASSERT_TRUE(t);
    ShownCells cells;
    EXPECT_FALSE(textureShownCells(t.texture, cells));
    EXPECT_EQ(copiesOf(t.texture), 1);
}
