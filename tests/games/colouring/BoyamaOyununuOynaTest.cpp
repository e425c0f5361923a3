// A child plays the colouring game to its win: the narration on the first visit, a pen, random
// scribbles over the planet at a child's finger speed (changing colour now and then), the
// finish with Mars's colouring star, the finish panel's button back to the hub.
#include "BoyamaFixture.h"
#include <cmath>
#include <random>

using namespace engine;

TEST_F(Boyama, AChildScribblesMarsToItsStarInAboutAMinute) {
    ac("MARS", false);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 40, "the narration to end"));
    EXPECT_EQ(prefs().getString(tercih::BoyamaOyunuAnlatim), tercih::Anlatildi);
    int yildiz = prefs().getInt("MARS", 0);

    // A child's fingertip moves about 10 cm a second over a tablet, 0.12 world units a frame
    // here; the child draws strokes from one spot of the planet to another, lifts the finger
    // for a quarter of a second between strokes and picks another pen every few strokes.
    const char* kalemler[] = {"RenkSec:Kirmizi", "RenkSec:Turuncu", "RenkSec:Sari", "RenkSec:Mavi", "RenkSec:Mor"};
    std::mt19937 zar(7);
    std::uniform_real_distribution<float> aci(0, 6.2831853f), uzaklik(0, 1);
    Vec3 c = m->cizimAlani->position();
    auto yer = [&] {
        float a = aci(zar), r = 3.5f * std::sqrt(uzaklik(zar));
        return Vec2{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    };
    int kare = 0, cizgi = 0;
    ASSERT_OK(tap(kalemler[0]));
    while (!m->bitti && kare < 60 * 300) {
        if (cizgi % 6 == 5) {
            ASSERT_OK(tap(kalemler[(cizgi / 6) % 5]));
            wait(0.5);
            kare += 32;
        }
        Vec2 a = yer(), b = yer();
        int n = std::max(1, int((b - a).length() / 0.12f));
        cek(a, b, (b - a).length() / float(n) + 1e-4f);
        wait(0.25);
        kare += n + 2 + 15;
        ++cizgi;
    }
    ASSERT_TRUE(m->bitti);
    float saniye = float(kare) / 60.f;
    RecordProperty("seconds", std::to_string(saniye));
    RecordProperty("strokes", std::to_string(cizgi));
    EXPECT_GT(saniye, 20.f);    // it asks for real painting...
    EXPECT_LT(saniye, 120.f);   // ...but a round stays about a minute

    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "the finish screen"));
    EXPECT_EQ(prefs().getInt("MARS", 0), yildiz + 1);
    EXPECT_TRUE(prefs().has(std::string("MARS") + tercih::BoyamaOyunu));
    wait(0.5);
    ASSERT_OK(tap("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 10));
}
