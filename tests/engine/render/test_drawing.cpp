/*
 * Drives the renderer end to end: tests place objects in a world, run App::get().frame() and check
 * what came out, through pixelAt and captureScreen or through the components' own counters and
 * bounds. A change to a component shows only once another frame has run, so a frame stands between
 * each change and the pixels read after it; line geometry can also be asked for directly with
 * geometry(). The fixture's camera shows 10 world units over 180 pixels unless a test starts the
 * app at another size, so one unit is 18 pixels and world (0, 0) is pixel (160, 90). Parameterised
 * fixtures run the same checks over tables of screen sizes and drawing orders.
 */
#include <cctype>
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Trail.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
// Packed as 0xRRGGBB, the form pixelAt returns, so channels come out by shifting: p >> 16 is red,
// p & 0xff is blue. The Color values below are the same colours as floats from 0 to 1.
constexpr unsigned kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00, kBlack = 0x000000;
const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
}  // namespace

// --- camera mapping ---

struct ScreenCase { int w, h; Vec2 camAt; float halfHeight; };

// Starts the app at the size its case asks for. SetUp does not call the base class's, so the app
// is started once, and the camera is set up after startApp.
class CameraMapping : public RenderTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        const ScreenCase& c = GetParam();
        startApp(c.w, c.h);
        camera->object().localPosition = {c.camAt.x, c.camAt.y, -10};
        camera->halfHeight = c.halfHeight;
    }
};

