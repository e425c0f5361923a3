// Presses: hit order, blocking panels, buttons, switches and sliders.
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Drives the UI with simulated pointer events and checks which element takes a press and what
// buttons, switches and sliders report. The tests place images on the fixture's canvas, run a
// frame, press at screen points and compare callback tallies, which add up over a test unless it
// clears them. Offsets are in canvas reference pixels but pointer positions in screen pixels: at
// 1280x720 one reference pixel is 2/3 of a screen pixel.
struct Counts {
    int down = 0, up = 0, click = 0;
};
// The callbacks keep a reference to n, so n must live as long as the button can still be pressed;
// clearing n in place restarts the tally without registering them again.
Button& counted(Object* o, Counts& n) {
    auto& b = o->add<Button>();
    b.onDown.push_back([&n] { ++n.down; });
    b.onUp.push_back([&n] { ++n.up; });
    b.onClick.push_back([&n] { ++n.click; });
    return b;
}
}  // namespace

// In reference pixels from the centre, back covers 300 each way, front -50..250 across and 150 up
// and down, child -250..-150 across. So x = 100 tests siblings, x = -200 a child over its parent,
// and 250 below the centre reaches past front to back alone.
TEST_F(UiTest, APressGoesToTheTopmostElement) {
    auto& back = image("Arka", nullptr, {0, 0}, {600, 600});
    auto& front = image("On", nullptr, {100, 0}, {300, 300});   // later sibling: drawn over
    auto& child = image("Cocuk", &back.object(), {-200, 0}, {100, 100});
    frame();
    Vec2 mid{640, 360};
    EXPECT_EQ(raycast(mid + Vec2{100 * 2.f / 3.f, 0}), &front);
    EXPECT_EQ(raycast(mid + Vec2{-200 * 2.f / 3.f, 0}), &child);   // child over its parent
    EXPECT_EQ(raycast(mid + Vec2{0, 250 * 2.f / 3.f}), &back);
    EXPECT_EQ(raycast({5, 5}), nullptr);

    front.raycastTarget = false;
    EXPECT_EQ(raycast(mid + Vec2{100 * 2.f / 3.f, 0}), &back);
    child.object().hide();
    frame();
    EXPECT_EQ(raycast(mid + Vec2{-200 * 2.f / 3.f, 0}), &back);

    // A second canvas: its order decides, not when it was made.
    Object* root2 = World::create("Ortu");
    auto& c2 = root2->add<Canvas>();
    // Made later, yet at -1 it ranks below the fixture's canvas, so back still wins at a point
    // both cover; at 5 the cover wins.
    c2.order = -1;
    auto& cover = image("Ortu/Resim", root2, {0, 0}, {1920, 1080});
    frame();
    EXPECT_EQ(raycast(mid + Vec2{0, 250 * 2.f / 3.f}), &back);
    c2.order = 5;
    frame();
    EXPECT_EQ(raycast(mid + Vec2{0, 250 * 2.f / 3.f}), &cover);
}

