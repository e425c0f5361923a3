#pragma once
// A game played at 30, 60 and 120 frames a second, one new run each, so that what game time
// does in it can be compared: whatever moves, burns, counts down or spawns must reach the same
// place after the same seconds of play. Also a plain way into any game's play (at 60).
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "frame/MiniOyunTanimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

inline constexpr double kKareSureleri[] = {1.0 / 30, 1.0 / 60, 1.0 / 120};

class KareHiziTest : public GameTest {
protected:
    // A new run at `dt` seconds a frame with the game's narration already told, in play;
    // `gezegen`: entered first (for the games whose content is the planet's). Unless
    // `anlatildi` is false: then the run stops as the scene starts, before its narration.
    template <class Yonetici>
    Yonetici* oyunuAc(const std::string& sahne, double dt, const std::string& gezegen = "", bool anlatildi = true) {
        if (acik_) engine::automation::endSession();
        acik_ = true;
        cfg.dt = dt;
        start(gezegen.empty() ? "" : "Menu");
        // Each run as on a fresh device: a screen-state key left by the last run would pass
        // for this one's play before its scene has even started.
        engine::prefs().clear();
        if (!gezegen.empty()) {
            frames(2);
            EXPECT_OK(setPlanet(gezegen));
        }
        const MiniOyunTanimi* t = MiniOyunlar::Bul(sahne);
        EXPECT_NE(t, nullptr) << sahne;
        if (t && anlatildi) {
            engine::prefs().setString(t->anlatimAnahtari, tercih::Anlatildi);
            // the games that narrate once per planet
            if (!gezegen.empty()) engine::prefs().setString(gezegen + t->anlatimAnahtari, tercih::Anlatildi);
        }
        yuklemeAni = engine::time().now();
        EXPECT_OK(loadScene(sahne));
        EXPECT_OK(waitUntil([&] {
            return engine::World::findComponent<Yonetici>() &&
                   (!anlatildi || (ekran::Oku() == ekran::Oyun && !SahneYuklemeYonetimi::ornek->degisiyor()));
        }, 10, anlatildi ? "play" : "the scene"));
        auto* m = engine::World::findComponent<Yonetici>();
        EXPECT_NE(m, nullptr) << sahne;
        return m;
    }
    double yuklemeAni = 0;   // game time when the scene was asked for
    // The frames that fill `saniye` of game time at the current frame time.
    int kareler(double saniye) const { return int(std::lround(saniye / cfg.dt)); }
    void oyna(double saniye) { frames(kareler(saniye)); }

private:
    bool acik_ = false;
};
