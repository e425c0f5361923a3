// Flappy's guards that a child would notice: two deadly zones met in one step lose the round
// once (one fail sound, one panel), and the game music comes back when the pause closes.
#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Contact.h"
#include "games/action/flappy/FlappyDokunmaKontrol.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "shell/SesYonetimi.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
constexpr const char* kEkran = "screen:0.15,0.5";   // open sky, beside every button

class FlappyTekSefer : public KareHiziTest {
protected:
    FlappySpaceshipOyunu* m = nullptr;
    SesYonetimi* ses = nullptr;
    void SetUp() override {
        KareHiziTest::SetUp();
        m = oyunuAc<FlappySpaceshipOyunu>("FlappySpaceshipOyunu", 1.0 / 60);
        ASSERT_NE(m, nullptr);
        ses = SesYonetimi::Bul();
        ASSERT_NE(ses, nullptr);
        ASSERT_OK(tap(kEkran));   // flying
        ASSERT_TRUE(m->basladi);
    }
};
}  // namespace

TEST_F(FlappyTekSefer, TwoDeadlyZonesInOneStepLoseOnce) {
    Object* zemin = World::find("zemin");
    ASSERT_NE(zemin, nullptr);
    ASSERT_EQ(zemin->tag, "OlumAlani");
    auto* temas = m->oyuncu->get<FlappyDokunmaKontrol>();
    ASSERT_NE(temas, nullptr);
    ses->efektlerSesKaynak->stop();
    // The ground and a pillar's zone in the same physics step.
    temas->ContactBegin(Contact{zemin, true, {}});
    temas->ContactBegin(Contact{zemin, true, {}});
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    const auto calan = audio().clipsOf(*ses->efektlerSesKaynak);
    EXPECT_EQ(std::count(calan.begin(), calan.end(), m->basarisizSes.name()), 1) << "one fail sound";
    frames(1);
    EXPECT_TRUE(m->yenidenPaneli->activeSelf());
}

TEST_F(FlappyTekSefer, TheGameMusicComesBackWhenThePauseCloses) {
    SoundSource* muzik = ses->oyunMuzikSesKaynak;
    ASSERT_NE(muzik, nullptr);
    wait(0.5);
    ASSERT_TRUE(muzik->isPlaying());
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.4);   // frozen by now
    ASSERT_TRUE(m->isPaused);
    EXPECT_TRUE(muzik->isPaused());
    ASSERT_OK(tap("PauseKapat"));
    EXPECT_FALSE(muzik->isPaused()) << "the music plays on while the course waits for a tap";
    EXPECT_TRUE(muzik->isPlaying());
    ASSERT_OK(tap(kEkran));
    EXPECT_TRUE(m->basladi);
    EXPECT_FALSE(muzik->isPaused());
}