TEST_P(CameraMapping, WorldAndScreenRoundTripAndCornersFollowTheAspect) {
    const ScreenCase& c = GetParam();
    // The camera's half height is given and the half width follows from the aspect. For 800x600 at
    // (-3, 4) with half height 2.5 the half width is 2.5 * 4 / 3 = 3.33, so the top right corner
    // is (0.33, 6.5).
    float aspect = float(c.w) / float(c.h);
    EXPECT_EQ(camera->screenSize().x, float(c.w));

    Vec2 tr = camera->screenCornerWorld(Corner::TopRight);
    EXPECT_NEAR(tr.x, c.camAt.x + c.halfHeight * aspect, 1e-4f);
    EXPECT_NEAR(tr.y, c.camAt.y + c.halfHeight, 1e-4f);
    Vec2 bl = camera->screenCornerWorld(Corner::BottomLeft);
    EXPECT_NEAR(bl.x, c.camAt.x - c.halfHeight * aspect, 1e-4f);
    EXPECT_NEAR(bl.y, c.camAt.y - c.halfHeight, 1e-4f);

    Bounds v = camera->visibleRect();
    EXPECT_NEAR(v.min.x, bl.x, 1e-4f);
    EXPECT_NEAR(v.max.y, tr.y, 1e-4f);

    // The camera's position is the screen centre; world up is screen up.
    Vec2 centre = camera->worldToScreen(c.camAt);
    EXPECT_NEAR(centre.x, c.w / 2.f, 1e-3f);
    EXPECT_NEAR(centre.y, c.h / 2.f, 1e-3f);
    // Screen y grows downwards, so a point one unit higher in the world has a smaller screen y.
    EXPECT_LT(camera->worldToScreen(c.camAt + Vec2{0, 1}).y, centre.y);
    Vec2 tl = camera->worldToScreen(camera->screenCornerWorld(Corner::TopLeft));
    EXPECT_NEAR(tl.x, 0.f, 1e-2f);
    EXPECT_NEAR(tl.y, 0.f, 1e-2f);

    // Some of these points lie outside the view, such as (3.25, -1.5) for the 800x600 case, which
    // sees x from -6.33 to 0.33. The mapping must not clamp to the screen, or the round trip would
    // fail for them.
    for (Vec2 w : {Vec2{0, 0}, Vec2{3.25f, -1.5f}, Vec2{-7.f, 4.9f}}) {
        Vec2 back = camera->screenToWorld(camera->worldToScreen(w));
        EXPECT_NEAR(back.x, w.x, 1e-4f);
        EXPECT_NEAR(back.y, w.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraMapping,
                         ::testing::Values(ScreenCase{1280, 720, {0, 0}, 5}, ScreenCase{1920, 1080, {2, -1}, 5},
                                           ScreenCase{1024, 768, {0, 0}, 5}, ScreenCase{800, 600, {-3, 4}, 2.5f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             // Gives names such as 1280x720_0. The index keeps two cases of the
                             // same size apart, since test names must be unique.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "_" +
                                    std::to_string(info.index);
                         });

TEST_F(RenderTest, MinimumHalfWidthShowsMoreHeightOnNarrowScreens) {
    // The half width is the larger of minHalfWidth and what the aspect gives. At 1024x768 a half
    // height of 5 would show only 6.67 to each side, less than the 8.89 asked for, so the half
    // height grows to 8.89 * 768 / 1024 = 6.67.
    struct Case { int w, h; float halfW, halfH; } cases[] = {
        {1280, 720, 5.f * 16 / 9, 5.f},            // 16:9: as authored
        {2400, 1080, 5.f * 2400 / 1080, 5.f},      // wider: more width, the same height
        {1024, 768, 5.f * 16 / 9, 5.f * 16 / 9 * 768 / 1024},   // 4:3: the width kept, more height
    };
    for (const Case& c : cases) {
        // Each size needs an app of its own, so the running one is shut down first. The camera's
        // values are set again after startApp for the same reason.
        engine::App::get().shutdown();
        startApp(c.w, c.h);
        camera->halfHeight = 5.f;
        camera->minHalfWidth = 5.f * 16 / 9;
        Bounds r = camera->visibleRect();
        EXPECT_NEAR((r.max.x - r.min.x) / 2, c.halfW, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR((r.max.y - r.min.y) / 2, c.halfH, 1e-3) << c.w << "x" << c.h;
        // The mapping has to use the enlarged height too, not just visibleRect, or the point would
        // not come back to where it started on the 4:3 screen.
        Vec2 p = camera->screenToWorld(camera->worldToScreen({3.5f, -2.f}));
        EXPECT_NEAR(p.x, 3.5f, 1e-3);
        EXPECT_NEAR(p.y, -2.f, 1e-3);
    }
}

// --- drawing order ---

struct OrderCase {
    // Used for the test's name as well as the failure message, so it must stay different for each
    // case even after its punctuation has become underscores.
    const char* what;
    const char* layerA; int layerOrderA; int orderA; float zA;
    const char* layerB; int layerOrderB; int orderB; float zB;
    unsigned expected;   // A is red and made first, B is blue
};

class DrawOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, OverlapShowsTheGraphicDrawnLast) {
    const OrderCase& c = GetParam();
    // When both graphics share a layer this sets the same order twice, which is why such cases
    // give the same number for A and B.
    drawLayers().setOrder(c.layerA, c.layerOrderA);
    drawLayers().setOrder(c.layerB, c.layerOrderB);
    // A spans x from -1 to 1 and B from -0.5 to 1.5, so they overlap between -0.5 and 1. The four
    // points read below fall in the overlap, in A alone, in B alone and outside both.
    auto& a = quad("A", {0, 0, c.zA}, {2, 2}, red);
    a.drawLayer = c.layerA;
    a.orderInLayer = c.orderA;
    auto& b = quad("B", {0.5f, 0, c.zB}, {2, 2}, blue);
    b.drawLayer = c.layerB;
    b.orderInLayer = c.orderB;
    App::get().frame();
    EXPECT_EQ(pixelAt({0.2f, 0}), c.expected) << c.what;
    EXPECT_EQ(pixelAt({-0.8f, 0}), kRed) << c.what;    // only A there
    EXPECT_EQ(pixelAt({1.3f, 0}), kBlue) << c.what;    // only B there
    EXPECT_EQ(pixelAt({-3.f, 0}), kBlack) << c.what;   // nothing there
}

// The rules are tried from strongest to weakest: layer, order in layer, depth, then the order of
// creation. The stronger rule is set against a weaker one that says the opposite, such as layer 5
// with order 0 against layer 1 with order 100. A smaller z is nearer, as the camera looks from
// negative z.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{"same everything: made later is on top", "Default", 0, 0, 0, "Default", 0, 0, 0, kBlue},
        OrderCase{"higher layer wins over order in layer", "Ust", 5, 0, 0, "Alt", 1, 100, 0, kRed},
        OrderCase{"order in layer", "Default", 0, 3, 0, "Default", 0, 2, 0, kRed},
        OrderCase{"order in layer beats depth", "Default", 0, 1, 5, "Default", 0, 0, -5, kRed},
        OrderCase{"nearer depth on top", "Default", 0, 0, -1, "Default", 0, 0, 2, kRed},
        OrderCase{"farther depth below", "Default", 0, 0, 3, "Default", 0, 0, 1, kBlue}),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        // Test names may hold only letters, digits and underscores, so "order in layer" becomes
        // order_in_layer. The cast matters because isalnum is undefined for negative char values.
        std::string n;
        for (const char* c = info.param.what; *c; ++c) n += std::isalnum((unsigned char)*c) ? *c : '_';
        return n;
    });

