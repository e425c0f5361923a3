// The meteor behaves by the game it is in: in fire-dodge it drifts left like a fireball and
// knocks that game's bar back when it meets the ship; in a scene with none of its games it
// stays where it is.
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/UcusParcalari.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class GokTasiTest : public GameTest {};
}  // namespace

TEST_F(GokTasiTest, InFireDodgeItDriftsLeftAndKnocksThatBarBack) {
    start("");
    prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("AtestenKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    auto* m = World::findComponent<AtestenKacmaOyunu>();
    ASSERT_NE(m, nullptr);
    m->atesdoguranimasyon.stop();
    Vec3 g = m->uzayGemisi->object().position();
    Object* sablon = GokTasiSablonu("GokTasi", "art/action/meteor_1.svg", PatlamaSablonu(), 1.f);
    GokTasi* tas = World::copy(*sablon, Vec3{g.x + 5, g.y, -1}, 0.f)->get<GokTasi>();
    frames(3);
    ASSERT_EQ(tas->oyunyonetim2, static_cast<GokTasiOyunu*>(m));
    EXPECT_EQ(tas->oyunyonetim, nullptr);
    EXPECT_EQ(tas->oyunyonetim1, nullptr);
    EXPECT_GE(tas->hiz, -500.f);
    EXPECT_LE(tas->hiz, -400.f);
    Vec2 v = tas->rb->velocity();
    EXPECT_NEAR(v.x, tas->hiz * 0.02f, 1e-3f);
    EXPECT_EQ(v.y, 0.f);
    m->dist = m->mesafe / 2;
    float d0 = m->dist;
    ASSERT_OK(waitUntil([&] { return m->dist < d0 - 0.5f * m->mesafe / 20; }, 2, "the hit on the ship"));
    EXPECT_NEAR(m->dist, d0 - m->mesafe / 20, 0.3f);   // the bar fills on meanwhile
    frames(1);
    EXPECT_TRUE(World::findComponents<GokTasi>().empty());
}

TEST_F(GokTasiTest, InASceneWithoutItsGamesItDoesNothing) {
    start("");
    ASSERT_OK(loadScene("GezegenIci"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    Object* sablon = GokTasiSablonu("GokTasi", "art/action/meteor_1.svg", nullptr, 1.f);
    GokTasi* tas = World::copy(*sablon, Vec3{0, 0, -1}, 0.f)->get<GokTasi>();
    tas->Ayarla(-300, -300, 1);
    wait(1);
    EXPECT_EQ(tas->oyunyonetim, nullptr);
    EXPECT_EQ(tas->oyunyonetim1, nullptr);
    EXPECT_EQ(tas->oyunyonetim2, nullptr);
    EXPECT_NEAR(tas->object().position().y, 0.f, 1e-3f);
    EXPECT_EQ(tas->object().rotation(), 0.f);
}
