// Every scene played for a few seconds with every frame drawn, each frame drawn only where it
// changed and then checked, pixel for pixel, against the same frame drawn in full: a change the
// damage missed (or drew wrong) leaves pixels that the full frame does not have.
//
// 640x360 keeps a frame cheap; every frame of the run is checked, narrations typing, panels
// opening, drags and the games' own motion included.
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "frame/Eslestir.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

struct Sahne {
    const char* ad;
    std::function<void(automation::Driver&)> oyna;
    friend void PrintTo(const Sahne& s, std::ostream* os) { *os << s.ad; }
};

// Steps a child takes that any scene answers somehow; one that a scene has no target for is
// simply not taken (the drawing is what is checked here, not the game).
void dokun(automation::Driver& d, const std::string& hedef) { (void)d.tap(hedef); }

// A game from its start: the narration types (it is the first visit), a tap, a drag across the
// play area, then back opens the exit question.
void oyunuOyna(automation::Driver& d, const char* sahne) {
    (void)d.setPlanet("MARS");
    ASSERT_TRUE(d.loadScene(sahne).ok());
    ASSERT_TRUE(d.waitScene(sahne, 10).ok());
    d.wait(2.5);
    dokun(d, "screen:0.5,0.5");
    d.wait(1.5);
    (void)d.drag("screen:0.3,0.7", "screen:0.7,0.35", 0.6);
    d.wait(1.0);
    d.back();
    d.wait(1.0);
}

// Straight to play, the narration heard before.
void oyunaGec(automation::Driver& d, const char* sahne, const std::string& anlatim) {
    (void)d.setPref("MARS" + anlatim, "string", "Anlatıldı");
    (void)d.setPlanet("MARS");
    ASSERT_TRUE(d.loadScene(sahne).ok());
    ASSERT_TRUE(d.waitScene(sahne, 10).ok());
}

std::string dunya(Vec3 p) { return "world:" + std::to_string(p.x) + "," + std::to_string(p.y); }

// The jigsaw's pieces (large pictures, several drawn a little scaled) scattered, dragged
// past the others, let go to fly back, and one put into its slot.
void parcalariSurukle(automation::Driver& d) {
    oyunaGec(d, "YapBozOyunuYonetim", tercih::DinleAnlatim);
    d.wait(2.5);
    auto* m = World::findComponent<YapBozOyunuYonetim>();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->_parcalar.size(), 5u);
    (void)d.drag(dunya(m->_parcalar[2]->position()), "screen:0.5,0.3", 0.6);   // let go elsewhere
    d.wait(0.8);
    (void)d.drag(dunya(m->_parcalar[0]->position()), dunya(m->_parcalar[3]->position()), 0.6);
    d.wait(0.8);
    for (Object* yuva : m->Golgeler)
        if (yuva->get<Eslestir>()->id == 4) (void)d.drag(dunya(m->_parcalar[4]->position()), dunya(yuva->position()), 0.6);
    d.wait(1.0);
}

// Memory cards turned open two at a time and back (each is drawn narrower every frame while
// it turns).
void kartlariCevir(automation::Driver& d) {
    oyunaGec(d, "HafizaOyunuYonetim", tercih::SoyleAnlatim);
    d.wait(1.0);
    for (auto [a, b] : {std::pair{0, 1}, {2, 3}, {0, 2}}) {
        (void)d.tap("KartSecildi:4_" + std::to_string(a));
        d.wait(0.2);
        (void)d.tap("KartSecildi:4_" + std::to_string(b));
        d.wait(1.4);
    }
}

