// The landing game at 30, 60 and 120 frames a second: the engine burns the same fuel, lifts the
// ship as far and the side thruster turns it as far in the same seconds.
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
struct Olcum {
    float yakit, y, vy, aci;
};
}  // namespace

TEST_F(KareHiziTest, LandingBurnsFuelAndMovesTheShipByGameTime) {
    std::vector<Olcum> olcumler;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<GezegeneIndirOyunu>("GezegeneIndirOyunu", dt);
        ASSERT_NE(m, nullptr);
        IndirilecekUzayGemisi* g = m->uzayGemisi;
        ASSERT_NE(g, nullptr);
        auto yerlestir = [&] {
            g->object().setPosition({0, 12, 0});
            g->object().setRotation(0);
            g->rb->setVelocity({0, 0});
            g->rb->setAngularVelocity(0);
        };
        yerlestir();
        ASSERT_FLOAT_EQ(g->yakit(), 1.f);
        ASSERT_OK(press("GazDugmesineBasildi"));
        ASSERT_TRUE(g->yukari) << "the engine button is held";
        oyna(1.0 - dt);
        ASSERT_OK(release("GazDugmesineBasildi"));
        Olcum o;
        o.yakit = g->yakit();
        o.y = g->object().position().y;
        o.vy = g->rb->velocity().y;
        // The side thruster alone, weightless, so that only the turn counts.
        yerlestir();
        g->rb->setGravityScale(0);
        ASSERT_OK(press("SagDugmesineBasildi"));
        oyna(0.5 - dt);
        ASSERT_OK(release("SagDugmesineBasildi"));
        o.aci = g->object().rotation();
        ASSERT_FALSE(g->oyunbitti);
        olcumler.push_back(o);
    }
    ASSERT_EQ(olcumler.size(), 3u);
    const Olcum& o60 = olcumler[1];
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "dt " << kKareSureleri[i]);
        const Olcum& o = olcumler[i];
        EXPECT_NEAR(o.yakit, 0.9f, 1e-3f);   // 2 x 0.05 of the gauge a second while held
        EXPECT_NEAR(o.aci, -10.f, 0.05f);    // 20 degrees a second, to the right
        EXPECT_NEAR(o.y, o60.y, 0.05f + 0.02f * std::fabs(o60.y - 12.f));
        EXPECT_NEAR(o.vy, o60.vy, 0.05f + 0.05f * std::fabs(o60.vy));
    }
    EXPECT_GT(o60.y, 12.f) << "the engine lifts the ship";
}
