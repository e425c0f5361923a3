// The dodge games' guard that a child would notice: a fireball or a meteor that meets the ship
// with two shapes in one physics step knocks the bar back once, with one explosion.
#include "engine/core/Contact.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/meteor_dodge/GokTaslarindanKacmaOyunu.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/UzayGemisi.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
// A fireball or meteor that has come into play.
Component* gelen() {
    for (Ates* a : World::findComponents<Ates>()) return a;
    for (GokTasi* t : World::findComponents<GokTasi>()) return t;
    return nullptr;
}
}  // namespace

TEST_F(KareHiziTest, AHitWithTwoShapesInOneStepKnocksTheBarBackOnce) {
    for (const char* sahne : {"AtestenKacmaOyunu", "GokTaslarindanKacmaOyunu"}) {
        SCOPED_TRACE(sahne);
        auto* m = oyunuAc<KacmaOyunu>(sahne, 1.0 / 60);
        ASSERT_NE(m, nullptr);
        Object* gemi = &m->uzayGemisi->object();
        ASSERT_EQ(gemi->tag, "Player");
        Component* g = nullptr;
        ASSERT_OK(waitUntil([&] { return gelen() != nullptr; }, 10, "one to come"));
        frames(1);   // started: it knows its game
        g = gelen();
        ASSERT_NE(g, nullptr);
        m->dist = m->mesafe / 2;
        const size_t patlamalar = World::findAll("patlama").size();
        g->ContactBegin(Contact{gemi, false, {}});   // the body
        g->ContactBegin(Contact{gemi, false, {}});   // a wing, in the same step
        // A hit takes a twentieth of the way: from half way to 45 %.
        EXPECT_FLOAT_EQ(m->dist, m->mesafe * 0.45f);
        EXPECT_EQ(World::findAll("patlama").size(), patlamalar + 1);
    }
}
