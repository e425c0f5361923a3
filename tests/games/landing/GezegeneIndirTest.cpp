// The planet landing game through its real scene: where a round starts, the touchdown rules,
// the fuel gauge, the held buttons (a finger each), the losses with their messages, the camera,
// and a child who brings the ship down.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/action/landing/GemiAlgilayicilari.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "games/action/landing/KameraKontrol.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class IndirTest : public GameTest {
protected:
    GezegeneIndirOyunu* m = nullptr;
    IndirilecekUzayGemisi* g = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        start("");
        prefs().setString(tercih::GezegeneIndirOyunuAnlatim, tercih::Anlatildi);
        yukle();
    }
    void yukle() {
        ASSERT_OK(loadScene("GezegeneIndirOyunu"));
        ASSERT_OK(waitUntil([] {
            return World::findComponents<GezegeneIndirOyunu>().size() == 1 && ekran::Oku() == ekran::Oyun &&
                   !SahneYuklemeYonetimi::ornek->degisiyor();
        }, 5, "play"));
        m = World::findComponent<GezegeneIndirOyunu>();
        ASSERT_NE(m, nullptr);
        g = m->uzayGemisi;
        ASSERT_NE(g, nullptr);
    }
    std::string mesaj() const { return m->bilgiYazi->text; }
    bool kaybettinAcik() const { return m->yenidenPaneli->activeSelf(); }
    Object* zemin() const { return World::find("zemin"); }

    // A finger of its own on a button: down, or up again.
    void parmak(const std::string& dugme, int id, bool bas) {
        auto p = resolve(dugme);
        if (!bas) {   // the buttons may be gone (the finish hides them): the finger lifts anyway
            if (p) input().pointerMove(*p, id);
            input().pointerUp(id);
            return;
        }
        ASSERT_TRUE(p.has_value()) << dugme;
        input().pointerDown(*p, id);
    }
    // Puts the ship somewhere, still, with the physics on.
    void yerlestir(Vec2 yer, float aci = 0) {
        g->object().setPosition({yer.x, yer.y, 0});
        g->object().setRotation(aci);
        g->rb->setVelocity({0, 0});
        g->rb->setAngularVelocity(0);
    }

    // A child pilot: keeps the ship falling slowly with the engine, leans it toward the pad
    // while high and straightens it near the ground; sees the ship 0.2 s late. Each button is
    // held with its own finger. Returns true when the round is won.
    bool pilotUcar(float& sure) {
        struct Gorus { float x, y, vx, vy, aci; };
        std::vector<Gorus> gorulen;
        bool gaz = false, sag = false, sol = false;
        int kare = 0;
        auto tut = [&](const char* ad, int id, bool& durum, bool istek) {
            if (istek != durum) parmak(ad, id, istek);
            durum = istek;
        };
        while (ekran::Oku() == ekran::Oyun && !g->oyunbitti && kare < 60 * 60) {
            Vec3 p = g->object().position();
            Vec2 v = g->rb->velocity();
            gorulen.push_back({p.x, p.y, v.x, v.y, g->object().rotation()});
            const Gorus& o = gorulen[gorulen.size() > 12 ? gorulen.size() - 13 : 0];
            float yerden = o.y - 1.1f;
            float egim = yerden > 2.5f ? std::clamp(8.f * (o.x + 1.2f * o.vx), -14.f, 14.f) : 0.f;
            tut("SagDugmesineBasildi", 2, sag, o.aci > egim + 2);
            tut("SolDugmesineBasildi", 3, sol, o.aci < egim - 2);
            float istenen = yerden > 3 ? -1.6f : -0.9f;
            tut("GazDugmesineBasildi", 1, gaz, o.vy < istenen);
            frames(1);
            ++kare;
        }
        for (auto [ad, id, d] : {std::tuple{"GazDugmesineBasildi", 1, &gaz}, std::tuple{"SagDugmesineBasildi", 2, &sag},
                                 std::tuple{"SolDugmesineBasildi", 3, &sol}})
            if (*d) parmak(ad, id, false);
        frames(1);
        sure = kare / 60.f;
        return m->oyunbitti;
    }
};

}  // namespace