TEST_F(RenderTest, ChangingALayersOrderAtRunTimeFlipsTheOverlap) {
    auto& a = quad("A", {0, 0, 0}, {2, 2}, red);
    a.drawLayer = "Kararma";
    quad("B", {0, 0, 0}, {2, 2}, blue).drawLayer = "Oyun";   // unknown names start at order 0
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kBlue);
    // Nothing on the quads changes here, only the layer table, so a sorted order kept from the
    // last frame would be stale. 5 puts the red quad above layer order 0, and -1 below puts it
    // back under.
    drawLayers().setOrder("Kararma", 5);
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kRed);
    drawLayers().setOrder("Kararma", -1);
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kBlue);
}

TEST_F(RenderTest, HiddenAndDisabledGraphicsAreNotDrawn) {
    auto& a = quad("A", {0, 0, 0}, {2, 2}, red);
    auto& b = quad("B", {0, 0, 0}, {2, 2}, blue);
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kBlue);
    // The two ways of not drawing are tried one after the other: switching off the component, then
    // hiding the whole object. Each takes away the top quad, so what is below must be drawn again
    // there.
    b.setEnabled(false);
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kRed);
    a.object().hide();
    App::get().frame();
    EXPECT_EQ(pixelAt({0, 0}), kBlack);
}

TEST_F(RenderTest, OpacityBlendsWithWhatIsBelow) {
    quad("A", {0, 0, 0}, {2, 2}, red);
    quad("B", {0, 0, 0}, {2, 2}, {0, 0, 1, 0.5f});
    App::get().frame();
    unsigned p = pixelAt({0, 0});
    // Half of blue over full red leaves 255 * 0.5 = 127.5 in both channels; the margin of 3 allows
    // for rounding in the blend.
    EXPECT_NEAR(int(p >> 16), 128, 3);
    EXPECT_NEAR(int(p & 0xff), 128, 3);
}

// A picture left half red, right half blue, scrolled by half its width: the halves swap, and
// the picture wraps instead of leaving a gap.
TEST_F(RenderTest, TextureOffsetScrollsThePictureAndWraps) {
    auto pic = std::make_shared<Picture>();
    pic->width = 8;
    pic->height = 2;
    pic->channels = 3;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            bool left = x < 4;
            // Rows are packed without padding, three bytes to a pixel, so the 8x2 picture holds 48
            // bytes.
            pic->pixels.insert(pic->pixels.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255)});
        }
    pic->version = 1;
    Object* o = World::create("serit");
    auto& s = o->add<SpriteRenderer>(Sprite::fromPicture(pic));
    // The picture spans x from -2 to 2, so -1.5 is 1/8 of the way across and 1.5 is 7/8. An offset
    // of 0.5 moves the first to 5/8, which is in the blue half, and the second past the end and
    // round to 3/8, which is red.
    s.size = {4, 2};
    App::get().frame();
    EXPECT_EQ(pixelAt({-1.5f, 0}), kRed);
    EXPECT_EQ(pixelAt({1.5f, 0}), kBlue);
    s.textureOffset = {0.5f, 0};
    App::get().frame();
    EXPECT_EQ(pixelAt({-1.5f, 0}), kBlue);
    EXPECT_EQ(pixelAt({1.5f, 0}), kRed);
    s.textureOffset = {3.5f, 0};   // whole turns do not matter
    App::get().frame();
    EXPECT_EQ(pixelAt({-1.5f, 0}), kBlue);
    EXPECT_EQ(pixelAt({1.5f, 0}), kRed);

    // A picture in memory is uploaded again when its version changes.
    std::fill(pic->pixels.begin(), pic->pixels.end(), 0);
    // Only the green channel is filled, a colour the picture did not have before, so a green pixel
    // can come only from a new upload.
    for (size_t i = 1; i < pic->pixels.size(); i += 3) pic->pixels[i] = 255;
    App::get().frame();
    EXPECT_EQ(pixelAt({1.5f, 0}), kRed);   // same version: the old texture stays
    pic->version++;
    App::get().frame();
    EXPECT_EQ(pixelAt({1.5f, 0}), kGreen);
}

