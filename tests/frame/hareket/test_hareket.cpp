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

// Every follow-home method glides the let-go object home: always toward it, never past it,
// and it is home, exactly, within its time. Moving toward keeps a steady speed of `hiz` a
// second; a method the object does not know leaves it where it is.
TEST_F(HareketTest, EveryMethodGlidesHomeWithoutOvershootInItsTime) {
    struct Durum {
        const char* ad;
        TakipYontemi yontem;
        float hiz;
        double enGec;   // home by then (s)
    } durumlar[] = {
        {"lerp", TakipYontemi::LERP, 15.f, 1.0},
        {"smooth damp", TakipYontemi::SMOOTH_DAMP, 0.2f, 1.5},
        {"smooth step", TakipYontemi::SMOOTH_STEP, 15.f, 1.0},
        {"move toward", TakipYontemi::MOVE_TOWARD, 6.f, 1.1},   // 6 units at 6 a second
    };
    start("");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HedefiTakipEt* t = takipli(d.yontem, d.hiz);
        Object& o = t->object();
        t->Tutuldu();
        o.localPosition = {-4, 1, 0};   // 6 units away along x only
        t->Birakildi();
        float onceki = o.localPosition.x;
        int kare = 0;
        while (!t->nesneYerinde && kare < 600) {
            frames(1);
            ++kare;
            const float x = o.localPosition.x;
            EXPECT_GT(x, onceki) << "frame " << kare;    // always toward home
            EXPECT_LE(x, 2.f) << "frame " << kare;       // never past it
            EXPECT_FLOAT_EQ(o.localPosition.y, 1.f);
            if (d.yontem == TakipYontemi::MOVE_TOWARD && !t->nesneYerinde)
                EXPECT_NEAR(x - onceki, 6.f / 60.f, 1e-4f) << "frame " << kare;
            onceki = x;
        }
        EXPECT_TRUE(t->nesneYerinde);
        EXPECT_LE(kare / 60.0, d.enGec);
        EXPECT_EQ(o.localPosition, (Vec3{2, 1, 0}));
        o.remove();
        frames(1);
    }
    HedefiTakipEt* t = takipli(static_cast<TakipYontemi>(7), 6.f);
    t->Tutuldu();
    t->object().localPosition = {-4, 1, 0};
    t->Birakildi();
    frames(30);
    EXPECT_FALSE(t->nesneYerinde);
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

    // The row moves 2 to the left: the layers give some of it back, to the right, the nearest
    // half of it (ParallaxScale), each further one by the same step more, none more than the
    // row moved; and they stay there while the row stands.
    satir->localPosition.x = -2.f;
    frames(1);
    EXPECT_FLOAT_EQ(kok->position().x, -2.f);
    float x[3];
    for (int i = 0; i < 3; ++i) x[i] = d.Arkaplanlar[size_t(i)]->localPosition.x;
    EXPECT_NEAR(x[0], 1.f, 1e-5f);
    EXPECT_GT(x[1], x[0]);
    EXPECT_NEAR(x[2] - x[1], x[1] - x[0], 1e-5f);
    EXPECT_LE(x[2], 2.f + 1e-5f);
    frames(5);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(d.Arkaplanlar[size_t(i)]->localPosition.x, x[i]) << i;
    // With a gentle smoothing the layers follow less of each move, the same way round.
    d.Smoothing = 6.f;   // a tenth of each frame's motion at 60 frames a second
    satir->localPosition.x = -4.f;
    frames(1);
    for (int i = 0; i < 3; ++i) {
        const float dx = d.Arkaplanlar[size_t(i)]->localPosition.x - x[i];
        EXPECT_GT(dx, 0.f) << i;
        EXPECT_LT(dx, x[i]) << i;   // less than the same move gave with no smoothing
    }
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
