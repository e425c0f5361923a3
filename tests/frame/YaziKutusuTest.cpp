// Every text a child watches being typed fits its box: each game's narration on the three screen
// shapes, the hub's greeting on every body, and every learn fact. A long one is drawn smaller;
// before, a six-line narration lost its first and last lines to the box's edges.
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyun.h"
#include "frame/MiniOyunTanimi.h"
#include "games/creative/learn/OgrenDugme.h"
#include "games/creative/learn/OgrenOyunuYonetim.h"
#include "hub/GezegenIciYonetim.h"
#include "planets/Gezegen.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"
#include "support/HedefOlcumu.h"

using namespace engine;

namespace {

// Fixture for measuring typed labels. ac opens a session for one screen size and body, the test
// waits until a text is typed to its end, and sigar compares what was drawn with the label's
// rectangle. Each pass of a test's loop closes its own session, so screen size and planet are set
// afresh every time.
class YaziKutusu : public GameTest {
protected:
    // A failed ASSERT in here returns from this helper only, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void ac(int w, int h, const std::string& gezegen) {
        cfg.width = w, cfg.height = h;
        start("Menu");   // the run's services first: the planet is read when a scene starts
        frames(2);
        ASSERT_OK(setPlanet(gezegen));
    }
    // The label's drawn block lies inside its own rectangle on screen (a pixel of rounding).
    ::testing::AssertionResult sigar(const ui::Text* t, const std::string& ad) {
        RenderSystem::get()->setLazyHeadless(false);   // these frames are drawn, so the label measures what it shows
        frames(2);
        RenderSystem::get()->setLazyHeadless(true);
        hedef::Sahne s = hedef::SahneyiOku(sceneJson(), nullptr);
        auto l = hedef::Bul(s, ad);
        // The name must match exactly one object with a screen rectangle. A second object of that
        // name fails too, since it would be unclear which box to measure.
        if (l.size() != 1 || !l[0]->ekranRect) return ::testing::AssertionFailure() << ad << " not drawn";
        const hedef::Dikdortgen& r = *l[0]->ekranRect;
        Vec2 d = t->drawnSize();
        // A block of zero height would fit in any box, so an undrawn label has to fail before the
        // size check.
        if (d.y <= 0) return ::testing::AssertionFailure() << ad << ": nothing drawn";
        // In a box 300 px wide, a block of 301 px passes and one of 301.5 px fails. The height has
        // the same slack.
        if (d.x > r.w + 1 || d.y > r.h + 1)
            return ::testing::AssertionFailure() << ad << ": text " << d.x << "x" << d.y << " px in a box of " << r.w << "x" << r.h
                                                 << " px: \"" << t->text << "\"";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST_F(YaziKutusu, EveryGamesNarrationFitsItsBoxOnEveryScreen) {
    for (const hedef::Ekran& e : hedef::UcEkran()) {
        for (const MiniOyunTanimi* o : MiniOyunlar::Hepsi()) {
            SCOPED_TRACE(o->sahneAdi + " at " + e.ad());
            ASSERT_NO_FATAL_FAILURE(ac(e.w, e.h, "MARS"));
            ASSERT_OK(loadScene(o->sahneAdi));
            ASSERT_OK(waitScene(o->sahneAdi, 10));
            auto* m = World::findComponent<MiniOyun>();
            ASSERT_NE(m, nullptr);
            // Games with no narration label or an empty text are passed over, as sigar would
            // report them as nothing drawn.
            if (m->anlatimYazi && !m->fullText.empty()) {
                // Measured only once the whole text stands there, because a half-typed one takes
                // fewer lines and could fit by luck.
                ASSERT_OK(waitUntil([&] { return m->anlatimYazi->text == m->fullText; }, 60, "the narration typed whole"));
                EXPECT_TRUE(sigar(m->anlatimYazi, "anlatimYazi"));
            }
            engine::automation::endSession();
        }
    }
    start("");
}

TEST_F(YaziKutusu, TheHubsGreetingFitsOnEveryBody) {
    // The bound is inclusive, so YILDIZLAR is tested too. A body added after it in the enum would
    // not be.
    for (size_t g = 0; g <= size_t(gezegenisimleri::YILDIZLAR); ++g) {
        const std::string ad = GezegenAdi(gezegenisimleri(g));
        SCOPED_TRACE(ad);
        ASSERT_NO_FATAL_FAILURE(ac(2400, 1080, ad));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
        auto* hub = World::findComponent<GezegenIciYonetim>();
        ASSERT_NE(hub, nullptr);
        // Both strings can be empty before the greeting is set, and would then compare equal, so
        // the full text must be non-empty first.
        ASSERT_OK(waitUntil([&] { return !hub->gezegenIciFullText.empty() && hub->sabitAnlatimYazi->text == hub->gezegenIciFullText; },
                            60, "the greeting typed whole"));
        EXPECT_TRUE(sigar(hub->sabitAnlatimYazi, "sabitAnlatimYazi"));
        engine::automation::endSession();
    }
    start("");
}

TEST_F(YaziKutusu, EveryLearnFactFitsItsBox) {
    for (size_t g = 0; g <= size_t(gezegenisimleri::YILDIZLAR); ++g) {
        const std::string ad = GezegenAdi(gezegenisimleri(g));
        SCOPED_TRACE(ad);
        ASSERT_NO_FATAL_FAILURE(ac(2400, 1080, ad));
        // Stored after the session starts and before the scene loads, so the learn game finds its
        // narration already told.
        prefs().setString(tercih::OgrenOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("OgrenOyunuYonetim"));
        ASSERT_OK(waitScene("OgrenOyunuYonetim", 10));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun && !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "play"));
        auto* m = World::findComponent<OgrenOyunuYonetim>();
        ASSERT_NE(m, nullptr);
        Object* dugmeler[4] = {m->d1, m->d2, m->d3, m->d4};
        for (int i = 1; i <= 4; ++i) {
            // Buttons are numbered from 1 in the tap's name and from 0 in the array: fact 1 taps
            // "DugmeTiklandi:1" and waits on d1.
            OgrenDugme* d = dugmeler[i - 1]->get<OgrenDugme>();
            ASSERT_OK(waitUntil([&] { return d->aktif; }, 40, "the button to light"));
            ASSERT_OK(tap("DugmeTiklandi:" + std::to_string(i)));
            // The result is kept rather than asserted at once, so a timeout can print the text
            // typed so far beside the full fact.
            auto r = waitUntil([&] { return !m->fullText.empty() && m->yazi->text == m->fullText; }, 60, "the fact typed whole");
            ASSERT_TRUE(r.ok()) << r.message << ": \"" << m->yazi->text << "\" / \"" << m->fullText << "\"";
            EXPECT_TRUE(sigar(m->yazi, "yazi")) << "fact " << i;
        }
        engine::automation::endSession();
    }
    start("");
}