// --- capture ---

TEST_F(RenderTest, CaptureIsExactlyTheRectAskedAndReadsTheFrame) {
    quad("A", {0, 0, 0}, {2, 2}, green);   // 36x36 px around the centre (160, 90)
    App::get().frame();
    // The whole screen, a part inside it, one running past the right and bottom edges (300 + 50 >
    // 320, 170 + 40 > 180) and one starting at negative coordinates. The picture keeps the size
    // asked for even where there is no screen to read.
    struct { SDL_Rect r; } cases[] = {{{0, 0, 320, 180}}, {{150, 80, 21, 13}}, {{300, 170, 50, 40}}, {{-10, -5, 30, 20}}};
    for (auto& c : cases) {
        Picture p = captureScreen(c.r);
        EXPECT_EQ(p.width, c.r.w);
        EXPECT_EQ(p.height, c.r.h);
        EXPECT_EQ(p.channels, 3);
        EXPECT_EQ(p.pixels.size(), size_t(c.r.w) * c.r.h * 3);
    }
    // Its first pixel is (150, 80), inside the green square that spans 142 to 178 across and 72 to
    // 108 down.
    Picture mid = captureScreen({150, 80, 21, 13});
    EXPECT_EQ(mid.pixels[0], 0);
    EXPECT_EQ(mid.pixels[1], 255);
    // Off the screen's edge the picture is black, the part on screen is the frame.
    Picture edge = captureScreen({-10, 85, 20, 1});
    // Columns 0 to 9 are off the screen and 10 to 19 are the screen's first ten, where nothing is
    // drawn, so both parts read black.
    for (int x = 0; x < 20; ++x) EXPECT_EQ(edge.pixels[size_t(x) * 3 + 1], 0);

    PicturePtr got;
    // The callback writes to got by reference, so got has to live until the frame that delivers
    // the picture.
    requestCapture({140, 70, 40, 40}, [&](PicturePtr p) { got = p; });
    EXPECT_FALSE(got);   // taken once the frame has been drawn
    App::get().frame();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, 40);
    // Pixel (20, 20) of the capture is (160, 90) on the screen, the middle of the green quad; + 1
    // picks the green channel.
    EXPECT_EQ(got->pixels[(20 * 40 + 20) * 3 + 1], 255);
}

TEST_F(RenderTest, ScreenshotWritesAPngAndItsFolder) {
    quad("A", {0, 0, 0}, {2, 2}, green);
    App::get().frame();
    auto dir = std::filesystem::temp_directory_path() / "pofito-render-test" / "alt";
    // The parent goes as well, so neither folder exists and saveScreenshot has to make both of
    // them.
    std::filesystem::remove_all(dir.parent_path());
    std::string path = (dir / "kare.png").string();
    // The rest reads the file back, so the test stops here if it was not written.
    ASSERT_TRUE(saveScreenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 320);
    EXPECT_EQ(s->h, 180);
    SDL_FreeSurface(s);

    // The PNG drawn back as a sprite: 100 pixels = 1 world unit, the same picture on screen.
    camera->background = {1, 1, 1, 1};
    // The white background set above makes black meaningful: at (-5.5, 0.8) it can come only from
    // the PNG's own corner. The sprite spans x from -5.6 to -2.4, clear of the green quad in the
    // middle, so the green read at -4 is the PNG's too.
    Object* o = World::create("ekranResmi");
    o->localPosition = {-4.f, 0, -1};
    auto& back = o->add<SpriteRenderer>(Sprite{path});
    EXPECT_NEAR(back.drawnSize().x, 3.2f, 1e-4f);
    EXPECT_NEAR(back.drawnSize().y, 1.8f, 1e-4f);
    App::get().frame();
    EXPECT_EQ(pixelAt({-4.f, 0}), kGreen);   // the centre of the old frame
    EXPECT_EQ(pixelAt({-5.5f, 0.8f}), kBlack);
    std::filesystem::remove_all(dir.parent_path());
}

