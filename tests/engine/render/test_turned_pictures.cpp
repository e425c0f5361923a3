// Turned pictures are drawn from a turned raster of the angle they are drawn at: it looks like
// the picture turned by SDL's own turning copy, a turn that holds is made once,
// a picture that keeps turning is drawn from a few textures used over and over, and the
// copies go with the picture.
#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/RendererImpl.h"

using namespace engine;

namespace {
// Pixels of one picture that no pixel of the other within a pixel of it comes near (each
// channel within 64), both ways round: a turn sampled a hair elsewhere moves an edge by a
// pixel, a wrong turn, a missing or a garbled picture moves many.
int farPixels(const Picture& a, const Picture& b) {
    auto oneWay = [](const Picture& p, const Picture& q) {
        int far = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const uint8_t* c = &p.pixels[(size_t(y) * p.width + x) * 3];
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const int qx = x + dx, qy = y + dy;
                        if (qx < 0 || qy < 0 || qx >= q.width || qy >= q.height) continue;
                        const uint8_t* d = &q.pixels[(size_t(qy) * q.width + qx) * 3];
                        near = std::abs(c[0] - d[0]) <= 64 && std::abs(c[1] - d[1]) <= 64 && std::abs(c[2] - d[2]) <= 64;
                    }
                far += !near;
            }
        return far;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

// The object's picture turned by SDL's own turning copy (a whole picture on a turned quad is
// handed to it), corner for corner where its sprite would be: another drawing of the same turn.
class TurnedBySdl : public Comp<TurnedBySdl, Graphic> {
public:
    Sprite picture;
    Vec2 size;
    void draw(Renderer& r) override {
        Affine m = object().worldMatrix();
        const float hx = size.x * 0.5f, hy = size.y * 0.5f;
        Vec2 c[4] = {r.worldToScreen(m.apply({-hx, hy})), r.worldToScreen(m.apply({hx, hy})),
                     r.worldToScreen(m.apply({hx, -hy})), r.worldToScreen(m.apply({-hx, -hy}))};
        SpriteTexture t = r.texture(picture, {(c[1] - c[0]).length(), (c[3] - c[0]).length()});
        if (!t) return;
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{c[i].x, c[i].y}, {255, 255, 255, 255}, {uv[i][0], uv[i][1]}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        r.drawGeometry(t.texture, v, 4, idx, 6);
    }
};
}  // namespace

class TurnedPictures : public RenderTest {
protected:
    Renderer::Impl* impl() { return RenderSystem::get()->renderer().impl(); }
    Object* planet(float degrees, Vec2 scale, const char* path = "art/planets/mars.svg", Vec2 size = {4.f, 4.f}) {
        Object* o = World::create("gezegen");
        o->localRotation = degrees;
        o->localScale = {scale.x, scale.y, 1};
        o->add<SpriteRenderer>(Sprite{path}).size = size;
        auto& direct = o->add<TurnedBySdl>();
        direct.picture = Sprite{path};
        direct.size = size;
        direct.setEnabled(false);
        return o;
    }
    // The sprite as drawn, then the same turn by SDL.
    int farFromSdlsTurn(Object* o) {
        Picture copied = screen();
        o->get<SpriteRenderer>()->setEnabled(false);
        o->get<TurnedBySdl>()->setEnabled(true);
        App::get().frame();
        Picture direct = screen();
        o->get<TurnedBySdl>()->setEnabled(false);
        o->get<SpriteRenderer>()->setEnabled(true);
        return farPixels(direct, copied);
    }
    size_t texturesHeld() {
        size_t n = impl()->turnSpare.size();
        for (auto& [_, t] : impl()->turned) n += t.texture != nullptr;
        return n;
    }
    Picture screen() { return captureScreen({0, 0, 320, 180}); }
};