TEST_F(IndirTest, AResetPutsTheShipTwoOrThreeAwayWithATiltOfTheSameSign) {
    std::set<int> yerler;
    const float y0 = g->orjinalKonum.y;
    for (int i = 0; i < 60; ++i) {
        m->OyunuResetle();
        float x = g->object().position().x;
        float r = g->object().rotation();
        int xi = int(std::lround(x));
        EXPECT_FLOAT_EQ(x, float(xi));
        EXPECT_TRUE(xi == 2 || xi == 3 || xi == -2 || xi == -3) << x;
        EXPECT_GE(std::fabs(r), 10.f - 1e-3f);
        EXPECT_LE(std::fabs(r), 19.f + 1e-3f);
        EXPECT_EQ(r > 0, x > 0) << x << " " << r;
        EXPECT_FLOAT_EQ(g->object().position().y, y0);
        EXPECT_FLOAT_EQ(g->yakit(), 1.f);
        EXPECT_FALSE(g->sallandi);
        EXPECT_FALSE(g->oyunbitti);
        EXPECT_FALSE(g->rb->simulated());
        yerler.insert(xi);
    }
    EXPECT_EQ(yerler, (std::set<int>{-3, -2, 2, 3}));
}

// Touchdown: speed up to 5 is slow enough; the window -0.9 < x < 0.9 is open at its ends.
TEST_F(IndirTest, TouchdownIsJudgedBySpeedAndPlace) {
    struct Durum { float hiz, x; const char* sonuc; };   // "" = landed
    const Durum tablo[] = {{-5.f, 0.f, ""},       {-5.01f, 0.f, "ÇOK HIZLI İNDİN!"}, {-1.f, 0.9f, "YANLIŞ YERE İNDİN!"},
                           {-1.f, -0.9f, "YANLIŞ YERE İNDİN!"}, {-1.f, 0.89f, ""},   {-1.f, -0.89f, ""},
                           {-6.f, 3.f, "ÇOK HIZLI İNDİN!"},  {0.f, 2.f, "YANLIŞ YERE İNDİN!"}};
    for (const Durum& d : tablo) {
        SCOPED_TRACE(std::to_string(d.hiz) + " at " + std::to_string(d.x));
        yukle();
        yerlestir({d.x, 6});
        g->inmeHizi = d.hiz;
        g->sagAyak = g->solAyak = true;
        size_t patlamalar = World::findAll("patlama").size();
        frames(1);
        ASSERT_TRUE(g->oyunbitti);
        if (*d.sonuc == 0) {
            EXPECT_TRUE(m->oyunbitti);
            EXPECT_OK(expectState(ekran::GeciciAn));
            EXPECT_TRUE(g->rb->simulated());   // it rests where it landed
            continue;
        }
        EXPECT_FALSE(m->oyunbitti);
        EXPECT_EQ(mesaj(), d.sonuc);
        EXPECT_FALSE(g->rb->simulated());
        EXPECT_EQ(World::findAll("patlama").size(), patlamalar + 1);   // at the explosion point
        wait(0.9);
        EXPECT_FALSE(kaybettinAcik());   // one second after the explosion
        wait(0.2);
        EXPECT_TRUE(kaybettinAcik());
        EXPECT_OK(expectState(ekran::KaybettinEkran));
    }
}

