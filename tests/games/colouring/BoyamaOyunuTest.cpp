// The colouring game's rules through its real scene: a pen first, strokes beginning and ending
// at the surface's edge, one point a frame, the 85 % rule, the eraser, one finish per visit,
// the star once, the back key, the capture rectangle on every screen shape.
#include <cmath>

#include "BoyamaFixture.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "games/creative/colouring/BoyamaResimleri.h"
#include "games/creative/colouring/Renk.h"
#include "planets/GezegenIsimleri.h"

using namespace engine;

namespace {
Cizgi* sonCizgi(BoyamaOyunuYonetim* m) {
    auto& c = m->parent->children();
    return c.empty() ? nullptr : c.back()->get<Cizgi>();
}
constexpr float kOrta = -0.2f;   // the picture's middle row
const std::string kIlerleme = std::string("MARS") + tercih::BoyamaOyunu;

// The active group's touch points replaced by `n` in a row through the picture's middle, from
// x = -3.4, 0.35 apart.
void yirmiNokta(Boyama& t, Object* grup, int n) {
    for (Object* c : grup->children()) c->remove();
    t.frames(1);
    for (int i = 0; i < n; ++i) {
        Object* o = World::create("test" + std::to_string(i), grup);
        o->setPosition({-3.4f + 0.35f * float(i), kOrta, 0});
        auto& c = o->add<CircleCollider2D>();
        c.isTrigger = true;
        c.radius = 0.1f;
        o->add<BoyamaDokunmaNoktasi>();
    }
    t.frames(1);
}
}  // namespace

TEST_F(Boyama, EachBodyShowsOnlyItsOwnPictureWithTouchPointsOnItsSurface) {
    ac("SATÜRN");
    for (size_t i = 0; i < m->boyanacakResimler.size(); ++i) {
        auto* g = m->boyanacakResimler[i]->get<GezegenIsimleri>();
        EXPECT_EQ(m->boyanacakResimler[i]->activeSelf(), g->gezegenAdi == gezegenisimleri::SATURN);
    }
    EXPECT_EQ(m->boyanacakresim, int(gezegenisimleri::SATURN));
    // Every body: its touch points lie on its paintable surface, enough of them to need paint
    // all over, and the colliders answer the point test there.
    for (int i = 0; i < 12; ++i) {
        auto g = gezegenisimleri(i);
        auto noktalar = boyama::DokunmaNoktasiYerleri(g);
        EXPECT_GE(noktalar.size(), 40u) << GezegenAdi(g);
        EXPECT_LE(noktalar.size(), 60u) << GezegenAdi(g);
        for (Vec2 p : noktalar) EXPECT_TRUE(boyama::Boyanabilir(g, p, 20)) << GezegenAdi(g);
    }
    for (Object* n : grup()->children()) {
        Vec3 p = n->position();
        EXPECT_TRUE(physics().overlapPoint({p.x, p.y}, 1 << BoyamaOyunuYonetim::BoyamaAlani)) << n->name;
    }
    // Off the ball and the ring there is nothing to paint.
    Vec3 c = m->cizimAlani->position();
    EXPECT_FALSE(physics().overlapPoint({c.x + 3.5f, c.y + 3.0f}, 1 << BoyamaOyunuYonetim::BoyamaAlani));
    EXPECT_TRUE(physics().overlapPoint({c.x + 3.9f, c.y}, 1 << BoyamaOyunuYonetim::BoyamaAlani));   // the ring
}

