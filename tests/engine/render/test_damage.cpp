// Redrawing only what changed: which rectangles two frames' lists damage, how they are merged,
// and the render system's frames (skipped when still, partial when a little moves) with the
// pixels they leave.
#include <cstring>
#include <string>
#include <vector>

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

// --- scaled copies, listed and played back ---

namespace {

// A software renderer onto a surface of its own (the screen), and one picture with smooth
// edges, stripes and every opacity, so that any other sampling of it shows.
struct Screen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* picture = nullptr;
    explicit Screen(Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, format);
        r = SDL_CreateSoftwareRenderer(surface);
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x) {
                Uint8 a = Uint8((x * 7 + y * 11) % 256), red = Uint8(x * 255 / 36), green = Uint8((x / 3 + y) % 2 * 200);
                static_cast<Uint32*>(p->pixels)[y * (p->pitch / 4) + x] = SDL_MapRGBA(p->format, red, green, Uint8(y * 11), a);
            }
        picture = SDL_CreateTextureFromSurface(r, p);
        SDL_FreeSurface(p);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        noteTextureContent(picture);
    }
    ~Screen() {
        destroyTexture(picture);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
    }
    // A background the copy is blended onto, in stripes, so that blending shows too: drawn at
    // once, or listed.
    void background(DrawList* list = nullptr) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        for (int y = 0; y < surface->h; y += 8) {
            SDL_SetRenderDrawColor(r, Uint8(y * 2), 40, Uint8(255 - y * 2), 255);
            const SDL_Rect row{0, y, surface->w, 8};
            if (list) list->fillRect(row);
            else SDL_RenderFillRect(r, &row);
        }
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(r);
        std::vector<Uint32> out(size_t(surface->w) * surface->h);
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&out[size_t(y) * surface->w], static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                        size_t(surface->w) * 4);
        return out;
    }
};

struct ScaledCopy {
    const char* what;
    SDL_BlendMode blend;
    SDL_Color tint;
    SDL_Rect src;       // w 0: the whole picture
    SDL_FRect dst;
};

}  // namespace

TEST(Damage, AScaledCopyThatKeepsItsSizeIsCopiedAsTheRendererScalesItAndAClipCutsItExactly) {
    const ScaledCopy cases[] = {
        {"blended, tinted and faded, grown", SDL_BLENDMODE_BLEND, {255, 180, 90, 200}, {}, {20, 15, 61, 47}},
        {"blended, shrunk by a pixel", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {}, {30, 30, 36, 22}},
        {"unblended, shrunk", SDL_BLENDMODE_NONE, {255, 255, 255, 255}, {}, {40, 10, 29, 17}},
        {"part of the picture", SDL_BLENDMODE_BLEND, {200, 255, 255, 160}, {5, 3, 20, 15}, {50, 40, 45, 38}},
        {"over the screen's left edge", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {}, {-25, 60, 80, 50}},
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const ScaledCopy& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (format == SDL_PIXELFORMAT_RGB888 ? ", opaque screen" : ""));
            Screen s(format);
            ASSERT_NE(s.picture, nullptr);
            const SDL_Rect* src = c.src.w > 0 ? &c.src : nullptr;
            auto setUp = [&] {
                SDL_SetTextureBlendMode(s.picture, c.blend);
                SDL_SetTextureColorMod(s.picture, c.tint.r, c.tint.g, c.tint.b);
                SDL_SetTextureAlphaMod(s.picture, c.tint.a);
            };
            // what the renderer itself draws
            s.background();
            setUp();
            SDL_RenderCopyF(s.r, s.picture, src, &c.dst);
            const std::vector<Uint32> direct = s.pixels();

            // listed each frame over the same background (as an item of its own: the list's
            // playback clears to one colour first)
            DrawList list;
            const SDL_Rect screen{0, 0, s.surface->w, s.surface->h};
            for (int frame = 1; frame <= 3; ++frame) {
                list.begin(s.r, screen.w, screen.h);
                list.beginItem(0);
                s.background(&list);
                list.beginItem(1);
                setUp();
                list.copy(s.picture, src, c.dst);
                list.end();
                // first seen: drawn scaled, and only whole; from the next frame on, stretched
                EXPECT_EQ(list.wholeOnly().empty(), frame > 1) << "frame " << frame;
                list.playInto(screen, {0, 0, 0, 255});
            }
            EXPECT_EQ(list.stretched().count, 1u);
            EXPECT_EQ(list.stretched().made, 1u) << "made once, then copied";
            const std::vector<Uint32> full = s.pixels();
            EXPECT_EQ(full, direct) << "the stretched copy shows other pixels than the scaled one";
            // a damaged rectangle that cuts the picture gives the full frame's pixels there
            for (const SDL_Rect& cut : {SDL_Rect{31, 20, 17, 13}, SDL_Rect{0, 0, 45, 70}, SDL_Rect{60, 50, 100, 70}}) {
                SDL_SetRenderDrawColor(s.r, 255, 0, 255, 255);
                SDL_RenderClear(s.r);
                list.playInto(cut, {0, 0, 0, 255});
                std::vector<Uint32> part = s.pixels();
                int differ = 0;
                for (int y = cut.y; y < cut.y + cut.h && y < screen.h; ++y)
                    for (int x = cut.x; x < cut.x + cut.w && x < screen.w; ++x)
                        differ += part[size_t(y) * screen.w + x] != full[size_t(y) * screen.w + x];
                EXPECT_EQ(differ, 0) << "cut at " << cut.x << "," << cut.y;
            }
        }
}

TEST(Damage, AScaledCopyCutByItsOwnClipOrChangingSizeStaysWhole) {
    Screen s(SDL_PIXELFORMAT_ARGB8888);
    DrawList list;
    // cut by the clip it is drawn in (a scrolled panel): the full frame samples the cut part,
    // so it is not stretched whole
    for (int frame = 0; frame < 3; ++frame) {
        list.begin(s.r, 160, 120);
        list.beginItem(1);
        SDL_Rect panel{0, 0, 50, 120};
        SDL_RenderSetClipRect(s.r, &panel);
        list.copy(s.picture, nullptr, {30, 30, 61, 47});
        SDL_RenderSetClipRect(s.r, nullptr);
        list.end();
    }
    EXPECT_EQ(list.wholeOnly().size(), 1u);
    EXPECT_EQ(list.stretched().count, 0u);
    // a size that changes every frame (a card turning) is never stretched
    for (int frame = 0; frame < 6; ++frame) {
        list.begin(s.r, 160, 120);
        list.beginItem(1);
        list.copy(s.picture, nullptr, {30, 30, float(40 + frame), 47});
        list.end();
        EXPECT_EQ(list.wholeOnly().size(), 1u);
    }
    EXPECT_EQ(list.stretched().made, 0u);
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
