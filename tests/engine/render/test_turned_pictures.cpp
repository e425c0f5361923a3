// Turned pictures are drawn from a turned raster made once for the angle they are drawn at:
// it looks like the picture drawn turned directly, is made only for a turn that holds, and goes
// with the picture.
#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/RendererImpl.h"

using namespace engine;

namespace {
struct Difference { int pixels = 0, far = 0; };
Difference compare(const Picture& a, const Picture& b) {
    Difference d;
    for (size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
        int m = 0;
        for (int k = 0; k < 3; ++k) m = std::max(m, std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k])));
        if (m > 0) ++d.pixels;
        if (m > 64) ++d.far;
    }
    return d;
}
}  // namespace

class TurnedPictures : public RenderTest {
protected:
    Renderer::Impl* impl() { return RenderSystem::get()->renderer().impl(); }
    Object* planet(float degrees, Vec2 scale) {
        Object* o = World::create("gezegen");
        o->localRotation = degrees;
        o->localScale = {scale.x, scale.y, 1};
        o->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {1.2f, 1.2f};
        return o;
    }
    Picture screen() { return captureScreen({0, 0, 320, 180}); }
};

TEST_F(TurnedPictures, ATurnThatHoldsIsMadeOnceAndLooksLikeTheDirectDrawing) {
    struct Case { float degrees; Vec2 scale; };
    for (Case c : {Case{30.f, {1, 1}}, Case{-71.5f, {1, 1}}, Case{140.f, {-1, 1}}, Case{200.f, {1, -0.6f}}}) {
        SCOPED_TRACE(c.degrees);
        Object* o = planet(c.degrees, c.scale);
        App::get().frame();
        Picture direct = screen();   // first sight: drawn through the triangle filler
        size_t before = impl()->turnedMade;
        for (int i = 0; i < 20; ++i) App::get().frame();
        // made once for each raster the picture had (the first one is replaced by one of the
        // exact size once it has been drawn at that size a few frames), then only copied
        size_t made = impl()->turnedMade;
        EXPECT_GE(made, before + 1);
        EXPECT_LE(made, before + 2);
        for (int i = 0; i < 20; ++i) App::get().frame();
        EXPECT_EQ(impl()->turnedMade, made);
        Picture cached = screen();
        Difference d = compare(direct, cached);
        // The same picture: only edge pixels may differ a little (the copy lands on a whole
        // pixel, the turn on a step under a quarter pixel at the rim)
        EXPECT_LT(d.far, 60) << d.pixels;
        // and the planet is there at all: its middle is Mars's red, not the black background
        unsigned mid = pixel(160, 90);
        EXPECT_GT((mid >> 16) & 0xff, 150u);
        o->remove();
        App::get().frame();
    }
}

TEST_F(TurnedPictures, APictureThatKeepsTurningIsNotMadeEveryFrame) {
    Object* o = planet(0.5f, {1, 1});
    for (int i = 0; i < 60; ++i) {
        o->localRotation += 1.f;
        App::get().frame();
    }
    EXPECT_EQ(impl()->turnedMade, 0u);
    // once it stops, it is made for the angle it stopped at
    for (int i = 0; i < 20; ++i) App::get().frame();
    EXPECT_GE(impl()->turnedMade, 1u);
}

TEST_F(TurnedPictures, TurnedCopiesGoWithTheirPictures) {
    Object* o = planet(45.f, {1, 1});
    for (int i = 0; i < 20; ++i) App::get().frame();
    ASSERT_GE(impl()->turnedMade, 1u);
    EXPECT_FALSE(impl()->turned.empty());
    o->remove();
    for (uint64_t i = 0; i < impl()->keepFrames + 40; ++i) App::get().frame();
    EXPECT_TRUE(impl()->turned.empty());
    for (auto& [_, e] : impl()->pictures) EXPECT_TRUE(e.sizes.empty());
}
