// The rover at 30, 60 and 120 frames a second: the speed ramps up and coasts down, the hum
// swells, the rover rolls and the arm goes out and in as far in the same seconds; a loaded rock
// goes to its counter as soon.
#include <cmath>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "games/action/rover/MarsAracKontrol.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"
#include "games/action/rover/ToplanacakTas.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
struct Olcum {
    float ugultu, hiz, yavaslamis, yol, kolDisarda, kolGeriDonen;
};
}  // namespace

TEST_F(KareHiziTest, TheRoversRampHumAndArmFollowGameTime) {
    std::vector<Olcum> olcumler;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<TasToplamaOyunuKontrol>("TasToplamaOyunuKontrol", dt);
        ASSERT_NE(m, nullptr);
        MarsAracKontrol* arac = m->rover();
        ASSERT_NE(arac, nullptr);
        oyna(1.0);   // the arm settles onto its limit, the rover onto its springs
        ASSERT_EQ(arac->motorSesKaynak->volume(), 0.f);
        Olcum o;
        const float x0 = arac->object().position().x;
        ASSERT_OK(press("SagBasildi"));   // held for that frame and what follows
        oyna(0.15 - dt);
        o.ugultu = arac->motorSesKaynak->volume();
        oyna(1.85);
        o.hiz = arac->hiz;
        ASSERT_OK(release("SagBasildi"));
        oyna(1.0 - dt);
        o.yavaslamis = arac->hiz;
        o.yol = arac->object().position().x - x0;
        ASSERT_OK(press("KolDugmesiBasildi"));
        const float s0 = arac->kol3->localScale.x;
        oyna(10 / 60.0);
        o.kolDisarda = arac->kol3->localScale.x - s0;
        ASSERT_OK(release("KolDugmesiBasildi"));
        oyna(4 / 60.0);
        o.kolGeriDonen = s0 + o.kolDisarda - arac->kol3->localScale.x;
        olcumler.push_back(o);
    }
    ASSERT_EQ(olcumler.size(), 3u);
    const Olcum& o60 = olcumler[1];
    EXPECT_GT(o60.yol, 0.3f) << "the rover rolled forward";
    for (size_t i = 0; i < 3; ++i) {
        const double dt = kKareSureleri[i];
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        const Olcum& o = olcumler[i];
        const float birKare = float(dt * 60);   // one frame, in 1/60 s
        EXPECT_NEAR(o.ugultu, 0.36f, 0.04f * birKare + 1e-3f);   // 0.04 per 1/60 s for 0.15 s
        EXPECT_NEAR(o.hiz, 40.f, 20.f * float(dt) + 1e-3f);      // 20 a second for 2 s
        EXPECT_NEAR(o.yavaslamis, 20.f, 20.f * float(dt) + 1e-3f);
        EXPECT_NEAR(o.yol, o60.yol, 0.05f * std::fabs(o60.yol));
        // 0.03 of its length per 1/60 s for 10/60 s out and 4/60 s back; the frame of the press
        // or the release may step it too.
        EXPECT_GE(o.kolDisarda, 0.30f - 1e-3f);
        EXPECT_LE(o.kolDisarda, 0.30f + 0.03f * birKare + 1e-3f);
        EXPECT_GE(o.kolGeriDonen, 0.12f - 1e-3f);
        EXPECT_LE(o.kolGeriDonen, 0.12f + 0.03f * birKare + 1e-3f);
    }
}

// A rock dropped into the bay lands, lies there a moment, flies to its counter and goes out there
// after the same seconds at every frame rate.
TEST_F(KareHiziTest, ARockGoesToItsCounterAfterTheSameSecondsAtAnyFrameRate) {
    struct Anlar { double sayacta = -1, gitti = -1; };
    std::vector<Anlar> anlar;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<TasToplamaOyunuKontrol>("TasToplamaOyunuKontrol", dt);
        ASSERT_NE(m, nullptr);
        oyna(1.0);
        Object* sablon = nullptr;
        for (Object* t : m->tasFabrikasi->taslar)
            if (t->get<ToplanacakTas>()->renkId == 2) sablon = t;
        ASSERT_NE(sablon, nullptr);
        Vec2 ust = m->arac->worldMatrix().apply({-1.05f, 2.2f});
        Object* o = World::copy(*sablon, Vec3{ust.x, ust.y, 0}, 0.f, &m->tasFabrikasi->object());
        m->tasFabrikasi->doganlar.push_back(o);
        auto* tas = o->get<ToplanacakTas>();
        const double t0 = time().now();
        Anlar a;
        for (int i = 0; i < kareler(4) && a.gitti < 0; ++i) {
            frames(1);
            if (a.sayacta < 0 && tas->sayacta) a.sayacta = time().now() - t0;
            if (a.gitti < 0 && !o->activeSelf()) a.gitti = time().now() - t0;
        }
        ASSERT_GT(a.sayacta, 0) << "sent to its counter";
        ASSERT_GT(a.gitti, a.sayacta) << "gone out there";
        EXPECT_NEAR(a.gitti - a.sayacta, 0.7, 1.5 * dt) << "the flight's length";
        EXPECT_EQ(m->r2, 1);
        anlar.push_back(a);
    }
    ASSERT_EQ(anlar.size(), 3u);
    for (const Anlar& a : anlar) {
        // a frame of the slowest rate, and a physics step for the landing
        EXPECT_NEAR(a.sayacta, anlar[1].sayacta, 1.0 / 30 + 0.02 + 1e-3);
        EXPECT_NEAR(a.gitti, anlar[1].gitti, 1.0 / 30 + 0.02 + 1e-3);
    }
}