// --- missing files ---

TEST_F(RenderTest, MissingPictureLogsOnceAndDrawsNothing) {
    // The message is read from stderr, so logging has to be on before the first frame tries to
    // load the file.
    setLogQuiet(false);
    Object* o = World::create("kayip");
    auto& s = o->add<SpriteRenderer>(Sprite{"art/yok/boyle_bir_resim_yok.svg"});
    s.size = {3, 3};
    quad("arka", {0, 0, 1}, {1, 1}, blue);   // farther: behind the missing one
    // Two frames run under the capture, so a message written on each failed draw would appear
    // twice.
    testing::internal::CaptureStderr();
    App::get().frame();
    App::get().frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("boyle_bir_resim_yok.svg"), std::string::npos);
    // The first and last places the name occurs are the same, so it occurs once. The check before
    // it is needed, because with no match both searches give npos and would be equal too.
    EXPECT_EQ(err.find("boyle_bir_resim_yok.svg"), err.rfind("boyle_bir_resim_yok.svg")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(pixelAt({0, 0}), kBlue);
    // This point is inside the missing sprite's 3x3 area but outside the 1x1 quad behind it, so a
    // placeholder drawn in its stead would show here.
    EXPECT_EQ(pixelAt({1.2f, 0}), kBlack);
}

TEST_F(RenderTest, MissingFontLogsOnceAndDrawsNothing) {
    setLogQuiet(false);
    Object* o = World::create("yazi");
    auto& t = o->add<TextLabel>("Güneş", 1.f);
    t.font = "/yok/font.ttf";
    testing::internal::CaptureStderr();
    App::get().frame();
    App::get().frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("/yok/font.ttf"), std::string::npos);
    // The whole frame is compared, 320 * 180 * 3 bytes of zero, so not even a stray glyph box may
    // be drawn.
    EXPECT_EQ(captureScreen({0, 0, 320, 180}).pixels, std::vector<uint8_t>(320 * 180 * 3, 0));
}

TEST_F(RenderTest, TurkishTextIsDrawnInsideItsAlignedBox) {
    Object* o = World::create("yazi");
    o->localPosition = {-4, 0, 0};
    auto& t = o->add<TextLabel>("İĞÜŞÖÇ ığüşöç", 1.f);
    t.hAlign = HAlign::Left;
    t.color = green;
    App::get().frame();
    Bounds b;
    ASSERT_TRUE(t.worldBounds(b));
    // Bounds are in world units and allow 0.05, about one pixel at 18 pixels to the unit.
    EXPECT_NEAR(b.min.x, -4.f, 0.05f);   // left-aligned: starts at the object
    EXPECT_GT(b.max.x, -1.f);
    Picture p = captureScreen({0, 0, 320, 180});
    int lit = 0, litLeftOfObject = 0;
    // The object at x = -4 lands on screen column 160 - 4 * 18 = 88. Lit pixels are counted as
    // outside only before column 87, which leaves one column for smoothed glyph edges.
    Vec2 origin = camera->worldToScreen({-4, 0});
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (p.pixels[(size_t(y) * 320 + x) * 3 + 1] > 128) {
                ++lit;
                if (x < origin.x - 1) ++litLeftOfObject;
            }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litLeftOfObject, 0);
}

// --- lines ---