TEST_F(TurnedPictures, ATurnLooksLikeSdlsTurnOfItAndIsMadeOnceWhileItHolds) {
    struct Case { float degrees; Vec2 scale; };
    for (Case c : {Case{30.f, {1, 1}}, Case{-71.5f, {1, 1}}, Case{140.f, {-1, 1}}, Case{200.f, {1, -0.6f}}}) {
        SCOPED_TRACE(c.degrees);
        Object* o = planet(c.degrees, c.scale);
        size_t before = impl()->turnedMade;
        for (int i = 0; i < 20; ++i) App::get().frame();
        // made for each raster the picture had (the first one is replaced by one of the exact
        // size once it has been drawn at that size a few frames), then only copied
        size_t made = impl()->turnedMade;
        EXPECT_GE(made, before + 1);
        EXPECT_LE(made, before + 2);
        for (int i = 0; i < 20; ++i) App::get().frame();
        EXPECT_EQ(impl()->turnedMade, made);
        // The same picture: edges may move by a pixel (the copy lands on a whole pixel, the
        // turn on a step under a quarter pixel at the rim, the samples fall a hair elsewhere)
        EXPECT_LT(farFromSdlsTurn(o), 30);
        // and the planet is there at all: its middle is Mars's red, not the black background
        unsigned mid = pixel(160, 90);
        EXPECT_GT((mid >> 16) & 0xff, 150u);
        o->remove();
        App::get().frame();
    }
}

TEST_F(TurnedPictures, OnlyThePartOfAPictureThatShowsIsTurned) {
    // the narrator's eyes, drawn on the figure's whole 240 x 280 grid: a small part of it
    Object* o = planet(25.f, {1, 1}, "art/pofito/goz_acik.svg", {6.f * 240.f / 280.f, 6.f});
    for (int i = 0; i < 12; ++i) App::get().frame();
    const Renderer::Impl::Turned* made = nullptr;
    for (auto& [_, t] : impl()->turned)
        if (t.texture && t.lastUsed + 1 == impl()->frame) made = &t;
    ASSERT_NE(made, nullptr);
    // the whole quad, 92 x 108 pixels turned by 25 degrees, covers a box of 129 x 137
    EXPECT_LT(made->w * made->h, 129 * 137 / 3);
    // where SDL turns the whole picture, the eyes are too
    EXPECT_LT(farFromSdlsTurn(o), 30);
}

TEST_F(TurnedPictures, APictureThatKeepsTurningIsDrawnFromAFewTexturesUsedAgain) {
    Object* o = planet(0.5f, {1, 1});
    for (int i = 0; i < 10; ++i) App::get().frame();   // its raster's size settled
    const size_t before = impl()->turnedMade;
    size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        o->localRotation += 1.f;
        App::get().frame();
        most = std::max(most, texturesHeld());
    }
    // a turned copy for every angle it passed, out of a handful of textures
    EXPECT_GE(impl()->turnedMade - before, 120u);
    EXPECT_LE(most, 4u);
    // still the picture where it turned to
    EXPECT_LT(farFromSdlsTurn(o), 30);
    // once it stops, its copy is made once and then only drawn
    for (int i = 0; i < 3; ++i) App::get().frame();
    const size_t held = impl()->turnedMade;
    for (int i = 0; i < 30; ++i) App::get().frame();
    EXPECT_EQ(impl()->turnedMade, held);
}

TEST_F(TurnedPictures, TurnedCopiesGoWithTheirPictures) {
    Object* o = planet(45.f, {1, 1});
    for (int i = 0; i < 20; ++i) {
        o->localRotation += 2.f;   // spares, too
        App::get().frame();
    }
    ASSERT_GE(impl()->turnedMade, 1u);
    EXPECT_FALSE(impl()->turned.empty());
    EXPECT_FALSE(impl()->turnSources.empty());
    o->remove();
    for (uint64_t i = 0; i < impl()->keepFrames + 40; ++i) App::get().frame();
    EXPECT_TRUE(impl()->turned.empty());
    EXPECT_TRUE(impl()->turnSpare.empty());
    EXPECT_TRUE(impl()->turnSources.empty());
    for (auto& [_, e] : impl()->pictures) EXPECT_TRUE(e.sizes.empty());
}