TEST_F(Boyama, APlanetWithoutAPictureShowsNoneAndCountsGroupZero) {
    ac("PLÜTON");
    ASSERT_OK(setPlanet("BİLİNMEYEN"));   // a name no picture carries
    restart("Menu");
    frames(2);
    prefs().setString(tercih::BoyamaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(setPlanet("  "));
    ASSERT_OK(loadScene("BoyamaOyunuYonetim"));
    ASSERT_OK(waitScene("BoyamaOyunuYonetim", 10));
    m = World::findComponent<BoyamaOyunuYonetim>();
    ASSERT_NE(m, nullptr);
    for (Object* r : m->boyanacakResimler) EXPECT_FALSE(r->activeSelf());
    EXPECT_EQ(m->boyanacakresim, 0);
    EXPECT_TRUE(grup()->activeSelf());
}

TEST_F(Boyama, NothingIsDrawnUntilAPenOrTheEraserIsChosen) {
    ac();
    cek({-2, 0}, {2, 0});
    EXPECT_EQ(cizgiSayisi(), 0);
    EXPECT_FALSE(m->boyanabilirmi);
    ASSERT_OK(tap("RenkSec:Yesil"));
    EXPECT_EQ(m->kalemler[3]->localScale.x, 1.2f);
    cek({-2, 0}, {2, 0});
    EXPECT_EQ(cizgiSayisi(), 1);
    // The clear button takes it all away and asks for a pen again.
    ASSERT_OK(tap("OyunuResetle"));
    frames(1);
    EXPECT_EQ(cizgiSayisi(), 0);
    EXPECT_EQ(m->boyaKatmani->bakedCount(), 0u);
    EXPECT_EQ(m->kalemler[3]->localScale.x, 1.f);
    cek({-2, 0}, {2, 0});
    EXPECT_EQ(cizgiSayisi(), 0);
    ASSERT_OK(tap("RenkSec:Silgi"));
    EXPECT_TRUE(m->silgimi);
    EXPECT_EQ(m->silgi->localScale.x, 1.1f);
    cek({-2, 0}, {2, 0});
    EXPECT_EQ(cizgiSayisi(), 1);
}

TEST_F(Boyama, StrokesBeginOnTheSurfaceAndEndWhereTheFingerLeavesIt) {
    ac();
    ASSERT_OK(tap("RenkSec:Mavi"));
    Vec3 c = m->cizimAlani->position();
    // Lands off the picture: nothing; slides on: a stroke begins.
    ASSERT_OK(touchDown(w(c.x - 4.3f, c.y)));
    EXPECT_EQ(cizgiSayisi(), 0);
    ASSERT_OK(touchMove(w(c.x - 3.0f, c.y)));
    EXPECT_EQ(cizgiSayisi(), 1);
    ASSERT_OK(touchMove(w(c.x, c.y)));
    // Slides off: the stroke ends; back on: a second one.
    ASSERT_OK(touchMove(w(c.x + 4.3f, c.y)));
    EXPECT_FALSE(m->CizgiElde());
    ASSERT_OK(touchMove(w(c.x + 4.4f, c.y + 0.1f)));
    EXPECT_EQ(cizgiSayisi(), 1);
    ASSERT_OK(touchMove(w(c.x + 2.0f, c.y)));
    EXPECT_EQ(cizgiSayisi(), 2);
    EXPECT_TRUE(m->CizgiElde());
    ASSERT_OK(touchUp());
    EXPECT_FALSE(m->CizgiElde());
    // A touch on a control over nothing paintable draws nothing either.
    ASSERT_OK(tap("RenkSec:Mor"));
    EXPECT_EQ(cizgiSayisi(), 2);
}

TEST_F(Boyama, AStrokeGainsOnePointEveryFrameAndAFastOneHasNoGaps) {
    ac();
    ASSERT_OK(tap("RenkSec:Kirmizi"));
    ASSERT_OK(touchDown(w(-1, 1)));
    frames(4);   // the finger rests
    Cizgi* z = sonCizgi(m);
    ASSERT_NE(z, nullptr);
    ASSERT_TRUE(z->noktalar);
    ASSERT_EQ(z->noktalar->size(), 5u);
    for (const Vec3& p : *z->noktalar) {
        EXPECT_NEAR(p.x, -1, 1e-3);
        EXPECT_NEAR(p.y, 1, 1e-3);
        EXPECT_EQ(p.z, 1);
    }
    // One frame later the finger is 2.5 units away: one straight segment, painted all along.
    ASSERT_OK(touchMove(w(1.5f, 1)));
    ASSERT_OK(touchUp());
    ASSERT_EQ(z->noktalar->size(), 6u);   // the frame the finger lifts ends the stroke first
    EXPECT_EQ(z->cizgiGorunumu->pointCount(), 6);
    Camera* cam = Camera::main();
    int bos = 0, boyali = 0;
    for (float x = -0.9f; x <= 1.4f; x += 0.1f) {
        Vec2 s = cam->worldToScreen({x, 1.f});
        Picture p = captureScreen({int(s.x), int(s.y), 1, 1});
        bool kirmizi = p.pixels[0] > 220 && p.pixels[1] < 120 && p.pixels[2] < 120;
        bool beyaz = p.pixels[0] > 230 && p.pixels[1] > 230 && p.pixels[2] > 230;
        if (beyaz) ++bos;        // the bare surface shows through
        if (kirmizi) ++boyali;   // (the picture's own lines lie over the paint here and there)
    }
    EXPECT_EQ(bos, 0);
    EXPECT_GT(boyali, 15);
}

TEST_F(Boyama, ColourAndWidthChosenWhileAFingerIsDownWaitForTheNextStroke) {
    ac();
    ASSERT_OK(tap("RenkSec:Kirmizi"));
    ASSERT_OK(touchDown(w(-1, 0)));
    ASSERT_OK(touchMove(w(0, 0)));
    Cizgi* ilk = sonCizgi(m);
    auto* sari = World::find("RenkSec:Sari")->get<Renk>();
    m->RenkSec(sari);               // as the pen would, if a second finger reached it
    m->slider->setValue(0.9f);      // and the brush size
    ASSERT_OK(touchMove(w(1, 0)));
    ASSERT_OK(touchUp());
    EXPECT_EQ(ilk->cizgiGorunumu->colorStart, Color::rgb(0xFF5A5F));
    EXPECT_FLOAT_EQ(ilk->cizgiGorunumu->widthStart, 0.5f);
    cek({-1, -1}, {1, -1});
    Cizgi* ikinci = sonCizgi(m);
    EXPECT_EQ(ikinci->cizgiGorunumu->colorStart, Color::rgb(0xFFD23F));
    EXPECT_FLOAT_EQ(ikinci->cizgiGorunumu->widthStart, 0.9f);
    EXPECT_NEAR(m->firca->localScale.x, 0.9f, 1e-5);
}

TEST_F(Boyama, SeventeenOfTwentyPointsDoNotFinishTheEighteenthDoes) {
    ac();
    yirmiNokta(*this, grup(), 20);
    ASSERT_OK(tap("RenkSec:Kirmizi"));
    // Seventeen points painted (x from -3.4 to 2.2), twice over: still 17. The marker reaches
    // 0.25 beyond the finger (its radius and the point's).
    cek({-3.6f, kOrta}, {2.0f, kOrta}, 0.1f, 3);
    cek({2.0f, kOrta}, {-3.6f, kOrta}, 0.1f, 3);
    frames(3);
    EXPECT_EQ(m->say, 17);
    EXPECT_FALSE(m->bitti);
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    cek({2.0f, kOrta}, {2.4f, kOrta}, 0.1f, 3);
    frames(2);
    EXPECT_EQ(m->say, 18);
    EXPECT_TRUE(m->bitti);
    EXPECT_EQ(ekran::Oku(), ekran::GeciciAn);
    EXPECT_FALSE(m->boyanabilirmi);
}

TEST_F(Boyama, TheEraserNeverCountsAPoint) {
    ac();
    yirmiNokta(*this, grup(), 20);
    ASSERT_OK(tap("RenkSec:Silgi"));
    cek({-3.6f, kOrta}, {3.6f, kOrta}, 0.1f);
    frames(2);
    EXPECT_EQ(m->say, 0);
    for (Object* n : grup()->children()) EXPECT_FALSE(n->get<BoyamaDokunmaNoktasi>()->dokunuldu);
    ASSERT_OK(tap("RenkSec:Turuncu"));
    cek({-3.6f, kOrta}, {-2.0f, kOrta}, 0.1f, 3);
    frames(2);
    int boyali = m->say;
    EXPECT_EQ(boyali, 5);   // -3.4 to -2.0
    ASSERT_OK(tap("RenkSec:Silgi"));   // erasing over them takes nothing back
    cek({-3.6f, kOrta}, {-2.0f, kOrta}, 0.1f);
    frames(2);
    EXPECT_EQ(m->say, boyali);
}

TEST_F(Boyama, APictureFinishesOncePerVisitAndGivesItsStarOnce) {
    ac();
    int yildiz = prefs().getInt("MARS", 0);
    ASSERT_OK(tap("RenkSec:Kirmizi"));
    hepsiniBoya();
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "the finish screen"));
    EXPECT_EQ(prefs().getInt("MARS", 0), yildiz + 1);
    EXPECT_EQ(prefs().getString(kIlerleme), tercih::BirKereYildizVerildi);
    EXPECT_TRUE(m->bittiPaneli->activeSelf());
    // The back key does nothing on the finish screen, nor after going on painting.
    back();
    frames(2);
    EXPECT_EQ(ekran::Oku(), ekran::BitisEkrani);
    EXPECT_TRUE(m->bittiPaneli->activeSelf());
    ASSERT_OK(tap("BoyamayaDevamEt"));
    EXPECT_FALSE(m->bittiPaneli->activeSelf());
    EXPECT_TRUE(m->boyanabilirmi);
    EXPECT_EQ(ekran::Oku(), ekran::BitisEkrani);
    back();
    frames(2);
    EXPECT_EQ(scenes().active()->name(), "BoyamaOyunuYonetim");
    EXPECT_FALSE(m->cikisPaneli->activeSelf());
    // Cleared and painted all over again: no second finish, no second star.
    int cizgi = cizgiSayisi();
    EXPECT_GT(cizgi, 10);
    ASSERT_OK(tap("OyunuResetle"));
    ASSERT_OK(tap("RenkSec:Mavi"));
    hepsiniBoya();
    wait(2.5);
    EXPECT_FALSE(m->bittiPaneli->activeSelf());
    EXPECT_GT(m->say, int(grup()->children().size() * 0.85f));
    EXPECT_EQ(prefs().getInt("MARS", 0), yildiz + 1);

    // A later visit finishes again, without a new star; there the back key leaves at once.
    ASSERT_OK(tap("GeriDugmesineBasildi"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(loadScene("BoyamaOyunuYonetim"));
    ASSERT_OK(waitScene("BoyamaOyunuYonetim", 10));
    ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
    m = World::findComponent<BoyamaOyunuYonetim>();
    EXPECT_FALSE(m->bitti);
    ASSERT_OK(tap("RenkSec:Yesil"));
    hepsiniBoya();
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "the second visit's finish"));
    EXPECT_EQ(prefs().getInt("MARS", 0), yildiz + 1);
    ASSERT_OK(tap("BoyamayaDevamEt"));
    ekran::Yaz(ekran::Oyun);
    back();
    ASSERT_OK(waitScene("GezegenIci", 10));
}

