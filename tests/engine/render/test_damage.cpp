// Redrawing only what changed: which rectangles two frames' lists damage, how they are merged,
// and the render system's frames (skipped when still, partial when a little moves) with the
// pixels they leave.
#include "engine/core/App.h"
#include "engine/render/Damage.h"
#include "RenderFixture.h"

using namespace engine;

namespace {

DrawnItem item(uint64_t id, SDL_Rect r, uint64_t hash = 1) {
    DrawnItem d;
    d.id = id;
    d.bounds = r;
    d.hash = hash;
    d.commandCount = 1;
    return d;
}

bool covers(const std::vector<SDL_Rect>& areas, const SDL_Rect& r) {
    for (const SDL_Rect& a : areas) {
        SDL_Rect in;
        if (SDL_IntersectRect(&a, &r, &in) && SDL_RectEquals(&in, &r)) return true;
    }
    return false;
}

}  // namespace

TEST(Damage, WhatChangedBetweenTwoListsIsWhereItWasAndWhereItIs) {
    const SDL_Rect a{10, 10, 20, 20}, b{100, 50, 30, 30}, moved{200, 120, 20, 20};
    const std::vector<SDL_Rect> none;
    struct Case {
        const char* what;
        std::vector<DrawnItem> before, now;
        std::vector<SDL_Rect> mustCover;
        bool nothing;
    } cases[] = {
        {"the same", {item(1, a), item(2, b)}, {item(1, a), item(2, b)}, {}, true},
        {"moved", {item(1, a), item(2, b)}, {item(1, moved), item(2, b)}, {a, moved}, false},
        {"same place, other content", {item(1, a), item(2, b)}, {item(1, a, 7), item(2, b)}, {a}, false},
        {"appeared", {item(1, a)}, {item(1, a), item(2, b)}, {b}, false},
        {"went", {item(1, a), item(2, b)}, {item(2, b)}, {a}, false},
        {"drawn in the other order", {item(1, a), item(2, b)}, {item(2, b), item(1, a)}, {a}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SDL_Rect> d = changedAreas({c.before, none}, {c.now, none});
        EXPECT_EQ(d.empty(), c.nothing);
        for (const SDL_Rect& r : c.mustCover) EXPECT_TRUE(covers(d, r)) << r.x << "," << r.y;
    }
    // What did not change is not damaged.
    std::vector<DrawnItem> was{item(1, a), item(2, b)}, is{item(1, moved), item(2, b)};
    std::vector<SDL_Rect> d = changedAreas({was, none}, {is, none});
    for (const SDL_Rect& r : d) EXPECT_FALSE(SDL_HasIntersection(&r, &b));
}

TEST(Damage, AnItemOfScatteredPiecesDamagesThePiecesNotTheBoxAroundThem) {
    // sparkles at two far corners, one of them fading: only the pieces are redrawn
    std::vector<SDL_Rect> pieces{{0, 0, 10, 10}, {600, 300, 10, 10}};
    DrawnItem was = item(1, {0, 0, 610, 310}, 1), is = item(1, {0, 0, 610, 310}, 2);
    was.pieceCount = is.pieceCount = 2;
    std::vector<DrawnItem> before{was}, now{is};
    std::vector<SDL_Rect> d = mergeAreas(changedAreas({before, pieces}, {now, pieces}));
    EXPECT_TRUE(covers(d, pieces[0]));
    EXPECT_TRUE(covers(d, pieces[1]));
    EXPECT_EQ(areaOf(d), 2 * 10 * 10);
}

TEST(Damage, NeighboursMergeFarOnesStayApartAndThereAreNeverTooMany) {
    // side by side: one rectangle
    std::vector<SDL_Rect> m = mergeAreas({{0, 0, 40, 40}, {42, 0, 40, 40}});
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(covers(m, {0, 0, 82, 40}));
    // opposite corners of a big screen: two, not the screen between them
    m = mergeAreas({{0, 0, 40, 40}, {1200, 680, 40, 40}});
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(areaOf(m), 2 * 40 * 40);
    // many scattered dots: each inside a rectangle, and together far less than the box around them
    std::vector<SDL_Rect> dots;
    for (int i = 0; i < 30; ++i) dots.push_back({(i * 397) % 1200, (i * 211) % 700, 6, 6});
    m = mergeAreas(dots, 16);
    for (const SDL_Rect& r : dots) EXPECT_TRUE(covers(m, r));
    EXPECT_LE(areaOf(m), 30 * 32 * 32) << "at most the four cells of 16 pixels each dot may touch";
}

TEST(Damage, AScaledCopyACutWouldReachIsTakenWhole) {
    std::vector<SDL_Rect> areas{{0, 0, 100, 100}};
    coverWhole(areas, {{80, 80, 200, 50}, {500, 500, 10, 10}});
    EXPECT_TRUE(covers(areas, {80, 80, 200, 50}));
    EXPECT_FALSE(covers(areas, {500, 500, 10, 10})) << "one it does not reach stays out";
}

// --- the frames ---

class DamageFrames : public RenderTest {
protected:
    RenderSystem* rs() { return RenderSystem::get(); }
    void frame() { App::get().frame(); }
};

TEST_F(DamageFrames, AStillScreenIsNotDrawnAgainAndAMovingQuadRedrawsAroundItself) {
    auto& still = quad("duran", {-1.0f, 0.5f, 0}, {0.5f, 0.5f}, {0, 0, 1, 1});
    auto& moving = quad("giden", {0.5f, -0.5f, 0}, {0.3f, 0.3f}, {1, 0, 0, 1});
    (void)still;
    frame();
    frame();
    auto before = rs()->frameCounts();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(rs()->frameCounts().skipped, before.skipped + 5);
    EXPECT_EQ(rs()->frameCounts().pixels, before.pixels) << "a still frame drew pixels";

    moving.object().localPosition = {1.0f, -0.5f, 0};
    before = rs()->frameCounts();
    frame();
    EXPECT_EQ(rs()->frameCounts().partial, before.partial + 1);
    const long long screen = 320 * 180;
    EXPECT_LT(rs()->frameCounts().pixels - before.pixels, screen / 4);
    EXPECT_EQ(pixelAt({1.0f, -0.5f}), 0xFF0000u) << "where it went";
    EXPECT_EQ(pixelAt({0.5f, -0.5f}), 0x000000u) << "where it was";
    EXPECT_EQ(pixelAt({-1.0f, 0.5f}), 0x0000FFu) << "what stayed";
}

TEST_F(DamageFrames, ColourOpacityAndPictureChangesAreDrawnAtTheSamePlace) {
    auto pic = std::make_shared<Picture>();
    pic->width = pic->height = 4;
    pic->channels = 4;
    pic->pixels.assign(4 * 4 * 4, 255);
    pic->version = 1;
    Object* o = World::create("resim");
    auto& s = o->add<SpriteRenderer>(Sprite::fromPicture(pic));
    s.size = {0.6f, 0.6f};
    frame();
    frame();
    EXPECT_EQ(pixelAt({0, 0}), 0xFFFFFFu);
    s.color = {0, 1, 0, 1};
    frame();
    EXPECT_EQ(pixelAt({0, 0}), 0x00FF00u) << "colour";
    s.color = {0, 1, 0, 0};
    frame();
    EXPECT_EQ(pixelAt({0, 0}), 0x000000u) << "opacity";
    s.color = {1, 1, 1, 1};
    frame();
    for (size_t i = 0; i < pic->pixels.size(); i += 4) pic->pixels[i + 1] = 0;   // magenta, same size
    pic->version = 2;
    frame();
    EXPECT_EQ(pixelAt({0, 0}), 0xFF00FFu) << "the picture's new version";
}

TEST_F(DamageFrames, FullRedrawDrawsEveryFrameWhole) {
    quad("duran", {0, 0, 0}, {0.5f, 0.5f}, {0, 0, 1, 1});
    rs()->setFullRedraw(true);
    auto before = rs()->frameCounts();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(rs()->frameCounts().full, before.full + 4);
    EXPECT_EQ(rs()->frameCounts().skipped, before.skipped);
}
