// The hub on a phone, a 4:3 tablet and a long phone: the star row stays right under the
// planet's name, the name and the row stay with the planet, and the narration box keeps clear
// of the games button beside the narrator.
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "hub/GezegenIciYonetim.h"
#include "support/GameTest.h"
#include "support/TuvalOlcusu.h"

using namespace engine;

namespace {

struct Ekran {
    int w, h;
};
const Ekran kEkranlar[] = {{1280, 720}, {2048, 1536}, {2400, 1080}};

class HubEkranlari : public GameTest {
protected:
    Object* nesne(const std::string& ad) const { return World::findIncludingInactive(ad); }
};

TEST_F(HubEkranlari, TheStarRowStaysUnderTheNameAndTheNarrationBoxClearOfTheGamesButton) {
    float adGezegen = 0;
    bool ilk = true;
    for (const Ekran& e : kEkranlar) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h));
        cfg.width = e.w;
        cfg.height = e.h;
        if (ilk) start("Menu");
        else restart("Menu");
        frames(2);
        prefs().remove(tercih::GezegenIciAnlatim);   // the narration shows its box
        ASSERT_OK(setPlanet("MARS"));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
        wait(1.5);
        auto* hub = World::findComponent<GezegenIciYonetim>();
        ASSERT_NE(hub, nullptr);
        ASSERT_FALSE(hub->yildizlar.empty());
        Object* adNesnesi = nesne("gezegenAdiYazi");
        const ui::Rect ad = tuval::Dikdortgen(adNesnesi);
        ASSERT_GT(ad.size().y, 0.f);

        // The row's top (stars are 1.2 world units tall) a little under the name's letters (92
        // reference pixels high, in the middle of the label).
        const Vec3 y0 = hub->yildizlar.front()->position(), yn = hub->yildizlar.back()->position();
        const Vec2 ilkYildiz = tuval::Dunyadan({y0.x, y0.y + 0.6f}, adNesnesi);
        const Vec2 sonYildiz = tuval::Dunyadan({yn.x, yn.y + 0.6f}, adNesnesi);
        const float harflerinAlti = ad.center().y - 92.f * 0.5f;
        const float aralik = harflerinAlti - ilkYildiz.y;
        EXPECT_GE(aralik, -10.f) << "the stars run into the name";
        EXPECT_LE(aralik, 40.f) << "the stars stand away from the name";
        EXPECT_NEAR((ilkYildiz.x + sonYildiz.x) * 0.5f, ad.center().x, 5.f) << "the row is not under the name";

        // The name stays with the planet: the same distance on every screen.
        Object* mars = nesne("MARS");
        ASSERT_NE(mars, nullptr);
        const Vec3 m = mars->position();
        const float d = ad.min.y - tuval::Dunyadan({m.x, m.y}, adNesnesi).y;
        if (ilk) adGezegen = d;
        else EXPECT_NEAR(d, adGezegen, 3.f);

        // The narration box and the games button do not overlap (the button's pulse included).
        ASSERT_TRUE(nesne("sabitanlaticiPanel")->activeInHierarchy());
        ui::Rect kutu = tuval::Dikdortgen(nesne("sabitanlaticiPanel"));
        ui::Rect oyunlar = tuval::Dikdortgen(nesne("OyunlarPaneliniAc"));
        const Vec2 c = oyunlar.center(), yari = {oyunlar.size().x * 0.55f, oyunlar.size().y * 0.55f};
        oyunlar = {{c.x - yari.x, c.y - yari.y}, {c.x + yari.x, c.y + yari.y}};
        const bool kesisir = kutu.min.x < oyunlar.max.x && oyunlar.min.x < kutu.max.x && kutu.min.y < oyunlar.max.y &&
                             oyunlar.min.y < kutu.max.y;
        EXPECT_FALSE(kesisir) << "the narration box runs under the games button";
        ilk = false;
    }
}

}  // namespace
