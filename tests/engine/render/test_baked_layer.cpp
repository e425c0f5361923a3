// Round joins keep a hand-drawn line whole through its turns; the baked layer shows what was
// baked exactly as it was drawn, follows a changed view, and forgets what it is told to.
#include "RenderFixture.h"
#include "engine/core/App.h"
#include "engine/render/BakedLayer.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace {
LineRenderer& cizgi(const char* ad, std::vector<Vec3> noktalar, Color c, float en = 0.6f) {
    Object* o = World::create(ad);
    auto& l = o->add<LineRenderer>();
    l.roundJoins = true;
    l.setWidth(en);
    l.setColor(c);
    l.orderInLayer = 5;
    l.setPoints(std::move(noktalar));
    return l;
}
constexpr unsigned kKirmizi = 0xFF0000, kMavi = 0x0000FF, kSiyah = 0x000000;
}  // namespace

TEST_F(RenderTest, RoundJoinsKeepTheFullWidthThroughAHairpinTurn) {
    // Out to the right and straight back, slightly below: a mitred join would pinch or spike.
    cizgi("geri", {{-2, 0, 0}, {1.5f, 0, 0}, {-2, -0.05f, 0}}, {1, 0, 0, 1});
    App::get().frame();
    EXPECT_EQ(pixelAt({1.5f, 0.25f}), kKirmizi);    // the turn is round and full
    EXPECT_EQ(pixelAt({1.75f, 0}), kKirmizi);
    EXPECT_EQ(pixelAt({2.0f, 0}), kSiyah);          // and no spike beyond it
    EXPECT_EQ(pixelAt({-2.25f, 0}), kKirmizi);      // round ends
    auto& nokta = cizgi("nokta", {{0, 2, 0}}, {0, 0, 1, 1});   // a single point is a dot
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 2}), kMavi);
    EXPECT_EQ(pixelAt({0.2f, 2}), kMavi);
    // Appending extends the triangles instead of building them again.
    uint64_t yeniden = nokta.rebuildCount();
    for (int i = 1; i <= 5; ++i) {
        nokta.appendPoint({0.3f * float(i), 2, 0});
        App::get().frame();
    }
    EXPECT_EQ(nokta.rebuildCount(), yeniden);
    EXPECT_EQ(pixelAt({1.2f, 2}), kMavi);
}

TEST_F(RenderTest, ABakedLineLooksAsItDidAndCostsNoDrawingOfItsOwn) {
    Object* k = World::create("katman");
    auto& katman = k->add<BakedLayer>();
    katman.orderInLayer = 5;
    auto& a = cizgi("a", {{-3, 0, 0}, {3, 0, 0}}, {1, 0, 0, 1});
    auto& b = cizgi("b", {{0, -2, 0}, {0, 2, 0}}, {0, 0, 1, 1});
    App::get().frame();
    unsigned once[3] = {pixelAt({-1, 0}), pixelAt({0, 0}), pixelAt({0, 1})};
    katman.bake(a);
    katman.bake(b);
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.enabled());
    App::get().frame();
    EXPECT_EQ(pixelAt({-1, 0}), once[0]);
    EXPECT_EQ(pixelAt({0, 0}), once[1]);   // baked in their order: blue over red
    EXPECT_EQ(pixelAt({0, 1}), once[2]);
    EXPECT_EQ(once[1], kMavi);
    // A line still being drawn lies over the baked ones.
    cizgi("c", {{-1, 0, 0}, {1, 0, 0}}, {0, 1, 0, 1}, 0.3f);
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), 0x00FF00u);

    // A moved camera draws the baked lines in again where they now are.
    camera->object().localPosition = {1, 0, 0};
    App::get().frame();
    EXPECT_EQ(katman.rebakeCount(), 1u);
    EXPECT_EQ(pixelAt({-2.5f, 0}), kKirmizi);
    EXPECT_EQ(pixelAt({0, -1.5f}), kMavi);

    // Cleared: nothing shows; a removed piece is never drawn in again.
    katman.clear();
    App::get().frame();
    EXPECT_EQ(pixelAt({-2.5f, 0}), kSiyah);
    EXPECT_EQ(katman.bakedCount(), 0u);
    auto& d = cizgi("d", {{-3, 1, 0}, {3, 1, 0}}, {1, 0, 0, 1});
    katman.bake(d);
    App::get().frame();
    EXPECT_EQ(pixelAt({2, 1}), kKirmizi);
    d.object().remove();
    App::get().frame();
    camera->object().localPosition = {0, 0, 0};
    App::get().frame();
    EXPECT_EQ(pixelAt({2, 1}), kSiyah);
}
