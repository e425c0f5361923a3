// The shared motion behaviours on plain objects, in a running (headless) app.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/hareket/ArkaplanDerinlik.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "frame/hareket/Parallax.h"
#include "frame/hareket/ParcacikSisteminiOldur.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class HareketTest : public GameTest {
protected:
    // A draggable object at home (2, 1) with a shape.
    HedefiTakipEt* takipli(TakipYontemi yontem, float hiz) {
        Object* o = World::create("takipli");
        o->localPosition = {2, 1, 0};
        o->localRotation = 30;
        o->add<CircleCollider2D>().radius = 0.5f;
        auto& t = o->add<HedefiTakipEt>();
        t.takipYontemi = yontem;
        t.hiz = hiz;
        frames(1);   // started: home taken
        return &t;
    }
};

TEST_F(HareketTest, HeldObjectStaysPutReleasedItGlidesHomeAndSnapsWithItsShapeOn) {
    start("");
    HedefiTakipEt* t = takipli(TakipYontemi::LERP, 15.f);
    Object& o = t->object();
    t->Tutuldu();
    EXPECT_FALSE(o.get<CircleCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(o.localRotation, 0.f);
    o.localPosition = {-3, -2, -9};
    wait(1.0);
    EXPECT_EQ(o.localPosition, (Vec3{-3, -2, -9}));

    t->Birakildi();
    EXPECT_FLOAT_EQ(o.localRotation, 30.f);
    frames(1);
    const float d1 = (o.localPosition - t->orjinalPozisyon).length();
    EXPECT_GT(d1, 0.1f);
    EXPECT_LT(d1, (Vec3{-5, -3, -9}).length());
    EXPECT_FALSE(t->nesneYerinde);
    ASSERT_OK(waitUntil([&] { return t->nesneYerinde; }, 2.0, "home"));
    EXPECT_EQ(o.localPosition, (Vec3{2, 1, 0}));   // exactly, not just close
    EXPECT_TRUE(o.get<CircleCollider2D>()->enabled());
}

TEST_F(HareketTest, SmoothDampApproachesWithoutOvershootAndArrives) {
    start("");
    HedefiTakipEt* t = takipli(TakipYontemi::SMOOTH_DAMP, 0.2f);
    Object& o = t->object();
    t->Tutuldu();
    o.localPosition = {-4, 1, 0};   // away along x only: y and z must not stir
    t->Birakildi();
    float onceki = o.localPosition.x;
    for (int i = 0; i < 120 && !t->nesneYerinde; ++i) {
        frames(1);
        EXPECT_GE(o.localPosition.x, onceki);   // always toward home
        EXPECT_LE(o.localPosition.x, 2.f);      // never past it
        EXPECT_FLOAT_EQ(o.localPosition.y, 1.f);
        onceki = o.localPosition.x;
    }
    EXPECT_TRUE(t->nesneYerinde);
    EXPECT_EQ(o.localPosition, (Vec3{2, 1, 0}));
}

TEST_F(HareketTest, HesaplaByMethod) {
    start("");
    HedefiTakipEt* t = takipli(TakipYontemi::MOVE_TOWARD, 6.f);
    const float step = 6.f * engine::time().smoothDelta();
    EXPECT_NEAR(t->Hesapla(0.f, 5.f), step, 1e-5f);
    EXPECT_NEAR(t->Hesapla(0.f, -5.f), -step, 1e-5f);
    EXPECT_FLOAT_EQ(t->Hesapla(4.99f, 5.f), 5.f);
    t->takipYontemi = TakipYontemi::LERP;
    EXPECT_NEAR(t->Hesapla(0.f, 10.f), 10.f * engine::clamp01(6.f * engine::time().delta()), 1e-5f);
    t->takipYontemi = static_cast<TakipYontemi>(7);
    EXPECT_FLOAT_EQ(t->Hesapla(3.f, 10.f), 0.f);
}

class HareketYavasKare : public HareketTest {
protected:
    void SetUp() override {
        HareketTest::SetUp();
        cfg.dt = 1.0 / 15.0;
    }
};

TEST_F(HareketYavasKare, LerpWithHiz15ReachesHomeInOneFrameOfAFifteenth) {
    start("");
    HedefiTakipEt* t = takipli(TakipYontemi::LERP, 15.f);
    Object& o = t->object();
    t->Tutuldu();
    o.localPosition = {-6, 4, -9};
    t->Birakildi();
    frames(1);
    EXPECT_EQ(o.localPosition, (Vec3{2, 1, 0}));
    EXPECT_TRUE(t->nesneYerinde);
}

// A 4-unit wide layer following a "camera" object by its effect.
struct Katman {
    Object* kamera;
    Parallax* p;
};
Katman katmanKur(float efekt) {
    Katman k;
    k.kamera = World::create("kamera");
    Object* o = World::create("katman");
    o->localPosition = {1, 2, 5};
    o->add<SpriteRenderer>(Sprite{"art/backgrounds/uzay.svg"}).size = {4, 3};
    k.p = &o->add<Parallax>();
    k.p->kamera = k.kamera;
    k.p->parallaxefekt = efekt;
    return k;
}

TEST_F(HareketTest, ParallaxWithEffectOneMovesWithTheCameraAndNeverJumps) {
    start("");
    Katman k = katmanKur(1.f);
    frames(1);
    ASSERT_FLOAT_EQ(k.p->uzunluk, 4.f);
    for (int i = 1; i <= 40; ++i) {
        k.kamera->localPosition.x = 0.5f * float(i);
        wait(0.03);   // the layer moves in physics steps
        const Vec3 p = k.p->object().position();
        EXPECT_NEAR(p.x, 1.f + 0.5f * float(i), 1e-4f) << i;
        EXPECT_FLOAT_EQ(p.y, 2.f);
        EXPECT_FLOAT_EQ(k.p->baslangicpos, 1.f);
    }
}

TEST_F(HareketTest, ParallaxWithEffectZeroStandsStillThenJumpsByItsWidth) {
    start("");
    Katman k = katmanKur(0.f);
    frames(1);
    k.kamera->localPosition.x = 4.9f;   // not yet past 1 + 4
    wait(0.1);
    EXPECT_FLOAT_EQ(k.p->object().position().x, 1.f);
    k.kamera->localPosition.x = 5.2f;
    wait(0.1);
    EXPECT_FLOAT_EQ(k.p->baslangicpos, 5.f);
    EXPECT_FLOAT_EQ(k.p->object().position().x, 5.f);
    // Far back: one width a step until the camera is within a width again (5 -> 1 -> -3).
    k.kamera->localPosition.x = -3.5f;
    wait(0.1);
    EXPECT_FLOAT_EQ(k.p->baslangicpos, -3.f);
    EXPECT_FLOAT_EQ(k.p->object().position().x, -3.f);
}

TEST_F(HareketTest, BackgroundDepthLayersGiveBackMoreOfTheRowsMotionTheFurtherTheyAre) {
    start("");
    Object* satir = World::create("satir");
    Object* kok = World::create("derinlik");
    auto& d = kok->add<ArkaplanDerinlik>();
    d.gezegenKaydirici = satir;
    d.ParallaxScale = 0.5f;
    d.ParallaxReductionFactor = 0.5f;
    d.Smoothing = 1000.f;   // s = 1
    for (int i = 0; i < 3; ++i) d.Arkaplanlar.push_back(World::create("katman", kok));
    frames(2);
    for (Object* k : d.Arkaplanlar) EXPECT_FLOAT_EQ(k->localPosition.x, 0.f);   // the row stands still
    wait(0.5);
    for (Object* k : d.Arkaplanlar) EXPECT_FLOAT_EQ(k->localPosition.x, 0.f);

    satir->localPosition.x = -2.f;
    frames(1);
    EXPECT_FLOAT_EQ(kok->position().x, -2.f);
    const float beklenen[3] = {1.f, 1.5f, 2.f};   // 0.5 * 2 * (0.5 i + 1)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d.Arkaplanlar[size_t(i)]->localPosition.x, beklenen[i], 1e-5f) << i;
    frames(5);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d.Arkaplanlar[size_t(i)]->localPosition.x, beklenen[i], 1e-5f) << i;
}

TEST_F(HareketTest, FinishedParticleEffectRemovesItsObject) {
    start("");
    Object* o = World::create("patlama");
    auto& ps = o->add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.2f;
    ps.burstCount = 10;
    ps.emissionRate = 0;
    ps.startLifetime = {0.3f, 0.3f};
    ps.startSpeed = {0.f, 0.f};
    o->add<ParcacikSisteminiOldur>();
    wait(0.3);
    EXPECT_NE(World::find("patlama"), nullptr);   // sparks still shown
    wait(1.0);
    EXPECT_EQ(World::find("patlama"), nullptr);
}

}  // namespace