TEST_F(Boyama, WithoutTheStarTheBackKeyAsksFirstAndPaintingGoesOnBehindTheQuestion) {
    ac();
    back();
    frames(2);
    EXPECT_EQ(ekran::Oku(), ekran::OyunCikisEkran);
    EXPECT_TRUE(m->cikisPaneli->activeSelf());
    wait(0.5);
    EXPECT_FALSE(m->isPaused);
    back();   // refuses
    frames(2);
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    EXPECT_FALSE(m->cikisPaneli->activeSelf());
}

TEST_F(Boyama, TheNarrationButtonReplaysWithoutClearingTheDrawing) {
    ac();
    ASSERT_OK(tap("RenkSec:Kirmizi"));
    cek({-2, 0}, {2, 0});
    prefs().setInt("FotoKaydetmeBilgi", -1);
    ASSERT_OK(tap("FotoKaydet"));
    frames(5);
    ASSERT_FALSE(m->kaydetDugme->activeSelf());
    ASSERT_OK(tap("AnlatDugme"));
    EXPECT_EQ(ekran::Oku(), ekran::PofitoAnlatiyor);
    EXPECT_EQ(cizgiSayisi(), 1);
    // Stopping the 2-s wait after the save must not leave the buttons hidden for good.
    EXPECT_TRUE(m->kaydetDugme->activeSelf());
    EXPECT_TRUE(m->temizleDugme->activeSelf());
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 30, "the narration to end"));
    EXPECT_EQ(cizgiSayisi(), 1);
}