// The panel is a later sibling across the whole reference area, so it takes the press although it
// is half transparent.
TEST_F(UiTest, ABlockingPanelStopsPressesToTheButtonBehindIt) {
    Counts n;
    Object* btn = &image("OyunlarPaneliniAc", nullptr, {0, 0}, {300, 150}).object();
    counted(btn, n);
    auto& panel = image("Panel", nullptr, {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
    frame();
    Vec2 at = center(*btn);
    EXPECT_TRUE(pointerOverUi(at));
    press(at);
    EXPECT_EQ(n.click, 0);
    EXPECT_EQ(n.down, 0);

    // Let through by a canvas group, then gone altogether: the button works.
    panel.object().add<CanvasGroup>().blocksRaycasts = false;
    // n is not cleared in between, so the expected clicks run on: 1 through the group, 2 once the
    // panel is hidden.
    press(at);
    EXPECT_EQ(n.click, 1);
    panel.object().hide();
    press(at);
    EXPECT_EQ(n.click, 2);
    EXPECT_FALSE(pointerOverUi({5, 5}));
}

// A press that began on the button gives one onDown and one onUp, even if the finger lifts
// elsewhere; onClick also needs the finger to be on it at the release. Leaving and coming back
// keeps the click, while sliding in from outside gives nothing.
TEST_F(UiTest, ButtonClicksOnlyWhenThePressBeganAndEndedOnIt) {
    Counts n;
    Object* btn = &image("Dugme", nullptr, {0, 0}, {300, 150}).object();
    counted(btn, n);
    // A label on the button presses the button.
    auto& label = image("Dugme/Yazi", btn, {0, 0}, {100, 50});
    frame();
    Vec2 on = center(*btn), off{40, 40};

    struct Case {
        const char* what;
        Vec2 down;
        std::vector<Vec2> moves;
        Counts want;
    } cases[] = {
        {"press on, release on", on, {}, {1, 1, 1}},
        {"press on, release off", on, {off}, {1, 1, 0}},
        {"press on, off and back on", on, {off, on}, {1, 1, 1}},
        {"press off, release on", off, {on}, {0, 0, 0}},
        {"press on the label", center(label.object()), {}, {1, 1, 1}},
    };
    for (auto& c : cases) {
        n = {};
        input().pointerDown(c.down);
        frame();
        for (auto m : c.moves) {
            input().pointerMove(m);
            frame();
        }
        input().pointerUp();
        frame();
        EXPECT_EQ(n.down, c.want.down) << c.what;
        EXPECT_EQ(n.up, c.want.up) << c.what;
        EXPECT_EQ(n.click, c.want.click) << c.what;
    }
}

TEST_F(UiTest, AHeldButtonShrinksAndComesBack) {
    Object* btn = &image("Dugme", nullptr, {0, 0}, {300, 150}).object();
    btn->add<Button>();
    frame();
    Vec2 q[4];
    ASSERT_TRUE(screenCorners(*btn, q));
    // The drawn width, 300 * 2/3 = 200 pixels at rest. After ten frames held it must be under 190,
    // and ten frames after the release it must be back within 0.01 of the start.
    float rest = q[1].x - q[0].x;
    input().pointerDown(center(*btn));
    frame(10);
    ASSERT_TRUE(screenCorners(*btn, q));
    EXPECT_LT(q[1].x - q[0].x, rest * 0.95f);
    input().pointerUp();
    frame(10);
    ASSERT_TRUE(screenCorners(*btn, q));
    EXPECT_NEAR(q[1].x - q[0].x, rest, 0.01f);
}

TEST_F(UiTest, AButtonThatIsNotInteractableDoesNothingAndLooksDim) {
    Counts n;
    auto& img = image("Dugme", nullptr, {0, 0}, {300, 150});
    Button& b = counted(&img.object(), n);
    frame();
    Color lit = img.drawnColor();
    b.interactable = false;
    frame();
    press(center(img.object()));
    b.click();
    // No count can go below zero, so a zero sum means all three stayed at zero, for the press and
    // for the direct click() alike.
    EXPECT_EQ(n.down + n.up + n.click, 0);
    EXPECT_LT(img.drawnColor().r, lit.r);
    EXPECT_TRUE(pointerOverUi(center(img.object())));   // it still covers what is behind

    // Switched off through a group above it: the same.
    b.interactable = true;
    // The button's own flag is on again, so it is the group's flag alone that stops the press.
    Object* group = World::create("Grup", root);
    img.object().setParent(group);
    group->add<CanvasGroup>().interactable = false;
    press(center(img.object()));
    EXPECT_EQ(n.click, 0);
    group->get<CanvasGroup>()->interactable = true;
    press(center(img.object()));
    EXPECT_EQ(n.click, 1);
}

TEST_F(UiTest, SwitchButtonTogglesItsPictureAndReports) {
    auto& img = image("SesAcKapa", nullptr, {0, 0}, {120, 120});
    auto& sw = img.object().add<SwitchButton>();
    sw.onSprite = Sprite{"art/icons/ses_acik.svg"};
    sw.offSprite = Sprite{"art/icons/ses_kapali.svg"};
    std::vector<bool> seen;
    sw.onValueChanged.push_back([&](bool on) { seen.push_back(on); });
    frame();
    EXPECT_EQ(img.picture.path, "art/icons/ses_acik.svg");
    press(center(img.object()));
    EXPECT_FALSE(sw.isOn());
    EXPECT_EQ(img.picture.path, "art/icons/ses_kapali.svg");
    press(center(img.object()));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The second press left the switch on, so this is a real change; the second argument keeps it
    // from the listeners and the list stays at two entries.
    sw.setIsOn(false, false);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UiTest, SliderTakesItsValueFromTheFingerClampedAndRounded) {
    // A 1200 px track at the centre; at 1280x720 that is 800 screen pixels from x = 240.
    auto& track = image("slider", nullptr, {0, 0}, {1200, 60});
    Object* area = element("Alan", &track.object(), {0, 0}, {0, 0});
    area->get<UiRect>()->fill();
    auto& fill = image("Dolgu", area, {0, 0}, {0, 0}, {0, 1, 0, 1});
    auto& s = track.object().add<Slider>();
    s.fillRect = &fill.object();
    std::vector<float> changes;
    s.onValueChanged.push_back([&](float v) { changes.push_back(v); });
    frame();
    auto at = [](float t) { return Vec2{240 + 800 * t, 360}; };

    struct Case {
        float min, max;
        bool whole;
        float to;       // where the finger goes, as a fraction of the track
        float want;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f},
        {0, 10, true, 0.26f, 3},
        {0, 10, true, 0.24f, 2},
        {0, 1, false, -0.5f, 0},     // dragged past the start
        {0, 1, false, 1.7f, 1},      // and past the end
        {-5, 5, true, 0.5f, 0},
    };
    for (auto& c : cases) {
        s.minValue = c.min;
        s.maxValue = c.max;
        s.wholeNumbers = c.whole;
        // The press begins in the middle of the track and then drags, so a finger that ends far
        // outside still moves the slider. With 0..10 in whole steps, 0.26 gives 2.6 and rounds to
        // 3, while 0.24 gives 2.4 and rounds to 2.
        press(at(0.5f), {at(c.to)});
        EXPECT_NEAR(s.value(), c.want, 1e-4f) << c.min << ".." << c.max << " to " << c.to;
        EXPECT_NEAR(s.value(), changes.back(), 1e-6f);
    }

    // A tap on the track jumps there, and the fill reaches the value.
    s.minValue = 0;
    s.maxValue = 1;
    s.wholeNumbers = false;
    press(at(0.8f));
    EXPECT_NEAR(s.value(), 0.8f, 1e-3f);
    frame();
    Vec2 q[4];
    ASSERT_TRUE(screenCorners(fill.object(), q));
    EXPECT_NEAR(q[0].x, 240, 0.5f);
    // 240 + 640 = 880, the x of the tap itself, so the fill ends under the finger.
    EXPECT_NEAR(q[1].x, 240 + 800 * 0.8f, 0.5f);

    s.setValue(5);
    EXPECT_EQ(s.value(), 1.f);
    s.interactable = false;   // a progress bar
    press(at(0.1f));
    EXPECT_EQ(s.value(), 1.f);
}

// Two hands on two buttons: each finger holds its own control and lets go of only that one,
// whichever lifts first; with multi-touch off the second finger is not heard.
TEST_F(UiTest, WithMultiTouchTwoFingersHoldTwoButtonsAtOnce) {
    Counts sol, kol;
    Object* a = &image("Sol", nullptr, {-500, 0}, {200, 200}).object();
    Object* b = &image("Kol", nullptr, {500, 0}, {200, 200}).object();
    counted(a, sol);
    counted(b, kol);
    frame();
    input().setMultiTouch(true);
    input().pointerDown(center(*a), 0);
    frame();
    input().pointerDown(center(*b), 1);
    frame();
    EXPECT_EQ(sol.down, 1);
    EXPECT_EQ(kol.down, 1);
    EXPECT_TRUE(a->get<Button>()->pressed());
    EXPECT_TRUE(b->get<Button>()->pressed());

    input().pointerUp(0);   // the first finger lifts; the second still holds its button
    frame();
    frame();
    EXPECT_EQ(sol.up, 1);
    EXPECT_EQ(sol.click, 1);
    EXPECT_EQ(kol.up, 0);
    EXPECT_TRUE(b->get<Button>()->pressed());
    input().pointerUp(1);
    frame();
    EXPECT_EQ(kol.up, 1);
    EXPECT_EQ(kol.click, 1);

    // The counts run on from the first half: finger 0 brings sol.down to 2, while finger 1 is
    // ignored and kol.down stays at 1.
    input().setMultiTouch(false);
    input().pointerDown(center(*a), 0);
    frame();
    input().pointerDown(center(*b), 1);
    frame();
    EXPECT_EQ(sol.down, 2);
    EXPECT_EQ(kol.down, 1);
    input().pointerUp(0);
    frame();
    frame();
    EXPECT_EQ(sol.up, 2);
    input().setMultiTouch(true);
}