const Sahne kSahneler[] = {
    {"Menu",
     [](automation::Driver& d) {
         d.wait(2.0);
         (void)d.drag("screen:0.8,0.55", "screen:0.3,0.55", 0.5);   // the carousel
         d.wait(1.0);
         (void)d.click("AyarlarPaneliniAc");
         d.wait(1.0);
         d.back();
         d.wait(0.5);
     }},
    {"EbeveynKapisi",
     [](automation::Driver& d) {
         d.wait(1.0);
         (void)d.click("OyVer");
         d.wait(0.8);
         (void)d.click("RakamTiklandi:7");
         d.wait(0.3);
         (void)d.click("EbeveynKapisiniKapat");
         d.wait(0.8);
     }},
    {"PofitoGezegene",
     [](automation::Driver& d) {   // the narrator dragged onto a planet, the hub opening
         d.wait(1.0);
         (void)d.drag("Pofito", "MARS", 1.0);
         d.wait(3.0);
     }},
    {"GezegenIci",
     [](automation::Driver& d) {
         (void)d.setPlanet("MARS");
         ASSERT_TRUE(d.loadScene("GezegenIci").ok());
         ASSERT_TRUE(d.waitScene("GezegenIci", 10).ok());
         d.wait(2.5);
         (void)d.click("OyunlarPaneliniAc");
         d.wait(1.0);
         (void)d.click("OyunlarPaneliniKapat");
         d.wait(1.0);
     }},
    {"FotoKabini",
     [](automation::Driver& d) {
         (void)d.camera("Kamera", "front");
         d.wait(1.0);
         dokun(d, "KameraAcKapat");
         d.wait(0.6);
         dokun(d, "AnladimTiklandi");
         (void)d.permission("android.permission.CAMERA", "granted");
         d.wait(1.5);
         dokun(d, "FotoCek");
         d.wait(1.5);
     }},
    {"AtestenKacmaOyunu", [](automation::Driver& d) { oyunuOyna(d, "AtestenKacmaOyunu"); }},
    {"GokTaslarindanKacmaOyunu", [](automation::Driver& d) { oyunuOyna(d, "GokTaslarindanKacmaOyunu"); }},
    {"FlappySpaceshipOyunu", [](automation::Driver& d) { oyunuOyna(d, "FlappySpaceshipOyunu"); }},
    {"GezegeneIndirOyunu", [](automation::Driver& d) { oyunuOyna(d, "GezegeneIndirOyunu"); }},
    {"GezegenKorumaOyunu", [](automation::Driver& d) { oyunuOyna(d, "GezegenKorumaOyunu"); }},
    {"TasToplamaOyunuKontrol", [](automation::Driver& d) { oyunuOyna(d, "TasToplamaOyunuKontrol"); }},
    {"BoyamaOyunuYonetim", [](automation::Driver& d) { oyunuOyna(d, "BoyamaOyunuYonetim"); }},
    {"GiydirmeOyunYonetimi", [](automation::Driver& d) { oyunuOyna(d, "GiydirmeOyunYonetimi"); }},
    {"HafizaOyunuYonetim", [](automation::Driver& d) { oyunuOyna(d, "HafizaOyunuYonetim"); }},
    {"NoktaBirlestirmeOyunu", [](automation::Driver& d) { oyunuOyna(d, "NoktaBirlestirmeOyunu"); }},
    {"OgrenOyunuYonetim", [](automation::Driver& d) { oyunuOyna(d, "OgrenOyunuYonetim"); }},
    {"YapBozOyunuYonetim", [](automation::Driver& d) { oyunuOyna(d, "YapBozOyunuYonetim"); }},
    {"YapBozParcalari", parcalariSurukle},
    {"HafizaKartlari", kartlariCevir},
};

class KismiCizim : public GameTest, public ::testing::WithParamInterface<Sahne> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        cfg.width = 640;
        cfg.height = 360;
    }
};

}  // namespace

TEST_P(KismiCizim, EveryFrameDrawnWhereItChangedIsTheFrameDrawnInFull) {
    start("Menu");
    RenderSystem* rs = RenderSystem::get();
    ASSERT_NE(rs, nullptr);
    rs->setLazyHeadless(false);
    rs->setCheckDamage(true);
    GetParam().oyna(*this);
    const auto& check = rs->damageCheck();
    const auto& counts = rs->frameCounts();
    EXPECT_EQ(check.differing, 0u) << check.differing << " of " << check.frames << " frames differ; first: " << check.first;
    // The run went through the damaged drawing, not only through full frames.
    EXPECT_GT(check.frames, 150u);
    EXPECT_GT(counts.partial + counts.skipped, check.frames / 4)
        << counts.full << " full, " << counts.partial << " partial, " << counts.skipped << " skipped";
}

INSTANTIATE_TEST_SUITE_P(Sahneler, KismiCizim, ::testing::ValuesIn(kSahneler),
                         [](const ::testing::TestParamInfo<Sahne>& i) { return std::string(i.param.ad); });