TEST_F(IndirTest, TheOtherLossesAndTheirMessages) {
    // Out of the area: at once, no explosion.
    yerlestir({19, 8});
    frames(1);
    EXPECT_EQ(mesaj(), "YERE İNEMEDİN!");
    frames(1);
    EXPECT_TRUE(kaybettinAcik());
    // The message stays through try again; the hull on the ground explodes where it touched.
    wait(0.4);
    ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(kaybettinAcik());
    EXPECT_EQ(mesaj(), "YERE İNEMEDİN!");
    Object* govde = g->object().child("govde");
    govde->get<DengeKontrol>()->ContactBegin(Contact{zemin(), false, {1.5f, 0.2f}});
    EXPECT_EQ(mesaj(), "DENGENİ KAYBETTİN!");
    auto patlamalar = World::findAll("patlama");
    ASSERT_FALSE(patlamalar.empty());
    EXPECT_NEAR(patlamalar.back()->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(patlamalar.back()->position().y, 0.2f, 1e-4);
    wait(1.1);
    EXPECT_TRUE(kaybettinAcik());
    // The back key on the lose panel tries again.
    back();
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(kaybettinAcik());
    EXPECT_TRUE(g->rb->simulated());
}

TEST_F(IndirTest, TheGaugeShakesOncePerRoundAndTheFuelRunsOutEvenHigh) {
    auto* cubuk = g->slider->object().get<Animator>();
    auto sallanma = [&] { return std::count(cubuk->triggersSet().begin(), cubuk->triggersSet().end(), "sallan"); };
    for (int tur = 0; tur < 2; ++tur) {
        SCOPED_TRACE(tur);
        long once = sallanma();
        yerlestir({0, 12});
        g->slider->setValue(0.4f);
        ASSERT_OK(press("GazDugmesineBasildi"));
        float t = 0;
        while (!g->sallandi && t < 3) { frames(1); t += 1 / 60.f; }
        EXPECT_NEAR(g->yakit(), 0.3f, 0.2f * 2 / 60.f);   // 2 x miktar a second while held
        EXPECT_NEAR(t, 0.1f / (2 * g->miktar), 0.05f);
        while (!g->oyunbitti && t < 6) { frames(1); t += 1 / 60.f; }
        EXPECT_EQ(mesaj(), "YAKITIN BİTTİ!");
        EXPECT_GT(g->object().position().y, 5.f);     // still high
        EXPECT_EQ(sallanma(), once + 1);              // shaken once this round
        ASSERT_OK(release("GazDugmesineBasildi"));
        frames(1);
        EXPECT_TRUE(kaybettinAcik());
        wait(0.4);
        ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
        EXPECT_FLOAT_EQ(g->yakit(), 1.f);
        EXPECT_FALSE(g->sallandi);
    }
}

// A finger on the engine and another on a side button: both held together. With both legs
// down the side button holds back the engine's push too.
TEST_F(IndirTest, TwoFingersHoldTwoButtonsAndOnBothLegsASideButtonBlocksTheEngine) {
    yerlestir({0, 8});
    g->rb->setGravityScale(0);
    g->sagAyak = g->solAyak = true;
    g->indi = true;   // this touchdown is judged already
    parmak("GazDugmesineBasildi", 1, true);
    parmak("SagDugmesineBasildi", 2, true);
    frames(2);
    ASSERT_TRUE(g->yukari);
    ASSERT_TRUE(g->saga);
    float r = g->object().rotation();
    frames(20);
    EXPECT_EQ(g->object().rotation(), r);
    EXPECT_NEAR(g->rb->velocity().y, 0.f, 1e-4);
    parmak("SagDugmesineBasildi", 2, false);
    frames(2);
    EXPECT_TRUE(g->yukari);   // the engine's finger is still down
    EXPECT_FALSE(g->saga);
    frames(20);
    EXPECT_GT(g->rb->velocity().y, 0.5f);
    // In the air the side button turns the ship, clockwise, with the left smoke.
    g->sagAyak = g->solAyak = false;
    parmak("SagDugmesineBasildi", 2, true);
    frames(30);
    EXPECT_LT(g->object().rotation(), r - 5);
    EXPECT_TRUE(g->solDuman->isPlaying());
    EXPECT_FALSE(g->sagDuman->isPlaying());
    parmak("SagDugmesineBasildi", 2, false);
    parmak("GazDugmesineBasildi", 1, false);
    frames(2);
    EXPECT_FALSE(g->yukari);
    EXPECT_FALSE(g->solDuman->isPlaying());
}

TEST_F(IndirTest, TheArrowKeysHoldTheButtons) {
    input().key(Key::Up, true);
    input().key(Key::Left, true);
    frames(1);
    EXPECT_TRUE(g->yukari);
    EXPECT_TRUE(g->sola);
    input().key(Key::Up, false);
    input().key(Key::Left, false);
    frames(1);
    EXPECT_FALSE(g->yukari);
    EXPECT_FALSE(g->sola);
}

TEST_F(IndirTest, TheEngineAfterALossDoesNothingAndItsSoundFadesOnRelease) {
    ASSERT_OK(press("GazDugmesineBasildi"));
    frames(2);
    ASSERT_TRUE(g->yonSesKaynak->isPlaying());
    g->slider->setValue(0.1f);
    frames(1);
    ASSERT_TRUE(g->oyunbitti);
    EXPECT_FALSE(g->yukari);
    float ses = g->yonSesKaynak->volume();
    wait(0.5);
    EXPECT_TRUE(g->yonSesKaynak->isPlaying());   // loops on until the finger lets go
    EXPECT_EQ(g->yonSesKaynak->volume(), ses);
    ASSERT_OK(release("GazDugmesineBasildi"));
    wait(0.4);
    EXPECT_NEAR(g->yonSesKaynak->volume(), 0.f, 1e-4);   // faded out
    g->GazDugmesineBasildi();
    EXPECT_FALSE(g->yukari);
    frames(2);
    EXPECT_NEAR(g->yonSesKaynak->volume(), 0.f, 1e-4);
    g->SolDugmesineBasildi();
    EXPECT_FALSE(g->sola);
}

TEST_F(IndirTest, TheSpeedReaderKeepsTheFirstSpeedAndReadsZeroAfterLeaving) {
    auto* okuyucu = g->object().child("hizOkuyucu")->get<HizOkuyucu>();
    yerlestir({0, 5});
    g->rb->setVelocity({0, -7});
    okuyucu->ContactBegin(Contact{zemin(), true, {}});
    EXPECT_FLOAT_EQ(g->inmeHizi, -7.f);
    g->rb->setVelocity({0, -1});
    EXPECT_FLOAT_EQ(g->inmeHizi, -7.f);       // kept from the moment it met the ground
    okuyucu->ContactEnd(Contact{zemin(), true, {}});
    EXPECT_EQ(g->inmeHizi, 0.f);
    g->sagAyak = g->solAyak = true;
    frames(1);
    EXPECT_TRUE(m->oyunbitti);                // counted as slow
    okuyucu->ContactBegin(Contact{World::find("mapBounds"), true, {}});
    EXPECT_EQ(g->inmeHizi, 0.f);              // only the ground counts
}

TEST_F(IndirTest, TheCameraFollowsInsideTheMapBounds) {
    auto* kk = World::findComponent<KameraKontrol>();
    ASSERT_NE(kk, nullptr);
    g->rb->setGravityScale(0);
    struct Durum { Vec2 gemi; };
    for (Vec2 yer : {Vec2{0, 10}, Vec2{11, 18}, Vec2{-11, 0.5f}, Vec2{2, 5}}) {
        yerlestir(yer);
        wait(1);
        Vec3 c = kk->object().position();
        float beklenenY = std::clamp(yer.y - 3, kk->yMin + kk->camOrthsize, kk->yMax - kk->camOrthsize);
        float beklenenX = std::clamp(yer.x, kk->xMin + kk->cameraRatio, kk->xMax - kk->cameraRatio);
        EXPECT_NEAR(c.y, beklenenY, 0.01f) << yer.x << "," << yer.y;
        EXPECT_NEAR(c.x, beklenenX, 0.01f) << yer.x << "," << yer.y;
        EXPECT_GE(c.y - kk->camOrthsize, kk->yMin - 1e-3f);   // never below the map
    }
}

TEST_F(IndirTest, AfterAWinTheBackKeyDoesNothingAndTheFinishButtonLeaves) {
    ASSERT_OK(setPlanet("MARS"));
    yerlestir({0, 6});
    g->sagAyak = g->solAyak = true;
    frames(1);
    ASSERT_TRUE(m->oyunbitti);
    EXPECT_OK(expectPref(std::string("MARS") + tercih::Oyunlar, tercih::BirKereYildizVerildi));
    back();
    EXPECT_OK(expectState(ekran::GeciciAn));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "the finish panel"));
    back();
    EXPECT_OK(expectState(ekran::BitisEkrani));
    wait(0.4);
    ASSERT_OK(tap("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 5));
    EXPECT_EQ(engine::time().scale(), 1.f);
}

// The authored values: the pilot above wins within three tries, in well under a minute; a
// child who presses nothing loses within ten seconds.
TEST_F(IndirTest, AChildLandsWithinThreeTriesAndPressingNothingSinksGentlyBeforeItLoses) {
    for (uint64_t tohum : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(tohum);
        engine::random().seed(tohum);
        m->OyunuResetle();
        m->Basla();
        int deneme = 0;
        bool indi = false;
        float sure = 0;
        while (!indi && deneme < 3) {
            ++deneme;
            indi = pilotUcar(sure);
            if (!indi) {
                wait(1.5);
                ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
            }
        }
        EXPECT_TRUE(indi) << mesaj();
        EXPECT_LT(sure, 60.f);
        RecordProperty("seed" + std::to_string(tohum), std::to_string(deneme) + " tries, " + std::to_string(sure) + " s");
        yukle();
    }
    int kare = 0;
    while (ekran::Oku() == ekran::Oyun && !g->oyunbitti && kare < 60 * 30) {
        frames(1);
        ++kare;
    }
    // Left alone the ship sinks gently: time to see the buttons before it meets the ground.
    EXPECT_TRUE(g->oyunbitti);
    EXPECT_FALSE(m->oyunbitti);
    EXPECT_GT(kare / 60.f, 5.f);
    EXPECT_LT(kare / 60.f, 20.f);
}

// The pad is drawn exactly where a landing counts: a ship set down softly with its outer foot
// just inside either end of the drawn pad has landed; one set down just beyond an end has not.
TEST_F(IndirTest, ASoftLandingAtEitherEndOfTheDrawnPadWinsJustBeyondLoses) {
    Bounds pist;
    ASSERT_TRUE(World::find("pistResmi")->get<SpriteRenderer>()->worldBounds(pist));
    // How far the outer edge of a foot reaches from the ship's centre, upright.
    yerlestir({0, 4});
    float ayakUcu = 0;
    for (Object* ayak : {g->ayak1, g->ayak2}) {
        auto* c = ayak->get<BoxCollider2D>();
        Affine w = ayak->worldMatrix();
        for (float k : {-0.5f, 0.5f}) ayakUcu = std::max(ayakUcu, std::fabs(w.apply(c->offset + Vec2{k * c->size.x, 0}).x));
    }
    ASSERT_GT(ayakUcu, 0.5f);
    struct Durum { float pay; bool kazanir; };   // outer foot inside (-) or beyond (+) the pad's end
    for (int taraf : {1, -1})
        for (Durum d : {Durum{-0.03f, true}, Durum{0.06f, false}}) {
            float uc = taraf > 0 ? pist.max.x : -pist.min.x;
            float x = float(taraf) * (uc - ayakUcu + d.pay);
            SCOPED_TRACE("ship at " + std::to_string(x));
            yukle();
            yerlestir({x, 2.5f});
            ASSERT_OK(waitUntil([&] { return g->oyunbitti; }, 10, "touchdown"));
            EXPECT_EQ(m->oyunbitti, d.kazanir) << mesaj();
            if (!d.kazanir) EXPECT_EQ(mesaj(), "YANLIŞ YERE İNDİN!");
        }
}

// The whole game as a child plays it: the three buttons held with a finger each, trying again
// after a loss, then the star and the finish panel's button back to the hub.
TEST_F(IndirTest, PlayedToItsWinThroughItsControls) {
    ASSERT_OK(setPlanet("AY"));
    yukle();
    int deneme = 0;
    float sure = 0;
    bool indi = false;
    while (!indi && deneme < 3) {
        ++deneme;
        indi = pilotUcar(sure);
        if (!indi) {
            wait(1.5);
            ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
        }
    }
    ASSERT_TRUE(indi) << mesaj();
    float x = g->object().position().x;
    EXPECT_GT(x, -0.9f);
    EXPECT_LT(x, 0.9f);
    EXPECT_OK(expectPref(std::string("AY") + tercih::Oyunlar, tercih::BirKereYildizVerildi));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "the finish panel"));
    wait(0.4);
    ASSERT_OK(tap("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 5));
}

TEST_F(IndirTest, ThePauseFreezesTheShipAndPlayAgainStartsANewRoundButNotOnTheLosePanel) {
    wait(0.5);
    focusLost();
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    wait(0.4);
    EXPECT_EQ(engine::time().scale(), 0.f);
    Vec3 p = g->object().position();
    frames(30);
    EXPECT_EQ(g->object().position().y, p.y);   // no frame time, no physics steps
    focusGained();
    ASSERT_OK(tap("YenidenOyna"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_FLOAT_EQ(g->object().position().y, g->orjinalKonum.y);
    EXPECT_TRUE(g->rb->simulated());

    // Lost: switching away leaves the lose panel as it is.
    g->slider->setValue(0.05f);
    frames(2);
    ASSERT_OK(expectState(ekran::KaybettinEkran));
    focusLost();
    wait(0.5);
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    EXPECT_FALSE(m->pausePaneli->activeSelf());
    EXPECT_EQ(engine::time().scale(), 1.f);
}

TEST_F(IndirTest, PlayAgainDuringALosssWaitStartsACleanRound) {
    yerlestir({0, 6});
    g->inmeHizi = -8;
    g->sagAyak = g->solAyak = true;
    frames(1);
    ASSERT_EQ(mesaj(), "ÇOK HIZLI İNDİN!");
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.4);
    ASSERT_OK(tap("YenidenOyna"));
    g->sagAyak = g->solAyak = false;   // the reset moved it off the ground
    wait(1.5);
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(kaybettinAcik());
    EXPECT_FALSE(g->oyunbitti);
}

TEST_F(IndirTest, AfterTheFirstNarrationTheShipWaitsAMomentBeforeItFalls) {
    prefs().remove(tercih::GezegeneIndirOyunuAnlatim);
    ASSERT_OK(loadScene("GezegeneIndirOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "the narration"));
    m = World::findComponent<GezegeneIndirOyunu>();
    ASSERT_OK(waitUntil([this] { return prefs().has(tercih::GezegeneIndirOyunuAnlatim); }, 60, "the narration's end"));
    EXPECT_FALSE(m->anlaticiPanel->activeSelf());
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    wait(0.4);
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(m->uzayGemisi->rb->simulated());
    wait(0.2);
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_TRUE(m->uzayGemisi->rb->simulated());
}
