// The scene dump says where things are drawn and where a finger takes them, in screen pixels.
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "support/HedefOlcumu.h"

using namespace engine;

namespace {
// Looks objects up by name in the parsed dump, so each check below compares one object's
// rectangles with values worked out by hand.
class DumpRects : public GameTest {
protected:
    const hedef::SahneNesnesi& nesne(const hedef::Sahne& s, const std::string& ad) {
        auto l = hedef::Bul(s, ad);
        if (l.size() != 1) ADD_FAILURE() << ad << " found " << l.size() << " times";
        // A name found nowhere yields this static empty object, so the returned reference stays
        // valid and the caller's checks fail instead of crashing. With duplicates, the failure is
        // recorded and the first match is used.
        static const hedef::SahneNesnesi yok;
        return l.empty() ? yok : *l[0];
    }
};

// The assertion leaves only this helper when the rectangle is missing, so the empty optional is
// never read and the calling test goes on. The 0.6 px tolerance lets a dump rounded to whole
// pixels pass, such as 267 for 266.67.
void rectIs(const std::optional<hedef::Dikdortgen>& r, float x, float y, float w, float h, const char* what) {
    ASSERT_TRUE(r) << what;
    EXPECT_NEAR(r->x, x, 0.6f) << what;
    EXPECT_NEAR(r->y, y, 0.6f) << what;
    EXPECT_NEAR(r->w, w, 0.6f) << what;
    EXPECT_NEAR(r->h, h, 0.6f) << what;
}
}  // namespace

// At 1280x720 a 1920x1080 canvas is drawn at two thirds; the camera shows 10 units over 720 px.
TEST_F(DumpRects, ControlsAndWorldObjectsInScreenPixels) {
    start("");
    World::create("Kamera")->add<Camera>().halfHeight = 5;
    Object* tuval = World::create("tuval");
    tuval->add<ui::Canvas>();

    Object* dugme = World::create("Dugme", tuval);
    dugme->add<ui::UiRect>(ui::UiRect({0, 0}, {300, 150}));
    dugme->add<ui::Image>();
    dugme->add<ui::Button>();
    // An icon that sticks out to the right presses the button too; its label does not take touches.
    Object* ikon = World::create("Ikon", dugme);
    ikon->add<ui::UiRect>(ui::UiRect({200, 0}, {100, 100}));
    ikon->add<ui::Image>();
    Object* etiket = World::create("Etiket", dugme);
    etiket->add<ui::UiRect>(ui::UiRect({0, -300}, {600, 60}));
    etiket->add<ui::Text>().text = "Başla";

    Object* gosterge = World::create("Gosterge", tuval);
    gosterge->add<ui::UiRect>(ui::UiRect({0, 300}, {400, 100}));
    gosterge->add<ui::Image>().fillAmount = 0.5f;

    Object* tas = World::create("Tas");
    tas->setPosition({-2, 1, 0});
    tas->localScale = {2, 2, 1};
    tas->add<CircleCollider2D>().radius = 0.5f;

    Object* resim = World::create("Resim");
    resim->setPosition({1, 0, 0});
    resim->add<SpriteRenderer>().size = {2, 1};

    Object* gizli = World::create("Gizli");
    gizli->add<BoxCollider2D>();
    gizli->setActive(false);

    frames(1);
    std::string hata;
    hedef::Sahne s = hedef::SahneyiOku(sceneJson(), &hata);
    ASSERT_FALSE(s.empty()) << hata;

    // The 300x150 button becomes 200x100 around the screen centre (640, 360), so its corner is at
    // 540, 310.
    rectIs(nesne(s, "Dugme").ekranRect, 540, 310, 200, 100, "button drawn");
    // The icon spans 150 to 250 canvas units right of the centre, so the union runs from -150 to
    // 250: 400 units, or 266.67 px.
    rectIs(nesne(s, "Dugme").hitRect, 540, 310, 266.67f, 100, "button with its icon");
    EXPECT_FALSE(nesne(s, "Etiket").hitRect) << "a label takes no touches";
    // Canvas y points up and screen y down: 300 units up puts the centre at 360 - 200 = 160. Half
    // of the 266.67 px width is filled, from the left edge.
    rectIs(nesne(s, "Gosterge").ekranRect, 506.67f, 126.67f, 133.33f, 66.67f, "half-filled gauge");
    // One unit is 720 / 10 = 72 px. The scale doubles the radius to 1 unit, so the box is 144 px
    // wide around (496, 288).
    rectIs(nesne(s, "Tas").hitRect, 424, 216, 144, 144, "scaled circle collider");
    rectIs(nesne(s, "Resim").ekranRect, 640, 324, 144, 72, "sprite");
    EXPECT_FALSE(nesne(s, "Resim").hitRect);
    // A loop rather than nesne, because the dump may leave an inactive object out altogether, and
    // that passes too.
    for (const auto& o : s)
        if (o.ad == "Gizli") { EXPECT_FALSE(o.hitRect || o.ekranRect) << "an inactive object is neither drawn nor touched"; }
}

// The checks the game tests build on.
TEST(HedefOlcumu, FingerSizeAndOverlaps) {
    hedef::Ekran e{2400, 1080};   // short side 1080: touch 86.4 px, drawn 64.8 px
    struct Durum {
        float dokunma, cizim;
        bool iyi;
    };
    // One case just above both limits, then one just below each limit in turn while the other size
    // is large enough.
    for (Durum d : {Durum{86.5f, 64.9f, true}, Durum{86.3f, 100, false}, Durum{100, 64.7f, false}}) {
        hedef::SahneNesnesi o;
        o.ad = "hedef";
        // The tested size is the height here and the width below, with 200 on the other side, so
        // the shorter side has to decide.
        o.hitRect = hedef::Dikdortgen{10, 10, 200, d.dokunma};
        o.ekranRect = hedef::Dikdortgen{10, 10, d.cizim, 200};
        EXPECT_EQ(hedef::ParmakBoyu(o, e).empty(), d.iyi) << d.dokunma << " " << d.cizim;
    }
    hedef::SahneNesnesi a, b, c;
    a.ad = "a", b.ad = "b", c.ad = "c";
    a.hitRect = hedef::Dikdortgen{0, 0, 100, 100};
    b.hitRect = hedef::Dikdortgen{100, 0, 100, 100};   // touches a's edge only
    c.hitRect = hedef::Dikdortgen{150, 50, 100, 100};  // overlaps b
    EXPECT_EQ(hedef::BirbirineDegmez({&a, &b}, true), "");
    // b and c share the square from (150, 50) to (200, 100), so the message must name b.
    EXPECT_NE(hedef::BirbirineDegmez({&a, &b, &c}, true).find("b "), std::string::npos);
    EXPECT_FALSE(hedef::SahneyiOku("[{\"name\": 1,}]").size());
}
