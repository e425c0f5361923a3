// The landing game's guard that a child would notice: a ship that has landed and won stays won,
// whatever its balance sensor meets afterwards (no explosion, no loss message, no lose panel).
#include "engine/core/Contact.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "games/action/landing/GemiAlgilayicilari.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "support/KareHizi.h"

using namespace engine;

TEST_F(KareHiziTest, ALandedShipStaysWonWhateverItLeansOnAfterwards) {
    auto* m = oyunuAc<GezegeneIndirOyunu>("GezegeneIndirOyunu", 1.0 / 60);
    ASSERT_NE(m, nullptr);
    IndirilecekUzayGemisi* g = m->uzayGemisi;
    g->object().setPosition({0, 6, 0});
    g->object().setRotation(0);
    g->rb->setVelocity({0, 0});
    g->sagAyak = g->solAyak = true;   // both legs on the pad, gently
    frames(1);
    ASSERT_TRUE(m->oyunbitti);
    const std::string mesaj = m->bilgiYazi->text;
    const size_t patlamalar = World::findAll("patlama").size();
    auto* denge = World::findComponent<DengeKontrol>();
    ASSERT_NE(denge, nullptr);
    Object* zemin = World::find("zemin");
    ASSERT_NE(zemin, nullptr);
    ASSERT_EQ(zemin->tag, "Hedef");
    denge->ContactBegin(Contact{zemin, true, {0, 0}});   // it tips over onto the ground
    EXPECT_EQ(World::findAll("patlama").size(), patlamalar);
    EXPECT_EQ(m->bilgiYazi->text, mesaj);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "the finish panel"));
    EXPECT_FALSE(m->yenidenPaneli->activeSelf());
}
