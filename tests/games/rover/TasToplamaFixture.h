#pragma once
// The rock-collecting scene loaded straight into play, with the rover, its spawner and helpers
// that put rocks where a test needs them.
#include <cmath>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/Joints2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "games/action/rover/MarsAracKontrol.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"
#include "games/action/rover/Teker.h"
#include "games/action/rover/ToplanacakTas.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

class TasToplamaTest : public GameTest {
protected:
    TasToplamaOyunuKontrol* m = nullptr;
    MarsAracKontrol* arac = nullptr;
    TasFabrikasi* tf = nullptr;

    int ekranGenislik = 0, ekranYukseklik = 0;   // another screen than the default, set before SetUp

    void SetUp() override {
        GameTest::SetUp();
        if (ekranGenislik > 0) cfg.width = ekranGenislik, cfg.height = ekranYukseklik;
        start("");
        engine::prefs().setString(tercih::TasToplamaOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("TasToplamaOyunuKontrol"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        m = engine::World::findComponent<TasToplamaOyunuKontrol>();
        ASSERT_NE(m, nullptr);
        arac = m->rover();
        tf = m->tasFabrikasi;
        ASSERT_NE(arac, nullptr);
        ASSERT_NE(tf, nullptr);
        wait(1);   // the arm settles onto its limit, the rover onto its springs
    }

    engine::Vec2 yer(engine::Object* o) const { return o->position().xy(); }
    // A point in the rover's own frame (x forward, y up), in the world.
    engine::Vec2 aractan(engine::Vec2 yerel) const { return arac->object().worldMatrix().apply(yerel); }

    // A rock of that colour made by the spawner's own templates, put at a world point.
    ToplanacakTas* tasKoy(int renk, engine::Vec2 p) {
        for (engine::Object* t : tf->taslar) {
            auto* tt = t->get<ToplanacakTas>();
            if (!tt || tt->renkId != renk) continue;
            engine::Object* o = engine::World::copy(*t, engine::Vec3{p.x, p.y, 0}, 0.f, &tf->object());
            tf->doganlar.push_back(o);
            return o->get<ToplanacakTas>();
        }
        return nullptr;
    }
    // Dropped over the middle of the bin, each a little higher than the last.
    ToplanacakTas* bagajaAt(int renk, int sira = 0) {
        return tasKoy(renk, aractan({-1.05f + 0.3f * float(sira % 3 - 1), 2.2f + 0.5f * float(sira % 4)}));
    }

    // Holds a button with a finger of its own (two hands on the screen).
    void bas(const std::string& dugme, int parmak) {
        auto p = resolve(dugme);
        ASSERT_TRUE(p.has_value()) << dugme;
        engine::input().pointerDown(*p, parmak);
        frames(1);
    }
    void birak(int parmak) {
        engine::input().pointerUp(parmak);
        frames(1);
    }
    int patlamaSayisi() const { return int(engine::World::findAll("patlama").size()); }
    bool tekerlerBagli() const {
        for (engine::Object* w : arac->tekerler)
            if (!w->get<Teker>()->teker->built()) return false;
        return true;
    }
};
