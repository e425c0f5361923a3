// What the UI draws lands where the layout says, over the world, in hierarchy order.
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::ui;

namespace {
unsigned pixel(Vec2 p) {
    Picture pic = captureScreen({int(p.x), int(p.y), 1, 1});
    return (unsigned(pic.pixels[0]) << 16) | (unsigned(pic.pixels[1]) << 8) | pic.pixels[2];
}
}  // namespace

TEST_F(UiTest, TheCanvasDrawsOverTheWorldInHierarchyOrderWithTurkishText) {
    Object* cam = World::create("MainCamera");
    cam->add<Camera>().background = {0, 0, 0, 1};
    // A big blue world quad right under the UI.
    Object* w = World::create("DunyaKare");
    auto white = std::make_shared<Picture>();
    white->width = white->height = 4;
    white->pixels.assign(4 * 4 * 4, 255);
    white->version = 1;
    auto& sr = w->add<SpriteRenderer>(Sprite::fromPicture(white));
    sr.size = {20, 20};
    sr.color = Color::rgb(0x2040ff);
    RenderSystem* rs = App::get().system<RenderSystem>();
    ASSERT_TRUE(rs);

    auto& panel = image("Panel", nullptr, {0, 0}, {1200, 700}, Color::rgb(0x203060));
    auto& red = image("Kirmizi", &panel.object(), {-350, 150}, {300, 200}, Color::rgb(0xff3030));
    auto& over = image("Ustteki", &panel.object(), {-250, 150}, {200, 200}, Color::rgb(0x30ff30));   // later sibling, on top
    Object* label = element("Baslik", &panel.object(), {0, -150}, {1100, 200});
    auto& text = label->add<Text>("Güneş, Ay ve yıldızlar: İyi çalışmalar! ğüşıöç", 64);
    text.color = Color::rgb(0xffe060);
    Object* corner = element("GeriDugmesineBasildi", nullptr, {30, -30}, {160, 160});
    corner->get<UiRect>()->anchor({0, 1});
    corner->add<Image>(Sprite{"art/ui/geri.svg"});
    corner->add<Button>();
    // A slider with a track, a fill and a knob at 0.4, bottom right.
    auto& rail = image("slider", nullptr, {-60, 80}, {600, 70});
    rail.picture = Sprite{"art/ui/kaydirici_ray.svg"};
    rail.object().get<UiRect>()->anchor({1, 0});
    Object* area = element("Alan", &rail.object(), {0, 0}, {0, 0});
    area->get<UiRect>()->fill(12);
    auto& fill = image("Dolgu", area, {0, 0}, {0, 0}, Color::rgb(0xffa020));
    Object* knob = element("Topuz", area, {0, 0}, {90, 90});
    knob->add<Image>(Sprite{"art/ui/kaydirici_topuz.svg"}).preserveAspect = true;
    auto& sl = rail.object().add<Slider>();
    sl.fillRect = &fill.object();
    sl.handleRect = knob;
    sl.setValue(0.4f);
    frame();

    ASSERT_TRUE(saveScreenshot("/tmp/pofito-ui/canvas.png"));
    const float s = 1280.f / 1920.f;
    Vec2 mid{640, 360};
    EXPECT_EQ(pixel(mid + Vec2{-500 * s, 0}), 0x203060u);                 // panel over the world quad
    EXPECT_EQ(pixel(mid + Vec2{-480 * s, -150 * s}), 0xff3030u);         // red where it shows
    EXPECT_EQ(pixel(mid + Vec2{-300 * s, -150 * s}), 0x30ff30u);         // green over red where they overlap
    EXPECT_EQ(pixel(mid + Vec2{700 * s, 0}), 0x2040ffu);                 // world outside the panel
    // The text drew something in its rect, in its colour.
    Picture band = captureScreen({int(mid.x - 550 * s), int(mid.y + 100 * s), int(1100 * s), int(100 * s)});
    int lit = 0;
    for (size_t i = 0; i + 2 < band.pixels.size(); i += 3)
        lit += band.pixels[i] > 200 && band.pixels[i + 1] > 170 && band.pixels[i + 2] < 140;
    EXPECT_GT(lit, 500);
    (void)red;
    (void)over;
}