TEST_F(RenderTest, LineGeometryIsKeptUntilSomethingChanges) {
    Object* o = World::create("cizgi");
    auto& l = o->add<LineRenderer>();
    std::vector<Vec3> pts;
    // Runs from x = -4 to 4. Point 1000 sits at x = 0.002 with y = sin(10) = -0.54, which is where
    // the pixel is read below.
    for (int i = 0; i < 2000; ++i) pts.push_back({-4.f + 8.f * i / 1999.f, std::sin(i * 0.01f), 0});
    l.setPoints(pts);
    l.setWidth(0.2f);
    l.setColor(red);
    l.capVertices = 6;
    for (int i = 0; i < 5; ++i) App::get().frame();
    // Five frames share one build: the setters before the first frame only mark the geometry as
    // out of date, and it is made when it is next needed.
    EXPECT_EQ(l.rebuildCount(), 1u);
    EXPECT_EQ(pixelAt({0, std::sin(1000 * 0.01f)}), kRed);

    // Written straight to the field, not through a setter, so the change has to be noticed when
    // the geometry is next asked for. The second frame shows that it is rebuilt once and then
    // kept.
    l.widthEnd = 0.4f;
    App::get().frame();
    App::get().frame();
    EXPECT_EQ(l.rebuildCount(), 2u);
    l.setPoint(3, pts[3]);   // the same value: nothing to do
    App::get().frame();
    EXPECT_EQ(l.rebuildCount(), 2u);
    l.color = blue;          // the tint is baked into the vertex colours
    App::get().frame();
    EXPECT_EQ(l.rebuildCount(), 3u);
}

