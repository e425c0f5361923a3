// The menu on a phone, a 4:3 tablet and a long phone: the title, the planets with the figure
// and the medals board keep their places to one another and stand in the middle of the screen;
// the extra height of a tablet is shared above and below instead of piling up as bare ground.
#include <string>

#include "engine/core/World.h"
#include "menu/MenuFixture.h"
#include "support/TuvalOlcusu.h"

using namespace engine;

namespace {

struct Ekran {
    int w, h;
};
const Ekran kEkranlar[] = {{1280, 720}, {2048, 1536}, {2400, 1080}};

TEST_F(MenuTest, TheTitleTheFigureAndTheBoardStayTogetherInTheMiddleOnEveryScreen) {
    float baslikPofito = 0, pofitoPano = 0;
    bool ilk = true;
    for (const Ekran& e : kEkranlar) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h));
        cfg.width = e.w;
        cfg.height = e.h;
        restart();
        wait(0.5);
        Object* baslikNesnesi = nesne("baslik");
        const ui::Rect baslik = tuval::Dikdortgen(baslikNesnesi);
        const ui::Rect pano = tuval::Dikdortgen(nesne("madalyaPanosu"));
        const ui::Rect ekran = tuval::Ekran(baslikNesnesi);
        const Vec3 p = nesne("Pofito")->position();
        const Vec2 pofito = tuval::Dunyadan({p.x, p.y}, baslikNesnesi);
        ASSERT_GT(ekran.size().y, 0.f);

        // In the middle: as much room above the title as below the board (the top buttons aside).
        const float ust = ekran.max.y - baslik.max.y, alt = pano.min.y - ekran.min.y;
        EXPECT_NEAR(ust, alt, 40.f) << "room above the title " << ust << ", below the board " << alt;
        // Together: the same distances as on the first screen.
        if (ilk) {
            baslikPofito = baslik.min.y - pofito.y;
            pofitoPano = pofito.y - pano.max.y;
            ilk = false;
        } else {
            EXPECT_NEAR(baslik.min.y - pofito.y, baslikPofito, 3.f);
            EXPECT_NEAR(pofito.y - pano.max.y, pofitoPano, 3.f);
        }
        // The corner buttons stay at the screen's top edge.
        const ui::Rect ayarlar = tuval::Dikdortgen(nesne("AyarlarPaneliniAc"));
        EXPECT_NEAR(ekran.max.y - ayarlar.max.y, 30.f, 5.f);
    }
}

}  // namespace