// The capture covers the drawing area and stays inside the screen on every shape of screen.
class BoyamaEkran : public Boyama, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BoyamaEkran, TheCaptureCoversTheDrawingAreaInsideTheScreen) {
    cfg.width = GetParam().first;
    cfg.height = GetParam().second;
    ac();
    SDL_Rect r = m->YakalamaAlani();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, cfg.width);
    EXPECT_LE(r.y + r.h, cfg.height);
    Bounds b;
    ASSERT_TRUE(m->cizimAlani->get<SpriteRenderer>()->worldBounds(b));
    Camera* cam = Camera::main();
    for (Vec2 k : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
        Vec2 s = cam->worldToScreen(k);
        EXPECT_GE(s.x, float(r.x) - 0.5f);
        EXPECT_LE(s.x, float(r.x + r.w) + 0.5f);
        EXPECT_GE(s.y, float(r.y) - 0.5f);
        EXPECT_LE(s.y, float(r.y + r.h) + 0.5f);
    }
    // No control lies over the drawing area: the pens, the eraser and the buttons stand beside it.
    for (const char* ad : {"RenkSec:Kirmizi", "RenkSec:Siyah", "RenkSec:Silgi", "FotoKaydet", "OyunuResetle", "slider"}) {
        auto p = resolve(ad);
        ASSERT_TRUE(p) << ad;
        Vec2 wld = cam->screenToWorld(*p);
        EXPECT_FALSE(physics().overlapPoint(wld, 1 << BoyamaOyunuYonetim::BoyamaAlani)) << ad;
    }
}

INSTANTIATE_TEST_SUITE_P(Ekranlar, BoyamaEkran,
                         ::testing::Values(std::pair{2048, 1536}, std::pair{1280, 720}, std::pair{1920, 1200},
                                           std::pair{2400, 1080}, std::pair{2340, 1080}));
