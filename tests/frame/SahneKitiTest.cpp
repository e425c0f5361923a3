// The mini-game scene kit and descriptor: a game added by its descriptor alone is offered by the
// hub, narrated by the frame and served by the shared panels; every registered game has what
// the kit needs.
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyun.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "hub/GezegenOyunlari.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class DenemeOyunu : public Comp<DenemeOyunu, MiniOyun> {
public:
    int baslama = 0;

protected:
    void OyunaOzelBasla() override { ++baslama; }
};

void buildDeneme(Scene&) {
    World::create("Kamera")->add<Camera>();
    auto& m = World::create("DenemeOyunu")->add<DenemeOyunu>();
    SahneKitiKur(m, {.bittiBasligi = "Deneme bitti"});
}

const char* const kAnlatim = "DenemeOyunuAnlatım";
const char* const kKategori = "DenemeKategori";

class SahneKiti_ : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneManager::registerBuilder("DenemeOyunu", buildDeneme);
        // Narrated with an existing text and voice; exit "yes" closes at once, the finish
        // button leaves through Evet.
        MiniOyunlar::Kaydet({.sahneAdi = "DenemeOyunu",
                             .kategori = kKategori,
                             .anlatimAnahtari = kAnlatim,
                             .metinAnahtari = "GokTaslarindanKacmaOyunu",
                             .paneller = {PanelCagrisi::OyunKapat, PanelCagrisi::Hayir, PanelCagrisi::Yok,
                                          PanelCagrisi::Yok, PanelCagrisi::Evet, PanelCagrisi::Yok},
                             .ikon = "art/icons/HafizaOyunuYonetim.svg"});
        oncekiYildiz = KazanilabilirYildiz(gezegenisimleri::MARS);
        OyunTablosunaEkle(gezegenisimleri::MARS, "DenemeOyunu");
    }
    int oncekiYildiz = 0;
    void TearDown() override {
        OyunTablosundanCikar(gezegenisimleri::MARS, "DenemeOyunu");
        MiniOyunlar::Sil("DenemeOyunu");
        GameTest::TearDown();
    }
    void degisimBitsin() {
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
    }
};

TEST_F(SahneKiti_, AGameAddedByItsDescriptorIsOfferedNarratedAndDispatched) {
    start("Menu");
    frames(2);
    prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
    ASSERT_OK(setPlanet("MARS"));
    ASSERT_OK(loadScene("GezegenIci"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    degisimBitsin();

    // Offered: its button is in Mars's games panel with the descriptor's icon.
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.5);
    ASSERT_OK(expectActive("OyunuAc:DenemeOyunu"));
    Object* ikon = World::find("OyunuAc:DenemeOyunu")->child("ikon");
    ASSERT_NE(ikon, nullptr);
    EXPECT_EQ(ikon->get<ui::Image>()->sprite().path, "art/icons/HafizaOyunuYonetim.svg");
    ASSERT_OK(click("OyunuAc:DenemeOyunu"));
    ASSERT_OK(waitScene("DenemeOyunu", 10));

    // Narrated: the descriptor's text is typed whole, then play starts and the key is kept.
    auto* m = World::findComponent<DenemeOyunu>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kategori, kKategori);
    EXPECT_FALSE(m->pauseVar);
    EXPECT_EQ(World::find("pausePaneli"), nullptr);   // a game without a pause gets no pause panel
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    const std::string metin = metin::Metin("anlatimlar", "GokTaslarindanKacmaOyunu");
    ASSERT_FALSE(metin.empty());
    ASSERT_OK(waitUntil([&] { return m->anlatimYazi->text == metin; }, 30, "the whole narration typed"));
    ASSERT_OK(waitUntil([&] { return m->baslama == 1; }, 30, "play to start"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_TRUE(prefs().has(kAnlatim));

    // Dispatched: the exit panel's "yes" calls the descriptor's OyunKapat and the hub returns.
    back();
    frames(2);
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    ASSERT_OK(click("CikisTiklandi"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "MARS");
    // Its category counts among Mars's stars.
    EXPECT_EQ(KazanilabilirYildiz(gezegenisimleri::MARS), oncekiYildiz + 1);
}

TEST_F(SahneKiti_, TheFinishGivesTheStarOfTheDescriptorsCategoryAndItsPanelLeaves) {
    start("");
    prefs().setString(kAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("DenemeOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    ASSERT_OK(setPlanet("MARS"));
    auto* m = World::findComponent<DenemeOyunu>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->baslama, 1);   // narration already told: play starts at once
    m->oyunbitti = true;
    m->OyunBitti();
    EXPECT_EQ(prefs().getInt("MARS", 0), 1);
    EXPECT_TRUE(prefs().has(std::string("MARS") + kKategori));
    ASSERT_OK(waitActive("bittiPaneli", 5));
    EXPECT_OK(expectText("bittiMenusu", "Deneme bitti"));
    // One big star for the star won now, not the "already yours" line.
    EXPECT_OK(expectActive("yeniYildiz"));
    EXPECT_OK(expectInactive("kazanilmisYildiz"));
    wait(0.6);   // the box pops open
    ASSERT_OK(click("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 10));

    // A second finish gives nothing: the panel says the star is already the child's.
    ASSERT_OK(loadScene("DenemeOyunu"));
    ASSERT_OK(waitScene("DenemeOyunu", 10));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 10, "play"));
    m = World::findComponent<DenemeOyunu>();
    ASSERT_NE(m, nullptr);
    m->oyunbitti = true;
    m->OyunBitti();
    EXPECT_EQ(prefs().getInt("MARS", 0), 1);
    ASSERT_OK(waitActive("bittiPaneli", 5));
    EXPECT_OK(expectInactive("yeniYildiz"));
    EXPECT_OK(expectActive("kazanilmisYildiz"));
}

// Every game in the game has the narration text, voice clip and icon its descriptor names, and
// its scene; a game whose folder forgets one fails here rather than in front of a child.
TEST(MiniOyunTanimlari, EveryRegisteredGameHasItsTextVoiceIconAndScene) {
    auto hepsi = MiniOyunlar::Hepsi();
    ASSERT_FALSE(hepsi.empty());
    for (const MiniOyunTanimi* t : hepsi) {
        SCOPED_TRACE(t->sahneAdi);
        EXPECT_TRUE(SceneManager::exists(t->sahneAdi));
        EXPECT_FALSE(t->kategori.empty());
        EXPECT_FALSE(metin::Metin("anlatimlar", t->metinAnahtari).empty());
        EXPECT_TRUE(std::filesystem::exists(assetPath(metin::SesDosyasi(t->metinAnahtari))))
            << assetPath(metin::SesDosyasi(t->metinAnahtari));
        EXPECT_TRUE(std::filesystem::exists(assetPath(t->ikon))) << t->ikon;
    }
}

}  // namespace