TEST_F(RenderTest, AppendingToAnEvenLineExtendsItAndMatchesAFullBuild) {
    Object* o = World::create("cizgi");
    auto& l = o->add<LineRenderer>();
    l.setWidth(0.3f);
    l.capVertices = 4;
    l.setPoints({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    // Builds the first three points now, so that the appends below have something to extend.
    // Asking again after each append makes every point an extension of its own, three in all.
    l.geometry();
    for (Vec3 p : {Vec3{3, 1, 0}, Vec3{3, 2, 0}, Vec3{2.5f, 3, 0}}) {
        l.appendPoint(p);
        l.geometry();
    }
    EXPECT_EQ(l.rebuildCount(), 1u);
    EXPECT_EQ(l.extendCount(), 3u);

    Object* o2 = World::create("cizgi2");
    auto& full = o2->add<LineRenderer>();
    full.setWidth(0.3f);
    full.capVertices = 4;
    // The same points given at once to a fresh line, built from nothing, are the reference for the
    // extended one.
    full.setPoints(l.points());
    const auto& a = l.geometry();
    const auto& b = full.geometry();
    // Must stop the test on a mismatch, since the loop indexes both by the length of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].position.x, b[i].position.x, 1e-5f) << i;
        EXPECT_NEAR(a[i].position.y, b[i].position.y, 1e-5f) << i;
    }
    EXPECT_EQ(l.indices(), full.indices());

    // With a gradient every colour depends on the whole length: appending rebuilds.
    l.colorEnd = blue;
    // Takes in the colour change's own rebuild before the count is noted, so that the one counted
    // afterwards comes from the append alone.
    l.geometry();
    uint64_t before = l.rebuildCount();
    l.appendPoint({2, 4, 0});
    l.geometry();
    EXPECT_EQ(l.rebuildCount(), before + 1);
}

TEST_F(RenderTest, LineGradientRunsFromStartToEndColour) {
    Object* o = World::create("cizgi");
    auto& l = o->add<LineRenderer>();
    l.setPoints({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    l.setWidth(1.f);
    l.colorStart = red;
    l.colorEnd = blue;
    App::get().frame();
    // The point is 0.05 along a line of 8, so red has dropped by only about 0.6 %, to 253. The
    // middle is half of each, 127.5.
    EXPECT_GT(pixelAt({-3.95f, 0}) >> 16, 240u);
    unsigned mid = pixelAt({0, 0});
    EXPECT_NEAR(int(mid >> 16), 128, 4);
    EXPECT_NEAR(int(mid & 0xff), 127, 4);
    EXPECT_GT(pixelAt({3.9f, 0}) & 0xff, 240u);
    EXPECT_EQ(pixelAt({4.3f, 0}), kBlack);   // flat ends without caps
    l.capVertices = 8;
    App::get().frame();
    EXPECT_GT(pixelAt({4.3f, 0}) & 0xff, 240u);    // a round cap beyond the end
    // With width 1 the cap has radius 0.5 around (4, 0). This point is sqrt(0.4² + 0.42²) = 0.58
    // away, so a round cap misses it and a square one would cover it.
    EXPECT_EQ(pixelAt({4.4f, 0.42f}), kBlack);     // but round, not square
}

// --- pictures at drawn size ---

TEST_F(RenderTest, SvgIsRasterisedAgainOnlyWhenItsDrawnSizeChangesBucket) {
    Object* o = World::create("gezegen");
    auto& s = o->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"});
    App::get().frame();
    auto* impl = RenderSystem::get()->renderer().impl();
    uint64_t first = impl->rasterisations;
    ASSERT_GE(first, 1u);
    // The first frame has already rasterised the picture. A pulse this small may cross a size
    // boundary but must not cause new work on each of the 60 frames.
    for (int i = 0; i < 60; ++i) {   // a gentle pulse: +-5 %
        float k = 1.f + 0.05f * std::sin(i * 0.3f);
        o->localScale = {k, k, 1};
        App::get().frame();
    }
    EXPECT_LE(impl->rasterisations - first, 2u);
    o->localScale = {0.25f, 0.25f, 1};
    App::get().frame();
    EXPECT_GT(impl->rasterisations, first);
    // Still 4 with the object scaled to a quarter: drawnSize does not include the object's scale.
    EXPECT_NEAR(s.drawnSize().x, 4.f, 1e-4f);   // 400 picture units = 4 world units
}

// --- particles and trails ---

TEST_F(RenderTest, ParticlesStandStillAtTimeScaleZero) {
    Object* o = World::create("efekt");
    auto& p = o->add<ParticleSystem>();
    p.burstCount = 20;
    p.emissionRate = 10;
    App::get().frame();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_GE(p.particleCount(), 20);
    for (int i = 0; i < 5; ++i) App::get().frame();
    // Only the time scale stops; frames go on running. Count and bounds are noted after this, and
    // must then match exactly, since particles that do not move gain no rounding error either.
    time().setScale(0);
    int count = p.particleCount();
    Bounds before;
    ASSERT_TRUE(p.worldBounds(before));
    for (int i = 0; i < 30; ++i) App::get().frame();
    Bounds after;
    p.worldBounds(after);
    EXPECT_EQ(p.particleCount(), count);
    EXPECT_EQ(after.max.y, before.max.y);
    // Time must run again before the particles can grow old. After stop() no new ones come, and
    // the 120 frames, about 2 s, let those left live out their time.
    time().setScale(1);
    p.stop();
    for (int i = 0; i < 120; ++i) App::get().frame();
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(RenderTest, OneShotEffectEndsAfterItsDuration) {
    Object* o = World::create("patlama");
    auto& p = o->add<ParticleSystem>();
    p.looping = false;
    p.duration = 0.5f;
    p.burstCount = 10;
    p.emissionRate = 0;
    // Both ends of the range are equal, so each particle lives exactly 0.2 s. With no steady
    // emission the ten from the burst are the only ones, and the 40 frames below, about 0.66 s,
    // outlast both them and the 0.5 s duration.
    p.startLifetime = {0.2f, 0.2f};
    App::get().frame();
    EXPECT_EQ(p.particleCount(), 10);
    for (int i = 0; i < 40; ++i) App::get().frame();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 0);
    p.play();
    // The burst comes at once from play(), before another frame has run.
    EXPECT_EQ(p.particleCount(), 10);
}

TEST_F(RenderTest, TrailPointsLiveTheirTimeAndThenGo) {
    Object* o = World::create("nokta");
    auto& t = o->add<Trail>();
    t.time = 0.5f;
    t.startColor = green;
    t.startWidth = 0.5f;
    // Twenty frames take about 0.33 s, less than the 0.5 s a point lives, so none has gone yet.
    // The object ends at x = -0.2, and the pixel read at -0.5 is 0.3 behind it.
    for (int i = 0; i < 20; ++i) {
        o->localPosition = {-4.f + i * 0.2f, 0, 0};
        App::get().frame();
    }
    EXPECT_GT(t.pointCount(), 10);
    EXPECT_GT((pixelAt({-0.5f, 0}) >> 8) & 0xff, 100u);   // just behind the head
    for (int i = 0; i < 40; ++i) App::get().frame();   // standing still for 0.66 s
    // One point may remain, for the place where the object stands now.
    EXPECT_LE(t.pointCount(), 1);
}

// --- leaving the view ---

class LeftViewCounter : public Comp<LeftViewCounter> {
public:
    // Belongs to the test. It has to be set before the first frame and stay valid while the
    // component can be called, as LeftView writes through it without a check.
    int* count = nullptr;
    void LeftView() override { ++*count; }
};

TEST_F(RenderTest, LeftViewFiresOnceEachTimeTheDrawingLeaves) {
    int count = 0;
    auto& s = quad("meteor", {0, 0, 0}, {1, 1}, red);
    s.object().add<LeftViewCounter>().count = &count;
    App::get().frame();
    // Half out (the view is 17.8 x 10 around the origin): still in view.
    s.object().localPosition = {8.9f, 0, 0};
    App::get().frame();
    EXPECT_EQ(count, 0);
    // The quad now spans 9.0 to 10.0, wholly past the view's edge at 8.89. At 8.9 it spanned 8.4
    // to 9.4 and still showed.
    s.object().localPosition = {9.5f, 0, 0};
    App::get().frame();
    EXPECT_EQ(count, 1);
    // Moving about while already outside must not count as leaving again.
    for (int i = 0; i < 5; ++i) {
        s.object().localPosition = {9.5f + i, 0, 0};
        App::get().frame();
    }
    EXPECT_EQ(count, 1);
    s.object().localPosition = {0, 0, 0};
    // This frame is what sees the quad inside again; without it the next move would go from
    // outside to outside and not be counted.
    App::get().frame();
    s.object().localPosition = {0, -6, 0};
    App::get().frame();
    EXPECT_EQ(count, 2);

    // Made outside the view: it never was inside, so it never leaves.
    int other = 0;
    auto& far = quad("uzak", {30, 0, 0}, {1, 1}, red);
    far.object().add<LeftViewCounter>().count = &other;
    for (int i = 0; i < 3; ++i) App::get().frame();
    EXPECT_EQ(other, 0);
}

// A big turned picture (a spinning overlay picture, larger than the screen is tall) shows only
// its own pixels: where it is transparent, what lies below stays exactly as it was.
TEST_F(RenderTest, ABigTurnedTransparentPictureLeavesWhatIsBelowUntouched) {
    engine::App::get().shutdown();
    startApp(1280, 720);
    // Stripes below, so that any pixel read from the wrong place shows.
    const float ppu = camera->pixelsPerUnit();
    // The screen's width and height in world units, taken from the new app's camera, so the 24
    // stripes of 30 pixels fill it exactly.
    const float genislik = 1280 / ppu, yukseklik = 720 / ppu;
    for (int i = 0; i < 24; ++i) {
        float y = -yukseklik / 2 + (i + 0.5f) * yukseklik / 24;
        quad("serit", {0, y, 0}, {genislik, yukseklik / 24}, i % 2 ? Color{0.9f, 0.2f, 0.1f, 1} : Color{0.1f, 0.3f, 0.8f, 1});
    }
    auto bos = std::make_shared<Picture>();
    bos->width = bos->height = 1024;
    bos->channels = 4;
    bos->pixels.assign(size_t(1024) * 1024 * 4, 0);   // fully transparent
    bos->version = 1;
    Object* o = World::create("donenResim");
    o->localPosition = {0, 0, -1};
    auto& r = o->add<SpriteRenderer>(Sprite::fromPicture(bos));
    r.orderInLayer = 10;
    // On a 1280x720 screen these are a little smaller than its height, taller than it, and larger
    // than it both ways, so the turned picture is cut by the screen's edges in different ways.
    for (float boy : {700.f, 933.f, 1400.f}) {
        for (float aci : {5.f, 13.f, 40.f}) {
            SCOPED_TRACE(testing::Message() << boy << " px turned " << aci << " degrees");
            r.size = {boy / ppu, boy / ppu};
            o->localRotation = aci;
            // The reference is taken anew for each size and angle, with the picture off, so the
            // two captures differ only in whether it is drawn.
            r.setEnabled(false);
            App::get().frame();
            Picture once = captureScreen({0, 0, 1280, 720});
            r.setEnabled(true);
            App::get().frame();
            Picture sonra = captureScreen({0, 0, 1280, 720});
            ASSERT_EQ(once.pixels.size(), sonra.pixels.size());
            size_t farkli = 0;
            // Adds 1 for each byte that differs. No tolerance is given: a fully transparent
            // picture must leave the stripes as they were, to the last bit.
            for (size_t i = 0; i < once.pixels.size(); ++i) farkli += once.pixels[i] != sonra.pixels[i];
            EXPECT_EQ(farkli, 0u);
        }
    }
}
